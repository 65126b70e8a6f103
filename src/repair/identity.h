#pragma once

#include <string_view>

#include "repair/screen.h"
#include "tool_state.h"

namespace repair {

// `Failed` means that the error has been shown already.
enum class CheckOutcome { Agrees, Differs, TableMissing, Failed };
enum class RepairOutcome { Repaired, TableMissing, Failed };

// Compares a table's identity record with its largest id number, and leaves the two in gIdentityNo and
// gTableMaxNo. An absent record and an empty table both count as 0.
CheckOutcome checkMaxNo(ToolState& state, Screen& screen, std::string_view table, std::string_view idColumn);

// Sets both numbers of a table's identity record to its largest id number, creating the record if need be.
RepairOutcome repairMaxNo(ToolState& state, Screen& screen, std::string_view table,
                          std::string_view idColumn);

}  // namespace repair
