/*
 * Turns the record into log text and copies it, both through its JSON form.
 */
#include "publishing/rateus/RateUsStateData.h"

#include "meta/Json.h"

namespace publishing {

std::string RateUsStateData::ToLogString() const {
    return "RateUsState: " + meta::ToJsonText(*this);
}

std::unique_ptr<data::IStateData> RateUsStateData::Clone() const {
    auto copy = std::make_unique<RateUsStateData>();
    // Plain assignment replaces a half-read copy when the JSON fails to read back.
    if (!meta::FromJsonText(meta::ToJsonText(*this), *copy)) *copy = *this;
    return copy;
}

}  // namespace publishing
