#pragma once
// How a popup ended, with an optional payload, and the two callback kinds that carry a popup's
// modal handle and its result.
#include <any>
#include <functional>
#include <memory>

#include "kernel/interfaces/IModalHandle.h"

namespace kernel {

enum class PopupEndResult { Unknown = 0, Fail = 1, ContentConsumed = 2, Close = 3, NoContent = 4 };

const char* PopupEndResultName(PopupEndResult result);

struct PopupResult {
    PopupResult() = default;
    explicit PopupResult(PopupEndResult result) : Result(result) {}

    PopupEndResult Result = PopupEndResult::Unknown;
    std::any Payload;
};

using PopupHandleReceiver = std::function<void(const std::shared_ptr<IModalHandle>& handle)>;
using PopupResultHandler =
    std::function<void(const std::shared_ptr<IModalHandle>& handle, const PopupResult& result)>;

}  // namespace kernel
