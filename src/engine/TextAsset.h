#pragma once
// A text file of the content (.txt, .json, .csv, .bytes) as one asset: its text, byte for byte.
#include <string>

#include "engine/Asset.h"

namespace eng {

class TextAsset : public Asset {
public:
    TextAsset() = default;
    explicit TextAsset(std::string text) : text_(std::move(text)) {}
    const std::string& Text() const { return text_; }

private:
    std::string text_;
};

}  // namespace eng
