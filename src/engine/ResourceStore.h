#pragma once
// The running engine's resources: an index of the files under <content>/Resources (read on first
// use), one cached asset per file, the asset bundles that are loaded, and the asynchronous loads
// and unloads that finish in the next SceneLoads phase. Reached through Resources and AssetBundle.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AssetKinds.h"
#include "engine/AssetLookup.h"

namespace eng {

class AssetBundle;
class Engine;

class ResourceStore : public AssetLookup {
public:
    explicit ResourceStore(Engine& engine);
    ~ResourceStore() override;
    static ResourceStore& Current();

    // The first asset at `path` that passes `test`. Missing files give null and a warning; a
    // path that would leave the folder gives null and an error.
    std::shared_ptr<Asset> Find(std::string_view path, AssetTest test) override;
    bool Exists(std::string_view path);
    // Every asset at or below `folder` that passes `test`, ordered by path.
    std::vector<std::shared_ptr<Asset>> FindAll(std::string_view folder, AssetTest test);
    // Forgets the cached asset; the next load reads its file again. Holders keep theirs.
    void Forget(const Asset& asset);
    // Forgets every cached asset that nobody else holds (resources and bundles alike).
    void ForgetUnused();

    // Runs `task` in the next SceneLoads phase (tasks added during the phase wait one more).
    void Defer(std::function<void()> task);

    std::vector<std::shared_ptr<AssetBundle>>& Bundles() { return bundles_; }

    // A cache of the files of one folder tree, by path without the kind ending.
    class FileIndex {
    public:
        struct Entry {
            std::filesystem::path file;
            const AssetKinds::Kind* kind;
            std::shared_ptr<Asset> asset;
            bool failed = false;
            bool loading = false;
        };
        // Reads `root` (again when the kinds changed); files named in `skip` are left out.
        void Scan(const std::filesystem::path& root, std::string_view skip = {});
        std::vector<Entry>* At(const std::string& path);
        std::map<std::string, std::vector<Entry>>& All() { return entries_; }
        // Drops the cached asset, or every cached asset that nobody else holds.
        void Forget(const Asset& asset);
        void ForgetUnused();
        bool IsCurrent() const { return version_ == AssetKinds::Version(); }

    private:
        std::map<std::string, std::vector<Entry>> entries_;
        int version_ = 0;
    };

    // Loads (or takes from the cache) the asset of one index entry; null when the file is broken.
    static std::shared_ptr<Asset> LoadEntry(FileIndex::Entry& entry, const std::string& path,
                                            const std::weak_ptr<AssetLookup>& bundle, bool setPath);

private:
    void RunDeferred();
    // The index of the resources folder, read when first needed; empty without a content folder.
    FileIndex& Index();

    FileIndex index_;
    std::vector<std::shared_ptr<AssetBundle>> bundles_;
    std::vector<std::function<void()>> deferred_;
};

}  // namespace eng
