/*
 * Turns the frame's touches into pointer events and sends them to handlers on the hit object or
 * above it. Activated systems form a shared list whose last live entry is the current one, and
 * that one alone processes touches. For each finger, Press picks the objects that take the press
 * and the drag, Move starts and feeds the drag, and Release sends the up, click and end-drag
 * events. Handlers may deactivate the system midway; a zero phaseHandler_ is the sign of that,
 * checked before a pointer is stored.
 */
#include "engine/ui/UiEventSystem.h"

#include <algorithm>

#include "engine/Console.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiHitList.h"

namespace eng {

namespace {

std::vector<Ref<UiEventSystem>>& ActiveSystems() {
    static std::vector<Ref<UiEventSystem>> systems;
    return systems;
}

bool Handles(const SceneObject& object, auto isHandler) {
    for (const auto& component : object.Components()) {
        auto* behaviour = dynamic_cast<Behaviour*>(component.get());
        // Components that are not behaviours have no enabled state to check here and count as
        // active.
        if (behaviour && !behaviour->IsActiveAndEnabled()) continue;
        if (isHandler(component.get())) return true;
    }
    return false;
}

// The nearest object at or above `object` with an active handler of type H.
template <class H>
SceneObject* NearestHandler(SceneObject* object) {
    for (Transform* t = object ? &object->GetTransform() : nullptr; t; t = t->Parent()) {
        if (Handles(*t->Owner(), [](Component* c) { return dynamic_cast<H*>(c) != nullptr; }))
            return t->Owner();
    }
    return nullptr;
}

// Calls each active handler of type H on the object.
template <class H>
void Send(SceneObject* object, const PointerEvent& event, void (H::*handler)(const PointerEvent&)) {
    if (!object) return;
    const size_t count = object->Components().size();
    // Handlers may change the component list: components appended meanwhile do not get this event,
    // and the second test ends the loop if the list has shrunk.
    for (size_t i = 0; i < count && i < object->Components().size(); ++i) {
        Component* component = object->Components()[i].get();
        auto* behaviour = dynamic_cast<Behaviour*>(component);
        if (behaviour && !behaviour->IsActiveAndEnabled()) continue;
        if (auto* h = dynamic_cast<H*>(component)) {
            try {
                (h->*handler)(event);
            } catch (const std::exception& e) {
                Console::LogException(e.what());
            }
        }
    }
}

SceneObject* TopHit(Vector2 screen) {
    const std::vector<Graphic*> hits = UiEventSystem::HitAll(screen);
    return hits.empty() ? nullptr : hits.front()->Owner();
}

}  // namespace

UiEventSystem* UiEventSystem::Current() {
    auto& systems = ActiveSystems();
    std::erase_if(systems, [](const Ref<UiEventSystem>& s) { return !s; });
    return systems.empty() ? nullptr : systems.back().Get();
}

std::vector<Graphic*> UiEventSystem::HitAll(Vector2 screen) { return UiHitList::HitAll(screen); }

bool UiEventSystem::IsPointerOverUi(int pointerId) const {
    if (pointerId == kMousePointer) return !HitAll(Input::MousePosition()).empty();
    for (const Touch& touch : Input::Touches()) {
        if (touch.fingerId == pointerId) return !HitAll(touch.position).empty();
    }
    return false;
}

void UiEventSystem::OnActivated() {
    auto& systems = ActiveSystems();
    // Removing any earlier entry puts this system last, so the latest activated is current and the
    // one before it takes over when it goes.
    std::erase_if(systems, [this](const Ref<UiEventSystem>& s) { return !s || s.Get() == this; });
    systems.emplace_back(this);
    if (!phaseHandler_)
        phaseHandler_ =
            Engine::Current().AddPhaseHandler(FramePhase::Pointer, [this] { ProcessTouches(); });
}

void UiEventSystem::OnDeactivated() {
    std::erase_if(ActiveSystems(),
                  [this](const Ref<UiEventSystem>& s) { return !s || s.Get() == this; });
    if (phaseHandler_ && Engine::Exists()) Engine::Current().RemovePhaseHandler(phaseHandler_);
    phaseHandler_ = 0;
    pointers_.clear();
}

void UiEventSystem::ProcessTouches() {
    // Only the current system handles input; one that another has displaced lets its presses go
    // without clicks.
    if (Current() != this) {
        pointers_.clear();
        return;
    }
    for (const Touch& touch : Input::Touches()) {
        auto it = pointers_.find(touch.fingerId);
        // A finger that is neither tracked nor beginning now is passed over, such as one held down
        // since before this system became active.
        if (touch.phase == TouchPhase::Began || it == pointers_.end()) {
            // A finger pressed again without a release first starts over.
            if (it != pointers_.end()) {
                Pointer stale = it->second;
                pointers_.erase(it);
                // Passed as canceled, so the old press gets its up event but no click.
                Release(stale, true);
            }
            if (touch.phase == TouchPhase::Began) Press(touch);
            continue;
        }
        // Handlers may deactivate this system, which forgets every pointer, so work on a copy.
        Pointer pointer = it->second;
        pointers_.erase(it);
        // Runs for the final report too, so a drag reaches the lift position before it ends.
        Move(pointer, touch.position);
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
            Release(pointer, touch.phase == TouchPhase::Canceled);
        } else if (phaseHandler_) {
            pointers_[touch.fingerId] = pointer;
        }
    }
}

void UiEventSystem::Press(const Touch& touch) {
    Pointer pointer;
    pointer.event.pointerId = touch.fingerId;
    pointer.event.position = touch.position;
    pointer.event.pressPosition = touch.position;
    SceneObject* hit = TopHit(touch.position);
    SceneObject* pressed = NearestHandler<PointerDownHandler>(hit);
    // Click handlers are searched only when no press-down handler is found, so a press-down
    // handler higher up wins over a nearer click handler.
    if (!pressed) pressed = NearestHandler<PointerClickHandler>(hit);
    pointer.pressHit = hit;
    pointer.pressed = pressed;
    pointer.dragTarget = NearestHandler<DragHandler>(hit);
    pointer.event.pointerPress = pressed;
    Send(pressed, pointer.event, &PointerDownHandler::OnPointerDown);
    if (phaseHandler_) pointers_[touch.fingerId] = pointer;
}

void UiEventSystem::Move(Pointer& pointer, Vector2 position) {
    PointerEvent& event = pointer.event;
    event.delta = position - event.position;
    event.position = position;
    // The distance must exceed the threshold: with 10, a press at (100, 100) moved to (106, 108)
    // is exactly 10 away and starts nothing, while (107, 108) does.
    if (!event.dragging && pointer.dragTarget &&
        (position - event.pressPosition).Magnitude() > static_cast<float>(pixelDragThreshold)) {
        event.dragging = true;
        // A different object taking the drag ends the press, which gets its up event and loses its
        // click. An object that takes both keeps the press and can still be clicked on release.
        if (pointer.pressed.Get() != pointer.dragTarget.Get()) {
            Send(pointer.pressed.Get(), event, &PointerUpHandler::OnPointerUp);
            pointer.pressed.Reset();
            event.pointerPress = nullptr;
        }
        Send(pointer.dragTarget.Get(), event, &BeginDragHandler::OnBeginDrag);
    }
    // The move that starts a drag gets here too, so OnDrag follows OnBeginDrag with the same
    // delta; a resting finger sends none.
    if (event.dragging && !(event.delta == Vector2{}))
        Send(pointer.dragTarget.Get(), event, &DragHandler::OnDrag);
}

void UiEventSystem::Release(Pointer& pointer, bool canceled) {
    PointerEvent& event = pointer.event;
    event.delta = {};
    SceneObject* pressed = pointer.pressed.Get();
    Send(pressed, event, &PointerUpHandler::OnPointerUp);
    // The nearest click handler under the lift point must be the pressed object, so lifting over a
    // child without a click handler of its own still counts.
    if (!canceled && pressed &&
        NearestHandler<PointerClickHandler>(TopHit(event.position)) == pressed)
        Send(pressed, event, &PointerClickHandler::OnPointerClick);
    if (event.dragging) Send(pointer.dragTarget.Get(), event, &EndDragHandler::OnEndDrag);
}

}  // namespace eng
