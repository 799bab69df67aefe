#pragma once
// The shape catalogue of the gesture prompts, and how a gesture id names a prompt's shapes: in
// base-100 pairs of shape numbers (1..10), lowest pair first, at most two and never one twice
// (307: "z", then "one").
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace shape {
class PointCloudRecognizer;
}

namespace game {

class DrawConfigData {
public:
    static constexpr const char* kTemplatePrefix = "gestures_";
    static constexpr const char* kTemplatePathPrefix = "FingerCloud/gestures_";
    static constexpr const char* kModelPathPrefix = "drawn/drawn_";

    std::vector<std::string> names{"v", "o", "one", "l", "slash", "c", "z", "fish", "m", "w"};
    int32_t count = static_cast<int32_t>(names.size());

    // Element i of the names; empty outside 0 .. count - 1.
    [[nodiscard]] std::string GetGesturesName(int32_t i) const;

    // The shape numbers of the id in order; nullopt, with `why` saying what is wrong, for an id
    // that names no prompt (≤ 0, a pair outside 1..10, a shape twice, or more than two shapes).
    [[nodiscard]] std::optional<std::vector<int32_t>> GestureShapes(int32_t id,
                                                                    std::string& why) const;

    // Empties the recogniser, then gives it the templates of the id's shapes, so that a stroke is
    // scored against what the prompt asks; an id that names no prompt leaves it empty.
    void LoadTemplates(shape::PointCloudRecognizer& recognizer, int32_t id) const;
};

}  // namespace game
