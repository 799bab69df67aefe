#pragma once
// The kit's session-start command: the session-start ad waits until play has begun (the title
// scene was left for the map in this run); before that a request does nothing, not even banners.
#include "publishing/ads/ShowSessionStartCommand.h"

namespace publishing {

class QuibSessionStartCommand : public ShowSessionStartCommand {
public:
    void Execute() override;
};

}  // namespace publishing
