/*
 * Deals the puzzle pieces over their own positions and detects the solved board. A piece counts as
 * placed once its object is inactive, so InitItem reactivates them and each drag success rescans
 * the list.
 */
#include "game/styling/clinic/ClinicBoneControl.h"

#include "game/styling/clinic/BoneGamePopup.h"

namespace game::clinic {

void ClinicBoneControl::OnStarted() {
    GameView::OnStarted();
    for (const auto& piece : m_PieceDragItem)
        if (piece) piece->OnDragSuccess = [this] { OnPiecePlaced(); };
}

void ClinicBoneControl::OnPiecePlaced() {
    gameSuccess = UpdateSuccess();
    if (!gameSuccess) return;
    if (auto* popup = Owner()->GetComponentInParent<BoneGamePopup>()) popup->DelayClose();
}

void ClinicBoneControl::InitItem() {
    posList.clear();
    for (const auto& piece : m_PieceDragItem)
        if (piece) posList.push_back(piece->GetTransform().LocalPosition());
    eng::RandomStream& random = ClinicData::RandomOf(clinicData_.get());
    for (const auto& piece : m_PieceDragItem) {
        if (!piece || posList.empty()) continue;
        // Places are drawn without replacement: with three left the bound is 3, and the drawn one
        // is erased before the next piece draws.
        const auto at = posList.begin() + random.Range(0, static_cast<int>(posList.size()));
        const eng::Vector3 place = *at;
        posList.erase(at);
        piece->GetTransform().SetLocalPosition(place);
        piece->Owner()->SetActive(true);
        piece->startPos = place;
    }
    gameSuccess = false;
}

bool ClinicBoneControl::UpdateSuccess() const {
    for (const auto& piece : m_PieceDragItem)
        if (piece && piece->Owner()->ActiveSelf()) return false;
    // Also reached when the list holds no pieces.
    return true;
}

}  // namespace game::clinic
