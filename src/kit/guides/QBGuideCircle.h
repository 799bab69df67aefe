#pragma once
// A blinking target circle with a sliding arrow that points at it: the circle appears 0.25 s
// after the call and flips its visibility every 0.5 s, `count` times (for ever when `count` is 0
// or less), then the whole tip hides. The arrow slides between 140 and 80 units from the target
// on the side its type names. The guide manager shows the same tip through PlaceTip and Blink.
#include <functional>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "kit/guides/GuideArrowType.h"
#include "kit/tools/TweenPosition.h"

namespace kit {

class QBGuideCircle : public eng::Behaviour {
public:
    static constexpr int kDefaultBlinks = 8;

    eng::Ref<TweenPosition> targetArrow;
    eng::Ref<eng::SceneObject> targetCircle;
    eng::Vector3 m_TipPos;
    GuideArrowType m_ArrowType = GuideArrowType::Left;
    bool ArrowEnable = true;

    template <class V>
    void Fields(V& v) {
        v("targetArrow", targetArrow);
        v("targetCircle", targetCircle);
        v("ArrowEnable", ArrowEnable);
    }

    void SetTipPosition(eng::Vector3 tipPos, GuideArrowType type);
    void SetArrowEnable(bool enable) { ArrowEnable = enable; }
    void ShowTip(eng::Vector3 tipPos, GuideArrowType type);
    // Hides first (which stops every routine here), then shows anew.
    void ShowTip(int count);
    void HideTip();

    // Puts the circle at the tip's world position and sets the arrow's slide and rotation.
    static void PlaceTip(TweenPosition* arrow, eng::SceneObject* circle, eng::Vector3 tipPos,
                         GuideArrowType type);
    // The circle's blinking; `hide` ends the tip after the last flip.
    static eng::Routine Blink(eng::Ref<eng::SceneObject> circle, int count,
                              std::function<void()> hide);
    // The arrow's tween stopped, arrow and circle hidden.
    static void Hide(TweenPosition* arrow, eng::SceneObject* circle);

private:
    eng::RoutineHandle m_CircleCoroutine;
};

}  // namespace kit
