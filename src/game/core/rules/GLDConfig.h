#pragma once
// Reads one of the rules engine's configuration documents. They ship with the game; a missing or
// unreadable one is logged as an error naming the unit, and the unit goes on with the record's
// defaults; so is one that reads but lacks a key or holds a list empty (naming the key), and the
// defaults stand in for what it lacks. One that holds a number beyond the rules' range is used as
// it is, with one warning.
#include <string>
#include <string_view>

#include "engine/Console.h"
#include "game/core/rules/GLDValueRange.h"
#include "kit/records/QuibData.h"

namespace game {

template <class T>
T LoadGLDConfig(std::string_view unit, std::string_view path) {
    std::string missingKey;
    if (std::optional<T> loaded = kit::QuibData::LoadConfigFromJsonResource<T>(path, missingKey)) {
        if (!missingKey.empty()) {
            eng::Console::LogError(std::string(unit) + "->InitConfig: config [" +
                                   std::string(path) + "] lacks [" + missingKey +
                                   "] or holds it empty, the defaults stand in");
        }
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
