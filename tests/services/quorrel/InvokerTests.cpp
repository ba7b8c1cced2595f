/*
 * Checks that calls on the static QuorrelProxy pass through Invoker and arrive at the kit with the
 * right name, order and form of arguments. A recording kit writes each call down as text,
 * "name(arg|arg)", and the tests compare that text or set the answer it gives back. The Base64
 * encoding used for uploaded bytes is also tested on its own.
 */
#include "services/quorrel/Invoker.h"

#include "services/quorrel/QuorrelProxy.h"
#include "tests/services/RecordingInvokerKt.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using game::QuorrelProxy;
using testing_support::RecordingInvokerKt;

class InvokerTest : public ::testing::Test {
protected:
    // `kit` is initialised with the fixture, before SetUp runs, so the invoker gets a new recorder
    // with no calls in each test. TearDown takes the invoker out again because the proxy keeps it
    // statically.
    void SetUp() override { QuorrelProxy::SetInvoker(std::make_shared<game::Invoker>(kit)); }
    void TearDown() override { QuorrelProxy::SetInvoker(nullptr); }
    std::shared_ptr<RecordingInvokerKt> kit = std::make_shared<RecordingInvokerKt>();
};

TEST_F(InvokerTest, EachProxyOperationMakesOneKitCallWithItsArgumentsInOrder) {
    struct Row {
        const char* name;
        std::function<void()> call;
        const char* expected;
    };
    const Row rows[] = {
        {"banner", [] { QuorrelProxy::SetBannerEnable(); }, "setBannerEnable()"},
        {"anchors", [] { QuorrelProxy::ShowMediumRectangleWithAnchors(1, 2, 3, 4); },
         "showMediumRectangleWithAnchors(1|2|3|4)"},
        {"a/b group", [] { QuorrelProxy::LogABTesting("102101"); }, "logABTesting(102101)"},
        {"mission failed", [] { QuorrelProxy::LogMissionFailed("m1", "died"); }, "logMissionFailed(m1|died)"},
        {"level", [] { QuorrelProxy::LogLevel(7); }, "logLevel(7)"},
        {"text event", [] { QuorrelProxy::LogEvent("E", "k", std::string("v")); }, "logEvent(E|k|v)"},
        {"int event", [] { QuorrelProxy::LogEvent("E", "k", int32_t{3}); }, "logEvent(E|k|3)"},
        {"map event",
         [] {
             // "b" is given before "a" and expected in that order: the map keeps insertion order
             // and does not sort its keys.
             QuorrelProxy::LogEvent("E", game::StringMap{{"b", "2"}, {"a", "1"}});
         },
         "logEvent(E|{b=2,a=1})"},
        {"typed event",
         [] {
             // The typed form sends two maps with the same keys in the same order, one with the
             // values as text and one with their type names.
             QuorrelProxy::LogEvent(
                 "E", game::TypedMap{{"i", int32_t{5}}, {"f", 1.5f}, {"b", true}, {"s", std::string("x")}});
         },
         "logEventWithTypes(E|{i=5,f=1.5,b=True,s=x}|{i=Int32,f=Single,b=Boolean,s=String})"},
        {"upload bytes",
         [] {
             // Four bytes make one full group and a padded one: "abc" becomes YWJj and "d" becomes
             // ZA==.
             QuorrelProxy::UploadFile("f.bin", std::vector<uint8_t>{'a', 'b', 'c', 'd'});
         },
         "uploadFile(f.bin|YWJjZA==)"},
        {"debugger", [] { QuorrelProxy::DebugAds(); }, "debugAds(currentActivity)"},
    };
    for (const Row& row : rows) {
        kit->calls.clear();
        row.call();
        // An assertion rather than an expectation, since calls[0] must not be read when nothing
        // was recorded.
        ASSERT_EQ(kit->calls.size(), 1u) << row.name;
        EXPECT_EQ(kit->calls[0], row.expected) << row.name;
    }
}

TEST_F(InvokerTest, BooleanOperationsReturnTheKitsAnswer) {
    kit->answers["isRewardedAdReady"] = true;
    EXPECT_TRUE(QuorrelProxy::IsRewardedAdReady());
    // No answer was set for this question, and the recorder then says false.
    EXPECT_FALSE(QuorrelProxy::IsInterstitialAdReady());
}

TEST_F(InvokerTest, DisablingNonRewardedAdsMakesNoKitCall) {
    QuorrelProxy::SetNonRewardedAdsDisabled();
    EXPECT_TRUE(kit->calls.empty());
}

TEST_F(InvokerTest, InitialisationHandsTheKitTheActivityItsPlayerViewAndACallbackProxy) {
    QuorrelProxy::invoker().InitQuorrel();
    ASSERT_EQ(kit->calls.size(), 1u);
    EXPECT_EQ(kit->calls[0], "initQuorrel(currentActivity|currentActivity.mPlayerView|proxy)");
}

TEST(Base64, PadsTheLastGroup) {
    // Three bytes make four characters, and a shorter last group is filled up with "=". The bytes
    // ff fe split into the six-bit values 63, 63 and 56, giving "//4=", which also pins the
    // alphabet to "/" for 63.
    const struct {
        std::vector<uint8_t> bytes;
        const char* text;
    } rows[] = {
        {{}, ""}, {{'f'}, "Zg=="}, {{'f', 'o'}, "Zm8="}, {{'f', 'o', 'o'}, "Zm9v"}, {{0xff, 0xfe}, "//4="}};
    for (const auto& row : rows) {
        EXPECT_EQ(game::Base64(row.bytes), row.text);
    }
}

} // namespace
