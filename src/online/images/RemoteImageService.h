#pragma once
// Pictures from the internet (friends' photos, event banners, the player's picture) through a
// cache of PNG files in the data folder's "remote_images": a picture once downloaded is read from
// its file from then on; cached files never expire. Each call hands back its handle at once and
// completes it from a routine on the routine runner.
//
// Only http and https addresses are fetched, redirects included; a picture over kMaxImageBytes or
// not a PNG is not cached and fails the handle. A cache file is named by the SHA-256 of the
// address, so two addresses never share one; it is written atomically, and a cache file that no
// longer reads is deleted so that the next call downloads again. Picture addresses stay out of
// the log. Main thread only.
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/Routine.h"
#include "kernel/interfaces/AssetData.h"
#include "kernel/tasks/IRoutineRunner.h"
#include "online/images/RemoteImageRequest.h"

namespace online {

class RemoteImageService : public kernel::IRemoteImages {
public:
    static constexpr const char* Tag = "RemoteImageService";
    static constexpr const char* configBucketId = "storageBucketId";
    static constexpr const char* kCacheFolder = "remote_images";
    static constexpr std::size_t kMaxImageBytes = std::size_t{2} << 20;
    static constexpr int kMaxRedirects = 5;

    template <class I>
    void Inject(I& in) {
        in(routineRunner);
    }
    void PostConstruct() { Init(); }
    // Reads the bucket from the "connection" settings.
    void Init();

    // The bucket's base address on the storage service.
    std::string StorageUrl() const;
    // An Image entry's value is a full address, a ServerImage entry's a path in the bucket.
    [[nodiscard]] std::shared_ptr<RemoteImageRequest> LoadRemoteImage(
        const kernel::AssetData& entry) const;
    [[nodiscard]] std::shared_ptr<RemoteImageRequest> getCachedWWW(const std::string& url) const;
    std::shared_ptr<const kernel::RemoteImageRequest> LoadImage(
        const kernel::AssetData& entry) override {
        return LoadRemoteImage(entry);
    }
    std::shared_ptr<const kernel::RemoteImageRequest> LoadImageAt(const std::string& url) override {
        return getCachedWWW(url);
    }

    // The cache file of an address.
    static std::filesystem::path CachePath(const std::string& url);

    std::shared_ptr<kernel::IRoutineRunner> routineRunner;
    std::string bucketId;
    float requestTimeout_ = 30;  // real seconds per exchange

private:
    static eng::Routine ReadCache(std::shared_ptr<RemoteImageRequest> request,
                                  std::filesystem::path path, float timeout);
    static eng::Routine Download(std::shared_ptr<RemoteImageRequest> request,
                                 std::filesystem::path path, float timeout);
};

}  // namespace online
