/*
 * Checks content paths, reads files whole and parses JSON. The path checks compare text and do not
 * ask the disk. Failures come back as nullopt, false or null; of these functions only CheckPath
 * logs, so callers of the others must report the failure themselves.
 */
#include "engine/ContentFiles.h"

#include <fstream>

#include "engine/App.h"
#include "engine/Console.h"
#include "meta/Json.h"

namespace eng {

// Splits at '/' and copies the accepted steps: "UI/Button/" gives "UI/Button", while "UI//Button",
// "../x" and "/x" give nullopt. An empty path is accepted and gives an empty string, so a caller
// that needs a name must test for that.
std::optional<std::string> ContentFiles::CleanPath(std::string_view path) {
    while (!path.empty() && path.back() == '/') path.remove_suffix(1);
    if (!path.empty() && path.front() == '/') return std::nullopt;  // absolute
    std::string clean;
    size_t start = 0;
    while (start < path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        const std::string_view step = path.substr(start, end - start);
        // On Windows a backslash separates folders and a colon marks a drive, and a zero byte
        // would end the name early in system calls.
        if (step.empty() || step == "." || step == ".." ||
            step.find('\\') != std::string_view::npos || step.find(':') != std::string_view::npos ||
            step.find('\0') != std::string_view::npos) {
            return std::nullopt;
        }
        if (!clean.empty()) clean += '/';
        clean += step;
        // Steps over the slash. After the last step start is size + 1, which ends the loop.
        start = end + 1;
    }
    return clean;
}

std::optional<std::string> ContentFiles::CheckPath(std::string_view path, std::string_view what) {
    auto clean = CleanPath(path);
    if (!clean) Console::LogError(std::string(what) + " path refused: '" + std::string(path) + "'");
    return clean;
}

// Goes step by step instead of comparing string prefixes, so "content2/a" does not count as inside
// "content".
bool ContentFiles::IsInside(const std::filesystem::path& path, const std::filesystem::path& root) {
    const auto p = path.lexically_normal();
    const auto r = root.lexically_normal();
    auto pi = p.begin();
    for (auto ri = r.begin(); ri != r.end(); ++ri, ++pi) {
        if (ri->empty()) continue;  // trailing separator of the root
        if (pi == p.end() || *pi != *ri) return false;
    }
    return true;
}

std::optional<std::string> ContentFiles::ReadText(const std::filesystem::path& file) {
    // Opening at the end lets tellg give the size; binary mode keeps the bytes and line endings as
    // they are.
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    // Read at the size the file has, in one piece: a stream grown by doubling copies a large
    // scene several times over.
    const std::streamoff size = in.tellg();
    std::string text;
    // A size of 0 or -1 leaves all the reading to the loop further down.
    if (size > 0) {
        text.resize(static_cast<std::size_t>(size));
        in.seekg(0);
        in.read(text.data(), size);
        if (in.bad()) return std::nullopt;
        // A file that shrank after it was measured yields fewer bytes; this cuts off the unused
        // zeros.
        text.resize(static_cast<std::size_t>(in.gcount()));
    }
    // What is still to come (a file that grew, or one whose size is not known) is read on.
    char more[4096];
    while (in.read(more, sizeof more) || in.gcount() > 0) text.append(more, in.gcount());
    // Reaching the end sets the eof and fail bits on a normal read, so only bad() tells of a real
    // error.
    if (in.bad()) return std::nullopt;
    return text;
}

bool ContentFiles::ParseJson(std::string_view text, std::string_view displayName, meta::Json& json,
                             std::string* error) {
    meta::JsonSyntaxError failure;
    if (meta::ParseJson(text, json, failure)) return true;
    if (error) {
        *error = std::string(displayName) + ":" + std::to_string(failure.line) + ":" +
                 std::to_string(failure.column) + ": not valid JSON: " + failure.reason;
    }
    return false;
}

std::shared_ptr<meta::Json> ContentFiles::ParseDocument(std::string_view text,
                                                        std::string_view displayName,
                                                        std::string* error) {
    // The deleter is attached before parsing, so a document dropped by the failure return below is
    // released the same way.
    std::shared_ptr<meta::Json> document(new meta::Json, [](meta::Json* json) {
        meta::ReleaseJson(*json);
        delete json;
    });
    if (!ParseJson(text, displayName, *document, error)) return nullptr;
    return document;
}

std::string ContentFiles::DisplayName(const std::filesystem::path& file) {
    const auto& content = App::ContentPath();
    // An empty root would count as containing every path, so an unset content folder is ruled out
    // first.
    if (!content.empty() && IsInside(file, content)) {
        // With the content folder "/game/content", the file "/game/content/UI/a.json" is named
        // "UI/a.json".
        return file.lexically_normal()
            .lexically_relative(content.lexically_normal())
            .generic_string();
    }
    return file.filename().string();
}

}  // namespace eng
