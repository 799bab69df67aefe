/*
 * Runs a dance from values set on the object. After two frame ends the routine makes the role
 * current and active, fills the shared ContestData, and only then starts the DanceControl beside
 * it. The screenshot steps of the usual order are left out.
 */
#include "game/contest/dance/DrawDemo.h"

#include <string>

#include "engine/Console.h"
#include "game/contest/dance/DanceControl.h"
#include "game/contest/moves/ContestStepConfigData.h"
#include "kit/role/QuibRoleEntity.h"

namespace game {

void DrawDemo::OnStarted() {
    GameView::OnStarted();
    StartRoutine(Play());
}

eng::Routine DrawDemo::Play() {
    co_yield eng::EndOfFrame{};
    co_yield eng::EndOfFrame{};
    role::QuibRoleEntity* role =
        RoleControl ? RoleControl->GetOrCreateMainRole(kMainRoleId, kMainRoleName, true) : nullptr;
    if (role) {
        RoleControl->SetCurRole(role);
        role->Owner()->SetActive(true);
    }
    const ContestStepConfigData table;
    std::vector<ContestStepData> moves;
    // An unknown number is skipped with a warning and the rest keep their order: with moves 1 to
    // 6, the list 2, 9, 2 dances move 2 twice.
    for (const int32_t number : m_StepList) {
        if (const ContestStepData* step = table.GetStepData(m_Type, number)) {
            moves.push_back(*step);
        } else {
            eng::Console::LogWarning("DrawDemo->Play: the type has no move " +
                                     std::to_string(number) + ", left out");
        }
    }
    if (m_ContestData) {
        m_ContestData->contestType = m_Type;
        m_ContestData->stepDataList = moves;
    }
    // The show data is already replaced by now, even when no dance is found.
    DanceControl* dance = Owner()->GetComponent<DanceControl>();
    if (!dance) {
        eng::Console::LogError("DrawDemo->Play: there is no dance on the demo's object");
        co_return;
    }
    dance->SetEnabled(true);
    dance->Init();
    dance->AddClipEvent();
    dance->Play();
}

}  // namespace game
