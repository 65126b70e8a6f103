/*
 * Turns the login entries into an open connection and an account id, both kept in the shared
 * state. A database error while opening goes no further than openConnection, which reports it and
 * answers false.
 */
#include "login/server_connection.h"

#include "platform/database/connection_string.h"
#include "platform/text.h"

namespace login {
namespace {

// The maximum query reads every row of a table that may hold years of production.
constexpr std::chrono::seconds kCommandTimeout{3600};

}  // namespace

// Starts in master, since the account set's own database is known only after the user has chosen.
std::string connectionString(std::string_view server, std::string_view user, std::string_view password) {
    return "Provider=SQLOLEDB.1;Persist Security Info=False;User ID=" + db::connectionValue(user) +
           ";PassWord = " + db::connectionValue(password) +
           ";Initial Catalog=master;Data Source=" + db::connectionValue(server);
}

bool openConnection(ToolState& state, std::string_view server, std::string_view user,
                    std::string_view password, const std::function<void(const std::string&)>& showError) {
    try {
        state.gConn.open(connectionString(server, user, password), kCommandTimeout);
        return true;
    } catch (const db::Error& error) {
        showError(error.what());
        return false;
    }
}

void setAccountId(ToolState& state, std::string_view entry) {
    // Skips the bracket and takes three characters, so "[001]name" gives "001"; the ids must have
    // that length.
    state.gAccId = platform::characters(entry, 1, 3);
}

void closeConnection(ToolState& state) {
    state.gConn.close();
}

}  // namespace login
