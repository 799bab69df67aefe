/*
 * Fills fixed tables once and answers lookups from them: role ids to config ids, the main role
 * list and the dress pieces of the four starting looks. The constructor calls Init, so the tables
 * are ready as soon as the object exists. The hair numbers are static and need no object.
 * ClearRvRelease also reaches outside this object, to the dress state in the root context and to
 * the shared button state.
 */
#include "game/core/GameGlobalData.h"

#include "engine/Console.h"
#include "engine/gfx/Screen.h"
#include "kit/core/QuibRoot.h"
#include "kit/lockable/ButtonStateData.h"
#include "kit/role/QuibDressStateModel.h"

namespace game {

// The function-local static is computed on the first call and kept, so a later change of screen
// size is not picked up. A 1920 by 1080 screen gives 1920 * 768 / 1080, about 1365.
float GameGlobalData::SCREEN_STANDARD_WIDTH() {
    static const float width = static_cast<float>(eng::Screen::Width()) * SCREEN_STANDARD_HEIGHT /
                               static_cast<float>(eng::Screen::Height());
    return width;
}

void GameGlobalData::Init() {
    QuibGlobalData::Init();
    InitPlayer();
    InitMultiRoleDressData();
}

void GameGlobalData::InitPlayer() {
    m_RoleIDDic = {{GameRoleID::Quib, "quib"}, {GameRoleID::Clinic, "clinic"}};
    m_MainRoleNames = {{GameRoleID::Quib, "Quib"}};
}

void GameGlobalData::InitMultiRoleDressData() {
    _multiRoleDressDic = {
        {0, {"hair_001", "leotards_002_001"}},
        {1, {"hair_005", "leotards_001_003"}},
        {2, {"hair_009", "leotards_003_002"}},
        {3, {"hair_010", "leotards_007_004"}},
    };
}

// The id is returned by value, so callers hold their own copy. Clinic resolves here although it is
// not among the main roles.
std::optional<std::string> GameGlobalData::GetRoleConfigID(GameRoleID roleId) const {
    if (const auto it = m_RoleIDDic.find(roleId); it != m_RoleIDDic.end()) return it->second;
    eng::Console::LogError("GameGlobalData->GetRoleConfigID: role id [" +
                           std::to_string(static_cast<int>(roleId)) + "] NOT configured! ");
    return std::nullopt;
}

// The numbers agree with the hair names in InitMultiRoleDressData: look 2 wears hair_009 and gives
// 9. Change both together.
int GameGlobalData::GetMultiRoleHiarIndex(int roleIndex) {
    switch (roleIndex) {
        case 1:
            return 5;
        case 2:
            return 9;
        case 3:
            return 10;
        default:
            return 1;
    }
}

int GameGlobalData::GetMultiRoleHiarColorIndex(int roleIndex) {
    switch (roleIndex) {
        case 1:
            return 9;
        case 2:
            return 3;
        case 3:
            return 20;
        default:
            return 1;
    }
}

void GameGlobalData::ClearRvRelease() {
    QuibGlobalData::ClearRvRelease();
    // The dress state is the character assets' binding; before they are up there is none.
    if (ioc::Context* context = kit::QuibRoot::Context()) {
        ioc::InjectionBinder& injection = context->Injection();
        // The binding is tested before GetInstance because the context can exist before the
        // character assets have bound their dress state.
        if (injection.GetBinding<role::QuibDressStateModel>())
            injection.GetInstance<role::QuibDressStateModel>()->ClearTempUnlockFlags();
    }
    kit::ButtonStateData::Instance().Clear();
}

}  // namespace game
