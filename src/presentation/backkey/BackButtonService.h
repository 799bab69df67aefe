#pragma once
// The device back key, offered once per release to the listeners from the most recently added
// to the oldest, until one answers that it handled it. The publishing SDK is asked first and may
// consume the key itself (its own popup or an ad on screen).
//
// Listeners are scene components and are held weakly: one that has been destroyed (also earlier
// in the same frame) is dropped from the list and never called.
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "kernel/interfaces/IBackButtonService.h"
#include "kernel/interfaces/IPublisherServices.h"
#include "presentation/views/MainView.h"

namespace presentation {

class BackButtonService : public MainView, public kernel::IBackButtonService {
public:
    std::shared_ptr<kernel::IYoxaCoreServices> yoxaCoreServices;

    template <class I>
    void Inject(I& in) {
        MainView::Inject(in);
        in(yoxaCoreServices);
    }

    // The same listener may be added more than once; each RemoveListener takes one away.
    void AddListener(kernel::IBackButtonListener* listener) override;
    void RemoveListener(kernel::IBackButtonListener* listener) override;
    void DefaultBackButtonAction() override;
    std::shared_ptr<kernel::ITask<>> GetInitializer(kernel::IServiceResolver& resolver) override;

    void Tick() override;
    // The walk from the newest listener to the oldest.
    void NotifyListeners();

private:
    struct Entry {
        kernel::IBackButtonListener* listener;
        eng::Ref<eng::Object> life;
    };
    static bool IsGone(const Entry& entry);

    std::vector<Entry> _listeners;
};

}  // namespace presentation
