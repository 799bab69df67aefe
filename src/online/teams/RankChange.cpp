/*
 * Writes a rank change as JSON text through its Fields.
 */
#include "online/teams/RankChange.h"

#include "meta/Json.h"

namespace online {

std::string RankChange::ToString() const { return meta::ToJsonText(*this); }

}  // namespace online
