#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace db {

class Field {
public:
    explicit Field(std::optional<std::string> value) : value_{std::move(value)} {}

    bool isNull() const { return !value_; }

    // Both throw Error for NULL; `integer` also for anything but a whole number of 32 bits.
    const std::string& text() const;
    std::int32_t integer() const;

private:
    std::optional<std::string> value_;
};

// The first column of every row of a result. It is held on the client and keeps nothing open on the server.
using Recordset = std::vector<Field>;

}  // namespace db
