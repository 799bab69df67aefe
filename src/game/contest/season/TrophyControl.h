#pragma once
// The trophy tab of the season popup: the nine designs with their counts and, when a trophy was
// earned since the tab was last shown, its big picture flying into its place on the shelf.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "game/contest/season/TrophyItem.h"
#include "game/core/GameRoleModule.h"
#include "kit/core/TouchOffHold.h"
#include "presentation/views/GameView.h"

namespace game {

class TrophyControl : public presentation::GameView {
public:
    // World units a second of the flight to the shelf.
    static constexpr float kFlySpeed = 13.85591f;

    eng::Ref<eng::SceneObject> m_TrophyRoot;
    eng::Ref<eng::Image> m_FlyItem;
    eng::Ref<eng::Image> m_Mask;
    // Designs 1..9 in order.
    std::vector<eng::Ref<TrophyItem>> m_TrophyArray;
    std::shared_ptr<GameRoleModule> m_RoleModule;
    std::function<void()> OnShowFinished;
    eng::Color maskColor;
    float maskColor_a = 0;

    template <class V>
    void Fields(V& v) {
        v("m_TrophyRoot", m_TrophyRoot);
        v("m_FlyItem", m_FlyItem);
        v("m_Mask", m_Mask);
        v("m_TrophyArray", m_TrophyArray);
    }
    template <class I>
    void Inject(I& in) {
        GameView::Inject(in);
        in(m_RoleModule);
    }

    void OnStarted() override;
    // Presents the new trophy, when one is set up.
    void Play();

    int32_t PlayIndex() const { return m_PlayIndex; }
    bool PlayEnable() const { return m_PlayEnable; }

private:
    eng::Routine PlayTrophy();

    eng::Ref<TrophyItem> m_PlayItem;
    float m_RewardScale = 1;
    bool m_PlayEnable = false;
    int32_t m_PlayIndex = -1;
    // Part of m_RoleModule's record, which this control keeps.
    TrophyData* m_TrophyData = nullptr;
    kit::TouchOffHold touchOff_;
};

}  // namespace game
