/*
 * Opens a folder as a bundle, splits its files into assets and scenes, and serves assets by path
 * or name. Open checks the manifest before it indexes the folder, and LoadFromFolder then adds the
 * bundle to the list in the current ResourceStore. Lookups go through FindOwn, which goes through
 * the index; Find adds the resources as a fallback. Unload takes the bundle off that list and
 * clears loaded_, after which FindOwn gives null.
 */
#include "engine/AssetBundle.h"

#include <algorithm>

#include "engine/App.h"
#include "engine/Console.h"
#include "engine/ContentFiles.h"
#include "meta/Json.h"

namespace eng {

namespace {
constexpr const char* kManifest = "bundle.json";
constexpr std::string_view kSceneEnding = ".scene.json";

std::string LastComponent(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
}  // namespace

std::shared_ptr<AssetBundle> AssetBundle::Open(const std::filesystem::path& folder,
                                               const std::filesystem::path& root) {
    // Folds ".." away before the inside test: "a/../../b" under the root becomes a path beside it
    // and is refused.
    const std::filesystem::path full =
        (folder.is_absolute() ? folder : root / folder).lexically_normal();
    if (!ContentFiles::IsInside(full, root)) {
        Console::LogError("asset bundle path refused: '" + folder.string() + "' is not inside " +
                          (root == App::StreamingAssetsPath() ? std::string("the streaming assets")
                                                              : "'" + root.string() + "'"));
        return nullptr;
    }
    const std::string display = ContentFiles::DisplayName(full / kManifest);
    const auto text = ContentFiles::ReadText(full / kManifest);
    if (!text) {
        Console::LogError("no asset bundle at '" + ContentFiles::DisplayName(full) +
                          "' (it has no " + kManifest + ")");
        return nullptr;
    }
    meta::Json manifest;
    std::string error;
    if (!ContentFiles::ParseJson(*text, display, manifest, &error)) {
        Console::LogError(error);
        return nullptr;
    }
    auto bundle = std::make_shared<AssetBundle>();
    meta::ReadContext context(true);
    // A manifest that is no object gives end(), so the test below covers it together with a
    // missing, non-string or empty name.
    const auto name = manifest.is_object() ? manifest.find("name") : manifest.end();
    if (name == manifest.end() || !name->is_string() ||
        name->get_ref<const std::string&>().empty()) {
        Console::LogError(display +
                          ": expected {\"name\": \"<bundle name>\", \"dependencies\": [...]}");
        return nullptr;
    }
    bundle->name_ = name->get<std::string>();
    for (auto it = manifest.begin(); it != manifest.end(); ++it) {
        meta::ReadContext::Segment segment(context, it.key());
        if (it.key() == "dependencies") {
            meta::ReadJson(it.value(), bundle->dependencies_, context);
        } else if (it.key() != "name") {
            context.Error("unknown key");
        }
    }
    // The loop goes through every key before this test, but the log gets the first error alone.
    if (context.Failed()) {
        Console::LogError(display + ": " + context.FirstErrorText());
        return nullptr;
    }
    for (const auto& other : AllLoaded()) {
        if (other->name_ == bundle->name_) {
            Console::LogError("the asset bundle '" + bundle->name_ +
                              "' cannot be loaded: it is loaded already");
            return nullptr;
        }
    }
    bundle->folder_ = full;
    bundle->index_.Scan(full, kManifest);
    // Scenes leave the index here, so asset lookups and AssetNames do not see them.
    // "Level1.scene.json" becomes the scene "Level1"; its name and file go to the same position in
    // two vectors, which SceneFile relies on.
    auto& entries = bundle->index_.All();
    for (auto it = entries.begin(); it != entries.end();) {
        auto& list = it->second;
        for (auto e = list.begin(); e != list.end();) {
            const std::string file = e->file.filename().string();
            if (file.ends_with(kSceneEnding)) {
                bundle->sceneNames_.push_back(file.substr(0, file.size() - kSceneEnding.size()));
                bundle->sceneFiles_.push_back(e->file);
                // The entry's file is copied above, before erase makes the entry invalid.
                e = list.erase(e);
            } else {
                ++e;
            }
        }
        // A path whose files were all scenes is dropped whole, so no empty list stays in the
        // index.
        it = list.empty() ? entries.erase(it) : std::next(it);
    }
    return bundle;
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::filesystem::path& folder) {
    return LoadFromFolder(folder, App::StreamingAssetsPath());
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFolder(const std::filesystem::path& folder,
                                                         const std::filesystem::path& root) {
    auto bundle = Open(folder, root);
    // Registered after Open has passed every check, so a refused folder leaves the list of loaded
    // bundles as it was.
    if (bundle) ResourceStore::Current().Bundles().push_back(bundle);
    return bundle;
}

std::shared_ptr<BundleRequest> AssetBundle::LoadFromFileAsync(const std::filesystem::path& folder) {
    auto request = std::make_shared<BundleRequest>();
    // The folder is captured by value because the load runs after this call has returned. A failed
    // load still finishes the request, with a null bundle.
    ResourceStore::Current().Defer([request, folder] { request->Finish(LoadFromFile(folder)); });
    return request;
}

// This is the store's own list, not a copy: loading or unloading a bundle while iterating over it
// can invalidate the iterators.
const std::vector<std::shared_ptr<AssetBundle>>& AssetBundle::AllLoaded() {
    return ResourceStore::Current().Bundles();
}

std::vector<std::string> AssetBundle::AssetNames() {
    std::vector<std::string> names;
    for (const auto& [path, list] : index_.All()) names.push_back(path);
    return names;
}

// Scenes are matched by file name without folders, so if two share a name, the first one indexed
// is returned.
std::filesystem::path AssetBundle::SceneFile(std::string_view name) const {
    for (size_t i = 0; i < sceneNames_.size(); ++i) {
        if (sceneNames_[i] == name) return sceneFiles_[i];
    }
    return {};
}

// Looks for the exact path first, then for paths whose last component is the name. "Button" thus
// prefers an asset at "Button" to one at "UI/Button", while "UI/Button" can match in the first
// pass alone, since a last component holds no slash.
std::shared_ptr<Asset> AssetBundle::FindOwn(std::string_view name, AssetTest test) {
    if (!loaded_) return nullptr;
    const auto clean = ContentFiles::CleanPath(name);
    if (!clean) return nullptr;
    // Handed to each load as the lookup for references inside the file. shared_from_this needs a
    // shared_ptr owner, which Open provides.
    const auto self = std::static_pointer_cast<AssetLookup>(shared_from_this());
    const auto tryList = [&](const std::string& path, auto& list) -> std::shared_ptr<Asset> {
        for (auto& entry : list) {
            auto asset = ResourceStore::LoadEntry(entry, path, self, false);
            if (asset && test(*asset)) return asset;
            // One file can give two assets: when the main one fails the test, its companion may
            // pass, as with a picture asked for as a sprite.
            if (auto companion = asset ? asset->Companion(test) : nullptr) return companion;
        }
        return nullptr;
    };
    if (auto* list = index_.At(*clean)) {
        if (auto asset = tryList(*clean, *list)) return asset;
    }
    for (auto& [path, list] : index_.All()) {
        // The exact path was tried above, so it is skipped here.
        if (path != *clean && LastComponent(path) == *clean) {
            if (auto asset = tryList(path, list)) return asset;
        }
    }
    return nullptr;
}

std::shared_ptr<Asset> AssetBundle::LoadAsset(std::string_view name, AssetTest test) {
    auto asset = FindOwn(name, test);
    if (!asset) {
        Console::LogWarning("asset '" + std::string(name) + "' not found in the asset bundle '" +
                            name_ + "'" + (loaded_ ? "" : ", which is unloaded"));
    }
    return asset;
}

std::shared_ptr<ResourceRequest> AssetBundle::LoadAssetAsync(std::string_view name,
                                                             AssetTest test) {
    auto request = std::make_shared<ResourceRequest>();
    // The request holds the bundle alive and owns a copy of the name, as the caller's view may be
    // gone by then. If the bundle is unloaded first, the request finishes with null and a warning.
    ResourceStore::Current().Defer([request, self = shared_from_this(), name = std::string(name),
                                    test] { request->Finish(self->LoadAsset(name, test)); });
    return request;
}

// Unlike LoadAsset, this logs no warning of its own on a miss. Once the bundle is unloaded, the
// resources alone answer.
std::shared_ptr<Asset> AssetBundle::Find(std::string_view path, AssetTest test) {
    if (auto asset = FindOwn(path, test)) return asset;
    return ResourceStore::Current().Find(path, test);
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    if (!loaded_) return;
    const auto keep = shared_from_this();  // the store's list may hold the last reference
    // Cleared before the clean-up, so a second Unload returns at once and FindOwn loads nothing
    // more into the index.
    loaded_ = false;
    auto& bundles = ResourceStore::Current().Bundles();
    std::erase_if(bundles, [this](const auto& b) { return b.get() == this; });
    for (auto& [path, list] : index_.All()) {
        for (auto& entry : list) {
            // Marking comes before the reset, while the entry still points to the asset. The reset
            // drops the index's reference alone; other holders keep their object, marked or not.
            if (entry.asset && unloadAllLoadedObjects) entry.asset->MarkUnloaded();
            entry.asset.reset();
        }
    }
}

void AssetBundle::Forget(const Asset& asset) { index_.Forget(asset); }

void AssetBundle::ForgetUnused() { index_.ForgetUnused(); }

}  // namespace eng
