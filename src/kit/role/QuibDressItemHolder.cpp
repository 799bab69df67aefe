/*
 * Resolves an item's cover layer, records which role dress entries offer it, and shows its icon.
 * Both icon calls follow the same path: load the sprite holders, copy the first one into the
 * image, then unload them again. The loaded flag belongs to the icons alone and is separate from
 * the load state of the models.
 */
#include "kit/role/QuibDressItemHolder.h"

#include <algorithm>

#include "kit/tools/QuibSprite.h"

namespace role {

QuibDressCoverLayer QuibDressItemHolder::CoverLayer() const {
    const QuibDressCoverLayer own = QuibAssetHolderBase::CoverLayer();
    if (own != QuibDressCoverLayer::None) return own;
    // The cast yields null for a missing parent or one of another type, and the layer is then
    // None.
    const auto* category = dynamic_cast<const QuibAssetHolderBase*>(ParentHolder());
    return category ? category->CoverLayer() : QuibDressCoverLayer::None;
}

void QuibDressItemHolder::LinkRoleDressItemHolder(QuibRoleDressItemHolder* roleDressItemHolder) {
    auto& linked = linkedRoleDressItemHolders_;
    if (std::find(linked.begin(), linked.end(), roleDressItemHolder) == linked.end())
        linked.push_back(roleDressItemHolder);
}

void QuibDressItemHolder::LoadIconImage(eng::Image& image, bool nativeSize) {
    if (spriteHolders.empty()) return;
    LoadIconAssets();
    UpdateIconImage(image, nativeSize);
    UnloadIconAssets();
}

eng::Routine QuibDressItemHolder::LoadAsyncIconImage(eng::Ref<eng::Image> image, bool nativeSize) {
    if (spriteHolders.empty()) co_return;
    co_yield LoadAsyncIconAssets();
    // The image may be gone after the wait, so it is tested again; the unload below runs either
    // way.
    if (image) UpdateIconImage(*image, nativeSize);
    UnloadIconAssets();
}

void QuibDressItemHolder::LinkParent(QuibHolderBase* parentHolder) {
    QuibAssetHolderBase::LinkParent(parentHolder);
    LinkSubHolders(modelHolders);
    LinkSubHolders(spriteHolders);
}

std::string QuibDressItemHolder::PrintContent(const std::string& indentations) const {
    const std::string deeper = indentations + "\t";
    return QuibAssetHolderBase::PrintContent(indentations) + "\n" +
           PrintSubHolders("modelHolders", modelHolders, deeper) +
           PrintSubHolders("spriteHolders", spriteHolders, deeper) + indentations;
}

void QuibDressItemHolder::LoadIconAssets() {
    if (iconAssetsIsLoaded_) return;
    LoadSubHolderAssets(spriteHolders);
    iconAssetsIsLoaded_ = true;
}

eng::Routine QuibDressItemHolder::LoadAsyncIconAssets() {
    if (iconAssetsIsLoaded_) co_return;
    co_yield LoadAsyncSubHolderAssets(spriteHolders);
    iconAssetsIsLoaded_ = true;
}

void QuibDressItemHolder::UpdateIconImage(eng::Image& image, bool nativeSize) const {
    // Callers have checked that the list is not empty, but its first entry may still be null,
    // which leaves the image unchanged.
    const QuibAssetSpriteHolder* icon = spriteHolders.front().get();
    if (!icon) return;
    image.sprite = icon->AssetEntity();
    // An icon without a material holder keeps whatever material the image already has.
    if (icon->materialHolder) image.material = icon->materialHolder->AssetEntity();
    if (nativeSize) kit::QuibSprite::SetNativeSize(image);
}

void QuibDressItemHolder::UnloadIconAssets() {
    UnloadSubHolderAssets(spriteHolders);
    iconAssetsIsLoaded_ = false;
}

}  // namespace role
