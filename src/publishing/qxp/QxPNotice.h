#pragma once
// The plug-in layer's no-internet notice: one open at a time, closed by the back key.
#include <string>

namespace publishing {

class QxPNotice {
public:
    // Opens the notice from the resource template of that name (an empty object of that name
    // when the build has no such template).
    static void Show(const std::string& resource);
    static bool IsOpen();
    // Closes the open notice; false when none was open.
    static bool CloseOpen();
};

}  // namespace publishing
