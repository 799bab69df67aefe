#pragma once
// The executor of change categories: a hit puts a copy of the chosen item's texture on the
// renderer's material; ResetTexture puts the material's own texture back.
#include <memory>
#include <string>

#include "kit/role/paint/QuibMakeupControlExecutorBase.h"

namespace eng {
class Asset;
class Material;
class Texture2D;
}  // namespace eng

namespace role {

class QuibMakeupControlChange : public QuibMakeupControlExecutorBase {
public:
    // Changes `property` of the renderer's material instance (its main texture when empty).
    QuibMakeupControlChange(eng::SceneObject* target, const IQuibMakeupData& makeupData,
                            const std::string& property, bool bakeMesh);

    // The texture is fetched on the next hit.
    void SwitchItem(const std::shared_ptr<QuibMakeupItemData>& /*oldData*/,
                    const std::shared_ptr<QuibMakeupItemData>& /*newData*/) override {}
    // Puts a copy of the current item's texture on the material (none without an item).
    void PaintDirectly() override;
    bool OnPaint(eng::Vector2 screenPos) override;
    bool OnPaintEnd() override;
    void ResetTexture();

    const std::shared_ptr<eng::Material>& Material() const { return m_Material; }

private:
    void SetTexture(std::shared_ptr<eng::Asset> texture);

    std::shared_ptr<eng::Material> m_Material;
    std::string m_MaterialProperty;
    std::shared_ptr<eng::Texture2D> m_Texture;
    std::shared_ptr<eng::Asset> m_OriginTexture;
    bool m_PaintValid = false;
};

}  // namespace role
