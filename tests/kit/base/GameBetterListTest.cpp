/*
 * Checks a list that keeps its element count apart from its buffer: adding grows the buffer by
 * doubling, and clearing resets the count alone. Indexing is checked against the buffer and not
 * the count, so old or unused slots stay readable.
 */
#include <gtest/gtest.h>

#include "engine/test/ConsoleCapture.h"
#include "foundation/log/Debugger.h"
#include "kit/base/GameBetterList.h"

namespace kit {
namespace {

TEST(GameBetterList, GrowsByDoublingAndClearKeepsTheBuffer) {
    GameBetterList<int> list;
    EXPECT_TRUE(list.buffer.empty()) << "no storage before the first Add";
    list.Add(0);
    EXPECT_EQ(list.buffer.size(), 32u);
    // Slots 0 to 31 are full after 32 entries, so the 33rd Add has to double the buffer to 64 and
    // carry the earlier entries over.
    for (int i = 1; i < 33; ++i) list.Add(i);
    EXPECT_EQ(list.buffer.size(), 64u);
    EXPECT_EQ(list.size, 33u);
    for (int i = 0; i < 33; ++i) EXPECT_EQ(list[i], i) << "kept over the growth at " << i;

    list.Clear();
    EXPECT_EQ(list.size, 0u);
    EXPECT_EQ(list[32], 32) << "the old entries stay in the buffer";
    const int* storage = list.buffer.data();
    for (int i = 0; i < 64; ++i) list.Add(100 + i);
    EXPECT_EQ(list.buffer.data(), storage) << "64 more after Clear allocate nothing";
    EXPECT_EQ(list.buffer.size(), 64u);
    EXPECT_EQ(list[63], 163);
}

TEST(GameBetterList, APositionPastTheBufferAsserts) {
    eng::test::ConsoleCapture console;
    GameBetterList<int> list;
    EXPECT_THROW((void)list[0], foundation::AssertionFailed) << "no buffer at all";
    list.Add(1);
    EXPECT_EQ(list[31], 0) << "inside the buffer, past the size: an empty slot";
    EXPECT_THROW((void)list[32], foundation::AssertionFailed);
    // The const index operator is a separate overload and needs its own bounds check: 40 is past
    // the 32 slots.
    const GameBetterList<int>& view = list;
    EXPECT_THROW((void)view[40], foundation::AssertionFailed);
    EXPECT_TRUE(console.Contains("past the buffer"));
}

}  // namespace
}  // namespace kit
