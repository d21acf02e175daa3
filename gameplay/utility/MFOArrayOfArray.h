/*
 * Holds a table whose rows can differ in length, by wrapping each row's lists in a struct with its
 * own field declarations.
 */
#pragma once

#include "gameplay/ragdoll/FollowBones.h"
#include "platform/core/Asset.h"

#include <cstdint>
#include <vector>

namespace rr::gameplay {

// One entry of MFOArrayOfArray.
struct MFOArray {
    // Nothing here ties this list's length to that of `zombieFakeRagdoll`.
    std::vector<std::int32_t> array;
    std::vector<platform::Ref<FollowBones>> zombieFakeRagdoll;

    void DeclareFields(platform::FieldVisitor& f) {
        f("array", array);
        f("zombieFakeRagdoll", zombieFakeRagdoll);
    }
};

// A configuration asset that nothing reads.
class MFOArrayOfArray final : public platform::Asset {
    RR_ASSET(MFOArrayOfArray)

public:
    std::vector<MFOArray> array;

    void DeclareFields(platform::FieldVisitor& f) override { f("array", array); }
};

} // namespace rr::gameplay
