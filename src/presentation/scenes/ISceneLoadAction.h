#pragma once
// One load step of a proxy loading scene, with its own progress.
#include <string>

#include "kernel/tasks/IEnumerableAction.h"

namespace presentation {

class ISceneLoadAction {
public:
    virtual ~ISceneLoadAction() = default;
    virtual kernel::RoutineMaker Action() = 0;
    // 0 to 1.
    virtual float Progress() const = 0;
    virtual std::string Name() const = 0;
};

}  // namespace presentation
