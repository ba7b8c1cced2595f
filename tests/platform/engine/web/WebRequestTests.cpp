/*
 * Drives WebRequest against a server in the same process and checks the result, status, text and
 * error it reports, as well as what the server received. Sending only starts a request; its
 * outcome reaches the test through WebRequests::Poll, called by PollUntilDone, by a test's own
 * loop or, in the last test, by way of the frame loop. Waits are bounded by a steady clock, so a
 * request that never finishes fails its test instead of hanging it.
 */
#include "platform/engine/web/WebRequest.h"

#include "tests/platform/engine/web/LocalHttpServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

using engine::WebRequest;
using engine::WebRequestResult;
using engine::WebRequests;
using testing_support::LocalHttpServer;

// Polls as the frame loop would until the request is delivered (bounded: 10 s).
void PollUntilDone(const WebRequest& request) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!request.isDone() && std::chrono::steady_clock::now() < end) {
        WebRequests::Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // A fatal assertion in a helper leaves only the helper: after a time-out the calling test goes
    // on and its own checks run too.
    ASSERT_TRUE(request.isDone()) << "no outcome for " << request.url();
}

TEST(WebRequest, AGetReturnsTheBodyAndStatusOnSuccess) {
    LocalHttpServer server;
    server.Set("/hello", {200, "{\"a\":1}", "application/json", 0});
    auto request = WebRequest::Get(server.Url("/hello"));
    request->SendWebRequest();
    PollUntilDone(*request);
    EXPECT_EQ(request->result(), WebRequestResult::Success);
    EXPECT_EQ(request->responseCode(), 200);
    EXPECT_EQ(request->text(), "{\"a\":1}");
    EXPECT_EQ(request->error(), "");
    // Fatal, because the next line indexes the first request.
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests()[0].method, "GET");
}

TEST(WebRequest, AnHttpErrorIsAProtocolErrorWithTheStatusLineAndKeepsTheBody) {
    LocalHttpServer server;
    // No route is Set, so the server falls back to its built-in 404 answer, whose body is the text
    // expected below.
    auto request = WebRequest::Get(server.Url("/missing"));
    request->SendWebRequest();
    PollUntilDone(*request);
    EXPECT_EQ(request->result(), WebRequestResult::ProtocolError);
    EXPECT_EQ(request->responseCode(), 404);
    EXPECT_EQ(request->error(), "HTTP/1.1 404 Not Found");
    EXPECT_EQ(request->text(), "no such page");
}

TEST(WebRequest, AnUnreachableHostIsAConnectionErrorWithoutStatus) {
    // No server is needed: the connection itself is meant to fail, so there is no HTTP status and
    // the code stays 0.
    auto request = WebRequest::Get(LocalHttpServer::UnreachableUrl());
    request->SendWebRequest();
    PollUntilDone(*request);
    EXPECT_EQ(request->result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(request->responseCode(), 0);
    EXPECT_FALSE(request->error().empty());
}

TEST(WebRequest, RunningOutOfTheTimeOutIsAConnectionError) {
    LocalHttpServer server;
    // The route answers after 5 s while the request gives up after 1. The bound of 4 s below shows
    // that the outcome came from the time-out and not from the late answer; the server's
    // destructor then cuts the rest of the delay short.
    server.Set("/slow", {200, "late", "text/plain", 5});
    auto request = WebRequest::Get(server.Url("/slow"));
    request->timeout = 1;
    const auto start = std::chrono::steady_clock::now();
    request->SendWebRequest();
    PollUntilDone(*request);
    EXPECT_EQ(request->result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(request->error(), "Request timeout");
    EXPECT_EQ(request->text(), "");
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(4));
}

TEST(WebRequest, AFormPostSendsTheFieldsFormEncoded) {
    LocalHttpServer server;
    server.Set("/form", {200, "ok", "text/plain", 0});
    // The value holds characters with a meaning in a form body: a raw & would start a second
    // field, and a raw space isn't allowed.
    auto request = WebRequest::PostForm(server.Url("/form"), {{"data", "{\"k\":\"a b&c\"}"}});
    request->SendWebRequest();
    PollUntilDone(*request);
    ASSERT_EQ(request->result(), WebRequestResult::Success);
    // Requests returns a temporary vector, so the entry is copied out of it; at(0) throws, and so
    // fails the test, if nothing was recorded.
    const auto seen = server.Requests().at(0);
    EXPECT_EQ(seen.method, "POST");
    EXPECT_EQ(seen.headers.at("content-type"), "application/x-www-form-urlencoded");
    // Traced through: { becomes %7B, each quote %22, the colon %3A, the space +, the & %26 and }
    // %7D, while letters and the = between name and value stay as they are.
    EXPECT_EQ(seen.body, "data=%7B%22k%22%3A%22a+b%26c%22%7D");
}

TEST(WebRequest, APutSendsTheRawBodyAndHeaders) {
    LocalHttpServer server;
    // A 201 checks that success isn't tied to the status 200 alone.
    server.Set("/upload", {201, "stored", "text/plain", 0});
    auto request = WebRequest::Put(server.Url("/upload"), "{\"x\":2}");
    request->SetRequestHeader("Content-Type", "application/json");
    request->SendWebRequest();
    PollUntilDone(*request);
    EXPECT_EQ(request->result(), WebRequestResult::Success);
    EXPECT_EQ(request->responseCode(), 201);
    const auto seen = server.Requests().at(0);
    EXPECT_EQ(seen.method, "PUT");
    EXPECT_EQ(seen.body, "{\"x\":2}");
    EXPECT_EQ(seen.headers.at("content-type"), "application/json");
}

TEST(WebRequest, TheOutcomeAppearsOnlyWhenPolledAndTheCallbackRunsInThePoll) {
    LocalHttpServer server;
    server.Set("/a", {200, "body", "text/plain", 0});
    auto request = WebRequest::Get(server.Url("/a"));
    int calls = 0;
    // The callback captures a local by reference, which holds because it runs inside Poll, on this
    // thread and while the test is still in scope.
    request->SendWebRequest([&calls](WebRequest& done) {
        ++calls;
        EXPECT_TRUE(done.isDone());
    });
    // Long enough for the worker to have finished; nothing shows until the poll.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Waits on the server's record instead of on the request, because polling here would deliver
    // the outcome the test wants to find still held back.
    while (server.Requests().empty() && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // The server records a request before it answers, so the response still needs a moment to
    // reach the client.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(request->isDone());
    EXPECT_EQ(request->result(), WebRequestResult::InProgress);
    EXPECT_EQ(calls, 0);
    PollUntilDone(*request);
    EXPECT_EQ(calls, 1);
    // One more poll after delivery must not run the callback again.
    WebRequests::Poll();
    EXPECT_EQ(calls, 1);
}

TEST(WebRequest, ARequestWhoseHandlesAreDroppedStillDeliversItsCallback) {
    LocalHttpServer server;
    server.Set("/a", {200, "kept", "text/plain", 0});
    std::string seen;
    // The only handle is a temporary that is gone at the end of this statement, so the pending
    // request has to be kept alive elsewhere until its callback has run.
    WebRequest::Get(server.Url("/a"))->SendWebRequest([&seen](WebRequest& done) { seen = done.text(); });
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // With no handle left to ask isDone, the loop watches the number of pending requests instead.
    while (WebRequests::PendingCount() > 0 && std::chrono::steady_clock::now() < end) {
        WebRequests::Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(seen, "kept");
}

TEST(WebRequest, AbortEndsASlowRequestAsAConnectionError) {
    LocalHttpServer server;
    // The 5 s delay makes sure that the answer can't arrive before the abort.
    server.Set("/slow", {200, "late", "text/plain", 5});
    auto request = WebRequest::Get(server.Url("/slow"));
    request->SendWebRequest();
    // Aborting doesn't replace polling: the outcome is still awaited through PollUntilDone.
    request->Abort();
    PollUntilDone(*request);
    EXPECT_EQ(request->result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(request->error(), "Request aborted");
}

TEST(WebRequest, ABodyPastItsCapEndsTheRequestAsAConnectionErrorWithNoText) {
    LocalHttpServer server;
    server.Set("/big", {200, std::string(1000, 'x'), "text/plain", 0});
    server.Set("/fits", {200, std::string(100, 'y'), "text/plain", 0});
    auto big = WebRequest::Get(server.Url("/big"));
    // With a cap of 100 bytes the body of 1000 fails and the one of exactly 100 passes, which pins
    // the limit as inclusive. A body over the cap leaves no partial text behind.
    big->maxBodyBytes = 100;
    big->SendWebRequest();
    auto fits = WebRequest::Get(server.Url("/fits"));
    fits->maxBodyBytes = 100;
    fits->SendWebRequest();
    // Both requests are under way together and Poll isn't tied to one of them, so fits may already
    // be done when its turn comes.
    PollUntilDone(*big);
    PollUntilDone(*fits);
    EXPECT_EQ(big->result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(big->error(), "Response body larger than 100 bytes");
    EXPECT_EQ(big->text(), "");
    EXPECT_EQ(fits->result(), WebRequestResult::Success);
    EXPECT_EQ(fits->text(), std::string(100, 'y')) << "a body of exactly the cap is whole";
}

TEST(WebRequest, OnlyWebAddressesAreFetched) {
    // A file address must end like a failed connection, with no file content in text; it too is
    // finished through polling.
    auto request = WebRequest::Get("file:///etc/passwd");
    request->SendWebRequest();
    PollUntilDone(*request);
    EXPECT_EQ(request->result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(request->text(), "");
}

} // namespace

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/frame/HeadlessDriver.h"

namespace {

// Runs a request from a coroutine and keeps what it saw in public fields for the test to read.
class FetchingBehaviour : public engine::Behaviour {
public:
    std::string url;
    std::string got;
    bool finished = false;

    void Start() override { StartCoroutine(Fetch(url)); }

    // The address is taken by value, so the coroutine's frame owns its copy across the suspension.
    engine::Routine Fetch(std::string address) {
        auto request = engine::WebRequest::Get(address);
        // The routine is suspended here until the request is delivered, so text is read only
        // afterwards; finished is set last, once got is filled.
        co_await request->SendWebRequest();
        got = request->text();
        finished = true;
    }
};

TEST(WebRequest, ARoutineAwaitsTheRequestAndTheFrameLoopDeliversIt) {
    LocalHttpServer server;
    server.Set("/r", {200, "from a routine", "text/plain", 0});
    auto carrier = engine::GameObject::Create("fetcher");
    auto fetcher = carrier->AddComponent<FetchingBehaviour>();
    // Set before the first frame runs, because Start passes url on to the routine.
    fetcher->url = server.Url("/r");
    engine::HeadlessDriver driver;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!fetcher->finished && std::chrono::steady_clock::now() < end) {
        // The test never calls Poll itself, so the request can only complete if running frames
        // delivers it.
        driver.RunFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_TRUE(fetcher->finished);
    EXPECT_EQ(fetcher->got, "from a routine");
    engine::Object::DestroyImmediate(carrier);
}

} // namespace
