/*
 * Decides whether the tool's edition is installed by looking up its product code among the
 * machine's uninstall entries. The name stored by setVersion is later compared with the names in
 * the table, so the two must match exactly. The registry is reached only through the reader passed
 * in.
 */
#include "app/edition.h"

#include <algorithm>
#include <array>

#include "product_codes.h"

namespace modVersion {
namespace {

namespace code = product_codes;

constexpr auto kUninstallPath = R"(SOFTWARE\MICROSOFT\WINDOWS\CURRENTVERSION\UNINSTALL\)";
constexpr auto kGenericEdition = "通用";

struct Edition {
    std::string_view name;
    std::string_view productCode;
    std::string_view secondCode = {};  // either one proves the edition installed
};

constexpr std::array<Edition, 16> kEditions{{
    {"W6.50", code::W6_50},
    {"W6.50SP", code::W6_50},
    {"W6.51(A)", code::W6_51A, code::W6_51},
    {"W6.51", code::W6_51},
    {"W6.51A", code::W6_51A},
    {"W6.52", code::W6_52},
    {"W6普及版", code::W6_POPULAR},
    {"W6普及版2.0", code::W6_POPULAR},
    {"W6普及版(2.0)", code::W6_POPULAR},
    {"W6.60", code::W6_60},
    {"W6.60SP", code::W6_60SP},
    {"W6.61", code::W6_61},
    {"W6.70SP", code::W6_70SP},
    {"W6.71", code::W6_71},
    {"W6.72", code::W6_72},
    {"W6.90", code::W6_90},
}};

}  // namespace

void setVersion(ToolState& state) {
    state.gVersion = "W6.90";
}

bool checkVersion(std::string_view edition, const RegistryReader& read) {
    if (edition == kGenericEdition) {
        return true;
    }
    const auto* const row = std::ranges::find(kEditions, edition, &Edition::name);
    const Edition codes = row == kEditions.end() ? Edition{} : *row;
    const auto installed = [&](std::string_view productCode) {
        return !read(std::string{kUninstallPath}.append(productCode), "DisplayName").empty();
    };
    const bool first = installed(codes.productCode);
    // Most rows have no second code, and this then stays false without a registry read.
    const bool second = !codes.secondCode.empty() && installed(codes.secondCode);
    return first || second;
}

std::string padNum3(std::int32_t n) {
    // The three zeros make the text at least four characters long, so the subtraction cannot wrap:
    // 10 becomes "00010" and gives "010", while 1234 gives "234".
    const std::string padded = "000" + std::to_string(n);
    return padded.substr(padded.size() - 3);
}

}  // namespace modVersion
