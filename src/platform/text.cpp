/*
 * Converts between UTF-8 and UTF-16 and cuts pieces out of UTF-8, one code point at a time.
 * `takeCharacter` decodes from the front of a view and `appendCharacter` encodes; the conversions
 * loop over them. Each call of `takeCharacter` removes at least one byte, so the loops end on
 * malformed input too.
 */
#include "platform/text.h"

#include <array>
#include <bit>

namespace platform {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool isHighSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit < 0xDC00;
}

bool isLowSurrogate(char32_t unit) {
    return unit >= 0xDC00 && unit < 0xE000;
}

bool isScalar(char32_t point) {
    return point <= 0x10FFFF && !isHighSurrogate(point) && !isLowSurrogate(point);
}

// Removes the first character from a text that is not empty.
char32_t takeCharacter(std::string_view& utf8) {
    const auto lead = static_cast<unsigned char>(utf8.front());
    utf8.remove_prefix(1);
    // The leading one bits give the length of the sequence: 0xE4 is 11100100, so three bytes.
    // ASCII has none.
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length == 0) {
        return lead;
    }
    // A single leading one marks a continuation byte, which cannot begin a character.
    if (length == 1 || length > 4) {
        return kReplacement;
    }
    char32_t point = lead & (0x7FU >> length);
    for (std::size_t i = 1; i < length; ++i) {
        // The unfit byte stays in the view, as it may begin the next character.
        if (utf8.empty() || (utf8.front() & 0xC0) != 0x80) {
            return kReplacement;
        }
        point = point << 6 | static_cast<char32_t>(utf8.front() & 0x3F);
        utf8.remove_prefix(1);
    }
    // Rejects overlong forms: 0xC0 0xAF decodes to 0x2F, which is below 0x80 and so needs no
    // second byte.
    constexpr std::array<char32_t, 3> smallest{0x80, 0x800, 0x10000};
    return point >= smallest[length - 2] && isScalar(point) ? point : kReplacement;
}

void appendCharacter(std::string& utf8, char32_t point) {
    if (point < 0x80) {
        utf8 += static_cast<char>(point);
        return;
    }
    const unsigned trailing = point < 0x800 ? 1 : point < 0x10000 ? 2 : 3;
    // The cast keeps the low byte of the shifted mask: 0xC0, 0xE0 or 0xF0. U+20AC has two trailing
    // bytes and gives 0xE2, 0x82, 0xAC.
    utf8 += static_cast<char>(0xFF80U >> trailing | point >> 6 * trailing);
    for (unsigned i = trailing; i-- > 0;) {
        utf8 += static_cast<char>(0x80U | (point >> 6 * i & 0x3FU));
    }
}

}  // namespace

std::u16string toUtf16(std::string_view utf8) {
    std::u16string utf16;
    while (!utf8.empty()) {
        const char32_t point = takeCharacter(utf8);
        if (point < 0x10000) {
            utf16 += static_cast<char16_t>(point);
        } else {
            // U+1F600 becomes 0xD83D 0xDE00.
            utf16 += static_cast<char16_t>(0xD800 + ((point - 0x10000) >> 10));
            utf16 += static_cast<char16_t>(0xDC00 + (point & 0x3FF));
        }
    }
    return utf16;
}

std::string toUtf8(std::u16string_view utf16) {
    std::string utf8;
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        char32_t point = utf16[i];
        if (isHighSurrogate(point) && i + 1 < utf16.size() && isLowSurrogate(utf16[i + 1])) {
            point = 0x10000 + ((point & 0x3FF) << 10) + (utf16[++i] & 0x3FFU);
        }
        // A surrogate without its partner arrives here unchanged and is replaced.
        appendCharacter(utf8, isScalar(point) ? point : kReplacement);
    }
    return utf8;
}

std::string characters(std::string_view utf8, std::size_t skip, std::size_t count) {
    std::string taken;
    // Skipped characters are decoded too, since their lengths in bytes differ.
    for (std::size_t position = 0; position < skip + count && !utf8.empty(); ++position) {
        const char32_t point = takeCharacter(utf8);
        if (position >= skip) {
            appendCharacter(taken, point);
        }
    }
    return taken;
}

// Comparing bytes is enough for an ASCII mark, which never occurs inside a multi-byte UTF-8
// sequence.
std::string doubled(std::string_view text, char mark) {
    std::string result;
    for (const char c : text) {
        result.append(c == mark ? 2 : 1, c);
    }
    return result;
}

}  // namespace platform
