/*
 * Runs each outfit change in three steps: dressData_ decides what comes off and what goes on, the
 * item loader instantiates the models, and AddDressModelSets applies the result and records it.
 * Init starts the chain by loading the bone item, whose first model becomes the skeleton; the
 * first outfit then goes through the same AddDressItem as later requests. rootBone_ and
 * dressIsLoading_ together gate the requests, and boneDic_ is what meshes are bound against.
 * Listeners hear of each renderer as it is put on or taken off.
 */
#include "kit/role/QuibRoleDress.h"

#include <vector>

#include "engine/Console.h"
#include "engine/Resources.h"
#include "kit/resources/QuibLoad.h"
#include "kit/role/ModelComponents.h"
#include "kit/role/QuibAssetConfigHolder.h"
#include "kit/role/QuibRoleEntity.h"

namespace role {
namespace {

// The catalogue of a unit that has no configuration: nothing can be worn.
const QuibRoleDressData::ItemHolderDic kNoItems;

// The catalogue is reached through the dress holder's parent, and a parent of another type counts
// as no configuration. The result is a reference, so the empty fallback is a static object and not
// a local one.
const QuibRoleDressData::ItemHolderDic& CatalogueOf(const QuibRoleDressHolder& dressHolder) {
    const auto* config = dynamic_cast<const QuibAssetConfigHolder*>(dressHolder.ParentHolder());
    return config ? config->ItemHolderDic() : kNoItems;
}

// The model's enabled renderers in use.
std::vector<eng::SkinnedMeshRenderer*> ActiveRenderers(const eng::SceneObject& model) {
    std::vector<eng::SkinnedMeshRenderer*> renderers =
        ModelComponents<eng::SkinnedMeshRenderer>(model);
    std::erase_if(renderers, [](const eng::SkinnedMeshRenderer* r) { return !r->Enabled(); });
    return renderers;
}

}  // namespace

// Starts with the empty catalogue so that dressData_ is never null: the queries that forward to it
// work before Init and when Init finds no dress holder.
QuibRoleDress::QuibRoleDress() : dressData_(std::make_unique<QuibRoleDressData>(kNoItems)) {}

template <class List>
void QuibRoleDress::LoadItems(const List& items, QuibDressItemLoader::FinishAction finish) {
    if (itemLoader_) {
        (void)itemLoader_->LoadItemDict(items, std::move(finish), "");
    } else {
        // Without a loader the action still runs, with no models. The callers rely on that to
        // clear dressIsLoading_ and to call their own end action.
        finish({});
    }
}

void QuibRoleDress::Init(QuibRoleEntity* owner) {
    QuibRoleUnitBase::Init(owner);
    QuibRoleHolder* roleHolder = owner ? owner->RoleHolder() : nullptr;
    dressHolder_ = roleHolder ? roleHolder->DressHolder() : nullptr;
    if (!dressHolder_) {
        LogError("Init", "dress holder NOT exists!");
        return;
    }
    dressData_ = std::make_unique<QuibRoleDressData>(CatalogueOf(*dressHolder_));
    // Must come before the load below, whose finish action asks dressData_ for the bone item id
    // and the basic items.
    dressData_->InitBasicCoverItemDic(roleHolder->boneItemId, roleHolder->basicItemIds);
    itemLoader_ = kit::QuibLoad::GetOrAddComponent<QuibDressItemLoader>(Owner());
    // dressIsLoading_ stays false during this load, because OnSkeletonLoaded calls AddDressItem
    // from inside it and would otherwise be turned away.
    LoadItems(ItemIds{roleHolder->boneItemId},
              [this](const ItemModelDic& models) { OnSkeletonLoaded(models); });
}

void QuibRoleDress::OnSkeletonLoaded(const ItemModelDic& models) {
    if (models.Empty() || models.begin()->second.empty()) {
        LogError("Init", "bone item [" + dressData_->BoneItemId() + "] gave NO model!");
        return;
    }
    // Sets rootBone_, without which AcceptsRequests refuses the AddDressItem call below.
    InitBoneDic(*models.begin()->second.front());
    const ItemIds* recorded = GetRecordDressItems();
    // An empty record counts as no record and gives the basic items. The ids are copied because
    // dressing updates the stored list that recorded points to.
    const ItemIds ids = recorded && !recorded->empty() ? *recorded : dressData_->BasicItemIds();
    AddDressItem(ids, [this](const ModelSets& modelSets) {
        dressData_->InitRendererDic(modelSets);
        isReady_ = true;
    });
}

void QuibRoleDress::InitBoneDic(eng::SceneObject& root) {
    rootBone_ = &root;
    boneDic_.Clear();
    root.VisitSubtree(false, [&](const eng::SceneObject& bone) {
        auto* object = const_cast<eng::SceneObject*>(&bone);
        // The first bone of a name wins; later ones are logged and cannot be found by name. The
        // cast is needed because the visitor hands out const objects while the map keeps mutable
        // ones.
        if (!boneDic_.TryAdd(bone.Name(), object))
            LogError("InitBoneDic", "duplicate bone [" + bone.Name() + "] in " + root.Name());
        return true;
    });
}

void QuibRoleDress::AddDressItem(const ItemIds& itemIds,
                                 std::function<void(const ModelSets&)> endAction) {
    if (!AcceptsRequests()) return;
    ModelSets result;
    ItemIds toAdd;
    for (const std::string& itemId : itemIds) {
        // With the hat worn and hat and coat requested, result starts with the hat and only the
        // coat goes to the rule book. If that adds a shirt as refill, the end action gets hat,
        // coat, shirt.
        if (QuibDressItemModelSet* worn = dressData_->GetDress(itemId)) {
            result.push_back(worn);
        } else {
            toAdd.push_back(itemId);
        }
    }
    if (toAdd.empty()) {
        if (endAction) endAction(result);
        return;
    }
    dressIsLoading_ = true;
    ConflictDatas conflicts;
    const ItemIds prepared = dressData_->PrepareAddDressItems(toAdd, conflicts);
    LoadItems(prepared, [this, prepared, conflicts, result = std::move(result),
                         endAction = std::move(endAction)](const ItemModelDic& loaded) mutable {
        AddDressModelSets(loaded, conflicts);
        // Cleared before the end action, so that the action may itself start another dress change.
        // Calls made by renderer listeners during the change are still dropped.
        dressIsLoading_ = false;
        if (!endAction) return;
        // Looked up again and not taken from the loaded models, so an id that did not end up worn
        // is left out.
        for (const std::string& itemId : prepared)
            if (QuibDressItemModelSet* worn = dressData_->GetDress(itemId)) result.push_back(worn);
        endAction(result);
    });
}

void QuibRoleDress::AddDressItem(const std::string& itemId,
                                 std::function<void(QuibDressItemModelSet*)> endAction) {
    AddDressItem(ItemIds{itemId}, [endAction = std::move(endAction)](const ModelSets& modelSets) {
        if (endAction) endAction(modelSets.empty() ? nullptr : modelSets.front());
    });
}

void QuibRoleDress::RemoveDressItem(const ItemIds& itemIds, std::function<void()> endAction) {
    if (!AcceptsRequests()) return;
    ItemIds worn;
    for (const std::string& itemId : itemIds)
        if (dressData_->ItemIsDressed(itemId)) worn.push_back(itemId);
    if (worn.empty()) {
        if (endAction) endAction();
        return;
    }
    // AddDressModelSets takes off only what is listed in conflicts, so the items to remove have to
    // come back through that list.
    ConflictDatas conflicts;
    const ItemIds refills = dressData_->PrepareRemoveDressItems(worn, conflicts);
    // With nothing to refill there is nothing to load, and the change is applied at once.
    if (refills.empty()) {
        AddDressModelSets({}, conflicts);
        if (endAction) endAction();
        return;
    }
    dressIsLoading_ = true;
    LoadItems(refills,
              [this, conflicts, endAction = std::move(endAction)](const ItemModelDic& loaded) {
                  AddDressModelSets(loaded, conflicts);
                  dressIsLoading_ = false;
                  if (endAction) endAction();
              });
}

void QuibRoleDress::RemoveDressItem(const std::string& itemId, std::function<void()> endAction) {
    RemoveDressItem(ItemIds{itemId}, std::move(endAction));
}

void QuibRoleDress::RemoveDressItemByCategory(const std::string& category) {
    RemoveDressItem(dressData_->GetDressIdsByCategory(category), nullptr);
}

void QuibRoleDress::ResetDressItem(const ItemIds& itemIds,
                                   std::function<void(const ItemHolders&)> endAction) {
    if (!AcceptsRequests()) return;
    ItemHolders items;
    // Ids that are not worn are skipped: a reset never puts on something new.
    for (const std::string& itemId : itemIds)
        if (QuibDressItemModelSet* worn = dressData_->GetDress(itemId))
            items.push_back(worn->ItemHolder());
    dressIsLoading_ = true;
    const auto finish = [this, items,
                         endAction = std::move(endAction)](const ItemModelDic& loaded) {
        // Only items that were loaded again come off, so one that failed to load stays worn with
        // its old renderers. The rule book is not asked, since the same items return, and the
        // conflict list is therefore empty.
        for (const auto& [item, models] : loaded) TakeOff(item->id);
        AddDressModelSets(loaded, {});
        dressIsLoading_ = false;
        if (endAction) endAction(items);
    };
    // Passes items by name while finish holds its own copy, which the end action receives.
    LoadItems(items, finish);
}

void QuibRoleDress::ResetDressItem(const std::string& itemId,
                                   std::function<void(QuibDressItemHolder*)> endAction) {
    ResetDressItem(ItemIds{itemId}, [endAction = std::move(endAction)](const ItemHolders& items) {
        if (endAction) endAction(items.empty() ? nullptr : items.front());
    });
}

QuibRoleDress::ItemIds QuibRoleDress::GetDressItemIdsByCoverLayer(
    QuibDressCoverLayer coverLayer) const {
    ItemIds ids;
    for (const QuibDressItemModelSet* modelSet : GetDressItemsByCoverLayer(coverLayer))
        ids.push_back(modelSet->ItemHolder()->id);
    return ids;
}

QuibRoleDress::ModelSets QuibRoleDress::GetDressItemsByCoverLayer(
    QuibDressCoverLayer coverLayer) const {
    ModelSets found;
    for (QuibDressItemModelSet* modelSet : dressData_->GetAllDressItems())
        if (modelSet->ItemHolder()->IsCoverLayerConflicted(coverLayer)) found.push_back(modelSet);
    return found;
}

QuibRoleDressSceneHolder* QuibRoleDress::GetDressSceneHolder(const std::string& sceneId) const {
    // Null as well when Init found no dress holder.
    return dressHolder_ ? dressHolder_->GetSceneHolder(sceneId) : nullptr;
}

eng::SceneObject* QuibRoleDress::GetBone(const std::string& boneName) const {
    const auto* found = boneDic_.Find(boneName);
    return found ? found->Get() : nullptr;
}

void QuibRoleDress::SetDressItemsActive(const std::string& itemId, bool active) {
    if (QuibDressItemModelSet* modelSet = dressData_->GetDress(itemId))
        modelSet->SetIsActive(active);
}

void QuibRoleDress::SetDressItemsActiveByCategory(const std::string& categoryId, bool active) {
    for (QuibDressItemModelSet* modelSet : dressData_->GetDressItemsByCategory(categoryId))
        modelSet->SetIsActive(active);
}

void QuibRoleDress::SetDressItemsActiveByCoverLayer(QuibDressCoverLayer coverLayer, bool active) {
    for (QuibDressItemModelSet* modelSet : GetDressItemsByCoverLayer(coverLayer))
        modelSet->SetIsActive(active);
}

void QuibRoleDress::RebindModelBone(eng::SceneObject& model) {
    const auto renderers = ActiveRenderers(model);
    if (renderers.empty()) LogError("RebindModelBone", "missing smrs for model " + model.Name());
    for (eng::SkinnedMeshRenderer* renderer : renderers) {
        // Has to precede the destruction below: the new bones are found by the names of the old
        // ones, which may sit in the model's own skeleton.
        RebindSmrBone(*renderer);
        // A renderer on the model itself is already where it belongs.
        if (renderer->Owner() != &model)
            renderer->Owner()->GetTransform().SetParent(&model.GetTransform(), false);
    }
    // What remains without a skinned renderer, such as the model's own bones, is destroyed with
    // its subtree. The renderers were moved directly under the model above so that they survive
    // this. The list is a copy, so destroying children does not disturb the loop.
    const std::vector<eng::Transform*> children = model.GetTransform().Children();
    for (eng::Transform* child : children)
        if (!child->Owner()->GetComponent<eng::SkinnedMeshRenderer>())
            eng::SceneObject::Destroy(child->Owner());
}

void QuibRoleDress::RebindSmrBone(eng::SkinnedMeshRenderer& renderer) const {
    // Skin weights refer to bones by index, so each slot keeps its position. A bone the skeleton
    // lacks leaves its slot null and is logged instead of shifting the others.
    std::vector<eng::Ref<eng::SceneObject>> bones(renderer.bones.size());
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const eng::SceneObject* old = renderer.bones[i].Get();
        const std::string name = old ? old->Name() : std::string();
        bones[i] = GetBone(name);
        if (!bones[i])
            LogError("RebindSmrBone",
                     "missing bone [" + name + "] for " + renderer.Owner()->Name());
    }
    renderer.bones = std::move(bones);
    eng::SceneObject* root = renderer.rootBone ? GetBone(renderer.rootBone->Name()) : nullptr;
    // Falls back to the skeleton root when the renderer names no root bone or one the skeleton
    // does not have.
    renderer.rootBone = root ? root : rootBone_.Get();
    renderer.updateWhenOffscreen = true;
}

void QuibRoleDress::AddDressModelSets(const ItemModelDic& loaded, const ConflictDatas& conflicts) {
    // Conflicts come off before anything goes on. If an old and a new item share a renderer name,
    // listeners hear of the removal first and end up with the new renderer.
    for (const QuibDressItemConflictData& conflict : conflicts)
        if (conflict.itemHolder) TakeOff(conflict.itemHolder->id);
    for (const auto& [item, models] : loaded) PutOn(item, models);
    // Recorded after both loops, so the stored list describes the finished outfit.
    RecordDressItems();
    (void)eng::Resources::UnloadUnusedAssets();
}

void QuibRoleDress::PutOn(QuibDressItemHolder* itemHolder,
                          const std::vector<eng::SceneObject*>& models) {
    auto modelSet = std::make_unique<QuibDressItemModelSet>(itemHolder);
    QuibDressItemModelSet::Renderers renderers;
    // Needs the skeleton; the request methods ensure it through AcceptsRequests.
    eng::SceneObject& root = *rootBone_;
    for (eng::SceneObject* model : models) {
        RebindModelBone(*model);
        for (eng::SkinnedMeshRenderer* renderer : ActiveRenderers(*model)) {
            renderer->Owner()->GetTransform().SetParent(&root.GetTransform(), false);
            renderer->Owner()->SetLayer(root.Layer());
            renderers.emplace_back(renderer);
            // Raised before AddDress below, so the item does not count as worn yet. Listeners
            // should use the renderer they are handed and not look it up by name.
            OnRendererChanged.Raise(renderer, true);
        }
        // A model that is itself a renderer now hangs under the skeleton root and stays.
        if (!model->GetComponent<eng::SkinnedMeshRenderer>()) eng::SceneObject::Destroy(model);
    }
    modelSet->SetItemRenderers(std::move(renderers));
    dressData_->AddDress(std::move(modelSet));
}

void QuibRoleDress::TakeOff(const std::string& itemId) {
    const QuibDressItemModelSet* modelSet = dressData_->GetDress(itemId);
    if (!modelSet) return;
    QuibDressItemModelSet::Renderers renderers;
    // Copied because RemoveDress drops the model set that holds the list, while the loop below
    // still needs it.
    if (const QuibDressItemModelSet::Renderers* worn = modelSet->ItemRenderers()) renderers = *worn;
    // The item is forgotten first, so that a listener asking for a renderer name it carried gets
    // the renderer of another worn item, if one has it.
    dressData_->RemoveDress(itemId);
    for (const auto& renderer : renderers) {
        if (!renderer) continue;
        // Raised while the object still exists, since QuibRoleBody reads the name of the
        // renderer's owner to find its id.
        OnRendererChanged.Raise(renderer.Get(), false);
        eng::SceneObject::Destroy(renderer->Owner());
    }
}

void QuibRoleDress::RecordDressItems() {
    const QuibRoleEntity* owner = RoleOwner();
    if (!owner || !owner->IsDressRecordActive() || !dressStateModel) return;
    // Writes the complete list of worn ids each time, not the difference.
    dressStateModel->UpdateRoleDressItems(owner->DressRecrodKey(), GetAllDressIds());
}

const QuibRoleDress::ItemIds* QuibRoleDress::GetRecordDressItems() const {
    const QuibRoleEntity* owner = RoleOwner();
    if (!owner || !owner->IsDressRecordActive() || !dressStateModel) return nullptr;
    return dressStateModel->GetRoleDressItems(owner->DressRecrodKey());
}

bool QuibRoleDress::AddDressObject(const std::string& id, eng::SceneObject* go) {
    // Checked before reparenting, so a refused object stays where it was.
    if (!go || dressObjectDic_.ContainsKey(id)) return false;
    kit::QuibLoad::SetParent(go, Owner(), kit::QuibLoad::TransStayOption::Non);
    return BindDressObject(id, go);
}

bool QuibRoleDress::AddDressObject(const std::string& id, const std::string& assetPath) {
    // Checked before instantiating, so a taken id leaves no stray object under the character.
    if (dressObjectDic_.ContainsKey(id)) return false;
    return BindDressObject(
        id, kit::QuibLoad::Instantiate(assetPath, Owner(), kit::QuibLoad::TransStayOption::Non));
}

bool QuibRoleDress::BindDressObject(const std::string& id, eng::SceneObject* go) {
    if (!go) return false;
    // Call it once the skeleton is loaded, as the bones are looked up in boneDic_. Unlike a worn
    // item, the object keeps its renderers under itself, raises no renderer event and is not
    // recorded.
    RebindModelBone(*go);
    dressObjectDic_.Set(id, go);
    return true;
}

eng::SceneObject* QuibRoleDress::GetDressObject(const std::string& id) const {
    const auto* found = dressObjectDic_.Find(id);
    return found ? found->Get() : nullptr;
}

bool QuibRoleDress::RemoveDressObject(const std::string& id, bool destoryGo) {
    const auto* found = dressObjectDic_.Find(id);
    if (!found) return false;
    // Read before Remove, because found points into the entry that is being removed. Without
    // destoryGo the object is merely forgotten and stays in the scene.
    eng::SceneObject* go = found->Get();
    (void)dressObjectDic_.Remove(id);
    if (destoryGo) eng::SceneObject::Destroy(go);
    return true;
}

void QuibRoleDress::LogError(const std::string& operation, const std::string& text) const {
    eng::Console::LogError("[" + Owner()->Name() + "<QuibRoleDress>]->" + operation + ": " + text);
}

}  // namespace role
