#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace standin {

struct TableReference {
    std::string database;
    std::string table;
    std::string asWritten;  // For the error message if there is no such table.
};

// A statement in SQLite's dialect. It needs the builtins, and its tables' databases attached.
struct SqliteStatement {
    std::string text;
    std::vector<TableReference> tables;
};

struct UseStatement {
    std::string database;
};

using Statement = std::variant<SqliteStatement, UseStatement>;

// Translates a batch that starts out in `database`. Throws SqlError for anything outside this grammar:
//
//   batch       statement; statement ...
//   statement   USE name | select | INSERT INTO table select | UPDATE table SET name = sum, ... [where]
//   select      SELECT [DISTINCT] (* | sum, ...) [FROM table] [where] [ORDER BY sum]
//   where       WHERE sum = sum AND ...
//   table       name | name..name
//   sum         term + term ...
//   term        integer | text | NULL | name | (SELECT MAX(sum) ...)
//               | MAX(sum) | ISNULL(sum, sum) | RIGHT(sum, digits) | CAST(sum AS INT)
std::vector<Statement> translate(std::string_view batch, const std::string& database);

// The name under which a translated statement expects a database to be attached.
std::string schemaOf(const std::string& database);

// A text literal in SQLite's dialect.
std::string quoteText(std::string_view text);

}  // namespace standin
