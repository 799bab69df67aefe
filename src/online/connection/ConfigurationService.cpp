/*
 * Keeps the "connection" document read by Init and answers lookups in it as text.
 */
#include "online/connection/ConfigurationService.h"

#include "kernel/app/GameApplication.h"

namespace online {

void ConfigurationService::Init() {
    connection_ = kernel::GameApplication::GetConfiguration("connection");
}

// Before Init has run, every key yields the same "N/A" as a missing one.
std::string ConfigurationService::GetConfigParam(const std::string& key) const {
    if (!connection_ || connection_->IsNull() || !connection_->ContainsKey(key)) return "N/A";
    return foundation::json::DataElement::ToText(connection_->Item(key));
}

}  // namespace online
