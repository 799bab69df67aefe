/*
 * Builds the document tree by recursive descent over the reader's tokens. One root value is read,
 * then the reader confirms that nothing but blanks follows. Grammar is not checked here: the
 * reader throws on bad syntax, and the tree code relies on that.
 */
#include "foundation/json/JsonTokenParser.h"

#include "foundation/json/DataArray.h"
#include "foundation/json/DataObject.h"
#include "foundation/json/DataPrimitve.h"
#include "foundation/json/JsonTokenReader.h"

namespace foundation::json {

DataElementPtr JsonTokenParser::Parse(std::string_view text) const {
    JsonTokenReader reader(text);
    DataElementPtr root = ReadValue(reader);
    reader.ExpectEnd();
    return root;
}

DataElementPtr JsonTokenParser::ReadValue(JsonTokenReader& reader) {
    // Nesting is bounded by the reader's depth limit, so this recursion is too.
    switch (reader.Read()) {
        case JsonToken::Real:
        case JsonToken::Integer:
        case JsonToken::Boolean:
            return std::make_shared<DataPrimitve>(reader.Scalar());
        case JsonToken::String:
            return std::make_shared<DataPrimitve>(DataValue(std::string(reader.Text())));
        case JsonToken::StartObject: {
            auto object = std::make_shared<DataObject>();
            while (reader.Read() != JsonToken::EndObject) {
                // Copied before the value is read, because the next string token replaces the
                // reader's text.
                std::string key(reader.Text());
                // Repeated names: the last one wins. A null member is kept, empty.
                object->Put(std::move(key), ReadValue(reader));
            }
            return object;
        }
        case JsonToken::StartArray: {
            auto array = std::make_shared<DataArray>();
            while (true) {
                DataElementPtr item = ReadValue(reader);
                // An empty pointer stands for a null item or for the closing bracket, and the
                // reader's last token tells which. Null items are passed over, so [1,null,2] gives
                // two items.
                if (item) {
                    array->_list.push_back(std::move(item));
                } else if (reader.Token() == JsonToken::EndArray) {
                    return array;
                }
            }
        }
        default:
            return nullptr;
    }
}

}  // namespace foundation::json
