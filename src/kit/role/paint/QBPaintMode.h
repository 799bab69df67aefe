#pragma once

namespace role {

// Whether the origin pixels take part in composing the layered kit's picture while painting
// (they always do when a layer is reset).
enum class QBPaintMode { MixOrigin = 0, NonMixOrigin = 1 };

}  // namespace role
