/*
 * Creates role entities from the configured role holders and caches the main ones by key.
 * GetOrCreateMainRole goes through CreateTempRole with this object as parent, so both kinds of
 * role are set up alike and differ in parent and caching.
 */
#include "kit/role/QuibRoleControl.h"

#include "engine/Console.h"
#include "kit/resources/QuibLoad.h"
#include "kit/role/QuibAssetControl.h"
#include "kit/role/QuibRoleEntity.h"

namespace role {

QuibRoleEntity* QuibRoleControl::GetOrCreateMainRole(const std::string& roleId,
                                                     const std::string& roleName,
                                                     bool recordDress) {
    const std::string roleKey = GetRoleKey(roleId, roleName);
    const eng::Ref<QuibRoleEntity>* cached = roles_.Find(roleKey);
    // An entry can outlive its role when the object was destroyed elsewhere; the reference is then
    // empty and a new role replaces it. A cached role keeps the recording flag it was created
    // with.
    if (cached && *cached) return cached->Get();
    // A failure is not kept: the next call tries again.
    QuibRoleEntity* role = CreateTempRole(roleId, roleName, Owner(), recordDress);
    if (role) roles_.Set(roleKey, role);
    return role;
}

QuibRoleEntity* QuibRoleControl::CreateTempRole(const std::string& roleId,
                                                const std::string& roleName,
                                                eng::SceneObject* parent, bool recordDress) {
    QuibAssetConfigHolder* config = assetControl ? assetControl->ConfigHolder() : nullptr;
    QuibRoleHolder* roleHolder = config ? config->GetRoleHolder(roleId) : nullptr;
    if (!roleHolder) {
        eng::Console::LogError(
            "QuibRoleControl->CreateTempRole: can NOT found role holder for role id " + roleId);
        return nullptr;
    }
    auto* role = kit::QuibLoad::InstantiateOrCreate<QuibRoleEntity>(
        "", parent, kit::QuibLoad::TransStayOption::Non);
    role->Owner()->SetName(roleName);
    // The dress unit reads the record key and flag when it picks the first outfit, so both are set
    // before Init.
    role->SetDressRecrodKey(GetRoleKey(roleId, roleName));
    role->SetIsDressRecordActive(recordDress);
    role->Init(roleHolder);
    return role;
}

bool QuibRoleControl::DestoryMainRole(const std::string& roleId, const std::string& roleName) {
    return DestoryMainRole(GetRoleKey(roleId, roleName));
}

bool QuibRoleControl::DestoryMainRole(const std::string& roleKey) {
    eng::Ref<QuibRoleEntity> role;
    if (!roles_.TryGetValue(roleKey, role) || !role) return false;
    roles_.Remove(roleKey);
    // The local reference still leads to the role after its entry is removed.
    eng::SceneObject::Destroy(role->Owner());
    return true;
}

void QuibRoleControl::SetCurRole(QuibRoleEntity* role) { curRole_ = role; }

std::string QuibRoleControl::GetRoleKey(const std::string& roleId, const std::string& roleName) {
    // Role id 7 with the name Anna gives "7|Anna".
    return roleId + "|" + roleName;
}

}  // namespace role
