/*
 * Checks conversion between UTF-8 and UTF-16, including characters beyond 16 bits.
 */
#include "platform/text.h"

#include <gtest/gtest.h>

namespace {

TEST(Text, CharactersOfEveryLengthConvertBothWays) {
    EXPECT_EQ(platform::toUtf16("aé帐𠮷"), u"aé帐𠮷");
    EXPECT_EQ(platform::toUtf8(u"aé帐𠮷"), "aé帐𠮷");
}

TEST(Text, MalformedInputIsReplacedWithoutLosingWhatFollows) {
    // The cut-off sequence before `!` becomes one replacement character, and so does the pair C0
    // A7.
    EXPECT_EQ(platform::toUtf16("\xE5\xB8!\x80\xC0\xA7\xE5"), u"\uFFFD!\uFFFD\uFFFD\uFFFD");
    EXPECT_EQ(platform::toUtf8(std::u16string{0xD842, u'!', 0xD842}), "\uFFFD!\uFFFD");
}

}  // namespace
