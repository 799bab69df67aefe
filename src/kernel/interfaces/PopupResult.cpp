/*
 * Maps each popup end result to its enumerator's name as a string literal, which the caller
 * neither copies nor frees.
 */
#include "kernel/interfaces/PopupResult.h"

namespace kernel {

const char* PopupEndResultName(PopupEndResult result) {
    switch (result) {
        case PopupEndResult::Unknown:
            return "Unknown";
        case PopupEndResult::Fail:
            return "Fail";
        case PopupEndResult::ContentConsumed:
            return "ContentConsumed";
        case PopupEndResult::Close:
            return "Close";
        case PopupEndResult::NoContent:
            return "NoContent";
    }
    // A value cast from a number outside the enumerators ends here.
    return "Unknown";
}

}  // namespace kernel
