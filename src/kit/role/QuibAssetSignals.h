#pragma once
// The signals of the character configuration: loading the tree (an empty path for the default
// file) and its outcome, and the load of dress items' assets for a request id and its finish.
#include <string>
#include <vector>

#include "platform/ioc/Signal.h"

namespace role {

class QuibDressItemHolder;

class QuibAssetLoadConfigHolderSignal : public ioc::Signal<std::string> {};
class QuibAssetLoadConfigHolderFinishSignal : public ioc::Signal<bool> {};
class QuibAssetRequestDressItemHolderSignal
    : public ioc::Signal<std::vector<QuibDressItemHolder*>, std::string> {};
class QuibAssetRequestDressItemHolderFinishSignal
    : public ioc::Signal<std::vector<QuibDressItemHolder*>, std::string> {};

}  // namespace role
