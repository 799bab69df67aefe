/*
 * Reads the audience's age anew at each call and keeps no state, so a request refused at -1 passes
 * once an age such as 12 is reported.
 */
#include "publishing/ads/AdAudienceGate.h"

#include <string>

#include "engine/Console.h"

namespace publishing {

bool AdsAllowedForAudience(const std::shared_ptr<kernel::IAudience>& audience,
                           std::string_view request) {
    if (audience && audience->GetAge() != -1) return true;
    eng::Console::LogWarning(std::string(request) + " - no ad before an age is chosen" +
                             (audience ? "" : " (no audience bound)"));
    return false;
}

}  // namespace publishing
