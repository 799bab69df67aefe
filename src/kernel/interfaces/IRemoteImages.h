#pragma once
// Pictures downloaded by address and kept in a disk cache, for event banners and friends'
// photos (the online services would provide them; until then the null form serves, which
// finishes at once with no picture).
#include <memory>
#include <string>

#include "engine/gfx/Texture2D.h"
#include "kernel/managers/AssetData.h"

namespace kernel {

// One download: done once it ended; the picture when it produced one.
struct RemoteImageRequest {
    bool done = false;
    std::shared_ptr<eng::Texture2D> texture;
};

class IRemoteImages {
public:
    virtual ~IRemoteImages() = default;
    // The picture of an image entry, from the cache when it is there.
    [[nodiscard]] virtual std::shared_ptr<const RemoteImageRequest> LoadRemoteImage(
        const AssetData& asset) = 0;
    // The picture at an address, from the cache when it is there.
    [[nodiscard]] virtual std::shared_ptr<const RemoteImageRequest> GetCachedWww(
        const std::string& url) = 0;
};

// No downloads: every request is done at once without a picture.
class NullRemoteImages : public IRemoteImages {
public:
    std::shared_ptr<const RemoteImageRequest> LoadRemoteImage(const AssetData&) override {
        return Done();
    }
    std::shared_ptr<const RemoteImageRequest> GetCachedWww(const std::string&) override {
        return Done();
    }

private:
    static std::shared_ptr<const RemoteImageRequest> Done() {
        return std::make_shared<RemoteImageRequest>(RemoteImageRequest{true, nullptr});
    }
};

}  // namespace kernel
