/*
 * Builds HTTP requests, hands their fields to the transport and delivers the outcomes on the main
 * thread. A sent request and its transfer hold each other, which keeps the request alive until
 * Poll moves the owner out of the transfer. Until Poll sets the delivered flag, the getters give
 * neutral answers and leave the transfer's outcome fields alone, since the worker may still be
 * writing them. The pending count rises on sending and falls on delivery.
 */
#include "platform/engine/web/WebRequest.h"

#include "platform/engine/frame/Frame.h"
#include "platform/engine/system/Assert.h"
#include "platform/engine/system/Log.h"
#include "platform/engine/web/WebTransport.h"

#include <cctype>
#include <exception>

namespace engine {

namespace {

// error() and text() return references, so their empty answer needs an object that outlives the
// call.
const std::string EmptyText;

// Requests sent and not yet delivered (main thread only).
size_t pendingRequests = 0;

// Form encoding of one key or value: unreserved characters as they stand, space as '+', the rest %XX.
void AppendFormEncoded(std::string& out, const std::string& text) {
    static const char* hex = "0123456789ABCDEF";
    // Bytes are read as unsigned because isalnum must not get a negative value and the shift must
    // give an index from 0 to 15. '&' (0x26) becomes "%26".
    for (const unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out.push_back(static_cast<char>(c));
        } else if (c == ' ') {
            out.push_back('+');
        } else {
            out.push_back('%');
            out.push_back(hex[c >> 4]);
            out.push_back(hex[c & 15]);
        }
    }
}

} // namespace

WebRequest::WebRequest(std::string method, std::string url, std::string body)
    : requestMethod(std::move(method)), requestUrl(std::move(url)), requestBody(std::move(body)) {}

WebRequest::~WebRequest() = default;

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    // The constructor is private, so std::make_shared could not reach it.
    return std::shared_ptr<WebRequest>(new WebRequest("GET", std::move(url), {}));
}

std::shared_ptr<WebRequest> WebRequest::PostForm(std::string url, const FormFields& fields) {
    std::string body;
    for (const auto& [key, value] : fields) {
        // Even an empty key and value add '=', so the body is empty only before the first field.
        // {a, 1} and {b, x y} give "a=1&b=x+y".
        if (!body.empty()) {
            body.push_back('&');
        }
        AppendFormEncoded(body, key);
        body.push_back('=');
        AppendFormEncoded(body, value);
    }
    auto request = std::shared_ptr<WebRequest>(new WebRequest("POST", std::move(url), std::move(body)));
    request->SetRequestHeader("Content-Type", "application/x-www-form-urlencoded");
    return request;
}

std::shared_ptr<WebRequest> WebRequest::Put(std::string url, std::string body) {
    return std::shared_ptr<WebRequest>(new WebRequest("PUT", std::move(url), std::move(body)));
}

void WebRequest::SetRequestHeader(std::string name, std::string value) {
    FPS_ASSERT(transfer == nullptr, "headers are set before the request is sent");
    headers.emplace_back(std::move(name), std::move(value));
}

std::shared_ptr<WebRequestAsyncOperation>
WebRequest::SendWebRequest(std::function<void(WebRequest&)> onCompleted) {
    FPS_ASSERT(transfer == nullptr, "a web request is sent once");
    // Outcomes are delivered once per frame, at its input step (WebRequests::Poll).
    operation = std::make_shared<WebRequestAsyncOperation>(shared_from_this());
    completed = std::move(onCompleted);
    transfer = std::make_shared<WebTransfer>();
    transfer->method = requestMethod;
    transfer->url = requestUrl;
    transfer->body = requestBody;
    transfer->headers = headers;
    // A negative time-out counts as 0, which means no limit.
    transfer->timeoutSeconds = timeout > 0 ? timeout : 0;
    transfer->maxBodyBytes = maxBodyBytes;
    transfer->owner = shared_from_this();
    ++pendingRequests;
    WebTransport::Instance().Start(transfer);
    return operation;
}

void WebRequest::Abort() {
    // Does nothing before sending or after delivery.
    if (transfer != nullptr && !delivered) {
        WebTransport::Instance().Abort(transfer);
    }
}

bool WebRequest::isDone() const {
    return delivered;
}

WebRequestResult WebRequest::result() const {
    return delivered ? transfer->result : WebRequestResult::InProgress;
}

const std::string& WebRequest::error() const {
    return delivered ? transfer->error : EmptyText;
}

long WebRequest::responseCode() const {
    return delivered ? transfer->responseCode : 0;
}

const std::string& WebRequest::text() const {
    return delivered ? transfer->text : EmptyText;
}

void WebRequests::Poll() {
    if (pendingRequests == 0) {
        return; // nothing sent: the transport and its worker are not started for nothing
    }
    for (const auto& transfer : WebTransport::Instance().TakeFinished()) {
        // Taking the owner out ends the cycle between request and transfer; this local handle
        // keeps the request alive for the rest of the pass.
        std::shared_ptr<WebRequest> request = std::move(transfer->owner);
        --pendingRequests;
        if (request == nullptr) {
            continue;
        }
        // Set before the callback runs, so that the callback can already read the result, status
        // and text.
        request->delivered = true;
        // Moved out so that whatever the callback captured, perhaps a handle to this very request,
        // is released after the call.
        auto callback = std::move(request->completed);
        // One failing listener must not keep the other outcomes from being delivered.
        if (callback) {
            try {
                callback(*request);
            } catch (const std::exception& e) {
                Log::Error("Web request completion for \"" + request->url() + "\" failed: " + e.what());
            }
        }
        // The operation holds the request; completing it last lets waiters see the callback's effects.
        std::shared_ptr<WebRequestAsyncOperation> operation = std::move(request->operation);
        // Moving the operation out of the request also ended the cycle in which each held the
        // other.
        operation->SetProgress(1.0f);
        operation->Complete();
    }
}

size_t WebRequests::PendingCount() {
    return pendingRequests;
}

} // namespace engine
