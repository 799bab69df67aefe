#pragma once
// One row of a suite's list: the button that runs the case (its first text shows the
// description), the mark coloured by the last result, and the details text.
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "presentation/views/MainView.h"

namespace devtools {

class TestCaseView : public presentation::MainView {
public:
    eng::Ref<eng::Button> ActButton;
    eng::Ref<eng::Image> resultImage;
    eng::Ref<eng::Text> details;

    template <class V>
    void Fields(V& v) {
        v("ActButton", ActButton);
        v("resultImage", resultImage);
        v("details", details);
    }
};

}  // namespace devtools
