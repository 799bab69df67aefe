/*
 * Ends a picture request one way or the other and decodes its bytes on demand; the outcome is
 * stored before Complete(), so whoever waits on the handle finds it there.
 */
#include "online/images/RemoteImageRequest.h"

namespace online {

std::shared_ptr<eng::Texture2D> RemoteImageRequest::Texture(std::string* error) const {
    if (!error_.empty()) {
        if (error) *error = error_;
        return nullptr;
    }
    // No decoded picture is kept here: each call decodes the bytes again.
    return eng::Texture2D::Decode(bytes_, error);
}

void RemoteImageRequest::Fail(std::string error) {
    error_ = std::move(error);
    bytes_.clear();
    Complete();
}

void RemoteImageRequest::Succeed(std::string bytes) {
    bytes_ = std::move(bytes);
    Complete();
}

}  // namespace online
