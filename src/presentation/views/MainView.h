#pragma once
// A view that registers with the main context: the framework's own long-lived views.
#include "presentation/views/GameView.h"

namespace presentation {

class MainView : public GameView {
protected:
    void RegisterView() override;
};

}  // namespace presentation
