#pragma once
// Finds the provider of a framework service by its interface, initialising it first when it has
// not served yet. Synchronous (Get<T>()) or delivered to a handler (Get<T>(handler)).
#include <functional>
#include <memory>
#include <vector>

#include "kernel/services/IService.h"
#include "kernel/services/ServiceType.h"
#include "kernel/tasks/ITaskFactory.h"

namespace kernel {

class IServiceResolver {
public:
    using Handler = std::function<void(TaskEnding, std::shared_ptr<IService>)>;

    virtual ~IServiceResolver() = default;
    virtual std::shared_ptr<IService> Get(const ServiceType& type) = 0;
    virtual void Get(const ServiceType& type, Handler handler) = 0;
    // The providers that have initialised, in the order they did.
    virtual std::vector<std::shared_ptr<IService>> ActiveProviders() const = 0;
    // The dormant providers, then the active ones.
    virtual std::vector<std::shared_ptr<IService>> Providers() const = 0;
    virtual ITaskFactory& TaskFactory() = 0;

    template <class T>
    std::shared_ptr<T> Get() {
        return std::dynamic_pointer_cast<T>(Get(ServiceType::Of<T>()));
    }
    template <class T>
    void Get(std::function<void(TaskEnding, std::shared_ptr<T>)> handler) {
        Get(ServiceType::Of<T>(), [handler = std::move(handler)](TaskEnding ending, std::shared_ptr<IService> provider) {
            handler(ending, std::dynamic_pointer_cast<T>(provider));
        });
    }
};

}  // namespace kernel
