#pragma once
// Reads a scene file of the usual form straight from the quick parser's tree (meta::JsonTree),
// keeping only the components' fields as Json: objects with "id", "name", "tag", "layer" (a whole
// number), "active", "transform" (arrays of numbers), "components" and "children", each key
// once. A file with anything else (a nested template, a value of another form, an unknown or
// repeated key, a problem of any kind) it leaves to DescriptionReader, which reads it whole and
// says what is wrong; what both read, they describe alike.
#include <memory>
#include <string>
#include <string_view>

#include "engine/ObjectDescription.h"

namespace eng {

class QuickSceneReader {
public:
    // True when the whole scene is in `out` (empty before); false, with `out` as it was, for a
    // file that is left to DescriptionReader.
    static bool Read(std::string_view text, const std::string& file,
                     std::weak_ptr<AssetLookup> bundle, ObjectDescription& out);
};

}  // namespace eng
