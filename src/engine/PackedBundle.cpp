/*
 * Converts a bundle folder to a single text and back. Pack lists the regular files, sorts them and
 * writes each with its byte count; Unpack has Parse check the whole text and list its entries
 * before touching the disk. Failures come back as messages, and the entries only view the packed
 * text, which must therefore outlive them.
 */
#include "engine/PackedBundle.h"

#include <algorithm>
#include <charconv>
#include <set>
#include <system_error>
#include <vector>

#include "engine/ContentFiles.h"
#include "engine/WriteFile.h"

namespace eng {

namespace {
constexpr std::string_view kHeader = "glimmer-bundle 1\n";
constexpr std::string_view kEnd = "end\n";
constexpr std::string_view kManifest = "bundle.json";

struct Entry {
    std::string path;
    // A view into the packed text, not a copy.
    std::string_view bytes;
};

// Reads one '\n'-ended line at `at`; nullopt when there is none.
std::optional<std::string_view> ReadLine(std::string_view text, size_t& at) {
    const size_t end = text.find('\n', at);
    if (end == std::string_view::npos) return std::nullopt;
    const std::string_view line = text.substr(at, end - at);
    // Moves past the newline, so `at` is where the next line or the file's bytes begin.
    at = end + 1;
    return line;
}

// The entries of a packed text, or the reason it is refused.
std::string Parse(std::string_view packed, std::vector<Entry>& entries) {
    if (!packed.starts_with(kHeader)) return "not a packed bundle (no header)";
    size_t at = kHeader.size();
    std::set<std::string> paths;
    while (true) {
        // ReadLine advances `at`, so the line's start is kept for the error messages.
        const size_t lineStart = at;
        const auto line = ReadLine(packed, at);
        if (!line) return "the packed bundle is cut short";
        // ReadLine strips the newline, so kEnd is compared without its own.
        if (*line == kEnd.substr(0, kEnd.size() - 1)) {
            if (at != packed.size()) return "text after the end of the packed bundle";
            break;
        }
        if (!line->starts_with("file ")) {
            return "unknown line at byte " + std::to_string(lineStart) + " of the packed bundle";
        }
        const std::string_view rest = line->substr(5);
        const size_t space = rest.find(' ');
        size_t size = 0;
        const auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), size);
        // The number must end exactly at the first space: "5 a b.txt" gives size 5 and path "a
        // b.txt", while "5x a.txt" is refused. The missing space is tested first, because `space`
        // is no usable offset then.
        if (space == std::string_view::npos || ec != std::errc() || end != rest.data() + space) {
            return "bad file line at byte " + std::to_string(lineStart) + " of the packed bundle";
        }
        const std::string_view path = rest.substr(space + 1);
        const auto clean = ContentFiles::CleanPath(path);
        if (path.empty() || !clean || *clean != path) {
            return "the entry '" + std::string(path) + "' would leave the bundle folder";
        }
        if (!paths.insert(*clean).second) {
            return "the entry '" + std::string(path) + "' is packed twice";
        }
        // Comparing with the bytes left avoids adding `at` to a huge size, which could overflow.
        // One byte must remain for the closing newline: with 10 bytes left, size 9 can pass and
        // size 10 cannot.
        if (size >= packed.size() - at || packed[at + size] != '\n') {
            return "the entry '" + std::string(path) + "' is cut short";
        }
        entries.push_back({*clean, packed.substr(at, size)});
        // Contents are skipped by count, so a file may itself hold lines such as "end" or "file 3
        // x".
        at += size + 1;
    }
    // A file's path may not be a folder of another entry ("a" and "a/b").
    for (const std::string& path : paths) {
        // The search starts from "a/" and not from the entry after "a", because "a.txt" sorts
        // between "a" and "a/b" and would hide the clash.
        const auto after = paths.upper_bound(path + "/");
        if (after != paths.end() && after->starts_with(path + "/")) {
            return "the entry '" + path + "' is both a file and a folder";
        }
    }
    if (!paths.contains(std::string(kManifest))) return "the packed bundle has no bundle.json";
    return {};
}
}  // namespace

std::optional<std::string> PackedBundle::Pack(const std::filesystem::path& folder,
                                              std::string* error) {
    const auto fail = [&](std::string why) -> std::optional<std::string> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    std::error_code ec;
    if (!std::filesystem::is_regular_file(folder / kManifest, ec)) {
        return fail("no asset bundle at '" + folder.string() + "' (it has no bundle.json)");
    }
    std::vector<std::string> files;
    // Iteration errors go to `ec` instead of being thrown, and they end the loop; the check after
    // it tells a failure from a normal end.
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (it->is_regular_file(ec)) {
            files.push_back(it->path().lexically_relative(folder).generic_string());
        }
    }
    if (ec) return fail("cannot read '" + folder.string() + "': " + ec.message());
    // Directory order is unspecified; sorting makes the same files give the same text.
    std::sort(files.begin(), files.end());
    std::string packed(kHeader);
    for (const std::string& file : files) {
        // Parse refuses such a path too, so packing stops here instead of making a text that
        // cannot be unpacked.
        if (!ContentFiles::CleanPath(file)) return fail("the file name '" + file + "' is refused");
        const auto bytes = ContentFiles::ReadText(folder / file);
        if (!bytes) return fail("cannot read '" + (folder / file).string() + "'");
        // A file "a.txt" holding "hi" becomes "file 2 a.txt", a newline, "hi" and another newline.
        // The last newline is not in the count.
        packed += "file " + std::to_string(bytes->size()) + " " + file + "\n";
        packed += *bytes;
        packed += '\n';
    }
    packed += kEnd;
    return packed;
}

std::string PackedBundle::Unpack(std::string_view packed, const std::filesystem::path& folder) {
    std::vector<Entry> entries;
    if (std::string error = Parse(packed, entries); !error.empty()) return error;
    std::error_code ec;
    // The folder must be new because a failed write below removes it whole, which would take
    // earlier contents along.
    if (std::filesystem::exists(folder, ec)) return "'" + folder.string() + "' exists already";
    for (const Entry& entry : entries) {
        const std::filesystem::path target = folder / entry.path;
        // create_directories returns false for a folder that is already there, so `ec` is what
        // tells a failure.
        std::filesystem::create_directories(target.parent_path(), ec);
        if (ec || !WriteFileAtomically(target, entry.bytes)) {
            std::filesystem::remove_all(folder, ec);
            return "cannot write '" + target.string() + "'";
        }
    }
    return {};
}

}  // namespace eng
