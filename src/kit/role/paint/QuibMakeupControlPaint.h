#pragma once
// The executor of paint categories: brushes the chosen item's pattern into a layered paint kit on
// the renderer's material at the texture coordinate the touch ray hits.
#include <memory>
#include <string>

#include "kit/role/paint/QuibMakeupControlExecutorBase.h"

namespace eng {
class Texture2D;
}

namespace role {

class QuibMakeupControlPaint : public QuibMakeupControlExecutorBase {
public:
    // The kit paints `property` of the renderer's material (its main texture when empty); a
    // sample texture, when given, goes on that property first.
    QuibMakeupControlPaint(eng::SceneObject* target, const IQuibMakeupData& makeupData,
                           const std::string& property, bool bakeMesh,
                           const std::shared_ptr<eng::Texture2D>& sampleTexture, bool useUV2);

    void SwitchItem(const std::shared_ptr<QuibMakeupItemData>& oldData,
                    const std::shared_ptr<QuibMakeupItemData>& newData) override;
    // One brush tap of 2048 texels centred on the texture's corner.
    void PaintDirectly() override;
    bool OnPaint(eng::Vector2 screenPos) override;
    bool OnPaintEnd() override;

protected:
    bool m_UseUV2 = false;
    bool m_PaintValid = false;
};

}  // namespace role
