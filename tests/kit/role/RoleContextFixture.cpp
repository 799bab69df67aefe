/*
 * Builds the injection context and the small scene that role tests run in. StartRoles binds
 * signals, game state, logger, database and dress state first, then hangs the asset control and
 * the role control under one "Game" object whose holder exposes the context. The configuration is
 * loaded between creating the two controls. The context and database stay owned by the fixture,
 * and the scene and the bindings only point at them.
 */
#include "kit/role/RoleContextFixture.h"

#include "data/models/SyncSignals.h"
#include "engine/Logger.h"
#include "kernel/app/GameStateModel.h"
#include "kernel/signals/KernelSignals.h"
#include "kit/role/QuibAssetControl.h"
#include "kit/role/QuibDressStateModel.h"

namespace role::test {
namespace {

// Holds the test context; views beneath it register there.
class ContextHolder : public eng::Behaviour, public ioc::IContextView {
public:
    // Borrowed from the fixture, which must keep the context alive as long as this object.
    ioc::Context* context = nullptr;
    ioc::Context* GetContext() const override { return context; }
};

}  // namespace

// Both texts are pasted in unescaped. The fields land right after the rootBone entry, inside the
// same JSON object, which is why an empty string also works.
std::string ItemModel(const std::string& mesh, const std::string& fields) {
    return R"({"name": "Model", "children": [{"id": "root", "name": "Bip_Root"}, {"name": ")" +
           mesh + R"(", "components": [{"type": "eng::SkinnedMeshRenderer",
           "fields": {"bones": [{"ref": "root"}], "rootBone": {"ref": "root"})" +
           fields + "}}]}]}";
}

RoleContextFixture::RoleContextFixture() = default;

RoleContextFixture::~RoleContextFixture() {
    // The engine stops while the context still exists, because the holder in the scene keeps a raw
    // pointer to it.
    engine_->Shutdown();
    context.reset();
}

void RoleContextFixture::StartRoles(const std::string& configPath) {
    context.emplace();
    ioc::InjectionBinder& in = context->Injection();
    in.Bind<kernel::StartSignal>().ToSingleton();
    in.Bind<kernel::StartSceneSignal>().ToSingleton();
    in.Bind<kernel::GameStateModel>().ToSingleton();
    in.Bind<eng::Logger>().ToValue(std::make_shared<eng::Logger>());
    in.Bind<data::IGameDB>().ToValue(db.get());
    in.Bind<data::SyncStatesSignal>().ToSingleton();
    in.Bind<QuibAssetLoadConfigHolderSignal>().ToSingleton();
    in.Bind<QuibAssetLoadConfigHolderFinishSignal>().ToSingleton();
    in.Bind<QuibAssetRequestDressItemHolderSignal>().ToSingleton();
    in.Bind<QuibAssetRequestDressItemHolderFinishSignal>().ToSingleton();
    in.Bind<QuibDressStateModel>().ToSingleton();
    game = eng::SceneObject::Create("Game");
    // Set before any child is created, since the views below look for their context here.
    game->AddComponent<ContextHolder>()->context = &*context;
    auto* assets = eng::SceneObject::Create("Assets", game)->AddComponent<QuibAssetControl>();
    // Bound before the role control is added, so the asset control can already be injected by
    // then.
    in.Bind<QuibAssetControl>().ToValue(assets);
    assets->OnLoadConfig(configPath);
    control = eng::SceneObject::Create("Roles", game)->AddComponent<QuibRoleControl>();
    in.Bind<QuibRoleControl>().ToValue(control);
}

}  // namespace role::test
