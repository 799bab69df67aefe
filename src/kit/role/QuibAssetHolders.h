#pragma once
// The holders of single assets: object templates (with the materials given to their renderers),
// sprites (with an optional material for the UI image), texts, textures and materials.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/ObjectTemplate.h"
#include "engine/TextAsset.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture2D.h"
#include "kit/role/QuibAssetHolder.h"

namespace role {

class QuibAssetTextHolder : public QuibAssetHolder<eng::TextAsset> {};
class QuibAssetTextureHolder : public QuibAssetHolder<eng::Texture2D> {};
class QuibAssetMaterialHolder : public QuibAssetHolder<eng::Material> {};

class QuibAssetModelHolder : public QuibAssetHolder<eng::ObjectTemplate> {
public:
    std::vector<std::unique_ptr<QuibAssetMaterialHolder>> materialHolders;
    // The renderers that get the materials; when given, every other renderer is removed.
    std::vector<std::string> targetSmrs;

    template <class V>
    void Fields(V& v) {
        QuibAssetHolder::Fields(v);
        v("materialHolders", materialHolders);
        v("targetSmrs", targetSmrs);
    }

    const std::set<std::string>& TargetSmrSet() const { return targetSmrSet_; }

    void LinkParent(QuibHolderBase* parentHolder) override;
    std::string PrintContent(const std::string& indentations) const override;

protected:
    void LoadProcess() override;
    eng::Routine LoadAsyncProcess() override;
    void UnloadProcess() override;

private:
    std::set<std::string> targetSmrSet_;
};

class QuibAssetSpriteHolder : public QuibAssetHolder<eng::Sprite> {
public:
    std::unique_ptr<QuibAssetMaterialHolder> materialHolder;

    template <class V>
    void Fields(V& v) {
        QuibAssetHolder::Fields(v);
        v("materialHolder", materialHolder);
    }

    void LinkParent(QuibHolderBase* parentHolder) override;
    std::string PrintContent(const std::string& indentations) const override;

protected:
    void LoadProcess() override;
    eng::Routine LoadAsyncProcess() override;
    void UnloadProcess() override;
};

}  // namespace role
