#include "foundation/test/LogCapture.h"

namespace foundation::test {

LogCapture::LogCapture() : previous_(CoreLogger::Provider()) { CoreLogger::SetProvider(this); }

LogCapture::~LogCapture() {
    if (CoreLogger::Provider() == this) CoreLogger::SetProvider(previous_);
}

int LogCapture::Count(std::string_view fragment) const {
    int n = 0;
    for (const Line& line : lines_) n += line.message.find(fragment) != std::string::npos;
    return n;
}

CoreLogger::Sink LogCapture::SinkFor(int severity) {
    return [this, severity](std::string_view module, std::string_view message) {
        lines_.push_back({severity, std::string(module), std::string(message)});
    };
}

LoggerSandbox::LoggerSandbox()
    : enabled_(CoreLogger::Enabled()), provider_(CoreLogger::Provider()) {
    const CoreLogger::State& state = CoreLogger::S();
    modules_.assign(state.modules.begin(), state.modules.begin() + state.count);
}

LoggerSandbox::~LoggerSandbox() {
    CoreLogger::State& state = CoreLogger::S();
    for (int i = 0; i < CoreLogger::MaxModules; ++i) {
        state.modules[i] =
            i < static_cast<int>(modules_.size()) ? modules_[i] : CoreLogger::Module{};
    }
    state.count = static_cast<int>(modules_.size());
    state.byName.Clear();
    for (int i = 0; i < state.count; ++i)
        state.byName.SetItem(state.modules[i].Name, &state.modules[i]);
    CoreLogger::SetEnabled(enabled_);
    if (state.provider != provider_) CoreLogger::Install(state, provider_);
}

}  // namespace foundation::test
