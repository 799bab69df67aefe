#pragma once
// The first-run age popup: a vertical roller of ages ("--", then minAge to maxAge, the last with
// "+") that the player drags, taps or moves with the arrows; the row that settles at the centre is
// the chosen age, and OK shows only while there is one. OK saves it (the SDK's audience gets the
// birth year, the games-service wrapper stores the age) and closes; skip saves the default age.
// The back key saves and closes at 13 or more, and quits the application below that.
// The roller's arithmetic is GameAgeGateRoller; this view moves the row objects after it. The age
// never reaches a log.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/PointerEvents.h"
#include "kernel/interfaces/IAudience.h"
#include "kernel/interfaces/IGameClock.h"
#include "kit/agegate/GameAgeGateDragView.h"
#include "kit/agegate/GameAgeGateRoller.h"
#include "kit/screens/QuibGenericPopupBase.h"
#include "kit/ui/QuibUITweenScaleButton.h"

namespace kit {

class GameAgeGateManagerView : public QuibGenericPopupBase {
public:
    static constexpr const char* kOkKey = "AgeGateOK";
    static constexpr const char* kUpKey = "AgeGateUp";
    static constexpr const char* kDownKey = "AgeGateDown";
    static constexpr const char* kSkipKey = "age_skip";
    static constexpr const char* kTickSound = "machinery";
    // Players of this age or older may leave with the back key (and keep their choice).
    static constexpr int kBackSavesFromAge = 13;

    int minAge = 1;
    int maxAge = 99;
    int defaultAge = 11;
    int curAge = 6;
    eng::Ref<eng::SceneObject> scrollRect;
    eng::Ref<eng::SceneObject> itemPrefab;
    eng::Ref<eng::SceneObject> dragRolerTrans;
    eng::Ref<GameAgeGateDragView> imageBgUI;
    eng::Ref<eng::SceneObject> disableOkButton;
    eng::Ref<QuibUITweenScaleButton> m_UIOkButton;
    eng::Ref<eng::SceneObject> content;
    eng::Ref<eng::SceneObject> scaleParent;
    eng::Color fromColor{1, 1, 1, 0.5f};
    eng::Color toColor = eng::Color::White();
    float clickScrollSpeed = 15;
    float dragScrollSpeed = 15;
    float dragFactor = 10;

    kernel::IAudience* audience = nullptr;
    kernel::IGameClock* gameClock = nullptr;

    template <class V>
    void Fields(V& v) {
        QuibGenericPopupBase::Fields(v);
        v("minAge", minAge);
        v("maxAge", maxAge);
        v("defaultAge", defaultAge);
        v("scrollRect", scrollRect);
        v("itemPrefab", itemPrefab);
        v("dragRolerTrans", dragRolerTrans);
        v("imageBgUI", imageBgUI);
        v("disableOkButton", disableOkButton);
        v("m_UIOkButton", m_UIOkButton);
        v("content", content);
        v("scaleParent", scaleParent);
        v("fromColor", fromColor);
        v("toColor", toColor);
        v("clickScrollSpeed", clickScrollSpeed);
        v("dragScrollSpeed", dragScrollSpeed);
        v("dragFactor", dragFactor);
    }
    template <class I>
    void Inject(I& in) {
        QuibGenericPopupBase::Inject(in);
        in.Optional(audience);
        in.Optional(gameClock);
    }

    const GameAgeGateRoller& Roller() const { return roller_; }
    // The row objects, in creation order.
    const std::vector<eng::Ref<GameAgeGateDragView>>& ageGateItemList() const { return items_; }

    void SaveAge(bool skip = false);
    void SaveSkipAge();

    void Tick() override;

protected:
    void OnRegister() override;
    void OnUnRegister() override;
    void ShowPopup() override;
    void OnButtonClickWithButtonName(const std::string& buttonName) override;
    bool OnBackButtonPress() override;

private:
    void BuildRoller();
    void Connect(GameAgeGateDragView& view, bool withClick);
    void Disconnect(GameAgeGateDragView& view);
    void OnItemClick(eng::SceneObject* row);
    void OnBeginDrag(const eng::PointerEvent& event);
    void OnDrag(const eng::PointerEvent& event);
    void OnEndDrag(const eng::PointerEvent& event);
    // The rows and the roller where the model has them, each row's look, and the tick sound.
    void ApplyRows();
    void ChooseCurrentAge();
    void ShowOkButton(bool show);
    // A screen point in the list's local units (the screen point itself without a list rect).
    [[nodiscard]] eng::Vector2 ListPoint(eng::Vector2 screen) const;

    GameAgeGateRoller roller_;
    std::vector<eng::Ref<GameAgeGateDragView>> items_;
    eng::Vector2 recordPos_;
    float lastDragDeltaY_ = 0;
    std::optional<bool> okShown_;
};

}  // namespace kit
