/*
 * Copies the record through its JSON text, and by plain assignment when that text cannot be read
 * back.
 */
#include "game/core/rules/GLDStateData.h"

#include "meta/Json.h"

namespace game {

std::unique_ptr<data::IStateData> GLDStateData::Clone() const {
    auto copy = std::make_unique<GLDStateData>();
    if (!meta::FromJsonText(meta::ToJsonText(*this), *copy)) *copy = *this;
    return copy;
}

}  // namespace game
