/*
 * Enters the camera, photo, filter, sticker and upload types in the registry in one straight pass,
 * naming for each component the class it builds on. It keeps no state of its own and works only on
 * the registry it is handed.
 */
#include "game/styling/covershoot/RegisterCoverEditor.h"

#include "engine/EngineJson.h"
#include "game/styling/covershoot/CSUpLoadingPanel.h"
#include "game/styling/covershoot/ContestFilterItemView.h"
#include "game/styling/covershoot/ContestFilterStickerView.h"
#include "game/styling/covershoot/ContestStickerItemView.h"
#include "game/styling/covershoot/ContestStickerOperateDragButton.h"
#include "game/styling/covershoot/ContestStickerOperateItemView.h"
#include "game/styling/covershoot/ContestStickerSaveInfo.h"
#include "game/styling/covershoot/CoverShootCameraControl.h"
#include "game/styling/covershoot/CoverShootPhotoView.h"
#include "meta/Registry.h"
#include "meta/TypeBuilder.h"

namespace game {

void RegisterCoverEditor(meta::Registry& registry) {
    // The only entry here without a base: it is a record, not a component.
    registry.Type<ContestStickerSaveInfo>();
    registry.Type<CoverShootCameraControl>().Base<presentation::GameView>();
    registry.Type<CoverShootPhotoView>().Base<presentation::GameView>();
    registry.Type<ContestFilterStickerView>().Base<presentation::GameView>();
    registry.Type<ContestStickerOperateItemView>().Base<presentation::GameView>();
    // This entry and the next two name kit button classes as their base, where the other
    // components name GameView.
    registry.Type<ContestStickerOperateDragButton>().Base<kit::QuibUIDragButton>();
    registry.Type<ContestStickerItemView>().Base<kit::QuibScrollDragButton>();
    registry.Type<ContestFilterItemView>().Base<kit::QuibUISelectableButton>();
    registry.Type<CSUpLoadingPanel>().Base<presentation::GameView>();
}

}  // namespace game
