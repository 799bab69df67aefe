#pragma once
// A service interface as a value, so that the resolver can keep lists of them: its type, its
// simple name for log lines, whether it is a service interface at all, and the test whether a
// provider implements it.
#include <string>
#include <type_traits>
#include <typeindex>

#include "kernel/interfaces/IService.h"
#include "meta/TypeName.h"

namespace kernel {

class ServiceType {
public:
    template <class T>
    static ServiceType Of() {
        ServiceType type(typeid(T), std::string(meta::ShortTypeName(meta::FullTypeName<T>())));
        if constexpr (std::is_base_of_v<IService, T>) {
            type.implementedBy_ = [](const IService& provider) {
                return dynamic_cast<const T*>(&provider) != nullptr;
            };
        }
        return type;
    }

    std::type_index Type() const { return type_; }
    const std::string& Name() const { return name_; }
    bool IsService() const { return implementedBy_ != nullptr; }
    bool IsImplementedBy(const IService& provider) const {
        return implementedBy_ && implementedBy_(provider);
    }
    friend bool operator==(const ServiceType& a, const ServiceType& b) {
        return a.type_ == b.type_;
    }

private:
    ServiceType(std::type_index type, std::string name) : type_(type), name_(std::move(name)) {}
    std::type_index type_;
    std::string name_;
    bool (*implementedBy_)(const IService&) = nullptr;
};

}  // namespace kernel
