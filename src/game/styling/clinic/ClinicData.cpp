/*
 * Keeps one visit's progress and its lookups by treatment. Tool buttons register here when they
 * start and report a finished treatment through SetClinicItemState, which raises isAllComplete
 * once the count reaches the number of tracked treatments. ClinicItemView reads that flag to send
 * the win signal, so the state has to be recorded before the flag is read.
 */
#include "game/styling/clinic/ClinicData.h"

#include <algorithm>

namespace game::clinic {

namespace {

kit::QBAnimationData Once(const char* clip, const char* sound) {
    return kit::QBAnimationData(clip, sound, eng::WrapMode::Once);
}

constexpr const char* kRandomStream = "clinic";

}  // namespace

ClinicData::ClinicData()
    : ClinicStandBy(Once("clinic_standby", "")),
      ClinicWin(Once("clinic_win", "voice/player@clinic_win")),
      random_(eng::Random::Stream(kRandomStream)) {
    // The entries made here decide what counts: the map's size is the completion target, and an id
    // without an entry is ignored by SetClinicItemState.
    for (const ClinicItemId id :
         {ClinicItemId::Injector, ClinicItemId::Cotton, ClinicItemId::IceBag,
          ClinicItemId::Perspective, ClinicItemId::Pill, ClinicItemId::Spray,
          ClinicItemId::Stethoscope, ClinicItemId::Thermometer})
        mItemIsCompleted.emplace(id, false);
    // Perspective has no clip here, so GetItemAnim returns null for it.
    ClinicAnimations = {
        {ClinicItemId::Injector, Once("clinic_injection", "voice/player@clinic_injection")},
        {ClinicItemId::Cotton, Once("clinic_spray", "")},
        {ClinicItemId::Spray, Once("clinic_spray", "")},
        {ClinicItemId::IceBag, Once("clinic_icebag", "voice/player@clinic_icebag")},
        {ClinicItemId::Thermometer, Once("clinic_thermometer", "")},
        {ClinicItemId::Pill, Once("clinic_takemedicine", "")},
        {ClinicItemId::Stethoscope, Once("clinic_echometer", "")},
    };
}

void ClinicData::SetClinicItemState(ClinicItemId itemId, bool state) {
    auto found = mItemIsCompleted.find(itemId);
    if (found == mItemIsCompleted.end()) return;  // not a tracked treatment
    // Counts the step from false to true alone, so repeating true, as UpdateDragState can, adds
    // nothing. With eight entries the eighth such step sets isAllComplete.
    if (!found->second && state) {
        ++completeCount;
        if (completeCount == static_cast<int>(mItemIsCompleted.size())) isAllComplete = true;
    }
    found->second = state;
    if (state) StarScore(itemId);
}

bool ClinicData::GetClinicItemState(ClinicItemId itemId) const {
    const auto found = mItemIsCompleted.find(itemId);
    return found != mItemIsCompleted.end() && found->second;
}

void ClinicData::StarScore(ClinicItemId itemId) {
    if (std::find(userItemList.begin(), userItemList.end(), itemId) == userItemList.end())
        userItemList.push_back(itemId);
}

void ClinicData::AddTreatItems(ClinicItemId id, eng::SceneObject* object) {
    // A live button is kept, while a Ref whose object is gone gives way to the new one.
    auto found = treatItemsDic.find(id);
    if (found == treatItemsDic.end() || !found->second) treatItemsDic[id] = object;
}

eng::SceneObject* ClinicData::GetTreatItem(ClinicItemId id) const {
    const auto found = treatItemsDic.find(id);
    return found == treatItemsDic.end() ? nullptr : found->second.Get();
}

const kit::QBAnimationData* ClinicData::GetItemAnim(ClinicItemId id) const {
    const auto found = ClinicAnimations.find(id);
    return found == ClinicAnimations.end() ? nullptr : &found->second;
}

// Pointers handed out by GetItemAnim dangle after this, because the clips live in the map cleared
// here.
void ClinicData::Clean() {
    mItemIsCompleted.clear();
    for (auto& [id, object] : treatItemsDic)
        if (object) eng::SceneObject::Destroy(object.Get());
    treatItemsDic.clear();
    ClinicAnimations.clear();
}

eng::RandomStream& ClinicData::RandomOf(ClinicData* data) {
    return data ? data->random_ : eng::Random::Shared();
}

}  // namespace game::clinic
