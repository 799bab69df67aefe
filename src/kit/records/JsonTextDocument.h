#pragma once
// A key-value document kept as JSON text in a record's field: parsed from the text on first use and
// kept for the run, until the record is replaced (a sync) and the document is dropped to be parsed
// again. Text that is not a JSON object gives an empty document, with a warning naming the owner;
// the text itself stays until the owner writes the document back.
#include <memory>
#include <string>

#include "meta/JsonFwd.h"

namespace kit {

class JsonTextDocument {
public:
    // `owner` begins the warning, e.g. "QuibGlobalRecordModel->JsData".
    explicit JsonTextDocument(std::string owner);
    ~JsonTextDocument();

    // The document of `text`, parsed on the first call after construction or Reset.
    meta::Json& Of(const std::string& text);
    void Reset() { parsed_ = false; }

private:
    std::string owner_;
    std::unique_ptr<meta::Json> document_;  // held apart, so that this header needs no JSON library
    bool parsed_ = false;
};

}  // namespace kit
