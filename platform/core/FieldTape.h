#pragma once

#include "platform/core/FieldVisitor.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace rr::platform {

// The declared fields of one object, recorded in declaration order; replayed onto another object of
// the same type to copy it. References are kept as raw targets and remapped on replay.
class FieldTape {
public:
    // Originals and their copies, sorted by original.
    using Remap = std::vector<std::pair<const Object*, Object*>>;
    using Value =
        std::variant<bool, std::int32_t, std::int64_t, float, double, std::string, Vector2, Vector3, Vector4,
                     Quaternion, Color, Bounds, AnimationCurve, Object*, std::shared_ptr<Asset>, std::size_t>;

    void Record(const std::function<void(FieldVisitor&)>& declare);
    // `remap` maps originals inside the copied hierarchy to their copies; others are kept.
    void Replay(const std::function<void(FieldVisitor&)>& declare, const Remap* remap) const;
    void Clear() { values_.clear(); }

private:
    friend class TapeRecorder;
    friend class TapePlayer;
    std::vector<Value> values_;
};

} // namespace rr::platform
