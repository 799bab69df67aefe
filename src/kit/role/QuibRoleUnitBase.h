#pragma once
// A part of a character (dress, body) that lives as a component on the character's object and
// is set up by its entity.
#include "engine/Ref.h"
#include "presentation/views/GameView.h"

namespace role {

class QuibRoleEntity;

class QuibRoleUnitBase : public presentation::GameView {
public:
    // The entity this unit belongs to; empty before Init. (Owner() is the scene object.)
    QuibRoleEntity* RoleOwner() const { return owner_.Get(); }

    // Stores the owner; overrides call the base first.
    virtual void Init(QuibRoleEntity* owner);

private:
    eng::Ref<QuibRoleEntity> owner_;
};

}  // namespace role
