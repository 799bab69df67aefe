#pragma once
// Reads one of the rules engine's configuration documents. They ship with the game; a missing or
// unreadable one is logged as an error naming the unit, and the unit goes on with the record's
// defaults. One that holds a number beyond the rules' range is used as it is, with one warning.
#include <string>
#include <string_view>

#include "engine/Console.h"
#include "game/core/rules/GLDValueRange.h"
#include "kit/records/QuibData.h"

namespace game {

template <class T>
T LoadGLDConfig(std::string_view unit, std::string_view path) {
    if (std::optional<T> loaded = kit::QuibData::LoadFromJsonResource<T>(path)) {
        if (const std::string value = GLDValueOutOfRange(*loaded); !value.empty()) {
            eng::Console::LogWarning(std::string(unit) + "->InitConfig: config [" +
                                     std::string(path) + "] holds " + value +
                                     ", beyond the rules' range; results are held at their "
                                     "bounds");
        }
        return std::move(*loaded);
    }
    eng::Console::LogError(std::string(unit) + "->InitConfig: config [" + std::string(path) +
                           "] NOT loaded, the defaults are used");
    return T();
}

}  // namespace game
