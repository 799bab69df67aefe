/*
 * Slides three reused frames and their comment panels over the saved shows and starts the replay
 * of the middle one. OnStarted sizes the layout before Init, which measures the slide distance and
 * fills the frames. An arrow click runs Slide, which moves the objects first, then advances the
 * position in m_DataControl, and last refills the frame that went round; m_InMove blocks the
 * arrows meanwhile. Play hands the show to m_RoleModule and leaves the scene switch to a routine
 * that needs nothing from this view.
 */
#include "game/contest/replay/GameReplayView.h"

#include <utility>

#include "engine/gfx/Screen.h"
#include "game/contest/replay/ReplaySceneSwitch.h"
#include "kit/audio/QuibAudio.h"
#include "kit/core/QuibMainHolder.h"
#include "kit/core/QuibModuleContainer.h"
#include "kit/localisation/GameLocalization.h"
#include "platform/tween/Tweener.h"

namespace game {

namespace {
eng::UiRect* RectOf(eng::Behaviour* view) {
    return view ? view->Owner()->GetComponent<eng::UiRect>() : nullptr;
}

void SetX(eng::UiRect* rect, float x) {
    if (!rect) return;
    const eng::Vector3 at = rect->AnchoredPosition3D();
    rect->SetAnchoredPosition3D({x, at.y, at.z});
}

void SetY(eng::UiRect* rect, float y) {
    if (!rect) return;
    const eng::Vector3 at = rect->AnchoredPosition3D();
    rect->SetAnchoredPosition3D({at.x, y, at.z});
}

tween::Tween MoveX(eng::UiRect* rect, float x, float time) {
    const eng::Vector3 at = rect->AnchoredPosition3D();
    return tween::Tweener::Current().AnchoredPosition(*rect, {x, at.y, at.z}, time);
}

tween::Tween MoveY(eng::UiRect* rect, float y, float time) {
    const eng::Vector3 at = rect->AnchoredPosition3D();
    return tween::Tweener::Current().AnchoredPosition(*rect, {at.x, y, at.z}, time);
}

eng::UiRect* ShotRect(GameReplayItemView* frame) {
    return frame && frame->m_SceneShot ? frame->m_SceneShot->Owner()->GetComponent<eng::UiRect>()
                                       : nullptr;
}
}  // namespace

void GameReplayView::OnStarted() {
    GameView::OnStarted();
    UpdateUISize();
    Init();
}

void GameReplayView::UpdateUISize() {
    // RankVideoPopup also calls this, so the flag makes whichever call comes second do nothing.
    if (m_HasInitSized) return;
    m_HasInitSized = true;
    // On a 768 by 1024 screen r is 0.75, so width is 351 and x below is 234 * 0.75 - 165 = 10.5.
    const float r = static_cast<float>(eng::Screen::Width()) /
                    static_cast<float>(eng::Screen::Height() > 0 ? eng::Screen::Height() : 1);
    const float width = kRootWidth * r;
    if (m_VideoRoot) m_VideoRoot->SetSizeDelta({width, m_VideoRoot->SizeDelta().y});
    // Centred between the screenshot root and the panel's edge of a 768-high layout.
    const float x = kRootWidth / 2 * r - kViewOffset;
    SetX(m_VideoView.Get(), x);
    SetX(m_CommentView.Get(), x);
    for (const auto& frame : m_ItemArray) {
        if (eng::UiRect* shot = ShotRect(frame.Get()))
            shot->SetSizeDelta({width, shot->SizeDelta().y});
    }
}

void GameReplayView::Init() {
    m_DataControl.emplace(m_RoleModule->ReplayData().replayData);
    // The last entry goes in the middle; with an empty list this passes -1, the position stays -1
    // and all three lookups give null.
    m_DataControl->showID(static_cast<int>(m_RoleModule->ReplayData().replayData.size()) - 1);
    m_DataControl->showIndex(1);
    const eng::UiRect* first = ShotRect(Frame(0));
    // Taken after UpdateUISize has set the widths: at 351 the frames stand at -351, 0 and 351.
    m_MoveDistance = first ? first->SizeDelta().x : 0;
    for (int i = 0; i < GameReplayDataControl::kIndexCount; ++i)
        SetX(RectOf(Frame(i)), static_cast<float>(i - 1) * m_MoveDistance);
    // The two outer panels wait below; Slide raises a panel when its frame comes in.
    SetY(RectOf(Talk(0)), kPanelDownY);
    SetY(RectOf(Talk(2)), kPanelDownY);
    if (RankTalkControl* middle = Talk(1)) middle->SetShowState();
    Fill(0, m_DataControl->leftData());
    Fill(1, m_DataControl->middleData());
    Fill(2, m_DataControl->rightData());
    UpdateTittle();
}

void GameReplayView::Fill(int index, const ContestReplayItemData* show) {
    // SetInfo ignores null, so at an end of the list the frame keeps its old content, whereas the
    // panel is emptied.
    if (GameReplayItemView* frame = Frame(index)) frame->SetInfo(show);
    if (RankTalkControl* talk = Talk(index)) talk->Init(show);
}

void GameReplayView::UpdateTittle() {
    const ContestReplayItemData* middle = m_DataControl->middleData();
    if (middle && m_Tittle)
        m_Tittle->text =
            kit::GameLocalization::Format("txt_website_episode", middle->season, middle->level);
    // The arrows disappear at the list's ends, which keeps Slide from stepping past them and
    // wrapping round.
    if (m_ButtonLeft) m_ButtonLeft->Owner()->SetActive(m_DataControl->LeftEnable());
    if (m_ButtonRight) m_ButtonRight->Owner()->SetActive(m_DataControl->RightEnable());
    if (m_ButtonPlay) m_ButtonPlay->Owner()->SetActive(middle != nullptr);
}

void GameReplayView::AddListeners() {
    GameView::AddListeners();
    buttonClickSignal->AddListener(this, &GameReplayView::OnButtonClick);
}

void GameReplayView::RemoveListeners() {
    buttonClickSignal->RemoveListeners(this);
    GameView::RemoveListeners();
}

void GameReplayView::OnButtonClick(kit::QuibUINormalButton* button) {
    // m_DataControl is empty until Init has run, so earlier clicks are dropped.
    if (!button || !m_DataControl) return;
    const std::string key = button->ButtonKey();
    if (key == kPlayKey) {
        Play();
    } else if (!m_InMove && key == "replay_left") {
        Slide(-1);
    } else if (!m_InMove && key == "replay_right") {
        Slide(+1);
    }
}

void GameReplayView::Slide(int step) {
    GameReplayDataControl& data = *m_DataControl;
    // From frame 1 with step -1, frame 0 comes in and frame 2 leaves; afterwards frame 0 is the
    // middle and frame 2 its left neighbour, ready for the next older show.
    const int from = data.showIndex();
    const int coming = step < 0 ? data.leftIndex() : data.rightIndex();
    const int leaving = step < 0 ? data.rightIndex() : data.leftIndex();
    eng::UiRect* comingFrame = RectOf(Frame(coming));
    eng::UiRect* middleFrame = RectOf(Frame(from));
    if (!comingFrame || !middleFrame) return;
    m_InMove = true;

    if (eng::UiRect* down = RectOf(Talk(from))) {
        eng::UiRect* up = RectOf(Talk(coming));
        // Lowering and raising take 0.15 s each, together the 0.3 s of the frame slide.
        MoveY(down, kPanelDownY, kPanelTime).OnComplete([up] {
            if (up) MoveY(up, 0, kPanelTime);
        });
    }
    // The frame on the far side jumps round to wait beyond the coming one.
    SetX(RectOf(Frame(leaving)), static_cast<float>(step) * m_MoveDistance);
    MoveX(middleFrame, static_cast<float>(-step) * m_MoveDistance, kSlideTime);
    const eng::Ref<GameReplayView> self = this;
    MoveX(comingFrame, 0, kSlideTime).OnComplete([self, step] {
        if (!self) return;
        GameReplayDataControl& position = *self->m_DataControl;
        // The position changes only once the frame has arrived; the title, the arrows and the
        // refill below all read it.
        position.showIndex(position.showIndex() + step);
        position.showID(position.showID() + step);
        self->UpdateTittle();
        // m_InMove is cleared only after the refill, so no new slide can bring in a frame that
        // still holds its old show.
        tween::Tweener::Current().DelayedCall(*self->Owner(), kRefillDelay, [self, step] {
            if (!self) return;
            const GameReplayDataControl& now = *self->m_DataControl;
            if (step < 0)
                self->Fill(now.leftIndex(), now.leftData());
            else
                self->Fill(now.rightIndex(), now.rightData());
            self->m_InMove = false;
        });
    });
}

void GameReplayView::Play() {
    const ContestReplayItemData* middle = m_DataControl->middleData();
    m_RoleModule->CurReplayData =
        middle ? std::optional<ContestReplayItemData>(*middle) : std::nullopt;
    // The popup goes with the map's scene; the routine runs where it survives.
    if (kit::QuibModuleContainer* controller = kit::QuibMainHolder::Controller())
        controller->StartRoutine(OpenReplay());
}

eng::Routine GameReplayView::OpenReplay() {
    // Touch stays off until the switch has finished; the music paused here is not resumed by this
    // routine.
    kit::QuibMainHolder::SetTouchEnable(false);
    kit::QuibAudio::PauseBgMusic(true);
    // Made before the wait: a temporary inside a co_yield is not safe with every compiler.
    eng::Routine toReplay = ReplaySceneSwitch::Switch("Map", kReplayScene);
    co_yield std::move(toReplay);
    kit::QuibMainHolder::SetTouchEnable(true);
}

GameReplayItemView* GameReplayView::Frame(int index) const {
    // A negative index becomes a huge unsigned value and fails the same bound check.
    const auto i = static_cast<std::size_t>(index);
    return i < m_ItemArray.size() ? m_ItemArray[i].Get() : nullptr;
}

RankTalkControl* GameReplayView::Talk(int index) const {
    const auto i = static_cast<std::size_t>(index);
    return i < m_TalkArray.size() ? m_TalkArray[i].Get() : nullptr;
}

}  // namespace game
