/*
 * Loads a flat list of group paths and searches it by whole path steps. Load adds groups one by
 * one and checks each path against those already accepted, which is what enforces parents first
 * and no duplicates. One error rejects the whole mixer, but only after every path has been
 * checked.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>

#include "engine/ContentFileContext.h"
#include "engine/ContentFiles.h"
#include "meta/Json.h"

namespace eng {

namespace {

struct MixerFile {
    std::vector<std::string> groups;
    template <class V>
    void Fields(V& v) {
        v("groups", groups);
    }
};

}  // namespace

AudioMixerGroup::AudioMixerGroup(std::string path) : path_(std::move(path)) {
    const size_t slash = path_.rfind('/');
    name_ = slash == std::string::npos ? path_ : path_.substr(slash + 1);
}

std::vector<std::shared_ptr<AudioMixerGroup>> AudioMixer::FindGroups(
    std::string_view subPath) const {
    std::vector<std::shared_ptr<AudioMixerGroup>> found;
    if (subPath.empty()) return found;
    // The slashes on both sides make the match stop at step borders: "/Music/" is in
    // "/Master/Music/" but not in "/Master/Musical/".
    const std::string steps = "/" + std::string(subPath) + "/";
    for (const auto& group : groups_) {
        if (("/" + group->Path() + "/").find(steps) != std::string::npos) found.push_back(group);
    }
    return found;
}

std::shared_ptr<Asset> AudioMixer::Load(const AssetSource& source) {
    const auto json = ReadContentJson(source);
    if (!json) return nullptr;
    ContentFileContext context(source);
    MixerFile file;
    meta::ReadFields(*json, file, context);
    auto mixer = std::make_shared<AudioMixer>();
    meta::ReadContext::Segment groups(context, "groups");
    for (size_t i = 0; i < file.groups.size(); ++i) {
        const std::string& path = file.groups[i];
        meta::ReadContext::Segment item(context, i);
        // Sees only the groups accepted so far, so children of a rejected group are reported as
        // well.
        const auto known = [&](std::string_view p) {
            return std::any_of(mixer->groups_.begin(), mixer->groups_.end(),
                               [&](const auto& g) { return g->Path() == p; });
        };
        // The parent is all that precedes the last slash: "Master/Music/Drums" needs
        // "Master/Music". A path without a slash is a root and needs none.
        const size_t slash = path.rfind('/');
        if (ContentFiles::CleanPath(path) != path) {
            context.Error("'" + path + "' is no group path");
        } else if (known(path)) {
            context.Error("the group '" + path + "' is there twice");
        } else if (slash != std::string::npos && !known(std::string_view(path).substr(0, slash))) {
            context.Error("the group '" + path + "' comes before its parent");
        } else {
            mixer->groups_.push_back(std::make_shared<AudioMixerGroup>(path));
        }
    }
    if (context.Failed()) return nullptr;
    return mixer;
}

}  // namespace eng
