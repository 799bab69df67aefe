#pragma once
// Base of the game's scene managers: the kit's scene base with the game's services, one main
// character per configured main role (kept for the whole run, shown by the scene itself), the
// scene's background music, and the Back and Complete buttons.
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameRecordStateModel.h"
#include "kit/audio/IQuibAudioData.h"
#include "kit/records/QuibGlobalRecordModel.h"
#include "kit/role/QuibRoleControl.h"
#include "kit/role/QuibRoleEntity.h"
#include "kit/screens/QuibGenericSceneBase.h"

namespace game {

// The rules engine stands on the game core's records, so this base names it only.
class GLDControl;

class GameGenericSceneBase : public kit::QuibGenericSceneBase {
public:
    std::shared_ptr<kit::QuibPopupClosedSignal> popupCloseSignal;
    eng::Ref<role::QuibRoleControl> roleControl;
    eng::Ref<GLDControl> gldControl;
    std::shared_ptr<GameGlobalData> gameGlobalData;
    std::shared_ptr<GameRecordStateModel> gameRecordStateModel;
    std::shared_ptr<kit::QuibGlobalRecordModel> globalRecordModel;
    eng::Ref<role::QuibRoleEntity> CurRole;
    // One per main role; a slot stays empty when its role cannot be made.
    std::vector<eng::Ref<role::QuibRoleEntity>> Roles;
    std::shared_ptr<kit::IQuibAudioData> audioData;

    template <class I>
    void Inject(I& in) {
        QuibGenericSceneBase::Inject(in);
        in(popupCloseSignal);
        in(roleControl);
        in(gldControl);
        in(gameGlobalData);
        in(gameRecordStateModel);
        in(globalRecordModel);
        in(audioData);
    }

protected:
    void initCharacter() override;
    void cleanCharacter() override;
    void PlayStart() override;
    void OnBackButtonClick() override;
    void OnButtonClickWithButtonId(kit::QuibUINormalButton* button,
                                   kit::QuibUIButtonID buttonID) override;
    virtual void ReturnBackScene();
    // Scenes with a Complete button override it.
    virtual void EnterNextScene() {}

private:
    void InitRoles();
    void CleanRoles();
    void PlaySceneBgMusic();
};

}  // namespace game
