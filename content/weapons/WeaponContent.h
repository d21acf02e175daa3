#pragma once

namespace rr::content {

// The turrets' settings by weapon level, their shots and the shots' effects.
class WeaponContent {
public:
    static void Register();
};

} // namespace rr::content
