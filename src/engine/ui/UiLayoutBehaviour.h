#pragma once
// The base of the behaviours that place their rect's children (a grid, a row): while active it is
// its rect's layout group, and each change of its settings or its activation places the children
// anew at the next layout.
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/ui/UiRect.h"

namespace eng {

class UiLayoutBehaviour : public Behaviour, public UiLayoutGroup {
public:
    void OnActivated() override;
    void OnDeactivated() override;

protected:
    // The rect it places the children of, while active.
    UiRect* ArrangedRect() const { return rect_.Get(); }
    // Its settings changed: the next layout places the children anew.
    virtual void Changed();

private:
    Ref<UiRect> rect_;
};

}  // namespace eng
