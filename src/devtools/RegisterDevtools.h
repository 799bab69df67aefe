#pragma once
namespace meta {
class Registry;
}

namespace devtools {

// The developer tools' types: the debug canvas and panel, the log consoles, the frame-rate and
// build-info displays; and installs the on-screen debug log behind kernel::IDebugLog.
void RegisterDevtools(meta::Registry& registry);

}  // namespace devtools
