/*
 * Forwards string lookups to QuibLocalization and keeps no state; Localize is Get by another name,
 * and Format fills in the text that Get returns.
 */
#pragma once
// The game code's entry to the kit's string table.
#include <string>
#include <string_view>

#include "foundation/text/Format.h"
#include "kit/localisation/QuibLocalization.h"

namespace kit {

class GameLocalization {
public:
    [[nodiscard]] static std::string Get(std::string_view key) {
        return QuibLocalization::Get(key);
    }
    template <class... Args>
    [[nodiscard]] static std::string Format(std::string_view key, const Args&... parameters) {
        // The table's text is the format string, so its placeholders must suit the arguments.
        return foundation::Format(Get(key), parameters...);
    }
    [[nodiscard]] static std::string Localize(std::string_view key) { return Get(key); }
    static constexpr bool isActive = true;
};

}  // namespace kit
