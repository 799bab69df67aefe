// A new screenshot never takes the name of a file already in the folder: saved shows refer to
// their pictures by name, and in virtual time two runs reach the same clock.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/test/TempFolder.h"
#include "game/contest/stage/ContestScreenShot.h"

namespace game::test {
namespace {

TEST(ContestScreenShotName, TheFirstFreeTickFromTheClockNamesTheFile) {
    eng::test::TempFolder folder;
    for (const char* taken : {"100.jpg", "101.jpg", "103.jpg"})
        std::ofstream(folder / taken) << "a saved show's picture";
    struct Case {
        const char* what;
        int64_t ticks;
        const char* name;
    } cases[] = {
        {"a free tick", 99, "99.jpg"},
        {"two taken ticks in a row", 100, "102.jpg"},
        {"one taken tick", 103, "104.jpg"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ContestScreenShot::FreeFileName(folder.Path(), c.ticks), c.name) << c.what;
    EXPECT_EQ(ContestScreenShot::FreeFileName(folder / "missing", 7), "7.jpg")
        << "a folder not made yet";
}

}  // namespace
}  // namespace game::test
