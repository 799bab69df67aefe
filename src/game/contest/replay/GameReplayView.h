#pragma once
// The saved-shows tab of the season popup: a carousel of three frames over the role record's
// saved shows, newest first in the middle, with the shows' comments, arrows to the older and
// newer shows and a play button that replays the middle show in "ContestReplay".
#include <memory>
#include <optional>
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiRect.h"
#include "game/contest/replay/GameReplayDataControl.h"
#include "game/contest/replay/GameReplayItemView.h"
#include "game/contest/replay/RankTalkControl.h"
#include "game/core/GameRoleModule.h"
#include "kit/core/KitSignals.h"
#include "kit/ui/QuibUINormalButton.h"
#include "presentation/views/GameView.h"

namespace game {

class GameReplayView : public presentation::GameView {
public:
    static constexpr const char* kReplayScene = "ContestReplay";
    static constexpr const char* kPlayKey = "replay_play";
    // The carousel's layout at a 1:1 screen; widths scale with width / height.
    static constexpr float kRootWidth = 468;
    static constexpr float kViewOffset = 165;
    static constexpr float kPanelDownY = -500;
    static constexpr float kSlideTime = 0.3f;
    static constexpr float kPanelTime = 0.15f;
    static constexpr float kRefillDelay = 0.1f;

    eng::Ref<eng::Text> m_Tittle;
    // Three each.
    std::vector<eng::Ref<GameReplayItemView>> m_ItemArray;
    std::vector<eng::Ref<RankTalkControl>> m_TalkArray;
    eng::Ref<kit::QuibUINormalButton> m_ButtonLeft;
    eng::Ref<kit::QuibUINormalButton> m_ButtonRight;
    eng::Ref<kit::QuibUINormalButton> m_ButtonPlay;
    eng::Ref<eng::UiRect> m_VideoView;
    eng::Ref<eng::UiRect> m_VideoRoot;
    eng::Ref<eng::UiRect> m_CommentView;
    float m_MoveDistance = 0;
    bool m_InMove = false;
    std::optional<GameReplayDataControl> m_DataControl;
    std::shared_ptr<kit::QuibUIButtonClickSignal> buttonClickSignal;
    std::shared_ptr<GameRoleModule> m_RoleModule;
    bool m_HasInitSized = false;

    template <class V>
    void Fields(V& v) {
        v("m_Tittle", m_Tittle);
        v("m_ItemArray", m_ItemArray);
        v("m_TalkArray", m_TalkArray);
        v("m_ButtonLeft", m_ButtonLeft);
        v("m_ButtonRight", m_ButtonRight);
        v("m_ButtonPlay", m_ButtonPlay);
        v("m_VideoView", m_VideoView);
        v("m_VideoRoot", m_VideoRoot);
        v("m_CommentView", m_CommentView);
    }
    template <class I>
    void Inject(I& in) {
        GameView::Inject(in);
        in(buttonClickSignal);
        in(m_RoleModule);
    }

    void OnStarted() override;
    // Fits the screenshot area to the screen's shape; once.
    void UpdateUISize();
    // The newest show in the middle.
    void Init();

protected:
    void AddListeners() override;
    void RemoveListeners() override;

private:
    void OnButtonClick(kit::QuibUINormalButton* button);
    void UpdateTittle();
    // One show along: -1 to the older, +1 to the newer.
    void Slide(int step);
    void Play();
    // Both are owned by the world; null out of range or once gone.
    GameReplayItemView* Frame(int index) const;
    RankTalkControl* Talk(int index) const;
    // Frame and panel at index take the show (or none).
    void Fill(int index, const ContestReplayItemData* show);
    static eng::Routine OpenReplay();
};

}  // namespace game
