// Builds a document from the tokens of a JsonTokenReader.
#pragma once

#include "foundation/json/IJsonParser.h"

namespace foundation::json {

class JsonTokenReader;

class JsonTokenParser final : public IJsonParser {
public:
    DataElementPtr Parse(std::string_view text) const override;

private:
    // The node of the value starting at the next token; an empty pointer for null and for a token
    // that starts no value (the end of an array, of an object or of the text).
    static DataElementPtr ReadValue(JsonTokenReader& reader);
};

}  // namespace foundation::json
