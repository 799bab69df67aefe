#pragma once
// The game's one start module, added by the kit's main controller from the template
// "GameStartModule": it binds the game-wide signals and data, fills the scene table, installs the
// character assets and the rules engine, attaches the title scene's module, turns multi-touch
// off, makes the player's character and starts the rules engine.
//
// Core may not name the contest or styling activities, so each row finds its scene module by
// registered name; a name not registered (an activity not built in) keeps its row with a plain
// scene module, warned.
// Its body is in game/core/start/GameStartModule.cpp, which wires the layer's sub-folders.
#include <memory>

#include "game/core/IMakeupRoleControl.h"
#include "kit/main/QuibStartModule.h"

namespace game {

class GameGlobalData;

class GameStartModule : public kit::QuibStartModule {
public:
    static constexpr const char* NAIL_ROOT_TEMPLATE = "nailRoot";

    void StartGame() override;

    // The global data made by InitDatas (null before).
    const std::shared_ptr<GameGlobalData>& GlobalData() const { return globalData_; }

protected:
    void InitSignals() override;
    void CleanSignals() override;
    void InitDatas() override;
    void CleanDatas() override;
    void InitSubModules() override;
    void CleanSubModules() override;
    void InitSceneModuleDatas() override;

private:
    void InitRole();
    void InitGLD();
    void AddSceneRow(kit::QuibSceneID id, const char* sceneName, const char* moduleName);

    std::shared_ptr<GameGlobalData> globalData_;
    std::shared_ptr<IMakeupRoleControl> makeupRoleControl_;
};

}  // namespace game
