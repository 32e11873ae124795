/*
 * Table tests for three small helpers: escaping names for JSON pointers, reading hex digits, and
 * boxing a transformed rectangle. They share no state, and the expected values are exact.
 */
#include <string>

#include <gtest/gtest.h>

#include "platform/base/hex_digit.h"
#include "platform/base/json_pointer.h"
#include "platform/object/transform.h"

namespace zedu {
namespace {

TEST(JsonPointerTest, TildeAndSlashAreEscapedAndNothingElse) {
    struct Case { const char* name; const char* token; };
    const Case cases[] = {
        {"", ""}, {"things", "things"}, {"a/b", "a~1b"}, {"m~n", "m~0n"},
        // "~1" in a name is a tilde then a one, not a slash: it must not read back as "/".
        {"~1", "~01"}, {"/~", "~1~0"}, {"//", "~1~1"}, {"café 7", "café 7"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PointerToken(c.name), c.token) << c.name;
        // Appending must add the separating slash itself and leave the existing pointer unescaped.
        std::string pointer = "/slots/0";
        AppendPointerToken(pointer, c.name);
        EXPECT_EQ(pointer, std::string("/slots/0/") + c.token) << c.name;
    }
}

TEST(HexDigitTest, EveryDigitInEitherCaseAndNothingAround) {
    struct Case { char c; int value; };
    // The refused characters include the direct neighbours of each range, such as / and : around
    // the digits. The last one is negative where char is signed, which would betray a table
    // indexed without a cast.
    const Case cases[] = {
        {'0', 0}, {'9', 9}, {'a', 10}, {'f', 15}, {'A', 10}, {'F', 15},
        {'/', -1}, {':', -1}, {'@', -1}, {'G', -1}, {'`', -1}, {'g', -1}, {' ', -1}, {'\0', -1}, {'\xC3', -1},
    };
    for (const Case& c : cases) EXPECT_EQ(HexDigit(c.c), c.value) << int(static_cast<unsigned char>(c.c));
}

TEST(AffineBoundsTest, TheBoxHoldsEveryCornerWhateverTheTurn) {
    const Rect local{-1, -2, 4, 6};  // x -1..3, y -2..4
    struct Case { Affine m; Extent box; };
    // In the quarter turn the new x is -y, so -2..4 becomes -4..2, and the new y is the old x,
    // -1..3. Mirroring swaps the ends: x -1..3 times -2 gives -6..2, so low and high must be
    // sorted again.
    const Case cases[] = {
        {Affine{}, {{-1, -2}, {3, 4}}},
        {Affine{1, 0, 0, 1, 10, 20}, {{9, 18}, {13, 24}}},
        {Affine{0, 1, -1, 0, 0, 0}, {{-4, -1}, {2, 3}}},  // a quarter turn: (x, y) -> (-y, x)
        {Affine{-2, 0, 0, 1, 0, 0}, {{-6, -2}, {2, 4}}},  // mirrored and stretched along x
    };
    for (const Case& c : cases) {
        Extent e = c.m.Bounds(local);
        EXPECT_EQ(e.lo.x, c.box.lo.x);
        EXPECT_EQ(e.lo.y, c.box.lo.y);
        EXPECT_EQ(e.hi.x, c.box.hi.x);
        EXPECT_EQ(e.hi.y, c.box.hi.y);
    }
}

}  // namespace
}  // namespace zedu
