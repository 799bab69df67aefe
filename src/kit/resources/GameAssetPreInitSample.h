#pragma once
// The resource start on the start-up scene, below the kernel's GameInitializer: before the kernel
// is built it runs the configuration fetch and both group loads as one routine, shows the
// progress on an optional bar and the loads' errors in an optional text, and reports once through
// Done: false when the configuration was not set up (the kernel then quits), true after both
// group loads, whatever errors they collected.
#include <functional>
#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/ui/Graphic.h"
#include "kernel/app/GameInitializer.h"
#include "kernel/interfaces/IService.h"
#include "kernel/tasks/Event.h"
#include "kit/resources/LoadRequest.h"

namespace kit {

class GameAssetPreInitSample : public eng::Behaviour,
                               public kernel::IApplicationPreInit,
                               public virtual kernel::IService {
public:
    eng::Ref<eng::Image> _loadingBar;
    eng::Ref<eng::Text> _loadingInfo;

    template <class V>
    void Fields(V& v) {
        v("_loadingBar", _loadingBar);
        v("_loadingInfo", _loadingInfo);
    }

    void Init() override;
    int SubscribeDone(std::function<void(bool success)> handler) override {
        return Done.Subscribe(std::move(handler));
    }
    void UnsubscribeDone(int id) { Done.Unsubscribe(id); }
    std::shared_ptr<kernel::ITask<>> GetInitializer(kernel::IServiceResolver& resolver) override;

    eng::Routine InitAsync();
    eng::Routine RunLoadRequest(std::shared_ptr<LoadRequest> request, float startProgress,
                                float stepProgress);
    virtual void UpdateLoadingProgress(float progress);
    void UpdateLoadingProgress(float progress, float startProgress, float stepProgress) {
        UpdateLoadingProgress(progress * stepProgress + startProgress);
    }
    void AddLoadingInfo(const std::string& info);

private:
    kernel::Event<bool> Done;
};

}  // namespace kit
