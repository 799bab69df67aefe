#pragma once
// The foundation tests run without a main of their own; tests that load engine content or copy
// scene objects register the engine's types (and file kinds) through this, once per program.
#include "engine/RegisterEngine.h"
#include "meta/Registry.h"

namespace foundationtest {

inline void RegisterEngineTypes() {
    static const bool registered = (eng::RegisterEngine(meta::Registry::Global()), true);
    (void)registered;
}

}  // namespace foundationtest
