/*
 * Walks the streaming assets folder by folder and treats each directory holding a bundle.json as
 * one bundle.
 */
#include "engine/test/ContentBundles.h"

#include <filesystem>
#include <system_error>

#include "engine/App.h"
#include "engine/AssetBundle.h"

namespace eng::test {

void ForEachContentBundle(
    const std::function<void(const std::shared_ptr<AssetBundle>& bundle)>& use) {
    const auto root = App::StreamingAssetsPath();
    std::error_code ec;
    // With the error code nothing is thrown: a missing root yields no bundles, and a failed step
    // ends the walk.
    for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (it->path().filename() != "bundle.json") continue;
        const auto bundle = AssetBundle::LoadFromFile(it->path().parent_path());
        if (!bundle) continue;
        use(bundle);
        bundle->Unload(true);
    }
}

}  // namespace eng::test
