#pragma once
// A clinic tool button: pressed, it turns its spots' hints on; dragged, its drag target follows
// the finger and its "target" child treats the spots it touches by the tool's rule; each tool
// completes when its treated spots reach SickCount and then sends one progress step.
#include <memory>

#include "engine/ObjectTemplate.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "game/styling/clinic/ClinicData.h"
#include "game/styling/clinic/ClinicSignals.h"
#include "kit/ui/QuibUIDragButton.h"

namespace game::clinic {

class ClinicSickItemView;

class ClinicItemView : public kit::QuibUIDragButton {
public:
    eng::Ref<eng::SceneObject> mainShowIcon;
    ClinicItemId itemID = ClinicItemId::None;
    eng::Ref<eng::SceneObject> completeObj;
    std::shared_ptr<eng::ObjectTemplate> starParPerfab;
    std::shared_ptr<ClinicData> clinicData;
    std::shared_ptr<ClinicTipsSignal> clinicTipsSignal;
    std::shared_ptr<ClinicHandSignal> clinicHandSignal;
    std::shared_ptr<ClinicResetAnimSignal> resetAnim;
    std::shared_ptr<ClinicPlayItemAnimSignal> ClinicPlayItemAnimSignalSignal;
    std::shared_ptr<ClinicItemDragSignal> itemDragSignal;
    std::shared_ptr<clinic::ClinicPlayWinAnimSignal> ClinicPlayWinAnimSignal;
    std::shared_ptr<clinic::ClinicItemCompleteSignal> ClinicItemCompleteSignal;
    eng::Ref<eng::SceneObject> trigger;
    bool CanDraged = true;
    eng::Vector3 offset;
    bool oneTime = true;
    bool useOut = false;
    int SickCount = 1;
    int cureSickCount = 0;
    int speed = 5;

    template <class V>
    void Fields(V& v) {
        QuibUIDragButton::Fields(v);
        v("mainShowIcon", mainShowIcon);
        v("itemID", itemID);
        v("completeObj", completeObj);
        v("starParPerfab", starParPerfab);
        v("offset", offset);
        v("SickCount", SickCount);
        v("speed", speed);
    }
    template <class I>
    void Inject(I& in) {
        QuibUIDragButton::Inject(in);
        in(clinicData);
        in(clinicTipsSignal);
        in(clinicHandSignal);
        in(resetAnim);
        in(ClinicPlayItemAnimSignalSignal);
        in(itemDragSignal);
        in(ClinicPlayWinAnimSignal);
        in(ClinicItemCompleteSignal);
    }

    ClinicItemId ItemID() const { return itemID; }
    // Owned by the world; null once gone.
    eng::SceneObject* DragTrans() const { return m_DragTrans.Get(); }
    void SetDragTrans(eng::SceneObject* dragTrans) { m_DragTrans = dragTrans; }

    void OnStarted() override;
    void OnButtonPress(bool press) override;
    void OnQBDragStart(const eng::PointerEvent& event) override;
    void OnQBDragMove(const eng::PointerEvent& event) override;
    void OnQBDragEnd(const eng::PointerEvent& event) override;

    // Icon shown and drag target hidden (resting), or the other way round.
    void showNormalState(bool normal);
    void UpdateDragState(const bool& canDrag);
    void OnHitCurePos(ClinicSickItemView& spot);
    void ClearScarAndHurtProgress(ClinicSickItemView& spot);
    void OnCompleted();
    bool IsCompleted() const { return completed_; }

protected:
    void AddListeners() override;
    void RemoveListeners() override;
    void OnMoveBackFinish() override;

private:
    // Leaves touch off while the win clip plays.
    eng::Routine WinAnimWaintTime(float seconds);
    void ConsumeSpot(ClinicSickItemView& spot);
    void SwitchToUsedLook();
    // Owned by the world, as a component of the hit spot; ask again rather than keep it.
    ClinicSickItemView* SpotUnderTrigger() const;

    // The completion mark shows once.
    bool completed_ = false;
};

}  // namespace game::clinic
