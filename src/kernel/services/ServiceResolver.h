#pragma once
// The kernel's locator of framework services. Providers come from two sources: dormant providers
// (objects that exist already, each with a priority; lower is tried first) and factories (which
// make a provider on demand). A provider that initialised is active and cached for the service
// type; a dormant provider whose initialisation failed is never tried again.
//
// Providers are shared objects: components of the kernel object come in as shared pointers that
// do not own them. Factory classes must be registered in the type registry with the service
// interfaces they implement, so that the resolver can tell which factories serve a type.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "kernel/services/IServiceResolver.h"
#include "meta/Registry.h"

namespace kernel {

class ServiceResolver : public IServiceResolver {
public:
    struct ProviderWithPriority {
        std::shared_ptr<IService> Provider;
        int Priority = 0;
    };

    ServiceResolver(ITaskFactory& taskFactory, int loggerModule, const meta::Registry& registry = meta::Registry::Global());

    bool Init() { return true; }

    bool AddService(const ServiceType& serviceType);
    int AddServices(const std::vector<ServiceType>& serviceTypes);
    // The factory for provider class T; a second one for the same class replaces the first in its
    // place.
    template <class T>
    void AddProvider(std::function<std::shared_ptr<T>()> factory) {
        AddFactory(typeid(T), [factory = std::move(factory)]() -> std::shared_ptr<IService> { return factory(); });
    }
    void AddProvider(std::shared_ptr<IService> provider, int priority);
    int AddProviders(const std::vector<std::shared_ptr<IService>>& providers);
    bool IsProviderKnown(const IService& provider) const;
    bool IsServiceKnown(const ServiceType& serviceType) const;

    using IServiceResolver::Get;
    std::shared_ptr<IService> Get(const ServiceType& type) override;
    void Get(const ServiceType& type, Handler handler) override;
    void StartProviders();

    std::vector<std::shared_ptr<IService>> ActiveProviders() const override { return activeProviders_; }
    std::vector<std::shared_ptr<IService>> Providers() const override;
    ITaskFactory& TaskFactory() override { return taskFactory_; }

private:
    struct Factory {
        std::type_index providerClass;
        std::function<std::shared_ptr<IService>()> make;
    };
    // A resolution with handlers that is waiting for an initialiser; later requests of the same
    // type join it instead of initialising the same provider again.
    struct PendingResolution {
        std::vector<Handler> handlers;
    };

    void AddFactory(std::type_index providerClass, std::function<std::shared_ptr<IService>()> make);
    std::shared_ptr<IService> FetchService(const ServiceType& type);
    std::vector<ProviderWithPriority> Candidates(const ServiceType& type) const;
    bool FactoryImplements(const Factory& factory, const ServiceType& type) const;
    std::string ClassName(const IService& provider) const;
    std::string ClassName(std::type_index type) const;
    // Bookkeeping after a provider initialised: cache, active list, unprovided list.
    std::shared_ptr<IService> Activate(const ServiceType& type, const std::shared_ptr<IService>& provider, bool wasDormant);
    void DormantFailed(const ServiceType& type, const std::shared_ptr<IService>& provider);
    void ProductFailed(const ServiceType& type);
    // The next product, from `next` on, of the factories that serve the type; null when none is left.
    std::shared_ptr<IService> NextProduct(const ServiceType& type, const std::vector<Factory>& factories, size_t& next) const;
    bool IsDormant(const IService& provider) const;
    void MarkFailed(const std::shared_ptr<IService>& provider);
    eng::Routine ActivateServiceProvider(ServiceType type);
    void Answer(const ServiceType& type, TaskEnding ending, const std::shared_ptr<IService>& provider);

    std::vector<std::shared_ptr<IService>> activeProviders_;
    std::vector<ProviderWithPriority> dormantProviders_;
    std::vector<Factory> providerFactories_;
    std::vector<std::shared_ptr<IService>> failedProviders_;
    std::vector<ServiceType> unprovidedServices_;
    std::unordered_map<std::type_index, std::shared_ptr<IService>> serviceProviders_;
    std::unordered_map<std::type_index, std::shared_ptr<PendingResolution>> pending_;
    // Dormant providers whose initialiser a resolution over frames waits for.
    std::unordered_set<const IService*> initialising_;
    int loggerModule_;
    ITaskFactory& taskFactory_;
    const meta::Registry& registry_;
};

}  // namespace kernel
