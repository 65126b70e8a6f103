#pragma once

#include <cstdint>
#include <string>

#include "platform/database/connection.h"

inline constexpr auto kProgramTitle = "Quonrel";

// What the login, the engine and the windows share. `Main` owns the only one.
struct ToolState {
    db::Connection gConn;
    std::string gAccId;
    std::string gYear;
    std::string gDataBase;  // QZDATA_<account id>_<year>
    std::string gTitle;
    std::string gReport;
    std::int32_t gIdentityNo = 0;  // the two numbers that the last check compared
    std::int32_t gTableMaxNo = 0;
    std::string gVersion;  // the ERP edition that the tool is bound to
    bool gBackupConfirmed = false;
};
