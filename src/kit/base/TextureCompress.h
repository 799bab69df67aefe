#pragma once
// Two stand-alone texture reductions: a JPEG re-encoding under a size limit, and a bilinear
// down-scaling relative to the screen height.
#include <memory>

#include "engine/gfx/Texture2D.h"

namespace kit {

class TextureCompress {
public:
    // A texture decoded from a JPEG encoding of the source below limitI kibibytes: the quality
    // falls from 95 in steps of 5 down to 1; when even that stays at or above the limit, the
    // smallest encoding is taken. Null (logged) when the source cannot be encoded.
    static std::shared_ptr<eng::Texture2D> File(const eng::Texture2D& source, int limitI);
    // A copy whose shorter side is at most the screen height times compressScale (a smaller
    // source keeps its size); bilinear samples of the source, its format, no mipmaps.
    static std::shared_ptr<eng::Texture2D> Size(const eng::Texture2D& source, float compressScale);
};

}  // namespace kit
