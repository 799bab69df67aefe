#pragma once
// Drives the tween components of its own object together as one show (every member From to To)
// or hide (To to From), with a status and an end action that runs once all members are done. At
// most the first 32 members take part; disabled ones are skipped. A show during a hide, or a hide
// during a show, cancels the running tweens and turns back from the current values; the end
// action of the interrupted one is dropped.
#include <cstdint>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "kit/ui/QuibTweenBase.h"

namespace kit {

class QuibTweenShowOrHide : public eng::Behaviour {
public:
    enum class Status : int { Hided = 0, Appear = 1, Showed = 2, Disappear = 3 };
    using EndAction = QuibTweenBase::EndAction;
    static constexpr size_t kMaxMembers = 32;

    Status m_Status = Status::Hided;
    bool showedOnStart = false;
    bool showAutomatically = false;
    bool m_IsInited = false;
    float showTime = 0.3f;

    template <class V>
    void Fields(V& v) {
        v("showedOnStart", showedOnStart);
        v("showAutomatically", showAutomatically);
        v("showTime", showTime);
    }

    void Show(EndAction endAction = {}) { ShowOrHide(true, std::move(endAction)); }
    void Hide(EndAction endAction = {}) { ShowOrHide(false, std::move(endAction)); }
    [[nodiscard]] bool IsShowed() const { return m_Status == Status::Showed; }
    [[nodiscard]] bool IsHided() const { return m_Status == Status::Hided; }

    // The members, collected when none are known.
    const std::vector<eng::Ref<QuibTweenBase>>& Tweens();
    void RefreshTweens();

    void OnCreated() override;
    void OnStarted() override;

private:
    void Init();
    void ShowOrHide(bool show, EndAction endAction);
    void MemberDone(uint32_t bit, unsigned run);

    std::vector<eng::Ref<QuibTweenBase>> m_Tweens;
    uint32_t running_ = 0;   // bit i: member i still runs
    unsigned run_ = 0;       // counts shows and hides, so a late member of an old one is ignored
    bool starting_ = false;  // members are being started; the end waits for all of them
    Status target_ = Status::Hided;
    EndAction endAction_;
};

}  // namespace kit
