#include "game/styling/covershoot/RegisterCoverEditor.h"

#include "engine/EngineJson.h"
#include "game/styling/covershoot/ContestStickerSaveInfo.h"
#include "meta/Registry.h"
#include "meta/TypeBuilder.h"

namespace game {

void RegisterCoverEditor(meta::Registry& registry) { registry.Type<ContestStickerSaveInfo>(); }

}  // namespace game
