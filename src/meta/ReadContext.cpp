#include "meta/ReadContext.h"

namespace meta {

void ReadContext::Error(std::string_view message) {
    ++errorCount_;
    OnError(ReadError{Path(), std::string(message)});
}

std::string ReadContext::FirstErrorText() const {
    if (errors_.empty()) return {};
    const ReadError& e = errors_.front();
    return e.path.empty() ? e.message : e.path + ": " + e.message;
}

std::string ReadContext::Path() const {
    std::string text;
    for (const Step& step : path_) {
        if (step.isIndex) {
            text += '[';
            text += std::to_string(step.index);
            text += ']';
        } else {
            if (!text.empty()) text += '.';
            text += step.key;
        }
    }
    return text;
}

ReadContext::Segment::Segment(ReadContext& context, std::string_view key) : context_(context) {
    context_.path_.push_back(Step{key, 0, false});
}

ReadContext::Segment::Segment(ReadContext& context, std::size_t index) : context_(context) {
    context_.path_.push_back(Step{{}, index, true});
}

}  // namespace meta
