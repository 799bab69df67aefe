#pragma once
// The nail root under a character (template "nailRoot"): five nail models of the current shape,
// each drawn with a colour layer and a pattern layer over it. The models are bound to the
// skeleton of the character the root hangs under, so a temporary character's nails follow her
// and not the kit's current character.
#include <optional>
#include <string>

#include "engine/Ref.h"
#include "kit/role/QuibRoleControl.h"
#include "presentation/views/GameView.h"

namespace game {

class NailRootControl : public presentation::GameView {
public:
    static constexpr int kFingerCount = 5;
    static constexpr int kShapeCount = 6;

    eng::Ref<role::QuibRoleControl> RoleControl;

    template <class I>
    void Inject(I& in) {
        GameView::Inject(in);
        in(RoleControl);
    }

    // Replaces the models by those of shape 0..5 (a..f), in colour 1 and pattern 0.
    void InitNailModel(int shapeIndex);
    void SetShape(int shapeIndex) { InitNailModel(shapeIndex); }
    void SetColor(int colourIndex);
    void SetPattern(int patternIndex);

    // "a".."f" for 0..5, nothing for any other index.
    static std::optional<std::string> GetNailShapeType(int shapeIndex);

private:
    void SetLayerTexture(size_t materialIndex, const std::string& path);
};

}  // namespace game
