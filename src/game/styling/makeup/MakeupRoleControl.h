#pragma once
// Applies a make-up record to a character: texture layers on the head (eye shadow, lipstick,
// face painting), the eyelash texture, the hair worn as a dress item and tinted from the palette,
// and the nails. It never writes or saves the record. A missing target (no "hair" item, no nail
// root, no renderer) is skipped with a warning.
#include "engine/Ref.h"
#include "game/core/IMakeupRoleControl.h"
#include "game/core/MakeupRoleData.h"
#include "game/styling/makeup/NailRootControl.h"
#include "kit/role/QuibRoleEntity.h"
#include "kit/role/RoleTypes.h"

namespace game {

class MakeupRoleControl : public IMakeupRoleControl {
public:
    // Also looks up the nail root among the role's active descendants.
    void SetRole(role::QuibRoleEntity* role, MakeupRoleData& data) override;
    void Load() override;
    void SetRoleItem(const MakeupRoleItemData& choice) override;
    void SetHairColor(role::QuibRoleEntity* role, int colourIndex) override;

    // These are owned by the world; null once gone.
    role::QuibRoleEntity* CurRole() const { return m_CurRole.Get(); }
    NailRootControl* NailRoot() const { return _nailRootControl.Get(); }

private:
    void SetLayer(role::QuibRoleRendererID rendererId, const char* property, const char* format,
                  int index);
    void SetHair(int index);
    // Owned by the world; null once gone.
    NailRootControl* RequireNailRoot(const char* operation);
    int RecordIndex(GameMakeupCategory category) const;

    eng::Ref<role::QuibRoleEntity> m_CurRole;
    MakeupRoleData* m_MakeupData = nullptr;  // the caller's, which outlives this control
    eng::Ref<NailRootControl> _nailRootControl;
};

}  // namespace game
