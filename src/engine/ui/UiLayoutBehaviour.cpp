/*
 * Registers as its rect's layout group while active; each change invalidates the hit list, whose
 * next query then lays the canvases out again.
 */
#include "engine/ui/UiLayoutBehaviour.h"

#include "engine/SceneObject.h"
#include "engine/ui/UiHitList.h"

namespace eng {

void UiLayoutBehaviour::OnActivated() {
    rect_ = GetComponent<UiRect>();
    if (rect_) rect_->SetLayoutGroup(this);
    Changed();
}

void UiLayoutBehaviour::OnDeactivated() {
    if (rect_) rect_->SetLayoutGroup(nullptr);
    rect_.Reset();
    Changed();
}

void UiLayoutBehaviour::Changed() { UiHitList::Invalidate(); }

}  // namespace eng
