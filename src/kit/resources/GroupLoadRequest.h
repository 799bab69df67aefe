#pragma once
// Runs one request per item, one after another, skipping items that give none (already loaded,
// say). The first item's request is made with the group. Its progress is (index of the current
// item + that request's progress) / item count; its error holds one line per failed item,
// "<index>: error [<error>].\n"; finishing always succeeds, one step after the last item ended.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "kit/resources/LoadRequest.h"
#include "kit/resources/ResourceDebug.h"

namespace kit {

template <class T>
class GroupLoadRequest : public LoadRequest {
public:
    using ProvideFunc = std::function<std::shared_ptr<LoadRequest>(const T&)>;

    GroupLoadRequest(std::vector<T> providers, ProvideFunc provideFunc)
        : _providers(std::move(providers)), _provideFunc(std::move(provideFunc)) {
        ProvideNextRequest();
    }

    void Abort() override {
        if (_currRequest) _currRequest->Abort();
        _currRequest.reset();
    }

protected:
    float RequestProgress() const override {
        if (!_currRequest) return 1;
        return (_currRequest->Progress() + static_cast<float>(_currProviderIndex)) /
               static_cast<float>(_providers.size());
    }

    bool LoadTick() override {
        if (!_currRequest) return true;
        if (_currRequest->Step()) {
            ResourceDebug::Log("{0}->LoadTick: index [{1}] - progress [{2}]", ClassName(),
                               _currProviderIndex, _currRequest->Progress());
            return false;
        }
        ResourceDebug::Log("{0}->LoadTick: finish index [{1}]: - progress [{2}], error [{3}]",
                           ClassName(), _currProviderIndex, _currRequest->Progress(),
                           _currRequest->Error());
        if (_currRequest->HasError()) {
            SetError(foundation::Format("{0}{1}: error [{2}].\n", Error(), _currProviderIndex,
                                        _currRequest->Error()));
        }
        ProvideNextRequest();
        return false;
    }

    bool LoadFinish() override {
        ResourceDebug::Log("{0}-LoadFinish: error [{1}]", ClassName(), Error());
        return true;
    }

private:
    void ProvideNextRequest() {
        _currRequest.reset();
        while (++_currProviderIndex < static_cast<std::ptrdiff_t>(_providers.size())) {
            _currRequest = _provideFunc(_providers[static_cast<std::size_t>(_currProviderIndex)]);
            if (_currRequest) return;
            ResourceDebug::Log(
                "{0}-ProvideNextRequest: get null request from provider [{1}], maybe already "
                "loaded, skipped ...",
                ClassName(), _currProviderIndex);
        }
        ResourceDebug::Log("{0}-ProvideNextRequest: all requests be provided.", ClassName());
    }

    std::vector<T> _providers;
    ProvideFunc _provideFunc;
    std::ptrdiff_t _currProviderIndex = -1;
    std::shared_ptr<LoadRequest> _currRequest;
};

}  // namespace kit
