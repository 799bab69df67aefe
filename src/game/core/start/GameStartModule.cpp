/*
 * Sets up the game's bindings and then brings up its main character and rules engine. Signals,
 * data and sub-modules each have an Init method that calls the base class first and a Clean method
 * that calls it last. StartGame relies on their work: InitRole and InitGLD fetch from QuibRoot
 * what must have been bound by then. globalData_, made in InitDatas, links the two halves, since
 * InitRole reads the main role from it.
 */
#include "game/core/GameStartModule.h"

#include <string>

#include "engine/Console.h"
#include "engine/Input.h"
#include "engine/ObjectTemplate.h"
#include "engine/Resources.h"
#include "game/core/GameAudioData.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/GameRoleModule.h"
#include "game/core/ShapingRoleData.h"
#include "game/core/common/GameCenterRecordModel.h"
#include "game/core/common/GroupItemStateModel.h"
#include "game/core/map/MapAvatarModule.h"
#include "game/core/rules/GLDControl.h"
#include "game/core/rules/GLDModule.h"
#include "game/core/rules/GLDNotificationCommand.h"
#include "kit/audio/IQuibAudioData.h"
#include "kit/core/QuibModuleContainer.h"
#include "kit/resources/QuibLoad.h"
#include "kit/role/QuibAssetModule.h"
#include "kit/role/QuibAssetSignals.h"
#include "kit/role/QuibRoleControl.h"
#include "kit/role/QuibRoleEntity.h"
#include "kit/role/QuibRoleShadow.h"
#include "kit/shots/SaveImageCommand.h"
#include "kit/shots/SaveImageSignal.h"
#include "kit/touch/GestureSignals.h"
#include "meta/Registry.h"

namespace game {

using kit::QuibSceneID;

namespace {
void Warn(const std::string& operation, const std::string& problem) {
    eng::Console::LogWarning("GameStartModule->" + operation + ": " + problem);
}
}  // namespace

void GameStartModule::InitSignals() {
    QuibStartModule::InitSignals();
    Bind<kit::SaveImageSignal>();
    BindCommand<kit::SaveImageSignal, kit::SaveImageCommand>();
    BindCommand<kit::RequestGeneralLocalNotificationSignal, GLDNotificationCommand>();
}

void GameStartModule::CleanSignals() {
    Unbind<kit::SaveImageSignal>();
    QuibStartModule::CleanSignals();
}

void GameStartModule::InitDatas() {
    // The engine's value types map to JSON by the engine's own converters.
    QuibStartModule::InitDatas();
    // One object is bound under both its base and its own type, so code asking for either shares
    // the same state.
    globalData_ = std::make_shared<GameGlobalData>();
    BindValue<kit::QuibGlobalData>(globalData_);
    BindValue<GameGlobalData>(globalData_);
    BindType<kit::IQuibAudioData, GameAudioData>();
    // Also the record the games service keeps the age gate's answer in.
    Bind<GameRecordStateModel, kernel::IGameRecordStore>();
    Bind<GameRoleModule>();
    Bind<GroupItemStateModel>();
    Bind<GameCenterRecordModel>();
}

void GameStartModule::CleanDatas() {
    Unbind<kit::QuibGlobalData>();
    Unbind<GameGlobalData>();
    Unbind<kit::IQuibAudioData>();
    Unbind<GameRecordStateModel>();
    // One Bind call in InitDatas gave the record model two keys, its own type and this interface,
    // and each key is unbound by itself.
    Unbind<kernel::IGameRecordStore>();
    Unbind<GameRoleModule>();
    Unbind<GroupItemStateModel>();
    Unbind<GameCenterRecordModel>();
    QuibStartModule::CleanDatas();
}

// The module type is looked up by its name in the global registry, so it has to be registered
// before this runs. An unknown name gives a warning, and the row is still added with a null
// module.
void GameStartModule::AddSceneRow(QuibSceneID id, const char* sceneName, const char* moduleName) {
    const meta::TypeInfo* module = meta::Registry::Global().FindByName(moduleName);
    if (!module) {
        Warn("InitSceneModuleDatas", std::string("scene module [") + moduleName + "] of scene [" +
                                         kit::QuibSceneIDName(id) + "] is not available");
    }
    AddSceneModuleData({id, sceneName, module, ""});
}

void GameStartModule::InitSceneModuleDatas() {
    // The first row is the first scene.
    AddSceneRow(QuibSceneID::CoverPage, "CoverPage", "game::CoverPageSceneModule");
    AddSceneRow(QuibSceneID::Map, "Map", "game::MapSceneModule");
    AddSceneRow(QuibSceneID::ContestReplay, "ContestReplay", "game::ContestSceneModule");
    AddSceneRow(QuibSceneID::Contest, "Contest", "game::ContestSceneModule");
    AddSceneRow(QuibSceneID::CoverShoot, "CoverShoot", "game::QuibCoverShootModule");
    // The four styling ids share one scene and one module, so the id is what tells their rows
    // apart.
    for (QuibSceneID styling :
         {QuibSceneID::Dressup, QuibSceneID::Makeup, QuibSceneID::Hair, QuibSceneID::Clinic})
        AddSceneRow(styling, "StylingScene", "game::StylingSceneModule");
}

void GameStartModule::InitSubModules() {
    QuibStartModule::InitSubModules();
    BindSubModule<role::QuibAssetModule>(std::string_view());
    BindSubModule<GLDModule>(std::string_view());
    BindSubModule<MapAvatarModule>(std::string_view());
}

void GameStartModule::CleanSubModules() {
    UnbindSubModule<GLDModule>();
    UnbindSubModule<MapAvatarModule>();
    // Bound first, the asset module is released last, after the rules and map avatar modules.
    UnbindSubModule<role::QuibAssetModule>();
    QuibStartModule::CleanSubModules();
}

// The character is made before the rules engine starts, and a failure in InitRole does not keep
// InitGLD from running.
void GameStartModule::StartGame() {
    QuibStartModule::StartGame();
    eng::Input::SetMultiTouchEnabled(false);
    InitRole();
    InitGLD();
}

// Without the role control, the role record, a main role name or the character itself, an error is
// logged and the method returns. A missing shadow, nail template or make-up control costs just
// that part, with a warning, and the rest goes on.
void GameStartModule::InitRole() {
    if (auto* load = kit::QuibRoot::GetInstance<role::QuibAssetLoadConfigHolderSignal>())
        load->Dispatch(std::string());
    auto* roleControl = kit::QuibRoot::GetInstance<role::QuibRoleControl>();
    auto* roleModule = kit::QuibRoot::GetInstance<GameRoleModule>();
    if (!roleControl || !roleModule || !globalData_ || globalData_->MainRoleNames().empty()) {
        eng::Console::LogError(
            "GameStartModule->InitRole: the role control, the role record or "
            "the main role is missing, no character is made!");
        return;
    }
    // The first entry is the main role; the check above keeps front() off an empty list. Its first
    // half finds the config id, its second is passed on as the name.
    const GameGlobalData::MainRoleName& main = globalData_->MainRoleNames().front();
    const std::optional<std::string> configId = globalData_->GetRoleConfigID(main.first);
    role::QuibRoleEntity* character =
        configId ? roleControl->GetOrCreateMainRole(*configId, main.second, true) : nullptr;
    if (!character) {
        // The start goes on without her; the scenes find no current role.
        eng::Console::LogError("GameStartModule->InitRole: the main role [" + main.second +
                               "] cannot be made!");
        return;
    }
    roleControl->SetCurRole(character);

    if (role::QuibRoleShadow* shadow = character->Shadow()) {
        shadow->EnableFollowFreezeY(0);
    } else {
        Warn("InitRole", "the main role has no shadow");
    }
    // Loading the template first tells whether it exists before a copy is attached to the
    // character's object.
    if (eng::Resources::Load<eng::ObjectTemplate>(NAIL_ROOT_TEMPLATE)) {
        kit::QuibLoad::Instantiate(NAIL_ROOT_TEMPLATE, character->Owner(),
                                   kit::QuibLoad::TransStayOption::Non);
    } else {
        Warn("InitRole", std::string("the object template [") + NAIL_ROOT_TEMPLATE +
                             "] is missing, the main role has no nails");
    }
    makeupRoleControl_ = IMakeupRoleControl::Create();
    if (makeupRoleControl_) {
        // The control is given its character and the make-up data before Load puts them to use.
        makeupRoleControl_->SetRole(character, roleModule->MakeUpData());
        makeupRoleControl_->Load();
    } else {
        Warn("InitRole", std::string("the make-up control [") + IMakeupRoleControl::kTypeName +
                             "] is not available, the saved make-up is not applied");
    }
    // The body settings are not saved; the saved look gives them again.
    ShapingRoleData shaping;
    // A plain pointer is enough, as shaping is a local that ends with this method while
    // globalData_ stays held by the module.
    shaping.gameGlobalData = globalData_.get();
    shaping.Load(character, roleModule->CurRoleIndex());
}

void GameStartModule::InitGLD() {
    if (auto* rules = kit::QuibRoot::GetInstance<GLDControl>()) {
        rules->Startup();
    } else {
        eng::Console::LogError("GameStartModule->InitGLD: there is no rules engine!");
    }
}

}  // namespace game
