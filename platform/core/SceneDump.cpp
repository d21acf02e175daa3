/*
 * Walks an object hierarchy depth first and appends a line for each object, then one for each live
 * component with its fields. The fields arrive through DeclareFields, the same visitor call that
 * TemplateLoader reads them with; here the visitor, TextWriter, formats the values and leaves them
 * unchanged. Dump owns one string that DumpObject and TextWriter append to, so the order of visits
 * is the order of the text.
 */
#include "platform/core/SceneDump.h"

#include "platform/core/Asset.h"
#include "platform/core/Transform.h"

#include <fmt/format.h>

namespace rr::platform {

namespace {

// A bare {} gives the shortest text that reads back as the same float: 0.1f prints as 0.1, and
// unequal values print differently.
std::string F(float v) {
    return fmt::format("{}", v);
}

// Climbs the parents and puts each name in front: C under B under A gives A/B/C. Siblings with
// equal names share a path.
std::string PathOf(const GameObject& go) {
    std::string p = go.name();
    for (const Transform* t = go.transform().parentPtr(); t; t = t->parentPtr())
        p = t->gameObject().name() + "/" + p;
    return p;
}

class TextWriter final : public FieldVisitor {
public:
    explicit TextWriter(std::string& out) : out_(out) {}

    void Bool(std::string_view n, bool& v) override { Put(n, v ? "True" : "False"); }
    void Int32(std::string_view n, std::int32_t& v) override { Put(n, fmt::format("{}", v)); }
    void Int64(std::string_view n, std::int64_t& v) override { Put(n, fmt::format("{}", v)); }
    void Float(std::string_view n, float& v) override { Put(n, F(v)); }
    void Double(std::string_view n, double& v) override { Put(n, fmt::format("{}", v)); }
    void String(std::string_view n, std::string& v) override { Put(n, fmt::format("\"{}\"", v)); }
    void Vec2(std::string_view n, Vector2& v) override { Put(n, fmt::format("({}, {})", F(v.x), F(v.y))); }
    void Vec3(std::string_view n, Vector3& v) override {
        Put(n, fmt::format("({}, {}, {})", F(v.x), F(v.y), F(v.z)));
    }
    void Vec4(std::string_view n, Vector4& v) override {
        Put(n, fmt::format("({}, {}, {}, {})", F(v.x), F(v.y), F(v.z), F(v.w)));
    }
    void Quat(std::string_view n, Quaternion& v) override {
        Put(n, fmt::format("({}, {}, {}, {})", F(v.x), F(v.y), F(v.z), F(v.w)));
    }
    void ColorValue(std::string_view n, Color& v) override {
        Put(n, fmt::format("RGBA({}, {}, {}, {})", F(v.r), F(v.g), F(v.b), F(v.a)));
    }
    void BoundsValue(std::string_view n, Bounds& v) override {
        const Vector3 s = v.size();
        Put(n, fmt::format("Bounds(center ({}, {}, {}), size ({}, {}, {}))", F(v.center.x), F(v.center.y),
                           F(v.center.z), F(s.x), F(s.y), F(s.z)));
    }
    // Prints time and value but no tangents, so curves that differ only in tangents dump alike.
    void Curve(std::string_view n, AnimationCurve& v) override {
        std::string s = "Curve[";
        for (int i = 0; i < v.length(); ++i) {
            if (i) s += ", ";
            s += fmt::format("({}, {})", F(v[i].time), F(v[i].value));
        }
        Put(n, s + "]");
    }
    void Enum(std::string_view n, EnumAccess& v) override { Put(n, fmt::format("{}", v.Get())); }
    // Prints a path instead of an address, so the text does not depend on where objects lie in
    // memory.
    void Reference(std::string_view n, RefAccess& v) override {
        Object* o = v.Get();
        if (!o) return Put(n, "none");
        if (auto* go = dynamic_cast<GameObject*>(o)) return Put(n, Describe(*go));
        if (auto* c = dynamic_cast<Component*>(o)) {
            return Put(n, fmt::format("{} ({})", Describe(c->gameObject()), c->TypeName()));
        }
        Put(n, "object");
    }
    void AssetRef(std::string_view n, AssetAccess& v) override {
        auto a = v.Get();
        if (!a) return Put(n, "none");
        // A resource path identifies the asset by itself; type and name stand in when it has none.
        if (!a->resourcePath().empty()) return Put(n, fmt::format("asset '{}'", a->resourcePath()));
        Put(n, fmt::format("asset {} '{}'", a->TypeName(), a->name()));
    }
    void Struct(std::string_view n, StructAccess& v) override {
        Open(n, "{");
        v.Visit(*this);
        Close("}");
    }
    void List(std::string_view n, ListAccess& v) override {
        Open(n, "[");
        for (std::size_t i = 0; i < v.Size(); ++i)
            v.VisitElement(i, *this);
        Close("]");
    }

private:
    static std::string Describe(const GameObject& go) {
        return go.isTemplate() ? fmt::format("template {}", PathOf(go)) : PathOf(go);
    }
    // Writes the comma between neighbours inside a bracket. The first entry finds true and only
    // clears it; later ones find false and add ", ". Outside brackets the stack is empty and
    // nothing happens.
    void Sep() {
        if (!first_.empty() && !first_.back()) out_ += ", ";
        if (!first_.empty()) first_.back() = false;
    }
    // At component level a space leads each field, inside brackets Sep's comma does: n=1 followed
    // by a struct p of x and y gives " n=1 p={x=1, y=2}". List elements may come with an empty
    // name and then print the value alone.
    void Put(std::string_view n, std::string_view v) {
        Sep();
        if (first_.empty()) out_ += ' ';
        if (!n.empty()) {
            out_ += n;
            out_ += '=';
        }
        out_ += v;
    }
    void Open(std::string_view n, std::string_view bracket) {
        // The bracket is itself a value of the enclosing level, so it must be written before the
        // new level is pushed.
        Put(n, bracket);
        first_.push_back(true);
    }
    void Close(std::string_view bracket) {
        first_.pop_back();
        out_ += bracket;
    }

    std::string& out_;
    // One flag per open bracket, true until its first entry is written.
    std::vector<bool> first_;
};

void DumpObject(const GameObject& go, int depth, std::string& out) {
    // Two spaces per level. Component lines add two more, which puts them level with the object's
    // children: at depth 1 the object has 2 spaces, both of those 4.
    const std::string indent(static_cast<std::size_t>(depth) * 2, ' ');
    out += fmt::format("{}{} tag={} layer={} {}\n", indent, go.name(), go.tag(), go.layer(),
                       go.activeSelf() ? "active" : "inactive");
    for (std::size_t i = 0; i < go.componentCount(); ++i) {
        Component& c = go.componentAt(i);
        if (!c.alive()) continue;
        out += fmt::format("{}  {}{}", indent, c.TypeName(), c.enabledSelf() ? "" : " disabled");
        TextWriter w(out);
        c.DeclareFields(w);
        out += '\n';
    }
    for (std::size_t i = 0; i < go.transform().childCount(); ++i) {
        DumpObject(go.transform().ChildAt(i).gameObject(), depth + 1, out);
    }
}

} // namespace

std::string SceneDump::Dump(const GameObject& root) {
    std::string out;
    DumpObject(root, 0, out);
    return out;
}

std::string SceneDump::Dump(Scene scene) {
    // The header takes depth 0, so roots start at depth 1. A scene that is not loaded gives the
    // header alone.
    std::string out = fmt::format("scene {}\n", scene.name());
    std::vector<Ref<GameObject>> roots;
    scene.GetRootGameObjects(roots);
    for (auto& r : roots)
        DumpObject(*r, 1, out);
    return out;
}

} // namespace rr::platform
