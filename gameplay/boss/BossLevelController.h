#pragma once

#include "gameplay/boss/RoadPart.h"
#include "platform/core/Behaviour.h"
#include "platform/render/Camera.h"
#include "platform/rx/IDisposable.h"

#include <list>
#include <vector>

namespace rr::gameplay {

// The boss level's endless road: pieces that leave the bottom of the screen move ahead of the
// others until the boss dies; then the pieces beyond the top are dropped and the finish piece is
// put after the last one, and the road stays as it is.
class BossLevelController : public platform::Behaviour {
    RR_COMPONENT(BossLevelController)

public:
    using Node = std::list<platform::Ref<RoadPart>>::iterator;

    platform::Ref<platform::Camera> mainCamera;
    // In road order.
    std::vector<platform::Ref<RoadPart>> roadParts;
    platform::Ref<RoadPart> finish;
    // The road in driving order. Nodes move by splicing, so the loop allocates nothing.
    std::list<platform::Ref<RoadPart>> runtimeParts;
    bool bossDead = false;

    bool CheckFinishCondition() const { return bossDead; }
    // Whether the finish has been put on the road.
    bool IsFinal() const { return finishAppended_; }

    void DeclareFields(platform::FieldVisitor& f) override {
        Behaviour::DeclareFields(f);
        f("mainCamera", mainCamera);
        f("roadParts", roadParts);
        f("finish", finish);
    }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // Puts the node at the end of the road, its piece beginning where the last one ends.
    void Swap(std::list<platform::Ref<RoadPart>>& from, Node node);
    static void Restart(RoadPart& part);

    // Holds the finish's node until it is spliced onto the road.
    std::list<platform::Ref<RoadPart>> finishNode_;
    bool finishAppended_ = false;
    bool started_ = false;
    platform::rx::DisposablePtr subscription_;
};

} // namespace rr::gameplay
