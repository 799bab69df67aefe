#pragma once
// One tab of the season popup's tab bar: its label in the selected and in the normal look, and
// the tab it stands for, told on a click.
#include <functional>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "game/contest/replay/RankVideoState.h"
#include "kit/ui/QuibUINormalButton.h"

namespace game {

class GameRankTypeButton : public kit::QuibUINormalButton {
public:
    eng::Ref<eng::SceneObject> m_TextSelcted;
    eng::Ref<eng::SceneObject> m_TextUnslected;
    RankVideoState m_State = RankVideoState::Video;
    std::function<void(RankVideoState)> OnCategoryClick;

    template <class V>
    void Fields(V& v) {
        QuibUINormalButton::Fields(v);
        v("m_TextSelcted", m_TextSelcted);
        v("m_TextUnslected", m_TextUnslected);
        v("m_State", m_State);
    }

    void SetSelcted() { SetLook(true); }
    void SetUnSelected() { SetLook(false); }

protected:
    void OnClick() override;

private:
    void SetLook(bool selected);
};

}  // namespace game
