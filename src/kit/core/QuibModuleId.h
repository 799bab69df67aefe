#pragma once
// The id a module is added with: none, a text, or a number. Its key (and binding name) is the text
// form; the empty text counts as no id, so such a module's bindings are unnamed.
#include <string>
#include <utility>

namespace kit {

class QuibModuleId {
public:
    QuibModuleId() = default;
    QuibModuleId(const char* text) : key_(text ? text : "") {}
    QuibModuleId(std::string text) : key_(std::move(text)) {}
    QuibModuleId(int number) : key_(std::to_string(number)) {}

    bool IsNone() const { return key_.empty(); }
    const std::string& Key() const { return key_; }
    friend bool operator==(const QuibModuleId&, const QuibModuleId&) = default;

private:
    std::string key_;
};

}  // namespace kit
