/*
 * Fills a temporary folder with content, either by mirroring an existing folder or by writing
 * single files. Mirrored files may share their data with the source through hard links, so both
 * methods remove the old directory entry before they put a new file in its place.
 */
#include "engine/test/TestContent.h"

#include <fstream>
#include <system_error>

namespace eng::test {

namespace {

// The files that tests change in place rather than replace: SQL runs on the packed database.
bool ChangedInPlace(const std::filesystem::path& relative) {
    return relative.generic_string() == "StreamingAssets/DB/game.db";
}

}  // namespace

TestContent::TestContent() : root_("glimmer-content") {}

size_t TestContent::Mirror(const std::filesystem::path& from) const {
    namespace fs = std::filesystem;
    size_t copied = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(from)) {
        const fs::path relative = entry.path().lexically_relative(from);
        const fs::path to = root_ / relative;
        if (entry.is_directory()) {
            fs::create_directories(to);
            continue;
        }
        // Neither a hard link nor copy_file will replace an existing file, so a second Mirror over
        // the same folder needs the old one gone.
        fs::remove(to);
        std::error_code notLinked;
        if (!ChangedInPlace(relative)) fs::create_hard_link(entry.path(), to, notLinked);
        if (ChangedInPlace(relative) || notLinked) {
            fs::copy_file(entry.path(), to);
            ++copied;
        }
    }
    return copied;
}

std::filesystem::path TestContent::Write(std::string_view relative, std::string_view text) const {
    const auto file = root_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::error_code absent;
    // Opening the old file for writing would truncate the data shared with its other links;
    // removing it first drops only this folder's name for it.
    std::filesystem::remove(file, absent);
    std::ofstream out(file, std::ios::binary);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    return file;
}

// Opens all levels, then closes them from the inside out. Two levels with no innermost give
// {"name": "L", "children": [{"name": "L"}]}: the first closing is a bare brace, as the last level
// has no list of its own.
std::string TestContent::NestedObjects(int levels, std::string_view innermost) {
    std::string text;
    for (int i = 0; i < levels; ++i) {
        text += i + 1 < levels ? R"({"name": "L", "children": [)" : R"({"name": "L")";
    }
    if (!innermost.empty()) {
        text += R"(, "children": [)";
        text += innermost;
        text += "]";
    }
    for (int i = 0; i < levels; ++i) text += i == 0 ? "}" : "]}";
    return text;
}

}  // namespace eng::test
