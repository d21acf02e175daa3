/*
 * Checks the views that show resources: a single line, a list of lines, the icon map behind them,
 * and a two-state button. Tests change a model, let frames pass, and read the widgets, since views
 * redraw on a later frame. Resource models come from a class pool and keep their values when
 * returned, so several tests watch who still listens to a model and what its next user finds in
 * it.
 */
#include "framework/pools/ClassPool.h"
#include "platform/core/GameObject.h"
#include "platform/core/Instantiate.h"
#include "platform/rx/ReactiveCollection.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/support/EngineFixture.h"
#include "ui/resources/ResourceIconsMap.h"
#include "ui/resources/ResourceUiModel.h"
#include "ui/resources/ResourceUiView.h"
#include "ui/resources/ResourcesUiView.h"
#include "ui/widgets/StateButtonUiModel.h"
#include "ui/widgets/StateButtonUiView.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace rr::ui {
namespace {

using game::ResourceType;
using platform::GameObject;
using platform::Ref;

class ResourceViewsTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        icons = std::make_shared<ResourceIconsMap>();
        gold = platform::Sprite::Create("Gold");
        // Gold is listed twice on purpose, to show which of two entries for one type is used.
        icons->icons = {{platform::Sprite::Create("Old gold"), ResourceType::Gold},
                        {platform::Sprite::Create("Engine"), ResourceType::Engine},
                        {gold, ResourceType::Gold}};
    }

    // All widget fields are filled here, but the line has no model yet: the caller sets the
    // template options and then calls Initialize.
    Ref<ResourceUiView> MakeLine(const std::string& name = "Line") {
        auto go = GameObject::Create(name);
        auto line = go->AddComponent<ResourceUiView>();
        line->iconsMap = icons;
        line->icon = Child(*go, "Icon")->AddComponent<platform::Image>();
        line->amount = Child(*go, "Amount")->AddComponent<platform::Text>();
        line->limit = Child(*go, "Limit")->AddComponent<platform::Text>();
        line->title = Child(*go, "Title")->AddComponent<platform::Text>();
        return line;
    }
    static Ref<GameObject> Child(GameObject& parent, const std::string& name) {
        auto child = GameObject::Create(name);
        child->transform().SetParent(&parent.transform(), false);
        return child;
    }
    // A spawned model may be a used one that still holds old numbers, so all four values are
    // written, even those left at their defaults.
    static std::shared_ptr<ResourceUiModel> Model(ResourceType type, int amount, int limit = 0,
                                                  const std::string& title = "") {
        auto model = framework::ClassPool::Spawn<ResourceUiModel>();
        model->resource.SetValue(type);
        model->amount.SetValue(amount);
        model->limit.SetValue(limit);
        model->title.SetValue(title);
        return model;
    }
    // Enough frames for a redraw and the one that may follow it.
    void Redraw() { StepFrames(3); }

    std::shared_ptr<ResourceIconsMap> icons;
    std::shared_ptr<platform::Sprite> gold;
};

TEST_F(ResourceViewsTest, ALineShowsItsAmountAloneOrAgainstItsLimit) {
    struct Case {
        bool useTemplate;
        std::string format;
        int limit;
        const char* amount;
        const char* limitLabel;
    };
    // The template joins both numbers only when it is in use, not empty, and the limit is not 0.
    // The amount label then carries the limit too, and the limit label is left alone, hence "old".
    // In the other cases the two labels are written separately. A template with a third place
    // cannot be filled, is shown raw, and still counts as the joined form.
    const Case cases[] = {
        {true, "{0}/{1}", 300, "120/300", "old"},
        {true, "{0}/{1}", 0, "120", "0"},
        {true, "", 300, "120", "300"},
        {false, "{0}/{1}", 300, "120", "300"},
        {true, "{0} of {1} {2}", 300, "{0} of {1} {2}", "old"}, // a broken template shows as it stands
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format + (c.useTemplate ? " in use, limit " : " off, limit ") + std::to_string(c.limit));
        auto line = MakeLine();
        line->useTemplate = c.useTemplate;
        line->template_ = c.format;
        // A marker text: if it survives the redraw, the view did not write to this label.
        line->limit->SetText("old");
        line->Initialize(Model(ResourceType::Gold, 120, c.limit, "Gold"));
        Redraw();
        EXPECT_EQ(line->amount->text(), c.amount);
        EXPECT_EQ(line->limit->text(), c.limitLabel);
        EXPECT_EQ(line->title->text(), "Gold");
        EXPECT_EQ(line->icon->sprite(), gold) << "the later entry of a type wins";
    }
}

TEST_F(ResourceViewsTest, TitlesAreComparedIgnoringCaseAndOnlyOtherValuesRedraw) {
    auto line = MakeLine();
    auto model = Model(ResourceType::Engine, 1, 0, "Engine");
    line->Initialize(model);
    Redraw();
    // Counting writes catches what comparing texts cannot, such as the same title being written
    // again.
    const auto writes = line->title->textChangeCount();
    model->title.SetValue("ENGINE");
    // The amount forces a redraw, so the title really is compared and passed over, not merely left
    // waiting.
    model->amount.SetValue(2);
    Redraw();
    EXPECT_EQ(line->title->text(), "Engine");
    EXPECT_EQ(line->title->textChangeCount(), writes);

    model->title.SetValue("Motor"); // alone: waits for another value
    Redraw();
    EXPECT_EQ(line->title->text(), "Engine");
    // The redraw caused by the new type also brings in the title that was waiting. The type has no
    // entry in the icon map, so the engine icon must go instead of staying behind.
    model->resource.SetValue(ResourceType::Nitro);
    Redraw();
    EXPECT_EQ(line->title->text(), "Motor");
    EXPECT_FALSE(line->icon->sprite()) << "no icon listed for nitro";
}

TEST_F(ResourceViewsTest, APooledModelKeepsItsValuesForItsNextWriter) {
    auto first = Model(ResourceType::Gold, 10, 99, "Gold");
    // Only the two changes are counted; subscribing by itself adds nothing.
    int updates = 0;
    auto sub = first->Update().Subscribe([&] { ++updates; });
    first->amount.SetValue(11);
    first->limit.SetValue(11);
    EXPECT_EQ(updates, 2);
    first->MakeDespawn();
    sub->Dispose();

    auto reused = framework::ClassPool::Spawn<ResourceUiModel>();
    // The rest depends on getting the very same object back, so the test stops here if the pool
    // hands out another.
    ASSERT_EQ(reused, first);
    reused->resource.SetValue(ResourceType::Engine);
    reused->amount.SetValue(5);
    auto line = MakeLine();
    line->useTemplate = true;
    line->Initialize(reused);
    Redraw();
    // The second writer set the amount to 5 but no limit, so the 11 comes from the model's earlier
    // use.
    EXPECT_EQ(line->amount->text(), "5/11");
    reused->MakeDespawn();
}

TEST_F(ResourceViewsTest, TheIconCheckListsEveryResourceTypeOnce) {
    icons->OnValidate();
    // Of the eight types only gold and engine are listed, so six entries are added. The double
    // gold entry is kept, which makes 3 + 6 = 9.
    EXPECT_EQ(icons->icons.size(), 3u + 6u);
    for (ResourceType type : {ResourceType::Body, ResourceType::Weapon, ResourceType::Wheels, ResourceType::Nitro,
                              ResourceType::None, ResourceType::Car})
        ASSERT_NE(icons->GetIcon(type), nullptr);
    // An added entry only holds the place: the type is found, but it has no picture yet.
    EXPECT_FALSE(icons->GetIcon(ResourceType::Car)->Icon);
    // A second pass finds no type missing and must add nothing.
    icons->OnValidate();
    EXPECT_EQ(icons->icons.size(), 9u);
}

// Three line views over a collection of models.
class ResourceListTest : public ResourceViewsTest {
protected:
    // Five models, with amounts from 100 to 104, meet three lines, so two models have no line
    // until others are removed. The list is initialized on a collection that is already filled.
    void SetUp() override {
        ResourceViewsTest::SetUp();
        list = GameObject::Create("List")->AddComponent<ResourcesUiView>();
        for (int i = 0; i < 3; ++i)
            list->resourcesViews.push_back(MakeLine("Line" + std::to_string(i)));
        for (int i = 0; i < 5; ++i)
            models->Add(Model(ResourceType::Gold, 100 + i));
        list->Initialize(std::static_pointer_cast<ResourceUiModels>(models));
        Redraw();
    }
    // The amounts the shown lines show; "-" for a hidden line.
    std::string Shown() const {
        // Hidden lines keep their place as "-", so the string also tells which line is unused.
        std::string shown;
        for (const auto& line : list->resourcesViews) {
            if (!shown.empty()) shown += ' ';
            shown += line->gameObject().activeSelf() ? line->amount->text() : "-";
        }
        return shown;
    }

    using Models = platform::rx::ReactiveCollection<std::shared_ptr<IResourceUiModel>>;
    std::shared_ptr<Models> models = std::make_shared<Models>();
    Ref<ResourcesUiView> list;
};

TEST_F(ResourceListTest, LinesFollowTheCollectionUpToTheirNumber) {
    EXPECT_EQ(Shown(), "100 101 102");
    // After two removals at the front the remaining models are 102, 103 and 104: the lines move
    // up, and the two that had no line get one.
    models->RemoveAt(0);
    models->RemoveAt(0);
    Redraw();
    EXPECT_EQ(Shown(), "102 103 104");
    // Takes out 103, the second of the three. Only two models are left for three lines, so the
    // last line has to hide.
    models->RemoveAt(1);
    Redraw();
    EXPECT_EQ(Shown(), "102 104 -");
    EXPECT_FALSE(list->resourcesViews[2]->Model().HasValue()) << "the unused line is released";

    // Replacing and moving leave the number of models alone, so the lines must follow the new
    // contents without any line being added or dropped.
    models->Set(0, Model(ResourceType::Gold, 7));
    Redraw();
    EXPECT_EQ(Shown(), "7 104 -");
    models->Move(0, 1);
    Redraw();
    EXPECT_EQ(Shown(), "104 7 -");
}

TEST_F(ResourceListTest, AResetCollectionReleasesItsLinesSoPooledModelsShowNowhere) {
    // Copied first, because Clear empties the collection and the models are needed afterwards.
    std::vector<std::shared_ptr<IResourceUiModel>> returned(models->Items().begin(), models->Items().end());
    models->Clear();
    // The models go back to the pool only after Clear has told the list to let go of them.
    for (auto& model : returned)
        model->MakeDespawn();
    Redraw();
    EXPECT_EQ(Shown(), "- - -");
    for (const auto& line : list->resourcesViews)
        EXPECT_FALSE(line->Model().HasValue());

    // The next writer takes a pooled model for another screen: no stale line follows it.
    auto reused = framework::ClassPool::Spawn<ResourceUiModel>();
    // A line still listening to this model would now redraw and show 999.
    reused->amount.SetValue(999);
    Redraw();
    EXPECT_EQ(Shown(), "- - -");
}

// The button view over its model: two real buttons, of which the state picks one, and a canvas
// group that follows the active flag.
class StateButtonTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto go = GameObject::Create("StateButton");
        view = go->AddComponent<StateButtonUiView>();
        view->canvasGroup = go->AddComponent<platform::CanvasGroup>();
        view->enabledButton = Button(*go, "Enabled");
        view->disabledButton = Button(*go, "Disabled");
        // Both listeners write into one list, so the test can check the order of the taps as well
        // as their number.
        model->enabledClick.Subscribe([this] { clicks.push_back("enabled"); });
        model->disabledClick.Subscribe([this] { clicks.push_back("disabled"); });
        view->Initialize(model);
        StepFrames(3);
    }
    static Ref<platform::Button> Button(GameObject& parent, const std::string& name) {
        auto go = GameObject::Create(name);
        go->transform().SetParent(&parent.transform(), false);
        return go->AddComponent<platform::Button>();
    }
    // Gives "E-" when only the enabled button is shown, "-D" when only the disabled one is, and
    // "ED" while no state has been applied.
    std::string Look() const {
        return std::string(view->enabledButton->gameObject().activeSelf() ? "E" : "-") +
               (view->disabledButton->gameObject().activeSelf() ? "D" : "-");
    }

    std::shared_ptr<StateButtonUiModel> model = std::make_shared<StateButtonUiModel>();
    Ref<StateButtonUiView> view;
    std::vector<std::string> clicks;
};

TEST_F(StateButtonTest, AnInactiveButtonIsTransparentAndRefusesTapsWhateverItsState) {
    EXPECT_EQ(view->canvasGroup->alpha, 0.0f);
    EXPECT_FALSE(view->canvasGroup->interactable);
    EXPECT_EQ(Look(), "ED") << "inactive: the buttons keep the look they had";
    // The state changes while the whole button is inactive: it is kept in the model but not shown
    // yet.
    model->state.SetValue(true);
    StepFrames(3);
    EXPECT_EQ(Look(), "ED");
    // The button object is active, so the refusal has to come from the canvas group around it.
    EXPECT_FALSE(view->enabledButton->Click());

    // Activating applies the state that was set earlier, so the enabled look appears without a new
    // state change.
    model->isActive.SetValue(true);
    StepFrames(3);
    EXPECT_EQ(view->canvasGroup->alpha, 1.0f);
    EXPECT_EQ(Look(), "E-");
    model->state.SetValue(false);
    StepFrames(3);
    EXPECT_EQ(Look(), "-D");
    EXPECT_TRUE(view->disabledButton->Click());
    model->state.SetValue(true);
    StepFrames(3);
    EXPECT_TRUE(view->enabledButton->Click());
    // Two entries for three taps: the one made while the button was inactive left no trace.
    EXPECT_EQ(clicks, (std::vector<std::string>{"disabled", "enabled"}));
}

} // namespace
} // namespace rr::ui
