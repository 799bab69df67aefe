#pragma once
// A content folder for one test: files written into a fresh temporary folder (removed again when
// the object goes), laid out like the shipped content (Resources/, Scenes/, StreamingAssets/,
// build.json).
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/test/TempFolder.h"

namespace eng::test {

class TestContent {
public:
    TestContent();
    TestContent(const TestContent&) = delete;
    TestContent& operator=(const TestContent&) = delete;

    const std::filesystem::path& Path() const { return root_.Path(); }
    // Lays out the content folder `from` here without copying what no test changes: its folders
    // made anew and each file a hard link to the one in `from` (a copy where the two cannot be
    // linked), except the packed database, which tests change in place: a copy of its own.
    // Returns how many files were copied.
    size_t Mirror(const std::filesystem::path& from) const;
    // Writes `text` to the file at `relative` (folders made as needed); returns its full path. A
    // file that is a link to another folder's is replaced, never written through.
    std::filesystem::path Write(std::string_view relative, std::string_view text) const;

    // An object entry with `levels` levels of single children named "L", the innermost holding
    // `innermost` (an object entry) as its child when it is given.
    static std::string NestedObjects(int levels, std::string_view innermost = {});

private:
    TempFolder root_;
};

}  // namespace eng::test
