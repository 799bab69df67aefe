#pragma once
// Pictures decoded lately, kept by their file's bytes: a scene's pictures are loaded again each
// time the scene opens, and taking the pixels of one seen before costs far less than decoding
// its file again. Only small pictures are kept (the content's sprites and icons), the latest
// first, within a fixed budget of bytes; a file is matched by its whole bytes, so a changed file
// is decoded anew.
//
// The pixels are kept as textures keep theirs, the bottom row first, and are never changed once
// decoded: the textures loaded from a file share them with the cache (a texture takes its own
// copy before it writes), so that a picture on screen and kept here is in memory once.
//
// Threading: any thread may decode through the shared cache.
#include <cstddef>
#include <memory>
#include <mutex>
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

    // As picture::Decode does, but the bottom row first; null on failure. A small picture
    // decoded before is shared from the cache.
    std::shared_ptr<const Pixels> Decode(std::string_view bytes, std::string* error);

private:
    struct Entry {
        std::size_t hash;
        std::string bytes;
        std::shared_ptr<const Pixels> pixels;
        std::size_t Size() const { return bytes.size() + pixels->rgba.size(); }
    };

    std::mutex mutex_;
    std::vector<Entry> entries_;  // the oldest first
    std::size_t bytes_ = 0;

    void Keep(std::size_t hash, std::string_view bytes, std::shared_ptr<const Pixels> pixels);
};

}  // namespace eng::picture
