#pragma once
// Pictures decoded lately, kept by their file's bytes: a scene's pictures are loaded again each
// time the scene opens, and copying the pixels of one seen before costs far less than decoding
// its file again. Only small pictures are kept (the content's sprites and icons), the latest
// first, within a fixed budget of bytes; a file is matched by its whole bytes, so a changed file
// is decoded anew.
//
// Threading: any thread may decode through the shared cache.
#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gfx/PictureCodec.h"

namespace eng::picture {

class PictureCache {
public:
    // Pictures of up to this many pixels are kept, up to this many bytes in all (file and pixels).
    static constexpr long long kMaxPixels = 256 * 256;
    static constexpr std::size_t kBudgetBytes = 4 * 1024 * 1024;

    static PictureCache& Shared();

    // As picture::Decode does; a small picture decoded before is copied from the cache.
    std::optional<Pixels> Decode(std::string_view bytes, std::string* error);

private:
    struct Entry {
        std::size_t hash;
        std::string bytes;
        Pixels pixels;
        std::size_t Size() const { return bytes.size() + pixels.rgba.size(); }
    };

    std::mutex mutex_;
    std::vector<Entry> entries_;  // the oldest first
    std::size_t bytes_ = 0;

    void Keep(std::size_t hash, std::string_view bytes, const Pixels& pixels);
};

}  // namespace eng::picture
