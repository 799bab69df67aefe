#pragma once
// Values of the plug-in layer: consent, audience and form enumerations, the included-services
// settings asset and the fields of the native callback messages.
#include <string>

#include "engine/DataAsset.h"

namespace publishing {

enum class ConsentType { UA = 0, NPA = 1, PA = 2, NE = 3, UNKNOWN = 4 };
enum class AudienceMode {
    NON_CHILDREN = 0,
    CHILDREN = 1,
    MIXED_NON_CHILDREN = 2,
    MIXED_CHILDREN = 3,
    MIXED_UNKNOWN = 4
};
enum class ConsentFormType { NONE = 0, ANY = 1, NO_PURCHASE = 2 };
enum class Locations { Unknown = 0, EuropeanUnion = 1, USA = 2 };

const char* ConsentFormTypeName(ConsentFormType type);
// "NONE", "ANY", "NO_PURCHASE"; anything else is NONE.
ConsentFormType ConsentFormTypeFromText(const std::string& text);
ConsentType ConsentTypeFromText(const std::string& text);
const char* ConsentTypeText(ConsentType type);
AudienceMode AudienceModeFromText(const std::string& text);

// Which publisher services this build carries ("qxpIncludedServices" in the resources folder).
class QxPIncludedServicesScriptableObject : public eng::DataAsset {
public:
    bool appsFlyer = true;
    bool analytics = true;
    bool banners = true;
    bool interstitials = true;
    bool rvs = true;
    bool crashTool = true;
    bool privacySettings = true;
    bool rateUs = true;

    template <class V>
    void Fields(V& v) {
        v("appsFlyer", appsFlyer);
        v("analytics", analytics);
        v("banners", banners);
        v("interstitials", interstitials);
        v("rvs", rvs);
        v("crashTool", crashTool);
        v("privacySettings", privacySettings);
        v("rateUs", rateUs);
    }
};

}  // namespace publishing
