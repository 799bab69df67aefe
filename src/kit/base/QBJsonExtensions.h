#pragma once
// The kit's one test of a JSON key: the value is present, is an object and has the key.
// QBTool::JSContainsKey gives the same answer.
#include <string_view>

#include "meta/JsonFwd.h"

namespace kit {

class QBJsonExtensions {
public:
    [[nodiscard]] static bool ContainsKey(const meta::Json* data, std::string_view key);
};

}  // namespace kit
