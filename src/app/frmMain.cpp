#include "app/frmMain.h"

#include "app/SettingsPage.h"
#include "app/TrayIcon.h"
#include "app/frmHelp.h"
#include "categories/CategoryEditor.h"
#include "categories/CategoryEditorPage.h"
#include "categories/CategoryTree.h"
#include "data/ChangeCounts.h"
#include "data/Database.h"
#include "data/NameText.h"
#include "data/NetworkFileSystem.h"
#include "data/NodeKeys.h"
#include "data/Numbers.h"
#include "data/ServerAddress.h"
#include "data/SignedIn.h"
#include "data/TimeText.h"
#include "notifications/NotificationList.h"
#include "notifications/NotificationsPage.h"
#include "platform/Clock.h"
#include "platform/DesktopNotifier.h"
#include "platform/FolderOpener.h"
#include "platform/Messages.h"
#include "platform/Settings.h"
#include "platform/desktop/WindowActivation.h"
#include "reports/ProductivityChart.h"
#include "reports/ProductivityPage.h"
#include "reports/ReportsPage.h"
#include "reports/TimeRecordsGrid.h"
#include "reports/Timesheet.h"
#include "reports/TimesheetPage.h"
#include "tracking/IdleWatch.h"
#include "tracking/Reminders.h"
#include "tracking/TaskList.h"
#include "tracking/TaskTimer.h"
#include "tracking/TaskTracker.h"
#include "tracking/TasksPage.h"
#include "tracking/TimeEntryEditor.h"
#include "tracking/frmIdle.h"
#include "tracking/frmReminder.h"
#include "users/ProcessList.h"
#include "users/SharingFrame.h"
#include "users/UserList.h"
#include "users/UsersPage.h"
#include "widgets/ElidedLabel.h"
#include "widgets/ElidedToolButton.h"
#include "widgets/KeyedTree.h"
#include "widgets/Look.h"
#include "widgets/PictureButton.h"
#include "widgets/UiHelpers.h"
#include "widgets/WrappingLabel.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace {

// The picture-button row is laid out in twips: it starts 176 in and each visible button takes
// its width plus 10.
constexpr int ButtonRowStartTwips = 176;
constexpr int ButtonGapTwips = 10;
constexpr int ButtonTopTwips = 60;
constexpr int HoverFrameTwips = 375;

// The header's details hold welcome texts, descriptions and the chart's period in this many
// lines, always: the pages below never move as the text changes. Longer texts are cut short,
// whole in the tool-tip.
constexpr int DetailLines = 3;

int twipsToPixels(double twips) {
    return int(std::lround(twips / PictureButton::TwipsPerPixel));
}

// A file that does not exist yet, or a server database without any tables, becomes a new
// Quillhour database; anything else must already be one.
std::unique_ptr<Database> openOrCreate(const QString& location) {
    if (!Database::isServerLocation(location)) {
        return QFileInfo::exists(location) ? Database::open(location) : Database::create(location);
    }
    try {
        return Database::open(location);
    } catch (const DatabaseError& notOurs) {
        if (notOurs.kind() != DatabaseError::Kind::NotQuillhour) {
            throw;
        }
        try {
            return Database::create(location);
        } catch (const DatabaseError& refused) {
            if (refused.kind() == DatabaseError::Kind::AlreadyExists) {
                throw notOurs; // it holds tables of something else
            }
            throw;
        }
    }
}

const char* const DesignWelcome = QT_TRANSLATE_NOOP(
    "frmMain",
    "Welcome to Quillhour, a simple tool for helping you better manage your time and projects.");

const char* const NetworkWarning = QT_TRANSLATE_NOOP(
    "frmMain",
    "The database %1 is on a network file system. SQLite cannot lock a file shared across "
    "computers, so when people on several computers use it at the same time, time records can be "
    "lost or the file damaged.\n\nA team on several computers should share a PostgreSQL server "
    "instead: set the database to an address such as "
    "postgresql://user:password@host:5432/quillhour on the Settings page of every computer.");

} // namespace

frmMain::frmMain(const Services& services, QWidget* parent)
    : QMainWindow(parent)
    , m_services(services)
    , m_guard(services.messages, services.clock)
    , m_workspace{m_state, services.clock, services.messages, services.settings, m_guard, *this} {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Quillhour"));
    setWindowIcon(quillhourIcon(QStringLiteral("quillhour")));
    buildWindow();

    Workspace& work = m_workspace;
    KeyedTree& userTree = *usersPage->userTree;
    m_categories = new CategoryTree(work, *categoryTree, *categoryPage->cboParent,
                                    *productivityPage->cboCategoryProductivity, this);
    m_userList =
        new UserList(work, *usersPage, *settingsPage->cboUser,
                     *productivityPage->cboUserProductivity, *categoryPage->cboCategoryOwner, this);
    m_categoryEditor = new CategoryEditor(work, *categoryPage, *m_categories, *m_userList, this);
    m_processList = new ProcessList(work, services.windows, *lstTask, userTree,
                                    *settingsPage->fraSharing, this);
    m_taskList =
        new TaskList(work, *taskTree, *lblActiveTasks, userTree, *tasksPage->fraTime, this);
    m_tracker = new TaskTracker(work, *tasksPage, *taskTree, userTree, *m_taskList, this);
    m_reminders = new Reminders(work, *tasksPage, *settingsPage->txtFrequency, *m_tracker, this);
    m_taskTimer =
        new TaskTimer(work, *tasksPage, *m_reminders, *m_tracker, *m_taskList, userTree, this);
    m_idleWatch =
        new IdleWatch(work, services.idle, *m_tracker, *settingsPage->chkIdle,
                      *settingsPage->txtIdleMinutes, *settingsPage->lblIdleUnavailable, this);
    m_notificationList =
        new NotificationList(work, *notificationsPage, *m_categories, *m_userList, this);
    m_timeRecords = new TimeRecordsGrid(work, *reportsPage, this);
    m_timeEntries = new TimeEntryEditor(work, *this, *m_reminders, this);
    m_productivityChart =
        new ProductivityChart(work, *productivityPage, *m_categories, *m_userList, this);
    m_timesheet = new Timesheet(
        work, *timesheetPage,
        [this](QPrinter& printer) {
            QPrintDialog dialog(&printer, this);
            return dialog.exec() == QDialog::Accepted;
        },
        this);

    connectControls();
    connectSubsystems();
    connectNotices();
}

frmMain::~frmMain() {
    delete currentTrayIcon;
    currentTrayIcon = nullptr;
}

// ---------------------------------------------------------------------------------------------
// Layout

void frmMain::buildWindow() {
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("centralWidget"));
    setCentralWidget(central);

    // Names and descriptions can be longer than any window is wide: the header cuts them short
    // rather than widen the window.
    lblTitle = new ElidedLabel(QStringLiteral("Quillhour"), central);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitle->setFont(Look::verdana(14, true));
    auto* details = new WrappingLabel(tr(DesignWelcome), central);
    details->setMaximumLines(DetailLines);
    lblDetails = details;
    lblDetails->setObjectName(QStringLiteral("lblDetails"));
    lblDetails->setFixedHeight(lblDetails->fontMetrics().lineSpacing() * DetailLines);
    lblDetails->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    m_buttonRow = buildButtonRow();

    categoryTree = new KeyedTree(central);
    categoryTree->setObjectName(QStringLiteral("categoryTree"));
    categoryTree->setAccessibleName(tr("Categories"));
    lblActiveTasks = new QLabel(tr("Active Tasks"), central);
    lblActiveTasks->setObjectName(QStringLiteral("lblActiveTasks"));
    lblActiveTasks->setFont(Look::verdana(9, true));
    taskTree = new KeyedTree(central);
    taskTree->setObjectName(QStringLiteral("taskTree"));
    taskTree->setAccessibleName(tr("Active Tasks"));
    lblActiveTasks->hide();
    taskTree->hide();

    auto* left = new QWidget(central);
    left->setObjectName(QStringLiteral("treePanel"));
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addWidget(categoryTree, 3);
    leftLayout->addWidget(lblActiveTasks);
    leftLayout->addWidget(taskTree, 1);

    tabs = new QTabWidget(central);
    tabs->setObjectName(QStringLiteral("tabs"));
    tasksPage = new TasksPage(tabs);
    categoryPage = new CategoryEditorPage(tabs);
    settingsPage = new SettingsPage(tabs);
    reportsPage = new ReportsPage(tabs);
    productivityPage = new ProductivityPage(tabs);
    notificationsPage = new NotificationsPage(tabs);
    usersPage = new UsersPage(tabs);
    timesheetPage = new TimesheetPage(tabs);
    tabs->addTab(tasksPage, tr("Tasks"));
    tabs->addTab(categoryPage, tr("New Category"));
    tabs->addTab(settingsPage, tr("Settings"));
    tabs->addTab(reportsPage, tr("Reports"));
    tabs->addTab(productivityPage, tr("Productivity"));
    tabs->addTab(notificationsPage, tr("Notifications"));
    tabs->addTab(usersPage, tr("Users"));
    tabs->addTab(timesheetPage, tr("Timesheet"));

    auto* splitter = new QSplitter(Qt::Horizontal, central);
    splitter->setObjectName(QStringLiteral("mainSplitter"));
    splitter->addWidget(left);
    splitter->addWidget(tabs);
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({230, 690});
    splitter->setChildrenCollapsible(false);

    lstTask = new QListWidget(central);
    lstTask->setObjectName(QStringLiteral("lstTask"));
    lstTask->setFocusPolicy(Qt::NoFocus); // a working list, never shown
    lstTask->hide();

    auto* header = new QVBoxLayout;
    header->setSpacing(2);
    header->addWidget(lblTitle);
    header->addWidget(lblDetails);

    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(8, 6, 8, 4);
    layout->addLayout(header);
    layout->addWidget(m_buttonRow);
    layout->addWidget(splitter, 1);

    auto* bar = new QStatusBar(this);
    bar->setObjectName(QStringLiteral("status"));
    setStatusBar(bar);
    statusPanel_1 = new QToolButton(bar);
    statusPanel_1->setObjectName(QStringLiteral("statusPanel_1"));
    statusPanel_1->setText(tr("Active Tasks: %1").arg(QString()));
    statusPanel_1->setAutoRaise(true);
    statusPanel_1->hide();
    statusPanel_2 = new ElidedToolButton(bar);
    statusPanel_2->setObjectName(QStringLiteral("statusPanel_2"));
    statusPanel_2->setText(tr("User:"));
    statusPanel_2->setToolTip(tr("Current User"));
    statusPanel_2->setIcon(quillhourIcon(QStringLiteral("user")));
    statusPanel_2->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    statusPanel_2->setAutoRaise(true);
    bar->addWidget(statusPanel_1);
    bar->addPermanentWidget(statusPanel_2);

    trayMenu = new QMenu(this);
    trayMenu->setObjectName(QStringLiteral("trayMenu"));

    trmSystem = new QTimer(this);
    trmSystem->setObjectName(QStringLiteral("trmSystem"));
    trmSystem->setInterval(2000);
    tmrTime = new QTimer(this);
    tmrTime->setObjectName(QStringLiteral("tmrTime"));
    tmrTime->setInterval(900);

    // The design size of the client area is 9495 by 6945 twips; the window opens somewhat
    // larger so the editor and the chart have room on today's screens, though never larger
    // than the screen.
    const QRect room = screen()->availableGeometry();
    resize(std::min(960, room.width()), std::min(660, room.height()));
}

QWidget* frmMain::buildButtonRow() {
    auto* row = new QWidget(this);
    row->setObjectName(QStringLiteral("buttonRow"));
    row->setFixedHeight(twipsToPixels(ButtonTopTwips * 2 + PictureButton::SizeTwips));

    shpShaddow = new QFrame(row);
    shpShaddow->setObjectName(QStringLiteral("shpShaddow"));
    shpBox = new QFrame(row);
    shpBox->setObjectName(QStringLiteral("shpBox"));
    const int frame = twipsToPixels(HoverFrameTwips);
    for (QFrame* shape : {shpShaddow, shpBox}) {
        shape->resize(frame, frame);
        shape->setAttribute(Qt::WA_TransparentForMouseEvents);
        shape->hide();
    }
    const QPalette colours = palette();
    shpBox->setStyleSheet(
        QStringLiteral("QFrame#shpBox { border: 1px solid %1; background: transparent; }")
            .arg(colours.color(QPalette::Light).name()));
    shpShaddow->setStyleSheet(
        QStringLiteral("QFrame#shpShaddow { border: 1px solid %1; background: transparent; }")
            .arg(colours.color(QPalette::Dark).name()));

    const struct {
        const char* icon;
        const char* tip;
    } buttons[] = {
        {"properties", QT_TR_NOOP("Properties")},
        {"new-category", QT_TR_NOOP("Create a new category")},
        {"open-folder", QT_TR_NOOP("Open Task Folder")},
        {"manager", QT_TR_NOOP("View owner user details")},
        {"help", QT_TR_NOOP("View help and information")},
    };
    for (int i = 0; i < int(picButton.size()); ++i) {
        picButton[std::size_t(i)] = new PictureButton(
            i, quillhourIcon(QString::fromLatin1(buttons[i].icon)), tr(buttons[i].tip), row);
    }
    // Buttons 1 and 4 are always there; the others appear with a category that needs them.
    picButton[0]->hide();
    picButton[2]->hide();
    picButton[3]->hide();
    layoutButtonRow();
    return row;
}

void frmMain::layoutButtonRow() {
    int left = ButtonRowStartTwips;
    for (PictureButton* button : picButton) {
        button->moveTwips(left, ButtonTopTwips);
        if (!button->isHidden()) {
            left += button->widthTwips() + ButtonGapTwips;
        }
        button->raise();
    }
}

void frmMain::connectControls() {
    for (PictureButton* button : picButton) {
        const int index = button->index();
        connect(button, &PictureButton::clicked, this,
                guarded([this, index] { picButton_Click(index); }));
    }
    // F1: what the help button shows.
    auto* help = new QShortcut(QKeySequence::HelpContents, this);
    connect(help, &QShortcut::activated, this, guarded([this] { picButton_Click(4); }));
    for (PictureButton* button : picButton) {
        const int index = button->index();
        connect(button, &PictureButton::mouseMoved, this,
                [this, index] { picButton_MouseMove(index); });
    }
    connect(tabs, &QTabWidget::currentChanged, this, [this] {
        if (m_switchingTabs == 0) {
            m_guard.run([this] { tabs_Click(); });
        }
    });
    connect(statusPanel_1, &QToolButton::clicked, this, guarded([this] { status_PanelClick(1); }));
    connect(statusPanel_2, &QToolButton::clicked, this, guarded([this] { status_PanelClick(2); }));
    connect(trmSystem, &QTimer::timeout, this, [this] {
        if (tickAllowed()) {
            m_guard.runTick(QStringLiteral("trmSystem"), [this] { trmSystem_Timer(); });
        }
    });
    connect(tmrTime, &QTimer::timeout, this, [this] {
        if (tickAllowed()) {
            m_guard.runTick(QStringLiteral("tmrTime"), [this] { tmrTime_Timer(); });
        }
    });
    connect(settingsPage->chkTaskBar, &QCheckBox::clicked, this,
            guarded([this] { chkTaskBar_Click(); }));
    connect(settingsPage->cmdBrowse_1, &QPushButton::clicked, this,
            guarded([this] { cmdBrowseDatabase_Click(); }));
    connect(settingsPage->txtDatabasePath, &QLineEdit::editingFinished, this,
            guarded([this] { txtDatabasePath_Change(); }));
    connect(settingsPage->txtFrequency, &QLineEdit::textEdited, this,
            guarded([this] { reminders().txtFrequency_Change(); }));
    connect(trayMenu, &QMenu::aboutToShow, this, guarded([this] { fillTrayMenu(); }));
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this] {
        // The desktop session is ending: close down now, asking nothing.
        m_guard.run([this] { shutDown(Shutdown::NoQuestions); });
    });
}

void frmMain::connectSubsystems() {
    // The welcome line greets whoever is current, whenever that changes.
    connect(m_userList, &UserList::currentUserChanged, this, &frmMain::showWelcomeText);
    connect(m_userList, &UserList::usersReloaded, m_taskList, &TaskList::forgetTaskNodes);
    // A category chosen anywhere becomes the one the Tasks page works on, and the pages show it:
    // the editor, then the time records, then the chart.
    connect(m_categories, &CategoryTree::categorySelected, m_tracker,
            [this](category* chosen) { m_tracker->showCategory(0, chosen); });
    connect(m_tracker, &TaskTracker::categoryShown, m_categoryEditor,
            &CategoryEditor::showCategoryProperties);
    connect(m_tracker, &TaskTracker::categoryShown, m_timeRecords,
            &TimeRecordsGrid::viewCategoryTimes);
    connect(m_tracker, &TaskTracker::categoryShown, m_productivityChart,
            [this](category* shown) { m_productivityChart->showCategory(*shown); });
    connect(m_categoryEditor, &CategoryEditor::selectedCategoryDeleted, m_tracker,
            &TaskTracker::showNoCategory);
    connect(m_tracker, &TaskTracker::runningTasksChanged, m_taskList, &TaskList::refreshTaskList);
    connect(m_tracker, &TaskTracker::timeRecorded, m_timeRecords,
            &TimeRecordsGrid::viewCategoryTimes);
    // Corrected time: the grid shows it at once, and a moved start shows on the timer's frame.
    connect(m_timeRecords, &TimeRecordsGrid::editRequested, m_timeEntries,
            &TimeEntryEditor::editRow);
    connect(tasksPage->cmdAddTime, &QPushButton::clicked, m_timeEntries,
            guarded([this] { m_timeEntries->addTime(); }));
    connect(tasksPage->cmdChangeStart, &QPushButton::clicked, m_timeEntries,
            guarded([this] { m_timeEntries->changeStart(m_state.currentTask); }));
    connect(m_timeEntries, &TimeEntryEditor::timeChanged, m_timeRecords,
            &TimeRecordsGrid::viewCategoryTimes);
    connect(m_timeEntries, &TimeEntryEditor::rowEdited, m_timeRecords,
            &TimeRecordsGrid::showChangedRow);
    connect(m_timeEntries, &TimeEntryEditor::startMoved, m_taskTimer, &TaskTimer::processTasks);
}

void frmMain::tmrTime_Timer() {
    idleWatch().checkIdleTime();
    taskTimer().processTasks();
}

std::function<void()> frmMain::guarded(std::function<void()> work) {
    return m_workspace.guarded(std::move(work));
}

bool frmMain::tickAllowed() const {
    return m_loaded && m_guard.depth() == 0 && QApplication::activeModalWidget() == nullptr;
}

// ---------------------------------------------------------------------------------------------
// Start-up

bool frmMain::Form_Load() {
    m_trace.clear();
    addTrace(QStringLiteral("Form_Load"));
    m_shutDown = false;
    bool opened = false;
    if (!m_guard.runStartUp([this, &opened] { opened = initilise(); })) {
        // Whatever start-up did write is taken back, as far as the database lets it at once.
        m_guard.beginClosing(std::chrono::milliseconds(0));
        closeDatabaseSteps();
        return false;
    }
    if (!opened) {
        return false;
    }
    showWelcomeText();
    addTrace(QStringLiteral("showWelcomeText"));

    const QString frequency = settings().promptFrequency();
    settingsPage->txtFrequency->setText(frequency);
    tasksPage->chkPrompt->setText(Reminders::promptCaption(frequency));

    show();
    addTrace(QStringLiteral("show"));

    const auto trayValue = Numbers::toWholeNumber(settings().trayIcon());
    settingsPage->chkTaskBar->setChecked(trayValue.value_or(0) == 1);
    if (settingsPage->chkTaskBar->isChecked()) {
        showTrayIcon();
        addTrace(QStringLiteral("TrayIcon.Add"));
    }
    buttonVisible(1, true);
    // A newcomer is shown what the team would see of their windows before anything is shared.
    if (processList().awaitingChoice()) {
        selectTab(SettingsTab);
    }
    m_loaded = true;
    trmSystem->start();
    return true;
}

bool frmMain::initilise() {
    addTrace(QStringLiteral("initilise"));
    m_state.currentTask = nullptr;
    if (!openDataConnection()) {
        return false;
    }
    // A new load (at start, or when the window comes back from the reminder) starts from new
    // collections; the database stays open.
    m_state.activeTasks = std::make_unique<tasks>(context());
    m_state.allCategories = std::make_unique<cateories>(context());
    m_state.userNotifications = std::make_unique<notifications>(context());
    m_state.currentNotification = nullptr;

    categories().loadCategoryList();
    addTrace(QStringLiteral("loadCategoryList"));
    categoryEditor().loadTimeAllocationList();
    addTrace(QStringLiteral("loadTimeAllocationList"));
    categoryEditor().loadProductivityList();
    addTrace(QStringLiteral("loadProductivityList"));
    userList().loadUserList();
    addTrace(QStringLiteral("loadUserList"));
    m_state.allProcesses = std::make_unique<processes>();
    processList().loadProcessList();
    addTrace(QStringLiteral("loadProcessList"));
    taskTimer().checkTaskProgress();
    addTrace(QStringLiteral("checkTaskProgress"));

    if (m_state.allCategories->Count() <= 1) {
        messages().show(tr("You must create categories as there are currently none"),
                        tr("Missing Categories"), Messages::Buttons::Ok,
                        Messages::Icon::Information);
        addTrace(QStringLiteral("Missing Categories"));
    } else if (TreeNode* first = categoryTree->firstNode(); first != nullptr) {
        const int id = CategoryTree::categoryIdFromKey(first->key()).toInt();
        m_state.selectedCategory = categories().getCategoryById(*m_state.allCategories, id);
        categoryTree->selectNode(first);
        tracker().showCategory(0, m_state.selectedCategory);
        addTrace(QStringLiteral("showCategory"));
    }
    selectTab(TasksTab);
    tracker().checkExistingTasks();
    addTrace(QStringLiteral("checkExistingTasks"));
    taskList().refreshTaskList();
    addTrace(QStringLiteral("refreshTaskList"));
    notificationList().loadNotificationList();
    addTrace(QStringLiteral("loadNotificationList"));

    for (auto [key, colour] :
         {std::pair{productivityPage->minProdColourKey, Look::MinimumColour},
          std::pair{productivityPage->maxProdColourKey, Look::MaximumColour}}) {
        QPalette colours = key->palette();
        colours.setColor(QPalette::Window, colour);
        colours.setColor(QPalette::WindowText, Look::textOn(colour));
        key->setPalette(colours);
        key->setAutoFillBackground(true);
    }
    return true;
}

bool frmMain::openDataConnection() {
    addTrace(QStringLiteral("openDataConnection"));
    if (m_state.database) {
        return true; // opened once, kept until the program ends
    }
    if (m_services.databaseOverride.isEmpty()) {
        movePasswordOutOfSettings();
    }
    const QString stored =
        m_services.databaseOverride.isEmpty() ? settings().database() : m_services.databaseOverride;
    // A server address is shown without its password.
    settingsPage->txtDatabasePath->setText(Database::displayLocation(stored));

    QString location = stored.trimmed();
    // On a first start the database chosen below becomes the setting; a stored location that
    // has gone missing stays stored, and the choice serves this run only.
    const bool firstStart = m_services.databaseOverride.isEmpty() && location.isEmpty();
    const bool server = Database::isServerLocation(location);
    if (!server && (location.isEmpty() || !QFileInfo(location).isFile())) {
        messages().show(tr("The database could not be located. Please select a valid "
                           "database to continue"),
                        QString(), Messages::Buttons::Ok, Messages::Icon::None);
        const QString suggested = QDir(ownFolder()).filePath(QStringLiteral("quillhour.db"));
        const auto chosen =
            messages().browseDatabase(ownFolder(), QStringLiteral("*.db"), suggested);
        if (!chosen || chosen->trimmed().isEmpty()) {
            messages().show(tr("No database was chosen, so Quillhour will close. Start "
                               "it again to choose or create one."),
                            QString(), Messages::Buttons::Ok, Messages::Icon::Information);
            return false;
        }
        location = chosen->trimmed();
        settingsPage->txtDatabasePath->setText(Database::displayLocation(location));
    }

    try {
        // A password given with --database serves this run; else the one kept for the address.
        m_state.database = openOrCreate(ServerPasswords::connectable(location, passwords()));
        m_state.signedInAs = SignedIn::login(*m_state.database);
    } catch (const DatabaseError& error) {
        qWarning().noquote() << "Quillhour:" << error.message();
        messages().show(tr("Quillhour cannot use the database %1.\n\n%2\n\nQuillhour will close.")
                            .arg(Database::displayLocation(location), error.message()),
                        QString(), Messages::Buttons::Ok, Messages::Icon::Critical);
        return false;
    }
    if (firstStart) {
        settings().setDatabase(location);
    }
    m_state.context = std::make_unique<DataContext>(DataContext{*m_state.database, clock()});
    m_guard.setDatabase(m_state.database.get());
    m_state.database->setWaitObserver([](bool waiting) {
        if (waiting) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
        } else {
            QApplication::restoreOverrideCursor();
        }
    });
    if (!Database::isServerLocation(location) && isNetworkFileSystem(location)) {
        messages().show(tr(NetworkWarning).arg(Database::displayLocation(location)),
                        tr("Shared Database"), Messages::Buttons::Ok, Messages::Icon::Warning);
    }
    return true;
}

void frmMain::movePasswordOutOfSettings() {
    const QString stored = settings().database();
    if (!ServerPasswords::holdsPassword(stored)) {
        return;
    }
    QString problem;
    const QString kept = ServerPasswords::keepPassword(stored, passwords(), problem);
    if (!problem.isEmpty()) {
        // Left where it is, so this start still connects; said where someone may read it.
        qWarning().noquote() << "Quillhour: the database password in the settings could not be "
                                "moved out of them:"
                             << problem;
        return;
    }
    settings().setDatabase(kept);
    qInfo().noquote() << "Quillhour: the database password moved from the settings to"
                      << passwords().where();
}

// ---------------------------------------------------------------------------------------------
// Closing

void frmMain::markCurrentUserInactive() {
    if (m_state.currentUser != nullptr && m_state.database) {
        const int userId = m_state.currentUser->userId;
        m_guard.runClosingStep(QStringLiteral("marking the user inactive"),
                               [this, userId] { userList().setUserActive(userId, false); });
    }
}

void frmMain::closeDatabaseSteps() {
    if (!m_state.database) {
        return;
    }
    markCurrentUserInactive();
    m_guard.runClosingStep(QStringLiteral("removing the user's window list"),
                           [this] { processList().deleteOwnRows(); });
}

void frmMain::shutDown(Shutdown how) {
    addTrace(QStringLiteral("shutDown"));
    trmSystem->stop();
    // An idle time question left open is not answered: the rows stay as they are.
    idleWatch().window().hide();
    if (!m_state.database) {
        return;
    }
    // A step that cannot write waits for what is left of one busy timeout, then is skipped:
    // the program still ends.
    m_guard.beginClosing();
    markCurrentUserInactive();
    if (how == Shutdown::NoQuestions && isVisible()) {
        rememberGeometry(); // the program ends with the window still up
    }
    if (how == Shutdown::AskAboutTasks && m_state.currentUser != nullptr && m_state.activeTasks) {
        const int me = m_state.currentUser->userId;
        for (task& running : *m_state.activeTasks) {
            if (running.user != nullptr && running.user->userId == me &&
                running.category != nullptr) {
                reminders().reminder(running.category->categoryId, running.category->categoryName,
                                     running.taskId);
            }
        }
    }
    if (settingsPage->chkTaskBar->isChecked() && currentTrayIcon != nullptr) {
        currentTrayIcon->Remove();
    }
    m_guard.runClosingStep(QStringLiteral("removing the user's window list"),
                           [this] { processList().deleteOwnRows(); });
    markCurrentUserInactive();
    m_shutDown = true;
    m_loaded = false;
}

void frmMain::Form_Terminate() {
    addTrace(QStringLiteral("Form_Terminate"));
    if (!m_shutDown) {
        m_guard.beginClosing(); // otherwise what is left of the shutdown's wait
    }
    closeDatabaseSteps();
}

void frmMain::rememberGeometry() {
    settings().setWindowGeometry(saveGeometry());
}

void frmMain::hideEvent(QHideEvent* event) {
    if (!event->spontaneous()) {
        rememberGeometry();
    }
    QMainWindow::hideEvent(event);
}

void frmMain::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) {
        // Before the window system maps the window, so it appears in place at once.
        if (const QByteArray geometry = settings().windowGeometry(); !geometry.isEmpty()) {
            restoreGeometry(geometry);
        }
    }
    QMainWindow::showEvent(event);
}

void frmMain::closeEvent(QCloseEvent* event) {
    m_guard.run([this] {
        if (m_loaded) {
            shutDown(Shutdown::AskAboutTasks);
        }
    });
    event->accept();
}

// ---------------------------------------------------------------------------------------------
// The window's own operations

void frmMain::lockAllTabs(bool locked) {
    // Disabling the page on show makes the tab bar move to another page; that is not the user
    // choosing one.
    ++m_switchingTabs;
    for (int i = 0; i < tabs->count(); ++i) {
        tabs->setTabEnabled(i, !locked);
    }
    --m_switchingTabs;
}

void frmMain::buttonVisible(int intIndex, bool blnVisible) {
    if (intIndex < 0 || intIndex >= int(picButton.size())) {
        return;
    }
    picButton[std::size_t(intIndex)]->setVisible(blnVisible);
    layoutButtonRow();
}

void frmMain::openTab(int index) {
    if (tabs->isTabEnabled(index)) {
        tabs->setCurrentIndex(index); // runs the page's loader, as a click on the tab does
    }
}

int frmMain::currentTab() const {
    return tabs->currentIndex();
}

void frmMain::unlockTab(int index) {
    tabs->setTabEnabled(index, true);
}

void frmMain::setTabCaption(int index, const QString& caption) {
    tabs->setTabText(index, caption);
}

void frmMain::setHeading(const QString& title) {
    lblTitle->setText(title);
}

void frmMain::setDetails(const QString& details) {
    lblDetails->setText(details);
}

QString frmMain::caption() const {
    return windowTitle();
}

void frmMain::setCaption(const QString& caption) {
    setWindowTitle(caption);
}

void frmMain::showActiveTaskCount(int count) {
    statusPanel_1->setVisible(count > 0);
    const QString panel = tr("Active Tasks: %1").arg(count);
    if (statusPanel_1->text() != panel) {
        statusPanel_1->setText(panel);
    }
}

void frmMain::showUserPanel(const QString& text) {
    statusPanel_2->setText(text);
}

bool frmMain::taskTimerRunning() const {
    return tmrTime->isActive();
}

void frmMain::setTaskTimerRunning(bool running) {
    if (running) {
        tmrTime->start();
    } else {
        tmrTime->stop();
    }
}

void frmMain::hideWindow() {
    hide();
}

void frmMain::showWindow() {
    show();
}

void frmMain::loadAgain() {
    Form_Load();
}

quintptr frmMain::windowId() const {
    return quintptr(winId());
}

void frmMain::browseDatabase() {
    cmdBrowseDatabase_Click();
}

void frmMain::showWelcomeText() {
    lblTitle->setText(QStringLiteral("Quillhour %1").arg(majorVersion()));
    if (m_state.currentUser == nullptr) {
        lblDetails->setText(tr(DesignWelcome)); // nobody to greet yet
        return;
    }
    lblDetails->setText(tr("Welcome %1, this program is a simple time and project management "
                           "tool that allows multiple users to work together on a collection of "
                           "tasks.")
                            .arg(NameText::isolated(m_state.currentUser->userName)));
}

void frmMain::selectTab(int index) {
    // A locked page stays closed whatever the program asks for.
    if (!tabs->isTabEnabled(index)) {
        return;
    }
    ++m_switchingTabs;
    tabs->setCurrentIndex(index);
    --m_switchingTabs;
}

void frmMain::tabs_Click() {
    if (!m_state.database) {
        return;
    }
    switch (tabs->currentIndex()) {
    case CategoryTab:
        categoryEditor().showCategoryProperties(m_state.selectedCategory);
        break;
    case ReportsTab:
        timeRecords().viewCategoryTimes();
        break;
    case ProductivityTab:
        productivityChart().loadProductivityChart();
        break;
    case TimesheetTab:
        timesheet().loadTimesheet();
        break;
    case UsersTab:
        if (m_state.currentUser != nullptr) {
            userList().loadUserAttributes(m_state.currentUser);
            usersPage->userTree->selectNode(usersPage->userTree->node(
                NodeKeys::key(NodeKeys::User, m_state.currentUser->userId)));
        }
        break;
    default:
        break;
    }
}

void frmMain::picButton_Click(int Index) {
    category* chosen = m_state.selectedCategory;
    switch (Index) {
    case 0:
        selectTab(CategoryTab);
        categoryEditor().showCategoryProperties(chosen);
        break;
    case 1:
        selectTab(CategoryTab);
        categoryEditor().clearCategoryAttributes();
        break;
    case 2:
        if (chosen != nullptr && !chosen->folder.isEmpty()) {
            openTaskFolder(*chosen);
        }
        break;
    case 3:
        if (chosen != nullptr) {
            if (user* manager = userList().getUserById(chosen->ownerUserId); manager != nullptr) {
                userList().loadUserAttributes(manager);
            }
        }
        break;
    case 4:
        // One help window: a second click brings it forward.
        if (!m_help) {
            m_help = new frmHelp(this);
        }
        m_help->show();
        m_help->raise();
        m_help->activateWindow();
        break;
    default:
        break;
    }
}

void frmMain::openTaskFolder(const category& chosen) {
    const QString shown = QDir::toNativeSeparators(chosen.folder);
    if (!QFileInfo(chosen.folder).isDir()) {
        buttonVisible(2, false); // shown only while the folder is there
        messages().show(
            tr("The folder %1 of %2 is not there any more.")
                .arg(NameText::isolated(shown), NameText::isolated(chosen.categoryName)),
            tr("Open Task Folder"), Messages::Buttons::Ok, Messages::Icon::Warning);
        return;
    }
    if (!folders().openFolder(chosen.folder)) {
        messages().show(tr("The folder %1 could not be opened: this computer has no "
                           "program to show folders with (a file manager, started "
                           "through xdg-open).")
                            .arg(NameText::isolated(shown)),
                        tr("Open Task Folder"), Messages::Buttons::Ok, Messages::Icon::Warning);
    }
}

void frmMain::picButton_MouseMove(int Index) {
    const PictureButton* button = picButton[std::size_t(Index)];
    // The frame is centred on the button; its shadow sits 1.5 twips up and to the left.
    auto place = [&](QFrame* shape, double offset) {
        const double top =
            button->topTwips() + button->heightTwips() / 2.0 - HoverFrameTwips / 2.0 - offset;
        const double left =
            button->leftTwips() + button->widthTwips() / 2.0 - HoverFrameTwips / 2.0 - offset;
        shape->move(twipsToPixels(left), twipsToPixels(top));
        shape->setProperty("topTwips", top);
        shape->setProperty("leftTwips", left);
        shape->show();
    };
    place(shpShaddow, 1.5);
    place(shpBox, 0.0);
    shpShaddow->lower();
    for (PictureButton* each : picButton) {
        each->raise();
    }
}

void frmMain::status_PanelClick(int Panel) {
    if (Panel == 1 && tabs->isTabEnabled(NotificationsTab)) {
        selectTab(NotificationsTab);
    }
}

void frmMain::trmSystem_Timer() {
    if (!m_state.database) {
        return;
    }
    // Nothing more is written to a file that is no longer the one opened.
    m_state.database->verifyFile();
    if (m_state.currentUser != nullptr) {
        userList().setUserActive(m_state.currentUser->userId, true);
    }
    tracker().refreshOtherUsersTasks();
    taskList().refreshTaskList();
    // Users, processes, notifications and shown time rows are read again only when the
    // database's change counts say they moved (whoever wrote them), or the lists were loaded
    // anew for someone else.
    const int me = m_state.currentUser != nullptr ? m_state.currentUser->userId : -1;
    const ChangeWatch::Reload reload =
        m_changes.next(ChangeCounts::read(*m_state.database), me, userList().loads());
    if (reload.users) {
        userList().refreshUserList();
    }
    processList().refreshProcessList(reload.processes);
    if (reload.notifications) {
        notificationList().loadNotificationList();
    }
    // Time that someone recorded, changed or deleted shows on the page in view; a page not in
    // view reads nothing, and is filled when it is chosen.
    if (reload.times) {
        timeRecords().followChangedTime();
        timesheet().followChangedTime();
    }
    if (settingsPage->chkTaskBar->isChecked() && currentTrayIcon != nullptr) {
        currentTrayIcon->setTooltip(windowTitle());
        currentTrayIcon->Modify();
    }
}

void frmMain::showTrayIcon() {
    // A fresh icon each time, as the box is ticked again.
    delete currentTrayIcon;
    currentTrayIcon = new TrayIcon(this);
    currentTrayIcon->setOwnerForm(this);
    currentTrayIcon->setIcon(windowIcon());
    currentTrayIcon->setTooltip(windowTitle());
    currentTrayIcon->setMenu(trayMenu);
    currentTrayIcon->Add();
}

void frmMain::fillTrayMenu() {
    // The task menus made for the last opening go with it.
    qDeleteAll(trayMenu->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly));
    trayMenu->clear();
    QAction* showAction = trayMenu->addAction(tr("Show Quillhour"));
    showAction->setObjectName(QStringLiteral("mnuShow"));
    connect(showAction, &QAction::triggered, this, guarded([this] { showProgram(); }));

    if (m_loaded && m_state.currentUser != nullptr && m_state.activeTasks) {
        const int me = m_state.currentUser->userId;
        trayMenu->addSeparator();
        for (const task& running : *m_state.activeTasks) {
            if (running.user == nullptr || running.user->userId != me) {
                continue;
            }
            const int id = running.taskId;
            auto* taskMenu =
                new QMenu(tr("%1 (%2)").arg(NameText::isolated(running.category != nullptr
                                                                   ? running.category->categoryName
                                                                   : QString()),
                                            TimeText::minToTime(running.duration)),
                          trayMenu);
            taskMenu->setObjectName(QStringLiteral("mnuTask_%1").arg(id));
            QAction* finish = taskMenu->addAction(tr("Finish"));
            finish->setObjectName(QStringLiteral("mnuFinish_%1").arg(id));
            connect(finish, &QAction::triggered, this,
                    guarded([this, id] { tracker().finishTaskAt(id, clock().now()); }));
            trayMenu->addMenu(taskMenu);
        }
    }
    if (m_loaded) {
        addSharingToTrayMenu();
    }
    trayMenu->addSeparator();
    QAction* quit = trayMenu->addAction(tr("Quit"));
    quit->setObjectName(QStringLiteral("mnuQuit"));
    connect(quit, &QAction::triggered, this, [this] { quitProgram(); });
}

void frmMain::addSharingToTrayMenu() {
    // The pause of the Settings page's "Sharing" frame, for the same lengths of time.
    trayMenu->addSeparator();
    if (processList().sharing().pausedUntil()) {
        QAction* resume = trayMenu->addAction(SharingFrame::tr("Resume sharing"));
        resume->setObjectName(QStringLiteral("mnuResumeSharing"));
        connect(resume, &QAction::triggered, this,
                guarded([this] { processList().resumeSharing(); }));
        return;
    }
    auto* pause = new QMenu(SharingFrame::tr("Pause sharing"), trayMenu);
    pause->setObjectName(QStringLiteral("mnuPauseSharing"));
    const QComboBox* lengths = settingsPage->fraSharing->cboPauseSharing;
    for (int i = 0; i < lengths->count(); ++i) {
        const int minutes = lengths->itemData(i).toInt();
        QAction* choice = pause->addAction(lengths->itemText(i));
        choice->setObjectName(QStringLiteral("mnuPauseSharing_%1").arg(minutes));
        connect(choice, &QAction::triggered, this,
                guarded([this, minutes] { processList().pauseSharing(minutes); }));
    }
    trayMenu->addMenu(pause);
}

void frmMain::showProgram() {
    QWidget* waiting = windowAwaitingUser(this);
    bringToFront(waiting != nullptr ? waiting : this);
}

void frmMain::quitProgram() {
    m_guard.run([this] {
        if (m_loaded) {
            shutDown(Shutdown::NoQuestions);
        }
    });
    // A reminder still asking goes unanswered: its task keeps running.
    reminders().window().hide();
    hide();
    QCoreApplication::exit(0); // not quit(): that would ask the windows first
}

void frmMain::connectNotices() {
    DesktopNotifier* notifier = m_services.notifier;
    if (notifier == nullptr) {
        return;
    }
    connect(m_notificationList, &NotificationList::unreadArrived, notifier,
            [notifier](const QString& key, const QString& title, const QString& message) {
                notifier->notify(title, message, key);
            });
    connect(m_reminders, &Reminders::reminderDue, this,
            [this, notifier](int taskId, const QString& question) {
                // Someone at the window sees the reminder window come up.
                if (!isActiveWindow()) {
                    notifier->notify(tr("Reminder"), question,
                                     NodeKeys::key(NodeKeys::Task, taskId));
                }
            });
    connect(notifier, &DesktopNotifier::activated, this,
            [this](const QString& target) { m_guard.run([&] { showNoticeTarget(target); }); });
}

void frmMain::showNoticeTarget(const QString& target) {
    frmReminder& reminder = reminders().window();
    if (reminder.isVisible() && target == NodeKeys::key(NodeKeys::Task, reminder.taskId())) {
        bringToFront(&reminder);
        return;
    }
    showProgram();
    if (!m_loaded || !isVisible() || QApplication::activeModalWidget() != nullptr) {
        return; // the window in front is waiting for an answer first
    }
    if (NodeKeys::idOf(NodeKeys::Notification, target)) {
        openTab(NotificationsTab);
        KeyedTree* tree = notificationsPage->notificationTree;
        if (TreeNode* node = tree->node(target); node != nullptr) {
            tree->selectNode(node);
            notificationList().notificationTree_NodeClick(node);
        }
    } else if (NodeKeys::idOf(NodeKeys::Task, target)) {
        selectTab(TasksTab);
        if (TreeNode* node = taskTree->node(target); node != nullptr) {
            taskTree->selectNode(node);
            taskList().taskTree_NodeClick(node);
        }
    }
}

void frmMain::chkTaskBar_Click() {
    const bool shown = settingsPage->chkTaskBar->isChecked();
    settings().setTrayIcon(shown);
    if (shown) {
        showTrayIcon();
    } else if (currentTrayIcon != nullptr) {
        currentTrayIcon->Remove();
    }
}

void frmMain::cmdBrowseDatabase_Click() {
    QLineEdit* path = settingsPage->txtDatabasePath;
    const QString current = path->text().trimmed();
    const QString start = !current.isEmpty() && QFileInfo(current).isFile()
                              ? QFileInfo(current).absolutePath()
                              : ownFolder();
    const auto chosen = messages().browseDatabase(
        start, QStringLiteral("*.db"), QDir(ownFolder()).filePath(QStringLiteral("quillhour.db")));
    if (!chosen) {
        return;
    }
    // The dialog returns a place with no database only when "New Database" asked for one.
    useDatabase(chosen->trimmed(), NewDatabase::Make);
}

void frmMain::txtDatabasePath_Change() {
    const QString typed = settingsPage->txtDatabasePath->text().trimmed();
    if (typed.isEmpty() || typed == Database::displayLocation(settings().database())) {
        return; // unchanged: the box shows the stored address without its password
    }
    useDatabase(typed, NewDatabase::Refuse);
}

void frmMain::useDatabase(const QString& location, NewDatabase newDatabase) {
    QLineEdit* path = settingsPage->txtDatabasePath;
    const QString shown = Database::displayLocation(location);
    QString problem;
    if (!Database::isServerLocation(location) && QFileInfo(location).isRelative()) {
        problem = tr("%1 is not a full path. Type the full path of the database file "
                     "(starting with /), or the postgresql:// address of a database "
                     "server.")
                      .arg(shown);
    } else {
        try {
            // Checked now, so the user hears of a wrong choice now and not at the next start.
            const QString connectWith = ServerPasswords::connectable(location, passwords());
            if (newDatabase == NewDatabase::Make) {
                openOrCreate(connectWith).reset();
            } else {
                Database::open(connectWith).reset();
            }
        } catch (const DatabaseError& error) {
            problem = error.message();
            if (error.kind() == DatabaseError::Kind::Missing ||
                error.kind() == DatabaseError::Kind::NotQuillhour) {
                problem += tr(" To make a new database, use the \"...\" button and "
                              "\"New Database\".");
            }
        }
    }
    // The password goes to the password store; the settings keep the address without it. One
    // whose password could not be kept is refused: the next start would have no password.
    QString kept = location;
    if (problem.isEmpty() && ServerPasswords::holdsPassword(location)) {
        QString passwordProblem;
        kept = ServerPasswords::keepPassword(location, passwords(), passwordProblem);
        if (!passwordProblem.isEmpty()) {
            problem = tr("The password of %1 cannot be kept safe: %2\n\nTo use this database, "
                         "start Quillhour with --database and the full address.")
                          .arg(shown, passwordProblem);
        }
    }
    if (!problem.isEmpty()) {
        path->setText(Database::displayLocation(settings().database()));
        messages().show(problem + tr("\n\nThe database setting is unchanged."), QString(),
                        Messages::Buttons::Ok, Messages::Icon::Critical);
        return;
    }
    settings().setDatabase(kept);
    path->setText(shown);
}
