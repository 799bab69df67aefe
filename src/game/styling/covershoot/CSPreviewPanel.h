#pragma once
// The cover's preview: the chosen shot with its stickers (and filter) and its hearts counting up
// from 80 % to the votes the rules engine gives it. Then the Photo styling star flies and the
// scene is left ("PreviewNext"), or, owing the photo contest, the photo contest takes over.
#include <memory>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "game/core/GameRoleModule.h"
#include "game/core/StylingProgressSignals.h"
#include "game/core/rules/GLDContestShowVoteResult.h"
#include "game/core/rules/GLDControl.h"
#include "game/styling/covershoot/CoverShootData.h"
#include "kit/core/KitSignals.h"
#include "presentation/views/GameView.h"

namespace game {

class CSPreviewPanel : public presentation::GameView {
public:
    static constexpr const char* kNextId = "PreviewNext";
    static constexpr float kStartShare = 0.8f;

    std::shared_ptr<kit::QuibUIButtonTriggerClickSignal> ButtonTriggerClickSignal;
    std::shared_ptr<StylingProgresssReachSignal> ProgresssReachSignal;
    std::shared_ptr<StylingProgresssCompletedSignal> ProgresssCompletedSignal;
    std::shared_ptr<GameRoleModule> gameRoleModule;
    eng::Ref<GLDControl> m_GLDConrol;
    std::shared_ptr<CoverShootData> coverShootData;

    eng::Ref<eng::Image> _imageContent;
    eng::Ref<eng::Text> _heartNumText;
    eng::Ref<eng::SceneObject> _starStartPos;
    eng::Ref<eng::SceneObject> _particle;
    float _time = 2;
    bool InFirstFailedGuide = false;
    GLDContestShowVoteResult _voteResult;

    template <class V>
    void Fields(V& v) {
        v("_imageContent", _imageContent);
        v("_heartNumText", _heartNumText);
        v("_starStartPos", _starStartPos);
        v("_particle", _particle);
        v("_time", _time);
    }
    template <class I>
    void Inject(I& in) {
        GameView::Inject(in);
        in(ButtonTriggerClickSignal);
        in(ProgresssReachSignal);
        in(ProgresssCompletedSignal);
        in(gameRoleModule);
        in(m_GLDConrol);
        in(coverShootData);
    }

    void OnStarted() override;
    void EndPreview();
    void OnProcessComplete(GLDStylingType type);
    // The first value of the count-up: the ceiling of 80 % of the votes.
    static int StartHearts(int votes);

protected:
    void AddListeners() override;
    void RemoveListeners() override;

private:
    void SetImage();
    void HeartNumRise();
    bool InPhotoContest() const;
};

}  // namespace game
