#pragma once

#include "platform/engine/routine/AsyncOperation.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct WebTransfer;
class WebRequest;

// The transfer of a sent request as an operation a routine can await
// (`co_await request->SendWebRequest()`); done when the outcome is delivered.
class WebRequestAsyncOperation : public AsyncOperation {
public:
    explicit WebRequestAsyncOperation(std::shared_ptr<WebRequest> request) : webRequest(std::move(request)) {}
    const std::shared_ptr<WebRequest> webRequest;
};

enum class WebRequestResult : int32_t {
    InProgress = 0,
    Success = 1,
    // No answer: the host could not be reached, the time-out ran out or the request was aborted.
    ConnectionError = 2,
    // The server answered with an HTTP error status (400 and above).
    ProtocolError = 3,
};

// One HTTP request. It is made and read on the main thread; the transfer runs on the
// engine's web worker thread, and its outcome becomes visible here only when the frame
// loop polls (`WebRequests::Poll`), so a request never changes under a reader's feet.
// A request that was sent stays alive until its outcome has been delivered, also when
// its maker drops every handle.
class WebRequest : public std::enable_shared_from_this<WebRequest> {
public:
    using FormFields = std::vector<std::pair<std::string, std::string>>;

    static std::shared_ptr<WebRequest> Get(std::string url);
    // A POST whose body is the form-encoded fields (application/x-www-form-urlencoded).
    static std::shared_ptr<WebRequest> PostForm(std::string url, const FormFields& fields);
    // A PUT whose body is `body` as it stands.
    static std::shared_ptr<WebRequest> Put(std::string url, std::string body);

    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    // setup (before SendWebRequest)
    void SetRequestHeader(std::string name, std::string value);
    // Whole-request time-out in seconds; 0 (the default) sets none. Running out is a connection error.
    int timeout = 0;
    // A longer response body ends the request as a connection error (a server that never stops
    // sending must not fill the memory).
    std::size_t maxBodyBytes = DefaultMaxBodyBytes;
    static constexpr std::size_t DefaultMaxBodyBytes = 32u << 20;

    // Starts the transfer. `onCompleted` runs on the main thread, inside the poll that
    // delivers the outcome (the frame loop polls at its input step), before the returned
    // operation completes. Sending twice is a programmer error.
    std::shared_ptr<WebRequestAsyncOperation>
    SendWebRequest(std::function<void(WebRequest&)> onCompleted = {});
    // Ends a transfer under way; it completes as a connection error at the next poll.
    void Abort();

    // outcome (main thread)
    const std::string& url() const { return requestUrl; }
    const std::string& method() const { return requestMethod; }
    bool isSent() const { return transfer != nullptr; }
    bool isDone() const;
    WebRequestResult result() const;
    // The reason of a connection or protocol error ("" on success).
    const std::string& error() const;
    // The HTTP status; 0 while running or when no answer came.
    long responseCode() const;
    // The response body as text (also for a protocol error).
    const std::string& text() const;

private:
    WebRequest(std::string method, std::string url, std::string body);
    friend class WebRequests;

    std::string requestMethod;
    std::string requestUrl;
    std::string requestBody;
    std::vector<std::pair<std::string, std::string>> headers;
    std::shared_ptr<WebTransfer> transfer;
    std::function<void(WebRequest&)> completed;
    std::shared_ptr<WebRequestAsyncOperation> operation;
    bool delivered = false;
};

// The main-thread side of the web worker.
class WebRequests {
public:
    // Delivers every transfer that finished since the last poll, in the order they
    // finished, and runs their completion callbacks. The frame loop calls it once per frame.
    static void Poll();
    // Requests sent and not yet delivered.
    static size_t PendingCount();
};

} // namespace engine
