/*
 * Shows one switch state by setting the caption and enabling one icon while disabling the other,
 * skipping references that are unset.
 */
#include "presentation/sound/StateToggleButtonView.h"

namespace presentation {

void StateToggleButtonView::ShowState(bool on, const char* onText, const char* offText) {
    if (eng::Text* label = _label.Get()) label->text = on ? onText : offText;
    if (eng::Image* icon = _OnIcon.Get()) icon->SetEnabled(on);
    if (eng::Image* icon = _OffIcon.Get()) icon->SetEnabled(!on);
}

}  // namespace presentation
