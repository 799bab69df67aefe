/*
 * Tests for a JSON key, checking for null first so that a null pointer is never dereferenced.
 */
#include "kit/base/QBJsonExtensions.h"

#include "meta/Json.h"

namespace kit {

bool QBJsonExtensions::ContainsKey(const meta::Json* data, std::string_view key) {
    return data && data->is_object() && data->contains(key);
}

}  // namespace kit
