#pragma once
// The clinic's control on the module's object: draws the visit's treatments from the pool and
// loads their tool buttons, contents, head layers and scene contents; registers the wounds the
// spots follow; plays the patient's treatment, reset and win clips, locking the tools while a
// locking treatment's clip plays; counts "key_mediccare" when the bar fills.
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/gfx/Material.h"
#include "game/core/StylingProgressSignals.h"
#include "game/styling/clinic/ClinicConfigData.h"
#include "game/styling/clinic/ClinicData.h"
#include "game/styling/clinic/ClinicItemView.h"
#include "game/styling/clinic/ClinicRoleUnit.h"
#include "game/styling/clinic/ClinicSignals.h"
#include "game/styling/clinic/ClinicToolUnit.h"
#include "game/styling/clinic/ClinicWoundPosView.h"
#include "presentation/views/GameView.h"

namespace game::clinic {

class ClinicControl : public presentation::GameView {
public:
    struct ItemEntity {
        eng::Ref<ClinicItemView> Item;
        eng::Ref<eng::SceneObject> UIContent;
        eng::Ref<eng::SceneObject> SceneContent;
        std::shared_ptr<eng::Material> HeadMaterial;
    };

    std::shared_ptr<ClinicConfigData> ConfigData;
    std::shared_ptr<ClinicData> clinicData_;
    eng::Ref<ClinicRoleUnit> RoleUnit;
    eng::Ref<ClinicToolUnit> ToolUnit;
    std::shared_ptr<StylingProgresssCompletedSignal> ProgressCompletedSignal;
    int _randomItemCount = 4;
    // In loading order.
    std::vector<std::pair<ClinicItemId, ItemEntity>> _itemEntitys;
    std::set<std::string> _loadedSceneContentAssetPaths;
    std::optional<std::vector<std::shared_ptr<eng::Material>>> _headMaterials;
    std::map<ClinicWoundId, eng::Ref<ClinicWoundPosView>> _wounds;
    std::shared_ptr<ClinicPlayItemAnimSignal> PlayItemAnimSignal;
    std::shared_ptr<ClinicPlayWinAnimSignal> PlayWinAnimSignal;
    std::shared_ptr<ClinicResetAnimSignal> ResetAnimSignal;
    std::shared_ptr<ClinicItemDragSignal> ItemDragSignal;
    bool _isWinning = false;
    eng::RoutineHandle _itemAnimEnumerator;

    template <class V>
    void Fields(V& v) {
        v("_randomItemCount", _randomItemCount);
    }
    template <class I>
    void Inject(I& in) {
        GameView::Inject(in);
        in(ConfigData);
        in(clinicData_);
        in.Optional(RoleUnit);
        in.Optional(ToolUnit);
        in.Optional(ProgressCompletedSignal);
        in(PlayItemAnimSignal);
        in(PlayWinAnimSignal);
        in(ResetAnimSignal);
        in(ItemDragSignal);
    }

    void OnStarted() override;
    void OnDestroyed() override;

    // A random subset of the pool, in the pool's order, drawn from the visit's stream.
    std::vector<ClinicItemData> GetRandomItemDatas(int count) const;
    void LoadItem(const ClinicItemData& itemData);
    // The registered wound, activated and given the patient; null when none is registered.
    // Owned by the world and kept as a Ref here; null once gone.
    ClinicWoundPosView* ActivateWound(ClinicWoundId woundId);
    // An entry of this control's list, valid until an item is loaded or they are cleaned.
    const ItemEntity* FindEntity(ClinicItemId id) const;

    void OnPlayItemAnim(const ClinicItemId& itemId);
    void StopItemAnim();
    void OnPlayWinAnim();
    void OnResetAnim(const bool& idle);
    void OnProgressCompleted(const GLDStylingType& type);

protected:
    void AddListeners() override;
    void RemoveListeners() override;

private:
    void LoadItems();
    void UnloadItems();
    void InitWounds();
    void CleanWounds();
    void LoadItemContent(ItemEntity& itemEntity, const ClinicItemData& itemData);
    void LoadItemHeadMaterial(ItemEntity& itemEntity, const ClinicItemData& itemData);
    void LoadItemSceneContent(ItemEntity& itemEntity, const ClinicItemData& itemData);
    eng::Routine PlayItemAnim(ClinicItemId itemId);
    eng::Routine PlayItemSceneContentAnim(eng::Ref<eng::SceneObject> sceneContent);
    eng::Routine FadeHeadMaterial(std::shared_ptr<eng::Material> material,
                                  eng::Ref<eng::SceneObject> uiContent);
};

}  // namespace game::clinic
