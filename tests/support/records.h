#pragma once

#include "sample/tables.h"
#include "standin/server.h"

inline standin::Rows storedRecords(standin::Server& server) {
    return server.sql("QZSYSTEM", "SELECT * FROM ZM_IDENTITY");
}

// What ZM_IDENTITY holds when every record of the sample data agrees with its table.
inline standin::Rows soundSampleRecords() {
    standin::Rows records;
    std::int64_t number = 25;
    for (const sample::Table& table : sample::kTables) {
        number += 100;
        records.push_back({"001", table.name, number, number});
        records.push_back({"002", table.name, number + 5000, number + 5000});
    }
    return records;
}
