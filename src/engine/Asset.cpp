/*
 * Registers each asset under a serial from construction to destruction, so that the number can be
 * turned back into a shared pointer.
 */
#include "engine/Asset.h"

#include <unordered_map>

namespace eng {

namespace {
std::uint64_t nextSerial = 1;
std::unordered_map<std::uint64_t, Asset*>& LiveAssets() {
    static std::unordered_map<std::uint64_t, Asset*> live;
    return live;
}
}  // namespace

Asset::Asset() : serial_(nextSerial++) { LiveAssets().emplace(serial_, this); }

Asset::~Asset() { LiveAssets().erase(serial_); }

void Asset::SetPath(std::string path) {
    const size_t slash = path.rfind('/');
    name_ = slash == std::string::npos ? path : path.substr(slash + 1);
    path_ = std::move(path);
}

std::shared_ptr<Asset> Asset::FindLive(std::uint64_t serial) {
    const auto it = LiveAssets().find(serial);
    // The map holds raw pointers, so locking the weak reference gives null for an asset that no
    // shared_ptr owns.
    return it == LiveAssets().end() ? nullptr : it->second->weak_from_this().lock();
}

}  // namespace eng
