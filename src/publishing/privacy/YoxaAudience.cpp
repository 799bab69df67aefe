/*
 * Implements the audience service by turning a birth year into an age and reading the age-gate
 * state back from QxPPrivacySettings. year_ always holds a callable source.
 */
#include "publishing/privacy/YoxaAudience.h"

#include "kit/agegate/CalendarYear.h"
#include "publishing/qxp/QxPPrivacySettings.h"

namespace publishing {

namespace {
int DeviceYear() { return kit::CalendarYear(nullptr); }
}  // namespace

YoxaAudience::YoxaAudience(IYoxaServiceManager&) : year_(&DeviceYear) {}

void YoxaAudience::SetYearSource(YearSource source) {
    // An empty source restores the device clock; calling an empty std::function would throw.
    year_ = source ? std::move(source) : YearSource(&DeviceYear);
}

// With 2024 as the current year, 2014 gives 10, even if the birthday is still to come.
void YoxaAudience::SetBirthYear(int birthYear) { QxPPrivacySettings::SetAge(year_() - birthYear); }

// The 0 only says that no age gate is needed; it is not the player's age.
int YoxaAudience::GetAge() { return QxPPrivacySettings::ShouldShowAgeGate() ? -1 : 0; }

kernel::YOXAAudienceMode YoxaAudience::GetAudienceMode() {
    return QxPPrivacySettings::ShouldShowAgeGate() ? kernel::YOXAAudienceMode::MIXED_UNKNOWN
                                                   : kernel::YOXAAudienceMode::CHILDREN;
}

}  // namespace publishing
