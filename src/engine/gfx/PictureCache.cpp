/*
 * Looks a file up under the lock, decodes it outside the lock if it isn't there, then takes the
 * lock again to keep the result. The entries are ordered by last use, so room is made from the
 * front.
 */
#include "engine/gfx/PictureCache.h"

#include <algorithm>
#include <functional>

namespace eng::picture {

PictureCache& PictureCache::Shared() {
    static PictureCache cache;
    return cache;
}

std::shared_ptr<const Pixels> PictureCache::Decode(std::string_view bytes, std::string* error) {
    const std::size_t hash = std::hash<std::string_view>{}(bytes);
    {
        const std::lock_guard lock(mutex_);
        const auto found = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) {
            // The hash rules out most entries cheaply; comparing the bytes settles a collision.
            return e.hash == hash && e.bytes == bytes;
        });
        if (found != entries_.end()) {
            // Seen again: it moves to the latest place.
            std::rotate(found, found + 1, entries_.end());
            return entries_.back().pixels;
        }
    }
    std::optional<Pixels> decoded = picture::Decode(bytes, error);
    if (!decoded) return nullptr;
    // Flipped before it is shared, as the pixels are const from then on.
    FlipRows(*decoded);
    auto pixels = std::make_shared<const Pixels>(std::move(*decoded));
    if (static_cast<long long>(pixels->width) * pixels->height <= kMaxPixels) {
        Keep(hash, bytes, pixels);
    }
    return pixels;
}

void PictureCache::Keep(std::size_t hash, std::string_view bytes,
                        std::shared_ptr<const Pixels> pixels) {
    Entry entry{hash, std::string(bytes), std::move(pixels)};
    const std::lock_guard lock(mutex_);
    // This also bounds the loop below: with every entry dropped, bytes_ is 0 and the new entry
    // fits.
    if (entry.Size() > kBudgetBytes) return;
    std::size_t dropped = 0;
    while (bytes_ + entry.Size() > kBudgetBytes) bytes_ -= entries_[dropped++].Size();
    entries_.erase(entries_.begin(), entries_.begin() + static_cast<std::ptrdiff_t>(dropped));
    bytes_ += entry.Size();
    entries_.push_back(std::move(entry));
}

}  // namespace eng::picture
