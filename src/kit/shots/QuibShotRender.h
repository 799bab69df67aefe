#pragma once
// The one render-and-read step of the kit's captures (QuibShot, QBShot): the cameras render once,
// in order, into a target, and a rectangle of it is copied into a new texture. The cameras'
// outputs and the active target are put back however it ends. The target's depth is freed once the
// cameras have drawn: the targets are temporary, and no later draw tests against it.
#include <memory>
#include <optional>
#include <vector>

#include "engine/Geometry.h"
#include "engine/gfx/RenderTarget.h"
#include "engine/gfx/Texture2D.h"

namespace eng {
class Camera;
}

namespace kit {

class QuibShotRender {
public:
    // The render-target format that holds the texture format; none for one it cannot render to.
    [[nodiscard]] static std::optional<eng::RenderTargetFormat> TargetFormatOf(
        eng::TextureFormat format);
    // The rectangle, in whole pixels, lies within the target and is not empty.
    [[nodiscard]] static bool Inside(eng::Rect rect, const eng::RenderTarget& target);
    // Null when the rectangle is not inside the target; never reads outside it.
    static std::shared_ptr<eng::Texture2D> RenderAndRead(
        const std::vector<eng::Camera*>& cameras, const std::shared_ptr<eng::RenderTarget>& target,
        eng::Rect rect, eng::TextureFormat format);
};

}  // namespace kit
