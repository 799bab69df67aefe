#include "layering/IncludeLayers.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <string_view>

namespace layering {

namespace {

bool IsSource(const std::filesystem::path& path) {
    const std::string ext = path.extension().string();
    return ext == ".h" || ext == ".hpp" || ext == ".cpp" || ext == ".cc" || ext == ".inl";
}

bool IsHeader(std::string_view file) {
    return file.ends_with(".h") || file.ends_with(".hpp") || file.ends_with(".inl");
}

struct Written {
    std::string path;
    bool angled = false;
};

// The path of an `#include "..."` or `#include <...>` line, or nothing for any other line.
std::optional<Written> IncludeOf(std::string_view line) {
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
    if (line.empty() || (line.front() != '"' && line.front() != '<')) return std::nullopt;
    const bool angled = line.front() == '<';
    const size_t end = line.find(angled ? '>' : '"', 1);
    if (end == std::string_view::npos) return std::nullopt;
    return Written{std::string(line.substr(1, end - 1)), angled};
}

// Inside game/, the step of a sub-folder: a folder may include only folders of its step or below.
int GameStep(const std::string& folder) {
    if (folder == "core") return 0;
    if (folder == "contest" || folder == "styling") return 1;
    return 2;  // what uses a contest, and the layer's own files
}

constexpr std::string_view kJsonLibrary = "nlohmann/json.hpp";
constexpr std::string_view kMainController = "kit/main/QuibMainController.h";
// The headers that bring the JSON library with them: only source files (registrations and the
// files that read JSON) include them. The engine's mappings of its own types are one of them,
// and so the one header outside meta that may include the others.
constexpr std::string_view kJsonHeaders[] = {"meta/Json.h", "engine/EngineJson.h"};

template <size_t N>
bool IsOneOf(std::string_view path, const std::string_view (&paths)[N]) {
    return std::find(std::begin(paths), std::end(paths), path) != std::end(paths);
}

// Why the include brings the JSON library into a header outside meta; null when it does not.
const char* JsonBreak(const Include& include, const Place& from) {
    if (!IsHeader(include.file) || from.layer == "meta") return nullptr;
    if (include.written == kJsonLibrary) return "includes json.hpp in a header outside meta";
    if (!IsOneOf(include.target, kJsonHeaders) || IsOneOf(include.file, kJsonHeaders))
        return nullptr;
    return "includes json.hpp (through a JSON header) in a header outside meta";
}

// Why the include reaches the kit's main controller, which only the kit's main floor, the kit's
// registration and the composition root may name; null when it does not or may.
const char* ControllerBreak(const Include& include) {
    if (include.target != kMainController) return nullptr;
    const std::string& file = include.file;
    if (file.starts_with("kit/main/") || file == "kit/RegisterKit.cpp" ||
        file.starts_with("contexts/"))
        return nullptr;
    return "includes the kit's main controller (ask kit::QuibMainHolder)";
}

}  // namespace

std::vector<Include> ReadIncludes(const std::filesystem::path& root) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.is_regular_file() && IsSource(entry.path())) files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());

    std::vector<Include> found;
    for (const auto& file : files) {
        const std::string relative = file.lexically_relative(root).generic_string();
        std::ifstream in(file);
        std::string text;
        int lineNumber = 0;
        while (std::getline(in, text)) {
            ++lineNumber;
            std::optional<Written> written = IncludeOf(text);
            if (!written) continue;
            // A path beside the including file wins, as it does for the compiler.
            std::filesystem::path target = std::filesystem::path(written->path).lexically_normal();
            const std::filesystem::path beside =
                (file.parent_path() / written->path).lexically_normal();
            if (!written->angled && std::filesystem::exists(beside))
                target = beside.lexically_relative(root);
            found.push_back({relative, lineNumber, std::move(written->path),
                             target.generic_string(), written->angled});
        }
    }
    return found;
}

Place PlaceOf(const std::string& relative, const LayerTable& table) {
    const size_t first = relative.find('/');
    if (first == std::string::npos || !table.IsLayer(relative.substr(0, first))) return {};
    const size_t second = relative.find('/', first + 1);
    return {relative.substr(0, first),
            second == std::string::npos ? "" : relative.substr(first + 1, second - first - 1)};
}

std::vector<Violation> FindViolations(const std::vector<Include>& includes,
                                      const LayerTable& table) {
    std::vector<Violation> found;
    std::string fileOutside;  // the last file reported as outside every layer, once each
    for (const Include& include : includes) {
        const auto report = [&](const char* reason) {
            found.push_back({include.file, include.line, include.written, reason});
        };
        const Place from = PlaceOf(include.file, table);
        if (const char* reason = JsonBreak(include, from)) report(reason);
        if (const char* reason = ControllerBreak(include)) report(reason);
        const Place to = PlaceOf(include.target, table);
        // Angled includes of anything but a layer are the system's and the libraries'.
        if (include.angled && to.layer.empty()) continue;
        if (from.layer.empty()) {
            if (fileOutside != include.file) report("file outside every layer");
            fileOutside = include.file;
        } else if (to.layer.empty()) {
            report("includes a folder that is no layer");
        } else if (!table.Allows(from.layer, to.layer)) {
            report("includes a layer its own may not stand on");
        } else if (from.layer == "game" && to.layer == "game" &&
                   GameStep(to.folder) > GameStep(from.folder)) {
            report("includes a folder above its own");
        }
    }
    return found;
}

std::string Describe(const Violation& v) {
    return v.file + ":" + std::to_string(v.line) + ": \"" + v.include + "\": " + v.reason;
}

}  // namespace layering
