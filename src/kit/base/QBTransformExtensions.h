#pragma once
// The position setters of QBPosition, and the removal of every direct child, active or not (at
// the end of the frame), unlike QBTool::RemoveAllChildren, which keeps inactive children.
#include "kit/base/QBPosition.h"

namespace kit {

class QBTransformExtensions : public QBPosition {
public:
    static void RemoveAllChildren(eng::Transform& target) {
        ::kit::QuibTransformExtensions::RemoveAllChildren(target);
    }
};

}  // namespace kit
