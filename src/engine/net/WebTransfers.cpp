/*
 * Runs web requests on one libcurl multi handle, driven by a handler in the engine's Input phase.
 * Start sets up an easy handle, keeps the request in running_ and polls once; later polls let
 * libcurl call back into the request, and TakeFinished collects the ended transfers. The list's
 * shared pointers keep alive the requests whose buffers libcurl points into. A request therefore
 * leaves the list together with its easy handle, whether it ended, was removed or the engine went
 * away.
 */
#include "engine/net/WebTransfers.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>
#include <string>

#include "engine/Engine.h"
#include "engine/net/WebRequest.h"

namespace eng {

namespace {

// libcurl's global set-up must come before its other calls and happen once, however many engines
// are made.
void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Returning any other count than was given would make libcurl fail the transfer. A body may arrive
// in many pieces.
size_t OnBody(char* data, size_t size, size_t count, void* user) {
    static_cast<std::string*>(user)->append(data, size * count);
    return size * count;
}

}  // namespace

// libcurl calls back into the request; these reach its private parts.
struct WebRequestAccess {
    // libcurl passes one whole header line per call, without a closing zero, hence the explicit
    // length.
    static size_t OnHeader(char* data, size_t size, size_t count, void* user) {
        static_cast<WebRequest*>(user)->TakeHeaderLine(std::string_view(data, size * count));
        return size * count;
    }
};

WebTransfers::WebTransfers(Engine& engine) : engine_(engine) {
    GlobalInit();
    multi_ = curl_multi_init();
    // Read once here: later changes to the options have no effect, and realtime overrules
    // settleWeb.
    const bool settle = engine_.Options().settleWeb && !engine_.Options().realtime;
    phaseHandler_ = engine_.AddPhaseHandler(FramePhase::Input, [this, settle] {
        if (settle) {
            Settle();
        } else {
            Poll();
        }
    });
}

WebTransfers::~WebTransfers() {
    // The handler captures this, so it goes first.
    engine_.RemovePhaseHandler(phaseHandler_);
    // Moved out before the loop, so code run by a completion finds nothing running and cannot
    // change the list being walked.
    auto running = std::move(running_);
    running_.clear();
    for (auto& request : running) {
        auto* easy = static_cast<CURL*>(request->easy_);
        // Easy handles leave the multi handle before either is cleaned up, the order libcurl asks
        // for.
        curl_multi_remove_handle(static_cast<CURLM*>(multi_), easy);
        curl_easy_cleanup(easy);
        request->easy_ = nullptr;
        request->Finish("aborted: the engine went away");
    }
    curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

WebTransfers& WebTransfers::Current() { return Engine::Current().Subsystem<WebTransfers>(); }

void WebTransfers::Start(const std::shared_ptr<WebRequest>& request) {
    CURL* easy = curl_easy_init();
    if (!easy) return request->Finish("cannot make a transfer");
    curl_easy_setopt(easy, CURLOPT_URL, request->url_.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTP_VERSION, CURL_HTTP_VERSION_1_1);
    // Keeps libcurl from using signals, which would affect the whole process.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request->timeout_.count()));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &request->body_);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &WebRequestAccess::OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, request.get());
    // Only the protocols this engine speaks, also after a redirect.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https,file");
    if (request->method_ == "POST") {
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        // With the size given, a body containing zero bytes goes out whole.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(request->requestBody_.size()));
        // libcurl keeps this pointer without copying, so requestBody_ must not change while the
        // transfer runs.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request->requestBody_.data());
    }
    curl_slist* list = nullptr;
    for (const auto& [name, value] : request->requestHeaders_) {
        // "name;" is libcurl's way of sending a header with an empty value.
        list = curl_slist_append(list, (value.empty() ? name + ";" : name + ": " + value).c_str());
    }
    // Bodies go out at once, without a 100-continue round trip.
    if (request->method_ == "POST") list = curl_slist_append(list, "Expect:");
    // Stored before the transfer can be refused, so the request's destructor frees the list in
    // that case too.
    request->headerList_ = list;
    if (list) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, list);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, request->errorBuffer_.data());
    // Lets TakeFinished find the request from the easy handle alone.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, request.get());

    const CURLMcode added = curl_multi_add_handle(static_cast<CURLM*>(multi_), easy);
    if (added != CURLM_OK) {
        // The request has not been given the handle or entered in running_ yet, so cleaning up
        // here is enough.
        curl_easy_cleanup(easy);
        return request->Finish(curl_multi_strerror(added));
    }
    request->easy_ = easy;
    request->transfers_ = this;
    running_.push_back(request);
    // Starts the work now instead of at the next Input phase; the request may be done when Start
    // returns.
    Poll();
}

void WebTransfers::Remove(WebRequest& request) {
    auto* easy = static_cast<CURL*>(request.easy_);
    // No handle means the exchange is not running.
    if (!easy) return;
    curl_multi_remove_handle(static_cast<CURLM*>(multi_), easy);
    curl_easy_cleanup(easy);
    request.easy_ = nullptr;
    // Keeps the request alive until the caller is done with it.
    const auto self = request.shared_from_this();
    std::erase_if(running_, [&](const auto& r) { return r.get() == &request; });
}

void WebTransfers::Poll() {
    if (running_.empty()) return;
    int stillRunning = 0;
    curl_multi_perform(static_cast<CURLM*>(multi_), &stillRunning);
    TakeFinished();
}

void WebTransfers::PollWaiting(int milliseconds) {
    // With no transfers, curl_multi_poll would just sleep for the whole time.
    if (running_.empty()) return;
    curl_multi_poll(static_cast<CURLM*>(multi_), nullptr, 0, milliseconds, nullptr);
    Poll();
}

void WebTransfers::Settle() {
    // Only an upper limit for each wait: socket activity ends it sooner. The list is checked after
    // each round, so an exchange started by a completion is waited for as well.
    constexpr int kWaitMilliseconds = 50;
    while (!running_.empty()) PollWaiting(kWaitMilliseconds);
}

void WebTransfers::TakeFinished() {
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(static_cast<CURLM*>(multi_), &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        // Handle and result are copied out now, since the message is no longer valid once the
        // handle is removed.
        CURL* easy = message->easy_handle;
        const CURLcode result = message->data.result;
        WebRequest* raw = nullptr;
        curl_easy_getinfo(easy, CURLINFO_PRIVATE, &raw);
        // Compares addresses only, so raw is not followed unless the list still owns that request.
        const auto it = std::find_if(running_.begin(), running_.end(),
                                     [&](const auto& r) { return r.get() == raw; });
        if (it == running_.end()) continue;
        // A copy, not a reference: the erase below may drop the last other owner.
        const auto request = *it;
        running_.erase(it);
        curl_multi_remove_handle(static_cast<CURLM*>(multi_), easy);
        curl_easy_cleanup(easy);
        request->easy_ = nullptr;
        std::string error;
        if (result != CURLE_OK) {
            // Taken as a C string, so it ends at the first zero; copying all 256 characters would
            // never look empty, and the general text below would not be used.
            error = request->errorBuffer_.c_str();
            if (error.empty()) error = curl_easy_strerror(result);
        }
        // Comes last, when the request has left the list and its handle is gone. An HTTP status
        // such as 404 still gives an empty error, because the transfer itself succeeded.
        request->Finish(std::move(error));
    }
}

}  // namespace eng
