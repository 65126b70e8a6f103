/*
 * Keeps each database as a named in-memory SQLite database and runs T-SQL batches against them.
 * The handle opened in createDatabase() holds the data; sql() uses that handle directly, while
 * execute() translates the batch and gives each translated statement a short-lived connection with
 * the databases it needs attached. Errors travel inside Result between the helpers and become
 * exceptions in rowsOf(). The public methods take the mutex, which is not recursive, so find() and
 * run() expect it to be held and must not call back into them.
 */
#include "standin/store.h"

#include <sqlite3.h>

#include <atomic>
#include <optional>
#include <set>
#include <utility>

#include "standin/builtins.h"

namespace standin {
namespace {

// SQLite shares an in-memory database by its name across the process, which may hold several servers.
std::string unusedUri() {
    // The first name is file:/standin1?vfs=memdb. The leading slash is what makes memdb share the
    // database between connections.
    static std::atomic<unsigned> count = 0;
    return "file:/standin" + std::to_string(++count) + "?vfs=memdb";
}

Value readValue(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER:
        return std::int64_t{sqlite3_column_int64(statement, column)};
    default:
        // Floating-point numbers and blobs come here too and are read as text. The text must be
        // fetched before its size, because the fetch may convert the value and change its length.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return std::string(text, text + sqlite3_column_bytes(statement, column));
    }
}

Result step(sqlite3* connection, sqlite3_stmt* statement) {
    Result result;
    const int columnCount = sqlite3_column_count(statement);
    for (int column = 0; column < columnCount; ++column) {
        // Taken before the first row, so a query without rows still has columns, by which the TDS
        // side tells queries from other statements.
        result.columns.emplace_back(sqlite3_column_name(statement, column));
    }
    int status = SQLITE_OK;
    while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
        Row& row = result.rows.emplace_back();
        for (int column = 0; column < columnCount; ++column) {
            row.push_back(readValue(statement, column));
        }
    }
    if (status == SQLITE_DONE) {
        result.rowsChanged = sqlite3_changes(connection);
    } else {
        result.error.emplace(SqlError::unlisted, sqlite3_errmsg(connection));
    }
    return result;
}

Result failure(const SqlError& error) {
    Result result;
    result.error = error;
    return result;
}

// Gives the result of the last statement, or of the first that fails.
Result runScript(sqlite3* connection, const std::string& script) {
    Result result;
    // Each round prepares one statement and moves `rest` past it, so for "A; B" the second starts
    // at " B". Preparing waits until the statement before has run, so that B may use a table that
    // A creates.
    for (const char* rest = script.c_str(); *rest != '\0' && !result.error;) {
        sqlite3_stmt* prepared = nullptr;
        if (sqlite3_prepare_v2(connection, rest, -1, &prepared, &rest) != SQLITE_OK) {
            return failure({SqlError::unlisted, sqlite3_errmsg(connection)});
        }
        // Blanks or a comment after the last semicolon prepare to nothing.
        if (const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement{prepared,
                                                                                  sqlite3_finalize}) {
            result = step(connection, statement.get());
        }
    }
    return result;
}

Rows rowsOf(Result result) {
    if (result.error) {
        throw SqlError(*result.error);
    }
    return std::move(result.rows);
}

SqlError invalidObject(const TableReference& table) {
    return {208, "Invalid object name '" + table.asWritten + "'."};
}

// Puts SQLite's complaints about names into SQL Server's words.
SqlError reword(const SqlError& error, const std::vector<TableReference>& tables) {
    constexpr std::string_view noSuchColumn = "no such column: ";
    const std::string message = error.what();
    // For example, "no such column: age" becomes 207, "Invalid column name 'age'."
    if (message.starts_with(noSuchColumn)) {
        return {207, "Invalid column name '" + message.substr(noSuchColumn.size()) + "'."};
    }
    // SQLite names the table by its attached schema, so the text is rebuilt for each table of the
    // statement to find the one that the client wrote.
    for (const TableReference& table : tables) {
        if (message == "no such table: " + schemaOf(table.database) + "." + table.table) {
            return invalidObject(table);
        }
    }
    return error;
}

}  // namespace

Store::Store() {
    createDatabase("master");
}

void Store::createDatabase(const std::string& name) {
    const std::scoped_lock lock(mutex_);
    const std::string uri = unusedUri();
    // Names that schemaOf() maps to the same schema count as one database. On a duplicate, emplace
    // leaves the existing entry untouched and the new handle closes.
    if (!databases_.emplace(schemaOf(name), Database{uri, open(uri)}).second) {
        throw SqlError(1801, "Database '" + name + "' already exists. Choose a different database name.");
    }
}

bool Store::hasDatabase(const std::string& name) const {
    const std::scoped_lock lock(mutex_);
    return databases_.contains(schemaOf(name));
}

Rows Store::sql(const std::string& database, const std::string& sqlite) {
    const std::scoped_lock lock(mutex_);
    return rowsOf(runScript(find(database).handle.get(), sqlite));
}

std::vector<Result> Store::execute(std::string_view batch, std::string& database) {
    const std::scoped_lock lock(mutex_);
    std::vector<Result> results;
    try {
        for (const Statement& statement : translate(batch, database)) {
            if (const auto* use = std::get_if<UseStatement>(&statement)) {
                // Called for its exception: an unknown name throws before `database` changes, so
                // the client stays where it was.
                find(use->database);
                database = use->database;
                results.emplace_back().newDatabase = database;
            } else if (results.emplace_back(run(std::get<SqliteStatement>(statement))).error) {
                break;
            }
        }
    } catch (const SqlError& error) {
        results.push_back(failure(error));
    }
    return results;
}

Store::Handle Store::open(const std::string& uri) {
    constexpr int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX;
    sqlite3* connection = nullptr;
    const int status = sqlite3_open_v2(uri.c_str(), &connection, flags, nullptr);
    // Owned before the check, because SQLite usually gives a connection even when opening fails,
    // and that one must be closed too.
    Handle handle(connection, sqlite3_close);
    if (status != SQLITE_OK) {
        throw SqlError(SqlError::unlisted, sqlite3_errstr(status));
    }
    return handle;
}

const Store::Database& Store::find(const std::string& name) const {
    const auto found = databases_.find(schemaOf(name));
    if (found == databases_.end()) {
        throw SqlError(
            911, "Database '" + name + "' does not exist. Make sure that the name is entered correctly.");
    }
    return found->second;
}

// SQLite attaches at most ten databases, so each statement gets a connection with only those that it names.
Result Store::run(const SqliteStatement& statement) const {
    // Declared before the connection, whose functions write to it, so that it outlives them.
    std::optional<SqlError> builtinFailure;
    const Handle connection = open(":memory:");
    addBuiltins(connection.get(), builtinFailure);

    std::set<std::string> attached;
    for (const TableReference& table : statement.tables) {
        const std::string schema = schemaOf(table.database);
        if (!databases_.contains(schema)) {
            throw invalidObject(table);
        }
        // Two tables of one database attach it once; a second ATTACH under the same name would
        // fail.
        if (attached.insert(schema).second) {
            const std::string& uri = databases_.at(schema).uri;
            rowsOf(runScript(connection.get(), "ATTACH " + quoteText(uri) + " AS " + quoteText(schema)));
        }
    }

    Result result = runScript(connection.get(), statement.text);
    if (result.error) {
        // A built-in's own error comes first, since it has a number, which SQLite's message cannot
        // carry.
        result.error = builtinFailure ? *builtinFailure : reword(*result.error, statement.tables);
    }
    return result;
}

}  // namespace standin
