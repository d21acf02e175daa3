/*
 * Declares the two parameters of MakeExplosionDamage, which has no entry code that uses them.
 */
#include "game/actions/PlaceholderTypes.h"

#include "platform/fsm/FsmParamReader.h"

namespace rr::game {

void MakeExplosionDamage::DeclareParams(platform::fsm::FsmParamReader& p) {
    p.Param("EventTarget", EventTarget);
    p.Param("SourceObject", SourceObject);
}

} // namespace rr::game
