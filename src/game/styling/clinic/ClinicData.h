#pragma once
// The working data of one clinic visit: which treatments are complete, the tool buttons by
// treatment, the patient's reaction clips and the visit's random stream, which draws the
// treatments, the fracture and the bone puzzle apart from whatever else the session drew. Bound
// new for every visit; nothing is saved.
#include <map>
#include <vector>

#include "engine/Random.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "game/styling/clinic/ClinicItemId.h"
#include "kit/tools/QBAnimationData.h"

namespace game::clinic {

class ClinicData {
public:
    ClinicData();

    // The eight tracked treatments, all false at first.
    std::map<ClinicItemId, bool> mItemIsCompleted;
    int completeCount = 0;
    bool isAllComplete = false;
    std::map<ClinicItemId, eng::Ref<eng::SceneObject>> treatItemsDic;
    std::vector<ClinicItemId> userItemList;
    std::map<ClinicItemId, kit::QBAnimationData> ClinicAnimations;
    kit::QBAnimationData ClinicStandBy;
    kit::QBAnimationData ClinicWin;

    void SetClinicItemState(ClinicItemId itemId, bool state);
    [[nodiscard]] bool GetClinicItemState(ClinicItemId itemId) const;
    void StarScore(ClinicItemId itemId);
    // The first button of a treatment stays registered.
    void AddTreatItems(ClinicItemId id, eng::SceneObject* object);
    // Owned by the world and kept as a Ref; null once gone or never added.
    eng::SceneObject* GetTreatItem(ClinicItemId id) const;
    // Owned by this record, or null.
    const kit::QBAnimationData* GetItemAnim(ClinicItemId id) const;
    void Clean();

    // The visit's generator, or the engine's shared one without a visit's data.
    static eng::RandomStream& RandomOf(ClinicData* data);

private:
    eng::RandomStream random_;
};

}  // namespace game::clinic
