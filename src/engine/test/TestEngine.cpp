#include "engine/test/TestEngine.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <system_error>

namespace eng::test {

std::filesystem::path MakeTempFolder(const char* prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / prefix).string() + "-XXXXXX";
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    return pattern;
}

TestEngine::TestEngine(std::filesystem::path contentPath, std::filesystem::path dataPath) {
    EngineOptions options;
    options.contentPath = std::move(contentPath);
    if (dataPath.empty()) {
        ownedDataPath_ = MakeTempFolder();
        dataPath = ownedDataPath_;
    }
    options.dataPath = std::move(dataPath);
    engine_ = std::make_unique<Engine>(std::move(options));
}

TestEngine::TestEngine(EngineOptions options) {
    if (options.dataPath.empty()) {
        ownedDataPath_ = MakeTempFolder();
        options.dataPath = ownedDataPath_;
    }
    engine_ = std::make_unique<Engine>(std::move(options));
}

TestEngine::~TestEngine() {
    engine_.reset();
    if (!ownedDataPath_.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(ownedDataPath_, ec);
    }
}

std::filesystem::path TestEngine::Shutdown() {
    std::filesystem::path data = engine_->Options().dataPath;
    engine_.reset();
    return data;
}

void TestEngine::RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) engine_->StepFrame();
}

void TestEngine::RunSeconds(float seconds) {
    const int frames = static_cast<int>(std::ceil(seconds / engine_->Options().fixedStep - 1e-4f));
    RunFrames(frames);
}

bool TestEngine::RunUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        engine_->StepFrame();
    }
    return done();
}

}  // namespace eng::test
