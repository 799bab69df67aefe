#pragma once
// The stored row of a state record read field by field, for models whose record must not lose
// the player's progress to one bad value: when the row is a JSON object that does not read as a
// whole, every field that reads is kept and the first that did not is named in a warning.
#include <string>

#include "meta/JsonMapping.h"

namespace data {

// The fields of `text` that read, into `part` (a fresh record of the mapping's type); false when
// the text is no JSON object, so that nothing of it can be kept.
bool ReadStateInPart(const std::string& stateName, const std::string& text,
                     const meta::JsonMapping& mapping, void* part);

}  // namespace data
