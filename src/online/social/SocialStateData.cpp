/*
 * Maps a social network to the record field that holds its user id, and network names back to
 * their enum values. Reading and writing share one switch, so a new network with a user id needs a
 * case there and an entry in the name lookup.
 */
#include "online/social/SocialStateData.h"

#include "foundation/extensions/ICollectionExtensions.h"

namespace online {

namespace {
// The user id field of a network in a record, const or not; null for NoNetwork.
template <class S>
auto UserIdField(S& state, SocialNetwork network) -> decltype(&state.facebookId) {
    // The template keeps the record's constness: a const record yields a pointer to const text, a
    // mutable one a pointer that can be written through.
    switch (network) {
        case SocialNetwork::Facebook:
            return &state.facebookId;
        case SocialNetwork::GameCenter:
            return &state.gameCenterId;
        case SocialNetwork::PlayServices:
            return &state.googlePlayId;
        default:
            return nullptr;
    }
}
}  // namespace

std::string SocialStateData::GetNetworkUserId(SocialNetwork network) const {
    const std::string* field = UserIdField(*this, network);
    return field ? *field : std::string();
}

std::string* SocialStateData::NetworkUserIdField(SocialNetwork network) {
    // The pointer refers into this record, so it is valid just as long as the record is.
    return UserIdField(*this, network);
}

SocialNetwork SocialStateData::GetNetworkFromString(const std::string& text) {
    for (SocialNetwork network :
         {SocialNetwork::Facebook, SocialNetwork::GameCenter, SocialNetwork::PlayServices}) {
        // The comparison is case-sensitive, so "facebook" gives NoNetwork.
        if (text == SocialNetworkName(network)) return network;
    }
    return SocialNetwork::NoNetwork;
}

std::string SocialStateData::ToLogString() const {
    return "SocialStateData: playerId=" + playerId + ", playerName=" + playerName +
           ", facebookId=" + facebookId + ", facebookName=" + facebookName +
           ", gameCenterId=" + gameCenterId + ", googlePlayId=" + googlePlayId +
           ", email=" + (email.empty() ? "" : "***") + ", profileImage=" + profileImage.ToString() +
           ", properties=" + foundation::ICollectionExtensions::ArrayString(properties);
}

}  // namespace online
