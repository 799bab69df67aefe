#pragma once
// What a JSON read needs besides the text: where it is (a path such as "items[2].key" for error
// lines), where errors go, and whether keys that match no field are errors. The engine derives
// from it to resolve object references and assets while it reads scenes and templates; plain
// records read with the base class.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace meta {

struct ReadError {
    std::string path;
    std::string message;
};

class ReadContext {
public:
    explicit ReadContext(bool unknownKeysAreErrors = false)
        : unknownKeysAreErrors_(unknownKeysAreErrors) {}
    virtual ~ReadContext() = default;
    ReadContext(const ReadContext&) = delete;
    ReadContext& operator=(const ReadContext&) = delete;

    // Records an error at the current path.
    void Error(std::string_view message);

    bool Failed() const { return errorCount_ > 0; }
    std::size_t ErrorCount() const { return errorCount_; }
    // The errors kept by the default OnError; a subclass that overrides OnError may keep none.
    const std::vector<ReadError>& Errors() const { return errors_; }
    // The first error as "path: message" (or the message alone at the top level).
    std::string FirstErrorText() const;

    bool UnknownKeysAreErrors() const { return unknownKeysAreErrors_; }

    // The current position, "a.b[3].c"; empty at the top level.
    std::string Path() const;

    // Marks one step down (an object key or an array index) for as long as it lives. Keys are
    // kept as views, so they must outlive the segment (field names and JSON keys do).
    class Segment {
    public:
        Segment(ReadContext& context, std::string_view key);
        Segment(ReadContext& context, std::size_t index);
        ~Segment() { context_.path_.pop_back(); }
        Segment(const Segment&) = delete;
        Segment& operator=(const Segment&) = delete;

    private:
        ReadContext& context_;
    };

protected:
    virtual void OnError(ReadError error) { errors_.push_back(std::move(error)); }

private:
    struct Step {
        std::string_view key;
        std::size_t index;
        bool isIndex;
    };
    std::vector<Step> path_;
    std::vector<ReadError> errors_;
    std::size_t errorCount_ = 0;
    bool unknownKeysAreErrors_;
};

}  // namespace meta
