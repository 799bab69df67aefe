#pragma once
// What a player would see on the screen now: the enabled cameras that draw to the screen, in depth
// order, then the overlay canvases, then the overlay pass (textures over screen rectangles, lower
// depths on top). Nothing is drawn for the screen each frame; a capture draws when it is asked for.
#include <memory>
#include <string>

namespace eng {

class RenderTarget;

class ScreenCapture {
public:
    // A screen-sized target holding the picture, in colours only (its depth is freed once drawn).
    static std::shared_ptr<RenderTarget> CaptureTarget();
    // Draws the picture and hands it to the capture writer, which writes it, made opaque as a
    // screen shows it, as a PNG into the data folder's "captures" folder while the frames go on.
    // `fileName` must be a plain file name (no folder, not "." or ".."); otherwise, or when the
    // folder cannot be made, an error is logged and false returned. A file that cannot be written
    // is reported by FinishWrites.
    [[nodiscard]] static bool SaveToCaptures(const std::string& fileName);
    // Waits until every capture handed to the writer is in its file; logs an error for each one
    // that could not be written since the last call, and answers whether there was none.
    static bool FinishWrites();
    // A name with no folder part that names a file ("a.png", not "a/b.png", "..", "").
    static bool IsPlainFileName(const std::string& name);
};

}  // namespace eng
