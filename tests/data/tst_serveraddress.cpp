#include "data/Database.h"
#include "data/DatabaseError.h"
#include "data/ServerAddress.h"

#include <QtTest>

// Reading postgresql:// addresses, showing them without their password, and telling the
// failures worth trying again from the others.
class ServerAddressTest : public QObject {
    Q_OBJECT

private slots:
    void readsEveryPart();
    void refusesWhatItCannotPassOn_data();
    void refusesWhatItCannotPassOn();
    void passwordIsNeverShown_data();
    void passwordIsNeverShown();
    void retryableFailures();
};

void ServerAddressTest::readsEveryPart() {
    ServerAddress address;
    QString problem;
    QVERIFY(ServerAddress::parse(
        QStringLiteral(" postgresql://ann%40team:p%40ss%3Aw%2Frd@db.example.org:6543/time%20sheets"
                       "?sslmode=require&connect_timeout=3 "),
        address, problem));
    QCOMPARE(address.host, QStringLiteral("db.example.org"));
    QCOMPARE(address.port, 6543);
    QCOMPARE(address.user, QStringLiteral("ann@team"));
    QCOMPARE(address.password, QStringLiteral("p@ss:w/rd"));
    QCOMPARE(address.database, QStringLiteral("time sheets"));
    QCOMPARE(address.options,
             (QStringList{QStringLiteral("sslmode=require"), QStringLiteral("connect_timeout=3")}));

    QVERIFY(ServerAddress::parse(QStringLiteral("POSTGRES://[::1]/quillhour?password=s%26cret"),
                                 address, problem));
    QCOMPARE(address.host, QStringLiteral("::1"));
    QCOMPARE(address.port, 5432);
    QCOMPARE(address.user, QString());
    QCOMPARE(address.password, QStringLiteral("s&cret"));
    QCOMPARE(address.database, QStringLiteral("quillhour"));
    QVERIFY(address.options.isEmpty());

    // No host: the local server's socket.
    QVERIFY(ServerAddress::parse(QStringLiteral("postgresql:///quillhour"), address, problem));
    QCOMPARE(address.host, QString());

    QVERIFY(Database::isServerLocation(QStringLiteral("postgres://h/d")));
    QVERIFY(Database::isServerLocation(QStringLiteral("  PostgreSQL://h/d")));
    QVERIFY(!Database::isServerLocation(QStringLiteral("/home/ann/postgresql/team.db")));
    QVERIFY(!Database::isServerLocation(QStringLiteral("mysql://h/d")));
}

void ServerAddressTest::refusesWhatItCannotPassOn_data() {
    QTest::addColumn<QString>("location");
    QTest::addColumn<QString>("words");
    QTest::newRow("no database") << "postgresql://ann:secret@host:5432"
                                 << "names no database";
    QTest::newRow("empty database") << "postgresql://ann:secret@host/"
                                    << "names no database";
    QTest::newRow("path") << "postgresql://ann:secret@host/a/b"
                          << "names no database";
    QTest::newRow("bad port") << "postgresql://ann:secret@host:port/db"
                              << "cannot be read";
    QTest::newRow("odd option") << "postgresql://ann:secret@host/db?x%20y=1"
                                << "\"x y\"";
    QTest::newRow("option with quote") << "postgresql://ann:secret@host/db?sslmode=a'b"
                                       << "sslmode";
    QTest::newRow("file path") << "/home/ann/team.db"
                               << "not a postgresql:// address";
    QTest::newRow("unencoded / in the password") << "postgresql://ann:secret/1@host/db"
                                                 << "cannot be read";
}

void ServerAddressTest::refusesWhatItCannotPassOn() {
    QFETCH(QString, location);
    QFETCH(QString, words);
    ServerAddress address;
    QString problem;
    QVERIFY(!ServerAddress::parse(location, address, problem));
    QVERIFY2(problem.contains(words), qPrintable(problem));
    QVERIFY2(!problem.contains(QStringLiteral("secret")), qPrintable(problem));
    if (Database::isServerLocation(location)) {
        try {
            Database::open(location);
            QFAIL("the address should have been refused");
        } catch (const DatabaseError& error) {
            QCOMPARE(error.kind(), DatabaseError::Kind::Connection);
            QVERIFY2(!error.message().contains(QStringLiteral("secret")),
                     qPrintable(error.message()));
        }
    }
}

void ServerAddressTest::passwordIsNeverShown_data() {
    QTest::addColumn<QString>("location");
    QTest::addColumn<QString>("shown");
    QTest::newRow("user part") << "postgresql://ann:secret@host:5432/db"
                               << "postgresql://ann@host:5432/db";
    QTest::newRow("unencoded @ in it") << "postgresql://ann:sec@ret@host/db"
                                       << "postgresql://ann@host/db";
    QTest::newRow("no user part") << "postgresql://host:5432/db"
                                  << "postgresql://host:5432/db";
    QTest::newRow("user only") << "postgres://ann@host/db"
                               << "postgres://ann@host/db";
    QTest::newRow("option last") << "postgresql://ann@host/db?sslmode=require&password=secret"
                                 << "postgresql://ann@host/db?sslmode=require";
    QTest::newRow("option first") << "postgresql://ann@host/db?PASSWORD=secret&sslmode=require"
                                  << "postgresql://ann@host/db?sslmode=require";
    QTest::newRow("both") << "postgresql://ann:secret@host/db?password=secret"
                          << "postgresql://ann@host/db";
    QTest::newRow("unreadable") << "postgresql://ann:secret@host:port/db"
                                << "postgresql://ann@host:port/db";
    QTest::newRow("option name encoded")
        << "postgresql://ann@host/db?pass%77ord=secret&sslmode=require"
        << "postgresql://ann@host/db?sslmode=require";
    // A password with an unencoded '/', '?' or '#' ends the user part early for a URL reader:
    // whatever stands before the last '@' is masked.
    QTest::newRow("unencoded /") << "postgresql://Mia:Se/cret@host/db"
                                 << "postgresql://********@host/db";
    QTest::newRow("unencoded ?") << "postgresql://Mia:Se?cret@host/db?sslmode=require"
                                 << "postgresql://********@host/db?sslmode=require";
    QTest::newRow("unencoded #") << "postgresql://Mia:12#x@host/db"
                                 << "postgresql://********@host/db";
}

void ServerAddressTest::passwordIsNeverShown() {
    QFETCH(QString, location);
    QFETCH(QString, shown);
    QCOMPARE(Database::displayLocation(location), shown);
}

void ServerAddressTest::retryableFailures() {
    using Kind = DatabaseError::Kind;
    // SQLite: busy and locked, with their extended codes.
    QVERIFY(DatabaseError(Kind::Statement, {}, {}, QStringLiteral("5")).isRetryable());
    QVERIFY(DatabaseError(Kind::Statement, {}, {}, QStringLiteral("517")).isRetryable());
    QVERIFY(DatabaseError(Kind::Statement, {}, {}, QStringLiteral("262")).isRetryable());
    QVERIFY(!DatabaseError(Kind::Statement, {}, {}, QStringLiteral("19")).isRetryable());
    QVERIFY(DatabaseError(Kind::Busy, {}).isRetryable());
    // PostgreSQL: serialization failure and deadlock; other SQLSTATEs are not, even those that
    // read as a number ending in SQLite's busy code (42501 is 0xa605).
    QVERIFY(DatabaseError(Kind::Statement, {}, {}, QStringLiteral("40001")).isRetryable());
    QVERIFY(DatabaseError(Kind::Statement, {}, {}, QStringLiteral("40P01")).isRetryable());
    QVERIFY(!DatabaseError(Kind::Statement, {}, {}, QStringLiteral("42501")).isRetryable());
    QVERIFY(!DatabaseError(Kind::Statement, {}, {}, QStringLiteral("23505")).isRetryable());
    QVERIFY(!DatabaseError(Kind::Connection, {}, {}, QStringLiteral("08006")).isRetryable());
}

QTEST_GUILESS_MAIN(ServerAddressTest)
#include "tst_serveraddress.moc"
