#pragma once
// The contest shapes shipped as stroke templates, and their points as drawn, read from the files.
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace shape::test {

inline const char* const kShapes[] = {"v", "o", "one", "l", "slash", "c", "z", "fish", "m", "w"};

inline std::string TemplateName(const std::string& shape) { return "gestures_" + shape; }

inline std::vector<eng::Vector2> DrawnPoints(const std::string& shape) {
    std::ifstream in(std::string(GLIMMER_CONTENT_DIR) + "/Resources/FingerCloud/" +
                     TemplateName(shape) + ".cloud.json");
    const auto json = nlohmann::json::parse(in);
    std::vector<eng::Vector2> points;
    for (const auto& p : json.at("points"))
        points.push_back({p[0].get<float>(), p[1].get<float>()});
    return points;
}

}  // namespace shape::test
