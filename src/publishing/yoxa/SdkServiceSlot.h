#pragma once
// A framework provider's hold on one SDK service: taken from the SDK service manager on first
// use once the manager is set up (a provider may be made before the SDK starts), kept from then
// on; set it beforehand to use another.
#include <memory>
#include <string>

#include "publishing/yoxa/YOXAMgr.h"

namespace publishing {

template <class I>
class SdkServiceSlot {
public:
    explicit SdkServiceSlot(std::string className) : className_(std::move(className)) {}

    I* Get() {
        if (!service && YOXAMgr::Instance().IsYoxaValid())
            service = std::dynamic_pointer_cast<I>(YOXAMgr::Instance().GetService(className_));
        return service.get();
    }

    std::shared_ptr<I> service;

private:
    std::string className_;
};

}  // namespace publishing
