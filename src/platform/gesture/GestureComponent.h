#pragma once
// Base of the components that read the fingers (eng::Input) in the Gestures phase of the frame:
// the recognisers and finger detectors here and the stroke recogniser in shape/. While active and
// enabled they take part, in the order they were created, and measure time on the unscaled clock,
// so that gestures still work while the game's time scale is 0.
//
// A report goes to the component's event listeners, then, with BroadcastMessages, as the message
// EventMessageName to the components of the receiving object (its own unless a subclass names
// another), the record travelling as an in-process argument: a component method taking the
// record type (const gest::TapGesture&, ...) and registered by name receives it.
#include <cstdint>
#include <string>

#include "engine/Behaviour.h"
#include "engine/SceneObject.h"
#include "meta/Arg.h"
#include "platform/ioc/Signal.h"

namespace gest {

class GestureHub;

class GestureComponent : public eng::Behaviour {
public:
    bool BroadcastMessages = true;
    std::string EventMessageName;

    template <class V>
    void Fields(V& v) {
        v("BroadcastMessages", BroadcastMessages);
        v("EventMessageName", EventMessageName);
    }

    void OnActivated() override;
    void OnDeactivated() override;

    // Smaller for components made earlier; the order in which the frame runs them.
    std::uint64_t CreationOrder() const { return creationOrder_; }

    // Screen pixels per centimetre at the screen's density; an unknown density counts as 160 dpi.
    static float PixelsPerCm();

protected:
    explicit GestureComponent(std::string messageName);

    // Once a frame, in the Gestures phase.
    virtual void ProcessFingers() = 0;
    // Drops whatever gesture was under way (the component no longer takes part).
    virtual void Reset() {}
    // The object that broadcast messages go to; null sends none.
    // Owned by the world.
    virtual eng::SceneObject* MessageReceiver() const { return Owner(); }

    template <class R>
    void Report(ioc::Signal<const R&>& event, const R& record) {
        event.Dispatch(record);
        eng::SceneObject* receiver = MessageReceiver();
        if (BroadcastMessages && !EventMessageName.empty() && receiver)
            receiver->SendMessage(EventMessageName, meta::InProcess::Of(record));
    }

private:
    friend class GestureHub;
    std::uint64_t creationOrder_;
};

}  // namespace gest
