/*
 * Assembles a character in two stages: Init adds the dress unit and starts a routine that waits
 * for it, then OnDressReady sets up the body, the shadow and the layers and marks the entity
 * ready. Callers that need the finished character wait for IsReady. The animation player is looked
 * up separately, on demand.
 */
#include "kit/role/QuibRoleEntity.h"

#include "engine/anim/Animator.h"
#include "kit/resources/QuibLoad.h"
#include "kit/role/QuibRoleBody.h"
#include "kit/role/QuibRoleDress.h"
#include "kit/role/QuibRoleHolder.h"
#include "kit/role/QuibRoleShadow.h"

namespace role {
namespace {

void SetLayerInHierarchy(eng::SceneObject& root, int layer) {
    root.VisitSubtree(true, [layer](const eng::SceneObject& object) {
        const_cast<eng::SceneObject&>(object).SetLayer(layer);
        return true;
    });
}

}  // namespace

void QuibRoleEntity::Init(QuibRoleHolder* roleHolder) {
    roleHolder_ = roleHolder;
    dress_ = AddUnit<QuibRoleDress>();
    // Present from the start, mapping nothing until the dress is ready and it is set up.
    body_ = kit::QuibLoad::GetOrAddComponent<QuibRoleBody>(Owner());
    // The item loader finishes within its request, so the first check normally succeeds.
    StartRoutine([](QuibRoleEntity* self) -> eng::Routine {
        while (!self->dress_ || !self->dress_->IsReady()) co_yield eng::NextFrame{};
        // The entity arrives as a parameter, which the coroutine frame copies; a capture would die
        // with the temporary lambda while the routine is suspended.
        self->OnDressReady();
    }(this));
}

void QuibRoleEntity::OnDressReady() {
    // Finds the component made in Init, and now initialises and registers it as a unit.
    body_ = AddUnit<QuibRoleBody>();
    if (roleHolder_ && roleHolder_->enableShadow) InitShadow();
    // Runs after the shadow is created, so the shadow takes the parent's layer too.
    if (eng::SceneObject* parent = Owner()->Parent())
        SetLayerInHierarchy(*Owner(), parent->Layer());
    isReady_ = true;
}

void QuibRoleEntity::InitShadow() {
    shadow_ = kit::QuibLoad::Instantiate<QuibRoleShadow>("role/role_shadow", Owner(),
                                                         kit::QuibLoad::TransStayOption::Local);
    if (shadow_) shadow_->SetFollowTarget(body_ ? body_->GetBone(QuibRoleBoneID::Root) : nullptr);
}

kit::QBCharacterAnimation* QuibRoleEntity::Animation() {
    // Only a found player is kept; without an active animator the next call searches again.
    if (animation_) return animation_.Get();
    eng::Animator* animator = nullptr;
    Owner()->VisitSubtree(false, [&](const eng::SceneObject& object) {
        for (eng::Animator* candidate : object.GetComponents<eng::Animator>()) {
            if (candidate->IsActiveAndEnabled()) {
                animator = candidate;
                return false;
            }
        }
        return true;
    });
    if (!animator) return nullptr;
    animation_ = kit::QuibLoad::GetOrAddComponent<kit::QBCharacterAnimation>(animator->Owner());
    return animation_.Get();
}

}  // namespace role
