#include "data/ConnectFailure.h"

#include "data/Database.h"
#include "data/ServerAddress.h"
#include "data/SignedIn.h"

#include <QAtomicInteger>
#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace ConnectFailure {

namespace {

QStringList askServer(const ServerAddress& address) {
    static QAtomicInteger<quint64> connections;
    const QString name = QStringLiteral("quillhour-whom-to-ask-%1").arg(++connections);
    QStringList names;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
        db.setHostName(address.host);
        db.setPort(address.port);
        db.setUserName(address.user);
        db.setPassword(address.password);
        db.setDatabaseName(QStringLiteral("postgres"));
        db.setConnectOptions((address.options + QStringList{QStringLiteral("connect_timeout=5")})
                                 .join(QLatin1Char(';')));
        if (db.open()) {
            names = SignedIn::whomToAsk(
                [&](const QString& sql, const QVariantList& params) {
                    QSqlQuery query(db);
                    query.prepare(sql);
                    for (const QVariant& value : params) {
                        query.addBindValue(value);
                    }
                    QStringList column;
                    if (query.exec()) {
                        while (query.next()) {
                            column << query.value(0).toString();
                        }
                    }
                    return column;
                },
                address.database);
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return names;
}

QString notOnTeam(const QString& serverText, const QString& location) {
    ServerAddress address;
    QString problem;
    if (!serverText.contains(QLatin1String("CONNECT privilege")) ||
        !ServerAddress::parse(location, address, problem)) {
        return {};
    }
    if (address.user.isEmpty()) {
        address.user = qEnvironmentVariable("PGUSER", qEnvironmentVariable("USER")); // as libpq
    }
    const QStringList names = askServer(address);
    const QString whom =
        names.isEmpty() ? QCoreApplication::translate("ConnectFailure", "the team's administrator")
                        : names.join(QCoreApplication::translate("ConnectFailure", " or "));
    return QCoreApplication::translate(
               "ConnectFailure", "The database server knows you as %1, but %1 is not on the team "
                                 "of the database %2. Ask %3 to let you in with: quillhour "
                                 "--add-login URL %1")
        .arg(address.user, address.database, whom);
}

} // namespace

QString text(const QString& serverText, const QString& code, const QString& location) {
    QString text = notOnTeam(serverText, location);
    if (!text.isEmpty()) {
        return text;
    }
    text = QCoreApplication::translate(
               "Database", "Quillhour could not connect to the database server at %1: %2")
               .arg(Database::displayLocation(location), serverText);
    if (code == QLatin1String("28P01") ||
        text.contains(QLatin1String("password authentication failed")) ||
        text.contains(QLatin1String("no password supplied"))) {
        // The engine's sentence comes without its full stop; ours follows it.
        if (!text.endsWith(QLatin1Char('.')) && !text.endsWith(QLatin1Char('!')) &&
            !text.endsWith(QLatin1Char('?'))) {
            text += QLatin1Char('.');
        }
        text += QCoreApplication::translate(
            "Database", " The server does not accept this user name and password: give the "
                        "right ones in the address (postgresql://user:password@host:port/dbname).");
    }
    return text;
}

} // namespace ConnectFailure
