#pragma once
// Click-sound hooks: on creation a component of this family listens to the UI button of its
// object, or, without one, to the pointer clicks of its event trigger. The hooks do nothing here;
// a subclass plays what it wants in them.
#include <functional>
#include <memory>

#include "engine/Behaviour.h"
#include "engine/audio/AudioClip.h"
#include "engine/ui/PointerEvents.h"

namespace presentation {

class ButtonClickBasicSound : public eng::Behaviour {
public:
    std::shared_ptr<eng::AudioClip> sound;

    template <class V>
    void Fields(V& v) {
        v("sound", sound);
    }

    void OnCreated() override;
    virtual void OnClickButton() {}
    virtual void OnClickTrigger(const eng::PointerEvent&) {}
    virtual void DoOnClick() {}
};

// The object's button click calls `onButton`; without a button, a pointer click on its event
// trigger calls `onTrigger`; with neither, nothing.
void AddClickHooks(eng::Component& self, std::function<void()> onButton,
                   std::function<void(const eng::PointerEvent&)> onTrigger);

}  // namespace presentation
