/*
 * Holds the settings of mesh optimisation as data components: none of the classes here overrides a
 * start or update step. Their only logic is DeclareFields, which hands fields to a visitor under
 * string keys. Each override calls the Behaviour version first, so the base's fields come before
 * its own.
 */
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/render/Material.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace rr::devtools {

// The mesh-optimisation tool's components: the tool works in the editor; the game only carries
// their settings.
class MeshFaceOptimization : public platform::Behaviour {
    RR_COMPONENT(MeshFaceOptimization)

public:
    std::vector<platform::Ref<platform::GameObject>> cameras;
    std::vector<platform::Ref<platform::GameObject>> camerasNotProcessed;
    // Per sub-mesh, the triangles to delete.
    std::vector<std::vector<std::int32_t>> trisToDel;
    platform::Ref<platform::GameObject> go;
    std::string originalMesh;
    std::string optimizedMesh;
    std::int32_t textureSize = 1024;

    // The visitor is given the string, not the member's name, so a member can be renamed without
    // changing its key. trisToDel is not handed over, so a visitor doesn't see it.
    void DeclareFields(platform::FieldVisitor& f) override {
        Behaviour::DeclareFields(f);
        f("cameras", cameras);
        f("camerasNotProcessed", camerasNotProcessed);
        f("go", go);
        f("originalMesh", originalMesh);
        f("optimizedMesh", optimizedMesh);
        f("textureSize", textureSize);
    }
};

// Inherits the fields and DeclareFields unchanged, so a field added to the base class appears here
// too. The base can't be made final while this class exists.
class MeshFaceOptimizationTest final : public MeshFaceOptimization {
    RR_COMPONENT(MeshFaceOptimizationTest)
};

// Carries one object and two switches, both on until a visitor or other code changes them.
class MeshFaceOptimizationCombine final : public platform::Behaviour {
    RR_COMPONENT(MeshFaceOptimizationCombine)

public:
    platform::Ref<platform::GameObject> go;
    bool isDelEmptyGO = true;
    bool isSaveHierarchy = true;

    void DeclareFields(platform::FieldVisitor& f) override {
        Behaviour::DeclareFields(f);
        f("go", go);
        f("isDelEmptyGO", isDelEmptyGO);
        f("isSaveHierarchy", isSaveHierarchy);
    }
};

// Uses the keys go, originalMesh and optimizedMesh like MeshFaceOptimization but derives straight
// from Behaviour, so changes to the fields there don't reach this class.
class MeshFaceOptimizationYSlice final : public platform::Behaviour {
    RR_COMPONENT(MeshFaceOptimizationYSlice)

public:
    platform::Ref<platform::GameObject> go;
    std::string originalMesh;
    std::string optimizedMesh;
    float cutYPos = 0.0f;
    // Shared ownership: a material listed here stays alive at least as long as the list holds it.
    std::vector<std::shared_ptr<platform::Material>> matOriginal;
    std::vector<std::shared_ptr<platform::Material>> matOptimized;

    void DeclareFields(platform::FieldVisitor& f) override {
        Behaviour::DeclareFields(f);
        f("go", go);
        f("originalMesh", originalMesh);
        f("optimizedMesh", optimizedMesh);
        f("cutYPos", cutYPos);
        f("matOriginal", matOriginal);
        f("matOptimized", matOptimized);
    }
};

// An empty component.
class NewBehaviourScript final : public platform::Behaviour {
    RR_COMPONENT(NewBehaviourScript)
};

} // namespace rr::devtools
