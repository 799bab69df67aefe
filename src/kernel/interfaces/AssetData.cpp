/*
 * Turns asset entries and their types into readable text.
 */
#include "kernel/interfaces/AssetData.h"

#include "foundation/text/Format.h"

namespace kernel {

std::string AssetTypeName(AssetType type) {
    switch (type) {
        case AssetType::Image:
            return "Image";
        case AssetType::Prefab:
            return "Prefab";
        case AssetType::String:
            return "String";
        case AssetType::ServerImage:
            return "ServerImage";
    }
    // Reached by a value outside the enumerators, such as 7 read from saved data, which gives "7".
    // Leaving out a default case lets compilers warn when a new enumerator is not handled.
    return std::to_string(static_cast<int32_t>(type));
}

std::string AssetData::ToString() const {
    return foundation::Format("[AssetData: Id={0}, Type={1}, Value={2}]", id,
                              AssetTypeName(assetType), value);
}

}  // namespace kernel
