#include "gameplay/weapons/Projectile.h"
