/*
 * Holds the application's one static state, whose debug default follows NDEBUG.
 */
#include "engine/App.h"

namespace eng {

App::State App::state_;

bool App::BuiltForDebug() {
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

}  // namespace eng
