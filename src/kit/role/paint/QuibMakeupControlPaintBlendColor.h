#pragma once
// The paint executor whose pattern is tinted by a blend colour (white: plain paint). It paints
// against the renderer's own mesh, never a baked copy.
#include <memory>
#include <string>

#include "kit/role/paint/QuibMakeupControlPaint.h"

namespace role {

class QuibMakeupControlPaintBlendColor : public QuibMakeupControlPaint {
public:
    QuibMakeupControlPaintBlendColor(eng::SceneObject* target, const IQuibMakeupData& makeupData,
                                     const std::string& property, bool bakeMesh,
                                     const std::shared_ptr<eng::Texture2D>& sampleTexture,
                                     bool useUV2);

    eng::Color32 BlendColor() const { return m_BlendColor; }
    void SetBlendColor(eng::Color32 color) { m_BlendColor = color; }

private:
    eng::Color32 m_BlendColor{255, 255, 255, 255};
};

}  // namespace role
