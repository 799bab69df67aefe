#pragma once
// The device's vibration; a desktop has none, so it does nothing.
namespace eng {

class Vibration {
public:
    static void Vibrate() {}
};

}  // namespace eng
