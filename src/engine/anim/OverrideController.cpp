/*
 * Keeps a list of original and replacement clips beside a shared controller and consults it
 * whenever a state's clip is asked for. The constructor fills the list from the controller's
 * clips, SetOverride changes the second half of a pair, and ClipOf picks between the two. Load
 * goes through the same constructor and SetOverride, so a file can only name clips that the
 * controller plays.
 */
#include "engine/anim/OverrideController.h"

#include <algorithm>
#include <map>

#include "engine/ContentFileContext.h"
#include "engine/EngineJson.h"

namespace eng {

namespace {

struct OverrideFile {
    std::shared_ptr<AnimController> controller;
    std::map<std::string, std::shared_ptr<AnimClip>> overrides;
    template <class V>
    void Fields(V& v) {
        v("controller", controller);
        v("overrides", overrides);
    }
};

}  // namespace

OverrideController::OverrideController(std::shared_ptr<AnimController> controller)
    : controller_(std::move(controller)) {
    if (!controller_) return;
    SetName(controller_->Name());
    for (const auto& clip : controller_->Clips()) {
        // Compared by pointer: states playing idle, walk, idle give two pairs. Two different clips
        // that share a name get a pair each, but a lookup by name reaches only the first.
        const bool known = std::any_of(pairs_.begin(), pairs_.end(),
                                       [&](const Pair& p) { return p.first == clip; });
        if (!known) pairs_.emplace_back(clip, nullptr);
    }
}

bool OverrideController::SetOverride(std::string_view originalName,
                                     std::shared_ptr<AnimClip> clip) {
    for (auto& pair : pairs_) {
        if (pair.first->Name() == originalName) {
            pair.second = std::move(clip);
            return true;
        }
    }
    return false;
}

std::shared_ptr<AnimClip> OverrideController::Override(std::string_view originalName) const {
    for (const auto& pair : pairs_) {
        if (pair.first->Name() == originalName) return pair.second;
    }
    return nullptr;
}

std::shared_ptr<AnimClip> OverrideController::ClipOf(std::size_t index) const {
    auto original = controller_ ? controller_->ClipOf(index) : nullptr;
    for (const auto& pair : pairs_) {
        // Matched by clip, not by state, so one override changes every state that plays the
        // original.
        if (pair.first == original) return pair.second ? pair.second : original;
    }
    return original;
}

std::shared_ptr<RuntimeController> OverrideController::Instantiate() const {
    auto copy = std::make_shared<OverrideController>(controller_);
    copy->SetName(Name());
    // Replaces the empty overrides the constructor made. The list is copied, so later overrides on
    // either controller do not reach the other.
    copy->pairs_ = pairs_;
    return copy;
}

std::shared_ptr<Asset> OverrideController::Load(const AssetSource& source) {
    const auto json = ReadContentJson(source);
    if (!json) return nullptr;
    ContentFileContext context(source);
    OverrideFile file;
    meta::ReadFields(*json, file, context);
    // Asked only when the read went well, so a failed read does not also report a missing
    // controller.
    if (!context.Failed() && !file.controller)
        context.Error("controller: expected the controller it overrides");
    if (context.Failed()) return nullptr;
    auto made = std::make_shared<OverrideController>(file.controller);
    meta::ReadContext::Segment overrides(context, "overrides");
    for (auto& [name, clip] : file.overrides) {
        // Goes on after an unknown name, so one load reports all of them before it returns null.
        if (made->SetOverride(name, clip)) continue;
        meta::ReadContext::Segment entry(context, name);
        context.Error("the controller plays no clip '" + name + "'");
    }
    if (context.Failed()) return nullptr;
    return made;
}

}  // namespace eng
