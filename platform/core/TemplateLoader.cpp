/*
 * Turns authored JSON into templates, scenes and assets. Parse checks the text, BuildObject
 * creates the whole hierarchy and queues each component's fields, and ApplyFields then reads them
 * through JsonReader, so a reference may point to an object that appears later in the text. The
 * queue points into the parsed document, which must therefore outlive ApplyFields. Mistakes in the
 * data go to AuthoringReport and mostly cost only the member concerned, so one pass can report
 * many of them.
 */
#include "platform/core/TemplateLoader.h"

#include "platform/core/AuthoringReport.h"
#include "platform/core/ExceptionGuard.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/core/World.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <set>

namespace rr::platform {

namespace {

using Json = nlohmann::json;

// Where a reference path starts: the template root (paths "" and "A/B"), or a scene's roots
// (paths "Root/A").
struct PathScope {
    // Find tries this first, then checkedRoots, then the loaded scene of sceneHandle, so a caller
    // sets just the one it needs.
    GameObject* templateRoot = nullptr;
    std::int32_t sceneHandle = 0;
    // A scene built as templates for a check: its roots.
    const std::vector<GameObject*>* checkedRoots = nullptr;

    GameObject* Find(std::string_view path) const {
        if (templateRoot) {
            if (path.empty() || path == ".") return templateRoot;
            auto t = templateRoot->transform().Find(path);
            return t ? &t->gameObject() : nullptr;
        }
        // "Root/A/B" splits into the root name "Root" and the rest "A/B". Without a slash the
        // substr takes the whole path as the root name.
        const std::size_t slash = path.find('/');
        const std::string_view rootName = path.substr(0, slash);
        const std::vector<GameObject*>* roots = checkedRoots;
        if (!roots) {
            auto* s = World::Get().FindScene(sceneHandle);
            if (!s) return nullptr;
            roots = &s->roots.Get();
        }
        for (GameObject* root : *roots) {
            if (root->name() != rootName) continue;
            if (slash == std::string_view::npos) return root;
            // Root names need not be unique: when this root has no such child, the search goes on
            // to the next root of that name. A bare root name gives the first.
            if (auto t = root->transform().Find(path.substr(slash + 1))) return &t->gameObject();
        }
        return nullptr;
    }
};

// Declared ahead because the two need each other: JsonReader builds inline assets with it, and it
// reads their fields with a JsonReader.
std::shared_ptr<Asset> AssetFromJson(const Json& j, std::string_view source);

// Reads declared fields from a JSON object; missing members keep their defaults, members that no
// field declares are reported.
class JsonReader final : public FieldVisitor {
public:
    // Keeps a pointer to the JSON, which must outlive the reader. The level opened here is closed
    // by Finish, to be called once after DeclareFields; without it, unknown top-level members go
    // unreported.
    JsonReader(const Json& fields, std::string source, const PathScope* scope)
        : source_(std::move(source)), scope_(scope) {
        Push(fields);
    }

    void Finish(std::string_view owner) { Pop(owner); }

    void Bool(std::string_view name, bool& v) override {
        if (const Json* j = Value(name)) {
            if (j->is_boolean()) {
                v = j->get<bool>();
            } else {
                Wrong(name, "a boolean");
            }
        }
    }
    void Int32(std::string_view name, std::int32_t& v) override {
        std::int64_t x = v;
        // The value is read wide and narrowed only when it fits, so 2147483648 is reported and the
        // default stays.
        if (ReadInt(name, x, INT32_MIN, INT32_MAX)) v = static_cast<std::int32_t>(x);
    }
    void Int64(std::string_view name, std::int64_t& v) override { ReadInt(name, v, INT64_MIN, INT64_MAX); }
    void Float(std::string_view name, float& v) override {
        double x = v;
        if (ReadNumber(name, x)) v = static_cast<float>(x);
    }
    void Double(std::string_view name, double& v) override { ReadNumber(name, v); }
    void String(std::string_view name, std::string& v) override {
        if (const Json* j = Value(name)) {
            if (j->is_string()) {
                v = j->get<std::string>();
            } else {
                Wrong(name, "a string");
            }
        }
    }
    void Vec2(std::string_view name, Vector2& v) override { ReadFloats(name, {&v.x, &v.y}, {"x", "y"}); }
    void Vec3(std::string_view name, Vector3& v) override {
        ReadFloats(name, {&v.x, &v.y, &v.z}, {"x", "y", "z"});
    }
    void Vec4(std::string_view name, Vector4& v) override {
        ReadFloats(name, {&v.x, &v.y, &v.z, &v.w}, {"x", "y", "z", "w"});
    }
    void Quat(std::string_view name, Quaternion& v) override {
        // Authored components are rarely of exact unit length, which a rotation needs. An unread
        // value is left as it was.
        if (ReadFloats(name, {&v.x, &v.y, &v.z, &v.w}, {"x", "y", "z", "w"})) v = v.normalized();
    }
    void ColorValue(std::string_view name, Color& v) override {
        // Three numbers are enough in array form: [1, 0, 0] sets red, green and blue and keeps the
        // current alpha.
        ReadFloats(name, {&v.r, &v.g, &v.b, &v.a}, {"r", "g", "b", "a"}, 3);
    }
    void BoundsValue(std::string_view name, Bounds& v) override {
        const Json* j = Value(name);
        if (!j) return;
        if (!j->is_object()) return Wrong(name, "an object with center and size");
        Push(*j);
        Vec3("center", v.center);
        // Size is not a plain member, so it is read into a copy that starts from the current size;
        // when the JSON has none, the same size is written back.
        Vector3 size = v.size();
        Vec3("size", size);
        v.SetSize(size);
        Pop(name);
    }
    void Curve(std::string_view name, AnimationCurve& v) override {
        const Json* j = Value(name);
        if (!j) return;
        if (!j->is_array()) return Wrong(name, "an array of keys [time, value, inTangent, outTangent]");
        // Keys are collected apart and assigned at the end, so one bad key leaves the whole curve
        // as it was. Tangents may be omitted and are then 0: [0.5, 2] becomes time 0.5, value 2,
        // tangents 0 and 0.
        std::vector<Keyframe> keys;
        for (const Json& k : *j) {
            if (!k.is_array() || k.size() < 2 || k.size() > 4)
                return Wrong(name, "keys [time, value, in, out]");
            float f[4] = {0, 0, 0, 0};
            for (std::size_t i = 0; i < k.size(); ++i) {
                if (!k[i].is_number()) return Wrong(name, "numeric keys");
                f[i] = k[i].get<float>();
            }
            keys.emplace_back(f[0], f[1], f[2], f[3]);
        }
        v = AnimationCurve(std::move(keys));
    }
    void Enum(std::string_view name, EnumAccess& v) override {
        // Enums are authored as integers; a name in a string is reported as the wrong type.
        std::int64_t x = v.Get();
        if (ReadInt(name, x, INT64_MIN, INT64_MAX)) v.Set(x);
    }
    // Works in two steps: find the target object, by "ref" within the scope or by "resource" as a
    // template, then choose what on it the field gets. With both given, "ref" wins. Null clears
    // the field, while a failed lookup is reported and leaves it unchanged.
    void Reference(std::string_view name, RefAccess& v) override {
        const Json* j = Value(name);
        if (!j) return;
        if (j->is_null()) {
            v.Set(nullptr);
            return;
        }
        if (!j->is_object()) return Wrong(name, "{\"ref\": path} or {\"resource\": path} or null");
        GameObject* target = nullptr;
        std::string where;
        if (auto it = j->find("ref"); it != j->end() && it->is_string()) {
            where = it->get<std::string>();
            // Readers without a scope, those for transforms and assets, find nothing here, so
            // their references can only use "resource".
            target = scope_ ? scope_->Find(where) : nullptr;
        } else if (auto r = j->find("resource"); r != j->end() && r->is_string()) {
            where = r->get<std::string>();
            target = Resources::LoadTemplate(where).get();
        } else {
            return Wrong(name, "{\"ref\": path} or {\"resource\": path}");
        }
        if (!target) {
            AuthoringReport::Problem(
                fmt::format("{}: field '{}': no object at '{}'", source_, Path(name), where));
            return;
        }
        Object* resolved = nullptr;
        // An explicit type name takes the first live component of that type, which helps when the
        // object has several that would fit. Otherwise Resolve chooses from the field's own type.
        if (auto c = j->find("component"); c != j->end() && c->is_string()) {
            const std::string type = c->get<std::string>();
            for (std::size_t i = 0; i < target->componentCount(); ++i) {
                Component& comp = target->componentAt(i);
                if (comp.alive() && comp.TypeName() == type) {
                    resolved = &comp;
                    break;
                }
            }
        } else {
            resolved = v.Resolve(*target);
        }
        if (!resolved || !v.Set(resolved)) {
            AuthoringReport::Problem(fmt::format("{}: field '{}': '{}' has nothing of the field's type",
                                                 source_, Path(name), where));
        }
    }
    void AssetRef(std::string_view name, AssetAccess& v) override {
        const Json* j = Value(name);
        if (!j) return;
        std::shared_ptr<Asset> asset;
        if (j->is_null()) {
            v.Set(nullptr);
            return;
        }
        if (j->is_string()) {
            asset = Resources::LoadAsset(j->get<std::string>());
            if (!asset) {
                AuthoringReport::Problem(fmt::format("{}: field '{}': no asset at '{}'", source_, Path(name),
                                                     j->get<std::string>()));
                return;
            }
        } else if (j->is_object()) {
            asset = AssetFromJson(*j, source_);
            // AssetFromJson has already reported the reason, so nothing is added here.
            if (!asset) return;
        } else {
            return Wrong(name, "a resource path or an asset object");
        }
        if (!v.Set(asset)) {
            AuthoringReport::Problem(fmt::format("{}: field '{}': asset of type '{}' does not fit", source_,
                                                 Path(name), asset->TypeName()));
        }
    }
    void Struct(std::string_view name, StructAccess& v) override {
        const Json* j = Value(name);
        if (!j) return;
        if (!j->is_object()) return Wrong(name, "an object");
        // The nested level collects its own used names, so Pop reports members that the struct
        // does not declare.
        Push(*j, name);
        v.Visit(*this);
        Pop(name);
    }
    void List(std::string_view name, ListAccess& v) override {
        const Json* j = Value(name);
        if (!j) return;
        if (!j->is_array()) return Wrong(name, "an array");
        // The list takes the length of the JSON array, so an empty array empties it. An element of
        // the wrong type is reported and keeps what Resize left there.
        v.Resize(j->size());
        const Json* saved = element_;
        path_.emplace_back(Path(name));
        for (std::size_t i = 0; i < j->size(); ++i) {
            // Elements have no name of their own. Value answers an empty name with this pointer,
            // so the same visitor methods serve both fields and elements.
            element_ = &(*j)[i];
            elementIndex_ = i;
            v.VisitElement(i, *this);
        }
        path_.pop_back();
        // Restores the outer element, since this list may itself be an element of another list.
        element_ = saved;
    }

private:
    struct Level {
        const Json* object;
        // Names that were asked for; whatever is left over in the object is unknown to the type.
        std::set<std::string, std::less<>> used;
    };

    void Push(const Json& object, std::string_view name = {}) {
        levels_.push_back({&object, {}});
        path_.emplace_back(name.empty() && element_ ? fmt::format("[{}]", elementIndex_) : std::string(name));
        // Saved and cleared because names inside the new object refer to its members, not to the
        // list element around it. Pop puts it back.
        savedElements_.push_back(element_);
        element_ = nullptr;
    }
    void Pop(std::string_view owner) {
        Level& l = levels_.back();
        // Only objects have keys to compare; key() throws on an array's iterator.
        if (l.object->is_object()) {
            for (auto it = l.object->begin(); it != l.object->end(); ++it) {
                if (!l.used.contains(it.key())) {
                    AuthoringReport::Problem(fmt::format("{}: unknown field '{}' of {} ignored", source_,
                                                         it.key(),
                                                         owner.empty() ? std::string_view("value") : owner));
                }
            }
        }
        levels_.pop_back();
        path_.pop_back();
        element_ = savedElements_.back();
        savedElements_.pop_back();
    }
    const Json* Value(std::string_view name) {
        if (name.empty()) return element_;
        Level& l = levels_.back();
        auto it = l.object->find(name);
        if (it == l.object->end()) return nullptr;
        // Marked even if the type later proves wrong, so such a member is reported once by Wrong
        // and not again as unknown.
        l.used.emplace(name);
        return &*it;
    }
    // Joins the names of the open levels for messages: hp inside stats gives "stats.hp". The
    // unnamed top level is skipped.
    std::string Path(std::string_view name) const {
        std::string p;
        for (const auto& s : path_) {
            if (s.empty()) continue;
            if (!p.empty()) p += '.';
            p += s;
        }
        if (!name.empty()) {
            if (!p.empty()) p += '.';
            p += name;
        } else if (element_) {
            p += fmt::format("[{}]", elementIndex_);
        }
        return p;
    }
    void Wrong(std::string_view name, std::string_view expected) {
        AuthoringReport::Problem(
            fmt::format("{}: field '{}' should be {}; default kept", source_, Path(name), expected));
    }
    bool ReadNumber(std::string_view name, double& v) {
        const Json* j = Value(name);
        if (!j) return false;
        if (!j->is_number()) {
            Wrong(name, "a number");
            return false;
        }
        v = j->get<double>();
        return true;
    }
    bool ReadInt(std::string_view name, std::int64_t& v, std::int64_t lo, std::int64_t hi) {
        const Json* j = Value(name);
        if (!j) return false;
        // A number written as 2.0 is a float to the parser and is refused, even though its value
        // is whole.
        if (!j->is_number_integer()) {
            Wrong(name, "an integer");
            return false;
        }
        // Parsed values above INT64_MAX are stored unsigned and would turn negative when read as
        // signed: 18446744073709551615 would become -1 and pass the range check. Capping it at
        // INT64_MAX makes a 32-bit field reject it; a 64-bit field takes the capped value.
        const std::int64_t x = j->is_number_unsigned() && j->get<std::uint64_t>() > INT64_MAX
                                   ? INT64_MAX
                                   : j->get<std::int64_t>();
        if (x < lo || x > hi) {
            Wrong(name, "an integer in range");
            return false;
        }
        v = x;
        return true;
    }
    // Reads two to four floats from an array or an object. The keys must be in the order of the
    // outputs, as both are matched by position. A minCount of 0 means that an array must give all
    // of them.
    bool ReadFloats(std::string_view name, std::initializer_list<float*> out,
                    std::initializer_list<const char*> keys, std::size_t minCount = 0) {
        const Json* j = Value(name);
        if (!j) return false;
        const std::size_t n = out.size();
        if (minCount == 0) minCount = n;
        // Starts from the current values, so parts that are left out keep them: {"y": 5} over (1,
        // 2, 3) gives (1, 5, 3).
        float tmp[4] = {*out.begin()[0], *out.begin()[1], n > 2 ? *out.begin()[2] : 0.0f,
                        n > 3 ? *out.begin()[3] : 0.0f};
        if (j->is_array()) {
            if (j->size() < minCount || j->size() > n) {
                Wrong(name, fmt::format("an array of {} numbers", n));
                return false;
            }
            for (std::size_t i = 0; i < j->size(); ++i) {
                if (!(*j)[i].is_number()) {
                    Wrong(name, "numbers");
                    return false;
                }
                tmp[i] = (*j)[i].get<float>();
            }
        } else if (j->is_object()) {
            std::size_t i = 0;
            for (const char* k : keys) {
                if (auto it = j->find(k); it != j->end()) {
                    if (!it->is_number()) {
                        Wrong(name, "numbers");
                        return false;
                    }
                    tmp[i] = it->get<float>();
                }
                // Advances for missing keys too, or later values would land in the wrong slot.
                ++i;
            }
        } else {
            Wrong(name, "an array of numbers");
            return false;
        }
        // Written back only after everything has been read, so a bad number leaves no half-changed
        // vector.
        for (std::size_t i = 0; i < n; ++i)
            *out.begin()[i] = tmp[i];
        return true;
    }

    std::string source_;
    // Null when there are no objects for a "ref" path to start from.
    const PathScope* scope_;
    std::vector<Level> levels_;
    std::vector<std::string> path_;
    std::vector<const Json*> savedElements_;
    // The array element being read; null when reading named members.
    const Json* element_ = nullptr;
    std::size_t elementIndex_ = 0;
};

// Gives null when the type is missing or unknown. Other mistakes are reported and the asset is
// still returned, with defaults where a field could not be read.
std::shared_ptr<Asset> AssetFromJson(const Json& j, std::string_view source) {
    if (!j.is_object()) {
        AuthoringReport::Problem(fmt::format("{}: an asset must be a JSON object", source));
        return nullptr;
    }
    auto type = j.find("type");
    if (type == j.end() || !type->is_string()) {
        AuthoringReport::Problem(fmt::format("{}: an asset needs a \"type\"", source));
        return nullptr;
    }
    auto asset = TypeRegistry::CreateAsset(type->get<std::string>());
    if (!asset) {
        AuthoringReport::Problem(
            fmt::format("{}: unknown asset type '{}'", source, type->get<std::string>()));
        return nullptr;
    }
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (it.key() == "type") continue;
        if (it.key() == "name" && it->is_string()) {
            asset->SetName(it->get<std::string>());
        } else if (it.key() != "fields") {
            AuthoringReport::Problem(
                fmt::format("{}: unknown member '{}' of an asset ignored", source, it.key()));
        }
    }
    if (auto f = j.find("fields"); f != j.end()) {
        if (!f->is_object()) {
            AuthoringReport::Problem(fmt::format("{}: \"fields\" must be an object", source));
        } else {
            JsonReader reader(*f, std::string(source), nullptr);
            asset->DeclareFields(reader);
            reader.Finish(asset->TypeName());
        }
    }
    return asset;
}

struct PendingFields {
    // A Ref rather than a raw pointer, because time passes between queueing and reading;
    // ApplyFields skips a component that is gone by then.
    Ref<Component> component;
    const Json* fields;
};

// Pass 1: objects and components; fields wait until every object exists so references resolve.
GameObject* BuildObject(const Json& j, std::int32_t sceneHandle, Transform* parent,
                        std::vector<PendingFields>& pending, std::string_view source) {
    if (!j.is_object()) {
        AuthoringReport::Problem(fmt::format("{}: an object must be a JSON object", source));
        return nullptr;
    }
    // A missing name, or one that is not a string, leaves this default without a report.
    std::string name = "GameObject";
    if (auto n = j.find("name"); n != j.end() && n->is_string()) name = n->get<std::string>();
    World& w = World::Get();
    GameObject& go = w.NewObject(name, sceneHandle);
    if (parent) go.transform().SetParent(parent, false);
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        const Json& v = *it;
        // These three are handled outside the loop. Any other known member with the wrong type,
        // such as "layer": "3", falls through to the last branch and is reported as unknown.
        if (key == "name" || key == "components" || key == "children") continue;
        if (key == "tag" && v.is_string()) {
            go.SetTag(v.get<std::string>());
        } else if (key == "layer" && v.is_number_integer()) {
            go.SetLayer(v.get<int>());
        } else if (key == "active" && v.is_boolean()) {
            go.SetActive(v.get<bool>());
        } else if (key == "transform" && v.is_object()) {
            // A copy, because localEulerAngles is erased after use: it is a shorthand handled
            // here, and the second reader's Finish would otherwise report it as unknown.
            Json fields = v;
            if (auto e = fields.find("localEulerAngles"); e != fields.end()) {
                Vector3 angles;
                // Reads this one member only and is never finished, since Finish would report all
                // the other transform members.
                JsonReader r(fields, std::string(source), nullptr);
                r.Vec3("localEulerAngles", angles);
                go.transform().SetLocalRotation(Quaternion::Euler(angles));
                fields.erase("localEulerAngles");
            }
            JsonReader reader(fields, fmt::format("{} '{}'", source, name), nullptr);
            go.transform().DeclareFields(reader);
            reader.Finish("Transform");
        } else {
            AuthoringReport::Problem(
                fmt::format("{}: unknown member '{}' of object '{}' ignored", source, key, name));
        }
    }
    if (auto comps = j.find("components"); comps != j.end()) {
        if (!comps->is_array()) {
            AuthoringReport::Problem(
                fmt::format("{}: \"components\" of '{}' must be an array", source, name));
        } else {
            for (const Json& c : *comps) {
                auto type = c.is_object() ? c.find("type") : c.end();
                // is_object is tested again first, so the iterator is not dereferenced for an
                // entry that is no object. A bad entry is skipped and the rest are still built.
                if (!c.is_object() || type == c.end() || !type->is_string()) {
                    AuthoringReport::Problem(
                        fmt::format("{}: a component of '{}' needs a \"type\"", source, name));
                    continue;
                }
                auto comp = TypeRegistry::CreateComponent(type->get<std::string>());
                if (!comp) {
                    AuthoringReport::Problem(fmt::format("{}: unknown component type '{}' on '{}'", source,
                                                         type->get<std::string>(), name));
                    continue;
                }
                for (auto m = c.begin(); m != c.end(); ++m) {
                    if (m.key() == "type" || m.key() == "fields") continue;
                    if (m.key() == "enabled" && m->is_boolean()) {
                        // Set before Attach, so the component joins its object already in the
                        // authored state.
                        ObjectAccess::SetEnabledFlag(*comp, m->get<bool>());
                    } else {
                        AuthoringReport::Problem(
                            fmt::format("{}: unknown member '{}' of component '{}' ignored", source, m.key(),
                                        type->get<std::string>()));
                    }
                }
                // Taken before the move below, after which comp is empty.
                Ref<Component> r(comp.get());
                ObjectAccess::Attach(go, std::move(comp));
                if (auto f = c.find("fields"); f != c.end()) {
                    if (f->is_object()) {
                        // Points into the document instead of copying it, so the caller's Json
                        // must stay alive and unchanged until ApplyFields is done.
                        pending.push_back({r, &*f});
                    } else {
                        AuthoringReport::Problem(
                            fmt::format("{}: \"fields\" of '{}' must be an object", source, name));
                    }
                }
            }
        }
    }
    if (auto children = j.find("children"); children != j.end()) {
        if (!children->is_array()) {
            AuthoringReport::Problem(fmt::format("{}: \"children\" of '{}' must be an array", source, name));
        } else {
            // Children share the pending list, so fields are later applied in depth-first order
            // with each parent before its children. A child that cannot be built is reported and
            // left out.
            for (const Json& c : *children)
                BuildObject(c, sceneHandle, &go.transform(), pending, source);
        }
    }
    return &go;
}

void ApplyFields(std::vector<PendingFields>& pending, const PathScope& scope, std::string_view source) {
    for (auto& p : pending) {
        Component* c = p.component.get();
        if (!c) continue;
        // Each component gets its own reader, whose source includes the object's name so that a
        // message leads to the right place.
        JsonReader reader(*p.fields, fmt::format("{} '{}'", source, c->gameObject().name()), &scope);
        Guarded(*c, [&] { c->DeclareFields(reader); });
        reader.Finish(c->TypeName());
    }
}

// Reports the problem itself, so callers just give up on false. Text that is valid JSON but no
// object, such as an array, fails too.
bool Parse(std::string_view text, std::string_view source, Json& out) {
    try {
        out = Json::parse(text.begin(), text.end());
    } catch (const Json::exception& e) {
        // The library's text gives the line and column.
        AuthoringReport::Problem(fmt::format("{}: invalid JSON: {}", source, e.what()));
        return false;
    }
    if (!out.is_object()) {
        AuthoringReport::Problem(fmt::format("{}: the top level must be a JSON object", source));
        return false;
    }
    return true;
}

} // namespace

// Returns an empty Ref only if the text or its top level is unusable; problems further down are
// reported and the template is still returned. References are paths from its root.
Ref<GameObject> TemplateLoader::LoadTemplate(std::string_view json, std::string_view source) {
    Json j;
    if (!Parse(json, source, j)) return {};
    std::vector<PendingFields> pending;
    GameObject* root = BuildObject(j, GameObject::kTemplateScene, nullptr, pending, source);
    if (!root) return {};
    PathScope scope;
    scope.templateRoot = root;
    ApplyFields(pending, scope, source);
    return Ref<GameObject>(root);
}

// True means that the top level had the right shape, not that every object or field was accepted;
// those problems are found in AuthoringReport.
bool TemplateLoader::BuildScene(std::string_view json, Scene scene, std::string_view source) {
    Json j;
    if (!Parse(json, source, j)) return false;
    auto objects = j.find("objects");
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (it.key() != "objects")
            AuthoringReport::Problem(fmt::format("{}: unknown member '{}' ignored", source, it.key()));
    }
    if (objects == j.end() || !objects->is_array()) {
        AuthoringReport::Problem(fmt::format("{}: a scene needs an \"objects\" array", source));
        return false;
    }
    World& w = World::Get();
    // Held across both passes, so no object wakes before its fields are set. The early returns all
    // come before this, so they cannot leave waking suspended.
    w.SuspendWaking();
    std::vector<PendingFields> pending;
    for (const Json& o : *objects)
        BuildObject(o, scene.handle(), nullptr, pending, source);
    PathScope scope;
    scope.sceneHandle = scene.handle();
    ApplyFields(pending, scope, source);
    w.ResumeWaking();
    return true;
}

// Runs the same two passes as BuildScene to gather their reports, but builds the objects as
// templates, so no scene is needed and none is changed. Also returns true when only objects or
// fields had problems.
bool TemplateLoader::CheckScene(std::string_view json, std::string_view source) {
    Json j;
    if (!Parse(json, source, j)) return false;
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (it.key() != "objects")
            AuthoringReport::Problem(fmt::format("{}: unknown member '{}' ignored", source, it.key()));
    }
    auto objects = j.find("objects");
    if (objects == j.end() || !objects->is_array()) {
        AuthoringReport::Problem(fmt::format("{}: a scene needs an \"objects\" array", source));
        return false;
    }
    std::vector<PendingFields> pending;
    std::vector<GameObject*> roots;
    for (const Json& o : *objects) {
        // Objects that could not be built come back null and are left out, as Find and the
        // clean-up below dereference every entry.
        if (GameObject* root = BuildObject(o, GameObject::kTemplateScene, nullptr, pending, source))
            roots.push_back(root);
    }
    PathScope scope;
    // The objects are in no loaded scene, so paths are looked up in this list instead.
    scope.checkedRoots = &roots;
    ApplyFields(pending, scope, source);
    World& w = World::Get();
    // Done last, because ApplyFields needs the objects alive for reading fields and resolving
    // references.
    for (GameObject* root : roots)
        w.DestroyObjectNow(*root);
    return true;
}

std::shared_ptr<Asset> TemplateLoader::LoadAsset(std::string_view json, std::string_view source) {
    Json j;
    if (!Parse(json, source, j)) return nullptr;
    return AssetFromJson(j, source);
}

} // namespace rr::platform
