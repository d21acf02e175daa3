/*
 * Sends real requests to a small local server and checks both what the server received and what
 * the callback is given. A request is carried out off the main thread, and its result waits in a
 * queue until a frame runs, so a test has to step frames to see an answer. Failures arrive through
 * the same callback as answers, told apart by answered() and the error value. The last test swaps
 * the engine's queue for one of its own.
 */
#include "platform/io/HttpClient.h"

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/HttpTestServer.h"

#include <chrono>
#include <gtest/gtest.h>
#include <mutex>
#include <optional>
#include <thread>

namespace rr::platform {
namespace {

using namespace std::chrono_literals;

// Results come back through the main-thread dispatcher, so the test runs frames while it waits.
class HttpClientTest : public test::EngineFixture {
protected:
    // Declared before the client so that it is destroyed after it: the client never outlives the
    // server it may still be talking to.
    test::HttpTestServer server;
    HttpClient client;

    // Runs frames until the callback has fired or the deadline passes; never hangs.
    std::optional<HttpResponse> Await(const std::optional<HttpResponse>& slot,
                                      std::chrono::milliseconds limit = 5s) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        // The slot is a reference to the caller's variable, which the callback fills during
        // StepFrames on this same thread, so no lock is needed.
        while (!slot && std::chrono::steady_clock::now() < deadline) {
            StepFrames(1);
            std::this_thread::sleep_for(2ms);
        }
        // Still empty after the deadline, which makes the caller's ASSERT_TRUE fail.
        return slot;
    }
};

TEST_F(HttpClientTest, PostArrivesWithBodyAndHeadersAndTheAnswerComesBackOnTheMainQueue) {
    server.SetResponse(201, R"({"ok":true})");
    client.SetDefaultHeader("Accept", "application/json");
    HttpRequest request;
    request.method = HttpMethod::Post;
    request.url = server.Url("/report?x=1");
    request.headers = {{"X-Token", "abc"}};
    request.SetJsonBody(OrderedJson{{"platform", "ios"}, {"isSandbox", false}});

    std::optional<HttpResponse> result;
    const auto mainThreadId = std::this_thread::get_id();
    std::thread::id calledOn;
    bool calledInFrame = false;
    // The callback notes its thread and whether a frame was running, since game code may only be
    // touched from there.
    client.Send(request, [&](const HttpResponse& response) {
        calledOn = std::this_thread::get_id();
        calledInFrame = Engine::inFrame();
        result = response;
    });
    EXPECT_EQ(client.InFlight(), 1u);
    ASSERT_TRUE(Await(result));
    EXPECT_EQ(calledOn, mainThreadId);
    EXPECT_TRUE(calledInFrame);
    EXPECT_EQ(client.InFlight(), 0u);
    EXPECT_TRUE(result->answered());
    EXPECT_TRUE(result->IsSuccessStatus());
    EXPECT_EQ(result->status, 201);
    EXPECT_EQ(result->body, R"({"ok":true})");
    EXPECT_EQ(result->Header("content-type"), "application/json");

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    // The server reports the path without the query, so ?x=1 does not appear.
    EXPECT_EQ(requests[0].path, "/report");
    EXPECT_EQ(requests[0].body, R"({"platform":"ios","isSandbox":false})");
    EXPECT_EQ(requests[0].Header("Content-Type"), "application/json");
    EXPECT_EQ(requests[0].Header("X-Token"), "abc");
    EXPECT_EQ(requests[0].Header("Accept"), "application/json");
}

TEST_F(HttpClientTest, GetAndNonSuccessStatusesAreAnswersNotErrors) {
    // Any status that comes back counts as answered; only the success check looks at the number.
    server.SetResponse(500, "boom", "text/plain");
    std::optional<HttpResponse> result;
    client.Get(server.Url(), {{"Accept", "text/plain"}}, [&](const HttpResponse& r) { result = r; });
    ASSERT_TRUE(Await(result));
    EXPECT_TRUE(result->answered());
    EXPECT_FALSE(result->IsSuccessStatus());
    EXPECT_EQ(result->status, 500);
    EXPECT_EQ(result->body, "boom");
    EXPECT_EQ(server.Requests().at(0).method, "GET");
}

TEST_F(HttpClientTest, PostWithoutContentTypeSendsPlainText) {
    std::optional<HttpResponse> result;
    client.Post(server.Url(), "plain body", "", {}, [&](const HttpResponse& r) { result = r; });
    ASSERT_TRUE(Await(result));
    EXPECT_EQ(server.Requests().at(0).body, "plain body");
    // An empty content type falls back to text/plain.
    EXPECT_EQ(server.Requests().at(0).Header("Content-Type"), "text/plain");
}

TEST_F(HttpClientTest, TimeOutIsReportedAsAFailureNotAHang) {
    // The server takes the request but never replies, so it is the read that runs out of time, not
    // the connection.
    server.SetSilent(true);
    HttpRequest request;
    request.method = HttpMethod::Post;
    request.url = server.Url("/slow");
    request.body = "{}";
    request.connectionTimeout = 300ms;
    request.readTimeout = 300ms;

    std::optional<HttpResponse> result;
    const auto started = std::chrono::steady_clock::now();
    client.Send(request, [&](const HttpResponse& r) { result = r; });
    ASSERT_TRUE(Await(result, 5s));
    // Well above the 300 ms limits to allow for a slow computer, yet below the 5 s wait, so a
    // limit that was ignored would show.
    EXPECT_LT(std::chrono::steady_clock::now() - started, 3s);
    EXPECT_TRUE(server.WaitForRequests(1, 1s)) << "the server accepted the request";
    EXPECT_FALSE(result->answered());
    EXPECT_FALSE(result->IsSuccessStatus());
    EXPECT_EQ(result->error, HttpError::Timeout) << result->errorText;
    // Without an answer there is no status, and it stays 0.
    EXPECT_EQ(result->status, 0);
}

TEST_F(HttpClientTest, UnreachableAndInvalidAddressesFail) {
    struct Case {
        std::string url;
        HttpError error;
    };
    // A port that was just free: bind, note it, release.
    int closedPort = 0;
    {
        // The server gives up its port at the end of this block, so connecting to that port is
        // refused.
        test::HttpTestServer gone;
        closedPort = gone.port();
    }
    const Case cases[] = {
        {"http://127.0.0.1:" + std::to_string(closedPort) + "/", HttpError::ConnectionFailed},
        {"127.0.0.1/no-scheme", HttpError::InvalidUrl},
        {"ftp://127.0.0.1/", HttpError::InvalidUrl},
        {"http:///path", HttpError::InvalidUrl},
        {"", HttpError::InvalidUrl},
        {server.Url("/a\r\nX-Injected: 1"), HttpError::InvalidUrl},
        {server.Url("/with space"), HttpError::InvalidUrl},
    };
    // Invalid addresses also report through the callback and always with a text. A line break in
    // an address would otherwise let it add headers of its own.
    for (const auto& c : cases) {
        HttpRequest request;
        request.url = c.url;
        request.connectionTimeout = 1s;
        request.readTimeout = 1s;
        std::optional<HttpResponse> result;
        client.Send(request, [&](const HttpResponse& r) { result = r; });
        ASSERT_TRUE(Await(result)) << c.url;
        EXPECT_EQ(result->error, c.error) << c.url << ": " << result->errorText;
        EXPECT_FALSE(result->errorText.empty());
    }
}

TEST_F(HttpClientTest, HttpsToAPlainServerFailsItsHandshakeQuickly) {
    HttpRequest request;
    // The server does not speak TLS, so the connection opens and the handshake then fails. That
    // has to show as an SSL error and not as a failed connection or a time-out.
    request.url = "https://127.0.0.1:" + std::to_string(server.port()) + "/";
    request.connectionTimeout = 2s;
    request.readTimeout = 2s;
    std::optional<HttpResponse> result;
    client.Send(request, [&](const HttpResponse& r) { result = r; });
    ASSERT_TRUE(Await(result));
    EXPECT_FALSE(result->answered());
    EXPECT_EQ(result->error, HttpError::Ssl) << result->errorText;
}

TEST_F(HttpClientTest, HeadersThatWouldBreakTheRequestAreRefusedBeforeSending) {
    // One case for each rule: a line break in a value, a space in a name, an empty name and a
    // colon in a name.
    const HttpHeaders bad[] = {
        {{"X-A", "1\r\nX-Injected: 2"}}, {{"Bad Name", "v"}}, {{"", "v"}}, {{"X:Y", "v"}}};
    for (const auto& headers : bad) {
        std::optional<HttpResponse> result;
        client.Get(server.Url(), headers, [&](const HttpResponse& r) { result = r; });
        ASSERT_TRUE(Await(result));
        EXPECT_EQ(result->error, HttpError::Failed) << headers[0].first;
        EXPECT_NE(result->errorText.find("invalid header"), std::string::npos);
    }
    // The refusal comes before anything is sent, so the server has seen no request at all.
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(HttpClientTest, RequestsRunInOrderAndACallbackThatThrowsDoesNotStopTheOthers) {
    std::vector<int> order;
    for (int i = 0; i < 3; ++i)
        client.Get(server.Url("/" + std::to_string(i)), {}, [&order, i](const HttpResponse&) {
            // Recorded before the throw, so request 0 still counts in the order.
            order.push_back(i);
            if (i == 0) throw std::runtime_error("handler failed");
        });
    // Await watches a single slot, so waiting for three callbacks needs a loop of its own, with
    // the same deadline rule.
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (order.size() < 3 && std::chrono::steady_clock::now() < deadline) {
        StepFrames(1);
        std::this_thread::sleep_for(2ms);
    }
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[2].path, "/2");
}

TEST(HttpClientShutdownTest, DestroyingTheClientCancelsWhatIsQueued) {
    // A delivery function of the test's own: a plain list run by hand.
    std::mutex mutex;
    // This list, the mutex and the errors are declared outside the client's block because the
    // client still delivers results while it is being destroyed.
    std::vector<std::function<void()>> mainThread;
    test::HttpTestServer server;
    server.SetSilent(true);
    std::vector<HttpError> errors;
    {
        HttpClient client([&](std::function<void()> action) {
            // Deliveries can come from the client's worker thread, so the list is locked while it
            // grows.
            std::lock_guard lock(mutex);
            mainThread.push_back(std::move(action));
        });
        for (int i = 0; i < 3; ++i) {
            HttpRequest request;
            request.url = server.Url();
            request.readTimeout = 5s;
            client.Send(request, [&](const HttpResponse& r) { errors.push_back(r.error); });
        }
        // Waits until the first request is at the silent server. The other two are then still
        // queued when the client is destroyed at the end of the block.
        ASSERT_TRUE(server.WaitForRequests(1));
    }
    // The client is gone by now, so nothing else adds to the list and it can be run without the
    // lock.
    for (auto& action : mainThread)
        action();
    ASSERT_EQ(errors.size(), 3u);
    // The first request was already under way, so it only has to fail in some way; the two that
    // never left the queue must be reported as canceled.
    for (HttpError error : errors)
        EXPECT_NE(error, HttpError::None);
    EXPECT_EQ(errors[1], HttpError::Canceled);
    EXPECT_EQ(errors[2], HttpError::Canceled);
}

} // namespace
} // namespace rr::platform
