#pragma once
// Base of everything loaded from content files or made at run time as an asset: text and data
// assets, object templates, textures and the kinds later subsystems add. Assets are shared: the
// resource store keeps one per file, and components hold them by std::shared_ptr.
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

namespace eng {

class Asset;
using AssetTest = bool (*)(const Asset&);

class Asset : public std::enable_shared_from_this<Asset> {
public:
    Asset();
    virtual ~Asset();
    Asset(const Asset&) = delete;
    Asset& operator=(const Asset&) = delete;

    // The last component of the path ("Button" for "UI/Button").
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    // Its path in the resources folder, without the file's kind ("UI/Button"); empty for assets
    // of asset bundles and for run-time assets.
    const std::string& Path() const { return path_; }
    // Set by the resource loader: the path and the name that follows from it.
    void SetPath(std::string path);

    // True once the asset bundle it came from was unloaded with its assets. Holders keep a valid
    // object, but the asset no longer counts as loaded.
    bool IsUnloaded() const { return unloaded_; }
    void MarkUnloaded() { unloaded_ = true; }

    // A number that identifies this asset while it lives, so that a copy of a scene object can
    // point at the same run-time asset.
    std::uint64_t Serial() const { return serial_; }
    // The live asset with that serial, or null.
    static std::shared_ptr<Asset> FindLive(std::uint64_t serial);

    // Another asset that the same file also gives, for typed loads that this one does not pass
    // (a picture file is also a sprite); null when there is none.
    virtual std::shared_ptr<Asset> Companion(AssetTest /*test*/) { return nullptr; }

private:
    std::string name_;
    std::string path_;
    std::uint64_t serial_;
    bool unloaded_ = false;
};

// An asset test used by loads that ask for one type among the files of a path.
template <class T>
bool IsAssetOf(const Asset& asset) {
    if constexpr (std::is_same_v<T, Asset>) {
        return true;
    } else {
        return dynamic_cast<const T*>(&asset) != nullptr;
    }
}

}  // namespace eng
