#pragma once
// A bar that shows a progress of 0 to 1 as a value within its value range: a filled image by its
// fill amount, any other image by the right edge (maximum anchor x) of its rect. The value shows
// at start and on the frame after each change.
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/Graphic.h"

namespace game {

class UIImageProgressBar : public eng::Behaviour {
public:
    template <class V>
    void Fields(V& v) {
        v("_progress", _progress);
        v("_valueImage", _valueImage);
        v("_valueRange", _valueRange);
    }

    float Progress() const { return _progress; }
    void SetProgress(float value) { _progress = value; }
    eng::Vector2 ValueRange() const { return _valueRange; }
    void SetValueRange(eng::Vector2 range) { _valueRange = range; }
    // Owned by the world; null once gone.
    eng::Image* ValueImage() const { return _valueImage.Get(); }
    void SetValueImage(eng::Image* image) { _valueImage = image; }
    // The value shown for the current progress.
    float DisplayedValue() const;

    void OnStarted() override;
    void Tick() override;

private:
    void Show();

    float _progress = 0;
    float _lastProgress = 0;
    eng::Ref<eng::Image> _valueImage;
    eng::Vector2 _valueRange{0, 1};
};

}  // namespace game
