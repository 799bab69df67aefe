#pragma once
// Configuration documents through the service interface.
#include <string>

#include "foundation/json/DataElement.h"
#include "kernel/interfaces/IService.h"

namespace kernel {

class IConfigurationService : public virtual IService {
public:
    // The merged document "Config/" + id, or the shared Null element.
    virtual foundation::json::DataElementPtr GetConfiguration(const std::string& id) = 0;
};

}  // namespace kernel
