#pragma once

#include <string_view>

#include "repair/screen.h"
#include "tool_state.h"

namespace repair {

// Closes every block of a report.
inline constexpr auto kSeparatorLine = "-----------------------------------------------------------\r\n";

// Checks the table of one catalogue key. Unless its numbers agree, appends its block to gReport.
void checkByKey(ToolState& state, Screen& screen, std::string_view key);

// Repairs the table of one catalogue key, whatever its numbers, and appends its block to gReport.
void repairByKey(ToolState& state, Screen& screen, std::string_view key);

}  // namespace repair
