/*
 * Copies an object's declared fields by walking its declaration twice. A recorder appends each
 * value to a flat tape, then a player walks the target's declaration and takes the values back in
 * the same order. Both ignore field names, so the two walks must declare the same kinds in the
 * same sequence. The player checks the stored type of each entry it takes, and after the first
 * mismatch it changes no further plain field; Replay then logs the error.
 */
#include "platform/core/FieldTape.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <functional>

namespace rr::platform {

class TapeRecorder final : public FieldVisitor {
public:
    explicit TapeRecorder(std::vector<FieldTape::Value>& out) : out_(out) {}
    void Bool(std::string_view, bool& v) override { out_.emplace_back(v); }
    void Int32(std::string_view, std::int32_t& v) override { out_.emplace_back(v); }
    void Int64(std::string_view, std::int64_t& v) override { out_.emplace_back(v); }
    void Float(std::string_view, float& v) override { out_.emplace_back(v); }
    void Double(std::string_view, double& v) override { out_.emplace_back(v); }
    void String(std::string_view, std::string& v) override { out_.emplace_back(v); }
    void Vec2(std::string_view, Vector2& v) override { out_.emplace_back(v); }
    void Vec3(std::string_view, Vector3& v) override { out_.emplace_back(v); }
    void Vec4(std::string_view, Vector4& v) override { out_.emplace_back(v); }
    void Quat(std::string_view, Quaternion& v) override { out_.emplace_back(v); }
    void ColorValue(std::string_view, Color& v) override { out_.emplace_back(v); }
    void BoundsValue(std::string_view, Bounds& v) override { out_.emplace_back(v); }
    void Curve(std::string_view, AnimationCurve& v) override { out_.emplace_back(v); }
    void Enum(std::string_view, EnumAccess& v) override { out_.emplace_back(v.Get()); }
    void Reference(std::string_view, RefAccess& v) override { out_.emplace_back(v.Get()); }
    void AssetRef(std::string_view, AssetAccess& v) override { out_.emplace_back(v.Get()); }
    void Struct(std::string_view, StructAccess& v) override { v.Visit(*this); }
    // The count goes first so the player can size the target before it reads the elements. A list
    // of three floats takes four entries: 3, then the floats.
    void List(std::string_view, ListAccess& v) override {
        const std::size_t n = v.Size();
        out_.emplace_back(n);
        for (std::size_t i = 0; i < n; ++i)
            v.VisitElement(i, *this);
    }

private:
    std::vector<FieldTape::Value>& out_;
};

class TapePlayer final : public FieldVisitor {
public:
    TapePlayer(const std::vector<FieldTape::Value>& in, const FieldTape::Remap* remap)
        : in_(in), remap_(remap) {}
    void Bool(std::string_view, bool& v) override { Take(v); }
    void Int32(std::string_view, std::int32_t& v) override { Take(v); }
    void Int64(std::string_view, std::int64_t& v) override { Take(v); }
    void Float(std::string_view, float& v) override { Take(v); }
    void Double(std::string_view, double& v) override { Take(v); }
    void String(std::string_view, std::string& v) override { Take(v); }
    void Vec2(std::string_view, Vector2& v) override { Take(v); }
    void Vec3(std::string_view, Vector3& v) override { Take(v); }
    void Vec4(std::string_view, Vector4& v) override { Take(v); }
    void Quat(std::string_view, Quaternion& v) override { Take(v); }
    void ColorValue(std::string_view, Color& v) override { Take(v); }
    void BoundsValue(std::string_view, Bounds& v) override { Take(v); }
    void Curve(std::string_view, AnimationCurve& v) override { Take(v); }
    // Enums travel as std::int64_t, whatever their underlying type, so they share a tape entry
    // type with Int64 fields.
    void Enum(std::string_view, EnumAccess& v) override {
        std::int64_t x = 0;
        if (Take(x)) v.Set(x);
    }
    void Reference(std::string_view, RefAccess& v) override {
        Object* target = nullptr;
        if (!Take(target)) return;
        if (remap_ && target) {
            // The table is sorted by original, which allows a binary search. std::less gives a
            // total order even for pointers to unrelated objects, which a plain < does not
            // promise. A target without an entry lies outside the copied hierarchy and stays as
            // recorded.
            auto it = std::lower_bound(remap_->begin(), remap_->end(), target,
                                       [](const auto& entry, const Object* o) {
                                           return std::less<const Object*>()(entry.first, o);
                                       });
            if (it != remap_->end() && it->first == target) target = it->second;
        }
        v.Set(target);
    }
    // Only the pointer is copied: the copy shares the asset with the original.
    void AssetRef(std::string_view, AssetAccess& v) override {
        std::shared_ptr<Asset> a;
        if (Take(a)) v.Set(std::move(a));
    }
    void Struct(std::string_view, StructAccess& v) override { v.Visit(*this); }
    void List(std::string_view, ListAccess& v) override {
        std::size_t n = 0;
        if (!Take(n)) return;
        v.Resize(n);
        // Testing ok_ ends the loop at the first mismatch instead of visiting the remaining
        // elements for nothing.
        for (std::size_t i = 0; i < n && ok_; ++i)
            v.VisitElement(i, *this);
    }
    bool ok() const { return ok_; }

private:
    // Failure is sticky: once the tape runs out or an entry holds another type, v and the position
    // stay as they are and each later call fails too. Without that, later fields could pick up
    // values meant for others.
    template <class T>
    bool Take(T& v) {
        if (!ok_ || at_ >= in_.size()) return ok_ = false;
        const T* p = std::get_if<T>(&in_[at_]);
        if (!p) return ok_ = false;
        v = *p;
        ++at_;
        return true;
    }
    const std::vector<FieldTape::Value>& in_;
    const FieldTape::Remap* remap_;
    std::size_t at_ = 0;
    bool ok_ = true;
};

void FieldTape::Record(const std::function<void(FieldVisitor&)>& declare) {
    // Clearing first lets one tape serve many objects in turn; the vector keeps its capacity.
    values_.clear();
    TapeRecorder r(values_);
    declare(r);
}

void FieldTape::Replay(const std::function<void(FieldVisitor&)>& declare, const Remap* remap) const {
    TapePlayer p(values_, remap);
    declare(p);
    if (!p.ok()) Log::Error("copy: the field declaration differs between the original and its copy");
}

} // namespace rr::platform
