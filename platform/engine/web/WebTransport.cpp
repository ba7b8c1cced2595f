/*
 * Runs the transfers on one worker thread around a libcurl multi handle. Start queues a transfer
 * and wakes the worker, which moves it to a list of its own, drives it and turns the curl code and
 * HTTP status into an outcome for TakeFinished to collect. The mutex guards the two shared lists
 * and the stop flag. While the worker runs, other threads make just one call on the multi handle,
 * curl_multi_wakeup, which libcurl allows from any thread.
 */
#include "platform/engine/web/WebTransport.h"

#include <algorithm>
#include <cctype>
#include <string>

#include <curl/curl.h>

namespace engine {

namespace {

// How long the worker sleeps in one wait when nothing happens (milliseconds); a new
// transfer or an abort wakes it at once.
constexpr int IdleWaitMilliseconds = 200;

// A body past the transfer's cap stops the transfer (a short count is a write error to libcurl).
size_t WriteBody(char* data, size_t size, size_t count, void* user) {
    auto& transfer = *static_cast<WebTransfer*>(user);
    // The subtraction gives the room left, and the min keeps it from wrapping below zero. With a
    // cap of 100 and 90 bytes stored, a chunk of 10 still fits and one of 11 ends the transfer.
    if (size * count > transfer.maxBodyBytes - std::min(transfer.maxBodyBytes, transfer.text.size())) {
        transfer.isBodyTooLarge = true;
        return 0;
    }
    transfer.text.append(data, size * count);
    return size * count;
}

// Redirects never leave https: an answer asked for over TLS must not come back in the clear.
const char* RedirectProtocolsFor(const std::string& url) {
    const bool isHttps = url.size() >= 8 && std::equal(url.begin(), url.begin() + 8, "https://",
                                                       [](char a, char b) { return std::tolower(a) == b; });
    return isHttps ? "https" : "http,https";
}

// Keeps the status line of the last response ("HTTP/1.1 404 Not Found"), the reason text of an HTTP error.
size_t ReadHeader(char* data, size_t size, size_t count, void* user) {
    // libcurl hands over one header line per call without a terminating zero, hence the explicit
    // length. After a redirect the next response's status line replaces the earlier one.
    std::string line(data, size * count);
    if (line.rfind("HTTP/", 0) == 0) {
        while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) {
            line.pop_back();
        }
        static_cast<WebTransfer*>(user)->statusLine = std::move(line);
    }
    return size * count;
}

// The handle keeps raw pointers to the transfer and to its body, which libcurl does not copy. The
// transfer must therefore stay alive, with its body unchanged, until ReleaseEasy.
CURL* MakeEasy(WebTransfer& transfer) {
    CURL* easy = curl_easy_init();
    curl_easy_setopt(easy, CURLOPT_URL, transfer.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
    // Keeps libcurl from using signals, which do not mix with a multi-threaded program.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Only web addresses: no file:, no other protocol, also not through a redirect.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, RedirectProtocolsFor(transfer.url));
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, transfer.timeoutSeconds);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, WriteBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, ReadHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &transfer);
    if (transfer.method == "POST" || transfer.method == "PUT") {
        // The explicit size lets a body with zero bytes in it go out whole. Setting the post
        // fields makes the request a POST; for PUT, only the method word is then replaced.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer.body.size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer.body.c_str());
        if (transfer.method == "PUT") {
            curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, "PUT");
        }
    }
    curl_slist* list = nullptr;
    for (const auto& [name, value] : transfer.headers) {
        list = curl_slist_append(list, (name + ": " + value).c_str());
    }
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, list);
    // libcurl reads the list during the transfer without copying it, so it is kept here for
    // ReleaseEasy to free.
    transfer.headerList = list;
    return easy;
}

void ReleaseEasy(CURLM* multi, WebTransfer& transfer) {
    // The handle leaves the multi handle before it is cleaned up, and the header list is freed
    // once no handle refers to it. The nulled pointers make a second call harmless.
    if (transfer.easy != nullptr) {
        curl_multi_remove_handle(multi, static_cast<CURL*>(transfer.easy));
        curl_easy_cleanup(static_cast<CURL*>(transfer.easy));
        transfer.easy = nullptr;
    }
    curl_slist_free_all(static_cast<curl_slist*>(transfer.headerList));
    transfer.headerList = nullptr;
}

} // namespace

WebTransport& WebTransport::Instance() {
    static WebTransport transport;
    return transport;
}

WebTransport::WebTransport() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi = curl_multi_init();
    // Started last, because Run uses the multi handle from its first pass.
    worker = std::thread([this] { Run(); });
}

WebTransport::~WebTransport() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    // Cuts the worker's wait short. The join must come before the cleanup, as the worker uses the
    // multi handle until Run returns.
    curl_multi_wakeup(static_cast<CURLM*>(multi));
    worker.join();
    curl_multi_cleanup(static_cast<CURLM*>(multi));
}

void WebTransport::Start(std::shared_ptr<WebTransfer> transfer) {
    {
        std::lock_guard lock(mutex);
        pending.push_back(std::move(transfer));
    }
    // A wake-up sent while the worker is not waiting makes its next wait return at once, so the
    // new transfer is not left for the full idle time.
    curl_multi_wakeup(static_cast<CURLM*>(multi));
}

void WebTransport::Abort(const std::shared_ptr<WebTransfer>& transfer) {
    // Only raises a flag, without the lock since it is atomic; the worker ends the transfer in
    // CollectDone. A transfer already on the finished list keeps its outcome.
    transfer->abortRequested = true;
    curl_multi_wakeup(static_cast<CURLM*>(multi));
}

std::vector<std::shared_ptr<WebTransfer>> WebTransport::TakeFinished() {
    std::lock_guard lock(mutex);
    std::vector<std::shared_ptr<WebTransfer>> done;
    done.swap(finished);
    return done;
}

void WebTransport::Run() {
    CURLM* handle = static_cast<CURLM*>(multi);
    std::vector<std::shared_ptr<WebTransfer>> active;
    while (true) {
        {
            std::lock_guard lock(mutex);
            if (stopping) {
                break;
            }
        }
        AddPending(active);
        int running = 0;
        curl_multi_perform(handle, &running);
        // Collecting before the wait hands over transfers that ended in this pass without an idle
        // delay.
        CollectDone(active);
        curl_multi_poll(handle, nullptr, 0, IdleWaitMilliseconds, nullptr);
    }
    // Transfers still running at shutdown are released without an outcome, before the destructor
    // cleans up the multi handle.
    for (const auto& transfer : active) {
        ReleaseEasy(handle, *transfer);
    }
}

void WebTransport::AddPending(std::vector<std::shared_ptr<WebTransfer>>& active) {
    std::vector<std::shared_ptr<WebTransfer>> starting;
    {
        std::lock_guard lock(mutex);
        // The swap keeps the lock short: handles are built after it is released, so Start does not
        // wait for that.
        starting.swap(pending);
    }
    for (auto& transfer : starting) {
        transfer->easy = MakeEasy(*transfer);
        curl_multi_add_handle(static_cast<CURLM*>(multi), static_cast<CURL*>(transfer->easy));
        active.push_back(std::move(transfer));
    }
}

void WebTransport::CollectDone(std::vector<std::shared_ptr<WebTransfer>>& active) {
    CURLM* handle = static_cast<CURLM*>(multi);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(handle, &left)) {
        if (message->msg != CURLMSG_DONE) {
            continue;
        }
        WebTransfer* raw = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &raw);
        // Copied out now, because the message is no longer valid once Finish removes the handle.
        const int code = message->data.result;
        auto found =
            std::find_if(active.begin(), active.end(), [raw](const auto& t) { return t.get() == raw; });
        if (found != active.end()) {
            std::shared_ptr<WebTransfer> transfer = std::move(*found);
            active.erase(found);
            Finish(transfer, code);
        }
    }
    // Transfers completed above have already left the list, so none is finished twice.
    for (auto it = active.begin(); it != active.end();) {
        if ((*it)->abortRequested) {
            std::shared_ptr<WebTransfer> transfer = std::move(*it);
            it = active.erase(it);
            Finish(transfer, CURLE_ABORTED_BY_CALLBACK);
        } else {
            ++it;
        }
    }
}

void WebTransport::Finish(const std::shared_ptr<WebTransfer>& transfer, int curlCode) {
    const auto code = static_cast<CURLcode>(curlCode);
    long status = 0;
    // The status has to be read before ReleaseEasy destroys the handle.
    curl_easy_getinfo(static_cast<CURL*>(transfer->easy), CURLINFO_RESPONSE_CODE, &status);
    ReleaseEasy(static_cast<CURLM*>(multi), *transfer);
    if (transfer->abortRequested || code != CURLE_OK) {
        transfer->text.clear(); // a cut-off body is no answer
    }
    if (transfer->abortRequested) {
        transfer->result = WebRequestResult::ConnectionError;
        transfer->error = "Request aborted";
    } else if (transfer->isBodyTooLarge) {
        // Tested before the curl code, which would only report a write error here.
        transfer->result = WebRequestResult::ConnectionError;
        transfer->error = "Response body larger than " + std::to_string(transfer->maxBodyBytes) + " bytes";
    } else if (code == CURLE_OPERATION_TIMEDOUT) {
        transfer->result = WebRequestResult::ConnectionError;
        transfer->error = "Request timeout";
    } else if (code != CURLE_OK) {
        transfer->result = WebRequestResult::ConnectionError;
        transfer->error = curl_easy_strerror(code);
    } else if (status >= 400) {
        // The text is kept, so a 404 still delivers its body. The status is stored only in this
        // branch and the next; the connection errors above leave it at 0.
        transfer->result = WebRequestResult::ProtocolError;
        transfer->responseCode = status;
        transfer->error =
            transfer->statusLine.empty() ? "HTTP/1.1 " + std::to_string(status) : transfer->statusLine;
    } else {
        transfer->result = WebRequestResult::Success;
        transfer->responseCode = status;
    }
    // The transfer is published last, when its outcome is fully written; from here on the main
    // thread may read it.
    std::lock_guard lock(mutex);
    finished.push_back(transfer);
}

} // namespace engine
