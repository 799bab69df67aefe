/*
 * Checks a configuration text against the collected keys in their listed order and reports the
 * first failure.
 */
#include "kit/records/QuibConfigKeys.h"

#include "meta/Json.h"

namespace kit {

std::string QuibConfigKeys::FirstMissing(std::string_view text) const {
    meta::Json document;
    const bool object = meta::ParseJson(text, document) && document.is_object();
    for (const Key& key : keys_) {
        // Unparsable text therefore reports the first key; a record without keys passes any text.
        if (!object) return std::string(key.name);
        const auto found = document.find(std::string(key.name));
        if (found == document.end() || found->is_null()) return std::string(key.name);
        if (key.list && (!found->is_array() || found->empty())) return std::string(key.name);
    }
    return {};
}

}  // namespace kit
