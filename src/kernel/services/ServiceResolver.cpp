#include "kernel/services/ServiceResolver.h"

#include <algorithm>

#include "foundation/log/CoreLogger.h"
#include "foundation/log/Debugger.h"
#include "foundation/text/Format.h"
#include "kernel/tasks/RoutineTask.h"
#include "meta/RuntimeTypeName.h"

namespace kernel {

using foundation::CoreLogger;
using foundation::Format;

ServiceResolver::ServiceResolver(ITaskFactory& taskFactory, int loggerModule, const meta::Registry& registry)
    : loggerModule_(loggerModule), taskFactory_(taskFactory), registry_(registry) {}

std::string ServiceResolver::ClassName(std::type_index type) const {
    if (const meta::TypeInfo* info = registry_.Find(type)) return info->ShortName();
    return meta::RuntimeShortName(type);
}

std::string ServiceResolver::ClassName(const IService& provider) const { return ClassName(typeid(provider)); }

bool ServiceResolver::AddService(const ServiceType& serviceType) {
    if (!serviceType.IsService()) {
        CoreLogger::LogWarning(loggerModule_, [&] { return Format("cannot add incompatible type {0} to loader of {1}",
                                                     serviceType.Name(), "IService"); });
        return false;
    }
    if (IsServiceKnown(serviceType)) {
        CoreLogger::LogDebug(loggerModule_, [&] { return Format("service {0} already handled by this container", serviceType.Name()); });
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

void ServiceResolver::AddFactory(std::type_index providerClass, std::function<std::shared_ptr<IService>()> make) {
    foundation::Debugger::Assert(registry_.Find(providerClass) != nullptr,
                                 "a provider factory's class must be registered: " + meta::RuntimeShortName(providerClass));
    for (Factory& factory : providerFactories_) {
        if (factory.providerClass == providerClass) {
            factory.make = std::move(make);
            return;
        }
    }
    providerFactories_.push_back({providerClass, std::move(make)});
}

void ServiceResolver::AddProvider(std::shared_ptr<IService> provider, int priority) {
    if (!provider) return;
    if (IsProviderKnown(*provider)) {
        CoreLogger::LogDebug(loggerModule_, [&] { return Format("provider {0} already handled by this container", ClassName(*provider)); });
        return;
    }
    dormantProviders_.push_back({std::move(provider), priority});
}

int ServiceResolver::AddProviders(const std::vector<std::shared_ptr<IService>>& providers) {
    int added = 0;
    for (const auto& provider : providers) {
        if (!provider || IsProviderKnown(*provider)) continue;
        dormantProviders_.push_back({provider, 0});
        ++added;
    }
    return added;
}

bool ServiceResolver::IsProviderKnown(const IService& provider) const {
    auto same = [&](const std::shared_ptr<IService>& p) { return p.get() == &provider; };
    return IsDormant(provider) ||
           std::any_of(failedProviders_.begin(), failedProviders_.end(), same) ||
           std::any_of(activeProviders_.begin(), activeProviders_.end(), same);
}

bool ServiceResolver::IsServiceKnown(const ServiceType& serviceType) const {
    return serviceProviders_.contains(serviceType.Type()) ||
           std::find(unprovidedServices_.begin(), unprovidedServices_.end(), serviceType) != unprovidedServices_.end();
}

std::vector<std::shared_ptr<IService>> ServiceResolver::Providers() const {
    std::vector<std::shared_ptr<IService>> all;
    for (const auto& d : dormantProviders_) all.push_back(d.Provider);
    all.insert(all.end(), activeProviders_.begin(), activeProviders_.end());
    return all;
}

std::shared_ptr<IService> ServiceResolver::FetchService(const ServiceType& type) {
    if (auto it = serviceProviders_.find(type.Type()); it != serviceProviders_.end()) return it->second;
    if (std::find(unprovidedServices_.begin(), unprovidedServices_.end(), type) == unprovidedServices_.end()) {
        CoreLogger::LogNotice(loggerModule_, [&] { return Format("requested service {0} is not known to this container!", type.Name()); });
        return nullptr;
    }
    for (const auto& provider : activeProviders_) {
        if (!type.IsImplementedBy(*provider)) continue;
        CoreLogger::LogDebug(loggerModule_, [&] { return Format("adding service {0}, provided by {1}", type.Name(), ClassName(*provider)); });
        serviceProviders_[type.Type()] = provider;
        return provider;
    }
    return nullptr;
}

std::vector<ServiceResolver::ProviderWithPriority> ServiceResolver::Candidates(const ServiceType& type) const {
    std::vector<ProviderWithPriority> candidates;
    for (const auto& d : dormantProviders_) {
        if (type.IsImplementedBy(*d.Provider)) candidates.push_back(d);
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const ProviderWithPriority& a, const ProviderWithPriority& b) { return a.Priority < b.Priority; });
    return candidates;
}

bool ServiceResolver::FactoryImplements(const Factory& factory, const ServiceType& type) const {
    const meta::TypeInfo* info = registry_.Find(factory.providerClass);
    return info && info->Is(type.Type());
}

std::shared_ptr<IService> ServiceResolver::Activate(const ServiceType& type, const std::shared_ptr<IService>& provider,
                                                   bool wasDormant) {
    CoreLogger::LogDebug(loggerModule_, [&] { return Format("successfully iniialized provider {0} for service {1}", ClassName(*provider),
                                               type.Name()); });
    serviceProviders_[type.Type()] = provider;
    if (wasDormant) {
        std::erase_if(dormantProviders_, [&](const ProviderWithPriority& d) { return d.Provider == provider; });
    }
    activeProviders_.push_back(provider);
    std::erase(unprovidedServices_, type);
    return provider;
}

void ServiceResolver::DormantFailed(const ServiceType& type, const std::shared_ptr<IService>& provider) {
    CoreLogger::LogDebug(loggerModule_, [&] { return Format("failed to initalize provider {0} for service {1}", ClassName(*provider), type.Name()); });
    MarkFailed(provider);
}

void ServiceResolver::ProductFailed(const ServiceType& type) {
    CoreLogger::LogDebug(loggerModule_, [&] { return Format("failed to initalize provider for service {0}", type.Name()); });
}

std::shared_ptr<IService> ServiceResolver::NextProduct(const ServiceType& type, const std::vector<Factory>& factories,
                                                      size_t& next) const {
    while (next < factories.size()) {
        const Factory& factory = factories[next++];
        if (!FactoryImplements(factory, type)) continue;
        if (auto product = factory.make()) return product;
    }
    return nullptr;
}

bool ServiceResolver::IsDormant(const IService& provider) const {
    return std::any_of(dormantProviders_.begin(), dormantProviders_.end(),
                       [&](const ProviderWithPriority& d) { return d.Provider.get() == &provider; });
}

void ServiceResolver::MarkFailed(const std::shared_ptr<IService>& provider) {
    std::erase_if(dormantProviders_, [&](const ProviderWithPriority& d) { return d.Provider == provider; });
    failedProviders_.push_back(provider);
}

std::shared_ptr<IService> ServiceResolver::Get(const ServiceType& type) {
    if (auto found = FetchService(type)) return found;
    CoreLogger::LogDebug(loggerModule_, [&] { return Format("adding service {0}, now looking for provider...", type.Name()); });
    for (const ProviderWithPriority& candidate : Candidates(type)) {
        // A provider that a resolution over frames is initialising now is not initialised twice.
        if (initialising_.contains(candidate.Provider.get())) continue;
        // An exception from the initialiser leaves Get; the provider stays dormant.
        if (candidate.Provider->GetInitializer(*this)->Handle() == TaskEnding::Done) {
            return Activate(type, candidate.Provider, true);
        }
        DormantFailed(type, candidate.Provider);
    }
    const auto factories = providerFactories_;
    size_t next = 0;
    while (const auto product = NextProduct(type, factories, next)) {
        if (product->GetInitializer(*this)->Handle() == TaskEnding::Done) return Activate(type, product, false);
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
    CoreLogger::LogDebug(loggerModule_, [&] { return Format("adding service {0}, now looking for provider...", type.Name()); });
    auto pending = std::make_shared<PendingResolution>();
    pending->handlers.push_back(std::move(handler));
    pending_[type.Type()] = pending;
    auto task = taskFactory_.FromEnumerableAction([this, type]() { return ActivateServiceProvider(type); });
    task->Start(kNoTimeout);
}

void ServiceResolver::Answer(const ServiceType& type, TaskEnding ending, const std::shared_ptr<IService>& provider) {
    auto it = pending_.find(type.Type());
    if (it == pending_.end()) return;
    const std::shared_ptr<PendingResolution> pending = it->second;
    pending_.erase(it);
    for (const Handler& handler : pending->handlers) handler(ending, provider);
}

namespace {
// The ending of one initialiser, filled by its result handler.
struct InitWait {
    bool done = false;
    TaskEnding ending = TaskEnding::Cancelled;
};

std::shared_ptr<InitWait> StartInitializer(IService& provider, IServiceResolver& resolver) {
    auto wait = std::make_shared<InitWait>();
    provider.GetInitializer(resolver)->Start(
        [wait](TaskEnding ending) {
            wait->ending = ending;
            wait->done = true;
        },
        kNoTimeout);
    return wait;
}
}  // namespace

eng::Routine ServiceResolver::ActivateServiceProvider(ServiceType type) {
    // The candidates at the routine's first step: later changes to the dormant list do not count.
    const std::vector<ProviderWithPriority> candidates = Candidates(type);
    for (const ProviderWithPriority& candidate : candidates) {
        const std::shared_ptr<IService> provider = candidate.Provider;
        // Another resolution may have settled this provider while this one waited.
        if (!IsDormant(*provider)) {
            if (auto found = serviceProviders_.find(type.Type()); found != serviceProviders_.end()) {
                Answer(type, TaskEnding::Done, found->second);
                co_return;
            }
            continue;
        }
        initialising_.insert(provider.get());
        const auto wait = StartInitializer(*provider, *this);
        while (!wait->done) co_yield eng::NextFrame{};
        initialising_.erase(provider.get());
        if (wait->ending == TaskEnding::Done) {
            Answer(type, TaskEnding::Done, Activate(type, provider, true));
            co_return;
        }
        DormantFailed(type, provider);
    }
    const auto factories = providerFactories_;
    size_t next = 0;
    while (const auto product = NextProduct(type, factories, next)) {
        const auto wait = StartInitializer(*product, *this);
        while (!wait->done) co_yield eng::NextFrame{};
        if (wait->ending == TaskEnding::Done) {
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
            CoreLogger::LogDebug(loggerModule_, [&] { return Format("resolver will now provide for service {0} with {1}", type.Name(),
                                                       ClassName(*provider)); });
        }
    }
}

}  // namespace kernel
