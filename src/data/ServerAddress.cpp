#include "data/ServerAddress.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>

namespace {
const QLatin1String LongScheme("postgresql://");
const QLatin1String ShortScheme("postgres://");
} // namespace

bool ServerAddress::isServerUrl(const QString& location) {
    const QString trimmed = location.trimmed();
    return trimmed.startsWith(LongScheme, Qt::CaseInsensitive) ||
           trimmed.startsWith(ShortScheme, Qt::CaseInsensitive);
}

namespace {

// Where the authority of the address after "://" ends, read as QUrl reads it: at the first '/',
// '?' or '#'.
int authorityEnd(const QString& text, int authorityStart) {
    int end = int(text.size());
    for (const QChar stop : {QLatin1Char('/'), QLatin1Char('?'), QLatin1Char('#')}) {
        const int at = int(text.indexOf(stop, authorityStart));
        if (at >= 0 && at < end) {
            end = at;
        }
    }
    return end;
}

// Whether an option of the query names the password, however its name is spelled: libpq and
// QUrl both decode "pass%77ord" to "password".
bool isPasswordOption(const QString& option) {
    const QString name = option.left(option.indexOf(QLatin1Char('=')));
    return QUrl::fromPercentEncoding(name.toUtf8())
               .compare(QLatin1String("password"), Qt::CaseInsensitive) == 0;
}

// The text with every password option taken out of the query that starts at or after from.
QString withoutPasswordOptions(QString text, int from) {
    const int queryStart = int(text.indexOf(QLatin1Char('?'), from));
    if (queryStart < 0) {
        return text;
    }
    int queryEnd = int(text.indexOf(QLatin1Char('#'), queryStart));
    if (queryEnd < 0) {
        queryEnd = int(text.size());
    }
    QStringList kept;
    const QStringList options =
        text.mid(queryStart + 1, queryEnd - queryStart - 1).split(QLatin1Char('&'));
    for (const QString& option : options) {
        if (!option.isEmpty() && !isPasswordOption(option)) {
            kept.append(option);
        }
    }
    const QString query =
        kept.isEmpty() ? QString() : QLatin1Char('?') + kept.join(QLatin1Char('&'));
    return text.left(queryStart) + query + text.mid(queryEnd);
}

} // namespace

QString ServerAddress::withoutPassword(const QString& location) {
    QString text = location.trimmed();
    const int schemeEnd = int(text.indexOf(QLatin1String("://")));
    if (schemeEnd < 0) {
        return text;
    }
    // The user part runs to the last '@' in the authority, so a password with an unencoded '@'
    // is still removed whole.
    const int authorityStart = schemeEnd + 3;
    const int userEnd =
        int(text.lastIndexOf(QLatin1Char('@'), authorityEnd(text, authorityStart) - 1));
    if (userEnd >= authorityStart) {
        const int colon = int(text.indexOf(QLatin1Char(':'), authorityStart));
        if (colon >= 0 && colon < userEnd) {
            text.remove(colon, userEnd - colon);
        }
    }
    return withoutPasswordOptions(text, authorityStart);
}

QString ServerAddress::shown(const QString& location) {
    const QString text = location.trimmed();
    const int schemeEnd = int(text.indexOf(QLatin1String("://")));
    if (schemeEnd < 0) {
        return text;
    }
    const int authorityStart = schemeEnd + 3;
    const int lastAt = int(text.lastIndexOf(QLatin1Char('@')));
    if (lastAt < authorityEnd(text, authorityStart)) {
        return withoutPassword(text); // the user part is what the program reads as one
    }
    // An '@' past the authority: a password with an unencoded '/', '?' or '#' in it, or a text
    // that is no address at all. Whatever stands before that '@' may be the password.
    return withoutPasswordOptions(
        text.left(authorityStart) + QStringLiteral("********") + text.mid(lastAt), authorityStart);
}

QString ServerAddress::withPassword(const QString& location, const QString& password) {
    QUrl url(withoutPassword(location), QUrl::StrictMode);
    url.setPassword(password, QUrl::DecodedMode);
    return url.toString(QUrl::FullyEncoded);
}

namespace ServerPasswords {

QString connectable(const QString& location, PasswordStore& passwords) {
    ServerAddress address;
    QString problem;
    if (!ServerAddress::isServerUrl(location) ||
        !ServerAddress::parse(location, address, problem) || !address.password.isEmpty()) {
        return location; // a file, an address to be refused as it is, or one complete already
    }
    const std::optional<QString> kept = passwords.find(address.passwordKey());
    return kept ? ServerAddress::withPassword(location, *kept) : location;
}

bool holdsPassword(const QString& location) {
    ServerAddress address;
    QString problem;
    return ServerAddress::isServerUrl(location) &&
           ServerAddress::parse(location, address, problem) && !address.password.isEmpty();
}

QString keepPassword(const QString& location, PasswordStore& passwords, QString& problem) {
    ServerAddress address;
    if (!ServerAddress::isServerUrl(location) ||
        !ServerAddress::parse(location, address, problem)) {
        return ServerAddress::withoutPassword(location);
    }
    problem.clear();
    if (address.password.isEmpty()) {
        return ServerAddress::withoutPassword(location);
    }
    if (!passwords.store(address.passwordKey(), address.password, problem)) {
        return ServerAddress::withoutPassword(location);
    }
    // Only a password that can be read again may leave the address it came in.
    if (passwords.find(address.passwordKey()) != address.password) {
        problem = QCoreApplication::translate("ServerAddress",
                                              "The password could not be read back from %1.")
                      .arg(passwords.where());
    }
    return ServerAddress::withoutPassword(location);
}

} // namespace ServerPasswords

bool ServerAddress::parse(const QString& location, ServerAddress& address, QString& problem) {
    const QString text = location.trimmed();
    const QString shown = ServerAddress::shown(text);
    if (!isServerUrl(text)) {
        problem = QCoreApplication::translate("ServerAddress", "%1 is not a postgresql:// address.")
                      .arg(shown);
        return false;
    }
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid()) {
        problem = QCoreApplication::translate(
                      "ServerAddress",
                      "The address %1 cannot be read. Write it as "
                      "postgresql://user:password@host:port/dbname, with any @, : or / in the "
                      "user name or password written as %40, %3A or %2F.")
                      .arg(shown);
        return false;
    }
    ServerAddress result;
    result.host = url.host(QUrl::FullyDecoded);
    result.port = url.port(5432);
    result.user = url.userName(QUrl::FullyDecoded);
    result.password = url.password(QUrl::FullyDecoded);
    result.database = url.path(QUrl::FullyDecoded);
    if (result.database.startsWith(QLatin1Char('/'))) {
        result.database.remove(0, 1);
    }
    if (result.database.isEmpty() || result.database.contains(QLatin1Char('/'))) {
        problem = QCoreApplication::translate("ServerAddress",
                                              "The address %1 names no database. Write it as "
                                              "postgresql://user:password@host:port/dbname.")
                      .arg(shown);
        return false;
    }
    const QUrlQuery query(url);
    for (const auto& [key, value] : query.queryItems(QUrl::FullyDecoded)) {
        if (key.compare(QLatin1String("password"), Qt::CaseInsensitive) == 0) {
            result.password = value;
            continue;
        }
        // Keywords and values go to the driver separated by ';' and blanks: anything else is
        // refused rather than passed on half understood.
        static const QRegularExpression keyword(QStringLiteral("^[a-z_]+$"));
        if (!keyword.match(key).hasMatch() || value.contains(QLatin1Char(';')) ||
            value.contains(QLatin1Char(' ')) || value.contains(QLatin1Char('\''))) {
            problem =
                QCoreApplication::translate(
                    "ServerAddress", "The option \"%1\" in the address %2 is not a connection "
                                     "setting Quillhour can pass on.")
                    .arg(key, shown);
            return false;
        }
        result.options.append(key + QLatin1Char('=') + value);
    }
    address = result;
    return true;
}
