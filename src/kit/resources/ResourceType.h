#pragma once
// The type an asset is asked for by: its full name as the registry spells it (the configuration's
// "Type" strings, "eng::TextAsset") and the engine's test for it.
#include <string_view>

#include "engine/Asset.h"
#include "meta/TypeName.h"

namespace kit {

struct ResourceType {
    std::string_view fullName;
    eng::AssetTest test;

    template <class T>
    static constexpr ResourceType Of() {
        return {meta::FullTypeName<T>(), &eng::IsAssetOf<T>};
    }
};

}  // namespace kit
