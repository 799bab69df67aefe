#pragma once
// The "connection" settings for the subsystems that show or compare them (the start command, the
// debug panel). One instance for the whole application.
#include <string>

#include "foundation/json/DataElement.h"

namespace online {

class ConfigurationService {
public:
    // Reads the "connection" document once.
    void Init();
    void PostConstruct() { Init(); }

    // The key's value as text; "N/A" when the document or the key is missing.
    std::string GetConfigParam(const std::string& key) const;
    std::string GetServerUrl() const { return GetConfigParam("server"); }

private:
    foundation::json::DataElementPtr connection_;
};

}  // namespace online
