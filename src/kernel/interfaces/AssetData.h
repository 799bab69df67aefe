#pragma once
// An asset entry that saved player records carry (a profile image, for one): what kind of asset
// it is and where to find it. Saved as JSON by its field names.
#include <cstdint>
#include <string>

namespace kernel {

enum class AssetType : int32_t { Image = 0, Prefab = 1, String = 2, ServerImage = 3 };

// The enumerator's name, e.g. "Image"; the number for a value without one.
std::string AssetTypeName(AssetType type);

struct AssetData {
    std::string id;
    AssetType assetType = AssetType::Image;
    std::string value;

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("assetType", assetType);
        v("value", value);
    }

    // A new record with the same three fields.
    [[nodiscard]] AssetData Clone() const { return *this; }
    // "[AssetData: Id=..., Type=Image, Value=...]"
    std::string ToString() const;

    friend bool operator==(const AssetData&, const AssetData&) = default;
};

}  // namespace kernel
