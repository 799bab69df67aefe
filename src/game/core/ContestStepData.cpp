/*
 * Builds a move's asset and item names from its type name and padded number. For Trapze 3 they are
 * "swing_dance03", "dancestep/swing_03" and "swing_003".
 */
#include "game/core/ContestStepData.h"

#include "game/core/ContestTypeExtension.h"
#include "game/core/PaddedNumber.h"

namespace game {

std::string ContestStepData::GetAnimationName() const {
    return std::string(ContestTypeExtension::GetName(type)) + "_dance" + PaddedNumber(index, 2);
}

std::string ContestStepData::GetTexturePath(ContestType type, int32_t index) {
    return "dancestep/" + std::string(ContestTypeExtension::GetName(type)) + "_" +
           PaddedNumber(index, 2);
}

// Three digits here, two in the other names, so they are not interchangeable.
std::string ContestStepData::GetItemID() const {
    return std::string(ContestTypeExtension::GetName(type)) + "_" + PaddedNumber(index, 3);
}

}  // namespace game
