#pragma once
// Where an animator's layer is: its state and how far it has played.
#include <string_view>

namespace eng {

struct AnimStateInfo {
    int fullPathHash = 0;  // hash of "Base Layer." + name
    int nameHash = 0;
    float normalizedTime = 0;  // play time / clip length; past 1 on looping clips; 1 for length 0
    float length = 0;          // seconds: clip length / |state speed|
    bool loop = false;

    // Whether `name` is the state's name or full path.
    bool IsName(std::string_view name) const;
};

}  // namespace eng
