/*
 * Finds which of Key1 to Key72 an edition's catalogue leaves out, by erasing the listed keys from
 * the full set.
 */
#include "repair/catalogue.h"

#include <gmock/gmock.h>

namespace {

std::vector<std::string> keysLeftOutBy(std::string_view edition) {
    std::vector<std::string> keys;
    for (int n = 1; n <= 72; ++n) {
        keys.push_back("Key" + std::to_string(n));
    }
    for (const repair::CatalogueEntry& entry : repair::listedEntries(edition)) {
        std::erase(keys, entry.key);
    }
    return keys;
}

TEST(Catalogue, OnlyOneEditionLacksTheRemarkTables) {
    EXPECT_THAT(keysLeftOutBy("W6.71"), testing::ElementsAre("Key5", "Key20", "Key31"));
    // The edition is compared with case, so `w6.71` gets the full list, as does an empty name.
    for (const char* edition : {"W6.90", "w6.71", ""}) {
        EXPECT_THAT(keysLeftOutBy(edition), testing::IsEmpty()) << edition;
    }
}

}  // namespace
