#pragma once

#include "platform/PasswordStore.h"

#include <QString>
#include <QStringList>

// Where a PostgreSQL database lives, read from a URL of the form
// postgresql://user:password@host:port/dbname?option=value (postgres:// works too). User names
// and passwords may be percent-encoded; the options are libpq connection keywords such as
// sslmode or connect_timeout.
struct ServerAddress {
    QString host; // empty: the local server's default socket
    int port = 5432;
    QString user;
    QString password;
    QString database;
    QStringList options; // "keyword=value"

    // Reads a URL. Returns false and says what is wrong in problem (without the password) when
    // the text is not a usable address.
    static bool parse(const QString& location, ServerAddress& address, QString& problem);

    // Whether the text is meant as a server URL rather than a file path.
    static bool isServerUrl(const QString& location);

    // The URL without its password, wherever it was written (in the user part or as a password=
    // option, its name percent-encoded or not): what the settings keep.
    static QString withoutPassword(const QString& location);
    // The URL as a message shows it: without its password, and where an '@' stands past the
    // user part (a password with an unencoded '/', '?' or '#'), with everything between "//"
    // and the last '@' masked. Works on text that does not parse.
    static QString shown(const QString& location);
    // The URL with this password in its user part (and in no option).
    static QString withPassword(const QString& location, const QString& password);

    // What the password is kept by, in a password store.
    PasswordStore::Key passwordKey() const { return {host, port, database, user}; }
};

// A server's password goes into a password store and never into the settings; an address
// without one is completed from the store when the program connects.
namespace ServerPasswords {

// The location to connect with: a server address that holds no password gets the one the store
// keeps for it (when it keeps one); anything else comes back as it is.
QString connectable(const QString& location, PasswordStore& passwords);

// Whether the location is a server address that holds a password.
bool holdsPassword(const QString& location);

// Puts the password of a server address into the store, reads it back, and returns the address
// to keep in the settings: without the password. When the store cannot keep it or does not give
// it back, problem says why (without the password); the address still comes back without it,
// to be kept only when problem is empty.
QString keepPassword(const QString& location, PasswordStore& passwords, QString& problem);

} // namespace ServerPasswords
