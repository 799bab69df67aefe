#pragma once
// The dress unit of a character: it owns the skeleton and the worn items. It loads the role's
// skeleton item and maps its bones by name; each item put on is instantiated by the item loader,
// its skinned meshes are re-bound onto the skeleton by bone name and moved under the skeleton
// root, and the model shells are destroyed. Which items come off and which go on is the rule
// book's (QuibRoleDressData) decision. After every change the worn ids are recorded in the saved
// dress state when the character records its dress.
//
// Dressing is synchronous: the loader finishes within its request, so a put-on, take-off or reset
// is over when the call returns. A call made while another still waits for its load, or before
// the skeleton is there, is dropped without its end action.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "foundation/Dictionary.h"
#include "kit/role/IQuibRoleBodyProvider.h"
#include "kit/role/QuibDressItemLoader.h"
#include "kit/role/QuibDressStateModel.h"
#include "kit/role/QuibRoleDressData.h"
#include "kit/role/QuibRoleUnitBase.h"

namespace role {

class QuibRoleDressHolder;
class QuibRoleDressSceneHolder;

class QuibRoleDress : public QuibRoleUnitBase, public IQuibRoleBodyProvider {
public:
    using ItemIds = std::vector<std::string>;
    using ModelSets = QuibRoleDressData::ModelSets;
    using ItemHolders = std::vector<QuibDressItemHolder*>;

    std::shared_ptr<QuibDressStateModel> dressStateModel;
    // Each renderer put on (true) or about to be destroyed (false).
    RendererChangedEvent OnRendererChanged;

    QuibRoleDress();

    template <class I>
    void Inject(I& in) {
        QuibRoleUnitBase::Inject(in);
        in(dressStateModel);
    }

    // Loads the skeleton and puts the first outfit on (the recorded one, else the basic items);
    // normally ready when it returns.
    void Init(QuibRoleEntity* owner) override;

    QuibRoleDressHolder* DressHolder() const { return dressHolder_; }
    bool IsReady() const { return isReady_; }
    bool DressIsLoading() const { return dressIsLoading_; }

    // Puts the items on with their refills and takes clashing items off. The end action gets the
    // requested items already worn, then every item newly worn, refills included.
    void AddDressItem(const ItemIds& itemIds, std::function<void(const ModelSets&)> endAction);
    // The end action gets the first of that list, or null.
    void AddDressItem(const std::string& itemId,
                      std::function<void(QuibDressItemModelSet*)> endAction);
    // Takes the worn ones among the ids off and puts refills on.
    void RemoveDressItem(const ItemIds& itemIds, std::function<void()> endAction);
    void RemoveDressItem(const std::string& itemId, std::function<void()> endAction);
    void RemoveDressItemByCategory(const std::string& category);
    // Reloads the worn ones among the ids as fresh instances; the end action gets their items.
    void ResetDressItem(const ItemIds& itemIds, std::function<void(const ItemHolders&)> endAction);
    void ResetDressItem(const std::string& itemId,
                        std::function<void(QuibDressItemHolder*)> endAction);

    bool ItemIsDressed(const std::string& itemId) const {
        return dressData_->ItemIsDressed(itemId);
    }
    QuibDressItemModelSet* GetDressItem(const std::string& itemId) const {
        return dressData_->GetDress(itemId);
    }
    ItemIds GetDressIdsByCategory(const std::string& categoryId) const {
        return dressData_->GetDressIdsByCategory(categoryId);
    }
    ModelSets GetDressItemsByCategory(const std::string& categoryId) const {
        return dressData_->GetDressItemsByCategory(categoryId);
    }
    ItemIds GetAllDressIds() const { return dressData_->GetAllDressIds(); }
    ModelSets GetAllDressItems() const { return dressData_->GetAllDressItems(); }
    ItemIds GetAllNonMainItemIds() const { return dressData_->GetAllNonMainItemIds(); }
    // Worn items whose cover layer shares a bit with the value.
    ItemIds GetDressItemIdsByCoverLayer(QuibDressCoverLayer coverLayer) const;
    ModelSets GetDressItemsByCoverLayer(QuibDressCoverLayer coverLayer) const;
    QuibRoleDressSceneHolder* GetDressSceneHolder(const std::string& sceneId) const;

    // The bones, renderers and dress objects are owned by the world.
    eng::SceneObject* GetBone(const std::string& boneName) const override;
    eng::SkinnedMeshRenderer* GetRenderer(const std::string& rendererName) const override {
        return dressData_->GetRenderer(rendererName);
    }
    RendererChangedEvent::Id AddRendererChangedHandler(
        RendererChangedEvent::Handler handler) override {
        return OnRendererChanged.Subscribe(std::move(handler));
    }
    void RemoveRendererChangedHandler(RendererChangedEvent::Id id) override {
        OnRendererChanged.Unsubscribe(id);
    }

    // Shows or hides worn items; they stay worn.
    void SetDressItemsActive(const std::string& itemId, bool active);
    void SetDressItemsActiveByCategory(const std::string& categoryId, bool active);
    void SetDressItemsActiveByCoverLayer(QuibDressCoverLayer coverLayer, bool active);

    // Binds the skinned meshes of an object that is not a worn item onto the skeleton, keeping
    // them directly under the object, and destroys the object's other children.
    void RebindModelBone(eng::SceneObject& model);
    // Extra objects bound to the skeleton outside the dress rules, placed under the character
    // with a reset pose. False when the id is taken or there is no object.
    bool AddDressObject(const std::string& id, eng::SceneObject* go);
    bool AddDressObject(const std::string& id, const std::string& assetPath);
    // Owned by the world; null when no such item is worn.
    eng::SceneObject* GetDressObject(const std::string& id) const;
    bool RemoveDressObject(const std::string& id, bool destoryGo);

    // The recorded worn ids of this character; null when it does not record or nothing is stored.
    const ItemIds* GetRecordDressItems() const;

private:
    using ConflictDatas = QuibRoleDressData::ConflictDatas;
    using ItemModelDic = QuibDressItemLoader::ItemModelDic;

    void OnSkeletonLoaded(const ItemModelDic& models);
    void InitBoneDic(eng::SceneObject& root);
    void RebindSmrBone(eng::SkinnedMeshRenderer& renderer) const;
    // Takes the conflicts off, puts the loaded items on, records the worn ids.
    void AddDressModelSets(const ItemModelDic& loaded, const ConflictDatas& conflicts);
    void PutOn(QuibDressItemHolder* itemHolder, const std::vector<eng::SceneObject*>& models);
    void TakeOff(const std::string& itemId);
    void RecordDressItems();
    bool AcceptsRequests() const { return rootBone_ && !dressIsLoading_; }
    // Loads item ids or items through the item loader, which finishes within the call.
    template <class List>
    void LoadItems(const List& items, QuibDressItemLoader::FinishAction finish);
    bool BindDressObject(const std::string& id, eng::SceneObject* go);
    void LogError(const std::string& operation, const std::string& text) const;

    QuibRoleDressHolder* dressHolder_ = nullptr;
    eng::Ref<QuibDressItemLoader> itemLoader_;
    std::unique_ptr<QuibRoleDressData> dressData_;
    bool isReady_ = false;
    eng::Ref<eng::SceneObject> rootBone_;
    foundation::Dictionary<std::string, eng::Ref<eng::SceneObject>> boneDic_;
    bool dressIsLoading_ = false;
    foundation::Dictionary<std::string, eng::Ref<eng::SceneObject>> dressObjectDic_;
};

}  // namespace role
