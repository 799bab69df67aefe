#include "foundation/log/LoggerModules.h"

#include <array>

#include "foundation/log/CoreLogger.h"

namespace foundation {

namespace {

// One initialiser for all six, so their order does not depend on which one is read first.
const std::array<int, 6> kIndices = {
    CoreLogger::RegisterModule("SceneManager"), CoreLogger::RegisterModule("SocialServices"),
    CoreLogger::RegisterModule("AssetManager"), CoreLogger::RegisterModule("GameApplication"),
    CoreLogger::RegisterModule("Tasks"),        CoreLogger::RegisterModule("InputSystem"),
};

}  // namespace

const int LoggerModules::SceneManager = kIndices[0];
const int LoggerModules::SocialServices = kIndices[1];
const int LoggerModules::AssetManager = kIndices[2];
const int LoggerModules::GameApplication = kIndices[3];
const int LoggerModules::Tasks = kIndices[4];
const int LoggerModules::InputSystem = kIndices[5];

void LoggerModules::Register() {
    // Reading the table keeps this file linked in; its initialiser has registered the modules.
    (void)kIndices;
}

}  // namespace foundation
