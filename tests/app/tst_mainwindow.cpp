#include "MainWindowFixture.h"
#include "app/SettingsPage.h"
#include "app/TrayIcon.h"
#include "app/frmHelp.h"
#include "tracking/TasksPage.h"
#include "widgets/KeyedTree.h"
#include "widgets/PictureButton.h"

#include <QCheckBox>
#include <QCryptographicHash>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTabWidget>
#include <QtTest>

// The main window as a whole: start-up, settings, the page locks, the picture-button row, the
// tab and status-bar handlers, the tray icon and the error guard.
class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void startUpRunsInOrder();
    void missingDatabaseCanBeCreated();
    void missingDatabaseCancelledEndsCleanly();
    void fileThatIsNotOursEndsCleanlyAndStaysUntouched();
    void databaseOverrideIsNotStored();
    void serverPasswordIsNeverShown();
    void databaseTypedOnTheSettingsPage();
    void databaseOnANetworkFileSystemDrawsAWarning();
    void settingsDefaults();
    void settingsAreWrittenAsTheyChange();
    void trayIconStoredOffIsNotCreated();
    void lockingThePages();
    void pictureButtonRowPacksVisibleButtons();
    void hoverFrameCentresOnTheButton();
    void choosingPagesWithoutLoadersSendsNothing();
    void statusPanelClickOpensNotifications();
    void helpWindowOpensAndCloses();
    void openTaskFolderSaysWhyItCannot();
    void trayTooltipAndMouseMessages();
    void guardReportsFailuresAndCarriesOn();
    void timerFailureIsReportedOnce();
    void closingRunsShutdown();
};

void MainWindowTest::startUpRunsInOrder() {
    MainWindowFixture f;
    f.addUser(QStringLiteral("Ann"));
    QVERIFY(f.load());
    const QStringList expected = {"Form_Load",
                                  "initilise",
                                  "openDataConnection",
                                  "loadCategoryList",
                                  "loadTimeAllocationList",
                                  "loadProductivityList",
                                  "loadUserList",
                                  "loadProcessList",
                                  "checkTaskProgress",
                                  "Missing Categories",
                                  "checkExistingTasks",
                                  "refreshTaskList",
                                  "loadNotificationList",
                                  "showWelcomeText",
                                  "show",
                                  "TrayIcon.Add"};
    QCOMPARE(f.window().trace(), expected);
    QCOMPARE(f.messages.shown().size(), 1);
    QCOMPARE(f.messages.last().text,
             QStringLiteral("You must create categories as there are currently none"));
    QCOMPARE(f.messages.last().title, QStringLiteral("Missing Categories"));
    QCOMPARE(f.messages.last().icon, Messages::Icon::Information);
    QCOMPARE(f.window().tabs->currentIndex(), 0);
    QVERIFY(f.window().isVisible());
    QCOMPARE(f.window().lblTitle->text(), QStringLiteral("Quillhour 1"));
    QVERIFY(f.window().lblDetails->text().endsWith(
        QStringLiteral(", this program is a simple time and project management tool that allows "
                       "multiple users to work together on a collection of tasks.")));
}

void MainWindowTest::missingDatabaseCanBeCreated() {
    MainWindowFixture f;
    f.addUser(QStringLiteral("Ann"));
    const QString gone = f.folder() + QStringLiteral("/gone.db");
    f.settings.setDatabase(gone);
    const QString fresh = f.ownFolder + QStringLiteral("/quillhour.db");
    f.messages.chooseFile(fresh);
    QVERIFY(f.load());
    QCOMPARE(f.messages.shown().first().text,
             QStringLiteral(
                 "The database could not be located. Please select a valid database to continue"));
    QCOMPARE(f.messages.shown().first().icon, Messages::Icon::None);
    QCOMPARE(f.messages.shown().first().title, QString());
    QCOMPARE(f.messages.lastFileFilter(), QStringLiteral("*.db"));
    QCOMPARE(f.messages.lastFileStart(), f.ownFolder);
    QCOMPARE(f.messages.lastSuggestedFile(), fresh);
    QVERIFY(QFileInfo(fresh).isFile());
    QCOMPARE(f.control<QLineEdit>(QStringLiteral("txtDatabasePath"))->text(), fresh);
    QCOMPARE(
        f.state().database->scalar(QStringLiteral("select count(*) from allocationPeriod")).toInt(),
        6);
    // The stored one may come back: the choice serves this run.
    QCOMPARE(f.settings.database(), gone);
}

void MainWindowTest::missingDatabaseCancelledEndsCleanly() {
    MainWindowFixture f;
    f.addUser(QStringLiteral("Ann"));
    f.settings.setDatabase(f.folder() + QStringLiteral("/gone.db"));
    f.messages.chooseFile(std::nullopt);
    QVERIFY(!f.load());
    QCOMPARE(f.messages.shown().size(), 2);
    QVERIFY(f.messages.last().text.startsWith(QStringLiteral("No database was chosen")));
    QVERIFY(!f.window().isVisible());
    QVERIFY(!f.state().database);
}

void MainWindowTest::fileThatIsNotOursEndsCleanlyAndStaysUntouched() {
    MainWindowFixture f;
    f.addUser(QStringLiteral("Ann"));
    const QString path = f.folder() + QStringLiteral("/letter.db");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("Dear team, this is not a database.");
    file.close();
    f.settings.setDatabase(path);
    QVERIFY(!f.load());
    QCOMPARE(f.messages.last().icon, Messages::Icon::Critical);
    QVERIFY2(f.messages.last().text.contains(QStringLiteral("not a database")),
             qPrintable(f.messages.last().text));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("Dear team, this is not a database."));
}

void MainWindowTest::databaseOverrideIsNotStored() {
    MainWindowFixture f;
    f.addUser(QStringLiteral("Ann"));
    const QString other = f.folder() + QStringLiteral("/other.db");
    Database::create(other).reset();
    f.settings.setDatabase(QStringLiteral("/nowhere/else.db"));
    f.databaseOverride = other;
    QVERIFY(f.load());
    QCOMPARE(f.control<QLineEdit>(QStringLiteral("txtDatabasePath"))->text(), other);
    QCOMPARE(f.settings.database(), QStringLiteral("/nowhere/else.db"));
    QVERIFY(!f.messages.wasShown(QStringLiteral(
        "The database could not be located. Please select a valid database to continue")));
}

void MainWindowTest::serverPasswordIsNeverShown() {
    MainWindowFixture f;
    // Nothing listens on port 1: the connection is refused.
    f.settings.setDatabase(QStringLiteral("postgresql://ann:s3cr%40t@127.0.0.1:1/quillhour"));
    QVERIFY(!f.load());
    QCOMPARE(f.messages.last().icon, Messages::Icon::Critical);
    for (const auto& shown : f.messages.shown()) {
        QVERIFY2(!shown.text.contains(QStringLiteral("s3cr")), qPrintable(shown.text));
    }
    const QString box = f.control<QLineEdit>(QStringLiteral("txtDatabasePath"))->text();
    QVERIFY2(!box.contains(QStringLiteral("s3cr")), qPrintable(box));
    QVERIFY(box.startsWith(QStringLiteral("postgresql://ann@127.0.0.1:1/quillhour")));
    QVERIFY(!f.window().windowTitle().contains(QStringLiteral("s3cr")));
}

void MainWindowTest::databaseTypedOnTheSettingsPage() {
    MainWindowFixture f;
    f.addUser(QStringLiteral("Ann"));
    QVERIFY(f.load());
    f.messages.clear();
    auto* box = f.control<QLineEdit>(QStringLiteral("txtDatabasePath"));

    // A path where there is no database: nothing is made there, and the setting stays.
    const QString stored = f.settings.database();
    const QString typo = f.folder() + QStringLiteral("/nxet.db");
    box->setText(typo);
    emit box->editingFinished();
    QVERIFY(!QFileInfo::exists(typo));
    QCOMPARE(f.settings.database(), stored);
    QCOMPARE(box->text(), Database::displayLocation(stored));
    QCOMPARE(f.messages.shown().size(), 1);
    QVERIFY2(f.messages.last().text.contains(QStringLiteral("There is no database at")),
             qPrintable(f.messages.last().text));
    // Nor is a relative path (it would name a file in whatever folder the program runs in).
    box->setText(QStringLiteral("garbage path"));
    emit box->editingFinished();
    QVERIFY(!QFileInfo::exists(QStringLiteral("garbage path")));
    QCOMPARE(f.settings.database(), stored);
    QVERIFY2(f.messages.last().text.contains(QStringLiteral("not a full path")),
             qPrintable(f.messages.last().text));

    // An existing database: checked, and remembered for the next start.
    const QString fresh = f.folder() + QStringLiteral("/next.db");
    Database::create(fresh).reset();
    f.messages.clear();
    box->setText(fresh);
    emit box->editingFinished();
    QCOMPARE(f.settings.database(), fresh);
    QCOMPARE(f.messages.shown().size(), 0);

    // A file that is not a database: refused, the setting and the box as they were.
    const QString notes = f.folder() + QStringLiteral("/notes.db");
    QFile file(notes);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("plain text");
    file.close();
    box->setText(notes);
    emit box->editingFinished();
    QCOMPARE(f.messages.last().icon, Messages::Icon::Critical);
    QCOMPARE(f.settings.database(), fresh);
    QCOMPARE(box->text(), fresh);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("plain text"));
}

void MainWindowTest::databaseOnANetworkFileSystemDrawsAWarning() {
    const QString bindfs = QStandardPaths::findExecutable(QStringLiteral("bindfs"));
    if (bindfs.isEmpty()) {
        QSKIP("bindfs is not installed");
    }
    MainWindowFixture f;
    f.addUser(QStringLiteral("Ann"));
    const QString mount = f.folder() + QStringLiteral("/shared");
    QDir().mkpath(mount);
    QProcess mounting;
    mounting.start(bindfs, {f.folder() + QStringLiteral("/own"), mount});
    QVERIFY(mounting.waitForFinished(20000));
    if (mounting.exitCode() != 0) {
        QSKIP("this system allows no FUSE mount here");
    }
    struct Unmount {
        QString path;
        ~Unmount() {
            QProcess::execute(QStringLiteral("fusermount"), {QStringLiteral("-u"), path});
        }
    } unmount{mount};
    const QString shared = mount + QStringLiteral("/team.db");
    Database::create(shared).reset();
    f.settings.setDatabase(shared);
    QVERIFY(f.load());
    QVERIFY(f.messages.shown().size() >= 1);
    const auto& warning = f.messages.shown().first();
    QCOMPARE(warning.icon, Messages::Icon::Warning);
    QVERIFY2(warning.text.contains(QStringLiteral("network file system")),
             qPrintable(warning.text));
    QVERIFY(warning.text.contains(QStringLiteral("PostgreSQL")));
    f.window().close();
}

void MainWindowTest::settingsDefaults() {
    MainWindowFixture f;
    f.addUser(QStringLiteral("Ann"));
    QVERIFY(!f.settings.contains(Settings::PromptFrequencyKey));
    QVERIFY(!f.settings.contains(Settings::TrayIconKey));
    QVERIFY(f.load());
    QCOMPARE(f.control<QLineEdit>(QStringLiteral("txtFrequency"))->text(), QStringLiteral("10"));
    QCOMPARE(f.control<QCheckBox>(QStringLiteral("chkPrompt"))->text(),
             QStringLiteral("Prompt every 10 minutes"));
    QVERIFY(f.control<QCheckBox>(QStringLiteral("chkTaskBar"))->isChecked());
    QVERIFY(f.window().currentTrayIcon != nullptr);
    QCOMPARE(f.window().currentTrayIcon->State(), 1);
    // Reading at start writes nothing back.
    QVERIFY(!f.settings.contains(Settings::PromptFrequencyKey));
}

void MainWindowTest::settingsAreWrittenAsTheyChange() {
    MainWindowFixture f;
    f.addUser(QStringLiteral("Ann"));
    f.settings.setPromptFrequency(QStringLiteral("25"));
    QVERIFY(f.load());
    QCOMPARE(f.control<QCheckBox>(QStringLiteral("chkPrompt"))->text(),
             QStringLiteral("Prompt every 25 minutes"));
    auto* frequency = f.control<QLineEdit>(QStringLiteral("txtFrequency"));
    frequency->selectAll();
    QTest::keyClicks(frequency, QStringLiteral("15"));
    QCOMPARE(f.settings.promptFrequency(), QStringLiteral("15"));
    QCOMPARE(f.control<QCheckBox>(QStringLiteral("chkPrompt"))->text(),
             QStringLiteral("Prompt every 15 minutes"));

    auto* tray = f.control<QCheckBox>(QStringLiteral("chkTaskBar"));
    tray->click();
    QCOMPARE(f.settings.value(Settings::TrayIconKey), QStringLiteral("0"));
    QCOMPARE(f.window().currentTrayIcon->State(), 0);
    tray->click();
    QCOMPARE(f.settings.value(Settings::TrayIconKey), QStringLiteral("1"));
    QCOMPARE(f.window().currentTrayIcon->State(), 1);
}

void MainWindowTest::trayIconStoredOffIsNotCreated() {
    MainWindowFixture f;
    f.addUser(QStringLiteral("Ann"));
    f.settings.setTrayIcon(false);
    QVERIFY(f.load());
    QVERIFY(!f.control<QCheckBox>(QStringLiteral("chkTaskBar"))->isChecked());
    QVERIFY(f.window().currentTrayIcon == nullptr);
    f.systemTick();
    QVERIFY(f.window().currentTrayIcon == nullptr);
    f.window().close();
    QVERIFY(f.window().currentTrayIcon == nullptr);
}

void MainWindowTest::lockingThePages() {
    MainWindowFixture f;
    f.addUser(QStringLiteral("Ann"));
    QVERIFY(f.load());
    QTabWidget* tabs = f.window().tabs;
    QCOMPARE(tabs->count(), 8);
    // The seven pages in their places, the Timesheet after them.
    const QStringList captions = {"Tasks",        "New Category",  "Settings", "Reports",
                                  "Productivity", "Notifications", "Users",    "Timesheet"};
    for (int i = 0; i < tabs->count(); ++i) {
        QCOMPARE(tabs->tabText(i), captions[i]);
    }
    f.window().lockAllTabs(true);
    for (int i = 0; i < tabs->count(); ++i) {
        QVERIFY(!tabs->isTabEnabled(i));
    }
    f.window().lockAllTabs(false);
    for (int i = 0; i < tabs->count(); ++i) {
        QVERIFY(tabs->isTabEnabled(i));
    }
}

void MainWindowTest::pictureButtonRowPacksVisibleButtons() {
    MainWindowFixture f;
    f.addUser(QStringLiteral("Ann"));
    QVERIFY(f.load());
    auto button = [&](int i) {
        return f.control<PictureButton>(QStringLiteral("picButton_%1").arg(i));
    };
    const QStringList tips = {"Properties", "Create a new category", "Open Task Folder",
                              "View owner user details", "View help and information"};
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(button(i)->toolTip(), tips[i]);
    }
    QVERIFY(button(1)->isVisibleTo(&f.window()));
    QVERIFY(button(4)->isVisibleTo(&f.window()));
    QVERIFY(!button(0)->isVisibleTo(&f.window()));
    QCOMPARE(button(1)->leftTwips(), 176);
    QCOMPARE(button(4)->leftTwips(), 176 + button(1)->widthTwips() + 10);

    f.window().buttonVisible(2, true);
    QCOMPARE(button(1)->leftTwips(), 176);
    QCOMPARE(button(2)->leftTwips(), 176 + 300 + 10);
    QCOMPARE(button(4)->leftTwips(), 176 + 2 * (300 + 10));

    f.window().buttonVisible(0, true);
    QCOMPARE(button(0)->leftTwips(), 176);
    QCOMPARE(button(1)->leftTwips(), 486);
    QCOMPARE(button(4)->leftTwips(), 176 + 3 * 310);
    // Pixels follow the twips at 15 to the pixel.
    QCOMPARE(button(4)->x(), qRound((176 + 3 * 310) / 15.0));
}

void MainWindowTest::hoverFrameCentresOnTheButton() {
    MainWindowFixture f;
    f.addUser(QStringLiteral("Ann"));
    QVERIFY(f.load());
    auto* box = f.control<QFrame>(QStringLiteral("shpBox"));
    auto* shadow = f.control<QFrame>(QStringLiteral("shpShaddow"));
    QVERIFY(!box->isVisibleTo(&f.window()));
    f.window().picButton_MouseMove(4);
    auto* button = f.control<PictureButton>(QStringLiteral("picButton_4"));
    QVERIFY(box->isVisibleTo(&f.window()));
    QVERIFY(shadow->isVisibleTo(&f.window()));
    QCOMPARE(box->property("leftTwips").toDouble(), button->leftTwips() + 150 - 187.5);
    QCOMPARE(box->property("topTwips").toDouble(), button->topTwips() + 150 - 187.5);
    QCOMPARE(shadow->property("leftTwips").toDouble(), button->leftTwips() + 150 - 187.5 - 1.5);
    QCOMPARE(shadow->property("topTwips").toDouble(), button->topTwips() + 150 - 187.5 - 1.5);
    // The frame stays on the last button hovered.
    f.window().picButton_MouseMove(1);
    QCOMPARE(box->property("leftTwips").toDouble(), 176 + 150 - 187.5);
}

void MainWindowTest::choosingPagesWithoutLoadersSendsNothing() {
    MainWindowFixture f;
    f.addUser(QStringLiteral("Ann"));
    QVERIFY(f.load());
    for (int page : {2, 5, 0}) {
        const quint64 before = f.state().database->statementCount();
        f.window().tabs->setCurrentIndex(page);
        QCOMPARE(f.state().database->statementCount(), before);
    }
}

void MainWindowTest::statusPanelClickOpensNotifications() {
    MainWindowFixture f;
    f.addUser(QStringLiteral("Ann"));
    QVERIFY(f.load());
    f.window().status_PanelClick(2);
    QCOMPARE(f.window().tabs->currentIndex(), 0);
    f.window().status_PanelClick(1);
    QCOMPARE(f.window().tabs->currentIndex(), 5);

    f.window().lockAllTabs(true);
    f.window().tabs->setTabEnabled(2, true);
    f.window().selectTab(2);
    f.window().status_PanelClick(1);
    QCOMPARE(f.window().tabs->currentIndex(), 2);
}

void MainWindowTest::helpWindowOpensAndCloses() {
    MainWindowFixture f;
    f.addUser(QStringLiteral("Ann"));
    QVERIFY(f.load());
    f.window().picButton_Click(4);
    auto* help = f.window().findChild<frmHelp*>();
    QVERIFY(help != nullptr);
    QVERIFY(help->isVisible());
    QVERIFY(!help->isModal());
    QCOMPARE(help->windowTitle(), QStringLiteral("Help and Information"));
    QCOMPARE(help->Label1->text(),
             QStringLiteral("This program is a basic time management application designed to "
                            "simplify the tracking of multiple projects and users."));
    // Clicked again, the same window comes forward: one help window, not one per click.
    f.window().picButton_Click(4);
    f.window().picButton_Click(4);
    QCOMPARE(f.window().findChildren<frmHelp*>().size(), 1);
    QPointer<frmHelp> watch(help);
    help->cmdClose->click();
    QTRY_VERIFY(watch.isNull() || !watch->isVisible());
    QTRY_VERIFY(watch.isNull());
    f.window().picButton_Click(4);
    QCOMPARE(f.window().findChildren<frmHelp*>().size(), 1);
    QVERIFY(f.window().findChild<frmHelp*>()->isVisible());
}

void MainWindowTest::openTaskFolderSaysWhyItCannot() {
    MainWindowFixture f;
    f.addUser(QStringLiteral("Ann"));
    const QString folder = f.folder() + QStringLiteral("/drawings");
    QVERIFY(QDir().mkpath(folder));
    const int design = f.addCategory(QStringLiteral("Design"));
    f.database().execute(QStringLiteral("update category set folder = ? where categoryId = ?"),
                         {folder, design});
    QVERIFY(f.load());
    QVERIFY(!f.window().picButton[2]->isHidden());
    f.messages.clear();

    // No program to show folders with.
    f.folders.setAvailable(false);
    f.window().picButton_Click(2);
    QCOMPARE(f.messages.shown().size(), 1);
    QCOMPARE(f.messages.last().title, QStringLiteral("Open Task Folder"));
    QVERIFY2(f.messages.last().text.contains(folder), qPrintable(f.messages.last().text));
    QVERIFY(f.messages.last().text.contains(QStringLiteral("no program to show folders")));

    // The folder was removed since the category was shown.
    f.folders.setAvailable(true);
    QVERIFY(QDir(folder).removeRecursively());
    f.window().picButton_Click(2);
    QCOMPARE(f.messages.shown().size(), 2);
    QVERIFY2(f.messages.last().text.contains(QStringLiteral("is not there any more")),
             qPrintable(f.messages.last().text));
    QVERIFY(f.folders.opened().isEmpty());
    QVERIFY(f.window().picButton[2]->isHidden());
}

void MainWindowTest::trayTooltipAndMouseMessages() {
    TrayIcon icon;
    QCOMPARE(icon.State(), 0);
    const QString caption =
        QStringLiteral("A category with a rather long name for a tray tool-tip - (01:15)");
    QVERIFY(caption.size() > 63);
    icon.setTooltip(caption);
    QCOMPARE(icon.Tooltip(), caption);
    icon.Add();
    QCOMPARE(icon.State(), 1);
    QCOMPARE(icon.shownTooltip(), caption.left(63));
    icon.Modify();
    QCOMPARE(icon.State(), 2);
    icon.Remove();
    QCOMPARE(icon.State(), 0);
    icon.Remove(); // removing twice changes nothing and reports nothing
    QCOMPARE(icon.State(), 0);

    QSignalSpy down(&icon, &TrayIcon::MouseDown);
    QSignalSpy up(&icon, &TrayIcon::MouseUp);
    QSignalSpy twice(&icon, &TrayIcon::MouseDblClick);
    for (int message : {512, 513, 514, 515, 516, 517, 518, 519}) {
        icon.handleMessage(message);
    }
    QCOMPARE(down.size(), 2);
    QCOMPARE(down.at(0).at(0).toInt(), 1);
    QCOMPARE(down.at(1).at(0).toInt(), 2);
    QCOMPARE(up.size(), 2);
    QCOMPARE(twice.size(), 2);
    QCOMPARE(twice.at(1).at(0).toInt(), 2);
}

void MainWindowTest::guardReportsFailuresAndCarriesOn() {
    MainWindowFixture f;
    f.addUser(QStringLiteral("Ann"));
    QVERIFY(f.load());
    f.messages.clear();
    bool after = false;
    f.window().guarded([&] {
        f.state().database->execute(QStringLiteral("update nowhere set x = 1"));
        after = true;
    })();
    QVERIFY(!after);
    QCOMPARE(f.messages.shown().size(), 1);
    QCOMPARE(f.messages.last().icon, Messages::Icon::Critical);
    QVERIFY2(f.messages.last().text.contains(QStringLiteral("nowhere")),
             qPrintable(f.messages.last().text));
    // The program goes on: the next handler runs normally.
    f.window().guarded([&] { after = true; })();
    QVERIFY(after);
    QCOMPARE(f.messages.shown().size(), 1);
}

void MainWindowTest::timerFailureIsReportedOnce() {
    MainWindowFixture f;
    f.addUser(QStringLiteral("Ann"));
    QVERIFY(f.load());
    f.messages.clear();
    auto failing = [&] {
        f.state().database->execute(QStringLiteral("select * from missing_table"));
    };
    // Told in the window, never in a box: a box to answer would stop the timers.
    auto* notice = f.control<QLabel>(QStringLiteral("lblDatabaseNotice"));
    QStringList told;
    for (int tick = 0; tick < 5; ++tick) {
        f.window().guard().runTick(QStringLiteral("trmSystem"), failing);
        told << notice->text();
    }
    QVERIFY2(told.first().contains(QStringLiteral("missing_table")), qPrintable(told.first()));
    QCOMPARE(told, QStringList(5, told.first()));
    QVERIFY(!f.control<QWidget>(QStringLiteral("fraDatabase"))->isHidden());
    // A good tick takes the line away; a new failure is worth telling again.
    f.window().guard().runTick(QStringLiteral("trmSystem"), [] {});
    QVERIFY(f.control<QWidget>(QStringLiteral("fraDatabase"))->isHidden());
    f.window().guard().runTick(QStringLiteral("trmSystem"), failing);
    QVERIFY(!f.control<QWidget>(QStringLiteral("fraDatabase"))->isHidden());
    QCOMPARE(f.messages.shown().size(), 0);
}

void MainWindowTest::closingRunsShutdown() {
    MainWindowFixture f;
    f.addUser(QStringLiteral("Ann"));
    QVERIFY(f.load());
    TrayIcon* tray = f.window().currentTrayIcon;
    QCOMPARE(tray->State(), 1);
    f.window().close();
    QVERIFY(f.window().trace().contains(QStringLiteral("shutDown")));
    QCOMPARE(tray->State(), 0);
    QVERIFY(!f.window().trmSystem->isActive());
    f.window().Form_Terminate();
    QCOMPARE(f.window().trace().last(), QStringLiteral("Form_Terminate"));
}

QTEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
