/*
 * Formats a player's id and score as one bracketed text.
 */
#include "online/social/ScoreData.h"

namespace online {

std::string ScoreData::ToString() const {
    return "[ScoreData: playerId=" + playerId + ", score=" + std::to_string(score) + "]";
}

}  // namespace online
