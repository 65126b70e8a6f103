/*
 * Tests how an installed edition is recognised and how tool numbers are padded. The registry
 * reader is passed in as a function, so the first test can pretend that a key exists and note
 * which keys were asked for.
 */
#include "app/edition.h"

#include <gmock/gmock.h>

#include "product_codes.h"

namespace {

namespace code = product_codes;

TEST(Edition, IsInstalledExactlyWhenOneOfItsOwnKeysHasADisplayName) {
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases{
        {"W6.90", {code::W6_90}},
        {"W6.50SP", {code::W6_50}},
        {"W6.60SP", {code::W6_60SP}},
        {"W6普及版(2.0)", {code::W6_POPULAR}},
        {"W6.51(A)", {code::W6_51A, code::W6_51}},
        {"w6.90", {""}},
        {"W6.70", {""}},
    };
    const std::string path = R"(SOFTWARE\MICROSOFT\WINDOWS\CURRENTVERSION\UNINSTALL\)";
    for (const auto& [edition, codes] : cases) {
        SCOPED_TRACE(edition);
        std::vector<std::string> machines = codes;
        // This machine has none of the edition's keys and must give false.
        machines.emplace_back("another product");
        for (const std::string& installed : machines) {
            std::vector<std::string> read;
            const bool answer = modVersion::checkVersion(edition, [&](const auto& key, const auto& value) {
                read.push_back(key.substr(path.size()));
                return key == path + installed && value == "DisplayName" ? "W6" : "";
            });
            EXPECT_EQ(answer, installed != "another product");
            // The whole list is expected whichever key is installed: for W6.51(A) a hit on the
            // first key does not spare the second.
            EXPECT_EQ(read, codes);
        }
    }
}

TEST(Edition, TheGenericOneNeedsNoRegistry) {
    EXPECT_TRUE(modVersion::checkVersion("通用", nullptr));
}

TEST(Edition, AToolNumberHasThreeCharacters) {
    // The last three characters count: 1234 loses its 1, and -5 gets its zero before the sign.
    for (const auto& [number, text] : {std::pair{10, "010"}, {0, "000"}, {1234, "234"}, {-5, "0-5"}}) {
        EXPECT_EQ(modVersion::padNum3(number), text);
    }
}

}  // namespace
