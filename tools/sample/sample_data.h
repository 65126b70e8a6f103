#pragma once

#include <string>

#include "standin/server.h"

namespace sample {

inline constexpr auto kPassword = "Demo@2026";

// The database that the login window preselects in the sample data.
inline constexpr auto kNewestDatabase = "QZDATA_001_2026";

// QZSYSTEM with its three tables, empty.
void createSystemDatabase(standin::Server& server);

// Two account sets with several years. In the newest year of each, table number n (from 1) has
// `rowsPerTable` rows, and its largest id number is rowsPerTable + 100 * n, plus 5000 for account 002.
// The records agree with that, but for five of account 001: three behind, one ahead, one absent.
void load(standin::Server& server, int rowsPerTable = 25);

}  // namespace sample
