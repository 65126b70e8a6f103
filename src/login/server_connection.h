#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "tool_state.h"

namespace login {

std::string connectionString(std::string_view server, std::string_view user, std::string_view password);

// Opens gConn, or opens it anew. A failure is handed to `showError` and answers false.
bool openConnection(ToolState& state, std::string_view server, std::string_view user,
                    std::string_view password, const std::function<void(const std::string&)>& showError);

// Takes gAccId from an entry of the account list, "[001]name".
void setAccountId(ToolState& state, std::string_view entry);

void closeConnection(ToolState& state);

}  // namespace login
