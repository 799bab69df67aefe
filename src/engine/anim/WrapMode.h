#pragma once
// How a clip's play ends, as callers that time their own plays read it: Once ends after one
// length, Loop repeats, PingPong runs back and forth, ClampForever holds the last pose. Default
// is whatever the clip itself says. The numbers are stored in content: keep them.
namespace eng {

enum class WrapMode : int { Default = 0, Once = 1, Loop = 2, PingPong = 4, ClampForever = 8 };

}  // namespace eng
