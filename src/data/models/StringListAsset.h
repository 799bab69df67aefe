#pragma once
// A data asset that holds a list of texts (for example the resource and bundle names a scene
// loads first): {"type": "data::StringListAsset", "fields": {"strings": [...]}}.
#include <string>
#include <vector>

#include "engine/DataAsset.h"

namespace data {

class StringListAsset : public eng::DataAsset {
public:
    std::vector<std::string> strings;

    template <class V>
    void Fields(V& v) {
        v("strings", strings);
    }
};

}  // namespace data
