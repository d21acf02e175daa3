#pragma once

#include "game/utils/ResourceHandler.h"
#include "platform/core/GameObject.h"

namespace rr::game {

// A handle of an authored object template (a part's view at one level).
class SceneObjectResourceHandler : public ResourceHandler<platform::GameObject> {
public:
    using ResourceHandler::ResourceHandler;
};

} // namespace rr::game
