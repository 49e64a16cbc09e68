// copy_reference FILE URL: copies the reference database (an SQLite file made by generate) into
// an empty PostgreSQL database, so both engines are measured on the very same rows, ids
// included.
//
// The tables, indexes and look-up rows are made by the program's own schema code
// (Database::create); the rows of the other tables are copied with COPY, the identity counters
// set past the highest id, and the tables vacuumed and analysed, as a server that has been in use
// would have them. A database that already holds the same categories, users and finished time
// rows is left as it is, so scripts/bench can ask for the copy every time.

#include "Harness.h"
#include "data/Database.h"
#include "data/DatabaseError.h"
#include "data/Schema.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>
#include <cstdio>
#include <libpq-fe.h>
#include <sqlite3.h>
#include <stdexcept>

namespace {

void say(const QString& text) {
    std::fputs(qPrintable(text + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

[[noreturn]] void fail(const QString& text) {
    throw std::runtime_error(text.toStdString());
}

class Server {
public:
    explicit Server(const QString& url)
        : m_conn(PQconnectdb(url.toUtf8().constData())) {
        if (PQstatus(m_conn) != CONNECTION_OK) {
            const QString message = QString::fromUtf8(PQerrorMessage(m_conn)).trimmed();
            PQfinish(m_conn);
            fail(QStringLiteral("Cannot connect to %1: %2")
                     .arg(Database::displayLocation(url), message));
        }
    }
    ~Server() { PQfinish(m_conn); }
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    void execute(const QString& sql) {
        PGresult* result = PQexec(m_conn, sql.toUtf8().constData());
        const ExecStatusType status = PQresultStatus(result);
        const QString message = QString::fromUtf8(PQresultErrorMessage(result)).trimmed();
        PQclear(result);
        if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
            fail(QStringLiteral("%1 failed: %2").arg(sql, message));
        }
    }

    qint64 number(const QString& sql) {
        PGresult* result = PQexec(m_conn, sql.toUtf8().constData());
        if (PQresultStatus(result) != PGRES_TUPLES_OK || PQntuples(result) != 1) {
            const QString message = QString::fromUtf8(PQresultErrorMessage(result)).trimmed();
            PQclear(result);
            fail(QStringLiteral("%1 failed: %2").arg(sql, message));
        }
        const qint64 value = QByteArray(PQgetvalue(result, 0, 0)).toLongLong();
        PQclear(result);
        return value;
    }

    // COPY table (columns) FROM STDIN, fed by rows of text already in COPY's text form.
    void copy(const QString& table, const QStringList& columns,
              const std::function<bool(QByteArray&)>& nextChunk) {
        const QString sql =
            QStringLiteral("COPY %1 (%2) FROM STDIN").arg(table, columns.join(", "));
        PGresult* begun = PQexec(m_conn, sql.toUtf8().constData());
        const bool ready = PQresultStatus(begun) == PGRES_COPY_IN;
        const QString message = QString::fromUtf8(PQresultErrorMessage(begun)).trimmed();
        PQclear(begun);
        if (!ready) {
            fail(QStringLiteral("%1 failed: %2").arg(sql, message));
        }
        QByteArray chunk;
        while (nextChunk(chunk)) {
            if (PQputCopyData(m_conn, chunk.constData(), int(chunk.size())) != 1) {
                fail(QStringLiteral("Copying %1 failed: %2")
                         .arg(table, QString::fromUtf8(PQerrorMessage(m_conn))));
            }
            chunk.clear();
        }
        if (PQputCopyEnd(m_conn, nullptr) != 1) {
            fail(QStringLiteral("Ending the copy of %1 failed: %2")
                     .arg(table, QString::fromUtf8(PQerrorMessage(m_conn))));
        }
        PGresult* result = PQgetResult(m_conn);
        const bool ok = PQresultStatus(result) == PGRES_COMMAND_OK;
        const QString error = QString::fromUtf8(PQresultErrorMessage(result)).trimmed();
        PQclear(result);
        while ((result = PQgetResult(m_conn)) != nullptr) {
            PQclear(result);
        }
        if (!ok) {
            fail(QStringLiteral("Copying %1 failed: %2").arg(table, error));
        }
    }

private:
    PGconn* m_conn;
};

class File {
public:
    explicit File(const QString& path) {
        if (sqlite3_open_v2(path.toUtf8().constData(), &m_db, SQLITE_OPEN_READONLY, nullptr) !=
            SQLITE_OK) {
            const QString message = QString::fromUtf8(sqlite3_errmsg(m_db));
            sqlite3_close(m_db);
            fail(QStringLiteral("Cannot open %1: %2").arg(path, message));
        }
    }
    ~File() { sqlite3_close(m_db); }
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    sqlite3_stmt* prepare(const QString& sql) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(m_db, sql.toUtf8().constData(), -1, &statement, nullptr) !=
            SQLITE_OK) {
            fail(QStringLiteral("%1 failed: %2").arg(sql, QString::fromUtf8(sqlite3_errmsg(m_db))));
        }
        return statement;
    }

    qint64 number(const QString& sql) {
        sqlite3_stmt* statement = prepare(sql);
        const qint64 value =
            sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int64(statement, 0) : -1;
        sqlite3_finalize(statement);
        return value;
    }

private:
    sqlite3* m_db = nullptr;
};

// One field in COPY's text form: \N for null, and backslash, tab, newline and carriage return
// escaped.
void appendField(QByteArray& line, sqlite3_stmt* statement, int column) {
    if (sqlite3_column_type(statement, column) == SQLITE_NULL) {
        line += "\\N";
        return;
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    const int length = sqlite3_column_bytes(statement, column);
    for (int i = 0; i < length; ++i) {
        switch (text[i]) {
        case '\\':
            line += "\\\\";
            break;
        case '\t':
            line += "\\t";
            break;
        case '\n':
            line += "\\n";
            break;
        case '\r':
            line += "\\r";
            break;
        default:
            line += text[i];
        }
    }
}

QString quoted(const QString& table) {
    return table == QLatin1String("user") ? QStringLiteral("\"user\"") : table;
}

// What must match for a server database to count as holding the reference data already.
const QStringList Fingerprint = {
    QStringLiteral("select count(*) from category"),
    QStringLiteral("select count(*) from \"user\""),
    QStringLiteral("select count(*) from tallyRec where endTime is not null"),
    QStringLiteral("select coalesce(sum(duration), 0) from tallyRec where endTime is not null"),
};

void copy(const QString& path, const QString& url) {
    File file(path);
    {
        Server server(url);
        const qint64 tables = server.number(QStringLiteral(
            "select count(*) from pg_catalog.pg_tables where schemaname not in ('pg_catalog', "
            "'information_schema')"));
        if (tables > 0) {
            for (const QString& sql : Fingerprint) {
                if (server.number(sql) != file.number(sql)) {
                    fail(QStringLiteral("%1 already holds other data (%2 differs); give an empty "
                                        "database.")
                             .arg(Database::displayLocation(url), sql));
                }
            }
            say(QStringLiteral("%1 already holds the reference data.")
                    .arg(Database::displayLocation(url)));
            return;
        }
    }
    QElapsedTimer timer;
    timer.start();
    // The program's own tables, indexes, schema version and look-up rows.
    Database::create(url).reset();

    Server server(url);
    server.execute(QStringLiteral("BEGIN"));
    for (const Schema::Table& table : Schema::tables()) {
        if (table.name == QLatin1String("productivity") ||
            table.name == QLatin1String("allocationPeriod")) {
            continue; // made with the schema, the same rows as in the file
        }
        QStringList columns;
        for (const QString& column : table.columns) {
            columns.append(column);
        }
        sqlite3_stmt* rows =
            file.prepare(QStringLiteral("select %1 from %2 order by %3")
                             .arg(columns.join(", "), quoted(table.name), columns.first()));
        qint64 count = 0;
        bool done = false; // a finished statement stepped again would start over
        server.copy(quoted(table.name), columns, [&](QByteArray& chunk) {
            while (!done && chunk.size() < 256 * 1024) {
                if (sqlite3_step(rows) != SQLITE_ROW) {
                    done = true;
                    break;
                }
                for (int c = 0; c < columns.size(); ++c) {
                    if (c > 0) {
                        chunk += '\t';
                    }
                    appendField(chunk, rows, c);
                }
                chunk += '\n';
                ++count;
            }
            return !chunk.isEmpty();
        });
        sqlite3_finalize(rows);
        // New rows the program inserts get ids past the copied ones.
        server.execute(QStringLiteral("select setval(pg_get_serial_sequence('%1', '%2'), "
                                      "coalesce(max(%2), 0) + 1, false) from %1")
                           .arg(quoted(table.name), table.columns.first().toLower()));
        say(QStringLiteral("  %1: %2 rows").arg(table.name).arg(count));
    }
    server.execute(QStringLiteral("COMMIT"));
    // The visibility map and the statistics, as on a server in use: index-only scans need the
    // first, the planner the second.
    server.execute(QStringLiteral("VACUUM ANALYZE"));
    for (const QString& sql : Fingerprint) {
        if (server.number(sql) != file.number(sql)) {
            fail(QStringLiteral("The copy differs from the file: %1").arg(sql));
        }
    }
    say(QStringLiteral("Copied %1 into %2 in %3 s")
            .arg(path, Database::displayLocation(url))
            .arg(double(timer.elapsed()) / 1000.0, 0, 'f', 1));
}

} // namespace

int main(int argc, char* argv[]) {
    Harness::useTheProgramsTimeZone();
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("copy_reference"));
    const QStringList arguments = app.arguments().mid(1);
    if (arguments.size() != 2 || !Database::isServerLocation(arguments.at(1))) {
        std::fputs("usage: copy_reference FILE postgresql://USER:PASSWORD@HOST:PORT/DATABASE\n",
                   stderr);
        return 2;
    }
    try {
        copy(arguments.at(0), arguments.at(1));
    } catch (const DatabaseError& error) {
        std::fputs(qPrintable(QStringLiteral("copy_reference: ") + error.message() + '\n'), stderr);
        return 1;
    } catch (const std::exception& error) {
        std::fputs(qPrintable(QStringLiteral("copy_reference: ") +
                              QString::fromLocal8Bit(error.what()) + '\n'),
                   stderr);
        return 1;
    }
    return 0;
}
