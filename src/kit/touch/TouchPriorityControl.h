#pragma once
// Arbitrates the gesture types of one scene. A handler subscribes for one type; a gesture of that
// type reaches the type's handlers only when it did not start over UI on a layer that counts for
// the type, and no type of higher priority is in progress or ended within the last few frames. A
// gesture that starts takes the gestures of every type below it away from their handlers. While
// a two-finger type has handlers, the engine's multitouch is kept on.
//
// The priority relation never closes a cycle: a setting that would is refused (logged).
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/Console.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "kit/touch/GestureSignals.h"
#include "kit/touch/TouchPriorityConfigData.h"
#include "kit/touch/TouchPriorityEventData.h"
#include "meta/RuntimeTypeName.h"
#include "presentation/views/GameView.h"

namespace eng {
class Graphic;
class UiEventSystem;
}  // namespace eng

namespace kit {

class TouchPriorityControl : public presentation::GameView {
public:
    // Every layer except layer 2.
    static constexpr int kDefaultIgnoreLayerMask = -5;

    std::shared_ptr<TapGestureSignal> tapGestureSignal;
    std::shared_ptr<DragGestureSignal> dragGestureSignal;
    std::shared_ptr<SwipeGestureSignal> swipeGestureSignal;
    std::shared_ptr<PinchGestureSignal> pinchGestureSignal;
    std::shared_ptr<TwoFingerDragGestureSignal> twoFingerDragGestureSignal;
    std::shared_ptr<TwistGestureSignal> twistGestureSignal;
    std::shared_ptr<DownEventSignal> downEventSignal;
    std::shared_ptr<UpEventSignal> upEventSignal;

    template <class V>
    void Fields(V& v) {
        v("EndingFrameSpan", _endingFrameSpan);
        v("IsOriginMultiTouchRecorded", _isOriginMultiTouchRecorded);
    }
    template <class I>
    void Inject(I& in) {
        GameView::Inject(in);
        in(tapGestureSignal);
        in(dragGestureSignal);
        in(swipeGestureSignal);
        in(pinchGestureSignal);
        in(twoFingerDragGestureSignal);
        in(twistGestureSignal);
        in(downEventSignal);
        in(upEventSignal);
    }

    // The types `touchType` overrides, replacing its earlier list; refused (logged, nothing
    // changed) when a listed type already overrides `touchType`, directly or through others.
    bool SetTouchPriorities(PriorityTouchType touchType,
                            std::optional<std::vector<PriorityTouchType>> lowPriorityTouchTypes);

    // Handlers run in the order added; `token` names the handler for DisableTouch.
    template <class T>
    void EnableTouch(PriorityTouchType touchType, std::function<void(const T&)> handler,
                     const void* token) {
        if (!handler) return;
        if (auto* data = GetOrAddEventData<T>(touchType)) data->Add(std::move(handler), token);
    }
    // Handlers of another record type under this gesture type are left alone.
    template <class T>
    void DisableTouch(PriorityTouchType touchType, const void* token) {
        const auto found = _eventDataDic.find(touchType);
        if (!token || found == _eventDataDic.end()) return;
        auto* data = dynamic_cast<TouchPriorityGenericEventData<T>*>(found->second.get());
        if (!data) return;
        data->Remove(token);
        RemoveEmptyEventData(touchType);
    }

    // The type's handlers of T, made (and listened to) when the type has none. A type that
    // already carries handlers of another record type gives null, logged: one type, one record.
    template <class T>
    TouchPriorityGenericEventData<T>* GetOrAddEventData(PriorityTouchType touchType) {
        auto& slot = _eventDataDic[touchType];
        if (!slot) {
            slot = std::make_shared<TouchPriorityGenericEventData<T>>(touchType);
            ListenTouch(touchType);
        }
        auto* data = dynamic_cast<TouchPriorityGenericEventData<T>*>(slot.get());
        if (!data) {
            eng::Console::LogError(ClassName() + "->GetOrAddEventData: can NOT convert touch [" +
                                   PriorityTouchTypeName(touchType) + "] to type [" +
                                   meta::RuntimeShortName(typeid(T)) + "].");
        }
        return data;
    }

    int EndingFrameSpan() const { return _endingFrameSpan; }
    void SetEndingFrameSpan(int frames) { _endingFrameSpan = frames; }
    bool IsOriginMultiTouchRecorded() const { return _isOriginMultiTouchRecorded; }
    void SetIsOriginMultiTouchRecorded(bool recorded) { _isOriginMultiTouchRecorded = recorded; }
    void SetIgnoreTouchUILayers(PriorityTouchType touchType, int uiLayerMask) {
        _ignoreTouchUILayerMasks[touchType] = uiLayerMask;
    }

    static bool PointOverGui(eng::Vector2 screenPosition) {
        return PointOverGui(screenPosition, kDefaultIgnoreLayerMask);
    }
    static bool PointOverGui(eng::Vector2 screenPosition, int layerMask) {
        return !RaycastGui(screenPosition, layerMask).empty();
    }
    // The UI hits under the point on the mask's layers, front-most first; one shared list, valid
    // until the next call from any control.
    static const std::vector<eng::Graphic*>& RaycastGui(eng::Vector2 screenPosition) {
        return RaycastGui(screenPosition, kDefaultIgnoreLayerMask);
    }
    static const std::vector<eng::Graphic*>& RaycastGui(eng::Vector2 screenPosition, int layerMask);

protected:
    void RemoveListeners() override;

private:
    std::string ClassName() const;
    TouchPriorityConfigData& GetOrAddPriorityConfigData(PriorityTouchType touchType);
    // Whether `to` is reached from `from` by following the low lists.
    bool Overrides(PriorityTouchType from, PriorityTouchType to);
    void ListenTouch(PriorityTouchType touchType);
    void UnListenTouch(PriorityTouchType touchType);
    void UnListenAllEvents();
    void RemoveEmptyEventData(PriorityTouchType touchType);
    void RegisterMultiTouch(PriorityTouchType touchType);
    void UnRegisterMultiTouch(PriorityTouchType touchType);

    void OnSceneTap(const gest::TapGesture& gesture);
    void OnSceneDrag(const gest::DragGesture& gesture);
    void OnSceneSwipe(const gest::SwipeGesture& gesture);
    void OnScenePinch(const gest::PinchGesture& gesture);
    void OnSceneTwoFingerDrag(const gest::DragGesture& gesture);
    void OnSceneTwist(const gest::TwistGesture& gesture);
    void OnSceneFingerDown(const gest::FingerDownEvent& event);
    void OnSceneFingerUp(const gest::FingerUpEvent& event);

    // A discrete gesture or a finger event.
    void OnGesture(PriorityTouchType touchType, eng::Vector2 position, const TouchData& data);
    // A continuous gesture, by its phase.
    void OnGesture(PriorityTouchType touchType, const gest::ContinuousGesture& gesture,
                   const TouchData& data);
    bool ShouldIgnoreTouch(PriorityTouchType touchType, eng::Vector2 position) const;
    bool StartTouchProcess(PriorityTouchType touchType);
    bool ProcessEventData(PriorityTouchType touchType, const TouchData& data);
    void CancelEventDataProcess(PriorityTouchType touchType);
    void CancelLowPriorityTouchProcess(PriorityTouchType touchType);
    bool IsHighPriorityTouchActivingOrEnding(PriorityTouchType touchType);
    void RecordTouchEnding(PriorityTouchType touchType);
    void UnRegisterTouchEnding(PriorityTouchType touchType);
    void UnRegisterLowPriorityTouchEnding(PriorityTouchType touchType);

    bool IsTouchProcessing(PriorityTouchType t) const {
        return Intersects(_processingTouchTypes, t);
    }
    void EndTouchProcess(PriorityTouchType t) { _processingTouchTypes &= ~t; }
    bool IsTouchActiving(PriorityTouchType t) const { return Intersects(_activingTouchTypes, t); }
    void StartTouchActiving(PriorityTouchType t) { _activingTouchTypes |= t; }
    void EndTouchActiving(PriorityTouchType t);
    bool IsTouchEnding(PriorityTouchType t) const { return Intersects(_endingTouchTypes, t); }
    void RegisterTouchEnding(PriorityTouchType t);
    void CleanExpiredTouchEnding();

    std::map<PriorityTouchType, TouchPriorityConfigData> _priorityConfigDataDic;
    // Shared, so that a delivery keeps the handlers of its type alive when the last of them
    // removes itself (or is taken away) while it runs.
    std::map<PriorityTouchType, std::shared_ptr<TouchPriorityEventData>> _eventDataDic;
    PriorityTouchType _processingTouchTypes = PriorityTouchType::None;
    PriorityTouchType _activingTouchTypes = PriorityTouchType::None;
    PriorityTouchType _endingTouchTypes = PriorityTouchType::None;
    int _endingFrameCount = 0;
    int _endingFrameSpan = 3;
    bool _isOriginMultiTouchRecorded = true;
    bool _originMultiTouchEnabled = false;
    PriorityTouchType _registeredMultiTouchTouchTypeFlags = PriorityTouchType::None;
    std::map<PriorityTouchType, int> _ignoreTouchUILayerMasks;

    static inline std::vector<eng::Graphic*> _tempRaycastResults = [] {
        std::vector<eng::Graphic*> list;
        list.reserve(10);
        return list;
    }();
    static inline eng::Ref<eng::UiEventSystem> _tempEventSystem;
};

}  // namespace kit
