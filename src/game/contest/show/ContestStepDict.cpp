/*
 * Indexes a show's moves by number and places their key frames on the dance clips as events.
 * AddClipEnvent works in two passes: the first finds each clip's move from the last two digits of
 * its name, the second looks for clips named exactly after a move that still have no event. The
 * second pass only makes sense after the first.
 */
#include "game/contest/show/ContestStepDict.h"

#include <cctype>
#include <optional>
#include <string>

#include "engine/Console.h"
#include "engine/anim/AnimClip.h"

namespace game {

namespace {
constexpr const char* kEventFunction = "AnimationPlay";

// The move number a dance clip's name ends with, when it ends in two digits.
std::optional<int> MoveNumber(const std::string& name) {
    if (name.size() < 2) return std::nullopt;
    const char tens = name[name.size() - 2];
    const char ones = name[name.size() - 1];
    if (!std::isdigit(static_cast<unsigned char>(tens)) ||
        !std::isdigit(static_cast<unsigned char>(ones)))
        return std::nullopt;
    // "dance07" gives 7; only the last two characters count, so "dance112" gives 12.
    return (tens - '0') * 10 + (ones - '0');
}
}  // namespace

ContestStepDict::ContestStepDict(const std::vector<ContestStepData>& list) {
    // emplace leaves an existing entry alone, which is why the first move of a number wins.
    for (const ContestStepData& step : list) stepDict.emplace(step.index, step);
}

const ContestStepData* ContestStepDict::GetStepData(int index) const {
    const auto found = stepDict.find(index);
    return found == stepDict.end() ? nullptr : &found->second;
}

void ContestStepDict::AddClipEnvent(
    const std::vector<std::shared_ptr<eng::AnimClip>>& clips) const {
    for (const std::shared_ptr<eng::AnimClip>& clip : clips) {
        if (!clip || clip->Name().find("dance") == std::string::npos) continue;
        const std::optional<int> number = MoveNumber(clip->Name());
        if (!number) {
            eng::Console::LogWarning("ContestStepDict->AddClipEnvent: clip [" + clip->Name() +
                                     "] does not end in a move number, no events added");
            continue;
        }
        const ContestStepData* step = GetStepData(*number);
        // Also keeps the division below from a zero frame total.
        if (!step || step->totalFrame <= 0) continue;
        const float length = clip->Length();
        for (int32_t frame : step->keyFrames) {
            // Frame 15 of 60 on a clip 2 s long falls at 0.5 s.
            const float time =
                length * (static_cast<float>(frame) / static_cast<float>(step->totalFrame));
            clip->AddEvent({time, kEventFunction});
        }
    }
    for (const auto& [index, step] : stepDict) {
        const std::string name = step.GetAnimationName();
        for (const std::shared_ptr<eng::AnimClip>& clip : clips) {
            if (clip && clip->Name() == name && clip->Events().empty())
                eng::Console::LogError(name + " no event!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!");
        }
    }
}

}  // namespace game
