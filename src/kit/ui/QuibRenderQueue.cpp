/*
 * Turns a level into the number to which Value adds the offset; a level of 2500 matches no case
 * and gives 2000.
 */
#include "kit/ui/QuibRenderQueue.h"

namespace kit {

int QuibRenderQueue::GetQueueValue(RenderQueueLevel level) {
    switch (level) {
        case RenderQueueLevel::Background:
        case RenderQueueLevel::Geometry:
        case RenderQueueLevel::AlphaTest:
        case RenderQueueLevel::Transparent:
        case RenderQueueLevel::Overlay:
            return static_cast<int>(level);
    }
    return static_cast<int>(RenderQueueLevel::Geometry);
}

}  // namespace kit
