/*
 * Moves the age rows on screen after the heights held in roller_ and turns the row at the centre
 * into curAge. OnRegister builds the rows and hooks their drag and click signals to this view.
 * Taps, arrows and drag ends set an offset in the roller; Tick then runs it down frame by frame,
 * redraws through ApplyRows and picks the age through ChooseCurrentAge. SaveAge stores curAge, so
 * OK and the back key act on the last age picked.
 */
#include "kit/agegate/GameAgeGateManagerView.h"

#include "engine/App.h"
#include "engine/Console.h"
#include "engine/Instantiate.h"
#include "engine/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiRect.h"
#include "kernel/interfaces/IGcGpgsService.h"
#include "kit/agegate/CalendarYear.h"
#include "kit/audio/QuibAudio.h"
#include "platform/tween/Tweener.h"
#include "presentation/sound/SoundManager.h"

namespace kit {

namespace {
constexpr float kShowSeconds = 0.6f;
constexpr float kContentSeconds = 0.2f;
constexpr float kContentDelay = 0.3f;

void SetHeight(eng::SceneObject& object, float y) {
    if (eng::UiRect* rect = eng::UiRect::Of(object)) {
        const eng::Vector3 at = rect->AnchoredPosition3D();
        rect->SetAnchoredPosition3D({at.x, y, at.z});
    } else {
        const eng::Vector3 at = object.GetTransform().LocalPosition();
        object.GetTransform().SetLocalPosition({at.x, y, at.z});
    }
}
}  // namespace

void GameAgeGateManagerView::OnRegister() {
    QuibGenericPopupBase::OnRegister();
    BuildRoller();
}

void GameAgeGateManagerView::OnUnRegister() {
    for (const eng::Ref<GameAgeGateDragView>& item : items_) {
        if (item) Disconnect(*item);
    }
    if (imageBgUI) Disconnect(*imageBgUI);
    QuibGenericPopupBase::OnUnRegister();
}

void GameAgeGateManagerView::BuildRoller() {
    eng::Console::LogError("init : " + std::to_string(maxAge));
    // The sound plays on the row that ticked. items_ can be shorter than the roller's rows, as it
    // is without an itemPrefab, so the index is tested first.
    roller_.onTick = [this](std::size_t index) {
        if (index < items_.size() && items_[index])
            QuibAudio::PlayOnTarget(items_[index]->Owner(), kTickSound);
    };
    items_.clear();
    roller_.Build(minAge, maxAge);
    eng::SceneObject* list = scrollRect ? scrollRect.Get() : Owner();
    if (itemPrefab) {
        itemPrefab->SetActive(false);  // the template row itself is never shown
        for (const GameAgeGateRoller::Row& row : roller_.Rows()) {
            eng::SceneObject* object = eng::Instantiate(*itemPrefab, list);
            if (!object) continue;
            // The placeholder stands where the age 1 began, and is named so.
            object->SetName(itemPrefab->Name() + "_" +
                            std::to_string(row.targetAge < 0 ? 1 : row.targetAge));
            object->GetTransform().SetLocalScale(eng::Vector3::One());
            if (eng::UiRect* rect = eng::UiRect::Of(*object)) {
                rect->SetSizeDelta({rect->SizeDelta().x, GameAgeGateRoller::itemSizeY});
            }
            object->SetActive(true);
            GameAgeGateDragView* view = object->GetComponent<GameAgeGateDragView>();
            if (!view) view = object->AddComponent<GameAgeGateDragView>();
            view->targetAge = row.targetAge;
            if (eng::Text* text = object->GetComponentInChildren<eng::Text>(true))
                text->text = row.label;
            Connect(*view, true);
            items_.emplace_back(view);
        }
    }
    // The background passes drags on but no clicks, so the list can be dragged from beside a row
    // while a tap there chooses nothing.
    if (imageBgUI) Connect(*imageBgUI, false);
    ApplyRows();
    // No age is picked until a scroll has run, so the popup starts with the disabled button in
    // place of OK, and curAge keeps its initial value until then.
    if (disableOkButton) disableOkButton->SetActive(true);
    ShowOkButton(false);
}

void GameAgeGateManagerView::Connect(GameAgeGateDragView& view, bool withClick) {
    if (withClick) view.onClickSignal.AddListener(this, &GameAgeGateManagerView::OnItemClick);
    view.onBeginDragSignal.AddListener(this, &GameAgeGateManagerView::OnBeginDrag);
    view.onDragSignal.AddListener(this, &GameAgeGateManagerView::OnDrag);
    view.onEndDragSignal.AddListener(this, &GameAgeGateManagerView::OnEndDrag);
}

void GameAgeGateManagerView::Disconnect(GameAgeGateDragView& view) {
    view.onClickSignal.RemoveListeners(this);
    view.onBeginDragSignal.RemoveListeners(this);
    view.onDragSignal.RemoveListeners(this);
    view.onEndDragSignal.RemoveListeners(this);
}

void GameAgeGateManagerView::ShowPopup() {
    if (m_NeedAudio && soundManagerPop)
        soundManagerPop->PlaySound({"showPopupAudio"}, presentation::SoundLayer::Main, false);
    Owner()->SetActive(true);
    tween::Tweener& tweener = tween::Tweener::Current();
    eng::SceneObject* panel = scaleParent ? scaleParent.Get() : m_ScaleParent.Get();
    if (!panel) {
        OnShowFinished();
    } else {
        panel->GetTransform().SetLocalEulerAngles({-45, -45, 0});
        panel->GetTransform().SetLocalScale({0.6f, 0.6f, 1});
        tweener.RotateLocal(*panel, eng::Vector3::Zero(), kShowSeconds)
            .SetEase(tween::Ease::OutBack)
            .SetIgnoreTimeScale(IgnoreTimeScale());
        // The tween may end after the view is gone, so the callback holds a Ref and tests it. It
        // hangs on the scale tween alone, which lasts as long as the rotation, so OnShowFinished
        // runs once per show.
        const eng::Ref<GameAgeGateManagerView> self = this;
        tweener.Scale(*panel, eng::Vector3::One(), kShowSeconds)
            .SetEase(tween::Ease::OutBack)
            .SetIgnoreTimeScale(IgnoreTimeScale())
            .OnComplete([self] {
                if (self) self->OnShowFinished();
            });
    }
    if (content) {
        content->GetTransform().SetLocalScale({1, 0, 1});
        tweener.Scale(*content, eng::Vector3::One(), kContentSeconds)
            .SetDelay(kContentDelay)
            .SetEase(tween::Ease::OutBack)
            .SetIgnoreTimeScale(IgnoreTimeScale());
    }
}

void GameAgeGateManagerView::OnButtonClickWithButtonName(const std::string& buttonName) {
    if (IsClosing()) return;  // the choice is made; one save per popup
    if (buttonName == kOkKey) {
        SaveAge();
        CloseBtnClick();
    } else if (buttonName == kSkipKey) {
        SaveSkipAge();
        CloseBtnClick();
    } else if (buttonName == kUpKey || buttonName == kDownKey) {
        roller_.Arrow(buttonName == kUpKey);
    }
}

bool GameAgeGateManagerView::OnBackButtonPress() {
    if (IsClosing()) return true;
    // The "--" row, with its -1, falls below the limit and quits without saving, as does age 12;
    // at 13 the age is saved before the base class handles the press.
    if (curAge >= kBackSavesFromAge) {
        SaveAge();
        return QuibGenericPopupBase::OnBackButtonPress();
    }
    eng::App::Quit();
    return true;
}

void GameAgeGateManagerView::SaveAge(bool skip) {
    // The audience gets a year, not the age: 20 is sent as the current year minus 20. A null
    // gameClock is passed on as it is.
    if (audience) audience->SetBirthYear(CalendarYear(gameClock) - curAge);
    kernel::IGcGpgsService::Current().SetAgeGateAge(curAge, skip);
}

void GameAgeGateManagerView::SaveSkipAge() {
    curAge = defaultAge;
    SaveAge(true);
}

void GameAgeGateManagerView::Tick() {
    QuibGenericPopupBase::Tick();
    // The same choice of time base as for the tweens. At 60 frames a second and speed 15 the
    // factor is about 0.25, a quarter of the remaining way per frame.
    const float frame = IgnoreTimeScale() ? eng::Time::UnscaledFrameTime() : eng::Time::FrameTime();
    // Step still returns true on the frame in which a scroll ends, so the final heights are drawn
    // and the settled age is picked before idle frames leave here.
    if (!roller_.Step(frame * clickScrollSpeed, frame * dragScrollSpeed)) return;
    ApplyRows();
    ChooseCurrentAge();
}

void GameAgeGateManagerView::OnItemClick(eng::SceneObject* row) {
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (items_[i] && items_[i]->Owner() == row) {
            roller_.TapRow(i);
            ApplyRows();
            return;
        }
    }
}

void GameAgeGateManagerView::OnBeginDrag(const eng::PointerEvent& event) {
    roller_.BeginDrag();
    recordPos_ = event.position;
    // Cleared so that a drag released without a move carries no speed over from the previous one.
    lastDragDeltaY_ = 0;
}

void GameAgeGateManagerView::OnDrag(const eng::PointerEvent& event) {
    // Both points are converted before the subtraction, so the rows move in list units; recordPos_
    // itself stays in screen units.
    lastDragDeltaY_ = ListPoint(event.position).y - ListPoint(recordPos_).y;
    roller_.DragBy(lastDragDeltaY_);
    ApplyRows();
    recordPos_ = event.position;
}

void GameAgeGateManagerView::OnEndDrag(const eng::PointerEvent&) {
    roller_.EndDrag(lastDragDeltaY_, dragFactor);
    ApplyRows();
}

void GameAgeGateManagerView::ApplyRows() {
    const auto& rows = roller_.Rows();
    for (std::size_t i = 0; i < rows.size() && i < items_.size(); ++i) {
        if (!items_[i]) continue;
        eng::SceneObject& object = *items_[i]->Owner();
        SetHeight(object, rows[i].y);
        eng::Text* text = object.GetComponentInChildren<eng::Text>(true);
        if (!text) continue;
        const float scale = GameAgeGateRoller::TextScale(rows[i].y);
        text->Owner()->GetTransform().SetLocalScale({scale, scale, scale});
        // t is 0 at the centre, giving toColor, and 1 from one row away, giving fromColor. At 35
        // units it is 0.5, so with the default colours alpha is 1 - 0.5 * 0.5 = 0.75.
        const float t = GameAgeGateRoller::Blend(rows[i].y);
        text->color = {
            toColor.r - (toColor.r - fromColor.r) * t, toColor.g - (toColor.g - fromColor.g) * t,
            toColor.b - (toColor.b - fromColor.b) * t, toColor.a - (toColor.a - fromColor.a) * t};
    }
    if (dragRolerTrans) SetHeight(*dragRolerTrans, roller_.RollerY());
}

void GameAgeGateManagerView::ChooseCurrentAge() {
    curAge = roller_.CentreAge();
    const bool none = curAge < 0;
    if (disableOkButton) disableOkButton->SetActive(none);
    ShowOkButton(!none);
}

void GameAgeGateManagerView::ShowOkButton(bool show) {
    // okShown_ is empty at first, so the first call takes effect whichever way it goes; later
    // calls with the same value stop here and don't restart the button's tween on each scrolled
    // frame.
    if (!m_UIOkButton || okShown_ == show) return;
    okShown_ = show;
    m_UIOkButton->Owner()->SetActive(show);
    if (show) {
        m_UIOkButton->PlayTweenScale();
    } else {
        m_UIOkButton->StopTweenScale();
    }
}

eng::Vector2 GameAgeGateManagerView::ListPoint(eng::Vector2 screen) const {
    const eng::UiRect* rect = scrollRect ? eng::UiRect::Of(*scrollRect) : nullptr;
    if (rect) {
        if (const std::optional<eng::Vector2> local = rect->ScreenToLocalPoint(screen))
            return *local;
    }
    return screen;
}

}  // namespace kit
