#pragma once

#include <optional>

#include "standin/result.h"

struct sqlite3;

namespace standin {

// Gives a connection what translated statements need where SQLite's rules differ from SQL Server's:
// the functions tsql_plus, tsql_right and tsql_int, and the collation tsql.
// SQLite's errors have no room for a number, so a function that fails also leaves its error in `failure`.
void addBuiltins(sqlite3* connection, std::optional<SqlError>& failure);

}  // namespace standin
