#pragma once
// The module of the current scene: its scene-table row (set by the start module) and the scene's
// manager view (set when that view registers).
#include <optional>

#include "engine/Ref.h"
#include "kit/core/QuibModuleBase.h"
#include "kit/core/QuibSceneModuleData.h"

namespace kit {

class QuibGenericSceneBase;

class QuibSceneModuleBase : public QuibModuleBase {
public:
    // Owned by the world; null once gone.
    QuibGenericSceneBase* SceneManager() const { return m_SceneManager.Get(); }
    void SetSceneManager(QuibGenericSceneBase* manager);
    // Empty until the start module has given the row.
    const std::optional<QuibSceneModuleData>& Data() const { return m_Data; }
    void SetData(QuibSceneModuleData data) { m_Data = std::move(data); }

private:
    eng::Ref<QuibGenericSceneBase> m_SceneManager;
    std::optional<QuibSceneModuleData> m_Data;
};

}  // namespace kit
