#pragma once
// The kit's start module: owns the scene table and the current scene's module, binds the kit's
// scene and popup signals, and attaches the first scene's module when the game starts. The game
// derives its own start module from it and fills the table.
#include <optional>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "kit/core/QuibModuleBase.h"
#include "kit/screens/QuibSceneModuleBase.h"

namespace kit {

class QuibStartModule : public QuibModuleBase {
public:
    static constexpr const char* EMPTY_SCENE_NAME = "Empty";

    // Rows in insertion order; ids are unique (a second row of an id is refused with an error).
    const std::vector<QuibSceneModuleData>& SceneConfigDataDic() const { return m_ConfigDataDic; }
    void AddSceneModuleData(QuibSceneModuleData row);
    // Owned by this module's table; null for an unknown id.
    const QuibSceneModuleData* GetSceneModuleData(QuibSceneID id) const;
    bool GetSceneWaitInit(QuibSceneID id) const;
    // Owned by the world; null when no scene module is live.
    QuibSceneModuleBase* CurrSceneModule() const { return m_CurrSceneModule.Get(); }

    // Attaches the row's module (no engine scene); false without a row or when refused.
    [[nodiscard]] bool LoadSceneModule(QuibSceneID id);
    // Removes the current module (its Clean stages run, its object goes); false when none.
    bool UnloadCurrSceneModule();
    // The module, then the row's engine scene, replacing the loaded scenes.
    void LoadScene(QuibSceneID id);
    eng::Routine LoadSceneAsync(QuibSceneID id);
    // "Empty", replacing the loaded scenes, then the current module goes.
    void UnloadCurrScene();
    eng::Routine UnloadCurrSceneAsync();
    // The current scene's manager clears itself, then its engine scene is unloaded.
    eng::Routine ClearCurrSceneAsync();

    virtual void StartGame();
    // The first row's module, without loading its engine scene (the framework opened it).
    void LoadFirstSceneModule();

protected:
    void InitSignals() override;
    void CleanSignals() override;
    void InitDatas() override;
    void CleanDatas() override;
    void InitSubModules() override;
    void CleanSubModules() override;
    // Fills the table.
    virtual void InitSceneModuleDatas() = 0;

public:
    // The error line of an id without a row.
    void LogNoRow(QuibSceneID id) const;

private:
    std::vector<QuibSceneModuleData> m_ConfigDataDic;
    eng::Ref<QuibSceneModuleBase> m_CurrSceneModule;
};

}  // namespace kit
