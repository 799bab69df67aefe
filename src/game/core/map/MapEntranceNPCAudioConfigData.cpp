/*
 * Holds the built-in sound table, filled once in the constructor, and answers lookups in it. A
 * figure first gets its row by name, then asks the row for a sound by style or for an invitation;
 * a missing row gives null and a missing style an empty name, which the figure takes as silence.
 */
#include "game/core/map/MapEntranceNPCAudioConfigData.h"

#include "kit/records/QuibData.h"

namespace game {

std::string MapEntranceNPCAudioData::GetAudioName(int style, bool pose) const {
    // The same style number can have a sound in one table and none in the other: for "muartist",
    // style 1 gives "contest/tap_mu_02" as a pose and an empty name as an idle.
    const StyleSounds& sounds = pose ? _poseAudioDatas : _idleAudioDatas;
    const auto found = sounds.find(style);
    return found == sounds.end() ? std::string() : found->second;
}

std::string MapEntranceNPCAudioData::GetInvitationAudioName() const {
    return kit::QuibData::GetRandomItem(_invitationAudioNames);
}

MapEntranceNPCAudioConfigData::MapEntranceNPCAudioConfigData() {
    MapEntranceNPCAudioData& dustylist = _npcAudioDatas["dustylist"];
    dustylist.SetPoseAudioDatas({{0, "contest/npc_dustylist_pose"}});
    dustylist.SetInvitationAudioData({"contest/npc_dustylist_pose"});
    // This row has no style sounds, so the figure is heard in its invitation alone, with one of
    // three sounds.
    _npcAudioDatas["floormanager"].SetInvitationAudioData({"contest/npc_floormanager_01",
                                                           "contest/npc_floormanager_02",
                                                           "contest/npc_floormanager_03"});
    MapEntranceNPCAudioData& muartist = _npcAudioDatas["muartist"];
    muartist.SetPoseAudioDatas(
        {{0, "contest/tap_mu_01"}, {1, "contest/tap_mu_02"}, {2, "contest/tap_mu_03"}});
    muartist.SetInvitationAudioData({"contest/tap_mu_01"});
    MapEntranceNPCAudioData& photo = _npcAudioDatas["photo"];
    // Style 2 alone has a sound here; poses 0 and 1 are silent.
    photo.SetPoseAudioDatas({{2, "contest/tap_mu_01"}});
    photo.SetInvitationAudioData({"contest/tap_mu_01"});
}

const MapEntranceNPCAudioData* MapEntranceNPCAudioConfigData::GetAudioData(
    const std::string& animatorName) const {
    const auto found = _npcAudioDatas.find(animatorName);
    // The pointer leads into the map itself; no method changes the rows after construction, so
    // callers may keep it while the table lives.
    return found == _npcAudioDatas.end() ? nullptr : &found->second;
}

}  // namespace game
