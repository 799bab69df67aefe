#pragma once
// Makes characters from the role holders of the character configuration, keeps the main
// characters that live across scenes under its own object, and holds the character the current
// scene works on.
#include <string>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "foundation/Dictionary.h"
#include "presentation/views/GameView.h"

namespace role {

class QuibAssetControl;
class QuibRoleEntity;

class QuibRoleControl : public presentation::GameView {
public:
    eng::Ref<QuibAssetControl> assetControl;

    template <class I>
    void Inject(I& in) {
        GameView::Inject(in);
        in(assetControl);
    }

    // The role cached under the key of id and name, else a new one made under this object and
    // cached; a failed creation gives null and is not cached, so the next call tries again.
    // The roles are owned by the world, as objects under this one (temporary ones under parent).
    QuibRoleEntity* GetOrCreateMainRole(const std::string& roleId, const std::string& roleName,
                                        bool recordDress);
    // A new, uncached role under parent, ready when returned; null without a role holder.
    QuibRoleEntity* CreateTempRole(const std::string& roleId, const std::string& roleName,
                                   eng::SceneObject* parent, bool recordDress);
    // Destroys the cached role's object and forgets it; false when there is no such role.
    bool DestoryMainRole(const std::string& roleId, const std::string& roleName);
    bool DestoryMainRole(const std::string& roleKey);

    // The cache key of main roles and the dress record key: "{id}|{name}".
    static std::string GetRoleKey(const std::string& roleId, const std::string& roleName);

    // Whatever was set last; destroying a role does not clear it.
    // Owned by the world; null once gone.
    QuibRoleEntity* CurRole() const { return curRole_.Get(); }
    void SetCurRole(QuibRoleEntity* role);

private:
    foundation::Dictionary<std::string, eng::Ref<QuibRoleEntity>> roles_;
    eng::Ref<QuibRoleEntity> curRole_;
};

}  // namespace role
