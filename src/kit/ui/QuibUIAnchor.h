#pragma once
// Pins its object's UI rectangle to one of nine points of its parent, with zero size, and names
// the object after the point; a change of anchorPos takes effect on the next frame.
#include <array>
#include <memory>
#include <string_view>
#include <utility>

#include "engine/Behaviour.h"
#include "kit/base/QuibDetectableValue.h"
#include "kit/base/QuibEnumNames.h"

namespace kit {

enum class AnchorPos : int {
    TopLeft = 1,
    Top = 2,
    TopRight = 3,
    MiddleLeft = 4,
    Middle = 5,
    MiddleRight = 6,
    BottomLeft = 7,
    Bottom = 8,
    BottomRight = 9
};

template <>
struct QuibEnumNames<AnchorPos> {
    static constexpr std::array<std::pair<std::string_view, AnchorPos>, 9> kNames{{
        {"TopLeft", AnchorPos::TopLeft},
        {"Top", AnchorPos::Top},
        {"TopRight", AnchorPos::TopRight},
        {"MiddleLeft", AnchorPos::MiddleLeft},
        {"Middle", AnchorPos::Middle},
        {"MiddleRight", AnchorPos::MiddleRight},
        {"BottomLeft", AnchorPos::BottomLeft},
        {"Bottom", AnchorPos::Bottom},
        {"BottomRight", AnchorPos::BottomRight},
    }};
};

class QuibUIAnchor : public eng::Behaviour {
public:
    AnchorPos anchorPos = AnchorPos::Middle;

    template <class V>
    void Fields(V& v) {
        v("anchorPos", anchorPos);
    }

    [[nodiscard]] AnchorPos UIAnchorPos() const;
    void SetUIAnchorPos(AnchorPos pos);

    void Tick() override;

private:
    void Apply(AnchorPos pos);

    std::unique_ptr<QuibDetectableValue<AnchorPos>> m_DetectableAnchorPos;
};

}  // namespace kit
