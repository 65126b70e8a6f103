/*
 * Gives each test its own server on the loopback address, logs in to fill the shared state, and
 * gathers login errors in a list.
 */
#pragma once

#include <gmock/gmock.h>

#include "login/server_connection.h"
#include "standin/server.h"

// A stand-in server, and a ToolState that reaches it through the real ODBC driver.
class DatabaseTest : public testing::Test {
protected:
    static std::string addressOf(const standin::Server& target) {
        return "127.0.0.1," + std::to_string(target.port());
    }

    bool open(const std::string& address, const std::string& password) {
        return login::openConnection(state, address, "SA", password,
                                     [this](const std::string& text) { loginErrors.push_back(text); });
    }

    bool open() { return open(addressOf(server), "s3cret"); }

    // Declared before state, so state is destroyed first, while the server it reaches still
    // exists.
    standin::Server server{"s3cret"};
    ToolState state;
    std::vector<std::string> loginErrors;
};
