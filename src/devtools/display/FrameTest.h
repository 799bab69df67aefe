#pragma once
// A button action for comparing the frame rate with and without some objects: each press shows
// or hides them all (hiding first) and labels the state just applied.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/Graphic.h"

namespace devtools {

class FrameTest : public eng::Behaviour {
public:
    std::vector<eng::Ref<eng::SceneObject>> _targetObj;
    eng::Ref<eng::Text> _ObjState;

    template <class V>
    void Fields(V& v) {
        v("_targetObj", _targetObj);
        v("_ObjState", _ObjState);
    }

    void HideOrShow();

private:
    bool _isShow = false;
};

}  // namespace devtools
