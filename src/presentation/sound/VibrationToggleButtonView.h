#pragma once
// The vibration toggle button: shows and flips the settings' vibration switch (saved with the
// settings), with the button click on the Main layer.
#include <memory>

#include "data/models/SettingsStateModel.h"
#include "presentation/sound/StateToggleButtonView.h"

namespace presentation {

class VibrationToggleButtonView : public StateToggleButtonView {
public:
    std::shared_ptr<data::SettingsStateModel> settingsStateModel;

    template <class I>
    void Inject(I& in) {
        StateToggleButtonView::Inject(in);
        in(settingsStateModel);
    }

    void UpdateLabel() override;
    void OnClick() override;
};

}  // namespace presentation
