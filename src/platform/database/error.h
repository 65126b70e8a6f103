#pragma once

#include <stdexcept>

namespace db {

// Any failure of the database layer. `what()` is fit to show to the user.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace db
