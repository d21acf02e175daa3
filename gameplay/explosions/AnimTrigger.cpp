/*
 * Sets the trigger NameTrigger on ObjAnim's animator when a collider tagged Player enters; without
 * an object or animator nothing happens.
 */
#include "gameplay/explosions/AnimTrigger.h"

#include "platform/physics/Collider.h"
#include "platform/render/Animator.h"

namespace rr::gameplay {

void AnimTrigger::OnTriggerEnter(platform::Collider& other) {
    if (!other.gameObject().CompareTag("Player") || !ObjAnim) return;
    if (auto animator = ObjAnim->GetComponent<platform::Animator>()) animator->SetTrigger(NameTrigger);
}

} // namespace rr::gameplay
