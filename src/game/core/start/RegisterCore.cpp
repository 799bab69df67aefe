/*
 * Enters the core game types in the reflection registry, with a base class or interfaces where
 * they have any, and then hands the same registry to four further functions for the common, rules,
 * title and map types. One call to RegisterCore therefore covers the whole group. GameStartModule
 * looks up scene modules by name in the global registry, so registration has to come before it
 * builds its scene rows. At the end the JSON mapping of GameRoleData is instantiated.
 */
#include "game/core/start/RegisterCore.h"

#include "engine/EngineJson.h"
#include "engine/SceneObject.h"
#include "engine/gfx/Camera.h"
#include "game/core/GameAudioData.h"
#include "game/core/GameBackView.h"
#include "game/core/GameFixIphoneXTip.h"
#include "game/core/GameGenericSceneBase.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameRecordData.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/GameRoleData.h"
#include "game/core/GameRoleModule.h"
#include "game/core/GameSoundButton.h"
#include "game/core/GameStartLoadingEffect.h"
#include "game/core/GameStartModule.h"
#include "game/core/GameStartup.h"
#include "game/core/RoleSnapshotInfo.h"
#include "game/core/RoleSnapshoter.h"
#include "game/core/StylingProgressModule.h"
#include "game/core/StylingProgressSignals.h"
#include "game/core/common/RegisterCommon.h"
#include "game/core/map/RegisterMap.h"
#include "game/core/rules/GLDControl.h"
#include "game/core/rules/RegisterRules.h"
#include "game/core/title/RegisterTitle.h"
#include "meta/Json.h"
#include "meta/Registry.h"
#include "meta/TypeBuilder.h"

namespace game {

void RegisterCore(meta::Registry& registry) {
    registry.Type<GameStartup>().Base<eng::Behaviour>();
    registry.Type<GameStartLoadingEffect>().Base<eng::Behaviour>();
    registry.Type<GameStartModule>().Base<kit::QuibStartModule>();
    // Base and Implements chain on one entry, so this type can carry both a parent class and the
    // back button interface.
    registry.Type<GameGenericSceneBase>()
        .Base<kit::QuibGenericSceneBase>()
        .Implements<kernel::IBackButtonListener>();
    registry.Type<GameBackView>()
        .Base<presentation::GameView>()
        .Implements<kernel::IBackButtonListener>();
    registry.Type<GameRoleData>().Implements<data::IStateData>();
    registry.Type<GameRoleModule>();
    registry.Type<GameRecordData>().Implements<data::IStateData>();
    // GameStartModule binds this model under the same interface, IGameRecordStore.
    registry.Type<GameRecordStateModel>().Implements<kernel::IGameRecordStore>();
    registry.Type<GameGlobalData>().Base<kit::QuibGlobalData>();
    registry.Type<GameAudioData>().Implements<kit::IQuibAudioData>();
    registry.Type<GameSoundButton>().Base<kit::QuibUINormalButton>();
    registry.Type<GameFixIphoneXTip>().Base<eng::Behaviour>();
    registry.Type<RoleSnapshoter>().Base<eng::DataAsset>();
    registry.Type<RoleSnapshotInfo>().Base<eng::DataAsset>();
    registry.Type<StylingProgressInitSignal>();
    registry.Type<StylingProgressAddStepSignal>();
    registry.Type<StylingProgresssReachSignal>();
    registry.Type<StylingProgresssCompletedSignal>();
    registry.Type<StylingProgresssCleanSignal>();
    registry.Type<StylingProgressModule>().Base<kit::QuibModuleBase>();
    // GLDControl and GLDModule, which GameStartModule uses, are entered by RegisterRules and not
    // in the list above.
    RegisterCommon(registry);
    RegisterRules(registry);
    RegisterTitle(registry);
    RegisterMap(registry);
}

}  // namespace game

// The JSON mappings of the records that the models and loaders read and write through header
// templates, for the files that use them without meta/Json.h (see meta/JsonMapping.h).
template struct meta::JsonMappingOf<game::GameRoleData>;
