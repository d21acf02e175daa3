/*
 * Tests the path of a purchase record from the store product, through its JSON form, into a
 * file-backed queue and on to a report server, for which a local HTTP server stands in. A body
 * stays in the queue until the server answers with success, so failures, later executions and
 * damaged files are checked by comparing the queue's contents with what was posted. Client holds
 * process-wide settings such as host and time-outs, which SetUp sets again for each test. Posting
 * runs in the background, so tests wait on the returned future or on WaitIdle before they look at
 * the results.
 */
#include "services/purchases/Client.h"
#include "services/purchases/FBSolutionAnalytics.h"
#include "services/purchases/FacebookPurchaseData.h"
#include "services/purchases/RequestScheduler.h"

#include "platform/core/Application.h"
#include "platform/io/DataFolder.h"
#include "tests/support/DataFolderFixture.h"
#include "tests/support/HttpTestServer.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace rr::services {
namespace {

using namespace std::chrono_literals;
using Bodies = std::vector<std::string>;

// Binary mode keeps the bytes as they are, so the result can be compared exactly with the text
// written. A file that cannot be opened reads as an empty string.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteFile(const std::filesystem::path& path, const std::string& text) {
    // The temporary stream closes at the end of this statement, so the text is complete before a
    // scheduler opens the file.
    std::ofstream(path, std::ios::binary) << text;
}

// A loopback report server and a short time-out, so a held request fails fast.
class PurchaseClientTest : public test::DataFolderFixture {
protected:
    void SetUp() override {
        DataFolderFixture::SetUp();
        Client::SetTimeouts(2000ms, 300ms);
        ASSERT_TRUE(Client::SetHost(server.Url("/")));
    }
    void TearDown() override {
        // Requests still running have to end before the base class cleans up, since a late one
        // could touch the queue file during or after that.
        Client::WaitIdle();
        DataFolderFixture::TearDown();
    }

    std::filesystem::path QueueFile() const { return platform::DataFolder::File(Client::kPostQueueFile); }

    test::HttpTestServer server;
};

TEST_F(PurchaseClientTest, AScheduledBodyLeavesTheQueueOnlyOnASuccessStatus) {
    struct Case {
        const char* what;
        int status;
        bool refused;
        Bodies queued;
        const char* logged;
    };
    const std::vector<Case> cases = {
        {"200 removes", 200, false, {}, "POST request: Succeeded"},
        {"500 keeps", 500, false, {"body"}, "POST request: Failed"},
        {"refused keeps", 0, true, {"body"}, "POST request: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        log.Clear();
        std::optional<test::HttpTestServer> gone;
        if (c.refused) {
            // Starting a server and stopping it again yields an address with a port where
            // connections are refused.
            gone.emplace();
            ASSERT_TRUE(Client::SetHost(gone->Url("/")));
            gone.reset(); // nothing listens there any more
        } else {
            ASSERT_TRUE(Client::SetHost(server.Url("/")));
            server.SetResponse(c.status, "{}");
        }
        auto scheduler = RequestScheduler::Create("case.sch");
        auto posted = scheduler->ScheduleAsync("body");
        if (c.refused) {
            // A transport failure surfaces as an exception from the future, whereas a 500 is an
            // ordinary result carrying its status. The body stays queued in both cases.
            EXPECT_THROW(posted.get(), std::runtime_error);
            EXPECT_TRUE(log.Contains(platform::LogLevel::Exception, c.logged));
        } else {
            EXPECT_EQ(posted.get().response.status, c.status);
            EXPECT_TRUE(log.Contains(platform::LogLevel::Info, c.logged));
        }
        EXPECT_EQ(scheduler->Contents(), c.queued);
        // What is queued is what a later start finds.
        EXPECT_EQ(RequestScheduler::Create("case.sch")->Contents(), c.queued);
        // The failing cases leave "body" in the file. Without this removal the next case would
        // load it and find two entries.
        std::filesystem::remove(platform::DataFolder::File("case.sch"));
    }
}

TEST_F(PurchaseClientTest, AKeptBodyIsPostedAgainByALaterExecution) {
    server.SetResponse(500, "{}");
    auto scheduler = RequestScheduler::Create("retry.sch");
    scheduler->ScheduleAsync("body").get();
    // The 500 leaves the body queued, which is the starting point for the second execution.
    ASSERT_EQ(scheduler->Contents(), Bodies{"body"});
    server.SetResponse(200, "{}");
    scheduler->ExecuteAsync().get();
    EXPECT_TRUE(scheduler->Contents().empty());
    // Asserted, because the next line reads the second request by index.
    ASSERT_EQ(server.Requests().size(), 2u);
    EXPECT_EQ(server.Requests()[1].body, "body");
    // The first number is what is left and the second what the execution began with: one body,
    // none remaining.
    EXPECT_TRUE(log.Contains("Server: Schedule execution completed: 0/1 remaining"));
}

TEST_F(PurchaseClientTest, TheFirstFailureOfAnExecutionStopsIt) {
    // Seeds the queue through its file format, so three bodies wait without any of them having
    // been posted.
    WriteFile(platform::DataFolder::File("three.sch"), R"({"contents":["first","second","third"]})");
    // The server takes this request but does not answer, so it ends with the short time-out.
    server.SetSilentFor("second");
    auto scheduler = RequestScheduler::Create("three.sch");
    EXPECT_THROW(scheduler->ExecuteAsync().get(), std::runtime_error);
    // "first" succeeded and was removed, "second" failed and stays, and "third" was not reached.
    // The order is kept, and the log gives 2/3 remaining.
    EXPECT_EQ(scheduler->Contents(), (Bodies{"second", "third"}));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "Server: Schedule execution failed: 2/3 remaining"));
    EXPECT_EQ(server.Requests().size(), 2u) << "the third is not tried";
}

TEST_F(PurchaseClientTest, AnEmptyQueueExecutesSilently) {
    auto scheduler = RequestScheduler::Create("empty.sch");
    // Cleared after the scheduler is created, so only what the execution itself logs is judged.
    log.Clear();
    scheduler->ExecuteAsync().get();
    EXPECT_FALSE(log.Contains("Schedule execution"));
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(PurchaseClientTest, ACorruptQueueFileIsKeptAsideAndReplacedByAnEmptyQueue) {
    const auto file = platform::DataFolder::File("bad.sch");
    // Three kinds of damage: text that is not JSON, entries that are not strings, and a top level
    // that is not an object.
    for (const char* text : {"not json", R"({"contents":[1,2]})", R"([])"}) {
        SCOPED_TRACE(text);
        WriteFile(file, text);
        EXPECT_TRUE(RequestScheduler::Create("bad.sch")->Contents().empty());
        // Creating the scheduler alone rewrites the file; nothing has to be scheduled first.
        EXPECT_EQ(ReadFile(file), R"({"contents":[]})");
        bool aside = false;
        for (const auto& entry : std::filesystem::directory_iterator(file.parent_path()))
            if (entry.path().filename().string().rfind("bad.sch.corrupt-", 0) == 0 && ReadFile(entry.path()) == text) {
                aside = true;
                std::filesystem::remove(entry.path());
            }
        EXPECT_TRUE(aside);
        EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "is unreadable"));
    }
}

TEST_F(PurchaseClientTest, TheReportServerMustBeHttpsOrLoopback) {
    EXPECT_TRUE(Client::SetHost("https://reports.example.com/purchases"));
    EXPECT_TRUE(Client::SetHost("http://localhost:8080"));
    EXPECT_FALSE(Client::SetHost("http://reports.example.com"));
    // This name merely begins with the loopback address and belongs to another host, so comparing
    // only the start of the name would wrongly accept it.
    EXPECT_FALSE(Client::SetHost("http://127.0.0.1.example.com"));
    // A refused address also clears the host accepted before it, so reports do not keep going to
    // the earlier server.
    EXPECT_EQ(Client::Host(), "");
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "must be https"));
}

platform::StoreProduct Product() {
    platform::StoreProduct p;
    p.Id = "gold";
    p.PayoutQuantity = 500;
    p.LocalizedTitle = "Gold";
    p.LocalizedDescription = "500 gold";
    p.LocalizedPrice = 0.99;
    p.IsoCurrencyCode = "USD";
    p.Receipt = R"({"Store":"AppleAppStore","Payload":"secret-receipt"})";
    return p;
}

TEST_F(PurchaseClientTest, TheRecordIsWrittenInItsFixedForm) {
    // These two settings decide the record's first fields: the iPhone platform gives "ios", and
    // being outside the editor gives isSandbox false.
    platform::Application::SetPlatform(platform::RuntimePlatform::IPhone);
    platform::Application::SetEditor(false);
    // 2026-03-04 14:05:07.123 UTC.
    const std::int64_t ms = 1772633107123;
    const auto record = FacebookPurchaseData::FromProduct(Product(), "IDFA-1", true, ms);
    // The text is compared whole, so field order and number form count as well. The receipt is
    // embedded as an object, not as a string, and logTime is the millisecond value cut to seconds,
    // 1772633107.
    EXPECT_EQ(platform::JsonUtil::Dump(record.ToJson()),
              R"({"platform":"ios","isSandbox":false,"data":{"receiptData":{"Store":"AppleAppStore","Payload":"secret-receipt"},)"
              R"("fb":{"bundleShortVersion":null,"user_id":"null","advertiser_id":"IDFA-1","advertiser_tracking_enabled":true,)"
              R"("application_tracking_enabled":true,"productId":"gold","productQuantity":500.0,"productTitle":"Gold",)"
              R"("productDescription":"500 gold","valueToSum":0.99,"logTime":1772633107,"numItems":1,"currency":"USD",)"
              R"("transactionDate":"2026-03-04 02:05:07+1230","extinfo":null}}})");
    // The argument counts units of 100 nanoseconds, so milliseconds are multiplied by 10,000. The
    // hour is on a twelve-hour clock, 14 becoming 02, and the four digits after the plus sign are
    // the start of the second's fraction: .123 gives 1230. The extra 4 units lie below those
    // digits and are cut off.
    EXPECT_EQ(FacebookPurchaseData::TransactionDateText(ms * 10'000 + 4), "2026-03-04 02:05:07+1230");
    EXPECT_EQ(FacebookPurchaseData::TransactionDateText(17726331071234000LL), "2026-03-04 02:05:07+1234");
    // Midnight is written as 12, not 00, on the twelve-hour clock.
    EXPECT_EQ(FacebookPurchaseData::TransactionDateText(1772582400LL * 10'000'000), "2026-03-04 12:00:00+0000");
}

TEST_F(PurchaseClientTest, AProductThatCannotBeARecordIsRefused) {
    auto noPayout = Product();
    noPayout.PayoutQuantity.reset();
    auto badReceipt = Product();
    badReceipt.Receipt = "not json";
    // A record needs a payout quantity and a receipt that parses as JSON; each product here breaks
    // one of these and is otherwise complete.
    for (const auto& product : {noPayout, badReceipt})
        EXPECT_THROW(FacebookPurchaseData::FromProduct(product, "id", true, 0), std::invalid_argument);
}

TEST_F(PurchaseClientTest, PurchasesAreQueuedOnIPhoneAndInTheEditorOnceTheIdentifierIsKnown) {
    struct Case {
        const char* what;
        platform::RuntimePlatform platform;
        bool editor;
        bool init;
        bool queued;
    };
    const std::vector<Case> cases = {
        {"before Init", platform::RuntimePlatform::IPhone, false, false, false},
        {"Android", platform::RuntimePlatform::Android, false, true, false},
        {"iPhone", platform::RuntimePlatform::IPhone, false, true, true},
        {"editor", platform::RuntimePlatform::Linux, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The analytics state is static, so without a reset the identifier learned in one case
        // would carry over into the next.
        FBSolution::Analytics::Reset();
        platform::Application::SetPlatform(c.platform);
        platform::Application::SetEditor(c.editor);
        platform::Application::SetAdvertisingIdentifier("IDFA-1", true);
        // A failing status keeps the body in the queue, where it can be counted; after a 200 it
        // would be gone by the time of the check.
        server.SetResponse(500, "{}");
        if (c.init) FBSolution::Analytics::Init();
        // Gives the identifier request made by Init time to be answered, since a purchase logged
        // before that is not queued.
        StepFrames(2);
        // The iPhone case leaves its body in the shared queue, so the editor case starts with one
        // entry. Only the growth is compared.
        const auto before = Client::PostScheduler()->Contents().size();
        FBSolution::Analytics::LogPurchase(Product());
        Client::WaitIdle();
        EXPECT_EQ(Client::PostScheduler()->Contents().size() - before, c.queued ? 1u : 0u);
    }
    // Checked after the loop, so it covers the cases that queued a record as well as those that
    // did not: neither the identifier nor the receipt may reach the log.
    EXPECT_FALSE(log.Contains("IDFA-1"));
    EXPECT_FALSE(log.Contains("secret-receipt"));
    EXPECT_TRUE(log.Contains("Analytics: Advertiser ID requested"));
}

} // namespace
} // namespace rr::services
