#pragma once
// Names the object template of a view list's items: the template itself when the content set
// it, else its resource path for loading it when needed.
#include <memory>
#include <string>

#include "engine/ObjectTemplate.h"

namespace data {

struct PrefabData {
    std::shared_ptr<eng::ObjectTemplate> itemPrefab;  // none: load itemPrefabPath
    std::string itemPrefabPath;

    template <class V>
    void Fields(V& v) {
        v("itemPrefab", itemPrefab);
        v("itemPrefabPath", itemPrefabPath);
    }
};

}  // namespace data
