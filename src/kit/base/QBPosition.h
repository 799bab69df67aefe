#pragma once
// Position setters on transforms, one component or a vector at a time (world or local). The
// same operations as QuibTransformExtensions, under the tool family's name.
#include "kit/base/QuibTransformExtensions.h"

namespace kit {

class QBPosition : private QuibTransformExtensions {
public:
    using QuibTransformExtensions::Add;
    using QuibTransformExtensions::Add_X;
    using QuibTransformExtensions::Add_Y;
    using QuibTransformExtensions::Add_Z;
    using QuibTransformExtensions::AddLocal;
    using QuibTransformExtensions::AddLocal_X;
    using QuibTransformExtensions::AddLocal_Y;
    using QuibTransformExtensions::AddLocal_Z;
    using QuibTransformExtensions::Set_X;
    using QuibTransformExtensions::Set_Y;
    using QuibTransformExtensions::Set_Z;
    using QuibTransformExtensions::SetLocal_X;
    using QuibTransformExtensions::SetLocal_Y;
    using QuibTransformExtensions::SetLocal_Z;
};

}  // namespace kit
