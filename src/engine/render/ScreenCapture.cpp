#include "engine/render/ScreenCapture.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include "engine/App.h"
#include "engine/Console.h"
#include "engine/WriteFile.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Overlay.h"
#include "engine/gfx/PictureCodec.h"
#include "engine/gfx/RenderTarget.h"
#include "engine/gfx/Screen.h"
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

}  // namespace

std::shared_ptr<RenderTarget> ScreenCapture::CaptureTarget() {
    std::vector<Camera*> cameras = Camera::AllEnabled();
    std::erase_if(cameras, [](const Camera* c) { return c->TargetTexture() != nullptr; });
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    // A fresh target each time, freed once the capture is dropped: a kept one would hold a
    // screen's colours and depth for the rest of the run.
    auto target = std::make_shared<RenderTarget>(std::max(1, Screen::Width()),
                                                 std::max(1, Screen::Height()), 24);
    for (Camera* camera : cameras) camera->RenderInto(*target);
    const int w = target->Width(), h = target->Height();
    RenderPass pass(*target, {0, 0, static_cast<float>(w), static_cast<float>(h)}, {0, 0, w, h},
                    Projection::Pixels(w, h));
    UiPainter::PaintOverlayCanvases(pass);
    DrawOverlayPass(pass);
    pass.Draw(false);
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
    // A screen shows no see-through pixels: the file holds what a player sees, every pixel opaque.
    const std::shared_ptr<RenderTarget> target = CaptureTarget();
    const std::optional<std::string> bytes = picture::EncodePng(
        picture::PixelView::BottomRowFirst(reinterpret_cast<const std::uint8_t*>(target->Bytes()),
                                           target->Width(), target->Height()),
        nullptr, picture::PngAlpha::Opaque);
    if (ec || !bytes || !WriteFileAtomically(folder / fileName, *bytes)) {
        Console::LogError("Capture: cannot write " + (folder / fileName).string());
        return false;
    }
    return true;
}

}  // namespace eng
