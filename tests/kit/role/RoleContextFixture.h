#pragma once
// A test context with what characters need bound (the configuration's signals, the dress state,
// the asset control and the role control) under the object "Game"; StartRoles loads a
// character configuration written to the test content.
#include <memory>
#include <optional>
#include <string>

#include "data/db/GameDbFixture.h"
#include "engine/SceneObject.h"
#include "kit/role/QuibRoleControl.h"
#include "kit/role/RoleFixture.h"
#include "platform/ioc/Context.h"

namespace role::test {

// One skinned mesh named `mesh` bound to the item's own "Bip_Root"; `fields` adds renderer
// fields (a JSON members text beginning with a comma).
std::string ItemModel(const std::string& mesh, const std::string& fields = "");

class RoleContextFixture : public RoleFixture {
protected:
    RoleContextFixture();
    ~RoleContextFixture() override;

    // Binds the context and loads the configuration whose root is at configPath.
    void StartRoles(const std::string& configPath);

    dbtest::DbFixture files;
    std::unique_ptr<data::GameDB> db = files.Start();
    std::optional<ioc::Context> context;
    eng::SceneObject* game = nullptr;
    QuibRoleControl* control = nullptr;
};

}  // namespace role::test
