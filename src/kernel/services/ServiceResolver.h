#pragma once
// The kernel's locator of framework services. Providers come from two sources: dormant providers
// (objects that exist already, each with a priority; lower is tried first) and factories (which
// make a provider on demand). A provider that initialised is active and cached for the service
// type; a dormant provider whose initialisation failed is never tried again.
//
// Providers travel as ServiceRef handles: factory products are owned, components of the kernel
// object are watched and forgotten once the world frees them. Factory classes must be registered in
// the type registry with the service interfaces they implement, so that the resolver can tell which
// factories serve a type.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "kernel/services/IServiceResolver.h"
#include "kernel/services/ServiceRef.h"
#include "meta/Registry.h"

namespace kernel {

class ServiceResolver : public IServiceResolver {
public:
    struct ProviderWithPriority {
        ServiceRef<IService> Provider;
        int Priority = 0;
    };

    ServiceResolver(ITaskFactory& taskFactory, int loggerModule,
                    const meta::Registry& registry = meta::Registry::Global());

    bool Init() { return true; }

    bool AddService(const ServiceType& serviceType);
    int AddServices(const std::vector<ServiceType>& serviceTypes);
    // The factory for provider class T; a second one for the same class replaces the first in its
    // place.
    template <class T>
    void AddProvider(std::function<std::shared_ptr<T>()> factory) {
        AddFactory(typeid(T),
                   [factory = std::move(factory)]() -> ServiceRef<IService> { return factory(); });
    }
    void AddProvider(ServiceRef<IService> provider, int priority);
    int AddProviders(const std::vector<ServiceRef<IService>>& providers);
    bool IsProviderKnown(const IService& provider) const;
    bool IsServiceKnown(const ServiceType& serviceType) const;

    using IServiceResolver::Get;
    ServiceRef<IService> Get(const ServiceType& type) override;
    void Get(const ServiceType& type, Handler handler) override;
    void StartProviders();

    std::vector<ServiceRef<IService>> ActiveProviders() const override;
    std::vector<ServiceRef<IService>> Providers() const override;
    ITaskFactory& TaskFactory() override { return taskFactory_; }

private:
    struct Factory {
        std::type_index providerClass;
        std::function<ServiceRef<IService>()> make;
    };
    struct Cached {
        ServiceType type;
        ServiceRef<IService> provider;
    };
    // A resolution with handlers that is waiting for an initialiser; later requests of the same
    // type join it instead of initialising the same provider again.
    struct PendingResolution {
        std::vector<Handler> handlers;
    };
    // One initialisation of one provider over frames. Every resolution that reaches a dormant
    // provider while it initialises waits for this one instead of starting a second.
    struct Initialisation {
        ServiceRef<IService> provider;
        std::shared_ptr<ITask<>> task;
        bool done = false;
        TaskEnding ending = TaskEnding::Cancelled;
    };

    void AddFactory(std::type_index providerClass, std::function<ServiceRef<IService>()> make);
    ServiceRef<IService> FetchService(const ServiceType& type);
    // Forgets providers that the world has freed; a type whose provider is gone is unprovided
    // again.
    void DropGone();
    std::vector<ProviderWithPriority> Candidates(const ServiceType& type) const;
    bool FactoryImplements(const Factory& factory, const ServiceType& type) const;
    std::string ClassName(const IService& provider) const;
    std::string ClassName(std::type_index type) const;
    // Bookkeeping after a provider initialised: cache, active list, unprovided list.
    ServiceRef<IService> Activate(const ServiceType& type, const ServiceRef<IService>& provider,
                                  bool wasDormant);
    // Caches an active provider for one more type that it implements.
    ServiceRef<IService> CacheActive(const ServiceType& type, const ServiceRef<IService>& provider);
    void DormantFailed(const ServiceType& type, const ServiceRef<IService>& provider);
    void ProductFailed(const ServiceType& type);
    // The next product, from `next` on, of the factories that serve the type; null when none is
    // left.
    ServiceRef<IService> NextProduct(const ServiceType& type, const std::vector<Factory>& factories,
                                     size_t& next) const;
    bool IsDormant(const IService& provider) const;
    bool IsInitialising(const IService& provider) const;
    void MarkFailed(const ServiceRef<IService>& provider);
    // Runs a provider's initialiser at once; one that gives none has failed. Its exceptions go
    // through.
    TaskEnding HandleInitializer(IService& provider);
    // Starts a provider's initialiser; one that gives none, or throws, has failed.
    void StartInitializer(const std::shared_ptr<Initialisation>& initialisation);
    // The running initialisation of a dormant provider, started when there is none.
    std::shared_ptr<Initialisation> Initialising(const ServiceRef<IService>& provider);
    // Decides the provider's fate once its initialisation ended, whichever resolution comes first;
    // true when it serves the type.
    bool Settle(const ServiceType& type, const Initialisation& initialisation);
    eng::Routine ActivateServiceProvider(ServiceType type);
    void Answer(const ServiceType& type, TaskEnding ending, const ServiceRef<IService>& provider);

    std::vector<ServiceRef<IService>> activeProviders_;
    std::vector<ProviderWithPriority> dormantProviders_;
    std::vector<Factory> providerFactories_;
    std::vector<ServiceRef<IService>> failedProviders_;
    std::vector<ServiceType> unprovidedServices_;
    std::unordered_map<std::type_index, Cached> serviceProviders_;
    std::unordered_map<std::type_index, std::shared_ptr<PendingResolution>> pending_;
    std::vector<std::shared_ptr<Initialisation>> initialising_;
    int loggerModule_;
    ITaskFactory& taskFactory_;
    const meta::Registry& registry_;
};

}  // namespace kernel
