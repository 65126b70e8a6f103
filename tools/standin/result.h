#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "standin/value.h"

namespace standin {

// An error as SQL Server numbers and words it.
class SqlError : public std::runtime_error {
public:
    // The number that SQL Server gives to messages that are not its own.
    static constexpr int unlisted = 50000;

    SqlError(int number, const std::string& message) : std::runtime_error(message), number_(number) {}

    int number() const { return number_; }

private:
    int number_;
};

// What one statement produced. A query that fails half-way has both rows and an error.
struct Result {
    std::vector<std::string> columns;
    Rows rows;
    std::int64_t rowsChanged = 0;
    std::optional<std::string> newDatabase;
    std::optional<SqlError> error;
};

}  // namespace standin
