// The character's costs on the per-frame path: one make-up stroke step on a face texture, and a
// temporary character made and dressed from the shipped configuration.
//   BM_MakeupStrokeStep: three bridged taps of a 64-texel brush into a kit of three layers on a
//   512 x 512 texture (goal: at most 1 ms).
//   BM_TempRoleInSixItems: a temporary role of the shipped "quib" (skeleton, head, body) given
//   hair, a leotard, an accessory and tights (goal: at most 2 ms).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

#include "BenchWorld.h"
#include "engine/Console.h"
#include "engine/SceneObject.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Shader.h"
#include "engine/gfx/Texture2D.h"
#include "engine/test/TestEngine.h"
#include "kit/role/QuibAssetControl.h"
#include "kit/role/QuibDressStateModel.h"
#include "kit/role/QuibRoleControl.h"
#include "kit/role/QuibRoleDress.h"
#include "kit/role/QuibRoleEntity.h"
#include "kit/role/RegisterRole.h"
#include "kit/role/paint/QuibMakeupPaintKit.h"

namespace {

constexpr int kSide = 512;
constexpr int kBrush = 64;

void BM_MakeupStrokeStep(benchmark::State& state) {
    eng::Console::SetStderrEnabled(false);
    eng::test::TestEngine engine;
    auto texture = std::make_shared<eng::Texture2D>(kSide, kSide);
    if (!texture->SetPixels32(std::vector<eng::Color32>(kSide * kSide, {236, 200, 180, 255})))
        std::abort();
    auto material = std::make_shared<eng::Material>(eng::Shader::Find("Character"));
    material->SetTexture("_MainTex", texture);
    role::QuibMakeupPaintKit kit(material, "_MainTex");
    for (int layer : {1, 3, 2}) kit.SetCurrentCanvasLayer(layer);
    std::vector<std::uint8_t> alphas(kBrush * kBrush, 200);
    kit.CurrentBrush = std::make_shared<role::QuibMakeupBrush>(
        role::QuibMakeupMask(std::move(alphas), kBrush), eng::Vector2{kBrush, kBrush},
        eng::Color32{128, 128, 128, 255});
    auto red = std::make_shared<eng::Texture2D>(1, 1);
    if (!red->SetPixels32({{220, 30, 40, 255}})) std::abort();
    kit.CurrentPattern = std::make_shared<role::QuibMakeupPattern>(
        red, role::QuibMakeupPattern::FillMode::CanvasArea);
    kit.CurrentPaintMask = std::make_shared<role::QuibMakeupMask>(nullptr);
    if (!kit.CanPaint()) std::abort();
    // 80 texels apart with taps at most 32 apart: two bridged taps and the one at the point.
    const eng::Vector2 ends[] = {{0.4f, 0.5f}, {0.4f + 80.0f / kSide, 0.5f}};
    kit.Paint(ends[0]);
    int step = 0;
    for (auto _ : state) kit.Paint(ends[++step % 2]);
}
BENCHMARK(BM_MakeupStrokeStep)->Unit(benchmark::kMicrosecond);

// The role control over the shipped character configuration, as the asset module installs it.
class Roles {
public:
    Roles() {
        bench::RegisterOnce([](meta::Registry& registry) { role::RegisterRole(registry); });
        eng::Console::SetStderrEnabled(false);
        engine_ = std::make_unique<eng::test::TestEngine>(GLIMMER_CONTENT_DIR);
        context_.emplace();
        ioc::InjectionBinder& in = context_->Injection();
        bench::BindViewServices(in, database_.db.get());
        in.Bind<role::QuibAssetLoadConfigHolderSignal>().ToSingleton();
        in.Bind<role::QuibAssetLoadConfigHolderFinishSignal>().ToSingleton();
        in.Bind<role::QuibAssetRequestDressItemHolderSignal>().ToSingleton();
        in.Bind<role::QuibAssetRequestDressItemHolderFinishSignal>().ToSingleton();
        in.Bind<role::QuibDressStateModel>().ToSingleton();
        game = eng::SceneObject::Create("Game");
        game->AddComponent<bench::ContextHolder>()->context = &*context_;
        auto* assets =
            eng::SceneObject::Create("Assets", game)->AddComponent<role::QuibAssetControl>();
        in.Bind<role::QuibAssetControl>().ToValue(assets);
        assets->OnLoadConfig("");
        if (!assets->ConfigIsReady()) std::abort();
        control = eng::SceneObject::Create("Roles", game)->AddComponent<role::QuibRoleControl>();
        in.Bind<role::QuibRoleControl>().ToValue(control);
    }
    ~Roles() {
        engine_->Shutdown();
        context_.reset();
    }
    void RunFrame() { engine_->RunFrames(1); }

    eng::SceneObject* game = nullptr;
    role::QuibRoleControl* control = nullptr;

private:
    bench::ShippedDatabase database_{"glimmer-bench-roles"};
    std::unique_ptr<eng::test::TestEngine> engine_;
    std::optional<ioc::Context> context_;
};

void BM_TempRoleInSixItems(benchmark::State& state) {
    Roles roles;
    const role::QuibRoleDress::ItemIds outfit{"hair_001", "leotards_001_003", "accessories_001",
                                              "tights_001"};
    for (auto _ : state) {
        role::QuibRoleEntity* made =
            roles.control->CreateTempRole("quib", "Temp", roles.game, false);
        if (!made || !made->Dress()) std::abort();
        made->Dress()->AddDressItem(outfit, nullptr);
        state.PauseTiming();
        eng::SceneObject::Destroy(made->Owner());
        roles.RunFrame();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TempRoleInSixItems)->Unit(benchmark::kMicrosecond);

}  // namespace
