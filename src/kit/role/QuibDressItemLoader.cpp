/*
 * Turns item ids or holders into instantiated models by way of a pair of signals. LoadItemDict
 * stores the caller's action under a request id and dispatches the load signal; the finish signal
 * comes back to OnDressRequestItemFinish, which builds the models, unloads the assets and calls
 * the action. The single-item calls wrap that same path. The dictionary of pending actions is the
 * shared state: an id is in it only while its request is open.
 */
#include "kit/role/QuibDressItemLoader.h"

#include "engine/Console.h"
#include "engine/gfx/Renderer.h"
#include "kit/resources/QuibLoad.h"
#include "kit/role/ModelComponents.h"

namespace role {

std::string QuibDressItemLoader::LoadItemDict(const std::vector<std::string>& itemIds,
                                              FinishAction finish, std::string requestId) {
    const QuibAssetConfigHolder* config =
        dressHolderControl ? dressHolderControl->ConfigHolder() : nullptr;
    // Without a control or configuration the list stays empty, so the overload below refuses the
    // request and still calls finish with an empty dictionary.
    const std::vector<QuibDressItemHolder*> items =
        config ? config->GetItemHolders(itemIds) : std::vector<QuibDressItemHolder*>{};
    return LoadItemDict(items, std::move(finish), std::move(requestId));
}

std::string QuibDressItemLoader::LoadItemDict(const std::vector<QuibDressItemHolder*>& itemHolders,
                                              FinishAction finish, std::string requestId) {
    if (itemHolders.empty()) {
        LogRefused("item holders is EMPTY !");
        if (finish) finish({});
        return {};
    }
    if (requestId.empty()) requestId = std::to_string(NextAnonymousRequestId());
    // Accepting an id that is still open would overwrite the first caller's action, so the second
    // caller gets an empty result instead.
    if (RequestIsProcessing(requestId)) {
        LogRefused("request id [" + requestId + "] ALREADY exists!");
        if (finish) finish({});
        return {};
    }
    // The listener and the stored action must both be in place before the dispatch, because the
    // answer arrives inside it and is ignored when its id is not stored.
    ListenRequestFinish();
    processingRequestDic_.Set(requestId, std::move(finish));
    dressRequestItemHolderSignal->Dispatch(itemHolders, requestId);
    // The asset control answers inside the dispatch; without one the caller would wait forever.
    FinishAction unanswered;
    // An answered or cancelled request has already left the dictionary. One that is still here is
    // removed before its action runs, so the id is free again by then.
    if (processingRequestDic_.TryGetValue(requestId, unanswered)) {
        (void)processingRequestDic_.Remove(requestId);
        LogRefused("request id [" + requestId + "] was NOT answered!");
        if (unanswered) unanswered({});
    }
    return requestId;
}

std::string QuibDressItemLoader::LoadItemModelList(const std::string& itemId,
                                                   ModelListAction finish, std::string requestId) {
    return LoadItemDict(
        std::vector<std::string>{itemId},
        [finish = std::move(finish)](const ItemModelDic& models) {
            if (!finish) return;
            // One id was asked for, so the first entry is the only one. The pointer refers into
            // the dictionary and must not be kept after the call.
            finish(models.Empty() ? nullptr : &models.begin()->second);
        },
        std::move(requestId));
}

std::string QuibDressItemLoader::LoadItemModel(const std::string& itemId, ModelAction finish,
                                               std::string requestId) {
    return LoadItemModelList(
        itemId,
        [finish = std::move(finish)](const std::vector<eng::SceneObject*>* models) {
            if (!finish) return;
            // A null list and an empty list both end as a null model, so the caller has one case
            // to test.
            finish(models && !models->empty() ? models->front() : nullptr);
        },
        std::move(requestId));
}

// The stored action is dropped without being called; an unknown id changes nothing.
void QuibDressItemLoader::CancelRequest(const std::string& requestId) {
    (void)processingRequestDic_.Remove(requestId);
}

void QuibDressItemLoader::ListenRequestFinish() {
    // The flag keeps the listener registered once, although both AddListeners and each request
    // come through here.
    if (requestFinishIsListening_) return;
    dressRequestItemHolderFinishSignal->AddListener(this,
                                                    &QuibDressItemLoader::OnDressRequestItemFinish);
    requestFinishIsListening_ = true;
}

void QuibDressItemLoader::CancelListenRequestFinish() {
    if (!requestFinishIsListening_) return;
    dressRequestItemHolderFinishSignal->RemoveListener(
        this, &QuibDressItemLoader::OnDressRequestItemFinish);
    requestFinishIsListening_ = false;
}

void QuibDressItemLoader::OnDressRequestItemFinish(
    const std::vector<QuibDressItemHolder*>& itemHolders, const std::string& requestId) {
    if (!RequestIsProcessing(requestId)) return;
    ItemModelDic models;
    for (QuibDressItemHolder* item : itemHolders) {
        // Null and repeated items are skipped: the list a, null, a gives one entry with one set of
        // instances.
        if (!item || models.ContainsKey(item)) continue;
        std::vector<eng::SceneObject*> instances = LoadItemModels(*item);
        // The asset is released only after its instances are made, since LoadModel needs the
        // loaded template and materials.
        item->UnloadAsset();
        models.Set(item, std::move(instances));
    }
    // The action is moved out and its entry removed before the call, so it may start a new request
    // under the same id, and LoadItemDict does not take this one for unanswered.
    FinishAction finish = std::move(*processingRequestDic_.Find(requestId));
    (void)processingRequestDic_.Remove(requestId);
    if (finish) finish(models);
}

void QuibDressItemLoader::AddListeners() {
    GameView::AddListeners();
    ListenRequestFinish();
}

void QuibDressItemLoader::RemoveListeners() {
    CancelListenRequestFinish();
    GameView::RemoveListeners();
}

std::vector<eng::SceneObject*> QuibDressItemLoader::LoadItemModels(
    const QuibDressItemHolder& itemHolder) {
    std::vector<eng::SceneObject*> instances;
    for (std::size_t i = 0; i < itemHolder.modelHolders.size(); ++i) {
        const QuibAssetModelHolder* model = itemHolder.modelHolders[i].get();
        if (!model) continue;
        // The number is the position in modelHolders, gaps included: for item hat with a null
        // second holder the names are hat_0 and hat_2.
        if (eng::SceneObject* instance = LoadModel(*model, itemHolder.id + "_" + std::to_string(i)))
            instances.push_back(instance);
    }
    return instances;
}

eng::SceneObject* QuibDressItemLoader::LoadModel(const QuibAssetModelHolder& modelHolder,
                                                 const std::string& name) {
    if (!modelHolder.AssetEntity()) return nullptr;
    eng::SceneObject* instance = kit::QuibLoad::Instantiate(
        modelHolder.AssetEntity().get(), Owner(), kit::QuibLoad::TransStayOption::Non);
    if (!instance) return nullptr;
    // Materials come before the rename because targets are matched by object name; renaming first
    // would change the name a renderer on the instance itself is matched by.
    LoadModelMaterials(*instance, modelHolder);
    instance->SetName(name);
    return instance;
}

void QuibDressItemLoader::LoadModelMaterials(eng::SceneObject& instance,
                                             const QuibAssetModelHolder& modelHolder) {
    const std::vector<eng::Renderer*> renderers = ModelComponents<eng::Renderer>(instance);
    if (renderers.empty()) return;
    std::vector<std::shared_ptr<eng::Material>> materials;
    // Holders without a loaded material are left out and later ones move up: A, null, B becomes a
    // list of two, A and B.
    for (const auto& holder : modelHolder.materialHolders)
        if (holder && holder->AssetEntity()) materials.push_back(holder->AssetEntity());
    // With no material to give, the renderers stay as they are and the target names are not
    // applied.
    if (materials.empty()) return;
    const std::set<std::string>& targets = modelHolder.TargetSmrSet();
    for (eng::Renderer* renderer : renderers) {
        // An empty target set selects every renderer. With the single target body, a renderer on
        // an object named hair is removed and the one on body gets the whole material list.
        if (!targets.empty() && !targets.contains(renderer->Owner()->Name())) {
            // A renderer on the model's own object goes alone, so that its targets stay. Both
            // go out of use at once: the dress unit takes the model's renderers in this frame.
            if (renderer->Owner() == &instance) {
                renderer->SetEnabled(false);
                eng::SceneObject::Destroy(renderer);
            } else {
                renderer->Owner()->SetActive(false);
                eng::SceneObject::Destroy(renderer->Owner());
            }
        } else {
            renderer->sharedMaterials = materials;
        }
    }
}

void QuibDressItemLoader::LogRefused(const std::string& what) const {
    eng::Console::LogError("[" + Owner()->Name() + "<QuibDressItemLoader>]->LoadItems: " + what);
}

}  // namespace role
