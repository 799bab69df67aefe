/*
 * Turns a progress type into the key text that ProgressStateModel compares with restriction keys,
 * so changing a string here changes which restrictions match.
 */
#include "economy/models/ProgressType.h"

namespace economy {

std::string ProgressTypeName(ProgressType type) {
    switch (type) {
        case ProgressType::maxLevel:
            return "maxLevel";
        case ProgressType::rank:
            return "rank";
        case ProgressType::xp:
            return "xp";
        case ProgressType::topScore:
            return "topScore";
    }
    return std::to_string(static_cast<int32_t>(type));
}

}  // namespace economy
