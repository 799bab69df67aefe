#pragma once
// One level badge of the season popup: its caption, its background (normal, complete or current)
// and its step icon, and the little animations that complete or flip it.
#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/Graphic.h"

namespace eng {
class Sprite;
}

namespace game {

class SeasonItemView : public eng::Behaviour {
public:
    std::shared_ptr<eng::Sprite> m_SpriteNormal;
    std::shared_ptr<eng::Sprite> m_SpriteComplete;
    std::shared_ptr<eng::Sprite> m_SpriteCurrent;
    eng::Ref<eng::Text> m_TextInfo;
    eng::Ref<eng::Image> m_StepIcon;
    eng::Ref<eng::Image> m_IamgeBg;
    int m_Index = 0;

    template <class V>
    void Fields(V& v) {
        v("m_SpriteNormal", m_SpriteNormal);
        v("m_SpriteComplete", m_SpriteComplete);
        v("m_SpriteCurrent", m_SpriteCurrent);
        v("m_TextInfo", m_TextInfo);
        v("m_StepIcon", m_StepIcon);
        v("m_IamgeBg", m_IamgeBg);
        v("m_Index", m_Index);
    }

    // "E1" to "E14", and "FINAL" for the last level.
    static std::string Caption(int level);

    void InitInfo(const std::string& info, bool complete, bool showEnable);
    void InitState(bool complete, bool showEnable);
    void SetComplete(bool complete);
    void SetCurrent();
    eng::Routine PlayComplete();
    eng::Routine PlayRotate(bool complete, bool showEnable, bool current);

    int Index() const { return m_Index; }
    // Owned by the world; null once gone.
    eng::SceneObject* RewardIcon() const { return m_StepIcon ? m_StepIcon->Owner() : nullptr; }

private:
    void SetBackground(const std::shared_ptr<eng::Sprite>& sprite);
};

}  // namespace game
