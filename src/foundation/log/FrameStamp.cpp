/*
 * Turns a time in seconds into text inside the object's own buffer.
 */
#include "foundation/log/FrameStamp.h"

#include <charconv>

#include "engine/Time.h"

namespace foundation {

FrameStamp::FrameStamp() : FrameStamp(eng::Time::UnscaledTime()) {}

FrameStamp::FrameStamp(float seconds) {
    // Seven digits need at most 13 characters, as in -1.234567e-38, so 32 suffice.
    const auto result = std::to_chars(text_.data(), text_.data() + text_.size(), seconds,
                                      std::chars_format::general, 7);
    length_ = static_cast<std::size_t>(result.ptr - text_.data());
}

}  // namespace foundation
