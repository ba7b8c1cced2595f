/*
 * Runs the HTTP client and the country lookup against a local server, so requests, replies and
 * callbacks are real but stay on this machine. A test sets the routes, starts a request and then
 * calls PollUntilIdle, because answers are delivered only while the request queue is polled.
 * Afterwards it compares what the callbacks collected with what the server recorded. The country
 * tests also redirect the lookup's static addresses to that server and restore them at the end.
 */
#include "services/http/HttpClient.h"

#include "platform/engine/web/WebRequest.h"
#include "services/http/Geo.h"
#include "tests/platform/engine/web/LocalHttpServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

namespace {

using game::Geo;
using game::HttpClient;
using game::HttpMethod;
using testing_support::LocalHttpServer;

// Polls as the frame loop does until every request was delivered (bounded: 10 s).
void PollUntilIdle() {
    // The deadline turns a request that never finishes into a failed assertion. That assertion
    // leaves only this function, so the calling test goes on with its own checks.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (engine::WebRequests::PendingCount() > 0 && std::chrono::steady_clock::now() < end) {
        engine::WebRequests::Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_EQ(engine::WebRequests::PendingCount(), 0u);
}

struct Item {
    int32_t count = 0;
};
// Found by the JSON library through the argument's namespace. It throws when "count" is missing or
// the value is not an object, which the row with data of another shape relies on.
void from_json(const nlohmann::json& json, Item& item) {
    item.count = json.at("count").get<int32_t>();
}

// The callback gets plain text either way: the body on success, the status line on a 404. Waiting
// between the two requests fixes the order of the answers.
TEST(HttpClient, ARequestHandsTheBodyOrTheErrorTextToItsCallbackOnce) {
    LocalHttpServer server;
    server.Set("/ok", {200, "body text", "text/plain", 0});
    std::vector<std::string> answers;
    HttpClient::Request(server.Url("/ok"), "", HttpMethod::Get,
                        [&answers](const std::string& t) { answers.push_back(t); });
    PollUntilIdle();
    HttpClient::Request(server.Url("/gone"), "", HttpMethod::Get,
                        [&answers](const std::string& t) { answers.push_back(t); });
    PollUntilIdle();
    EXPECT_EQ(answers, (std::vector<std::string>{"body text", "HTTP/1.1 404 Not Found"}));
}

TEST(HttpClient, APostSendsItsJsonTextAsTheFormFieldData) {
    LocalHttpServer server;
    server.Set("/post", {200, "ok", "text/plain", 0});
    HttpClient::Post(server.Url("/post"), nlohmann::json{{"a", 1}}, [](const std::string&) {});
    PollUntilIdle();
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests()[0].method, "POST");
    // This is {"a":1} percent-encoded as a form value: %7B and %7D are the braces, %22 the quotes
    // and %3A the colon.
    EXPECT_EQ(server.Requests()[0].body, "data=%7B%22a%22%3A1%7D");
}

TEST(HttpClient, TheJsonUploadIsAPutAndIsSilentOnErrors) {
    LocalHttpServer server;
    server.Set("/put", {200, "stored", "application/json", 0});
    std::vector<std::string> answers;
    // The explicit std::string picks the overload that uploads raw text with PUT; the JSON object
    // in the test above goes to the one that sends a form with POST.
    HttpClient::Post(server.Url("/put"), std::string("{\"x\":1}"),
                     [&answers](const std::string& t) { answers.push_back(t); });
    HttpClient::PostJson(LocalHttpServer::UnreachableUrl(), "{}",
                         [&answers](const std::string& t) { answers.push_back(t); });
    HttpClient::PostJson(server.Url("/missing"), "{}",
                         [&answers](const std::string& t) { answers.push_back(t); });
    PollUntilIdle();
    // The unreachable address and the 404 must add nothing here, unlike Request, which hands its
    // error text to the callback.
    EXPECT_EQ(answers, (std::vector<std::string>{"stored"}));
    EXPECT_EQ(server.Requests()[0].method, "PUT");
    EXPECT_EQ(server.Requests()[0].headers.at("content-type"), "application/json");
}

// An envelope holds "ecode" and "data". With code 0 and a matching shape the data becomes the
// item; text in "data" becomes the message and leaves the item at its default count of 0. Input
// that does not parse gives UnreadableResponse with the whole input as its message, so an HTTP
// error line passes through unchanged.
TEST(HttpClient, EnvelopesAreDecodedByTheirErrorCode) {
    struct Row {
        const char* name;
        const char* json;
        int32_t code;
        const char* message;
        int32_t count;
    };
    const Row rows[] = {
        {"success", R"({"ecode":0,"data":{"count":7}})", 0, "", 7},
        {"error with text", R"({"ecode":3,"data":"no such user"})", 3, "no such user", 0},
        {"data of another shape", R"({"ecode":0,"data":"oops"})", 0, "oops", 0},
        {"malformed", R"({"ecode":0,"data":)", HttpClient::UnreadableResponse, R"({"ecode":0,"data":)", 0},
        {"an error page", "HTTP/1.1 404 Not Found", HttpClient::UnreadableResponse, "HTTP/1.1 404 Not Found",
         0},
    };
    for (const Row& row : rows) {
        // Stays empty until the callback runs, which tells a callback that was never called from
        // one that delivered zeros.
        std::optional<std::tuple<int32_t, std::string, int32_t>> got;
        HttpClient::OnJsonRespond<Item>(row.json,
                                        [&got](int32_t code, const std::string& message, const Item& item) {
                                            got.emplace(code, message, item.count);
                                        });
        ASSERT_TRUE(got.has_value()) << row.name;
        EXPECT_EQ(std::get<0>(*got), row.code) << row.name;
        EXPECT_EQ(std::get<1>(*got), row.message) << row.name;
        EXPECT_EQ(std::get<2>(*got), row.count) << row.name;
    }
}

TEST(HttpClient, AGenericGetDecodesTheServersEnvelope) {
    LocalHttpServer server;
    server.Set("/item", {200, R"({"ecode":0,"data":{"count":2}})", "application/json", 0});
    // Starts at -1, which neither a decoded item nor a default one gives here.
    int32_t count = -1;
    HttpClient::Get<Item>(server.Url("/item"), nlohmann::json(),
                          HttpClient::JsonRespond<Item>([&count](int32_t, const std::string&,
                                                                 const Item& item) { count = item.count; }));
    PollUntilIdle();
    EXPECT_EQ(count, 2);
}

class GeoTest : public ::testing::Test {
protected:
    void SetUp() override {
        Geo::Reset();
        // The addresses are static and outlive the fixture, so they are kept in order for
        // TearDown; otherwise later tests would ask a server that is gone.
        saved = {Geo::URL_GEO1, Geo::URL_GEO2, Geo::URL_GEO3};
        Geo::URL_GEO1 = server.Url("/one/json");
        Geo::URL_GEO2 = server.Url("/two/json");
        Geo::URL_GEO3 = server.Url("/geo.php");
    }
    void TearDown() override {
        Geo::Reset();
        Geo::URL_GEO1 = saved[0];
        Geo::URL_GEO2 = saved[1];
        Geo::URL_GEO3 = saved[2];
    }
    std::vector<std::string> saved;
    size_t RequestsTo(const std::string& path) const {
        size_t count = 0;
        for (const auto& request : server.Requests()) {
            count += request.path == path ? 1 : 0;
        }
        return count;
    }
    LocalHttpServer server;
};

// A service counts as failed when its status, its JSON or its country is unusable. In the third
// row the first reply is broken JSON and the second names an empty country, so the third is asked
// and its "BR\n" is stored as "BR" after three requests. A page that is no country code, or a 500
// whose body reads "US", stores nothing.
TEST_F(GeoTest, EachServiceIsAskedOnlyWhenTheOneBeforeFailed) {
    struct Row {
        const char* name;
        LocalHttpServer::Route first, second, third;
        bool updated;
        const char* country;
        size_t asked; // services asked
    };
    const LocalHttpServer::Route missing{404, "none", "text/plain", 0};
    const Row rows[] = {
        {"first answers",
         {200, R"({"status":"success","countryCode":"DE"})", "application/json", 0},
         missing,
         missing,
         true,
         "DE",
         1},
        {"first fails",
         {200, R"({"status":"fail"})", "application/json", 0},
         {200, R"({"country":"FR"})", "application/json", 0},
         missing,
         true,
         "FR",
         2},
        {"first broken, second empty",
         {200, "{not json", "text/plain", 0},
         {200, R"({"country":""})", "application/json", 0},
         {200, "BR\n", "text/plain", 0},
         true,
         "BR",
         3},
        {"third answers no code", missing, missing, {200, "<html>busy</html>", "text/html", 0}, false, "", 3},
        {"third errs", missing, missing, {500, "US", "text/plain", 0}, false, "", 3},
    };
    for (const Row& row : rows) {
        // A country stored by the previous row would stop this one before its first request.
        Geo::Reset();
        // One server serves all rows and its request list keeps growing, so only the difference
        // belongs to this row.
        const size_t before = server.Requests().size();
        server.Set("/one/json", row.first);
        server.Set("/two/json", row.second);
        server.Set("/geo.php", row.third);
        Geo::RequestCountry();
        for (int i = 0; i < 3; ++i) { // each step starts the next one from its callback
            PollUntilIdle();
        }
        EXPECT_EQ(Geo::Updated(), row.updated) << row.name;
        EXPECT_EQ(Geo::Country(), row.country) << row.name;
        EXPECT_EQ(server.Requests().size() - before, row.asked) << row.name;
    }
}

TEST_F(GeoTest, AStoredCountryStopsFurtherLookups) {
    Geo::UpdateGeo("JP");
    Geo::RequestCountry();
    PollUntilIdle();
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_EQ(Geo::Country(), "JP");
    EXPECT_EQ(RequestsTo("/one/json"), 0u);
}

// Uses no fixture, so it sees the built-in addresses. Searching backwards from position 0 can
// match only at the start, which makes this a prefix test.
TEST(GeoAddresses, EveryServiceIsAskedOverHttps) {
    for (const std::string& url : {Geo::URL_GEO1, Geo::URL_GEO2, Geo::URL_GEO3}) {
        EXPECT_EQ(url.rfind("https://", 0), 0u) << url;
    }
}

} // namespace
