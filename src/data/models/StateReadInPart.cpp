/*
 * Gives a state row a second chance after its whole read failed: the text must still parse to a
 * JSON object, and field errors end in a warning, not a refusal.
 */
#include "data/models/StateReadInPart.h"

#include "engine/Console.h"
#include "meta/Json.h"

namespace data {

bool ReadStateInPart(const std::string& stateName, const std::string& text,
                     const meta::JsonMapping& mapping, void* part) {
    meta::Json json;
    if (!meta::ParseJson(text, json) || !json.is_object()) return false;
    meta::ReadContext context;
    mapping.read(json, part, context);
    eng::Console::LogWarning(stateName +
                             " read in part, the other fields kept: " + context.FirstErrorText());
    return true;
}

}  // namespace data
