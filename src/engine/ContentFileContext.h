#pragma once
// Reading one content file of an asset kind whose body is a JSON record: the file is read and
// parsed, and every problem found while its fields are read is logged as an error that names the
// file and the field path. Asset values ({"asset": "path"}) are looked up in the file's asset
// bundle, else in the resources.
#include <optional>
#include <string>

#include "engine/AssetKinds.h"
#include "engine/ContentReadContext.h"
#include "meta/JsonFwd.h"

namespace eng {

class ContentFileContext : public ContentReadContext {
public:
    explicit ContentFileContext(const AssetSource& source);

protected:
    void OnError(meta::ReadError error) override;

private:
    std::string file_;
    std::shared_ptr<AssetLookup> bundle_;  // kept while the file is read
};

// The parsed JSON of the file; nullopt after logging why it could not be read.
std::optional<meta::Json> ReadContentJson(const AssetSource& source);

}  // namespace eng
