/*
 * Covers the play screen and the episode selector, each against real models. On the play screen,
 * model values are set, frames are stepped, and the widgets are read; presses travel the other
 * way, from the button to the model's command. The selector gets its cards from the level map and
 * its active episode from the player's progress or from scripted swipes, and announces changes
 * through the message broker. Both views need their fields filled before Initialize.
 */
#include "ui/levels/EpisodeChangedMessage.h"
#include "ui/levels/LevelSelectorView.h"
#include "ui/levels/LevelsScreenUiView.h"

#include "game/levels/LevelsMapConfiguration.h"
#include "game/profile/UserLevelsModel.h"
#include "game/progress/ProgressController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInput.h"
#include "platform/rx/MessageBroker.h"
#include "tests/support/EngineFixture.h"
#include "tests/ui/UiFakes.h"
#include "ui/selectors/CarouselSelectorView.h"
#include "ui/selectors/LineSelectorView.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace rr::ui {
namespace {

using platform::GameObject;
using platform::Ref;

using fakes::Child;

using platform::Vector3;

// The play screen's widgets and a model.
class PlayScreenTest : public test::EngineFixture {
protected:
    // Button and animator sit on the same object, and the lock is a separate image, so one locked
    // flag has to reach three components.
    void SetUp() override {
        EngineFixture::SetUp();
        auto screen = GameObject::Create("Play");
        view = screen->AddComponent<LevelsScreenUiView>();
        const auto label = [&](const char* name) {
            return Child(name, screen)->AddComponent<platform::Text>();
        };
        view->Title = label("Title");
        view->Description = label("Description");
        view->LevelName = label("LevelName");
        view->Progress = label("Progress");
        auto play = Child("PlayButton", screen);
        view->PlayButton = play->AddComponent<platform::Button>();
        view->ButtonScaleAnimator = play->AddComponent<ButtonScaleAnimator>();
        view->Locked = Child("Locked", screen)->AddComponent<platform::Image>();
        model = std::make_shared<LevelsScreenUiModel>();
        view->Initialize(model);
    }

    Ref<LevelsScreenUiView> view;
    std::shared_ptr<LevelsScreenUiModel> model;
};

TEST_F(PlayScreenTest, TheRedrawShowsTheEpisodeTheProgressAndTheLock) {
    struct Case {
        const char* name;
        bool locked;
        std::int32_t complete, total;
        const char* progressTemplate;
        const char* progress;
    };
    // The progress text names the level being played, not the number completed: 0 completed gives
    // "LEVEL:1", and 4 of 5 gives "5/5". A template asking for {2} has no such value, since only
    // two are supplied, and is shown unformatted.
    const Case cases[] = {
        {"nothing completed", false, 0, 5, "LEVEL:{0}", "LEVEL:1"},
        {"four of five", false, 4, 5, "LEVEL:{0}", "LEVEL:5"},
        {"both counts", false, 4, 5, "{0}/{1}", "5/5"},
        {"locked", true, 0, 5, "LEVEL:{0}", "LEVEL:1"},
        {"a template that does not fit shows as it stands", false, 2, 5, "LEVEL:{2}", "LEVEL:{2}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        view->progressTemplate = c.progressTemplate;
        // The case name makes the title different each time, so a title left over from the case
        // before cannot pass.
        model->ChapterTitle.SetValue(std::string("Outskirts ") + c.name);
        model->Description.SetValue("Roads");
        model->IsLocked.SetValue(c.locked);
        model->TotalLevels.SetValue(c.total);
        model->CompleteLevels.SetValue(c.complete);
        // The widgets are redrawn on a later frame, not while a value is being set.
        StepFrames(2);
        EXPECT_EQ(view->Title->text(), std::string("Outskirts ") + c.name);
        EXPECT_EQ(view->Description->text(), "Roads");
        EXPECT_EQ(view->Progress->text(), c.progress);
        EXPECT_EQ(view->Locked->enabled(), c.locked);
        EXPECT_EQ(view->PlayButton->IsInteractable(), !c.locked);
        EXPECT_EQ(view->ButtonScaleAnimator->enabled(), !c.locked);
    }
}

TEST_F(PlayScreenTest, ALevelTitleThatDiffersOnlyInCaseIsNotRewrittenAndPlayPressesReachTheModel) {
    model->LevelTitle.SetValue("Farm Road");
    StepFrames(2);
    EXPECT_EQ(view->LevelName->text(), "Farm Road");
    // The model does take the new spelling; it is the view that compares without regard to case
    // and keeps the text it has.
    model->LevelTitle.SetValue("FARM ROAD");
    StepFrames(2);
    EXPECT_EQ(view->LevelName->text(), "Farm Road");
    model->LevelTitle.SetValue("Old Bridge");
    StepFrames(2);
    EXPECT_EQ(view->LevelName->text(), "Old Bridge");

    int presses = 0;
    auto subscription = model->PlayCommand.Subscribe([&] { ++presses; });
    // Each click has to run the command once, and at once: no frame passes before the count is
    // read.
    view->PlayButton->Click();
    view->PlayButton->Click();
    EXPECT_EQ(presses, 2);
    subscription->Dispose();
}

// Three episodes with cards, their progress, and the selector on a layout.
class EpisodeSelectorTest : public test::EngineFixture {
protected:
    // Episode ids run from 1 to 3 while their places in the map run from 0 to 2; the tests below
    // compare ids, but the announcements carry a place. Only the first episode is unlocked at the
    // start.
    void SetUp() override {
        EngineFixture::SetUp();
        script = std::make_shared<platform::ScriptedInput>();
        platform::Input::SetSource(script);
        map = std::make_shared<game::LevelsMapConfiguration>();
        for (std::int32_t id = 1; id <= 3; ++id) {
            auto card = GameObject::CreateTemplate("Card" + std::to_string(id));
            card->AddComponent<LevelEpisodeView>();
            // The card is registered under the same path that the episode names below; the
            // selector finds it only if the two agree.
            platform::Resources::Add("LevelsEpisodesViews/E" + std::to_string(id), card);
            game::LevelEpisodeModel episode;
            episode.chapterInfo.id = id;
            episode.chapterInfo.levels.push_back(game::LevelInfoModel{});
            episode.episodeViewResource.resource = "LevelsEpisodesViews/E" + std::to_string(id);
            map->chapters.push_back(episode);
        }
        record = std::make_shared<game::UserLevelsModel>();
        record->UnlockEpisode(1);
        progress = std::make_shared<game::ProgressController>(map, record);
        // Subscribed before any selector exists, since the first announcement comes while the
        // selector is being initialized.
        messages = platform::rx::MessageBroker::Default().Receive<EpisodeChangedMessage>().Subscribe(
            [this](const EpisodeChangedMessage& m) { changes.push_back(m.index); });
    }
    // The subscription writes into this fixture, so it is ended before the base class takes the
    // engine down.
    void TearDown() override {
        messages->Dispose();
        progress->Dispose();
        EngineFixture::TearDown();
    }

    // The layout type is the parameter, so the same episodes run on a line or on a carousel. The
    // layout has to be assigned before Initialize, and its short duration lets a turn finish
    // within the frames the tests step.
    template <class Layout>
    Ref<LevelSelectorView> MakeSelector() {
        auto object = GameObject::Create("Selector");
        auto selector = object->AddComponent<LevelSelectorView>();
        auto layout = Child("Layout", object)->AddComponent<Layout>();
        layout->duration = 0.1f;
        selector->levelSelector = layout;
        selector->Initialize(map, progress);
        return selector;
    }

    // Real ids start at 1, so -1 cannot be mistaken for an episode.
    std::int32_t ActiveId(const Ref<LevelSelectorView>& selector) const {
        const auto* chapter = selector->ActiveChapter().Value();
        return chapter ? chapter->Id() : -1;
    }

    // A negative distance is a swipe to the left. The frames afterwards let the drag play out and
    // the layout come to rest before the next swipe.
    void Swipe(float dx) {
        script->Drag(0, {500.0f, 300.0f}, {500.0f + dx, 300.0f}, 3);
        StepFrames(12);
    }

    std::shared_ptr<platform::ScriptedInput> script;
    std::shared_ptr<game::LevelsMapConfiguration> map;
    std::shared_ptr<game::UserLevelsModel> record;
    std::shared_ptr<game::ProgressController> progress;
    platform::rx::DisposablePtr messages;
    std::vector<std::int32_t> changes;
};

TEST_F(EpisodeSelectorTest, CardsStartSmallTheFirstBecomesActiveAndTheActiveEpisodeComesToTheFront) {
    auto selector = MakeSelector<CarouselSelectorView>();
    ASSERT_EQ(selector->items.size(), 3u);
    // The value is the place in the list, 0, not the episode's id, 1.
    EXPECT_EQ(changes, (std::vector<std::int32_t>{0})) << "one announcement, of the first card";
    EXPECT_EQ(selector->items[0]->transform().localScale(), Vector3::one());
    for (std::size_t i = 1; i < selector->items.size(); ++i)
        EXPECT_EQ(selector->items[i]->transform().localScale(), (Vector3{0.6f, 0.6f, 0.6f})) << i;
    EXPECT_EQ(ActiveId(selector), 1);
    // The turn to the first episode ends; a carousel that is turning takes no other turn.
    StepFrames(10);

    // Unlocking the next episode makes it the active one: its card turns to the front.
    record->UnlockEpisode(2);
    StepFrames(10);
    // With three cards, episode 2 sits at place 1 and needs turn 2, since 3 - 2 = 1; episode 3 at
    // place 2 needs turn 1. Using the place as the turn would bring the wrong card forward.
    EXPECT_EQ(ActiveId(selector), 2) << "on a carousel too, whose turn k shows card n - k";
    record->UnlockEpisode(3);
    StepFrames(10);
    EXPECT_EQ(ActiveId(selector), 3);
}

TEST_F(EpisodeSelectorTest, ASwipeMustBeLongerThanTheLimit) {
    auto selector = MakeSelector<LineSelectorView>();
    // The limit itself does not count: a drag of 100 is ignored and one of 101 is taken. Only
    // episode 1 is unlocked here, so a swipe also reaches an episode the player has not opened
    // yet.
    selector->swipeLimit = 100.0f;
    Swipe(-100.0f);
    EXPECT_EQ(ActiveId(selector), 1) << "exactly the limit is no swipe";
    Swipe(-101.0f);
    EXPECT_EQ(ActiveId(selector), 2) << "to the left: the next card";
    Swipe(101.0f);
    EXPECT_EQ(ActiveId(selector), 1);
    // A finger still down is no swipe.
    script->Hold(0, {500.0f, 300.0f}).DragTo(0, {300.0f, 300.0f}, 3);
    // The drag covers 200, twice the limit, so only the missing release keeps it from counting.
    StepFrames(6);
    EXPECT_EQ(ActiveId(selector), 1);
}

TEST_F(EpisodeSelectorTest, AnEpisodeWithoutACardIsLeftOutAndTheOthersStillFollowTheProgress) {
    // The path is changed before the selector is built, because the cards are looked up during
    // Initialize.
    map->chapters[1].episodeViewResource.resource = "LevelsEpisodesViews/Missing";
    auto selector = MakeSelector<LineSelectorView>();
    EXPECT_EQ(selector->items.size(), 2u);
    EXPECT_TRUE(log.Contains("episode 2 has no selector card"));
    // Two cards remain, so episode 3 is third in the map but second among the cards. Following the
    // progress by the map's place would miss it.
    record->UnlockEpisode(3);
    StepFrames(10);
    EXPECT_EQ(ActiveId(selector), 3);
    record->UnlockEpisode(2);
    StepFrames(10);
    EXPECT_EQ(ActiveId(selector), 3) << "no card for the active episode: the selector stays";
}

} // namespace
} // namespace rr::ui
