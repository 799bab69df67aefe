#include "kernel/services/ServiceResolver.h"

#include <algorithm>

#include "foundation/log/CoreLogger.h"
#include "foundation/log/Debugger.h"
#include "foundation/text/Format.h"
#include "kernel/tasks/ExceptionText.h"
#include "kernel/tasks/RoutineTask.h"
#include "kernel/tasks/StartGuarded.h"
#include "meta/RuntimeTypeName.h"

namespace kernel {

using foundation::CoreLogger;
using foundation::Format;

ServiceResolver::ServiceResolver(ITaskFactory& taskFactory, int loggerModule,
                                 const meta::Registry& registry)
    : loggerModule_(loggerModule), taskFactory_(taskFactory), registry_(registry) {}

std::string ServiceResolver::ClassName(std::type_index type) const {
    if (const meta::TypeInfo* info = registry_.Find(type)) return info->ShortName();
    return meta::RuntimeShortName(type);
}

std::string ServiceResolver::ClassName(const IService& provider) const {
    return ClassName(typeid(provider));
}

bool ServiceResolver::AddService(const ServiceType& serviceType) {
    if (!serviceType.IsService()) {
        CoreLogger::LogWarning(loggerModule_, [&] {
            return Format("cannot add incompatible type {0} to loader of {1}", serviceType.Name(),
                          "IService");
        });
        return false;
    }
    if (IsServiceKnown(serviceType)) {
        CoreLogger::LogDebug(loggerModule_, [&] {
            return Format("service {0} already handled by this container", serviceType.Name());
        });
        return true;
    }
    unprovidedServices_.push_back(serviceType);
    return true;
}

int ServiceResolver::AddServices(const std::vector<ServiceType>& serviceTypes) {
    int added = 0;
    for (const ServiceType& type : serviceTypes) {
        if (!type.IsService() || IsServiceKnown(type)) continue;
        unprovidedServices_.push_back(type);
        ++added;
    }
    return added;
}

void ServiceResolver::AddFactory(std::type_index providerClass,
                                 std::function<ServiceRef<IService>()> make) {
    foundation::Debugger::Assert(
        registry_.Find(providerClass) != nullptr,
        "a provider factory's class must be registered: " + meta::RuntimeShortName(providerClass));
    for (Factory& factory : providerFactories_) {
        if (factory.providerClass == providerClass) {
            factory.make = std::move(make);
            return;
        }
    }
    providerFactories_.push_back({providerClass, std::move(make)});
}

void ServiceResolver::AddProvider(ServiceRef<IService> provider, int priority) {
    if (!provider) return;
    if (IsProviderKnown(*provider)) {
        CoreLogger::LogDebug(loggerModule_, [&] {
            return Format("provider {0} already handled by this container", ClassName(*provider));
        });
        return;
    }
    dormantProviders_.push_back({std::move(provider), priority});
}

int ServiceResolver::AddProviders(const std::vector<ServiceRef<IService>>& providers) {
    int added = 0;
    for (const auto& provider : providers) {
        if (!provider || IsProviderKnown(*provider)) continue;
        dormantProviders_.push_back({provider, 0});
        ++added;
    }
    return added;
}

bool ServiceResolver::IsProviderKnown(const IService& provider) const {
    auto same = [&](const ServiceRef<IService>& p) { return p.Get() == &provider; };
    return IsDormant(provider) ||
           std::any_of(failedProviders_.begin(), failedProviders_.end(), same) ||
           std::any_of(activeProviders_.begin(), activeProviders_.end(), same);
}

bool ServiceResolver::IsServiceKnown(const ServiceType& serviceType) const {
    return serviceProviders_.contains(serviceType.Type()) ||
           std::find(unprovidedServices_.begin(), unprovidedServices_.end(), serviceType) !=
               unprovidedServices_.end();
}

std::vector<ServiceRef<IService>> ServiceResolver::ActiveProviders() const {
    std::vector<ServiceRef<IService>> active;
    for (const auto& provider : activeProviders_) {
        if (provider) active.push_back(provider);
    }
    return active;
}

std::vector<ServiceRef<IService>> ServiceResolver::Providers() const {
    std::vector<ServiceRef<IService>> all;
    for (const auto& d : dormantProviders_) {
        if (d.Provider) all.push_back(d.Provider);
    }
    const auto active = ActiveProviders();
    all.insert(all.end(), active.begin(), active.end());
    return all;
}

void ServiceResolver::DropGone() {
    auto gone = [](const ServiceRef<IService>& provider) { return !provider; };
    std::erase_if(activeProviders_, gone);
    std::erase_if(failedProviders_, gone);
    std::erase_if(dormantProviders_,
                  [&](const ProviderWithPriority& d) { return gone(d.Provider); });
    for (auto it = serviceProviders_.begin(); it != serviceProviders_.end();) {
        if (it->second.provider) {
            ++it;
            continue;
        }
        CoreLogger::LogDebug(loggerModule_, [&] {
            return Format("provider of service {0} is gone", it->second.type.Name());
        });
        if (std::find(unprovidedServices_.begin(), unprovidedServices_.end(), it->second.type) ==
            unprovidedServices_.end()) {
            unprovidedServices_.push_back(it->second.type);
        }
        it = serviceProviders_.erase(it);
    }
}

ServiceRef<IService> ServiceResolver::FetchService(const ServiceType& type) {
    DropGone();
    if (auto it = serviceProviders_.find(type.Type()); it != serviceProviders_.end())
        return it->second.provider;
    if (std::find(unprovidedServices_.begin(), unprovidedServices_.end(), type) ==
        unprovidedServices_.end()) {
        CoreLogger::LogNotice(loggerModule_, [&] {
            return Format("requested service {0} is not known to this container!", type.Name());
        });
        return nullptr;
    }
    for (const auto& provider : activeProviders_) {
        if (type.IsImplementedBy(*provider)) return CacheActive(type, provider);
    }
    return nullptr;
}

ServiceRef<IService> ServiceResolver::CacheActive(const ServiceType& type,
                                                  const ServiceRef<IService>& provider) {
    CoreLogger::LogDebug(loggerModule_, [&] {
        return Format("adding service {0}, provided by {1}", type.Name(), ClassName(*provider));
    });
    serviceProviders_.insert_or_assign(type.Type(), Cached{type, provider});
    return provider;
}

std::vector<ServiceResolver::ProviderWithPriority> ServiceResolver::Candidates(
    const ServiceType& type) const {
    std::vector<ProviderWithPriority> candidates;
    for (const auto& d : dormantProviders_) {
        if (d.Provider && type.IsImplementedBy(*d.Provider)) candidates.push_back(d);
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const ProviderWithPriority& a, const ProviderWithPriority& b) {
                         return a.Priority < b.Priority;
                     });
    return candidates;
}

bool ServiceResolver::FactoryImplements(const Factory& factory, const ServiceType& type) const {
    const meta::TypeInfo* info = registry_.Find(factory.providerClass);
    return info && info->Is(type.Type());
}

ServiceRef<IService> ServiceResolver::Activate(const ServiceType& type,
                                               const ServiceRef<IService>& provider,
                                               bool wasDormant) {
    CoreLogger::LogDebug(loggerModule_, [&] {
        return Format("successfully iniialized provider {0} for service {1}", ClassName(*provider),
                      type.Name());
    });
    serviceProviders_.insert_or_assign(type.Type(), Cached{type, provider});
    if (wasDormant) {
        std::erase_if(dormantProviders_,
                      [&](const ProviderWithPriority& d) { return d.Provider == provider; });
    }
    activeProviders_.push_back(provider);
    std::erase(unprovidedServices_, type);
    return provider;
}

void ServiceResolver::DormantFailed(const ServiceType& type, const ServiceRef<IService>& provider) {
    CoreLogger::LogDebug(loggerModule_, [&] {
        return Format("failed to initalize provider {0} for service {1}", ClassName(*provider),
                      type.Name());
    });
    MarkFailed(provider);
}

void ServiceResolver::ProductFailed(const ServiceType& type) {
    CoreLogger::LogDebug(loggerModule_, [&] {
        return Format("failed to initalize provider for service {0}", type.Name());
    });
}

ServiceRef<IService> ServiceResolver::NextProduct(const ServiceType& type,
                                                  const std::vector<Factory>& factories,
                                                  size_t& next) const {
    while (next < factories.size()) {
        const Factory& factory = factories[next++];
        if (!FactoryImplements(factory, type)) continue;
        if (auto product = factory.make()) return product;
    }
    return nullptr;
}

bool ServiceResolver::IsDormant(const IService& provider) const {
    return std::any_of(
        dormantProviders_.begin(), dormantProviders_.end(),
        [&](const ProviderWithPriority& d) { return d.Provider.Get() == &provider; });
}

bool ServiceResolver::IsInitialising(const IService& provider) const {
    return std::any_of(initialising_.begin(), initialising_.end(), [&](const auto& initialisation) {
        return initialisation->provider.Get() == &provider;
    });
}

void ServiceResolver::MarkFailed(const ServiceRef<IService>& provider) {
    std::erase_if(dormantProviders_,
                  [&](const ProviderWithPriority& d) { return d.Provider == provider; });
    failedProviders_.push_back(provider);
}

TaskEnding ServiceResolver::HandleInitializer(IService& provider) {
    const std::shared_ptr<ITask<>> initializer = provider.GetInitializer(*this);
    if (!initializer) {
        CoreLogger::LogError(loggerModule_, [&] {
            return Format("provider {0} gave no initializer", ClassName(provider));
        });
        return TaskEnding::Cancelled;
    }
    return initializer->Handle();
}

ServiceRef<IService> ServiceResolver::Get(const ServiceType& type) {
    if (auto found = FetchService(type)) return found;
    CoreLogger::LogDebug(loggerModule_, [&] {
        return Format("adding service {0}, now looking for provider...", type.Name());
    });
    for (const ProviderWithPriority& candidate : Candidates(type)) {
        // A provider that a resolution over frames is initialising now is not initialised twice.
        if (IsInitialising(*candidate.Provider)) continue;
        // An exception from the initialiser leaves Get; the provider stays dormant.
        if (HandleInitializer(*candidate.Provider) == TaskEnding::Done)
            return Activate(type, candidate.Provider, true);
        DormantFailed(type, candidate.Provider);
    }
    const auto factories = providerFactories_;
    size_t next = 0;
    while (const auto product = NextProduct(type, factories, next)) {
        if (HandleInitializer(*product) == TaskEnding::Done) return Activate(type, product, false);
        ProductFailed(type);
    }
    return nullptr;
}

void ServiceResolver::Get(const ServiceType& type, Handler handler) {
    if (auto found = FetchService(type)) {
        handler(TaskEnding::Done, found);
        return;
    }
    // A resolution of this type is already waiting for an initialiser: answer this caller with it.
    if (auto it = pending_.find(type.Type()); it != pending_.end()) {
        it->second->handlers.push_back(std::move(handler));
        return;
    }
    CoreLogger::LogDebug(loggerModule_, [&] {
        return Format("adding service {0}, now looking for provider...", type.Name());
    });
    auto pending = std::make_shared<PendingResolution>();
    pending->handlers.push_back(std::move(handler));
    pending_[type.Type()] = pending;
    auto task =
        taskFactory_.FromEnumerableAction([this, type]() { return ActivateServiceProvider(type); });
    task->Start(kNoTimeout);
}

void ServiceResolver::Answer(const ServiceType& type, TaskEnding ending,
                             const ServiceRef<IService>& provider) {
    auto it = pending_.find(type.Type());
    if (it == pending_.end()) return;
    const std::shared_ptr<PendingResolution> pending = it->second;
    pending_.erase(it);
    for (const Handler& handler : pending->handlers) handler(ending, provider);
}

void ServiceResolver::StartInitializer(const std::shared_ptr<Initialisation>& initialisation) {
    auto finish = [weak = std::weak_ptr<Initialisation>(initialisation)](TaskEnding ending) {
        if (auto initialisation = weak.lock()) {
            initialisation->ending = ending;
            initialisation->done = true;
        }
    };
    IService& provider = *initialisation->provider;
    const std::string name = ClassName(provider);
    try {
        initialisation->task = provider.GetInitializer(*this);
    } catch (...) {
        CoreLogger::LogError(loggerModule_, [&] {
            return Format("exception while initializing provider {0}: {1}", name,
                          CurrentExceptionMessage());
        });
        return finish(TaskEnding::Exception);
    }
    if (!initialisation->task) {
        CoreLogger::LogError(loggerModule_,
                             [&] { return Format("provider {0} gave no initializer", name); });
        return finish(TaskEnding::Cancelled);
    }
    StartGuarded(*initialisation->task, finish, [this, name](const std::string& message) {
        CoreLogger::LogError(loggerModule_, [&] {
            return Format("exception while initializing provider {0}: {1}", name, message);
        });
    });
}

std::shared_ptr<ServiceResolver::Initialisation> ServiceResolver::Initialising(
    const ServiceRef<IService>& provider) {
    for (const auto& running : initialising_) {
        if (running->provider == provider) return running;
    }
    auto initialisation = std::make_shared<Initialisation>();
    initialisation->provider = provider;
    initialising_.push_back(initialisation);
    StartInitializer(initialisation);
    return initialisation;
}

bool ServiceResolver::Settle(const ServiceType& type, const Initialisation& initialisation) {
    std::erase_if(initialising_,
                  [&](const auto& running) { return running.get() == &initialisation; });
    const ServiceRef<IService>& provider = initialisation.provider;
    if (!provider) return false;  // freed while it initialised
    const bool succeeded = initialisation.ending == TaskEnding::Done;
    if (IsDormant(*provider)) {
        if (succeeded) {
            Activate(type, provider, true);
        } else {
            DormantFailed(type, provider);
        }
        return succeeded;
    }
    // Another resolution that waited for the same initialisation settled it already.
    if (succeeded) CacheActive(type, provider);
    return succeeded;
}

eng::Routine ServiceResolver::ActivateServiceProvider(ServiceType type) {
    // The candidates at the routine's first step: later changes to the dormant list do not count.
    const std::vector<ProviderWithPriority> candidates = Candidates(type);
    for (const ProviderWithPriority& candidate : candidates) {
        const ServiceRef<IService> provider = candidate.Provider;
        if (!provider) continue;
        // Settled while this resolution waited for an earlier candidate.
        if (!IsDormant(*provider)) {
            if (std::find(activeProviders_.begin(), activeProviders_.end(), provider) !=
                activeProviders_.end()) {
                Answer(type, TaskEnding::Done, CacheActive(type, provider));
                co_return;
            }
            continue;
        }
        const std::shared_ptr<Initialisation> initialisation = Initialising(provider);
        while (!initialisation->done) co_yield eng::NextFrame{};
        if (Settle(type, *initialisation)) {
            Answer(type, TaskEnding::Done, provider);
            co_return;
        }
    }
    const auto factories = providerFactories_;
    size_t next = 0;
    while (const auto product = NextProduct(type, factories, next)) {
        auto initialisation = std::make_shared<Initialisation>();
        initialisation->provider = product;
        StartInitializer(initialisation);
        while (!initialisation->done) co_yield eng::NextFrame{};
        if (initialisation->ending == TaskEnding::Done) {
            Answer(type, TaskEnding::Done, Activate(type, product, false));
            co_return;
        }
        ProductFailed(type);
    }
    Answer(type, TaskEnding::Cancelled, nullptr);
}

void ServiceResolver::StartProviders() {
    CoreLogger::LogDebug(loggerModule_, "resolver starting all providers...");
    const auto types = unprovidedServices_;
    for (const ServiceType& type : types) {
        if (auto provider = Get(type)) {
            CoreLogger::LogDebug(loggerModule_, [&] {
                return Format("resolver will now provide for service {0} with {1}", type.Name(),
                              ClassName(*provider));
            });
        }
    }
}

}  // namespace kernel
