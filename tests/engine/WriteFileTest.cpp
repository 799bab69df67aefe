/*
 * Checks that a file is replaced as a whole or left as it was, by making single steps of the write
 * fail on purpose and then looking at the folder. The faults come from a switch outside the tests,
 * which a scope object sets and resets around the call. Further tests cover folders made on the
 * way, the skipped rewrite of equal bytes, and the clearing of leftover temporaries when an engine
 * starts on the folder.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/WriteFile.h"
#include "engine/test/TempFolder.h"
#include "engine/test/TestEngine.h"

namespace {

// Reads in binary so the bytes compare exactly. A file that cannot be opened gives an empty
// string, the same as an empty file.
std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Leaves the switch off whatever the test does.
struct FaultScope {
    explicit FaultScope(eng::WriteFault fault) { eng::SetWriteFault(fault); }
    ~FaultScope() { eng::SetWriteFault(eng::WriteFault::None); }
};

TEST(WriteFile, EachFailingStepKeepsTheOldFileAndLeavesNoTemporary) {
    // The return value and the file's content are expected separately, since they part ways in one
    // case: after a failed folder flush the call reports false although the new content is already
    // in place.
    struct Case {
        const char* what;
        eng::WriteFault fault;
        bool written;
        bool newContent;
    };
    const Case cases[] = {
        {"no fault", eng::WriteFault::None, true, true},
        {"an interrupted write is retried", eng::WriteFault::Interrupt, true, true},
        {"short writes go on until every byte is out", eng::WriteFault::ShortWrites, true, true},
        {"the temporary cannot be made", eng::WriteFault::Open, false, false},
        {"a write fails", eng::WriteFault::Write, false, false},
        {"the flush fails", eng::WriteFault::Sync, false, false},
        {"the rename fails", eng::WriteFault::Rename, false, false},
        // The rename has happened: the new file is there, but not known to last.
        {"the folder flush fails", eng::WriteFault::FolderSync, false, true},
    };
    // Adds up to 18890 bytes: 2000 times six fixed characters, plus 6890 digits. This gives the
    // short writes something to go on with after the first one.
    std::string bytes;
    for (int i = 0; i < 2000; ++i) bytes += "line " + std::to_string(i) + "\n";
    for (const Case& c : cases) {
        // A new folder for each case, so that a leftover of one cannot be taken for that of
        // another.
        const eng::test::TempFolder folder;
        const auto target = folder / "prefs.json";
        std::ofstream(target) << "old";
        {
            // The fault is switched off again before the file is checked and the next case sets up
            // its folder.
            FaultScope scope(c.fault);
            EXPECT_EQ(eng::WriteFileAtomically(target, bytes), c.written) << c.what;
        }
        EXPECT_EQ(Read(target), c.newContent ? bytes : "old") << c.what;
        EXPECT_FALSE(std::filesystem::exists(folder / "prefs.json.tmp")) << c.what;
    }
}

TEST(WriteFile, MissingFoldersAreMadeAndAnEmptyFileIsAFile) {
    const eng::test::TempFolder folder;
    const auto target = folder / "Pictures" / "Covers" / "cover.png";
    // Neither Pictures nor Covers exists yet. Empty content must still create the file and count
    // as success.
    ASSERT_TRUE(eng::WriteFileAtomically(target, ""));
    EXPECT_TRUE(std::filesystem::is_regular_file(target));
    EXPECT_EQ(std::filesystem::file_size(target), 0u);
}

TEST(WriteFile, AFileThatAlreadyHoldsTheBytesIsLeftAsItIs) {
    const eng::test::TempFolder folder;
    const auto target = folder / "avatar.png";
    ASSERT_TRUE(eng::WriteFileAtomically(target, "pixels"));
    // A time one day back makes a rewrite visible, as writing the file again would give it a
    // current time.
    const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24);
    std::filesystem::last_write_time(target, old);

    ASSERT_TRUE(eng::WriteFileAtomically(target, "pixels"));
    EXPECT_EQ(std::filesystem::last_write_time(target), old);
    // Another content of the same size, or the same start, is written.
    for (const char* other : {"pixelz", "pixels and more"}) {
        // "pixelz" is as long as the bytes it replaces, so comparing sizes alone would wrongly
        // skip this write.
        ASSERT_TRUE(eng::WriteFileAtomically(target, other));
        EXPECT_EQ(Read(target), other);
        EXPECT_NE(std::filesystem::last_write_time(target), old);
        // Set back again so that the next round can tell its own write from this one.
        std::filesystem::last_write_time(target, old);
    }
}

// What a kill during a write leaves goes when the engine next starts on the data folder; the
// files themselves, and a folder whose name ends like a temporary, stay.
TEST(WriteFile, AStartRemovesTheTemporariesOfWritesCutShort) {
    namespace fs = std::filesystem;
    const eng::test::TempFolder folder;
    const char* stale[] = {"prefs.json.tmp", "Cache/shot_3.png.tmp", "captures/frame-30.png.tmp",
                           "snapshot/girl.png.tmp", "snapshot/nested/deeper/x.tmp"};
    const char* kept[] = {"prefs.json",        "Cache/shot_3.png", "captures/frame-30.png",
                          "snapshot/girl.png", "notes.tmp.txt",    "backup.tmp/file"};
    // These names end in ".tmp" themselves, so each is a finished file that looks like an
    // abandoned temporary. The call also makes the folders they lie in.
    for (const char* name : stale) ASSERT_TRUE(eng::WriteFileAtomically(folder / name, "half"));
    for (const char* name : kept) ASSERT_TRUE(eng::WriteFileAtomically(folder / name, "{}"));
    // A link with the ending of a temporary that leads to a file to be kept: neither the link nor
    // its target may go.
    fs::create_symlink(folder / "prefs.json", folder / "link.tmp");
    {
        // The folder is handed over as the engine's data folder. The clearing belongs to the
        // start, so the checks follow without a frame being run.
        const eng::test::TestEngine engine({}, folder.Path());
        for (const char* name : stale) EXPECT_FALSE(fs::exists(folder / name)) << name;
        for (const char* name : kept) EXPECT_EQ(Read(folder / name), "{}") << name;
        EXPECT_TRUE(fs::is_symlink(folder / "link.tmp"));
    }
}

}  // namespace
