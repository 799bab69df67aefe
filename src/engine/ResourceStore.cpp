/*
 * Finds assets by path in an index of the Resources folder and caches each in its index entry.
 * Find and FindAll check the path, get the index through Index, which scans the folder again when
 * the asset kinds have changed, and hand entries to LoadEntry, which runs the loader only for an
 * entry neither cached nor failed. Work put off with Defer is queued until the SceneLoads phase.
 */
#include "engine/ResourceStore.h"

#include <algorithm>
#include <system_error>

#include "engine/App.h"
#include "engine/AssetBundle.h"
#include "engine/Console.h"
#include "engine/ContentFiles.h"
#include "engine/Engine.h"

namespace eng {

ResourceStore::ResourceStore(Engine& engine) {
    // The handler holds a plain pointer to this store, which must therefore live as long as the
    // engine may run the phase.
    engine.AddPhaseHandler(FramePhase::SceneLoads, [this] { RunDeferred(); });
}

ResourceStore::~ResourceStore() = default;

ResourceStore& ResourceStore::Current() { return Engine::Current().Subsystem<ResourceStore>(); }

void ResourceStore::FileIndex::Scan(const std::filesystem::path& root, std::string_view skip) {
    // Cached assets and failure marks go with the entries, and pointers to entries from before the
    // scan are no longer valid.
    entries_.clear();
    // Set before the folder is looked at, so a missing folder counts as read and is not tried
    // again until the kinds change.
    version_ = AssetKinds::Version();
    std::error_code ec;
    if (!std::filesystem::is_directory(root, ec)) return;
    for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const std::string name = it->path().filename().string();
        if (name == skip) continue;
        const AssetKinds::Kind* kind = AssetKinds::Match(name);
        if (!kind) continue;
        std::string path = it->path().lexically_relative(root).generic_string();
        // Cuts the kind's ending: with an ending of ".txt", the file UI/a.txt is listed as "UI/a".
        path.resize(path.size() - kind->ending.size());
        entries_[path].push_back(Entry{it->path(), kind, nullptr});
    }
    // Several files for one path (a text and a template, say) are tried in name order.
    for (auto& [path, list] : entries_) {
        std::sort(list.begin(), list.end(),
                  [](const Entry& a, const Entry& b) { return a.file < b.file; });
    }
}

std::vector<ResourceStore::FileIndex::Entry>* ResourceStore::FileIndex::At(
    const std::string& path) {
    const auto it = entries_.find(path);
    return it == entries_.end() ? nullptr : &it->second;
}

std::shared_ptr<Asset> ResourceStore::LoadEntry(FileIndex::Entry& entry, const std::string& path,
                                                const std::weak_ptr<AssetLookup>& bundle,
                                                bool setPath) {
    // A failed entry has no asset, so a broken file gives null here without being read again.
    // Forget and ForgetUnused leave that mark in place.
    if (entry.asset || entry.failed) return entry.asset;
    // A loader may come back to its own entry while it runs. The inner call gets null instead of
    // recursing without end, and does not mark the entry failed, as the outer load is still to
    // decide that.
    if (entry.loading) {
        Console::LogError(ContentFiles::DisplayName(entry.file) +
                          ": refers to itself through its templates");
        return nullptr;
    }
    entry.loading = true;
    std::shared_ptr<Asset> asset;
    try {
        asset = entry.kind->load(
            AssetSource{entry.file, path, ContentFiles::DisplayName(entry.file), bundle});
    } catch (const std::exception& e) {
        Console::LogException(ContentFiles::DisplayName(entry.file) + ": " + e.what());
    }
    entry.loading = false;
    if (!asset) {
        entry.failed = true;
        return nullptr;
    }
    if (setPath) {
        asset->SetPath(path);
    } else {
        // The name is what follows the last slash: "ui/icons/star" gives "star", and a path
        // without a slash is used whole.
        const size_t slash = path.rfind('/');
        asset->SetName(slash == std::string::npos ? path : path.substr(slash + 1));
    }
    entry.asset = asset;
    return asset;
}

std::shared_ptr<Asset> ResourceStore::Find(std::string_view path, AssetTest test) {
    const auto clean = ContentFiles::CheckPath(path, "resource");
    if (!clean) return nullptr;
    auto* entries = Index().At(*clean);
    if (!entries) {
        Console::LogWarning("resource '" + *clean + "' not found");
        return nullptr;
    }
    for (auto& entry : *entries) {
        auto asset = LoadEntry(entry, *clean, {}, true);
        if (asset && test(*asset)) return asset;
        // An asset that fails the test may still offer a companion that passes; both are tried
        // before the next file of the path.
        if (auto companion = asset ? asset->Companion(test) : nullptr) return companion;
    }
    return nullptr;
}

bool ResourceStore::Exists(std::string_view path) {
    const auto clean = ContentFiles::CheckPath(path, "resource");
    return clean && Index().At(*clean) != nullptr;
}

std::vector<std::shared_ptr<Asset>> ResourceStore::FindAll(std::string_view folder,
                                                           AssetTest test) {
    std::vector<std::shared_ptr<Asset>> found;
    const auto clean = folder.empty() ? std::optional<std::string>("")
                                      : ContentFiles::CheckPath(folder, "resource");
    if (!clean) return found;
    const std::string prefix = clean->empty() ? "" : *clean + "/";
    auto& all = Index().All();
    // lower_bound starts at the first path not before the folder. For "UI" the walk may meet "UI",
    // "UI-old" and "UI/a"; "UI0" sorts after "UI/" and ends it. With an empty folder the prefix is
    // empty too, and each path counts as inside.
    for (auto it = clean->empty() ? all.begin() : all.lower_bound(*clean); it != all.end(); ++it) {
        const bool inside = it->first == *clean || it->first.starts_with(prefix);
        if (!inside) {
            if (it->first > prefix) break;
            continue;  // a sibling such as "UI-old" sorts between "UI" and "UI/"
        }
        for (auto& entry : it->second) {
            auto asset = LoadEntry(entry, it->first, {}, true);
            if (asset && test(*asset)) found.push_back(std::move(asset));
        }
    }
    return found;
}

void ResourceStore::FileIndex::Forget(const Asset& asset) {
    for (auto& [path, list] : entries_) {
        for (auto& entry : list) {
            if (entry.asset.get() == &asset) entry.asset.reset();
        }
    }
}

void ResourceStore::FileIndex::ForgetUnused() {
    for (auto& [path, list] : entries_) {
        for (auto& entry : list) {
            // A count of 1 means that the cache is the only holder. An asset held by another
            // cached one that is dropped later in this pass stays until the next call.
            if (entry.asset && entry.asset.use_count() == 1) entry.asset.reset();
        }
    }
}

ResourceStore::FileIndex& ResourceStore::Index() {
    if (!index_.IsCurrent() && !App::ContentPath().empty())
        index_.Scan(App::ContentPath() / "Resources");
    return index_;
}

void ResourceStore::Forget(const Asset& asset) {
    index_.Forget(asset);
    for (auto& bundle : bundles_) bundle->Forget(asset);
}

void ResourceStore::ForgetUnused() {
    index_.ForgetUnused();
    for (auto& bundle : bundles_) bundle->ForgetUnused();
}

void ResourceStore::Defer(std::function<void()> task) { deferred_.push_back(std::move(task)); }

void ResourceStore::RunDeferred() {
    if (deferred_.empty()) return;
    // The list is taken out first, because a task may call Defer, and growing the vector being
    // iterated would invalidate the loop.
    auto tasks = std::move(deferred_);
    deferred_.clear();
    for (auto& task : tasks) {
        try {
            // Caught for each task, so that one failing does not keep the rest from running.
            task();
        } catch (const std::exception& e) {
            Console::LogException(e.what());
        }
    }
}

}  // namespace eng
