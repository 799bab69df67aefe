/*
 * Maps file name endings to the functions that load such content. The table is built on first use
 * with the built-in endings; Add replaces or appends an entry, and Match picks the longest ending
 * that fits a file name. The loaders here log a file they cannot read or decode and return null.
 */
#include "engine/AssetKinds.h"

#include <deque>

#include "engine/Console.h"
#include "engine/ContentFiles.h"
#include "engine/DataAssetLoader.h"
#include "engine/ObjectTemplate.h"
#include "engine/TextAsset.h"
#include "engine/gfx/Texture2D.h"

namespace eng {

namespace {

std::shared_ptr<Asset> LoadText(const AssetSource& source) {
    auto text = ContentFiles::ReadText(source.file);
    if (!text) {
        Console::LogError(source.displayName + ": cannot be read");
        return nullptr;
    }
    return std::make_shared<TextAsset>(std::move(*text));
}

std::shared_ptr<Asset> LoadPicture(const AssetSource& source) {
    auto bytes = ContentFiles::ReadText(source.file);
    if (!bytes) {
        Console::LogError(source.displayName + ": cannot be read");
        return nullptr;
    }
    // Pictures of the content are minified through mip levels, as imported ones are.
    auto texture = std::make_shared<Texture2D>(1, 1, TextureFormat::RGBA32, true);
    std::string error;
    if (texture->LoadImage(*bytes, &error)) return texture;
    Console::LogError(source.displayName + ": " + error);
    return nullptr;
}

struct Table {
    std::deque<AssetKinds::Kind> kinds;  // stable addresses for Match's callers
    int version = 1;
    Table() {
        for (const char* ending : {".txt", ".json", ".csv", ".bytes"})
            kinds.push_back({ending, LoadText});
        kinds.push_back({".asset.json", DataAssetLoader::Load});
        kinds.push_back({".tmpl.json", ObjectTemplate::Load});
        for (const char* ending : {".png", ".jpg", ".jpeg"}) kinds.push_back({ending, LoadPicture});
    }
};

Table& Kinds() {
    // Built on the first call, so Add also works from another file's static initialiser.
    static Table table;
    return table;
}

}  // namespace

void AssetKinds::Add(std::string ending, Loader load) {
    Table& table = Kinds();
    // Raised for a replaced loader as well as for a new ending, so comparing Version() values
    // shows both.
    ++table.version;
    for (auto& kind : table.kinds) {
        if (kind.ending == ending) {
            kind.load = std::move(load);
            return;
        }
    }
    table.kinds.push_back({std::move(ending), std::move(load)});
}

const AssetKinds::Kind* AssetKinds::Match(std::string_view fileName) {
    const Kind* best = nullptr;
    for (const auto& kind : Kinds().kinds) {
        // The name must be longer than the ending, so a file called just ".txt" matches nothing.
        // "hero.asset.json" fits both ".json" and ".asset.json"; the longer wins, whichever was
        // added first.
        if (fileName.size() > kind.ending.size() && fileName.ends_with(kind.ending) &&
            (!best || kind.ending.size() > best->ending.size())) {
            best = &kind;
        }
    }
    return best;
}

int AssetKinds::Version() { return Kinds().version; }

}  // namespace eng
