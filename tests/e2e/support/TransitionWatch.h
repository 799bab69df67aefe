#pragma once
// Watches the loading panel of every scene change from an object that survives the loads: the
// stop point each panel drew, the bar's value when the old scene went, the highest value it
// showed, and whether the panel went again.
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "game/core/common/UIFullScreenTransition.h"

namespace e2e {

class TransitionWatch : public eng::Behaviour {
public:
    struct Panel {
        float stop = 0;
        float atUnload = -1;  // -1 while the old scene is still in
        float highest = 0;
        bool gone = false;
    };

    // On an object of its own that survives scene loads.
    static TransitionWatch* Start();

    void LateTick() override;
    const std::vector<Panel>& Panels() const { return panels_; }

private:
    eng::Ref<game::UIFullScreenTransition> shown_;
    std::string sceneBefore_;
    std::vector<Panel> panels_;
};

// Test expectations on one panel: its stop point drawn from 0.3 to 0.7, its bar held there while
// the scenes changed and run to its end before the panel went.
void ExpectStoppedMidway(const TransitionWatch::Panel& panel);

}  // namespace e2e
