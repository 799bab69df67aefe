#pragma once
// The sounds of the map's figures, keyed by the name of the figure's animator object: one for an
// idle or a pose style as the figure switches to it, and a few for its invitation gesture.
#include <map>
#include <string>
#include <vector>

namespace game {

class MapEntranceNPCAudioData {
public:
    using StyleSounds = std::map<int, std::string>;

    // The sound of the style's pose (or idle) state; empty when there is none.
    std::string GetAudioName(int style, bool pose) const;
    // A random invitation sound; empty when there is none.
    std::string GetInvitationAudioName() const;
    void SetIdleAudioDatas(StyleSounds sounds) { _idleAudioDatas = std::move(sounds); }
    void SetPoseAudioDatas(StyleSounds sounds) { _poseAudioDatas = std::move(sounds); }
    void SetInvitationAudioData(std::vector<std::string> names) {
        _invitationAudioNames = std::move(names);
    }

private:
    StyleSounds _idleAudioDatas;
    StyleSounds _poseAudioDatas;
    std::vector<std::string> _invitationAudioNames;
};

class MapEntranceNPCAudioConfigData {
public:
    MapEntranceNPCAudioConfigData();

    // Null when the figure has no row.
    // Owned by this configuration, for as long as it lives.
    const MapEntranceNPCAudioData* GetAudioData(const std::string& animatorName) const;

private:
    std::map<std::string, MapEntranceNPCAudioData> _npcAudioDatas;
};

}  // namespace game
