#pragma once
// A judge's star mark on the judges' table: green for a yes, red for a no. Each star colours its
// own copy of the table's material, so one mark leaves the others as they are.
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/gfx/MeshRenderer.h"

namespace game {

class ContestRaterStar : public eng::Behaviour {
public:
    static constexpr const char* kColorProperty = "_Color";

    eng::Color win{0, 233 / 255.0f, 88 / 255.0f, 1};
    eng::Color fail{1, 44 / 255.0f, 30 / 255.0f, 1};
    eng::Ref<eng::MeshRenderer> m_render;

    template <class V>
    void Fields(V& v) {
        v("win", win);
        v("fail", fail);
    }

    void SetResult(bool isWin);

    void OnStarted() override;
};

}  // namespace game
