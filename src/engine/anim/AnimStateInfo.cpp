/*
 * Matches a name against a state by its hash, without comparing text.
 */
#include "engine/anim/AnimStateInfo.h"

#include "engine/anim/Animator.h"

namespace eng {

bool AnimStateInfo::IsName(std::string_view name) const {
    const int hash = Animator::HashName(name);
    return hash == nameHash || hash == fullPathHash;
}

}  // namespace eng
