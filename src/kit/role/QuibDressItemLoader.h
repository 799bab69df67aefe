#pragma once
// The component on each character that turns a request for dress items into instantiated models:
// it asks the asset control to load the items' assets, instantiates every model under its own
// object with its materials, drops the assets again and hands the models to the caller. The whole
// chain runs inside the request call. Every loader hears every finish and acts only on its own
// request ids; anonymous ids come from one counter shared by all loaders.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "foundation/Dictionary.h"
#include "kit/role/QuibAssetControl.h"
#include "kit/role/QuibAssetSignals.h"
#include "presentation/views/GameView.h"

namespace role {

class QuibDressItemLoader : public presentation::GameView {
public:
    // The instantiated models of each item, in model order; valid during the finish call.
    using ItemModelDic =
        foundation::Dictionary<QuibDressItemHolder*, std::vector<eng::SceneObject*>>;
    using FinishAction = std::function<void(const ItemModelDic&)>;
    using ModelListAction = std::function<void(const std::vector<eng::SceneObject*>*)>;
    using ModelAction = std::function<void(eng::SceneObject*)>;

    std::shared_ptr<QuibAssetRequestDressItemHolderSignal> dressRequestItemHolderSignal;
    std::shared_ptr<QuibAssetRequestDressItemHolderFinishSignal> dressRequestItemHolderFinishSignal;
    eng::Ref<QuibAssetControl> dressHolderControl;

    template <class I>
    void Inject(I& in) {
        GameView::Inject(in);
        in(dressRequestItemHolderSignal);
        in(dressRequestItemHolderFinishSignal);
        in(dressHolderControl);
    }

    // The request id used (an anonymous one for an empty id), or the empty text when nothing was
    // requested: an empty list, or an id this loader is still processing. Ids naming no item are
    // logged and skipped.
    std::string LoadItemDict(const std::vector<std::string>& itemIds, FinishAction finish,
                             std::string requestId);
    std::string LoadItemDict(const std::vector<QuibDressItemHolder*>& itemHolders,
                             FinishAction finish, std::string requestId);
    // One item: its models (null when nothing was made), or its first model (null when none).
    std::string LoadItemModelList(const std::string& itemId, ModelListAction finish,
                                  std::string requestId);
    std::string LoadItemModel(const std::string& itemId, ModelAction finish, std::string requestId);
    // Forgets the request; its finish is then ignored.
    void CancelRequest(const std::string& requestId);

    bool HasProcessingRequest() const { return !processingRequestDic_.Empty(); }
    bool RequestIsProcessing(const std::string& requestId) const {
        return processingRequestDic_.ContainsKey(requestId);
    }
    bool RequestFinishIsListening() const { return requestFinishIsListening_; }

    void ListenRequestFinish();
    void CancelListenRequestFinish();
    void OnDressRequestItemFinish(const std::vector<QuibDressItemHolder*>& itemHolders,
                                  const std::string& requestId);

    // The next anonymous id of the run ("0" first).
    static int NextAnonymousRequestId() { return ++anonymousRequestId_; }

protected:
    void AddListeners() override;
    void RemoveListeners() override;

private:
    std::vector<eng::SceneObject*> LoadItemModels(const QuibDressItemHolder& itemHolder);
    // Owned by the world.
    eng::SceneObject* LoadModel(const QuibAssetModelHolder& modelHolder, const std::string& name);
    static void LoadModelMaterials(eng::SceneObject& instance,
                                   const QuibAssetModelHolder& modelHolder);
    void LogRefused(const std::string& what) const;

    static inline int anonymousRequestId_ = -1;
    foundation::Dictionary<std::string, FinishAction> processingRequestDic_;
    bool requestFinishIsListening_ = false;
};

}  // namespace role
