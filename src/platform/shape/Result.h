#pragma once
// What the stroke recogniser found for one finished stroke: a score in 0 .. 1 per loaded template
// (1: a perfect match), in the order the templates were added.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace shape {

class Result {
public:
    void Add(std::string name, float score) { scores_.emplace_back(std::move(name), score); }

    // The template's score; 0 for a name that is not loaded.
    float Score(std::string_view name) const {
        for (const auto& [known, score] : scores_) {
            if (known == name) return score;
        }
        return 0;
    }
    const std::vector<std::pair<std::string, float>>& Scores() const { return scores_; }

private:
    std::vector<std::pair<std::string, float>> scores_;
};

}  // namespace shape
