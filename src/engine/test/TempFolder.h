#pragma once
// A fresh, empty temporary folder for a test, removed with all it holds when the object goes.
// Whatever writes into it (an engine saving its preferences on quit) must be gone first.
#include <filesystem>

namespace eng::test {

class TempFolder {
public:
    explicit TempFolder(const char* prefix = "glimmer-test");
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& relative) const {
        return path_ / relative;
    }

private:
    std::filesystem::path path_;
};

}  // namespace eng::test
