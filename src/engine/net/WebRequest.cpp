/*
 * Holds one web exchange from its making to its outcome. Get and Post only store what to send;
 * Send hands the request to the current WebTransfers, which fills in the body and passes header
 * lines to TakeHeaderLine as they arrive. Finish then stores the error text and completes the
 * operation. WaitBlocking and Abort act through transfers_, which is set only while the exchange
 * runs.
 */
#include "engine/net/WebRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>

#include "engine/net/WebTransfers.h"

namespace eng {

namespace {

// The lengths are compared first, as std::equal reads as many characters of b as a has. The casts
// matter because tolower is undefined for negative char values.
bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

}  // namespace

WebRequest::WebRequest(std::string method, std::string url, std::string body, HeaderTable headers)
    : method_(std::move(method)),
      url_(std::move(url)),
      requestBody_(std::move(body)),
      requestHeaders_(std::move(headers)) {}

// libcurl does not copy the header list, so it is freed here and not when the transfer starts.
WebRequest::~WebRequest() {
    // A request is kept alive by its transfers while it runs, so here it has ended or never ran.
    if (headerList_) curl_slist_free_all(static_cast<curl_slist*>(headerList_));
}

std::shared_ptr<WebRequest> WebRequest::Get(std::string url, HeaderTable headers) {
    return std::shared_ptr<WebRequest>(
        new WebRequest("GET", std::move(url), {}, std::move(headers)));
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, std::string body,
                                             HeaderTable headers) {
    return std::shared_ptr<WebRequest>(
        new WebRequest("POST", std::move(url), std::move(body), std::move(headers)));
}

std::shared_ptr<WebRequest> WebRequest::Send() {
    // Needs a shared_ptr owner, which Get and Post ensure, the constructor being private.
    auto self = shared_from_this();
    if (sent_) return self;
    // Set before Start, which may already finish the request.
    sent_ = true;
    WebTransfers::Current().Start(self);
    return self;
}

bool WebRequest::WaitBlocking(std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // Without transfers_ the request was not started, so waiting could not help and the result is
    // false at once.
    while (!IsDone() && transfers_) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) break;
        // Waits in slices of at most 50 ms and moves the other exchanges on too. Reaching the
        // limit does not abort the request.
        transfers_->PollWaiting(static_cast<int>(std::min<long long>(left.count(), 50)));
    }
    return IsDone();
}

void WebRequest::Abort() {
    if (IsDone()) return;
    // Detached from libcurl first, so no callback reaches the request after it is marked done.
    if (transfers_) transfers_->Remove(*this);
    Finish("aborted");
}

// Reads the digits after the first space: "HTTP/1.1 404 Not Found" goes 4, 40, 404.
int WebRequest::StatusCode() const {
    const auto space = statusLine_.find(' ');
    if (space == std::string::npos) return 0;
    int code = 0;
    for (size_t i = space + 1;
         i < statusLine_.size() && std::isdigit(static_cast<unsigned char>(statusLine_[i])); ++i) {
        code = code * 10 + (statusLine_[i] - '0');
        // Stops at a fourth digit, long before the int could overflow.
        if (code > 999) return 0;
    }
    return code;
}

std::string WebRequest::ResponseHeader(std::string_view name) const {
    for (const auto& [key, value] : responseHeaders_) {
        if (SameName(key, name)) return value;
    }
    return {};
}

// Trimming takes off the line end, so the blank line that closes the headers comes out empty and
// is skipped.
void WebRequest::TakeHeaderLine(std::string_view line) {
    line = Trimmed(line);
    if (line.empty()) return;
    if (line.starts_with("HTTP/")) {
        // A new answer (after a 100 Continue or a redirect) replaces the headers of the last.
        responseHeaders_.clear();
        statusLine_ = std::string(line);
        responseHeaders_.emplace_back("STATUS", statusLine_);
        return;
    }
    // Splits at the first colon only, so a value such as a URL keeps its own.
    const auto colon = line.find(':');
    if (colon == std::string_view::npos) return;
    responseHeaders_.emplace_back(std::string(Trimmed(line.substr(0, colon))),
                                  std::string(Trimmed(line.substr(colon + 1))));
}

void WebRequest::Finish(std::string error) {
    // The first outcome stands; later calls change nothing.
    if (IsDone()) return;
    // The error is stored before Complete, so whoever resumes on completion can read it.
    error_ = std::move(error);
    transfers_ = nullptr;
    Complete();
}

}  // namespace eng
