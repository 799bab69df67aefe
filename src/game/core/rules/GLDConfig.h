#pragma once
// Reads one of the rules engine's configuration documents. They ship with the game; a missing or
// unreadable one is logged as an error naming the unit, and the unit goes on with the record's
// defaults.
#include <string>
#include <string_view>

#include "engine/Console.h"
#include "kit/records/QuibData.h"

namespace game {

template <class T>
T LoadGLDConfig(std::string_view unit, std::string_view path) {
    if (std::optional<T> loaded = kit::QuibData::LoadFromJsonResource<T>(path))
        return std::move(*loaded);
    eng::Console::LogError(std::string(unit) + "->InitConfig: config [" + std::string(path) +
                           "] NOT loaded, the defaults are used");
    return T();
}

}  // namespace game
