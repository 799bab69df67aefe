/*
 * Passes gestures from the injected signals to the handlers of their type, and lets a higher type
 * shut out or take over lower ones. Each OnScene method wraps its record as TouchData for
 * OnGesture, which checks the UI and the priorities before ProcessEventData reaches the handlers.
 * Three bit masks carry the state between calls: the processing mask decides whether records are
 * delivered, while the active and ending masks hold back lower types. Only continuous gestures
 * enter the last two, so a tap can cancel a lower gesture but never blocks a later one.
 */
#include "kit/touch/TouchPriorityControl.h"

#include "engine/Input.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiEventSystem.h"

namespace kit {

// The dynamic type is used, so a derived control logs under its own name.
std::string TouchPriorityControl::ClassName() const {
    return meta::RuntimeShortName(typeid(*this));
}

// An entry starts with TouchType None, so a new one gets its key copied in. The reference stays
// valid while other types are added, because std::map does not move its nodes; the recursive walks
// below rely on that.
TouchPriorityConfigData& TouchPriorityControl::GetOrAddPriorityConfigData(PriorityTouchType type) {
    auto [entry, added] = _priorityConfigDataDic.try_emplace(type);
    if (added) entry->second.TouchType = type;
    return entry->second;
}

// A depth-first walk that ends only because the stored lists hold no cycle. A type counts as
// overriding itself, which also makes SetTouchPriorities refuse a type listed under itself.
bool TouchPriorityControl::Overrides(PriorityTouchType from, PriorityTouchType to) {
    if (from == to) return true;
    const auto found = _priorityConfigDataDic.find(from);
    if (found == _priorityConfigDataDic.end() || !found->second.LowPriorityTouchTypes) return false;
    for (PriorityTouchType low : *found->second.LowPriorityTouchTypes)
        if (Overrides(low, to)) return true;
    return false;
}

bool TouchPriorityControl::SetTouchPriorities(PriorityTouchType touchType,
                                              std::optional<std::vector<PriorityTouchType>> lows) {
    // The cancel and ending walks follow the low lists recursively, so a cycle must never form.
    if (lows) {
        // The whole list is checked before anything is written. Example: with Pinch over Drag
        // stored, setting Drag over Pinch asks Overrides(Pinch, Drag), which finds Drag in Pinch's
        // list and refuses.
        for (PriorityTouchType low : *lows) {
            if (!Overrides(low, touchType)) continue;
            eng::Console::LogError(
                ClassName() + "->SetTouchPriorities: [" + PriorityTouchTypeName(touchType) +
                "] over [" + PriorityTouchTypeName(low) + "] closes a priority cycle; refused.");
            return false;
        }
    }
    GetOrAddPriorityConfigData(touchType).LowPriorityTouchTypes = lows;
    if (lows)
        for (PriorityTouchType low : *lows)
            GetOrAddPriorityConfigData(low).HighPriorityTouchTypes |= touchType;
    return true;
}

// Runs when GetOrAddEventData makes the type's entry, so a type is tied to its signal once however
// many handlers it gets. A signal that is null is skipped without a log.
void TouchPriorityControl::ListenTouch(PriorityTouchType type) {
    switch (type) {
        case PriorityTouchType::Tap:
            if (tapGestureSignal)
                tapGestureSignal->AddListener(this, &TouchPriorityControl::OnSceneTap);
            break;
        case PriorityTouchType::Drag:
            if (dragGestureSignal)
                dragGestureSignal->AddListener(this, &TouchPriorityControl::OnSceneDrag);
            break;
        case PriorityTouchType::Swipe:
            if (swipeGestureSignal)
                swipeGestureSignal->AddListener(this, &TouchPriorityControl::OnSceneSwipe);
            break;
        case PriorityTouchType::Pinch:
            if (pinchGestureSignal)
                pinchGestureSignal->AddListener(this, &TouchPriorityControl::OnScenePinch);
            break;
        case PriorityTouchType::TwoFingerDrag:
            if (twoFingerDragGestureSignal)
                twoFingerDragGestureSignal->AddListener(
                    this, &TouchPriorityControl::OnSceneTwoFingerDrag);
            break;
        case PriorityTouchType::Twist:
            if (twistGestureSignal)
                twistGestureSignal->AddListener(this, &TouchPriorityControl::OnSceneTwist);
            break;
        case PriorityTouchType::FingerDown:
            if (downEventSignal)
                downEventSignal->AddListener(this, &TouchPriorityControl::OnSceneFingerDown);
            break;
        case PriorityTouchType::FingerUp:
            if (upEventSignal)
                upEventSignal->AddListener(this, &TouchPriorityControl::OnSceneFingerUp);
            break;
        default:
            eng::Console::LogError(ClassName() + "->ListenTouch: touch type [" +
                                   PriorityTouchTypeName(type) + "] NOT be supported now.");
    }
    RegisterMultiTouch(type);
}

// Must name the same signal and method pair per type as ListenTouch, or the subscription would
// stay behind.
void TouchPriorityControl::UnListenTouch(PriorityTouchType type) {
    switch (type) {
        case PriorityTouchType::Tap:
            if (tapGestureSignal)
                tapGestureSignal->RemoveListener(this, &TouchPriorityControl::OnSceneTap);
            break;
        case PriorityTouchType::Drag:
            if (dragGestureSignal)
                dragGestureSignal->RemoveListener(this, &TouchPriorityControl::OnSceneDrag);
            break;
        case PriorityTouchType::Swipe:
            if (swipeGestureSignal)
                swipeGestureSignal->RemoveListener(this, &TouchPriorityControl::OnSceneSwipe);
            break;
        case PriorityTouchType::Pinch:
            if (pinchGestureSignal)
                pinchGestureSignal->RemoveListener(this, &TouchPriorityControl::OnScenePinch);
            break;
        case PriorityTouchType::TwoFingerDrag:
            if (twoFingerDragGestureSignal)
                twoFingerDragGestureSignal->RemoveListener(
                    this, &TouchPriorityControl::OnSceneTwoFingerDrag);
            break;
        case PriorityTouchType::Twist:
            if (twistGestureSignal)
                twistGestureSignal->RemoveListener(this, &TouchPriorityControl::OnSceneTwist);
            break;
        case PriorityTouchType::FingerDown:
            if (downEventSignal)
                downEventSignal->RemoveListener(this, &TouchPriorityControl::OnSceneFingerDown);
            break;
        case PriorityTouchType::FingerUp:
            if (upEventSignal)
                upEventSignal->RemoveListener(this, &TouchPriorityControl::OnSceneFingerUp);
            break;
        default:
            eng::Console::LogError(ClassName() + "->UnListenTouch: touch type [" +
                                   PriorityTouchTypeName(type) + "] NOT be supported now.");
    }
    UnRegisterMultiTouch(type);
}

void TouchPriorityControl::UnListenAllEvents() {
    // UnListenTouch leaves _eventDataDic unchanged, so the loop may walk it directly; the entries
    // and their handlers stay in the map.
    for (const auto& [type, data] : _eventDataDic) UnListenTouch(type);
}

void TouchPriorityControl::RemoveListeners() {
    UnListenAllEvents();
    GameView::RemoveListeners();
}

// Called after a handler is removed. Handlers marked as removed during a delivery no longer count,
// so the entry can leave the map while its own delivery is still running.
void TouchPriorityControl::RemoveEmptyEventData(PriorityTouchType type) {
    const auto found = _eventDataDic.find(type);
    if (found == _eventDataDic.end() || found->second->HasListener()) return;
    UnListenTouch(type);
    _eventDataDic.erase(found);
}

void TouchPriorityControl::RegisterMultiTouch(PriorityTouchType type) {
    if (!Intersects(type, PriorityTouchType::All_MultiGesture) ||
        Intersects(_registeredMultiTouchTouchTypeFlags, type))
        return;
    // Only the first multi-finger type saves the engine's setting; saving again for a second would
    // record the true set here. Example: with the setting off, type A saves false and turns it on,
    // B only adds its bit, removing A changes nothing, and removing B restores false. With
    // _isOriginMultiTouchRecorded false the engine's setting is not touched.
    if (_registeredMultiTouchTouchTypeFlags == PriorityTouchType::None &&
        _isOriginMultiTouchRecorded) {
        _originMultiTouchEnabled = eng::Input::MultiTouchEnabled();
        eng::Input::SetMultiTouchEnabled(true);
    }
    _registeredMultiTouchTouchTypeFlags |= type;
}

void TouchPriorityControl::UnRegisterMultiTouch(PriorityTouchType type) {
    if (!Intersects(_registeredMultiTouchTouchTypeFlags, type)) return;
    // The bit goes first, so that the test below sees whether this was the last type.
    _registeredMultiTouchTouchTypeFlags &= ~type;
    if (_registeredMultiTouchTouchTypeFlags == PriorityTouchType::None &&
        _isOriginMultiTouchRecorded)
        eng::Input::SetMultiTouchEnabled(_originMultiTouchEnabled);
}

void TouchPriorityControl::OnSceneTap(const gest::TapGesture& g) {
    OnGesture(PriorityTouchType::Tap, g.Position, TouchData::Of(g));
}
void TouchPriorityControl::OnSceneSwipe(const gest::SwipeGesture& g) {
    OnGesture(PriorityTouchType::Swipe, g.Position, TouchData::Of(g));
}
void TouchPriorityControl::OnSceneFingerDown(const gest::FingerDownEvent& e) {
    OnGesture(PriorityTouchType::FingerDown, e.Position, TouchData::Of(e));
}
void TouchPriorityControl::OnSceneFingerUp(const gest::FingerUpEvent& e) {
    OnGesture(PriorityTouchType::FingerUp, e.Position, TouchData::Of(e));
}
void TouchPriorityControl::OnSceneDrag(const gest::DragGesture& g) {
    OnGesture(PriorityTouchType::Drag, g, TouchData::Of(g));
}
void TouchPriorityControl::OnScenePinch(const gest::PinchGesture& g) {
    OnGesture(PriorityTouchType::Pinch, g, TouchData::Of(g));
}
void TouchPriorityControl::OnSceneTwoFingerDrag(const gest::DragGesture& g) {
    OnGesture(PriorityTouchType::TwoFingerDrag, g, TouchData::Of(g));
}
void TouchPriorityControl::OnSceneTwist(const gest::TwistGesture& g) {
    OnGesture(PriorityTouchType::Twist, g, TouchData::Of(g));
}

void TouchPriorityControl::OnGesture(PriorityTouchType type, eng::Vector2 position,
                                     const TouchData& data) {
    // The UI test comes first because StartTouchProcess has side effects: it cancels the lower
    // types, which a tap on a button must not do. Start, delivery and end all happen within this
    // one call.
    if (ShouldIgnoreTouch(type, position) || !StartTouchProcess(type)) return;
    ProcessEventData(type, data);
    EndTouchProcess(type);
}

void TouchPriorityControl::OnGesture(PriorityTouchType type, const gest::ContinuousGesture& gesture,
                                     const TouchData& data) {
    switch (gesture.Phase()) {
        case gest::ContinuousGesturePhase::Started:
            // Marked active before the checks, so a gesture that began over UI or was refused
            // still holds back the types below it until it ends.
            StartTouchActiving(type);
            if (ShouldIgnoreTouch(type, gesture.StartPosition) || !StartTouchProcess(type)) return;
            ProcessEventData(type, data);
            break;
        case gest::ContinuousGesturePhase::Updated:
            // Needs no new check: the processing bit is set only if the start was accepted, and is
            // cleared when a higher type takes over.
            ProcessEventData(type, data);
            break;
        case gest::ContinuousGesturePhase::Ended:
            // A gesture taken away earlier is not delivered here, since its handlers already got
            // their ended record from the cancel. Its active bit is cleared all the same, or the
            // types below it would stay blocked.
            if (ProcessEventData(type, data)) EndTouchProcess(type);
            EndTouchActiving(type);
            break;
        default:
            break;
    }
}

bool TouchPriorityControl::ShouldIgnoreTouch(PriorityTouchType type, eng::Vector2 position) const {
    // A type without its own mask uses the default. A mask of 0 matches no layer, so the type is
    // then never ignored because of UI.
    const auto found = _ignoreTouchUILayerMasks.find(type);
    return PointOverGui(position, found == _ignoreTouchUILayerMasks.end() ? kDefaultIgnoreLayerMask
                                                                          : found->second);
}

bool TouchPriorityControl::StartTouchProcess(PriorityTouchType type) {
    // A refused type leaves the masks as they are and cancels nothing below it.
    if (IsHighPriorityTouchActivingOrEnding(type)) return false;
    _processingTouchTypes |= type;
    CancelLowPriorityTouchProcess(type);
    return true;
}

// Returns true only when the type was processing and has an entry, not when a handler accepted the
// record: a record of another type is dropped inside ProcessTouch.
bool TouchPriorityControl::ProcessEventData(PriorityTouchType type, const TouchData& data) {
    if (!IsTouchProcessing(type)) return false;
    const auto found = _eventDataDic.find(type);
    if (found == _eventDataDic.end()) return false;
    const std::shared_ptr<TouchPriorityEventData> delivering = found->second;
    delivering->ProcessTouch(data);
    return true;
}

void TouchPriorityControl::CancelEventDataProcess(PriorityTouchType type) {
    if (IsTouchProcessing(type)) {
        // Cleared before the handlers hear of it, so the gesture's later updates are dropped. The
        // ended record still arrives, because CancelTouchProcess goes straight to the handlers and
        // does not look at this bit.
        EndTouchProcess(type);
        const auto found = _eventDataDic.find(type);
        if (found != _eventDataDic.end()) {
            const std::shared_ptr<TouchPriorityEventData> delivering = found->second;
            delivering->CancelTouchProcess();
        }
    }
    // Goes on even when this type was not processing, because a type further down the chain may
    // be.
    CancelLowPriorityTouchProcess(type);
}

void TouchPriorityControl::CancelLowPriorityTouchProcess(PriorityTouchType type) {
    const TouchPriorityConfigData& config = GetOrAddPriorityConfigData(type);
    if (!config.LowPriorityTouchTypes) return;
    for (PriorityTouchType low : *config.LowPriorityTouchTypes) CancelEventDataProcess(low);
}

bool TouchPriorityControl::IsHighPriorityTouchActivingOrEnding(PriorityTouchType type) {
    const PriorityTouchType high = GetOrAddPriorityConfigData(type).HighPriorityTouchTypes;
    // An active higher type blocks without a time limit; the frame window applies only to ended
    // ones.
    if (Intersects(high, _activingTouchTypes)) return true;
    // With the default span of 3, an ending stamped at frame 100 blocks in frames 100, 101 and
    // 102, and no longer at 103. A span of 0 gives no window at all.
    if (eng::Time::FrameCount() < _endingFrameCount + _endingFrameSpan)
        return Intersects(high, _endingTouchTypes);
    // Expired bits are dropped on the next query rather than by a timer. If they stayed, the next
    // RegisterTouchEnding would renew the shared frame stamp and bring them back to life.
    CleanExpiredTouchEnding();
    return false;
}

void TouchPriorityControl::EndTouchActiving(PriorityTouchType type) {
    _activingTouchTypes &= ~type;
    RecordTouchEnding(type);
}

void TouchPriorityControl::RegisterTouchEnding(PriorityTouchType type) {
    _endingTouchTypes |= type;
    // One stamp serves all ending types, so a new ending also prolongs the window of those still
    // in the mask.
    _endingFrameCount = eng::Time::FrameCount();
}

void TouchPriorityControl::CleanExpiredTouchEnding() {
    _endingTouchTypes = PriorityTouchType::None;
    _endingFrameCount = 0;
}

void TouchPriorityControl::RecordTouchEnding(PriorityTouchType type) {
    // An ending under a higher type that is active or just ended is not recorded. This call also
    // clears expired bits before a new one is added.
    if (IsHighPriorityTouchActivingOrEnding(type)) return;
    RegisterTouchEnding(type);
    // The higher ending replaces the lower ones. Example: with Pinch over Drag, Drag ends at frame
    // 10 and Pinch at 11; the mask briefly holds both, then Drag is removed. When the mask holds
    // only this type, there is nothing to remove.
    if (_endingTouchTypes != type) UnRegisterLowPriorityTouchEnding(type);
}

void TouchPriorityControl::UnRegisterTouchEnding(PriorityTouchType type) {
    _endingTouchTypes &= ~type;
    UnRegisterLowPriorityTouchEnding(type);
    if (_endingTouchTypes == PriorityTouchType::None) _endingFrameCount = 0;
}

void TouchPriorityControl::UnRegisterLowPriorityTouchEnding(PriorityTouchType type) {
    const TouchPriorityConfigData& config = GetOrAddPriorityConfigData(type);
    if (!config.LowPriorityTouchTypes) return;
    for (PriorityTouchType low : *config.LowPriorityTouchTypes) UnRegisterTouchEnding(low);
}

const std::vector<eng::Graphic*>& TouchPriorityControl::RaycastGui(eng::Vector2 position,
                                                                   int layerMask) {
    // Emptied before the early return, so without an event system the caller gets no hits, not
    // those of the previous call.
    _tempRaycastResults.clear();
    eng::UiEventSystem* events = eng::UiEventSystem::Current();
    if (!events) return _tempRaycastResults;
    if (_tempEventSystem.Get() != events) _tempEventSystem = events;
    const std::vector<eng::Graphic*> hits = eng::UiEventSystem::HitAll(position);
    _tempRaycastResults.assign(hits.begin(), hits.end());
    // Filters in place and keeps the order of the hits. With the default mask -5, a hit on layer 2
    // gives bit 4 and is dropped, while layer 5 gives bit 32 and stays. The remainder keeps the
    // shift below 32, beyond which it would be undefined.
    std::erase_if(_tempRaycastResults, [layerMask](eng::Graphic* hit) {
        const uint32_t bit = 1u << (unsigned(hit->Owner()->Layer()) % 32u);
        return (uint32_t(layerMask) & bit) == 0;
    });
    return _tempRaycastResults;
}

}  // namespace kit
