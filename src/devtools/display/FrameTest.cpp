/*
 * Each press applies the stored flag to the targets and the label, then flips it for the next
 * press.
 */
#include "devtools/display/FrameTest.h"

namespace devtools {

void FrameTest::HideOrShow() {
    for (const eng::Ref<eng::SceneObject>& target : _targetObj) {
        if (target) target->SetActive(_isShow);
    }
    if (_ObjState) _ObjState->text = _isShow ? "true" : "false";
    _isShow = !_isShow;
}

}  // namespace devtools
