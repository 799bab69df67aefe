#pragma once
// The native-campaign demo scene: its marker, and a cube that turns about its own vertical axis.
#include "engine/Behaviour.h"

namespace devtools {

class NativeCampaignDemoScene : public eng::Behaviour {};

class NativeCampaignDemoSceneCubeRotator : public eng::Behaviour {
public:
    float speed = 2;  // degrees per second

    template <class V>
    void Fields(V& v) {
        v("speed", speed);
    }

    void Tick() override;
};

}  // namespace devtools
