#pragma once
// A pointer (a finger) as the UI event system reports it, and the handler interfaces a UI
// component implements to receive its events.
#include "engine/Math.h"

namespace eng {

class SceneObject;

struct PointerEvent {
    int pointerId = 0;
    Vector2 position;
    Vector2 pressPosition;
    // Movement since the pointer's last report.
    Vector2 delta;
    // The object that took the press (null once a drag took it over).
    SceneObject* pointerPress = nullptr;
    bool dragging = false;
};

struct PointerDownHandler {
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};
struct PointerUpHandler {
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};
struct PointerClickHandler {
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};
struct BeginDragHandler {
    virtual ~BeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent& event) = 0;
};
struct DragHandler {
    virtual ~DragHandler() = default;
    virtual void OnDrag(const PointerEvent& event) = 0;
};
struct EndDragHandler {
    virtual ~EndDragHandler() = default;
    virtual void OnEndDrag(const PointerEvent& event) = 0;
};

}  // namespace eng
