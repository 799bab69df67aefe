#pragma once
// The resource start's process-wide helper: fixes the platform folder, fetches the packed resource
// configuration and hands it to the resource manager, and makes the two group loads (every
// location, then every asset bundle).
#include <memory>
#include <string>

#include "engine/Routine.h"
#include "kit/resources/GroupLoadRequest.h"

namespace kit {

class GameAssetHelperSample {
public:
    static GameAssetHelperSample& Instance();

    // True once the configuration was fetched and accepted.
    [[nodiscard]] bool IsInited() const { return isInited_; }

    // Fetches the configuration; ends at once once inited. The web request is released in every
    // case, also when the routine is dropped while it waits.
    eng::Routine Init();
    [[nodiscard]] std::shared_ptr<GroupLoadRequest<std::string>> LoadAllLocationsAsync();
    [[nodiscard]] std::shared_ptr<GroupLoadRequest<std::string>> LoadAllAssetBundlesAsync();

    // Forgets the start (a new run).
    void Reset() { isInited_ = false; }

private:
    GameAssetHelperSample() = default;
    bool isInited_ = false;
};

}  // namespace kit
