#pragma once
// A plain behaviour that shows the localised text (or sprite) of its key on its object at its
// first frame and whenever it is re-activated after that; it does not follow language switches.
#include <string>

#include "engine/Behaviour.h"

namespace kit {

class GameUILocalizeView : public eng::Behaviour {
public:
    std::string key;
    bool resetImageSize = true;

    template <class V>
    void Fields(V& v) {
        v("key", key);
        v("resetImageSize", resetImageSize);
    }

    void SetValue(const std::string& value);
    virtual void OnLocalize();

    void OnStarted() override;
    void OnActivated() override;

private:
    bool mStarted = false;
};

}  // namespace kit
