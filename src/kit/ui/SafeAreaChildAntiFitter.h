#pragma once
// On a child of a SafeAreaFitter's panel: undoes the fit on the chosen sides, so that the child
// (a background, say) still reaches the screen's edges. It follows its parent fitter: once after
// the parent's first refresh, or every frame while the parent refreshes continuously.
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/UiRect.h"
#include "kit/ui/SafeAreaFitter.h"

namespace kit {

class SafeAreaChildAntiFitter : public eng::Behaviour {
public:
    using FitMode = SafeAreaFitter::FitMode;

    template <class V>
    void Fields(V& v) {
        v("_antiFitMode", _antiFitMode);
    }

    // Its own rectangle, the nearest fitter at or above it and its anchors as they are; false
    // (for good) without a rectangle or a fitter.
    [[nodiscard]] bool Init();
    void AntiFit();
    // The side is undone here and fitted by the parent.
    [[nodiscard]] bool ShouldAntiFit(FitMode mode) const;
    [[nodiscard]] bool MatchAntiFitMode(FitMode mode) const;
    void SetAntiFitMode(FitMode mode) { _antiFitMode = mode; }

    void OnStarted() override;

private:
    eng::Routine Follow();

    FitMode _antiFitMode = SafeAreaFitter::FIT_MODE_ALL;
    eng::Ref<eng::UiRect> _trans;
    eng::Ref<SafeAreaFitter> _parentFitter;
    eng::Vector2 _originalAnchorMin;
    eng::Vector2 _originalAnchorMax;
};

}  // namespace kit
