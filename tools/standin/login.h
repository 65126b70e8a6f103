/*
 * Holds the three texts of a login request, the password undisguised.
 */
#pragma once

#include <string>

namespace standin {

struct Login {
    std::string user;
    std::string password;
    std::string database;

    bool operator==(const Login&) const = default;
};

}  // namespace standin
