/*
 * Exercises the demo components one at a time, with small recorders standing in for the ads and
 * analytics services. The spawner and the emitter run on engine time, so those tests fix the frame
 * length and count frames. The banner and analytics tests compare recorded calls in order. The
 * event recorder turns the nested arguments into JSON text, so the shape of a whole tree can be
 * checked in a single string.
 */
#include "devtools/demos/DemoControllerView.h"
#include "devtools/demos/DemoSpawner.h"
#include "devtools/demos/ExampleCurveParticleSystemEmit.h"
#include "devtools/demos/SampleAnalyticsEvents.h"
#include "framework/pools/ObjectPool.h"
#include "game/ads/AdsStatus.h"
#include "game/ads/IAdsController.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"
#include "platform/rx/ReactiveCommand.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"
#include "services/analytics/AnalyticsArg.h"
#include "services/analytics/IAnalyticsAdapter.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace rr::devtools {
namespace {

using platform::GameObject;
using platform::Ref;
using platform::Vector3;

class DemosTest : public test::EngineFixture {};

TEST_F(DemosTest, TheSpawnerLaysCopiesOutInAGridAndReturnsThemAll) {
    // The spawner copies these objects, so they are made as templates and not as ordinary scene
    // objects.
    auto source = [](const char* name) {
        auto t = GameObject::CreateTemplate(name);
        return t;
    };
    auto owner = GameObject::Create("Spawner");
    auto spawner = owner->AddComponent<DemoSpawner>();
    spawner->SpawnItems = {source("A"), source("B")};
    spawner->Count = 3;
    spawner->Delay = 1.0f;
    // Four frames of 0.25 make up the spawner's delay of one second.
    SetFrameDelta(0.25);
    // Stops at the first frame that has copies, because running on would reach the phase that
    // takes them back. Eight frames, or two seconds, is the limit if nothing spawns.
    for (int frame = 0; frame < 8 && spawner->items.empty(); ++frame)
        StepFrames(1);

    ASSERT_EQ(spawner->items.size(), 2u);
    std::vector<Vector3> positions;
    // Walks the templates in their own order and looks the copies up by instance id, so the
    // positions come out as all of A, then all of B. The map's own order would follow the ids.
    for (const auto& item : spawner->SpawnItems)
        for (const auto& copy : spawner->items[item->GetInstanceID()]) {
            EXPECT_TRUE(copy->activeSelf());
            positions.push_back(copy->transform().position());
        }
    // The copy's index times 2 gives x and the template's index times 2 gives y: the third copy of
    // B, with indexes 2 and 1, stands at (4, 2, 0).
    const std::vector<Vector3> expected = {{0, 0, 0}, {2, 0, 0}, {4, 0, 0}, {0, 2, 0}, {2, 2, 0}, {4, 2, 0}};
    EXPECT_EQ(positions, expected);
    // The copies are noted now because the spawner empties its map when it returns them.
    std::vector<Ref<GameObject>> copies;
    for (const auto& [id, list] : spawner->items)
        copies.insert(copies.end(), list.begin(), list.end());

    // One second later the next phase returns them.
    StepFrames(4);
    EXPECT_TRUE(spawner->items.empty());
    // A copy passes if it is inactive or no longer exists.
    for (const auto& copy : copies)
        EXPECT_FALSE(copy && copy->activeSelf()) << "back in its pool";
}

// An ads controller that records banner calls; nothing else is used by the demo.
class BannerRecorder final : public game::IAdsController {
public:
    std::vector<std::string> calls;
    platform::rx::Subject<game::AdsStatusData> notifications;
    platform::rx::Subject<game::AdsStatus> statuses;
    // Stays false and answers for interstitial and rewarded ads alike, as neither test nor
    // recorder sets it.
    platform::rx::ReactiveProperty<bool> available{false};
    // Both show commands return this one, so a subscriber receives the placement whichever kind of
    // ad is asked for.
    platform::rx::ReactiveCommand<std::string> show;

    const platform::rx::IObservable<game::AdsStatusData>& AdsStatusNotification() const override {
        return notifications;
    }
    const platform::rx::IReadOnlyReactiveProperty<bool>& IsInterstitialAvailable() override { return available; }
    const platform::rx::IReadOnlyReactiveProperty<bool>& IsRewardedAvailable() const override { return available; }
    const platform::rx::IObservable<game::AdsStatus>& RewardedStatus() const override { return statuses; }
    const platform::rx::IObservable<game::AdsStatus>& InterstitialStatus() const override { return statuses; }
    platform::rx::ReactiveCommand<std::string>& ShowInterstitialCommand() override { return show; }
    platform::rx::ReactiveCommand<std::string>& ShowRewardedCommand() override { return show; }
    std::function<void()> RewardedClicked() const override { return {}; }
    void SetRewardedClicked(std::function<void()>) override {}
    std::function<void()> InterstitialClicked() const override { return {}; }
    void SetInterstitialClicked(std::function<void()>) override {}
    void ShowBanner() override { calls.push_back("show"); }
    void HideBanner() override { calls.push_back("hide"); }
};

TEST_F(DemosTest, TheBannerToggleShowsThenHidesInQuickSuccession) {
    auto ads = std::make_shared<BannerRecorder>();
    std::vector<std::string> shown;
    auto subscription = ads->show.Subscribe([&](const std::string& placement) { shown.push_back(placement); });
    auto object = GameObject::Create("Demo");
    auto toggle = GameObject::Create("Banner")->AddComponent<platform::Toggle>();
    auto button = GameObject::Create("Rewarded")->AddComponent<platform::Button>();
    auto view = object->AddComponent<DemoControllerView>();
    view->controller = ads;
    view->banner = toggle;
    view->rewarded = button;
    // Sets the starting state silently, so that switching on below is a real change and no call is
    // recorded before it.
    toggle->SetIsOnWithoutNotify(false);
    // The view's fields are filled before this first frame, in which it can hook up to the toggle
    // and the button.
    StepFrames(1);
    toggle->SetIsOn(true);
    // No frame lies between the two switches, so both calls have to be made at once and in order;
    // a view that looked at the toggle once per frame would miss them.
    toggle->SetIsOn(false);
    EXPECT_EQ(ads->calls, (std::vector<std::string>{"show", "hide"}));
    button->Click();
    EXPECT_EQ(shown, std::vector<std::string>{"Demo"});
    // The handler writes to the local list, so it is removed before that list goes out of scope.
    subscription->Dispose();
}

// Records the events as their parameter trees.
class EventRecorder final : public services::IAnalytics {
public:
    std::vector<std::string> events;
    void Send(const std::string& eventName, const std::vector<services::AnalyticsArg>& args) override {
        // The ordered type keeps fields as they were inserted. The plain json type would sort them
        // and put "children" ahead of "key", which would not match the expected strings.
        nlohmann::ordered_json tree = nlohmann::ordered_json::array();
        for (const auto& arg : args)
            tree.push_back(Tree(arg));
        events.push_back(eventName + " " + tree.dump());
    }
    static nlohmann::ordered_json Tree(const services::AnalyticsArg& arg) {
        // An argument without a value is written as an empty string, so the field is present in
        // every node.
        nlohmann::ordered_json node = {{"key", arg.Key}, {"value", arg.Value().value_or("")}};
        // The first push_back creates the array, so a node without children has no "children"
        // field at all. The recursion follows the nesting to any depth.
        for (const auto& child : arg)
            node["children"].push_back(Tree(child));
        return node;
    }
};

TEST_F(DemosTest, TheSampleEventsAreTheirArgumentTrees) {
    EventRecorder analytics;
    SampleAnalytics::SendSampleEvent(analytics, "a", "b");
    NestedAnalytics::SendNestedEvent(analytics, "a", "b");
    // The result "No Fill" belongs under the placement and the reason "Network Error" under the
    // provider, although the call passes result, reason and provider in a row.
    AdsAnalytics::SendAdsEvent(analytics, "Interstitial", "gameDouble", "No Fill", "Network Error", "AdMob");
    // Neighbouring raw strings join into one, so the last three pieces are a single expected
    // event.
    EXPECT_EQ(analytics.events,
              (std::vector<std::string>{
                  R"(sample_event [{"key":"key1","value":"a"},{"key":"key2","value":"b"}])",
                  R"(nested_event [{"key":"key1","value":"a","children":[{"key":"key2","value":"b"}]}])",
                  R"(ads [{"key":"Type","value":"Interstitial","children":[{"key":"placement","value":"gameDouble",)"
                  R"("children":[{"key":"result","value":"No Fill"}]},{"key":"provider","value":"AdMob",)"
                  R"("children":[{"key":"reason","value":"Network Error"}]}]}])"}));
}

TEST_F(DemosTest, TheCurveEmitterWaitsOutTheAnimationLengthBetweenGroups) {
    auto settings = std::make_shared<framework::CurveParticleSystemManagerSettings>();
    settings->animationLength = 1.0f;
    auto start = GameObject::Create("Start");
    auto end = GameObject::Create("End");
    end->transform().SetPosition(Vector3(5, 0, 0));
    auto emitter = GameObject::Create("Emitter")->AddComponent<ExampleCurveParticleSystemEmit>();
    emitter->settings = settings;
    emitter->startPoint = Ref<platform::Transform>(&start->transform());
    emitter->endPoint = Ref<platform::Transform>(&end->transform());
    // Thirty-five frames of 0.1 cover about 3.5 seconds, enough for at least two groups that are a
    // second or more apart.
    SetFrameDelta(0.1);
    std::vector<float> emits;
    for (int frame = 0; frame < 35; ++frame) {
        // An emit is recognised by its new time stamp. The stamp is stored and compared unchanged,
        // so plain inequality is enough.
        const float before = emitter->lastEmitTime;
        StepFrames(1);
        if (emitter->lastEmitTime != before) emits.push_back(emitter->lastEmitTime);
    }
    ASSERT_GE(emits.size(), 2u);
    // Each gap has to exceed the animation length of 1; the 1e-4 allows for rounding in the summed
    // frame times.
    for (std::size_t i = 1; i < emits.size(); ++i)
        EXPECT_GT(emits[i] - emits[i - 1], 1.0f - 1e-4f);
    EXPECT_TRUE(log.Contains("Particle Finished Movement"));
}

} // namespace
} // namespace rr::devtools
