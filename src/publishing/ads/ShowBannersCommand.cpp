/*
 * Logs whether banners are active and shows them if the audience gate agrees; inactive banners
 * skip that gate altogether.
 */
#include "publishing/ads/ShowBannersCommand.h"

#include "engine/Console.h"
#include "publishing/ads/AdAudienceGate.h"

namespace publishing {

void ShowBannersCommand::Execute() {
    const bool active = bannerAds->IsActive();
    eng::Console::Log(std::string("ShowBannersCommand - Banners Active: ") +
                      (active ? "True" : "False"));
    if (active && AdsAllowedForAudience(audience, "ShowBannersCommand")) (void)bannerAds->Show();
}

}  // namespace publishing
