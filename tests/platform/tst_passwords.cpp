#include "MemoryPasswordStore.h"
#include "PrivateDesktop.h"
#include "PrivateSessionBus.h"
#include "PrivateXServer.h"
#include "data/ServerAddress.h"
#include "platform/desktop/DesktopPasswords.h"
#include "platform/desktop/PgpassFile.h"

#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>

// Where server passwords are kept instead of the settings file. The cases of the desktop's
// secret store each run in a process of their own (CTest starts them by name), since a process
// finds its session bus once: withoutSecretService on a private bus with no keyring to write to
// (GNOME Keyring, started by the bus, has none yet), so the passwords go to ~/.pgpass of a
// temporary home; withSecretService on a private bus with GNOME Keyring, whose prompts would
// show on a private X display.
class PasswordsTest : public QObject {
    Q_OBJECT

private slots:
    void pgpassLinesAreLibpqs();
    void pgpassReplacesOnlyItsOwnEntry();
    void addressesKeepTheirPasswordsInTheStore();
    void withoutSecretService();
    void withSecretService();
    void cleanup();

private:
    // A session bus of this test's own; its address is set for this process. The services it
    // starts show their windows on display.
    bool startPrivateBus(QString& why, const QString& display = {});
    // The file's mode bits as ls shows them.
    static int mode(const QString& path) {
        struct stat info {};
        return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 0777)
                                                                       : -1;
    }
    static PasswordStore::Key key(const QString& database) {
        return {QStringLiteral("db.example.org"), 5433, database, QStringLiteral("ann")};
    }

    QTemporaryDir m_home;
    PrivateXServer m_x; // where the keyring's prompts would wait for an answer
    PrivateSessionBus m_bus;
    QProcess m_keyring;
};

void PasswordsTest::cleanup() {
    if (m_keyring.state() != QProcess::NotRunning) {
        m_keyring.kill();
        m_keyring.waitForFinished(5000);
    }
}

bool PasswordsTest::startPrivateBus(QString& why, const QString& display) {
    // The keyring's files and sockets stay in the temporary home, and so does ~/.pgpass. Its
    // prompts, if any, show on the display.
    QProcessEnvironment environment = PrivateDesktop::environment(m_home.path());
    if (!display.isEmpty()) {
        environment.insert(QStringLiteral("DISPLAY"), display);
    }
    const QString address = m_bus.start(m_home.path(), why, environment);
    if (address.isEmpty()) {
        return false;
    }
    for (const QString& variable : PrivateDesktop::variables(m_home.path())) {
        const qsizetype equals = variable.indexOf(QLatin1Char('='));
        qputenv(qPrintable(variable.left(equals)), QFile::encodeName(variable.mid(equals + 1)));
    }
    qputenv("DBUS_SESSION_BUS_ADDRESS", address.toLocal8Bit());
    qunsetenv("PGPASSFILE");
    return true;
}

void PasswordsTest::pgpassLinesAreLibpqs() {
    const QString path = m_home.filePath(QStringLiteral("lines.pgpass"));
    PgpassFile file(path);
    QString problem;
    QVERIFY(file.store(key(QStringLiteral("team")), QStringLiteral("se:cr\\et"), problem));
    QVERIFY(file.store({QString(), 5432, QStringLiteral("local:db"), QStringLiteral("bob")},
                       QStringLiteral("p"), problem));
    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(written.readAll()),
             QStringLiteral("localhost:5432:local\\:db:bob:p\n"
                            "db.example.org:5433:team:ann:se\\:cr\\\\et\n"));
    QCOMPARE(mode(path), 0600);
    QCOMPARE(file.find(key(QStringLiteral("team"))), QStringLiteral("se:cr\\et"));
    QCOMPARE(file.find(key(QStringLiteral("other"))), std::nullopt);

    // A line break would cut an entry in two: refused and said, the file as it was.
    QVERIFY(!file.store(key(QStringLiteral("team")), QStringLiteral("n3w\ncr3t"), problem));
    QVERIFY2(problem.contains(QStringLiteral("line break")), qPrintable(problem));
    QVERIFY(!problem.contains(QStringLiteral("cr3t")));
    QCOMPARE(file.find(key(QStringLiteral("team"))), QStringLiteral("se:cr\\et"));
}

void PasswordsTest::pgpassReplacesOnlyItsOwnEntry() {
    const QString path = m_home.filePath(QStringLiteral("mixed.pgpass"));
    {
        QFile existing(path);
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.write("# the team's servers\n"
                       "*:*:*:ann:wildcard\n"
                       "db.example.org:5433:team:ann:old\n");
    }
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    PgpassFile file(path);
    QCOMPARE(file.find(key(QStringLiteral("team"))), QStringLiteral("wildcard"));
    QCOMPARE(file.find(key(QStringLiteral("anything"))), QStringLiteral("wildcard"));
    QString problem;
    QVERIFY(file.store(key(QStringLiteral("team")), QStringLiteral("new"), problem));
    QCOMPARE(file.find(key(QStringLiteral("team"))), QStringLiteral("new"));
    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(written.readAll()),
             QStringLiteral("db.example.org:5433:team:ann:new\n# the team's servers\n"
                            "*:*:*:ann:wildcard\n"));
}

void PasswordsTest::addressesKeepTheirPasswordsInTheStore() {
    MemoryPasswordStore store;
    const QString address =
        QStringLiteral("postgresql://ann:p%40ss%3Aw@db.example.org:5433/team?sslmode=require");
    QVERIFY(ServerPasswords::holdsPassword(address));
    QString problem;
    const QString kept = ServerPasswords::keepPassword(address, store, problem);
    QCOMPARE(problem, QString());
    QCOMPARE(kept, QStringLiteral("postgresql://ann@db.example.org:5433/team?sslmode=require"));
    QVERIFY(!ServerPasswords::holdsPassword(kept));
    QCOMPARE(store.find(key(QStringLiteral("team"))), QStringLiteral("p@ss:w"));

    // Completed from the store when connecting; an address that brings its own keeps it.
    const QString completed = ServerPasswords::connectable(kept, store);
    ServerAddress read;
    QVERIFY(ServerAddress::parse(completed, read, problem));
    QCOMPARE(read.password, QStringLiteral("p@ss:w"));
    QCOMPARE(read.options, QStringList{QStringLiteral("sslmode=require")});
    QCOMPARE(ServerPasswords::connectable(address, store), address);
    const QString unknown = QStringLiteral("postgresql://ann@db.example.org:5433/other");
    QCOMPARE(ServerPasswords::connectable(unknown, store), unknown);
    QCOMPARE(ServerPasswords::connectable(QStringLiteral("/home/ann/team.db"), store),
             QStringLiteral("/home/ann/team.db"));

    // A password given as an option moves out too, however its name is spelled.
    const QString option = QStringLiteral("postgresql://ann@db.example.org:5433/opt?password=x1");
    QCOMPARE(ServerPasswords::keepPassword(option, store, problem),
             QStringLiteral("postgresql://ann@db.example.org:5433/opt"));
    QCOMPARE(store.find(key(QStringLiteral("opt"))), QStringLiteral("x1"));
    const QString encoded =
        QStringLiteral("postgresql://ann@db.example.org:5433/enc?sslmode=require&pass%77ord=x2");
    QCOMPARE(ServerPasswords::keepPassword(encoded, store, problem),
             QStringLiteral("postgresql://ann@db.example.org:5433/enc?sslmode=require"));
    QCOMPARE(store.find(key(QStringLiteral("enc"))), QStringLiteral("x2"));
}

void PasswordsTest::withoutSecretService() {
    if (!qEnvironmentVariableIsSet("QUILLHOUR_PASSWORDS_CASE")) {
        QSKIP("runs in a process of its own (CTest: tst_passwords_pgpass)");
    }
    QString why;
    QVERIFY2(startPrivateBus(why), qPrintable(why));
    DesktopPasswords passwords;
    QString problem;
    QVERIFY2(passwords.store(key(QStringLiteral("team")), QStringLiteral("s3cret"), problem),
             qPrintable(problem));
    const QString pgpass = m_home.filePath(QStringLiteral(".pgpass"));
    QCOMPARE(passwords.where(), pgpass);
    QCOMPARE(mode(pgpass), 0600);
    QFile file(pgpass);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("db.example.org:5433:team:ann:s3cret\n"));
    QCOMPARE(DesktopPasswords().find(key(QStringLiteral("team"))), QStringLiteral("s3cret"));
}

void PasswordsTest::withSecretService() {
    if (!qEnvironmentVariableIsSet("QUILLHOUR_PASSWORDS_CASE")) {
        QSKIP("runs in a process of its own (CTest: tst_passwords_keyring)");
    }
    QString why;
    QVERIFY2(m_x.start(why), qPrintable(why));
    QVERIFY2(startPrivateBus(why, m_x.displayName()), qPrintable(why));
    // The keyring of the temporary home, made and unlocked with a password of its own.
    m_keyring.start(QStringLiteral("gnome-keyring-daemon"),
                    {QStringLiteral("--foreground"), QStringLiteral("--unlock"),
                     QStringLiteral("--components=secrets")});
    QVERIFY2(m_keyring.waitForStarted(10000), qPrintable(m_keyring.errorString()));
    m_keyring.write("keyring password");
    m_keyring.closeWriteChannel();

    // The daemon takes its name on the bus a moment after it starts.
    const bool serving = QTest::qWaitFor(
        [] {
            QProcess ask;
            ask.start(QStringLiteral("dbus-send"),
                      {QStringLiteral("--session"), QStringLiteral("--print-reply"),
                       QStringLiteral("--dest=org.freedesktop.DBus"),
                       QStringLiteral("/org/freedesktop/DBus"),
                       QStringLiteral("org.freedesktop.DBus.NameHasOwner"),
                       QStringLiteral("string:org.freedesktop.secrets")});
            return ask.waitForFinished(5000) && ask.readAll().contains("boolean true");
        },
        20000);
    QVERIFY2(serving, m_keyring.readAll().constData());

    DesktopPasswords passwords;
    QString problem;
    QVERIFY2(passwords.store(key(QStringLiteral("team")), QStringLiteral("s3cret"), problem),
             qPrintable(problem));
    QCOMPARE(passwords.where(), DesktopPasswords::secretStoreName());
    QVERIFY(!QFile::exists(m_home.filePath(QStringLiteral(".pgpass"))));
    QCOMPARE(DesktopPasswords().find(key(QStringLiteral("team"))), QStringLiteral("s3cret"));
    QCOMPARE(DesktopPasswords().find(key(QStringLiteral("other"))), std::nullopt);

    // Locked, the keyring would show a prompt for its own password before it took another one:
    // that one goes to ~/.pgpass instead, and is found there.
    QDBusConnection bus = QDBusConnection::sessionBus();
    QDBusInterface service(QStringLiteral("org.freedesktop.secrets"),
                           QStringLiteral("/org/freedesktop/secrets"),
                           QStringLiteral("org.freedesktop.Secret.Service"), bus);
    const QDBusReply<QDBusObjectPath> keyring =
        service.call(QStringLiteral("ReadAlias"), QStringLiteral("default"));
    QVERIFY2(keyring.isValid(), qPrintable(keyring.error().message()));
    const QDBusMessage locked = service.call(
        QStringLiteral("Lock"), QVariant::fromValue(QList<QDBusObjectPath>{keyring.value()}));
    QVERIFY2(locked.type() == QDBusMessage::ReplyMessage, qPrintable(locked.errorMessage()));
    DesktopPasswords lockedStore;
    QVERIFY2(lockedStore.store(key(QStringLiteral("other")), QStringLiteral("s4cret"), problem),
             qPrintable(problem));
    QCOMPARE(lockedStore.where(), m_home.filePath(QStringLiteral(".pgpass")));
    QCOMPARE(DesktopPasswords().find(key(QStringLiteral("other"))), QStringLiteral("s4cret"));
}

QTEST_GUILESS_MAIN(PasswordsTest)
#include "tst_passwords.moc"
