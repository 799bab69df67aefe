#pragma once
// One country of ISO 3166-1: its English name and its alpha-2, alpha-3 and numeric codes (the
// code written 004 is the number 4).
#include <cstdint>
#include <string>

namespace foundation {

class ISO3166Country {
public:
    ISO3166Country(std::string name, std::string alpha2, std::string alpha3, int32_t numericCode)
        : name_(std::move(name)),
          alpha2_(std::move(alpha2)),
          alpha3_(std::move(alpha3)),
          numericCode_(numericCode) {}

    const std::string& Name() const { return name_; }
    const std::string& Alpha2() const { return alpha2_; }
    const std::string& Alpha3() const { return alpha3_; }
    int32_t NumericCode() const { return numericCode_; }

private:
    std::string name_;
    std::string alpha2_;
    std::string alpha3_;
    int32_t numericCode_;
};

}  // namespace foundation
