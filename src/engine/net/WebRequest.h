#pragma once
// An HTTP (or file://) exchange over libcurl's multi interface. Send() starts it; the engine's
// transfers are taken in once per frame (the Input phase), so a routine can co_yield the request
// and resume once it is done. WaitBlocking drives the transfers on the calling thread instead,
// for callers that may not yield a frame. Main thread only.
//
// The outcome: Error() is the transport's error text (empty when an answer came, whatever its
// HTTP status); DownloadedBytes() counts the body bytes received, also of a failed exchange;
// ResponseHeaders() lists the answer's headers in the order received, the status line first
// under the key "STATUS" (as the game's status evaluation reads it). HTTP/1.1 is always used.
#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/AsyncOperation.h"

namespace eng {

class WebTransfers;

class WebRequest : public AsyncOperation, public std::enable_shared_from_this<WebRequest> {
public:
    using Header = std::pair<std::string, std::string>;
    using HeaderTable = std::vector<Header>;

    // An exchange that is never answered ends with a time-out error after this long.
    static constexpr std::chrono::milliseconds kDefaultTimeout{30000};

    static std::shared_ptr<WebRequest> Get(std::string url, HeaderTable headers = {});
    // The body goes out as given; the headers in the given order.
    static std::shared_ptr<WebRequest> Post(std::string url, std::string body, HeaderTable headers);

    ~WebRequest() override;
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    // Before Send: the longest the whole exchange may take.
    void SetTimeout(std::chrono::milliseconds timeout) { timeout_ = timeout; }
    // Starts the exchange; once only. Returns the request, so that a routine can write
    // co_yield WebRequest::Get(url)->Send().
    std::shared_ptr<WebRequest> Send();
    // Drives the transfers on this thread until the request is done or `limit` has passed;
    // true when it is done.
    bool WaitBlocking(std::chrono::milliseconds limit);
    // Ends a running exchange as failed ("aborted"); nothing once it is done.
    void Abort();

    const std::string& Url() const { return url_; }
    const std::string& Method() const { return method_; }
    bool IsSent() const { return sent_; }

    const std::string& Error() const { return error_; }
    std::size_t DownloadedBytes() const { return body_.size(); }
    const std::string& Text() const { return body_; }
    std::string_view Bytes() const { return body_; }
    const HeaderTable& ResponseHeaders() const { return responseHeaders_; }
    // "HTTP/1.1 200 OK" as received; empty when no answer came (or for file://).
    const std::string& StatusLine() const { return statusLine_; }
    // The number of the status line; 0 without one.
    int StatusCode() const;
    // The first value of a response header, names compared without case; empty when absent.
    std::string ResponseHeader(std::string_view name) const;

private:
    friend class WebTransfers;
    friend struct WebRequestAccess;
    WebRequest(std::string method, std::string url, std::string body, HeaderTable headers);
    void TakeHeaderLine(std::string_view line);
    void Finish(std::string error);

    std::string method_;
    std::string url_;
    std::string requestBody_;
    HeaderTable requestHeaders_;
    std::chrono::milliseconds timeout_ = kDefaultTimeout;
    bool sent_ = false;
    WebTransfers* transfers_ = nullptr;
    void* easy_ = nullptr;                              // the CURL handle while the exchange runs
    void* headerList_ = nullptr;                        // its curl_slist
    std::string errorBuffer_ = std::string(256, '\0');  // libcurl's detailed error text
    std::string error_;
    std::string body_;
    HeaderTable responseHeaders_;
    std::string statusLine_;
};

}  // namespace eng
