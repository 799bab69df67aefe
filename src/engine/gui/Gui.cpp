/*
 * Keeps the overlay GUI's state in one file-wide object and turns control calls into entries of
 * its call list. BeginPass empties the list, BeginBehaviour resets colour, depth and open windows,
 * and EndPass closes the pass but leaves the list to be read. Window pushes itself on a stack
 * while its content runs, so calls made there are placed and labelled by the innermost window. A
 * drag outlives the pass: DragWindow starts it, and Window applies the mouse's movement in later
 * frames.
 */
#include "engine/gui/Gui.h"

#include <optional>
#include <string>

#include "engine/Console.h"
#include "engine/Input.h"
#include "engine/gfx/Screen.h"
#include "engine/gfx/Texture2D.h"

namespace eng {

namespace {

// An entry of the window stack; its rect is already on the screen, not relative to a parent.
struct OpenWindow {
    int id;
    Rect rect;
    bool dragArea = false;  // DragWindow held the press or the drag this frame
};

// The drag under way; lastMouse is in GUI coordinates, measured from the top.
struct Drag {
    int windowId;
    Vector2 lastMouse;
};

struct State {
    bool inPass = false;
    int depth = 0;
    Color color = Color::White();
    GuiSkin skin;
    std::vector<GuiCall> calls;
    std::vector<OpenWindow> windows;
    std::optional<Drag> drag;
};

State state;

// Input counts y from the bottom, the GUI from the top: on a screen 600 high, a mouse y of 590
// becomes 10.
Vector2 MouseOnGui() {
    const Vector2 mouse = Input::MousePosition();
    return {mouse.x, static_cast<float>(Screen::Height()) - mouse.y};
}

// The right and bottom edges are outside, so of two touching rects only one holds a point on their
// border.
bool Holds(Rect rect, Vector2 point) {
    return point.x >= rect.x && point.x < rect.XMax() && point.y >= rect.y && point.y < rect.YMax();
}

// A rect given inside the open window, on the screen.
Rect Placed(Rect rect) {
    // Adding the innermost window's corner is enough, as that rect was itself placed when it was
    // pushed.
    if (state.windows.empty()) return rect;
    const Rect& window = state.windows.back().rect;
    return {rect.x + window.x, rect.y + window.y, rect.width, rect.height};
}

int WindowId() { return state.windows.empty() ? -1 : state.windows.back().id; }

GuiCall TextCall(GuiCallKind kind, Rect rect, std::string_view text, const GuiStyle& style) {
    GuiCall call;
    call.kind = kind;
    call.rect = Placed(rect);
    call.text = std::string(text);
    // Text and style are copied, so the record stays valid after the caller's text ends or the
    // skin changes.
    call.style = style;
    return call;
}

}  // namespace

int Gui::Depth() { return state.depth; }
void Gui::SetDepth(int depth) { state.depth = depth; }
Color Gui::GetColor() { return state.color; }
void Gui::SetColor(Color color) { state.color = color; }
GuiSkin& Gui::Skin() { return state.skin; }

const std::vector<GuiCall>& Gui::FrameCalls() { return state.calls; }

void Gui::Reset() { state = State{}; }

void Gui::BeginPass() {
    state.calls.clear();
    state.inPass = true;
}

void Gui::BeginBehaviour() {
    state.depth = 0;
    state.color = Color::White();
    state.windows.clear();  // a content function that threw leaves its window open
}

void Gui::EndPass() {
    state.inPass = false;
    state.windows.clear();
}

bool Gui::CheckInPass(const char* call) {
    if (state.inPass) return true;
    Console::LogError(std::string("Gui.") + call + " can only be called inside DrawOverlay");
    return false;
}

void Gui::Record(GuiCall call) {
    call.color = state.color;
    call.depth = state.depth;
    // Window sets its own id beforehand; other calls take the innermost open window's, or -1.
    if (call.windowId < 0) call.windowId = WindowId();
    state.calls.push_back(std::move(call));
}

void Gui::DrawTexture(Rect rect, std::shared_ptr<Texture2D> texture) {
    if (!CheckInPass("DrawTexture")) return;
    if (!texture) {
        Console::LogError("Gui.DrawTexture: no texture");
        return;
    }
    GuiCall call;
    call.kind = GuiCallKind::Texture;
    call.rect = Placed(rect);
    call.texture = std::move(texture);
    Record(std::move(call));
}

void Gui::Label(Rect rect, std::string_view text) { Label(rect, text, state.skin.label); }

void Gui::Label(Rect rect, std::string_view text, const GuiStyle& style) {
    if (!CheckInPass("Label")) return;
    Record(TextCall(GuiCallKind::Label, rect, text, style));
}

void Gui::Box(Rect rect, std::string_view text) { Box(rect, text, state.skin.box); }

void Gui::Box(Rect rect, std::string_view text, const GuiStyle& style) {
    if (!CheckInPass("Box")) return;
    Record(TextCall(GuiCallKind::Box, rect, text, style));
}

Rect Gui::Window(int id, Rect rect, const WindowFunction& content, std::string_view title) {
    return Window(id, rect, content, title, state.skin.window);
}

Rect Gui::Window(int id, Rect rect, const WindowFunction& content, std::string_view title,
                 const GuiStyle& style) {
    if (!CheckInPass("Window")) return rect;
    GuiCall call = TextCall(GuiCallKind::Window, rect, title, style);
    call.windowId = id;
    Record(std::move(call));
    // Pushed only after the window's own call was placed and recorded: its rect is relative to the
    // parent, and it precedes its content in the list.
    state.windows.push_back({id, Placed(rect)});
    if (content) content(id);
    const bool dragged = state.windows.back().dragArea;
    state.windows.pop_back();

    if (!state.drag || state.drag->windowId != id) return rect;
    // The drag lasts only while the content calls DragWindow and the button is held; the release
    // frame still counts, so the last movement is not lost.
    if (!dragged || !(Input::GetMouseButton(0) || Input::GetMouseButtonUp(0))) {
        state.drag.reset();
        return rect;
    }
    const Vector2 mouse = MouseOnGui();
    // Only the change since the last frame is added, to the caller's unplaced rect: x 40 with the
    // mouse going from 100 to 112 gives 52.
    rect.x += mouse.x - state.drag->lastMouse.x;
    rect.y += mouse.y - state.drag->lastMouse.y;
    state.drag->lastMouse = mouse;
    if (!Input::GetMouseButton(0)) state.drag.reset();  // released this frame
    return rect;
}

void Gui::DragWindow(Rect area) {
    if (!CheckInPass("DragWindow")) return;
    if (state.windows.empty()) {
        Console::LogError("Gui.DragWindow can only be called inside a window");
        return;
    }
    OpenWindow& window = state.windows.back();
    // A running drag no longer needs the mouse inside the area, so a quick movement cannot drop
    // the window.
    if (state.drag && state.drag->windowId == window.id) {
        window.dragArea = true;
        return;
    }
    // One drag at a time: the first window to accept the press keeps it.
    if (state.drag || !Input::GetMouseButtonDown(0)) return;
    const Vector2 mouse = MouseOnGui();
    const Rect placed = Placed(area);
    // The drag area counts only where it lies over the window.
    if (Holds(window.rect, mouse) && Holds(placed, mouse)) {
        // Starting from the current mouse makes the movement in the press frame zero.
        state.drag = Drag{window.id, mouse};
        window.dragArea = true;
    }
}

}  // namespace eng
