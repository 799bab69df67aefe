#pragma once
// Downloaded asset bundles kept on disk in the data folder, by address and version:
//   <data>/BundleCache/<key of the address>/<version>/   the unpacked bundle folder
// A load asks the cache first; a miss downloads the packed bundle (see PackedBundle.h), unpacks
// it into a fresh folder, renames that into place and loads it as an AssetBundle, so a bundle
// dropped from memory comes back from disk without asking the server.
//
// A reply that is not a packed bundle, holds an entry that would leave its folder, or grows past
// the reply cap (checked every frame while it arrives) is refused: the load fails and nothing is
// kept. Main thread only.
// Its body is in engine/frame/BundleCache.cpp, which wires the floors above the root.
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/AssetBundle.h"
#include "engine/AsyncOperation.h"

namespace eng {

class WebRequest;

// A load from the cache or the server that finishes in a later SceneLoads phase. Bundle() is
// null until then, and stays null when it failed; Error() then says why.
class BundleDownload : public AsyncOperation {
public:
    BundleDownload(std::string url, int version) : url_(std::move(url)), version_(version) {}

    const std::string& Url() const { return url_; }
    int Version() const { return version_; }
    const std::shared_ptr<AssetBundle>& Bundle() const { return bundle_; }
    const std::string& Error() const { return error_; }
    // True when the bundle came from disk, without a request.
    bool FromCache() const { return fromCache_; }

private:
    friend class BundleCache;
    void Succeed(std::shared_ptr<AssetBundle> bundle);
    void Fail(std::string error);

    std::string url_;
    int version_;
    std::shared_ptr<AssetBundle> bundle_;
    std::string error_;
    bool fromCache_ = false;
    std::shared_ptr<WebRequest> web_;
};

class BundleCache {
public:
    // The largest reply accepted by default.
    static constexpr std::size_t kDefaultMaxReplyBytes = 64u * 1024u * 1024u;

    // <data>/BundleCache.
    static std::filesystem::path Root();
    // True once the engine runs with a data folder in which the cache can live.
    static bool Ready();
    // Whether the bundle of that address and version is on disk.
    static bool IsCached(const std::string& url, int version);
    // The folder of the bundle of that address and version (it may not exist).
    static std::filesystem::path Folder(const std::string& url, int version);
    // Removes every cached bundle that is not loaded (a loaded one still reads its files); false
    // when something could not be removed.
    [[nodiscard]] static bool ClearCache();
    static std::shared_ptr<BundleDownload> LoadFromCacheOrDownload(std::string url, int version);

    static std::size_t MaxReplyBytes() { return maxReplyBytes_; }
    // Changes the cap of later downloads (tests use small ones).
    static void SetMaxReplyBytes(std::size_t bytes) { maxReplyBytes_ = bytes; }

private:
    // Checks the running download once per SceneLoads phase until it ends.
    static void Watch(std::shared_ptr<BundleDownload> download);
    static void Store(const std::shared_ptr<BundleDownload>& download);
    static void LoadFolder(const std::shared_ptr<BundleDownload>& download);

    static std::size_t maxReplyBytes_;
};

}  // namespace eng
