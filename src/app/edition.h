#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "tool_state.h"

namespace modVersion {

// Gives the text of a value under HKEY_LOCAL_MACHINE, or the empty text.
using RegistryReader = std::function<std::string(const std::string& keyPath, const std::string& valueName)>;

// Binds the tool to its edition of the ERP.
void setVersion(ToolState& state);

// Whether that edition is installed on this machine.
bool checkVersion(std::string_view edition, const RegistryReader& read);

// The last three characters of the number with zeros before it.
std::string padNum3(std::int32_t n);

// The RegistryReader over the real registry, on Windows only. A failure is handed to `showError`.
std::string getRegString(const std::string& keyPath, const std::string& valueName,
                         const std::function<void(const std::string&)>& showError);

}  // namespace modVersion
