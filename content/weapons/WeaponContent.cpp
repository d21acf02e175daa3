/*
 * Declares the weapons data file for the content check, with the bundle's own check attached, and
 * registers the same file with the content bundle. Both happen once, inside a static's
 * initialiser, so further calls to Register have no effect.
 */
#include "content/weapons/WeaponContent.h"

#include "content/AuthoredContentCheck.h"
#include "content/ContentBundle.h"
// The component and asset types the authored weapons name register with their headers.
#include "gameplay/weapons/AnimationTaskBasedAmmo.h"
#include "gameplay/weapons/DisableOnCarDeath.h"
#include "gameplay/weapons/HomingAmmo.h"
#include "gameplay/weapons/PoolableParticleSystem.h"
#include "gameplay/weapons/Projectile.h"
#include "gameplay/weapons/TurretController.h"
#include "gameplay/weapons/TurretSettings.h"

namespace rr::content {

namespace {
constexpr const char* kFile = "weapons/weapons.json";
} // namespace

void WeaponContent::Register() {
    static const bool registered = [] {
        AuthoredContentCheck::Declare(kFile, AuthoredContentCheck::Kind::Data, ContentBundle::Check);
        ContentBundle::Register(kFile);
        return true;
    }();
    (void)registered;
}

} // namespace rr::content
