#pragma once
// Marks an object as the in-game video player of a native-campaign location. Nothing registers it
// with the native-campaign service in this game.
#include <string>

#include "engine/Behaviour.h"

namespace publishing {

class YoxaNativeCampaignVideoPlayer : public eng::Behaviour {
public:
    std::string location;

    template <class V>
    void Fields(V& v) {
        v("location", location);
    }
};

}  // namespace publishing
