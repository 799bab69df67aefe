/*
 * The click records the contest entrance as in progress before it enters the scene, so the record
 * is already made by then.
 */
#include "devtools/buttons/TestMapContestButton.h"

#include "game/core/GameTypes.h"
#include "game/core/rules/GLDMapUnit.h"
#include "kit/core/QuibMainHolder.h"

namespace devtools {

void TestMapContestButton::OnClick() {
    QuibUINormalButton::OnClick();
    gldControl->MapUnit().RegisterInProgressEntrance(game::MapEntranceId::Contest);
    kit::QuibMainHolder::EnterScene(kit::QuibSceneID::Contest);
}

}  // namespace devtools
