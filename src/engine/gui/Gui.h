#pragma once
// The immediate-mode overlay GUI: behaviours call it from DrawOverlay to draw labels, boxes,
// textures and windows over the scene. Rectangles are in screen pixels from the top left.
// Headless, nothing is drawn: each pass records its calls (FrameCalls), and the record of a pass
// holds only that pass's calls, so a test reads what one frame drew.
//
// Outside DrawOverlay a call is a mistake: it is logged as an error and does nothing. The colour
// and depth start at white and 0 for each behaviour's DrawOverlay.
//
// A window's content function runs inside Window, its calls placed within the window's rect. A
// window moves while the mouse (finger 0) drags it from a press inside its drag area (DragWindow,
// called from the content); Window returns the moved rect, which the caller keeps for the next
// frame.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"
#include "engine/gui/GuiStyle.h"

namespace eng {

class Texture2D;

enum class GuiCallKind { Texture, Label, Box, Window };

struct GuiCall {
    GuiCallKind kind = GuiCallKind::Label;
    // On the screen, from its top left.
    Rect rect;
    // The label's or box's text, the window's title.
    std::string text;
    GuiStyle style;
    Color color = Color::White();
    int depth = 0;
    // The window drawn, or the window whose content made the call; -1 outside windows.
    int windowId = -1;
    std::shared_ptr<Texture2D> texture;
};

class Gui {
public:
    using WindowFunction = std::function<void(int windowId)>;

    // Lower depths are drawn over higher ones.
    static int Depth();
    static void SetDepth(int depth);
    // Tints whatever is drawn next.
    static Color GetColor();
    static void SetColor(Color color);
    static GuiSkin& Skin();

    static void DrawTexture(Rect rect, std::shared_ptr<Texture2D> texture);
    static void Label(Rect rect, std::string_view text);
    static void Label(Rect rect, std::string_view text, const GuiStyle& style);
    static void Box(Rect rect, std::string_view text);
    static void Box(Rect rect, std::string_view text, const GuiStyle& style);
    [[nodiscard]] static Rect Window(int id, Rect rect, const WindowFunction& content,
                                     std::string_view title);
    [[nodiscard]] static Rect Window(int id, Rect rect, const WindowFunction& content,
                                     std::string_view title, const GuiStyle& style);
    // Inside a window's content: a press in `area` (within the window) drags the window.
    static void DragWindow(Rect area);

    // The calls of the current pass while it runs, else of the last one.
    [[nodiscard]] static const std::vector<GuiCall>& FrameCalls();

private:
    friend class Engine;
    friend class World;
    static void Reset();
    static void BeginPass();
    static void BeginBehaviour();
    static void EndPass();
    static bool CheckInPass(const char* call);
    static void Record(GuiCall call);
};

}  // namespace eng
