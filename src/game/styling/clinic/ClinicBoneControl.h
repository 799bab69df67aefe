#pragma once
// The bone puzzle's board: shuffles the pieces over their start places at every opening, from the
// visit's stream, and closes the popup shortly after the last one is placed.
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "game/styling/clinic/ClinicData.h"
#include "game/styling/clinic/ClinicPieceDragItemView.h"
#include "presentation/views/GameView.h"

namespace game::clinic {

class ClinicBoneControl : public presentation::GameView {
public:
    std::vector<eng::Ref<ClinicPieceDragItemView>> m_PieceDragItem;
    bool gameSuccess = false;
    std::vector<eng::Vector3> posList;
    std::shared_ptr<ClinicData> clinicData_;

    template <class V>
    void Fields(V& v) {
        v("m_PieceDragItem", m_PieceDragItem);
    }
    template <class I>
    void Inject(I& in) {
        GameView::Inject(in);
        in(clinicData_);
    }

    bool GameSuccess() const { return gameSuccess; }
    void OnStarted() override;
    // A fresh puzzle: every piece back on the board at a random start place.
    void InitItem();
    // No piece is left on the board.
    [[nodiscard]] bool UpdateSuccess() const;

private:
    void OnPiecePlaced();
};

}  // namespace game::clinic
