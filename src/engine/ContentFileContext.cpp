/*
 * Turns a content file into parsed JSON and provides the context its fields are read in, with
 * failures logged under the file's display name.
 */
#include "engine/ContentFileContext.h"

#include "engine/AssetLookup.h"
#include "engine/Console.h"
#include "engine/ContentFiles.h"
#include "meta/Json.h"

namespace eng {

// Unknown keys count as errors here. An empty or expired bundle locks to null, which selects the
// resource store.
ContentFileContext::ContentFileContext(const AssetSource& source)
    : ContentReadContext(true), file_(source.displayName), bundle_(source.bundle.lock()) {
    SetAssets(bundle_.get());
}

void ContentFileContext::OnError(meta::ReadError error) {
    // With a field path the entry reads "a.json: hp: message", without one "a.json: message".
    Console::LogError(file_ + ": " + (error.path.empty() ? "" : error.path + ": ") + error.message);
}

std::optional<meta::Json> ReadContentJson(const AssetSource& source) {
    const auto text = ContentFiles::ReadText(source.file);
    if (!text) {
        Console::LogError(source.displayName + ": cannot be read");
        return std::nullopt;
    }
    meta::Json json;
    std::string error;
    if (!ContentFiles::ParseJson(*text, source.displayName, json, &error)) {
        Console::LogError(error);
        return std::nullopt;
    }
    return json;
}

}  // namespace eng
