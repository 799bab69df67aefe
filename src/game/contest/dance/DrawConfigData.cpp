/*
 * Turns a gesture id into shape numbers and those numbers into recogniser templates. GestureShapes
 * does the checking for LoadTemplates, so a template is requested only after the whole id has
 * passed.
 */
#include "game/contest/dance/DrawConfigData.h"

#include <algorithm>

#include "engine/Console.h"
#include "engine/Resources.h"
#include "platform/shape/PointCloudRecognizer.h"

namespace game {

std::string DrawConfigData::GetGesturesName(int32_t i) const {
    return i >= 0 && i < count ? names[static_cast<size_t>(i)] : std::string();
}

std::optional<std::vector<int32_t>> DrawConfigData::GestureShapes(int32_t id,
                                                                  std::string& why) const {
    constexpr int32_t kMaxShapes = 2;
    if (id <= 0) {
        why = "no shape";
        return std::nullopt;
    }
    std::vector<int32_t> shapes;
    // Each round reads the lowest two digits and then drops them: 1002 gives 2, then 10, so "o"
    // comes before "w". A zero pair is refused, so 1000 fails at once.
    for (int32_t rest = id; rest > 0; rest /= 100) {
        const int32_t pair = rest % 100;
        if (pair < 1 || pair > count) {
            why = "shape " + std::to_string(pair) + " outside 1.." + std::to_string(count);
            return std::nullopt;
        }
        if (std::ranges::find(shapes, pair) != shapes.end()) {
            why = "shape " + std::to_string(pair) + " twice";
            return std::nullopt;
        }
        // Tested before the push, so a third valid pair fails: 10203 takes 3 and 2, then stops at
        // 1.
        if (static_cast<int32_t>(shapes.size()) == kMaxShapes) {
            why = "more than " + std::to_string(kMaxShapes) + " shapes";
            return std::nullopt;
        }
        shapes.push_back(pair);
    }
    return shapes;
}

void DrawConfigData::LoadTemplates(shape::PointCloudRecognizer& recognizer, int32_t id) const {
    recognizer.ClearTemplates();
    std::string why;
    const auto shapes = GestureShapes(id, why);
    if (!shapes) return;
    for (int32_t number : *shapes) {
        // Shape numbers start at 1 and the names at 0, so shape 7 reads element 6, "z".
        const std::string path = kTemplatePathPrefix + GetGesturesName(number - 1);
        if (!recognizer.AddTemplate(eng::Resources::Load<shape::PointCloud>(path)))
            eng::Console::LogError("DrawConfigData->LoadTemplates: no shape template " + path);
    }
}

}  // namespace game
