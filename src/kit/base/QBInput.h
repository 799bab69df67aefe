#pragma once
// Keyboard queries of the tool family; a touch game has no keys to ask about.
namespace kit {

class QBInput {
public:
    [[nodiscard]] static bool GetKeyDown(int code) {
        (void)code;
        return false;
    }
    [[nodiscard]] static bool Test() { return false; }
};

}  // namespace kit
