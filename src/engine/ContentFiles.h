#pragma once
// Reading the shipped content: paths given by code or content files are checked so that they stay
// inside the content folder, files are read whole, and JSON errors name the file, line and column.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "meta/JsonFwd.h"

namespace eng {

class ContentFiles {
public:
    // A relative path of '/'-separated names, with no empty, "." or ".." step, no backslash and no
    // drive or root. Leading and trailing slashes are dropped. Nullopt when it is refused.
    static std::optional<std::string> CleanPath(std::string_view path);
    // The same check, logging the refusal ("<what> path refused: '<path>'").
    static std::optional<std::string> CheckPath(std::string_view path, std::string_view what);

    // True when `path` lies inside `root` (both taken lexically, after normalisation).
    static bool IsInside(const std::filesystem::path& path, const std::filesystem::path& root);

    // The whole file; nullopt when it cannot be read.
    static std::optional<std::string> ReadText(const std::filesystem::path& file);

    // Parses JSON text (as meta::ParseJson: never throws, nesting limited); on failure sets
    // `error` to "<displayName>:<line>:<column>: not valid JSON: <reason>".
    static bool ParseJson(std::string_view text, std::string_view displayName, meta::Json& json,
                          std::string* error);

    // The same into a new document that the descriptions read from it share, freed from its
    // leaves up (meta::ReleaseJson) when the last of them goes; null on failure.
    static std::shared_ptr<meta::Json> ParseDocument(std::string_view text,
                                                     std::string_view displayName,
                                                     std::string* error);

    // How a content file is named in messages: relative to the content folder when it is inside.
    static std::string DisplayName(const std::filesystem::path& file);
};

}  // namespace eng
