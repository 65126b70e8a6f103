#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace repair {

struct CatalogueEntry {
    std::string_view key;
    std::string_view tableName;
    std::string_view idColumn;
    std::string_view caption;              // in the progress text and the report
    std::string_view listText = caption;   // in the main window's lists
    std::string_view skipForVersion = {};  // the edition that does not have this table
};

std::optional<CatalogueEntry> findEntry(std::string_view key);

// The entries that an edition has, in catalogue order.
std::vector<CatalogueEntry> listedEntries(std::string_view edition);

}  // namespace repair
