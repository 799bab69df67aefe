#pragma once
// The timed loading bar the title scene shows on its first entry: the fill runs from its start
// to its end value over a time, with the percentage label riding along and the bar's end image
// at the fill's edge.
#include <functional>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/Graphic.h"

namespace game {

class GameStartLoadingEffect : public eng::Behaviour {
public:
    eng::Ref<eng::Image> _fillImage;
    eng::Ref<eng::Text> _loadingValueText;
    eng::Ref<eng::Image> _barImage;
    float _loadingStartValue = 0;
    float _loadingEndtValue = 1;
    float _pTime = 1;
    bool _autoLoading = false;

    template <class V>
    void Fields(V& v) {
        v("_fillImage", _fillImage);
        v("_loadingValueText", _loadingValueText);
        v("_barImage", _barImage);
        v("_loadingStartValue", _loadingStartValue);
        v("_loadingEndtValue", _loadingEndtValue);
        v("_pTime", _pTime);
        v("_autoLoading", _autoLoading);
    }

    void OnStarted() override;
    // Runs the bar, then endAction; without auto loading the bar's object goes at the end.
    eng::Routine TransitionIn(std::function<void()> endAction);
    void DestroyLoading();

    // One step of the bar at value v: the fill, "{whole percent}%" and both positions.
    void SetValue(float v);
};

}  // namespace game
