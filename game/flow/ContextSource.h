#pragma once

#include "framework/context/IContextDataSource.h"
#include "platform/core/Asset.h"
#include "platform/core/Behaviour.h"

namespace rr::game {

// A scene template whose pooled copy puts its data into a context.
class ContextSourceComponent : public platform::Behaviour, public framework::IContextDataSource {
protected:
    ContextSourceComponent() = default;
};

// A configuration asset whose clone puts its data into a context.
class ContextSourceObject : public platform::Asset, public framework::IContextDataSource {
protected:
    ContextSourceObject() = default;
    ContextSourceObject(const ContextSourceObject&) = default;
};

} // namespace rr::game
