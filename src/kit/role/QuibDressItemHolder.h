#pragma once
// A catalogue item: the body layers it covers (its own, else its category's), the object
// templates that make up the worn item, and its icon sprites (the first is the icon). Its models
// load with the item; its icons load apart, only for the span of one icon call.
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/ui/Graphic.h"
#include "kit/role/QuibAssetHolders.h"

namespace role {

class QuibRoleDressItemHolder;

class QuibDressItemHolder : public QuibAssetHolderBase {
public:
    std::vector<std::unique_ptr<QuibAssetModelHolder>> modelHolders;
    std::vector<std::unique_ptr<QuibAssetSpriteHolder>> spriteHolders;

    template <class V>
    void Fields(V& v) {
        QuibAssetHolderBase::Fields(v);
        v("modelHolders", modelHolders);
        v("spriteHolders", spriteHolders);
    }

    QuibDressCoverLayer CoverLayer() const override;

    // Every role dress entry, in any role dress and scene, that offers this item.
    const std::vector<QuibRoleDressItemHolder*>& LinkedRoleDressItemHolders() const {
        return linkedRoleDressItemHolders_;
    }
    // Adds the entry once.
    void LinkRoleDressItemHolder(QuibRoleDressItemHolder* roleDressItemHolder);

    bool IconAssetsIsLoaded() const { return iconAssetsIsLoaded_; }
    // Shows the icon in the image (sized to the sprite with nativeSize); an item without sprites
    // leaves the image as it is.
    void LoadIconImage(eng::Image& image, bool nativeSize);
    // The same with asynchronous loads; an image destroyed meanwhile is left alone.
    eng::Routine LoadAsyncIconImage(eng::Ref<eng::Image> image, bool nativeSize);

    void LinkParent(QuibHolderBase* parentHolder) override;
    std::string PrintContent(const std::string& indentations) const override;

protected:
    // The models and their materials; icons are loaded apart.
    void LoadProcess() override { LoadSubHolderAssets(modelHolders); }
    eng::Routine LoadAsyncProcess() override { return LoadAsyncSubHolderAssets(modelHolders); }
    void UnloadProcess() override { UnloadSubHolderAssets(modelHolders); }

private:
    void LoadIconAssets();
    eng::Routine LoadAsyncIconAssets();
    void UpdateIconImage(eng::Image& image, bool nativeSize) const;
    void UnloadIconAssets();

    std::vector<QuibRoleDressItemHolder*> linkedRoleDressItemHolders_;
    bool iconAssetsIsLoaded_ = false;
};

}  // namespace role
