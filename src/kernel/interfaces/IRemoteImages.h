#pragma once
// Pictures downloaded by address and kept in a disk cache, for event banners and friends'
// photos. The online services provide them; without them the null form serves, which finishes
// at once with no picture.
#include <memory>
#include <string>

#include "engine/gfx/Texture2D.h"
#include "kernel/interfaces/AssetData.h"

namespace kernel {

// One picture request.
class RemoteImageRequest {
public:
    virtual ~RemoteImageRequest() = default;
    [[nodiscard]] virtual bool Finished() const = 0;
    // The picture once finished; null before, and when the request produced none.
    [[nodiscard]] virtual std::shared_ptr<eng::Texture2D> Picture() const = 0;
};

// A request finished from the start.
class FinishedImageRequest : public RemoteImageRequest {
public:
    explicit FinishedImageRequest(std::shared_ptr<eng::Texture2D> picture = nullptr)
        : picture_(std::move(picture)) {}
    bool Finished() const override { return true; }
    std::shared_ptr<eng::Texture2D> Picture() const override { return picture_; }

private:
    std::shared_ptr<eng::Texture2D> picture_;
};

class IRemoteImages {
public:
    virtual ~IRemoteImages() = default;
    // The picture of an image entry, from the cache when it is there.
    [[nodiscard]] virtual std::shared_ptr<const RemoteImageRequest> LoadImage(
        const AssetData& asset) = 0;
    // The picture at an address, from the cache when it is there.
    [[nodiscard]] virtual std::shared_ptr<const RemoteImageRequest> LoadImageAt(
        const std::string& url) = 0;
};

// No downloads: every request is finished at once without a picture.
class NullRemoteImages : public IRemoteImages {
public:
    std::shared_ptr<const RemoteImageRequest> LoadImage(const AssetData&) override {
        return std::make_shared<FinishedImageRequest>();
    }
    std::shared_ptr<const RemoteImageRequest> LoadImageAt(const std::string&) override {
        return std::make_shared<FinishedImageRequest>();
    }
};

}  // namespace kernel
