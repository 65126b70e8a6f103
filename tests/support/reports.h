#pragma once

#include <fstream>
#include <string>

inline const std::string kRule = "-----------------------------------------------------------\r\n";

// The blocks of an UPDATE that repaired every table of the catalogue.
inline std::string allRepaired() {
    std::ifstream file{SOURCE_DIR "/tests/support/all_repaired.txt"};
    std::string blocks;
    for (std::string line; std::getline(file, line);) {
        blocks += line + "\r\n";
    }
    return blocks;
}

// The blocks of a CHECK of account 001 in the untouched sample data.
inline const std::string kSampleDrift =
    "BOM子件（bom_opcomponent）：\r\n"
    "    ZM_Identity表中对应的最大号为：(220,220)；\r\n"
    "    分别不等于对应表中的相应值：(225,225)\r\n" +
    kRule +
    "生产订单（mom_order）：\r\n"
    "    ZM_Identity表中对应的最大号为：(2820,2820)；\r\n"
    "    分别不等于对应表中的相应值：(2825,2825)\r\n" +
    kRule +
    "产品预测单明细（mps_forecastdetail）：\r\n"
    "    ZM_Identity表中对应的最大号为：(4165,4165)；\r\n"
    "    分别不等于对应表中的相应值：(4125,4125)\r\n" +
    kRule +
    "工序转移单（sfc_optransform）：\r\n"
    "    ZM_Identity表中对应的最大号为：(0,0)；\r\n"
    "    分别不等于对应表中的相应值：(5925,5925)\r\n" +
    kRule +
    "Mps/Mrp供需（mps_schedule）：\r\n"
    "    ZM_Identity表中对应的最大号为：(7220,7220)；\r\n"
    "    分别不等于对应表中的相应值：(7225,7225)\r\n" +
    kRule;
