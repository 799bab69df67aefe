#include "layering/IncludeLayers.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <string_view>

namespace layering {

namespace {

constexpr std::array<std::string_view, 15> kOrder = {
    "meta",   "engine",       "platform", "foundation", "kernel",
    "data",   "presentation", "kit",      "economy",    "publishing",
    "online", "game",         "devtools", "contexts",   "app"};
// Inside a layer, sub-folders that stand on others get a higher step.
constexpr int kStep = 10;

int RankOf(std::string_view layer) {
    const auto at = std::find(kOrder.begin(), kOrder.end(), layer);
    return at == kOrder.end() ? -1 : static_cast<int>(at - kOrder.begin()) * kStep;
}

bool IsSource(const std::filesystem::path& path) {
    const std::string ext = path.extension().string();
    return ext == ".h" || ext == ".hpp" || ext == ".cpp" || ext == ".cc" || ext == ".inl";
}

std::string Slashed(const std::filesystem::path& path) { return path.generic_string(); }

// The path of a `#include "..."` line, or nothing for any other line.
std::optional<std::string> QuotedInclude(std::string_view line) {
    const auto skipBlanks = [&line] {
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
            line.remove_prefix(1);
    };
    skipBlanks();
    if (!line.starts_with('#')) return std::nullopt;
    line.remove_prefix(1);
    skipBlanks();
    if (!line.starts_with("include")) return std::nullopt;
    line.remove_prefix(7);
    skipBlanks();
    if (!line.starts_with('"')) return std::nullopt;
    const size_t end = line.find('"', 1);
    if (end == std::string_view::npos) return std::nullopt;
    return std::string(line.substr(1, end - 1));
}

}  // namespace

std::optional<int> LayerRank(const std::filesystem::path& relative) {
    auto part = relative.begin();
    if (part == relative.end()) return std::nullopt;
    const std::string first = part->string();
    const int rank = RankOf(first);
    // A file directly in src/ belongs to no layer.
    if (rank < 0 || std::next(part) == relative.end()) return std::nullopt;
    const std::string second = std::next(part)->string();
    const bool inSubFolder = std::next(part, 2) != relative.end();
    if (first == "game") {
        if (second == "core" && inSubFolder) return rank;
        if ((second == "contest" || second == "styling") && inSubFolder) return rank + 1;
        return rank + 2;  // what uses a contest, and the layer's own files
    }
    return rank;
}

std::vector<Violation> FindViolations(const std::filesystem::path& root) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.is_regular_file() && IsSource(entry.path())) files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());

    std::vector<Violation> found;
    for (const auto& file : files) {
        const std::filesystem::path relative = file.lexically_relative(root);
        const std::optional<int> from = LayerRank(relative);
        std::ifstream in(file);
        std::string text;
        int lineNumber = 0;
        bool reported = false;
        while (std::getline(in, text)) {
            ++lineNumber;
            const std::optional<std::string> quoted = QuotedInclude(text);
            if (!quoted) continue;
            const std::string& include = *quoted;
            if (!from) {
                if (!reported)
                    found.push_back(
                        {Slashed(relative), lineNumber, include, "file outside every layer"});
                reported = true;
                continue;
            }
            // A path beside the including file wins, as it does for the compiler.
            std::filesystem::path target = (file.parent_path() / include).lexically_normal();
            target = std::filesystem::exists(target)
                         ? target.lexically_relative(root)
                         : std::filesystem::path(include).lexically_normal();
            const std::optional<int> to = LayerRank(target);
            if (!to) {
                found.push_back(
                    {Slashed(relative), lineNumber, include, "includes a folder that is no layer"});
            } else if (*to > *from) {
                found.push_back(
                    {Slashed(relative), lineNumber, include, "includes a layer above its own"});
            }
        }
    }
    return found;
}

std::string Describe(const Violation& v) {
    return v.file + ":" + std::to_string(v.line) + ": \"" + v.include + "\": " + v.reason;
}

}  // namespace layering
