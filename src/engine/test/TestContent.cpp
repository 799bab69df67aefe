#include "engine/test/TestContent.h"

#include <fstream>

namespace eng::test {

TestContent::TestContent() : root_("glimmer-content") {}

std::filesystem::path TestContent::Write(std::string_view relative, std::string_view text) const {
    const auto file = root_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    return file;
}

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
