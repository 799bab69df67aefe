#pragma once
// How a kit process (saving a picture to the album) ended.
#include <cstdint>

namespace kit {

enum class ProcessResult : int32_t {
    None = 0,
    ProcessSucceed = 1,
    ProcessFailed = 2,
    ProcessCancelled = 3
};

}  // namespace kit
