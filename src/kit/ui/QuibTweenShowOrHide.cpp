/*
 * Starts the owner's tween components as a group and waits for the last to finish. Init, which
 * acts once, takes over their timing and puts them at the shown or hidden end. ShowOrHide gives
 * each started member a bit in running_, and its completion clears that bit through MemberDone.
 * The group settles when no bit is left.
 */
#include "kit/ui/QuibTweenShowOrHide.h"

#include <utility>

#include "engine/SceneObject.h"
#include "platform/tween/Tweener.h"

namespace kit {

const std::vector<eng::Ref<QuibTweenBase>>& QuibTweenShowOrHide::Tweens() {
    if (m_Tweens.empty()) RefreshTweens();
    return m_Tweens;
}

void QuibTweenShowOrHide::RefreshTweens() {
    m_Tweens.clear();
    for (QuibTweenBase* member : Owner()->GetComponents<QuibTweenBase>()) {
        m_Tweens.emplace_back(member);
    }
}

void QuibTweenShowOrHide::OnCreated() { Init(); }

void QuibTweenShowOrHide::OnStarted() {
    if (showAutomatically) Show();
}

void QuibTweenShowOrHide::Init() {
    if (m_IsInited) return;
    m_IsInited = true;
    for (const auto& member : Tweens()) {
        if (!member || !member->Enabled()) continue;
        member->startAutomatically = false;
        // A member activated before this component may have started by itself.
        member->TweenStop();
        member->tweenWrapMode = QuibTweenBase::WrapMode::ClampForever;
        member->tweenTime = showTime;
        member->Init(showedOnStart);
    }
    m_Status = showedOnStart ? Status::Showed : Status::Hided;
}

void QuibTweenShowOrHide::ShowOrHide(bool show, EndAction endAction) {
    Init();
    const Status target = show ? Status::Showed : Status::Hided;
    // Only a settled status matches, so a Show during a show starts anew and replaces the end
    // action.
    if (m_Status == target) {
        if (endAction) endAction();
        return;
    }
    tween::Tweener::Current().Cancel(*Owner());
    m_Status = show ? Status::Appear : Status::Disappear;
    target_ = target;
    endAction_ = std::move(endAction);
    running_ = 0;
    const unsigned run = ++run_;
    // A member without its target completes inside TweenOnce, before later members have set their
    // bits; the flag keeps that from ending the group early.
    starting_ = true;
    const auto& members = Tweens();
    for (size_t i = 0; i < members.size() && i < kMaxMembers; ++i) {
        QuibTweenBase* member = members[i].Get();
        if (!member || !member->Enabled()) continue;
        const uint32_t bit = 1u << i;
        running_ |= bit;
        // The group may go before its members' tweens end.
        member->TweenOnce(!show, false, [self = eng::Ref<QuibTweenShowOrHide>(this), bit, run] {
            if (QuibTweenShowOrHide* group = self.Get()) group->MemberDone(bit, run);
        });
    }
    starting_ = false;
    // Bit 0 clears nothing; the call settles the group now if no member is still running, as when
    // there are none.
    MemberDone(0, run);
}

void QuibTweenShowOrHide::MemberDone(uint32_t bit, unsigned run) {
    if (run != run_) return;
    running_ &= ~bit;
    if (running_ != 0 || starting_ || m_Status == target_) return;
    m_Status = target_;
    // Moved out before the call, as the action may start another show or hide that stores its own.
    if (EndAction done = std::exchange(endAction_, {})) done();
}

}  // namespace kit
