#pragma once
// The time stamp that log lines carry: the engine's frame time (seconds since start-up, the same
// for every line of one frame) as a single-precision number in general notation, up to seven
// significant digits. Made on the stack, so stamping a line allocates nothing.
#include <array>
#include <string_view>

namespace foundation {

class FrameStamp {
public:
    FrameStamp();
    explicit FrameStamp(float seconds);
    std::string_view Text() const { return {text_.data(), length_}; }

private:
    std::array<char, 32> text_{};
    std::size_t length_ = 0;
};

}  // namespace foundation
