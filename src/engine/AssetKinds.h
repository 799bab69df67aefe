#pragma once
// The kinds of asset files, by the end of their names: ".txt", ".json", ".csv" and ".bytes" are
// text assets, ".asset.json" data assets, ".tmpl.json" object templates, ".png", ".jpg" and
// ".jpeg" textures (and their whole-texture sprites). Later subsystems add theirs (clips,
// controllers, sounds, materials, meshes, shape templates) here, at start-up. The
// longest matching ending decides: "a.tmpl.json" is a template, "a.json" a text asset.
// Its body is in engine/frame/AssetKinds.cpp, which wires the floors above the root.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Asset.h"

namespace eng {

class AssetLookup;

// One file to load as an asset.
struct AssetSource {
    std::filesystem::path file;
    std::string path;                   // its path without the kind ending, "UI/Button"
    std::string displayName;            // how messages name the file
    std::weak_ptr<AssetLookup> bundle;  // the asset bundle it belongs to; empty: the resources
};

class AssetKinds {
public:
    // Loads one file; null after logging what was wrong with it.
    using Loader = std::function<std::shared_ptr<Asset>(const AssetSource&)>;
    struct Kind {
        std::string ending;
        Loader load;
    };

    // Adds a kind, or replaces the loader of an ending already known.
    static void Add(std::string ending, Loader load);
    // The kind of a file name, or null for files that are no asset.
    static const Kind* Match(std::string_view fileName);
    // Changes whenever a kind is added, so that file indexes know to look again.
    static int Version();
};

}  // namespace eng
