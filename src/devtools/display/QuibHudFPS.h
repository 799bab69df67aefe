#pragma once
// The studio kit's draggable frame-rate window, drawn in the overlay GUI and tinted by the rate:
// green from 30, yellow above 15, red below. It exists only while the kit's frame-rate switch is
// on (off in every build): a window placed in a scene removes itself when it starts.
#include <optional>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Geometry.h"
#include "engine/Math.h"
#include "engine/gui/GuiStyle.h"

namespace devtools {

class QuibHudFPS : public eng::Behaviour {
public:
    static constexpr int kMaxDecimals = 10;

    // Where the window stands, as a fraction of the screen; kept up to date after each drawing.
    eng::Vector2 startPos{0.01f, 0.01f};
    eng::Rect displayRect{10, 10, 75, 50};
    bool updateColor = true;
    bool allowDrag = true;
    float frequency = 0.5f;
    int nbDecimal = 1;
    float accum = 0;
    int frames = 0;
    eng::Color color = eng::Color::White();
    std::string sFPS;

    template <class V>
    void Fields(V& v) {
        v("startPos", startPos);
        v("displayRect", displayRect);
        v("updateColor", updateColor);
        v("allowDrag", allowDrag);
        v("frequency", frequency);
        v("nbDecimal", nbDecimal);
    }

    void OnStarted() override;
    void Tick() override;
    void DrawOverlay() override;

    // One sample: the rate text and tint from the frames since the last one. A sample with no
    // frames keeps the last text.
    void FPS();
    void DoMyWindow(int windowId);

private:
    eng::Routine Sampling();

    std::optional<eng::GuiStyle> style;
};

}  // namespace devtools
