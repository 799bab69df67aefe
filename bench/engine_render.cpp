// The renderer: a 1920 x 1080 screen capture of a scene holding a figure of textured boxes and a
// full screen of UI (a textured background, panels, labels), beside a plain fill of the same
// target as a floor (goal: the capture within 20 ms), and a 256 x 256 snapshot of the figure
// (goal: within 1 ms). Text: laying out a wrapped label of 200 characters (goal: within 50 us),
// and again when its text has not changed (goal: within 5 us). Then the shipped game's own
// screens at 1920 x 1080, reached by playing the shipped session: the cover editor with a sticker
// on the photo, a UI-heavy screen, and the contest stage as the show starts (goal: each capture
// within 20 ms). Release build.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Game.h"
#include "e2e/support/SessionRun.h"
#include "engine/InputScript.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/RenderTarget.h"
#include "engine/gfx/Screen.h"
#include "engine/gfx/Shader.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture2D.h"
#include "engine/render/ScreenCapture.h"
#include "engine/test/ConsoleCapture.h"
#include "engine/test/TempFolder.h"
#include "engine/test/TestEngine.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiRect.h"
#include "kernel/app/GameApplication.h"
#include "meta/Registry.h"

namespace {

using eng::Vector3;

std::shared_ptr<eng::Texture2D> Stripes(int size) {
    auto texture = std::make_shared<eng::Texture2D>(size, size);
    std::vector<eng::Color32> pixels(static_cast<size_t>(size) * size);
    for (size_t i = 0; i < pixels.size(); ++i) {
        const auto v = static_cast<std::uint8_t>((i / 7) % 2 ? 220 : 120);
        pixels[i] = {v, static_cast<std::uint8_t>(255 - v), 180, 255};
    }
    (void)texture->SetPixels32(pixels);
    return texture;
}

// A box of `steps` x `steps` quads a side, centred at the origin.
std::shared_ptr<eng::Mesh> Box(Vector3 size, int steps) {
    std::vector<Vector3> vertices;
    std::vector<eng::Vector2> uv;
    std::vector<int> triangles;
    const Vector3 half = size * 0.5f;
    for (int axis = 0; axis < 3; ++axis) {
        for (float side : {-1.0f, 1.0f}) {
            const int base = static_cast<int>(vertices.size());
            for (int j = 0; j <= steps; ++j) {
                for (int i = 0; i <= steps; ++i) {
                    const float a = static_cast<float>(i) / steps * 2 - 1;
                    const float b = static_cast<float>(j) / steps * 2 - 1;
                    const float p[3] = {axis == 0 ? side : a,
                                        axis == 1 ? side : (axis == 0 ? a : b),
                                        axis == 2 ? side : b};
                    vertices.push_back({p[0] * half.x, p[1] * half.y, p[2] * half.z});
                    uv.push_back({(a + 1) / 2, (b + 1) / 2});
                }
            }
            for (int j = 0; j < steps; ++j) {
                for (int i = 0; i < steps; ++i) {
                    const int q = base + j * (steps + 1) + i;
                    triangles.insert(triangles.end(),
                                     {q, q + 1, q + steps + 2, q, q + steps + 2, q + steps + 1});
                }
            }
        }
    }
    auto mesh = std::make_shared<eng::Mesh>();
    mesh->SetVertices(std::move(vertices));
    (void)mesh->SetTriangles(std::move(triangles));
    mesh->SetUv(std::move(uv));
    return mesh;
}

struct Scene {
    eng::test::TestEngine engine;
    eng::Camera* camera = nullptr;

    Scene() {
        eng::Screen::SetSize(1920, 1080);
        auto* cameraObject = eng::SceneObject::Create("Main Camera");
        cameraObject->GetTransform().SetPosition({0, 1, -4});
        camera = cameraObject->AddComponent<eng::Camera>();
        camera->clearFlags = eng::CameraClearFlags::SolidColor;
        auto material = std::make_shared<eng::Material>(eng::Shader::Find("Standard"));
        material->SetTexture("_MainTex", Stripes(256));
        // The figure: body, head, arms and legs; the stage under her.
        const struct {
            Vector3 at, size;
        } parts[] = {{{0, 1.1f, 0}, {0.5f, 0.7f, 0.3f}},
                     {{0, 1.7f, 0}, {0.35f, 0.4f, 0.35f}},
                     {{-0.4f, 1.1f, 0}, {0.15f, 0.7f, 0.15f}},
                     {{0.4f, 1.1f, 0}, {0.15f, 0.7f, 0.15f}},
                     {{-0.15f, 0.4f, 0}, {0.18f, 0.8f, 0.18f}},
                     {{0.15f, 0.4f, 0}, {0.18f, 0.8f, 0.18f}},
                     {{0, -0.05f, 1}, {6, 0.1f, 4}}};
        for (const auto& part : parts) {
            auto* object = eng::SceneObject::Create("Part");
            object->GetTransform().SetPosition(part.at);
            auto* renderer = object->AddComponent<eng::MeshRenderer>();
            renderer->mesh = Box(part.size, 6);
            renderer->SetSharedMaterial(material);
        }
        BuildUi();
        // The font is found and the glyphs made once, outside the measured captures.
        (void)eng::ScreenCapture::CaptureTarget();
    }

    void BuildUi() {
        auto* canvasObject = eng::SceneObject::Create("Canvas");
        canvasObject->AddComponent<eng::Canvas>();
        canvasObject->AddComponent<eng::UiRect>();
        const auto sprite = Stripes(64)->WholeSprite();
        const auto element = [&](eng::Vector2 at, eng::Vector2 size) {
            auto* object = eng::SceneObject::Create("Element");
            object->GetTransform().SetParent(&canvasObject->GetTransform(), false);
            auto* rect = object->AddComponent<eng::UiRect>();
            rect->SetAnchoredPosition(at);
            rect->SetSizeDelta(size);
            return object;
        };
        auto* background = element({0, 0}, {1366, 768})->AddComponent<eng::Image>();
        background->sprite = sprite;
        background->color = {1, 1, 1, 0.3f};
        for (int i = 0; i < 8; ++i) {
            const float x = static_cast<float>(i % 4) * 300 - 450;
            const float y = i < 4 ? 280.0f : -280.0f;
            auto* panel = element({x, y}, {260, 150});
            auto* image = panel->AddComponent<eng::Image>();
            image->sprite = sprite;
            auto* label = element({x, y - 40}, {240, 30})->AddComponent<eng::Text>();
            label->text = "Panel " + std::to_string(i) + ": stars 3";
            label->fontSize = 24;
        }
    }
};

// The scene is dropped before the shipped game is played: there is one engine at a time.
std::optional<Scene>& SharedSlot() {
    static std::optional<Scene> scene;
    return scene;
}

Scene& Shared() {
    if (!SharedSlot()) SharedSlot().emplace();
    return *SharedSlot();
}

void BM_PlainFill(benchmark::State& state) {
    Shared();
    eng::RenderTarget target(1920, 1080, 24);
    for (auto _ : state) {
        target.Fill(0, 0, 1920, 1080, {0.2f, 0.3f, 0.4f, 1});
        benchmark::DoNotOptimize(target.Bytes());
    }
}
BENCHMARK(BM_PlainFill)->Unit(benchmark::kMillisecond);

void BM_ScreenCapture(benchmark::State& state) {
    Shared();
    for (auto _ : state) benchmark::DoNotOptimize(eng::ScreenCapture::CaptureTarget());
}
BENCHMARK(BM_ScreenCapture)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RoleSnapshot(benchmark::State& state) {
    Scene& scene = Shared();
    auto target = std::make_shared<eng::RenderTarget>(256, 256, 24);
    scene.camera->SetTargetTexture(target);
    for (auto _ : state) {
        scene.camera->Render();
        benchmark::DoNotOptimize(target->Bytes());
    }
    scene.camera->SetTargetTexture(nullptr);
}
BENCHMARK(BM_RoleSnapshot)->Unit(benchmark::kMillisecond)->UseRealTime();

// A 200-character label wrapped in a rect, as the stylist's popup lays out its advice.
eng::Text& WrappedLabel() {
    Shared();
    static eng::Text* label = [] {
        auto* text = eng::SceneObject::Create("Advice")->AddComponent<eng::Text>();
        text->fontSize = 24;
        text->alignment = eng::TextAnchor::MiddleCenter;
        text->horizontalOverflow = eng::HorizontalOverflow::Wrap;
        while (text->text.size() < 200) text->text += "Try the glitter leotard with ";
        text->text.resize(200);
        return text;
    }();
    return *label;
}

void BM_TextLayout(benchmark::State& state) {
    eng::Text& label = WrappedLabel();
    for (auto _ : state) {
        label.text.back() = label.text.back() == 'a' ? 'b' : 'a';  // a new text every time
        benchmark::DoNotOptimize(label.Layout({400, 300}).glyphs.data());
    }
}
BENCHMARK(BM_TextLayout)->Unit(benchmark::kMicrosecond);

void BM_TextLayoutUnchanged(benchmark::State& state) {
    eng::Text& label = WrappedLabel();
    for (auto _ : state) benchmark::DoNotOptimize(label.Layout({400, 300}).glyphs.data());
}
BENCHMARK(BM_TextLayoutUnchanged)->Unit(benchmark::kMicrosecond);

// The shipped game after its first run, with the full session's script played up to the entry
// of the step `until` (not included); the engine stays there.
class ShippedSessionAt {
public:
    explicit ShippedSessionAt(const std::string& until) {
        SharedSlot().reset();
        app::RegisterAll(meta::Registry::Global());
        const std::vector<std::filesystem::path> scripts = e2e::SessionScripts();
        if (scripts.size() < 2 || e2e::PlayScript(folder_ / "data", scripts[0]) != 0) return;
        // The script holds one entry a line: it is cut before the line of that step.
        std::ifstream in(scripts[1]);
        const std::string text{std::istreambuf_iterator<char>(in), {}};
        const size_t step = text.find("{\"step\": \"" + until + "\"");
        const size_t line = step == std::string::npos ? step : text.rfind(",\n", step);
        if (line == std::string::npos) return;
        eng::InputScript::Read read = eng::InputScript::Parse(text.substr(0, line) + "\n]}");
        if (!read.script) return;
        kernel::GameApplication::ResetStatics();
        engine_.emplace(GLIMMER_CONTENT_DIR, folder_ / "data");
        app::StartGame();
        ok_ = read.script->RunToEnd(engine_->GetEngine()).ok;
    }

    void Measure(benchmark::State& state) {
        if (!ok_) {
            state.SkipWithError("the session did not reach the screen");
            return;
        }
        for (auto _ : state) benchmark::DoNotOptimize(eng::ScreenCapture::CaptureTarget());
    }

private:
    eng::test::ConsoleCapture quiet_;
    eng::test::TempFolder folder_{"glimmer-bench-render"};
    std::optional<eng::test::TestEngine> engine_;
    bool ok_ = false;
};

void BM_CoverEditorCapture(benchmark::State& state) {
    ShippedSessionAt("the cover").Measure(state);
}
// A fixed count of captures, so that the session is played once a run.
BENCHMARK(BM_CoverEditorCapture)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(30);

void BM_ContestStageCapture(benchmark::State& state) {
    ShippedSessionAt("a v where the one is asked: a wrong shape").Measure(state);
}
BENCHMARK(BM_ContestStageCapture)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(30);

}  // namespace
