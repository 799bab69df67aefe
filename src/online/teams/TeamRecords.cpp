/*
 * Builds the records' texts and reads medals out of a team's property list. Medals have no field
 * of their own: GetMedals finds the property named after the medal through GetProperty and turns
 * its text value into a number.
 */
#include "online/teams/TeamRecords.h"

#include <charconv>

#include "meta/Json.h"

namespace online {

std::string TeamInfo::ToString() const { return meta::ToJsonText(*this); }

TeamData::TeamData(std::string teamId, TeamInfo info, int32_t fans, int32_t teamScore,
                   int32_t change, const std::vector<data::GenericPropertyData>* props)
    : id(std::move(teamId)),
      teamInfo(std::move(info)),
      fansCount(fans),
      score(teamScore),
      rankChange(change) {
    // A null pointer leaves the list empty.
    if (props) properties = *props;
}

data::GenericPropertyData TeamData::GetProperty(const std::string& propertyId) const {
    for (const auto& property : properties) {
        if (property.id == propertyId) return property;
    }
    return {};
}

int32_t TeamData::GetMedals(TeamMedalType medalType) const {
    const char* name = medalType == TeamMedalType::gold     ? "gold"
                       : medalType == TeamMedalType::silver ? "silver"
                                                            : "bronze";
    const std::string value = GetProperty(name).value;
    int32_t count = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), count);
    // The whole value must be a number that fits: "12" gives 12, while "12a", an empty value and
    // "3000000000" give 0. A minus sign is accepted, so "-3" gives -3.
    return error == std::errc() && end == value.data() + value.size() && !value.empty() ? count : 0;
}

std::string TeamData::ToString() const { return meta::ToJsonText(*this); }

std::string TeamStateData::ToLogString() const {
    // Masks a copy, so the record keeps its values. Empty ones stay empty, and the log still shows
    // whether they were set.
    TeamStateData shown = *this;
    if (!shown.playerName.empty()) shown.playerName = "***";
    if (!shown.playerImage.empty()) shown.playerImage = "***";
    return meta::ToJsonText(shown);
}

}  // namespace online
