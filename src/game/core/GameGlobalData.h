#pragma once
// The game's global data: the kit's scene state plus the role ids, the main role, the dress
// presets of the four starting looks and the kind of the next cover shoot. The start module makes
// one and binds it both as kit::QuibGlobalData and as this type.
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/core/GameTypes.h"
#include "kit/records/QuibGlobalData.h"

namespace game {

class GameGlobalData : public kit::QuibGlobalData {
public:
    static constexpr float SCREEN_STANDARD_HEIGHT = 768;
    // The screen's width at the standard height, taken when first asked.
    static float SCREEN_STANDARD_WIDTH();

    using MainRoleName = std::pair<GameRoleID, std::string>;

    GameGlobalData() { GameGlobalData::Init(); }

    void Init() override;
    // Forgets the rewarded-video unlocks: the kit's, the saved dress state's and the item
    // buttons' releases.
    void ClearRvRelease() override;

    const std::vector<MainRoleName>& MainRoleNames() const { return m_MainRoleNames; }
    // None, logged, for a role without a config id.
    std::optional<std::string> GetRoleConfigID(GameRoleID roleId) const;
    const std::map<int, std::vector<std::string>>& MultiRoleDressDic() const {
        return _multiRoleDressDic;
    }
    // The hair and hair colour of a starting look (0 to 3); 1 for any other index.
    static int GetMultiRoleHiarIndex(int roleIndex);
    static int GetMultiRoleHiarColorIndex(int roleIndex);
    static bool IsSafeArea() { return false; }

    CoverShootType CurShootType = CoverShootType::Fans;

private:
    void InitPlayer();
    void InitMultiRoleDressData();

    std::map<GameRoleID, std::string> m_RoleIDDic;
    std::vector<MainRoleName> m_MainRoleNames;
    std::map<int, std::vector<std::string>> _multiRoleDressDic;
};

}  // namespace game
