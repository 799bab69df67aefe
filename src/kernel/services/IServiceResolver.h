#pragma once
// Finds the provider of a framework service by its interface, initialising it first when it has
// not served yet. Synchronous (Get<T>()) or delivered to a handler (Get<T>(handler)). Providers
// travel as ServiceRef handles, which read empty once a world-owned provider is gone.
#include <functional>
#include <memory>
#include <vector>

#include "kernel/interfaces/IService.h"
#include "kernel/services/ServiceRef.h"
#include "kernel/services/ServiceType.h"
#include "kernel/tasks/ITaskFactory.h"

namespace kernel {

class IServiceResolver {
public:
    using Handler = std::function<void(TaskEnding, ServiceRef<IService>)>;

    virtual ~IServiceResolver() = default;
    virtual ServiceRef<IService> Get(const ServiceType& type) = 0;
    virtual void Get(const ServiceType& type, Handler handler) = 0;
    // The providers that have initialised, in the order they did.
    virtual std::vector<ServiceRef<IService>> ActiveProviders() const = 0;
    // The dormant providers, then the active ones.
    virtual std::vector<ServiceRef<IService>> Providers() const = 0;
    virtual ITaskFactory& TaskFactory() = 0;

    template <class T>
    ServiceRef<T> Get() {
        return Get(ServiceType::Of<T>()).template As<T>();
    }
    template <class T>
    void Get(std::function<void(TaskEnding, ServiceRef<T>)> handler) {
        Get(ServiceType::Of<T>(),
            [handler = std::move(handler)](TaskEnding ending, ServiceRef<IService> provider) {
                handler(ending, provider.template As<T>());
            });
    }
};

}  // namespace kernel
