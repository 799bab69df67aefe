#pragma once
// Runs one request per item, one after another, skipping items that give none. Its progress is
// (index of the current item + that request's progress) / item count; its error holds one line
// per failed item request; finishing always succeeds.
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "kit/resources/LoadRequest.h"

namespace kit {

template <class T>
class GroupLoadRequest : public LoadRequest {
public:
    using ProvideFunc = std::function<std::shared_ptr<LoadRequest>(const T&)>;

    GroupLoadRequest(std::vector<T> providers, ProvideFunc provideFunc)
        : providers_(std::move(providers)), provideFunc_(std::move(provideFunc)) {}

protected:
    eng::Routine Load() override {
        std::string errors;
        for (index_ = 0; index_ < providers_.size(); ++index_) {
            current_ = provideFunc_(providers_[index_]);
            if (!current_) continue;
            co_yield LoadRequest::Run(current_);
            if (!current_->Error().empty()) errors += current_->Error() + "\n";
        }
        current_.reset();
        SetError(std::move(errors));
    }
    float OwnProgress() const override {
        if (index_ >= providers_.size()) return 1;
        const float step = current_ ? current_->Progress() : 0;
        return (static_cast<float>(index_) + step) / static_cast<float>(providers_.size());
    }
    bool Finish() override { return true; }

private:
    std::vector<T> providers_;
    ProvideFunc provideFunc_;
    std::size_t index_ = 0;
    std::shared_ptr<LoadRequest> current_;
};

}  // namespace kit
