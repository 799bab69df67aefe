#include "engine/render/ScreenCapture.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/App.h"
#include "engine/Console.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Overlay.h"
#include "engine/gfx/RenderTarget.h"
#include "engine/gfx/Screen.h"
#include "engine/render/CaptureWriter.h"
#include "engine/render/RenderPass.h"
#include "engine/render/UiPainter.h"

namespace eng {

namespace {

void DrawOverlayPass(RenderPass& pass) {
    std::vector<OverlayDraw> draws = Overlay::Drawn();
    // Lower depths lie on top, so they are drawn last; equal depths keep their order.
    std::stable_sort(draws.begin(), draws.end(),
                     [](const OverlayDraw& a, const OverlayDraw& b) { return a.depth > b.depth; });
    const Projection& view = pass.View();
    for (const OverlayDraw& draw : draws) {
        const TextureSampler* sampler = pass.Sample(draw.texture, *draw.texture, "Overlay");
        const int state =
            pass.Triangles().AddState({sampler, BlendMode::Alpha, false, pass.Clip()});
        const auto at = [&](float x, float y, float u, float v) {
            return ClipVertex{view.ViewToClip(view.ToView({x, y, 0})), {u, v}, draw.color};
        };
        const Rect r = draw.rect;
        const ClipVertex a = at(r.x, r.y, 0, 0), b = at(r.XMax(), r.y, 1, 0),
                         c = at(r.XMax(), r.YMax(), 1, 1), d = at(r.x, r.YMax(), 0, 1);
        pass.Triangles().AddTriangle(a, b, c, state);
        pass.Triangles().AddTriangle(a, c, d, state);
    }
}

// A blank screen-sized target: the last capture's when no one holds it any more, since a fresh
// one costs more to allocate and fault in than the whole picture costs to draw. It is wiped
// unless `coveredByClear` (the first camera clears all of it anyway).
std::shared_ptr<RenderTarget> BlankTarget(bool coveredByClear) {
    // Never destroyed: at exit, the register of live assets its target leaves may be gone.
    static auto& last = *new std::shared_ptr<RenderTarget>();
    // The last picture is written first, so that its pixels and this one's are not held at once.
    CaptureWriter::Shared().Wait();
    const int width = std::max(1, Screen::Width()), height = std::max(1, Screen::Height());
    if (last && last.use_count() == 1 && !last->IsReleased() && last->Width() == width &&
        last->Height() == height) {
        if (!coveredByClear) {
            last->Fill(0, 0, width, height, Color::Clear());
            last->ClearDepth(0, 0, width, height);
        }
    } else {
        last = std::make_shared<RenderTarget>(width, height, 24);
    }
    return last;
}

bool ClearsWholeScreen(const Camera& camera) {
    const bool clears = camera.clearFlags == CameraClearFlags::SolidColor ||
                        camera.clearFlags == CameraClearFlags::Skybox;
    const Rect r = camera.rect;
    return clears && r.x <= 0 && r.y <= 0 && r.XMax() >= 1 && r.YMax() >= 1;
}

}  // namespace

std::shared_ptr<RenderTarget> ScreenCapture::CaptureTarget() {
    std::vector<Camera*> cameras = Camera::AllEnabled();
    std::erase_if(cameras, [](const Camera* c) { return c->TargetTexture() != nullptr; });
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    auto target = BlankTarget(!cameras.empty() && ClearsWholeScreen(*cameras.front()));
    for (Camera* camera : cameras) camera->RenderInto(*target);
    const int w = target->Width(), h = target->Height();
    RenderPass pass(*target, {0, 0, static_cast<float>(w), static_cast<float>(h)}, {0, 0, w, h},
                    Projection::Pixels(w, h));
    UiPainter::PaintOverlayCanvases(pass);
    DrawOverlayPass(pass);
    pass.Draw(false);
    // The picture is done: its depth would only add a screen's worth of memory while it is read.
    target->ReleaseDepth();
    return target;
}

bool ScreenCapture::IsPlainFileName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    return name.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

bool ScreenCapture::SaveToCaptures(const std::string& fileName) {
    if (!IsPlainFileName(fileName)) {
        Console::LogError("Capture: '" + fileName + "' is not a plain file name");
        return false;
    }
    const std::filesystem::path folder = App::PersistentDataPath() / "captures";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        Console::LogError("Capture: cannot write " + (folder / fileName).string());
        return false;
    }
    // The writer takes the pixels: between captures the target holds no screen of colours.
    const std::shared_ptr<RenderTarget> target = CaptureTarget();
    CaptureWriter::Shared().Write(folder / fileName, target->TakeBytes(), target->Width(),
                                  target->Height());
    return true;
}

bool ScreenCapture::FinishWrites() {
    const std::vector<std::filesystem::path> failed = CaptureWriter::Shared().Finish();
    for (const std::filesystem::path& file : failed)
        Console::LogError("Capture: cannot write " + file.string());
    return failed.empty();
}

}  // namespace eng
