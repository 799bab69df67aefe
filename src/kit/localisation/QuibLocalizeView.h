#pragma once
// A view that shows the localised text (or sprite) of its key on its object, refreshed on start,
// on each re-activation and after every language switch.
#include <memory>
#include <string>

#include "kit/localisation/QuibLanguageSignals.h"
#include "presentation/views/GameView.h"

namespace kit {

class QuibLocalizeView : public presentation::GameView {
public:
    std::shared_ptr<QuibLanguageUpdateSingal> updateSignal;
    std::string key;
    bool resetImageSize = true;

    template <class V>
    void Fields(V& v) {
        v("key", key);
        v("resetImageSize", resetImageSize);
    }
    template <class I>
    void Inject(I& in) {
        GameView::Inject(in);
        in(updateSignal);
    }

    void SetValue(const std::string& value);
    virtual void OnLocalize();

    void OnStarted() override;
    void OnActivated() override;

protected:
    void AddListeners() override;
    void RemoveListeners() override;

private:
    bool mStarted = false;
};

}  // namespace kit
