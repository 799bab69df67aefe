#include "engine/ui/TextMetrics.h"

#include <algorithm>

namespace eng::TextMetrics {

float Width(std::string_view text, float fontSize) {
    const auto characters = std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    });
    return static_cast<float>(characters) * fontSize * 0.5f;
}

}  // namespace eng::TextMetrics
