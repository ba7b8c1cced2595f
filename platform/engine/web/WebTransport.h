#pragma once

#include "platform/engine/web/WebRequest.h"

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace engine {

// One transfer as the worker sees it. The request fields are written by the main thread
// before the transfer is handed over and only read afterwards; the outcome fields are
// written by the worker and read by the main thread only after `WebTransport::TakeFinished`
// returned the transfer (the transport's lock orders the two).
struct WebTransfer {
    // request
    std::string method;
    std::string url;
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
    long timeoutSeconds = 0;
    std::size_t maxBodyBytes = 0;

    // outcome
    WebRequestResult result = WebRequestResult::InProgress;
    long responseCode = 0;
    std::string error;
    std::string text;

    // the worker's working state
    void* easy = nullptr;
    void* headerList = nullptr;
    std::string statusLine;
    bool isBodyTooLarge = false;
    std::atomic<bool> abortRequested{false};

    // Keeps the request alive until its outcome is delivered (main thread only).
    std::shared_ptr<WebRequest> owner;
};

// The web worker: one thread running every transfer at once on a libcurl multi handle.
// Created on first use; its destructor (at exit) stops the thread and drops unfinished transfers.
class WebTransport {
public:
    static WebTransport& Instance();

    ~WebTransport();
    WebTransport(const WebTransport&) = delete;
    WebTransport& operator=(const WebTransport&) = delete;

    void Start(std::shared_ptr<WebTransfer> transfer);
    void Abort(const std::shared_ptr<WebTransfer>& transfer);
    // The transfers finished since the last call, in finishing order.
    std::vector<std::shared_ptr<WebTransfer>> TakeFinished();

private:
    WebTransport();
    void Run();
    void AddPending(std::vector<std::shared_ptr<WebTransfer>>& active);
    void CollectDone(std::vector<std::shared_ptr<WebTransfer>>& active);
    void Finish(const std::shared_ptr<WebTransfer>& transfer, int curlCode);

    void* multi = nullptr;
    std::mutex mutex;
    std::vector<std::shared_ptr<WebTransfer>> pending;
    std::vector<std::shared_ptr<WebTransfer>> finished;
    bool stopping = false;
    std::thread worker;
};

} // namespace engine
