// The cover editor with 30 stickers on the photo while the selected one is scaled and turned by
// its corner handle: the handle's drag step and a frame in which every sticker sizes and turns
// itself from its handle. The game's own logic of the frame should stay well under 1 ms. And one
// cover shot: the main camera captured at 947 x 1080 and encoded as PNG, as a shot frame does.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <memory>

#include "BenchWorld.h"
#include "engine/SceneObject.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Screen.h"
#include "engine/gfx/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "game/RegisterGame.h"
#include "game/core/rules/GLDControl.h"
#include "game/styling/covershoot/ContestFilterStickerView.h"
#include "game/styling/covershoot/ContestStickerOperateDragButton.h"
#include "game/styling/covershoot/ContestStickerOperateItemView.h"
#include "game/styling/covershoot/CoverShootData.h"
#include "game/styling/covershoot/CoverShootPhotoView.h"
#include "kit/core/KitSignals.h"
#include "kit/lockable/QuibLockableStateControl.h"
#include "kit/resources/QuibLoad.h"
#include "kit/role/QuibDressStateModel.h"
#include "kit/shots/SaveImageSignal.h"
#include "kit/tools/QBTool.h"

namespace {

// Fills a grid of six columns and five rows; the layout in the constructor relies on the six
// columns.
constexpr int kStickers = 30;

// The constructor builds the editor and leaves a handle drag open, Frame moves that drag on by one
// step, and Followed checks the outcome after the last frame. The drag is never released, so every
// measured frame is one in the middle of it.
class CoverEditorFrame {
public:
    CoverEditorFrame() {
        eng::Screen::SetSize(1920, 1080);
        ioc::InjectionBinder& in = world_.Injection();
        // The bindings are made before the editor is instantiated below, so they are in place when
        // its components start.
        in.Bind<kit::QuibUIButtonClickSignal>().ToSingleton();
        in.Bind<kit::QuibUIButtonTriggerClickSignal>().ToSingleton();
        in.Bind<kit::UpdateRvStatusSignal>().ToSingleton();
        in.Bind<kit::SaveImageSignal>().ToSingleton();
        in.Bind<role::QuibDressStateModel>().ToSingleton();
        in.Bind<game::CoverShootData>().ToValue(data_);
        eng::SceneObject* root = world_.Root();
        // The editor asks the rules only when a rewarded-video sticker is tapped, which no frame
        // here does; an uninitialised control stands for them and goes before the engine quits.
        rules_ = eng::SceneObject::Create("Rules", root);
        in.Bind<game::GLDControl>().ToValue(rules_->AddComponent<game::GLDControl>());
        shot_ = std::make_shared<eng::Texture2D>(947, 1080, eng::TextureFormat::RGB24);
        data_->PlayerPhotoDict[game::CoverPhotoID::CS_Cover_01] = shot_;

        eng::SceneObject* canvas = eng::SceneObject::Create("UICanvas", root);
        canvas->AddComponent<eng::UiRect>();
        canvas->AddComponent<eng::Canvas>();
        editor_ = kit::QuibLoad::Instantiate<game::ContestFilterStickerView>(
            "UIPrefabs/Prefab_FilterSticker", canvas, kit::QuibLoad::TransStayOption::Non);
        if (!editor_) std::abort();
        world_.Engine().RunFrames(2);
        for (int i = 0; i < kStickers; ++i) {
            // Integer arithmetic places the sticker before the cast: x runs from -120 to 105 and y
            // from -120 to 100. Sticker 8 is in column 2, row 1, at (-30, -65).
            const auto x = static_cast<float>(i % 6 * 45 - 120);
            const auto y = static_cast<float>(i / 6 * 55 - 120);
            editor_->AddStickerHandler(i, PhotoWorld({x, y, 0}));
        }
        world_.Engine().RunFrames(2);
        // Aborts when a sticker is missing, since fewer of them would make the frame look cheaper
        // than it is. The last one added is the one that gets dragged.
        if (data_->Stickers.size() != kStickers || !data_->Stickers.back()) std::abort();
        sticker_ = data_->Stickers.back().Get();
        handle_ = sticker_->btnScale->GetComponent<game::ContestStickerOperateDragButton>();
        // Taken once in screen pixels, the space of the pointer events, and kept as the fixed
        // point that Frame circles.
        const eng::Vector3 centre =
            kit::QBTool::GetUIToScreenPos(sticker_->GetTransform().Position());
        centre_ = {centre.x, centre.y};
        eng::PointerEvent event;
        event.position = centre_ + eng::Vector2{70, -70};
        // The press comes before the drag start, as with a real pointer, and both come before the
        // first move in Frame.
        handle_->OnButtonPress(true);
        handle_->OnQBDragStart(event);
    }
    ~CoverEditorFrame() {
        // Members outlive the destructor's body, so the engine can still run the one frame in
        // which the removal of the rules object is carried through.
        eng::SceneObject::Destroy(rules_);
        world_.Engine().RunFrames(1);
    }
    // A copy would hold the same rules_ pointer and destroy that object a second time.
    CoverEditorFrame(const CoverEditorFrame&) = delete;
    CoverEditorFrame& operator=(const CoverEditorFrame&) = delete;

    // The handle goes round the sticker's centre, a little further each frame.
    void Frame() {
        // Angle and reach cycle over 36 and 7 steps, which share no factor, so a position comes
        // back only after 252 frames and the sticker changes size and angle on each one. Step 1
        // gives 10 degrees and 55 pixels, an offset of about (54.2, 9.6); the reach stays between
        // 40 and 130.
        ++step_;
        const float turn = static_cast<float>(step_ % 36) * 10.0f * 3.14159265f / 180.0f;
        const float reach = 40.0f + static_cast<float>(step_ % 7) * 15.0f;
        eng::PointerEvent event;
        event.position = centre_ + eng::Vector2{reach * std::cos(turn), reach * std::sin(turn)};
        // The move is sent before the frame runs, so the stickers' own update already sees the new
        // handle position.
        handle_->OnQBDragMove(event);
        world_.Engine().RunFrames(1);
    }
    // The sticker followed its handle.
    bool Followed() const {
        // The side worked out from the handle's local position has to match the content's width to
        // within 0.01. A side of zero fails too, so a collapsed sticker does not count as a match.
        const eng::Vector3 v = sticker_->btnScale->GetTransform().LocalPosition();
        const float side = game::ContestStickerOperateItemView::SideOf({v.x, v.y});
        return side > 0 && std::abs(sticker_->Content->GetComponent<eng::UiRect>()->SizeDelta().x -
                                    side) < 0.01f;
    }

private:
    eng::Vector3 PhotoWorld(eng::Vector3 local) const {
        // Takes a point in the space of the photo's parent and needs editor_ to be set already.
        return editor_->m_ContentImage->GetTransform().Parent()->TransformPoint(local);
    }

    // Declared first, so the engine is up before the other members are made and goes down after
    // them.
    bench::ViewWorld world_{"glimmer-bench-cover-editor", game::RegisterGame};
    // Created by its initialiser, ahead of the constructor's body, which binds it straight away.
    std::shared_ptr<game::CoverShootData> data_ = std::make_shared<game::CoverShootData>();
    std::shared_ptr<eng::Texture2D> shot_;
    eng::SceneObject* rules_ = nullptr;
    game::ContestFilterStickerView* editor_ = nullptr;
    game::ContestStickerOperateItemView* sticker_ = nullptr;
    game::ContestStickerOperateDragButton* handle_ = nullptr;
    eng::Vector2 centre_;
    int step_ = 0;
};

void BM_CoverEditorFrame(benchmark::State& state) {
    CoverEditorFrame frame;
    for (auto _ : state) frame.Frame();
    if (!frame.Followed()) state.SkipWithError("the sticker did not follow its handle");
}
BENCHMARK(BM_CoverEditorFrame)->Unit(benchmark::kMicrosecond);

void BM_CoverShotCapture(benchmark::State& state) {
    bench::ViewWorld world{"glimmer-bench-cover-shot", game::RegisterGame};
    eng::Screen::SetSize(1920, 1080);
    eng::SceneObject* camera = eng::SceneObject::Create("Main Camera", world.Root());
    // The capture call is given no camera, so the tag is what marks this one as the main camera.
    camera->SetTag("MainCamera");
    auto* lens = camera->AddComponent<eng::Camera>();
    lens->clearFlags = eng::CameraClearFlags::SolidColor;
    lens->backgroundColor = {0.3f, 0.6f, 0.9f, 1};
    size_t bytes = 0;
    for (auto _ : state) {
        const auto shot = game::CoverShootPhotoView::GetScreenShotWithRatio(
            game::CoverShootPhotoView::kShotRatio);
        // A shot of another size would make the timing meaningless. SkipWithError does not leave
        // the loop by itself, hence the break.
        if (!shot || shot->Width() != 947 || shot->Height() != 1080) {
            state.SkipWithError("the shot is not 947 x 1080");
            break;
        }
        // Capture and encoding are timed together; the counter reports the size of the last PNG
        // only.
        bytes = shot->EncodeToPNG().size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["png_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_CoverShotCapture)->Unit(benchmark::kMillisecond);

}  // namespace
