#pragma once
// The pause of a replay, inactive in the scene until opened: opening it stops game time and every
// sound and scales the panel in; resume, close and the back key scale it out and put both back
// (all but the map's music, which waits for the return); the map button closes it at once and
// runs the resume action (the replay's end). Its own animations run on unscaled time.
#include <functional>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "game/core/GameBackView.h"
#include "kit/ui/QuibUINormalButton.h"

namespace game {

class ContestReplayPause : public GameBackView {
public:
    eng::Ref<eng::SceneObject> m_ScaleParent;
    eng::Ref<eng::SceneObject> m_PauseButton;
    eng::Ref<kit::QuibUINormalButton> m_ButtonMap;
    eng::Ref<kit::QuibUINormalButton> m_ButtonResume;
    eng::Ref<kit::QuibUINormalButton> m_ButtonClose;
    float mNormalAniTime = 0.5f;
    std::function<void()> OnResumeAction;

    template <class V>
    void Fields(V& v) {
        v("m_ScaleParent", m_ScaleParent);
        v("m_PauseButton", m_PauseButton);
        v("m_ButtonMap", m_ButtonMap);
        v("m_ButtonResume", m_ButtonResume);
        v("m_ButtonClose", m_ButtonClose);
        v("mNormalAniTime", mNormalAniTime);
    }

    void SetResumeAction(std::function<void()> action) { OnResumeAction = std::move(action); }
    void ShowPopup();
    void CloseBtnClick();
    void ClosePopup();
    void GoMap();
    void ResumeGame() { CloseBtnClick(); }
    void HideButton();

    void OnStarted() override;

protected:
    void OnBackButtonClick() override { CloseBtnClick(); }

private:
    void ScalePanel(float to, std::function<void()> then);
};

}  // namespace game
