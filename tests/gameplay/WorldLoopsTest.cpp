/*
 * Steps simulated time and checks two endless scenery loops: a chain of road pieces paced by the
 * active vehicle, and a row of menu tiles that change variant when they wrap. The helpers fill
 * each component's public fields on an inactive object and then activate it, and the tests read
 * positions back through its public lists. Expected values come from length, speed and time, with
 * a tolerance where the result depends on frame steps.
 */
#include "game/vehicles/VehiclesMapConfiguration.h"
#include "gameplay/world/InfiniteRoad.h"
#include "gameplay/world/MenuWorldGenerate.h"
#include "platform/core/GameObject.h"
#include "platform/core/Instantiate.h"
#include "platform/math/Random.h"
#include "tests/gameplay/GameplayFakes.h"
#include "tests/support/EngineFixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace rr::gameplay {
namespace {

using platform::GameObject;
using platform::Ref;
using platform::Vector3;

class InfiniteRoadTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        manager = GameObject::Create("Manager")->AddComponent<fakes::FakeManager>();
        manager->Publish();
        // The map must exist before AddVehicle, which pushes into it, and both vehicles are in it
        // before one is made active.
        manager->vehicles->map = std::make_shared<game::VehiclesMapConfiguration>();
        AddVehicle(1, 20.0f);
        AddVehicle(2, 35.0f);
        manager->vehicles->active.SetValue(1);
        piece = GameObject::CreateTemplate("RoadPiece");
        auto end = GameObject::CreateTemplate("End");
        end->transform().SetParent(&piece->transform(), false);
        // This child marks where the piece ends, so its z of 50 is the length the road is expected
        // to measure.
        end->transform().SetLocalPosition({0.0f, 0.0f, 50.0f});
    }

    void AddVehicle(std::int32_t id, float maxSpeed) {
        auto vehicle = std::make_shared<game::VehicleItemData>();
        vehicle->id = id;
        vehicle->parameters = std::make_shared<game::VehicleParameters>();
        vehicle->parameters->maxSpeed = maxSpeed;
        manager->vehicles->map->vehicles.push_back(vehicle);
    }

    // The parameter hides the member of the same name, which lets a test pass a template other
    // than the one from SetUp.
    Ref<InfiniteRoad> MakeRoad(Ref<GameObject> piece) {
        auto object = GameObject::Create("Road");
        object->SetActive(false);
        auto road = object->AddComponent<InfiniteRoad>();
        road->roadTemplate = piece;
        road->direction = {0.0f, 0.0f, 1.0f};
        road->speedFactor = 0.5f;
        object->SetActive(true);
        return road;
    }

    // Returns the start positions in list order, which need not be their order along the road once
    // pieces have been moved; sort them before comparing neighbours.
    static std::vector<float> Begins(const InfiniteRoad& road) {
        std::vector<float> z;
        for (const auto& part : road.roadParts) z.push_back(part.beginTransform->position().z);
        return z;
    }

    Ref<fakes::FakeManager> manager;
    Ref<GameObject> piece;
};

TEST_F(InfiniteRoadTest, ThePiecesStartAlongTheDirectionAndFollowTheActiveVehiclesSpeed) {
    auto road = MakeRoad(piece);
    // Three pieces of 50 start at -50, 0 and 50, so the road covers z from -50 to 100.
    EXPECT_EQ(Begins(*road), (std::vector<float>{-50.0f, 0.0f, 50.0f}));
    EXPECT_EQ(road->roadParts[0].roadLength, 50.0f);
    // Vehicle 1 has maxSpeed 20 and the factor is 0.5, giving 10; vehicle 2 below gives 35 * 0.5 =
    // 17.5.
    EXPECT_EQ(road->speed, 10.0f);
    // No frame is stepped before the next check, so the new speed has to be set during this call.
    manager->vehicles->active.SetValue(2);
    EXPECT_EQ(road->speed, 17.5f) << "a vehicle chosen in the garage changes the speed at once";
}

TEST_F(InfiniteRoadTest, TheChainStaysContinuousOverManyFrames) {
    auto road = MakeRoad(piece);
    // At speed 10, 60 seconds cover 600 units, or twelve piece lengths, so each of the three
    // pieces has to be reused several times. A gap that grew with each reuse would show up here.
    for (int second = 0; second < 60; ++second) {
        StepSeconds(1.0);
        auto z = Begins(*road);
        std::sort(z.begin(), z.end());
        ASSERT_EQ(z.size(), 3u);
        for (std::size_t i = 1; i < z.size(); ++i) ASSERT_NEAR(z[i] - z[i - 1], 50.0f, 1e-2f) << "second " << second;
        EXPECT_LE(z.front(), 0.0f) << "the road reaches back past the origin";
        EXPECT_GE(z.back() + 50.0f, 100.0f - 1.0f) << "and on to the spawn distance";
    }
}

TEST_F(InfiniteRoadTest, AnEndlessTemplateIsLoggedAndNothingReadsPastIt) {
    auto plain = GameObject::CreateTemplate("Plain");
    auto road = MakeRoad(plain);
    // Checked before any frame is stepped: the message has to come while the road is being
    // activated. The frames after it show that the road keeps running with its three parts.
    EXPECT_TRUE(log.Contains("no child to mark its end"));
    StepFrames(30);
    EXPECT_EQ(road->roadParts.size(), 3u);
}

class MenuWorldTest : public test::EngineFixture {
protected:
    Ref<MenuWorldGenerate> MakeWorld(int roads, int variants) {
        auto root = GameObject::Create("MenuWorld");
        root->SetActive(false);
        auto world = root->AddComponent<MenuWorldGenerate>();
        // Road tiles go in at 39 * (1 - i): 39, 0, -39 and -78 for four, spaced 39 apart over a
        // loop of 156. Scenery tiles all start at 0 because the component is expected to place
        // them.
        for (int i = 0; i < roads; ++i) world->controlTemplateRoad.push_back(Tile(root, "Road", i, 39.0f * (1 - i)));
        for (int i = 0; i < variants; ++i) world->variantsWorld.push_back(Tile(root, "Scenery", i, 0.0f));
        root->SetActive(true);
        // One frame lets the component set itself up, but it may also move the tiles a little,
        // which is why the start positions are compared with a tolerance.
        StepFrames(1);
        return world;
    }
    static Ref<platform::Transform> Tile(const Ref<GameObject>& root, const std::string& kind, int i, float x) {
        auto tile = GameObject::Create(kind + std::to_string(i));
        tile->transform().SetParent(&root->transform(), false);
        tile->transform().SetLocalPosition({x, 0.0f, 0.0f});
        return &tile->transform();
    }
};

TEST_F(MenuWorldTest, StartsWithFourDifferentVariantsNoneOfThemTheFirst) {
    platform::Random::SetSeed(5);
    auto world = MakeWorld(4, 7);
    // Each slot's entry in `index` is a position in variantsWorld, so four distinct values mean
    // that no variant is shown twice.
    std::set<std::int32_t> used(world->index.begin(), world->index.end());
    EXPECT_EQ(used.size(), 4u);
    EXPECT_FALSE(used.contains(0));
    for (int slot = 0; slot < 4; ++slot) {
        const auto& tile = world->controlTemplateWorld[static_cast<std::size_t>(slot)];
        ASSERT_TRUE(tile);
        EXPECT_EQ(tile, world->variantsWorld[static_cast<std::size_t>(world->index[static_cast<std::size_t>(slot)])]);
        EXPECT_NEAR(tile->localPosition().x, 39.0f * (1 - slot), 0.5f);
    }
    // Variant 0 is not among the four picked, so it has to be waiting at the parking position.
    EXPECT_EQ(world->variantsWorld[0]->localPosition(), MenuWorldGenerate::kParked);
}

TEST_F(MenuWorldTest, ATileCrossingTheEndIsReplacedByAnotherVariantAFullLoopBack) {
    platform::Random::SetSeed(9);
    // Six variants over four slots leave two unshown, so a wrapping tile has something to be
    // replaced by.
    auto world = MakeWorld(4, 6);
    const auto first = world->controlTemplateWorld[0];
    const auto oldIndex = world->index[0];
    // Read from the tile instead of assuming 39, since MakeWorld has already stepped a frame.
    const float before = first->localPosition().x;
    // Slot 0 starts at 39 and crosses 78 after 3.9 s at 10 units a second.
    StepSeconds(3.95);
    const auto next = world->controlTemplateWorld[0];
    EXPECT_NE(world->index[0], oldIndex);
    EXPECT_NE(next, first);
    EXPECT_EQ(first->localPosition(), MenuWorldGenerate::kParked);
    // 3.95 s at 10 units a second is 39.5, and one loop back is 156: from 39 the slot ends near 39
    // + 39.5 - 156 = -77.5. The road tile of the same slot has to land there too.
    EXPECT_NEAR(next->localPosition().x, before + 39.5f - 156.0f, 0.3f);
    EXPECT_NEAR(world->controlTemplateRoad[0]->localPosition().x, before + 39.5f - 156.0f, 0.3f);
    std::set<std::int32_t> used(world->index.begin(), world->index.end());
    EXPECT_EQ(used.size(), 4u);
}

TEST_F(MenuWorldTest, FewVariantsMissingRoadsAndLongFramesStayBounded) {
    // The variant counts go below, up to and above the four slots, and one case has too few roads.
    // At speed 1.0e5 a 1/60 s frame moves about 1667 units, more than ten loops of 156, so
    // subtracting a single loop would not bring the tile back into range.
    struct Case {
        int roads;
        int variants;
        float speed;
    };
    // The last moves a tile many loops in one frame.
    const Case cases[] = {{4, 0, 10.0f}, {4, 1, 10.0f}, {4, 3, 10.0f}, {4, 4, 10.0f}, {2, 6, 10.0f}, {4, 6, 1.0e5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.roads << " roads, " << c.variants << " variants, speed " << c.speed);
        auto world = MakeWorld(c.roads, c.variants);
        world->speed = c.speed;
        StepFrames(240);
        std::set<const platform::Transform*> shown;
        for (const auto& tile : world->controlTemplateWorld) {
            // With fewer than four variants some slots have no tile to show.
            if (!tile) continue;
            EXPECT_TRUE(shown.insert(tile.get()).second) << "no tile is shown in two slots";
            EXPECT_LE(tile->localPosition().x, MenuWorldGenerate::kWrapX);
            // Together with the check above this keeps x within one loop length, upper end
            // included and lower end excluded.
            EXPECT_GT(tile->localPosition().x, MenuWorldGenerate::kWrapX - MenuWorldGenerate::kLoopLength);
        }
        // Three variants fill three slots. With exactly four, all of them must be shown, including
        // number 0, which the seven-variant start leaves out.
        EXPECT_EQ(shown.size(), static_cast<std::size_t>(std::min(c.variants, 4)));
        for (const auto& road : world->controlTemplateRoad)
            EXPECT_LE(road->localPosition().x, MenuWorldGenerate::kWrapX);
        if (c.roads < 4) {
            EXPECT_TRUE(log.Contains("road tiles of the 4"));
        }
        // The world of this case is removed, and a frame stepped, before the next case builds its
        // own.
        platform::Destroy(Ref<GameObject>(&world->gameObject()));
        StepFrames(1);
    }
}

} // namespace
} // namespace rr::gameplay
