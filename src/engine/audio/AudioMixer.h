#pragma once
// An audio mixer: named groups that sources send their sound to. Loaded from "<path>.mixer.json",
// the group paths in order, each after its parent: {"groups": ["Master", "Master/Music"]}.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AssetKinds.h"

namespace eng {

class AudioMixerGroup {
public:
    explicit AudioMixerGroup(std::string path);
    // "Music" for "Master/Music".
    const std::string& Name() const { return name_; }
    const std::string& Path() const { return path_; }

private:
    std::string path_;
    std::string name_;
};

class AudioMixer : public Asset {
public:
    const std::vector<std::shared_ptr<AudioMixerGroup>>& Groups() const { return groups_; }
    // The groups whose path holds `subPath` as whole steps ("Music" finds "Master/Music", "Master"
    // finds every group below it too), in file order.
    std::vector<std::shared_ptr<AudioMixerGroup>> FindGroups(std::string_view subPath) const;

    // The loader of the ".mixer.json" kind.
    static std::shared_ptr<Asset> Load(const AssetSource& source);

private:
    std::vector<std::shared_ptr<AudioMixerGroup>> groups_;
};

}  // namespace eng
