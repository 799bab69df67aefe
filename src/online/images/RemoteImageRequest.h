#pragma once
// The handle of one picture request of RemoteImageService: done once the picture was read from
// the cache or downloaded, or the request failed. Error() is empty on success; then Bytes() hold
// a PNG file and Texture() decodes it. Routines can co_yield the handle. Main thread only.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "engine/AsyncOperation.h"
#include "engine/gfx/Texture2D.h"
#include "kernel/interfaces/IRemoteImages.h"

namespace online {

class RemoteImageRequest : public eng::AsyncOperation, public kernel::RemoteImageRequest {
public:
    explicit RemoteImageRequest(std::string url) : url_(std::move(url)) {}

    // The picture's address as the caller gave it.
    const std::string& Url() const { return url_; }
    // The address actually read: "file://" plus the cache file, or the download address.
    const std::string& RequestAddress() const { return requestAddress_; }
    bool FromCache() const { return fromCache_; }

    const std::string& Error() const { return error_; }
    std::size_t DownloadedBytes() const { return bytes_.size(); }
    std::string_view Bytes() const { return bytes_; }
    // The picture decoded; null (with the reason in `error`) when it does not decode.
    std::shared_ptr<eng::Texture2D> Texture(std::string* error = nullptr) const;

    bool Finished() const override { return IsDone(); }
    std::shared_ptr<eng::Texture2D> Picture() const override {
        return IsDone() && error_.empty() ? Texture() : nullptr;
    }

private:
    friend class RemoteImageService;
    void Fail(std::string error);
    void Succeed(std::string bytes);

    std::string url_;
    std::string requestAddress_;
    bool fromCache_ = false;
    std::string error_;
    std::string bytes_;
};

}  // namespace online
