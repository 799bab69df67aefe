#pragma once
// A behaviour that runs posted actions after a frame countdown, from a loop routine stepped once
// per frame. An entry posted with delay n runs in the n-th pass that holds it, counting the pass
// that takes it in; a delay of 0 or less runs at the next pass. Due entries run in the order they
// were taken in; an action that throws is logged and the others still run.
//
// The loop starts in OnCreated. Hosts deriving from this (routine host, task factory, task queue)
// replace that hook and run no loop; the kernel and the scene controllers call it from theirs.
#include <deque>
#include <functional>
#include <vector>

#include "engine/Behaviour.h"
#include "kernel/tasks/IDispatcher.h"

namespace kernel {

class FrameDispatcher : public eng::Behaviour, public IDispatcher {
public:
    // How many new entries one pass takes in; negative: all of them.
    int actionsPerIteration = -1;

    void Post(std::function<void()> action, int minFrameDelay) override;
    void Send(std::function<void()> action) override;
    void OnCreated() override;
    void OnDestroyed() override;

    template <class V>
    void Fields(V& v) {
        v("actionsPerIteration", actionsPerIteration);
    }

private:
    struct Entry {
        std::function<void()> action;
        int delay;
    };
    eng::Routine Loop();
    void Pass();

    std::deque<Entry> _news;
    std::vector<Entry> _post;
};

}  // namespace kernel
