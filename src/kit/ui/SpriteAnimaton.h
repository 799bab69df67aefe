#pragma once
// A frame-by-frame animation on its object's UI image, in real time (it runs on while the game
// is paused): each activation hides the image, waits the start delay, then shows the sprites one
// after another, m_Time seconds for one pass, from the first again.
#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/Graphic.h"

namespace kit {

class SpriteAnimaton : public eng::Behaviour {
public:
    float m_Time = 1;
    std::vector<std::shared_ptr<eng::Sprite>> m_Sprites;
    bool NeedNativeSize = true;

    template <class V>
    void Fields(V& v) {
        v("m_Time", m_Time);
        v("m_Sprites", m_Sprites);
        v("NeedNativeSize", NeedNativeSize);
        v("_startDelay", _startDelay);
    }

    [[nodiscard]] float StartDelay() const { return _startDelay; }
    void SetStartDelay(float delay) { _startDelay = delay; }
    [[nodiscard]] int Index() const { return m_Index; }

    void OnActivated() override;

private:
    eng::Routine Play();
    void ShowSprite(const std::shared_ptr<eng::Sprite>& sprite);

    eng::Ref<eng::Image> mImage;
    float m_Speed = 0;  // seconds per sprite
    eng::RoutineHandle m_Coroutine;
    int m_Index = 0;
    float _startDelay = 0;
};

}  // namespace kit
