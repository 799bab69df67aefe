#pragma once
// One row of the scene table: the scene's id, the engine scene to load, the scene module's class
// (a registered QuibSceneModuleBase subclass; none: the template's own one, else a plain one), the
// module's object template, and whether a switch into the scene waits for its set-up.
#include <string>
#include <utility>

#include "kit/base/KitTypes.h"
#include "meta/TypeInfo.h"

namespace kit {

struct QuibSceneModuleData {
    QuibSceneModuleData(QuibSceneID sceneId, std::string sceneName,
                        const meta::TypeInfo* moduleType, std::string moduleAssetPath)
        : sceneId(sceneId),
          sceneName(std::move(sceneName)),
          moduleType(moduleType),
          moduleAssetPath(std::move(moduleAssetPath)) {}

    QuibSceneID sceneId;
    std::string sceneName;
    const meta::TypeInfo* moduleType;
    std::string moduleAssetPath;
    bool waitInit = false;
};

}  // namespace kit
