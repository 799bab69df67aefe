#pragma once
// The kit's single loading entry for assets. A path of the resource configuration loads from its
// asset bundle (that branch comes with the bundle-backed resource manager); any other path is
// asked of the engine's resources folder.
#include <memory>
#include <string>
#include <string_view>

#include "engine/Asset.h"
#include "engine/Console.h"
#include "meta/RuntimeTypeName.h"

namespace kit {

class ResourceManager {
public:
    // The asset at path that passes `test`; null when none is found.
    static std::shared_ptr<eng::Asset> Load(std::string_view path, eng::AssetTest test);

    // The asset at path as a T: null when nothing is found, and null with an error line when the
    // path names an asset of another kind (a content mistake, not a missing asset).
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        std::shared_ptr<eng::Asset> asset = Load(path, &eng::IsAssetOf<eng::Asset>);
        if (!asset) return nullptr;
        auto typed = std::dynamic_pointer_cast<T>(asset);
        if (!typed) {
            const eng::Asset& found = *asset;
            eng::Console::LogError("ResourceManager->Load: asset [" + std::string(path) +
                                   "] is a " + meta::RuntimeShortName(typeid(found)) + ", not a " +
                                   meta::RuntimeShortName(typeid(T)) + ".");
        }
        return typed;
    }
};

}  // namespace kit
