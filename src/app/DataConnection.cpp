#include "app/DataConnection.h"

#include "app/MainWindowServices.h"
#include "app/frmMain.h"
#include "app/frmWelcome.h"
#include "categories/CategoryLookups.h"
#include "categories/CategoryStore.h"
#include "data/Database.h"
#include "data/NameText.h"
#include "data/NetworkFileSystem.h"
#include "data/ServerAddress.h"
#include "data/SignedIn.h"
#include "data/category.h"
#include "platform/Clock.h"
#include "platform/Messages.h"
#include "platform/PasswordStore.h"
#include "platform/Settings.h"
#include "session/ErrorGuard.h"
#include "session/ProgramState.h"
#include "users/UserStore.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <utility>

namespace {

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

const char* const NetworkWarning = QT_TRANSLATE_NOOP(
    "frmMain",
    "The database %1 is on a network file system. SQLite cannot lock a file shared across "
    "computers, so when people on several computers use it at the same time, time records can be "
    "lost or the file damaged.\n\nA team on several computers should share a PostgreSQL server "
    "instead: set the database to an address such as "
    "postgresql://user:password@host:5432/quillhour on the Settings page of every computer.");

} // namespace

DataConnection::DataConnection(const MainWindowServices& services, ProgramState& state,
                               ErrorGuard& guard)
    : m_services(services)
    , m_state(state)
    , m_guard(guard) {}

bool DataConnection::open(QLineEdit& path) {
    if (m_state.database) {
        return true; // opened once, kept until the program ends
    }
    const QString& given = m_services.databaseOverride;
    if (given.isEmpty()) {
        movePasswordOutOfSettings();
    }
    const QString stored = given.isEmpty() ? m_services.settings.database() : given;
    // A server address is shown without its password.
    path.setText(Database::displayLocation(stored));

    QString location = stored.trimmed();
    // A first start asks everything in one window and stores the answer; a stored location that
    // has gone missing stays stored, and the choice made for it serves this run only.
    std::optional<Messages::FirstStart> newcomer;
    if (given.isEmpty() && location.isEmpty()) {
        newcomer = welcome();
        if (!newcomer) {
            return false;
        }
        location = newcomer->location;
        path.setText(Database::displayLocation(location));
    } else {
        if (!Database::isServerLocation(location) &&
            (location.isEmpty() || !QFileInfo(location).isFile())) {
            const std::optional<QString> chosen = askForDatabase(path);
            if (!chosen) {
                return false;
            }
            location = *chosen;
        }
        if (!connectTo(location, Refused::Close)) {
            return false;
        }
    }
    prepare(location);
    if (newcomer) {
        settle(*newcomer);
    }
    return true;
}

std::optional<QString> DataConnection::askForDatabase(QLineEdit& path) {
    Messages& messages = m_services.messages;
    messages.show(frmMain::tr("The database could not be located. Please select a valid "
                              "database to continue"),
                  QString(), Messages::Buttons::Ok, Messages::Icon::None);
    const QString& ownFolder = m_services.ownFolder;
    const QString suggested = QDir(ownFolder).filePath(QStringLiteral("quillhour.db"));
    const auto chosen = messages.browseDatabase(ownFolder, QStringLiteral("*.db"), suggested);
    if (!chosen || chosen->trimmed().isEmpty()) {
        messages.show(frmMain::tr("No database was chosen, so Quillhour will close. Start "
                                  "it again to choose or create one."),
                      QString(), Messages::Buttons::Ok, Messages::Icon::Information);
        return std::nullopt;
    }
    const QString location = chosen->trimmed();
    path.setText(Database::displayLocation(location));
    return location;
}

std::optional<Messages::FirstStart> DataConnection::welcome() {
    Messages& messages = m_services.messages;
    Messages::FirstStart suggested;
    suggested.location = QDir(m_services.ownFolder).filePath(QStringLiteral("quillhour.db"));
    suggested.userName = frmWelcome::accountName();
    suggested.categoryName = frmMain::tr("General");
    for (;;) {
        const std::optional<Messages::FirstStart> given = messages.welcome(suggested);
        if (!given) {
            messages.show(frmMain::tr("No database was chosen, so Quillhour will close. Start "
                                      "it again to choose or create one."),
                          QString(), Messages::Buttons::Ok, Messages::Icon::Information);
            return std::nullopt;
        }
        // Asked again with what was typed, after being told what is wrong with it.
        suggested = *given;
        if (const QString problem = problemWith(*given); !problem.isEmpty()) {
            messages.show(problem, frmMain::tr("Welcome to Quillhour"), Messages::Buttons::Ok,
                          Messages::Icon::Warning);
            continue;
        }
        if (!connectTo(given->location, Refused::AskAgain)) {
            continue;
        }
        QString passwordProblem;
        const QString kept = ServerPasswords::holdsPassword(given->location)
                                 ? ServerPasswords::keepPassword(
                                       given->location, m_services.passwords, passwordProblem)
                                 : given->location;
        if (!passwordProblem.isEmpty()) {
            m_state.database.reset();
            messages.show(frmMain::tr("The password of %1 cannot be kept safe: %2")
                              .arg(Database::displayLocation(given->location), passwordProblem),
                          frmMain::tr("Welcome to Quillhour"), Messages::Buttons::Ok,
                          Messages::Icon::Critical);
            continue;
        }
        m_services.settings.setDatabase(kept);
        return given;
    }
}

QString DataConnection::problemWith(const Messages::FirstStart& given) const {
    using Place = Messages::FirstStart::Place;
    const QString shown = Database::displayLocation(given.location);
    if (given.location.isEmpty()) {
        return frmMain::tr("Say where your database is, or where a new one goes.");
    }
    if (given.place == Place::Server && !Database::isServerLocation(given.location)) {
        return frmMain::tr("%1 is not the address of a database server: such an address starts "
                           "with postgresql://")
            .arg(shown);
    }
    if (given.place != Place::Server && QFileInfo(given.location).isRelative()) {
        return frmMain::tr("%1 is not a full path. Type the full path of the database file "
                           "(starting with /), or the postgresql:// address of a database "
                           "server.")
            .arg(shown);
    }
    if (given.place == Place::ExistingFile && !QFileInfo(given.location).isFile()) {
        return frmMain::tr("There is no database file at %1.").arg(shown);
    }
    if (given.userName.isEmpty()) {
        return frmMain::tr("Your name is how your team sees your time: type it in.");
    }
    return {};
}

void DataConnection::settle(const Messages::FirstStart& newcomer) {
    Database& database = *m_state.database;
    const QString& name = newcomer.userName;
    if (UserStore::findByName(database, name)) {
        m_services.messages.show(frmMain::tr("%1 is a user of this database already: Quillhour "
                                             "records your time as theirs.")
                                     .arg(NameText::isolated(name)),
                                 frmMain::tr("Welcome to Quillhour"), Messages::Buttons::Ok,
                                 Messages::Icon::Information);
    } else {
        UserStore::add(database, name, m_services.clock.now());
    }
    m_services.settings.setUser(name);
    m_newcomerCategory = newcomer.categoryName;
    if (newcomer.categoryName.isEmpty() || CategoryStore::count(database) > 0) {
        return;
    }
    // As the category editor makes one: today, "Normal", no allocations, managed by its maker.
    category first(*m_state.context);
    first.categoryName = newcomer.categoryName;
    first.startDate = QDateTime(m_services.clock.now().date(), QTime(0, 0));
    first.minAllocationPeriodId = 1;
    first.maxAllocationPeriodId = 1;
    first.productivityId = CategoryLookups::getProductivityId(database, QStringLiteral("Normal"));
    if (const std::optional<Row> me = UserStore::findByName(database, name)) {
        first.ownerUserId = me->integer(QStringLiteral("userId"));
    }
    first.save();
}

QString DataConnection::takeNewcomerCategory() {
    return std::exchange(m_newcomerCategory, QString());
}

bool DataConnection::connectTo(const QString& location, Refused refused) {
    try {
        // A password given with --database serves this run; else the one kept for the address.
        m_state.database =
            openOrCreate(ServerPasswords::connectable(location, m_services.passwords));
        m_state.signedInAs = SignedIn::login(*m_state.database);
    } catch (const DatabaseError& error) {
        qWarning().noquote() << "Quillhour:" << error.message();
        const QString shown = Database::displayLocation(location);
        m_services.messages.show(
            refused == Refused::Close
                ? frmMain::tr("Quillhour cannot use the database %1.\n\n%2\n\nQuillhour will "
                              "close.")
                      .arg(shown, error.message())
                : frmMain::tr("Quillhour cannot use the database %1.\n\n%2")
                      .arg(shown, error.message()),
            QString(), Messages::Buttons::Ok, Messages::Icon::Critical);
        m_state.database.reset();
        return false;
    }
    return true;
}

void DataConnection::prepare(const QString& location) {
    m_state.context =
        std::make_unique<DataContext>(DataContext{*m_state.database, m_services.clock});
    m_guard.setDatabase(m_state.database.get());
    m_state.database->setWaitObserver([this](bool waiting) {
        if (waiting) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
        } else {
            QApplication::restoreOverrideCursor();
        }
        if (m_waitShown) {
            m_waitShown(waiting);
        }
    });
    if (!Database::isServerLocation(location) && isNetworkFileSystem(location)) {
        m_services.messages.show(
            frmMain::tr(NetworkWarning).arg(Database::displayLocation(location)),
            frmMain::tr("Shared Database"), Messages::Buttons::Ok, Messages::Icon::Warning);
    }
}

void DataConnection::movePasswordOutOfSettings() {
    Settings& settings = m_services.settings;
    const QString stored = settings.database();
    if (!ServerPasswords::holdsPassword(stored)) {
        return;
    }
    QString problem;
    const QString kept = ServerPasswords::keepPassword(stored, m_services.passwords, problem);
    if (!problem.isEmpty()) {
        // Left where it is, so this start still connects; said where someone may read it.
        qWarning().noquote() << "Quillhour: the database password in the settings could not be "
                                "moved out of them:"
                             << problem;
        return;
    }
    settings.setDatabase(kept);
    qInfo().noquote() << "Quillhour: the database password moved from the settings to"
                      << m_services.passwords.where();
}

void DataConnection::browse(QLineEdit& path) {
    const QString& ownFolder = m_services.ownFolder;
    const QString current = path.text().trimmed();
    const QString start = !current.isEmpty() && QFileInfo(current).isFile()
                              ? QFileInfo(current).absolutePath()
                              : ownFolder;
    const auto chosen = m_services.messages.browseDatabase(
        start, QStringLiteral("*.db"), QDir(ownFolder).filePath(QStringLiteral("quillhour.db")));
    if (!chosen) {
        return;
    }
    // The dialog returns a place with no database only when "New Database" asked for one.
    use(path, chosen->trimmed(), NewDatabase::Make);
}

void DataConnection::typed(QLineEdit& path) {
    const QString typed = path.text().trimmed();
    if (typed.isEmpty() || typed == Database::displayLocation(m_services.settings.database())) {
        return; // unchanged: the box shows the stored address without its password
    }
    use(path, typed, NewDatabase::Refuse);
}

QString DataConnection::problemWith(const QString& location, NewDatabase newDatabase) const {
    if (!Database::isServerLocation(location) && QFileInfo(location).isRelative()) {
        return frmMain::tr("%1 is not a full path. Type the full path of the database file "
                           "(starting with /), or the postgresql:// address of a database "
                           "server.")
            .arg(Database::displayLocation(location));
    }
    try {
        // Checked now, so the user hears of a wrong choice now and not at the next start.
        const QString connectWith = ServerPasswords::connectable(location, m_services.passwords);
        if (newDatabase == NewDatabase::Make) {
            openOrCreate(connectWith).reset();
        } else {
            Database::open(connectWith).reset();
        }
    } catch (const DatabaseError& error) {
        QString problem = error.message();
        if (error.kind() == DatabaseError::Kind::Missing ||
            error.kind() == DatabaseError::Kind::NotQuillhour) {
            problem += frmMain::tr(" To make a new database, use the \"...\" button and "
                                   "\"New Database\".");
        }
        return problem;
    }
    return {};
}

void DataConnection::use(QLineEdit& path, const QString& location, NewDatabase newDatabase) {
    Settings& settings = m_services.settings;
    const QString shown = Database::displayLocation(location);
    QString problem = problemWith(location, newDatabase);
    // The password goes to the password store; the settings keep the address without it. One
    // whose password could not be kept is refused: the next start would have no password.
    QString kept = location;
    if (problem.isEmpty() && ServerPasswords::holdsPassword(location)) {
        QString passwordProblem;
        kept = ServerPasswords::keepPassword(location, m_services.passwords, passwordProblem);
        if (!passwordProblem.isEmpty()) {
            problem = frmMain::tr("The password of %1 cannot be kept safe: %2\n\nTo use this "
                                  "database, start Quillhour with --database and the full "
                                  "address.")
                          .arg(shown, passwordProblem);
        }
    }
    if (!problem.isEmpty()) {
        path.setText(Database::displayLocation(settings.database()));
        m_services.messages.show(problem + frmMain::tr("\n\nThe database setting is unchanged."),
                                 QString(), Messages::Buttons::Ok, Messages::Icon::Critical);
        return;
    }
    settings.setDatabase(kept);
    path.setText(shown);
}
