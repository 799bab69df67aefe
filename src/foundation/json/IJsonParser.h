// Turns JSON text into a document tree.
#pragma once

#include <string_view>

#include "foundation/json/DataElement.h"

namespace foundation::json {

class IJsonParser {
public:
    virtual ~IJsonParser() = default;
    // The document's root, or an empty pointer when the text holds none (empty, blank, or the
    // single value null). Throws JsonParseError for text that is not JSON.
    [[nodiscard]] virtual DataElementPtr Parse(std::string_view text) const = 0;
};

}  // namespace foundation::json
