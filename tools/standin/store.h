#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "standin/result.h"
#include "standin/translate.h"

struct sqlite3;

namespace standin {

// The server's databases, held in memory by SQLite. Calls from several threads take turns.
class Store {
public:
    Store();

    void createDatabase(const std::string& name);
    bool hasDatabase(const std::string& name) const;

    // Runs statements in SQLite's dialect, and returns the rows of the last one. Throws SqlError.
    Rows sql(const std::string& database, const std::string& sqlite);

    // Runs a T-SQL batch up to its first error, with one result for each statement.
    // `database` is the client's current one, which USE changes.
    std::vector<Result> execute(std::string_view batch, std::string& database);

private:
    using Handle = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;

    struct Database {
        std::string uri;
        Handle handle;  // The data lives as long as this is open.
    };

    static Handle open(const std::string& uri);
    const Database& find(const std::string& name) const;
    Result run(const SqliteStatement& statement) const;

    mutable std::mutex mutex_;
    std::map<std::string, Database> databases_;  // By schema name.
};

}  // namespace standin
