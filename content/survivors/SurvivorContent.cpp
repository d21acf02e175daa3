/*
 * Loads the authored survivor files once into one shared record and serves three uses from it: a
 * survivor template in the waving pose, vehicle JSON extended with a seat rig, and trigger zones
 * beside a level's road. Whichever public method comes first triggers the load. A file that does
 * not read as an object counts as an empty one, which leaves a vehicle unchanged or a level
 * without zones. PlaceSurvivors loads the survivor by the name Register gives it, so Register has
 * to run earlier for the zones to hold a character.
 */
#include "content/survivors/SurvivorContent.h"

#include "content/AuthoredContentCheck.h"
#include "content/GameContent.h"
// The component types the survivor content names register with their headers.
#include "game/utils/DespawnComponent.h"
#include "gameplay/poses/IkHelper.h"
#include "gameplay/poses/PoseInfo.h"
#include "gameplay/survivors/CarSurvivorsManager.h"
#include "gameplay/survivors/PeopleInCar.h"
#include "gameplay/survivors/SavePeople.h"
#include "gameplay/survivors/SavePeopleManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Instantiate.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Animation.h"

#include <fmt/format.h>
#include <map>
#include <vector>

namespace rr::content {
namespace {

using nlohmann::ordered_json;
using platform::GameObject;
using platform::Ref;
using platform::Vector3;

constexpr const char* kSurvivorFile = "survivors/survivor.json";
constexpr const char* kPosesFile = "survivors/poses.json";
constexpr const char* kSeatsFile = "survivors/seats.json";
constexpr const char* kPlacementsFile = "survivors/placements.json";
constexpr const char* kPuffFile = "survivors/puff.json";

// The content's own reader names the file and the fault; what is not an object reads as empty.
ordered_json ReadJson(const char* file) {
    auto json = GameContent::ReadJson(file);
    if (!json.is_object()) {
        if (!json.is_null()) platform::Log::Error(fmt::format("Content: {} is not a JSON object", file));
        // Callers use value() on the result, which throws on anything but an object, so an empty
        // object takes the place of other content.
        return ordered_json::object();
    }
    return json;
}

// The skeleton's bone objects in bone order (depth-first, the root left out).
void CollectBones(ordered_json& object, std::vector<ordered_json*>& out) {
    // A root with children A and C, where A has a child B, gives A, B, C: a parent comes before
    // its own children.
    if (!object.contains("children")) return;
    for (auto& child : object["children"]) {
        out.push_back(&child);
        CollectBones(child, out);
    }
}

// Euler degrees of a pose entry as a quaternion array.
ordered_json Rotation(const ordered_json& degrees) {
    // at() throws on an entry with fewer than three numbers, and the loop in TheData catches it.
    // Zero degrees on all axes gives [0, 0, 0, 1].
    const auto q = platform::Quaternion::Euler(degrees.at(0).get<float>(), degrees.at(1).get<float>(),
                                               degrees.at(2).get<float>());
    return ordered_json::array({q.x, q.y, q.z, q.w});
}

// The result refers into `poses` itself, so that document must outlive its use. An unknown name is
// logged and gives a static empty object, in which contains() finds no bone.
const ordered_json& Pose(const ordered_json& poses, const char* name) {
    static const ordered_json kNone = ordered_json::object();
    if (poses.contains("poses") && poses["poses"].contains(name)) return poses["poses"][name];
    platform::Log::Error(fmt::format("Content: {} has no pose \"{}\"", kPosesFile, name));
    return kNone;
}

// Filled by TheData and only read afterwards; the seat rigs and the zones are both built from it.
struct Data {
    ordered_json survivor;   // the template with the waving pose applied
    // Entries run in CollectBones order and carry no bone names. Position alone ties a rotation to
    // its bone, so reordering the skeleton's children reorders this list too.
    ordered_json seatedRotations = ordered_json::array();
    ordered_json seats;
    // Level id to (x, side) pairs, with side reduced to -1 or +1. A level that lists no survivors
    // has no key.
    std::map<std::int32_t, std::vector<std::pair<float, int>>> placements;
    float zoneOffset = 4.5f;
};

// The function-local static is initialised on the first call, and the language makes other threads
// wait for it. Later calls return the same object without touching the files.
Data& TheData() {
    static Data data = [] {
        Data d;
        d.survivor = ReadJson(kSurvivorFile);
        const ordered_json poses = ReadJson(kPosesFile);
        std::vector<ordered_json*> bones;
        // The pointers lead into d.survivor, so the edits below change the template itself. No
        // child may be added or removed while they are in use, since that can move the bones they
        // point to.
        CollectBones(d.survivor, bones);
        // An entry that cannot be read ends the pass over the bones; rotations written before it
        // stay, and loading goes on with the seats.
        try {
            const ordered_json& waving = Pose(poses, SurvivorContent::kWavingPose);
            const ordered_json& seated = Pose(poses, SurvivorContent::kSeatedPose);
            for (ordered_json* bone : bones) {
                const std::string name = bone->value("name", "");
                // A bone the waving pose leaves out keeps the rotation from the survivor file.
                if (waving.contains(name)) (*bone)["transform"]["localRotation"] = Rotation(waving[name]);
                // A bone the seated pose leaves out keeps the skeleton's own rotation.
                ordered_json own = ordered_json::array({0.0f, 0.0f, 0.0f, 1.0f});
                d.seatedRotations.push_back(seated.contains(name) ? Rotation(seated[name]) : own);
            }
        } catch (const std::exception& e) {
            platform::Log::Error(fmt::format("Content: {}: {}", kPosesFile, e.what()));
        }
        d.seats = ReadJson(kSeatsFile);
        const ordered_json placements = ReadJson(kPlacementsFile);
        d.zoneOffset = placements.value("zoneOffset", d.zoneOffset);
        try {
            // Entries that repeat an id add to the same list. The side keeps only its sign, with 0
            // counted as right: [120, -3] becomes (120, -1) and [80, 0] becomes (80, 1).
            for (const auto& level : placements.value("levels", ordered_json::array()))
                for (const auto& s : level.at("survivors"))
                    d.placements[level.at("id").get<std::int32_t>()].emplace_back(s.at(0).get<float>(),
                                                                                s.at(1).get<int>() < 0 ? -1 : 1);
        } catch (const std::exception& e) {
            platform::Log::Error(fmt::format("Content: {}: {}", kPlacementsFile, e.what()));
        }
        return d;
    }();
    return data;
}

// Anything but a three-element array becomes zeros, so a point absent from the seats file sits at
// its parent's origin.
ordered_json Vec(const ordered_json& v) {
    return v.is_array() && v.size() == 3 ? v : ordered_json::array({0, 0, 0});
}

ordered_json RefTo(const std::string& path, const char* component = nullptr) {
    ordered_json r = {{"ref", path}};
    if (component) r["component"] = component;
    return r;
}

// One seat: where the survivor lands, its handles and bend goals, and the seated pose whose solvers
// reach for them.
ordered_json Seat(const Data& d, int index, const ordered_json& at) {
    // Prefix of the paths used below. It has to agree with the rig name in WithSeats and with the
    // seat and child names returned at the end, because the references name their targets by path.
    const std::string seat = fmt::format("Survivors/Seat{}", index);
    const auto& handles = d.seats.value("handles", ordered_json::object());
    auto point = [&](const char* name, const char* key) {
        return ordered_json{{"name", name}, {"transform", {{"localPosition", Vec(handles.value(key, ordered_json()))}}}};
    };
    ordered_json effectors = ordered_json::array();
    // Effectors are told apart by position in the list, so empty objects hold the places without a
    // target; only 5 and 6 reach for a handle.
    for (int i = 0; i < 9; ++i) effectors.push_back(ordered_json::object());
    effectors[5] = {{"target", RefTo(seat + "/HandleL")}, {"positionWeight", 1.0f}};
    effectors[6] = {{"target", RefTo(seat + "/HandleR")}, {"positionWeight", 1.0f}};
    ordered_json chains = ordered_json::array();
    // Empty places again keep the positions: only 1 and 2 get a bend goal, at weight 0.6 against
    // the full weight of the handle targets.
    for (int i = 0; i < 5; ++i) chains.push_back(ordered_json::object());
    chains[1] = {{"bendConstraint", {{"bendGoal", RefTo(seat + "/ElbowGoalL")}, {"weight", 0.6f}}}};
    chains[2] = {{"bendConstraint", {{"bendGoal", RefTo(seat + "/ElbowGoalR")}, {"weight", 0.6f}}}};
    // Both solvers are written as disabled, and PoseInfo refers to them by path and component
    // type. isEmpty and haveRotations are opposites taken from the same list, so a skeleton
    // without bones gives a pose marked empty.
    ordered_json pose = {
        {"name", "Pose"},
        {"components",
         {{{"type", "FullBodyBipedIK"}, {"enabled", false},
           {"fields", {{"solver", {{"effectors", effectors}, {"chain", chains}}}}}},
          {{"type", "LookAtIK"}, {"enabled", false}, {"fields", {{"solver", {{"target", RefTo("Survivors/LookAt")}}}}}},
          {{"type", "PoseInfo"},
           {"fields",
            {{"localRotations", d.seatedRotations},
             {"fullBodyBipedIk", RefTo(seat + "/Pose", "FullBodyBipedIK")},
             {"lookAtIK", RefTo(seat + "/Pose", "LookAtIK")},
             {"lerpIK", true},
             {"isEmpty", d.seatedRotations.empty()},
             {"haveRotations", !d.seatedRotations.empty()}}}}}}};
    return {{"name", fmt::format("Seat{}", index)},
            {"transform", {{"localPosition", Vec(at)}}},
            {"children",
             {point("HandleL", "left"), point("HandleR", "right"), point("ElbowGoalL", "elbowGoalLeft"),
              point("ElbowGoalR", "elbowGoalRight"), pose}}};
}

} // namespace

void SurvivorContent::Register() {
    static const bool registered = [] {
        using Kind = AuthoredContentCheck::Kind;
        AuthoredContentCheck::Declare(kSurvivorFile, Kind::Template);
        AuthoredContentCheck::Declare(kPuffFile, Kind::Template);
        for (const char* data : {kPosesFile, kSeatsFile, kPlacementsFile})
            AuthoredContentCheck::Declare(data, Kind::Data);
        // TheData also brings in the poses, seats and placements if they are not loaded yet. The
        // dumped text already holds the waving rotations.
        platform::Resources::RegisterTemplateJson(kSurvivorTemplate, TheData().survivor.dump());
        const std::string puff = GameContent::ReadText(kPuffFile);
        if (puff.empty()) platform::Log::Error(std::string("Content: cannot read ") + kPuffFile);
        platform::Resources::RegisterTemplateJson(kPuffTemplate, puff);
        return true;
    }();
    (void)registered;
}

std::string SurvivorContent::WithSeats(const std::string& vehicleName, const std::string& vehicleJson) {
    // With exceptions turned off, text that does not parse gives a discarded value. is_object() is
    // false for it, so it leaves by the same path as an unlisted vehicle.
    auto vehicle = ordered_json::parse(vehicleJson, nullptr, false);
    const Data& d = TheData();
    const auto& listed = d.seats.value("vehicles", ordered_json::object());
    if (!vehicle.is_object() || !listed.contains(vehicleName)) {
        platform::Log::Error(fmt::format("Content: vehicle \"{}\" gets no survivor seats", vehicleName));
        return vehicleJson;
    }
    ordered_json seats = ordered_json::array();
    ordered_json places = ordered_json::array();
    ordered_json passengers = ordered_json::array();
    int index = 0;
    // One index ties three lists together: the second seat is Seat1, jump place 1 leads to it, and
    // Passenger1 is its entry in the display. A listed vehicle with no seats still gets the rig,
    // with these lists empty.
    for (const auto& at : listed[vehicleName].value("seats", ordered_json::array())) {
        seats.push_back(Seat(d, index, at));
        places.push_back({{"jumpTo", RefTo(fmt::format("Survivors/Seat{}", index))},
                          {"pose", RefTo(fmt::format("Survivors/Seat{}/Pose", index), "PoseInfo")}});
        passengers.push_back({{"name", fmt::format("Passenger{}", index)}});
        ++index;
    }
    seats.push_back({{"name", "LookAt"}, {"transform", {{"localPosition", Vec(d.seats.value("lookAt", ordered_json()))}}}});
    seats.push_back({{"name", "Disappear"}, {"transform", {{"localPosition", Vec(d.seats.value("disappear", ordered_json()))}}}});
    seats.push_back({{"name", "Passengers"}, {"components", {{{"type", "PeopleInCar"}}}}, {"children", passengers}});
    ordered_json rig = {
        {"name", "Survivors"},
        {"components",
         {{{"type", "CarSurvivorsManager"},
           {"fields",
            {{"disapearFX", {{"resource", kPuffTemplate}}},
             {"survivorJumpPlaces", places},
             {"disapearPlace", RefTo("Survivors/Disappear")},
             {"charJumpAnimationLength", 0.6f},
             {"charJumpCurveMult", 1.5f}}}}}},
        {"children", seats}};
    // If the vehicle has no "children" key, operator[] adds a null there and push_back turns it
    // into an array.
    vehicle["children"].push_back(rig);
    return vehicle.dump();
}

void SurvivorContent::PlaceSurvivors(const RoadLayout& layout) {
    const Data& d = TheData();
    const auto found = d.placements.find(layout.id);
    // A level without placements gets neither the group nor its manager.
    if (found == d.placements.end()) return;
    auto survivorTemplate = platform::Resources::Load<GameObject>(kSurvivorTemplate);
    auto group = GameObject::Create("Survivors");
    // The group stays inactive while the zones receive their components and fields, and is
    // switched on after the manager is added, so the zones become active together and filled in.
    group->SetActive(false);
    int index = 0;
    for (const auto& [x, side] : found->second) {
        auto zone = GameObject::Create(fmt::format("Survivor_{:02d}", index++));
        zone->transform().SetParent(&group->transform(), false);
        // With the centre line at z = 1 and the default offset of 4.5, side -1 gives z = -3.5 and
        // side +1 gives z = 5.5.
        const float z = layout.CentreZ(x) + static_cast<float>(side) * d.zoneOffset;
        zone->transform().SetPosition({x, 0.0f, z});
        // The zone reaches from the road's middle to just past its edge.
        auto box = zone->AddComponent<platform::BoxCollider>();
        box->SetIsTrigger(true);
        // The shift is against the side, back toward the road. For side +1 the box covers local z
        // from -4.5 to 0.5; at offset 4.5 on a straight road that is z from 0 to 5. Side -1
        // mirrors it.
        box->SetCenter({0.0f, 1.0f, -static_cast<float>(side) * 2.0f});
        box->SetSize({4.0f, 3.0f, 5.0f});
        auto child = [&](const char* name) {
            auto c = GameObject::Create(name);
            c->transform().SetParent(&zone->transform(), false);
            return c;
        };
        auto people = zone->AddComponent<gameplay::SavePeople>();
        if (survivorTemplate) {
            // The character is created at the zone's world position, so the zone must be placed
            // first. Without a template the zone is still built, but characterSave is left unset.
            auto character = platform::Instantiate(survivorTemplate, zone->transform().position(),
                                                   platform::Quaternion::identity());
            character->transform().SetParent(&zone->transform(), true);
            people->characterSave = character;
        }
        people->spriteSos = child("SOS");
        people->spriteSos->transform().SetLocalPosition({0.0f, 2.6f, 0.0f});
        people->zone = child("Marker");
        people->iconL = child("IconL");
        people->iconR = child("IconR");
        // The letter at index 6, right after "Effect", decides which of the two fields receives
        // the animation.
        for (const char* name : {"EffectL", "EffectR"}) {
            auto effect = child(name)->AddComponent<platform::Animation>();
            effect->clips.push_back({"Collected", 0.5f, false});
            (name[6] == 'L' ? people->collectedEffectL : people->collectedEffectR) = effect;
        }
        // A short, mild slow-down: the vehicle loses some speed and picks it up again.
        people->applyDrag = platform::AnimationCurve();
        // The curve climbs from 0 to its peak of 0.1 at 0.25 and is back at 0 at 1.
        people->applyDrag.AddKey(0.0f, 0.0f);
        people->applyDrag.AddKey(0.25f, 0.1f);
        people->applyDrag.AddKey(1.0f, 0.0f);
    }
    group->AddComponent<gameplay::SavePeopleManager>();
    group->SetActive(true);
}

} // namespace rr::content
