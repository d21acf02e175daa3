#pragma once

#include "platform/core/Asset.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

#include <memory>
#include <string>
#include <string_view>

namespace rr::platform {

// Authored JSON for object templates, scenes and assets.
//
// An object: {"name": "Zombie", "tag": "Enemy", "layer": 20, "active": true,
//             "transform": {"localPosition": [0, 1, 0], "localEulerAngles": [0, 90, 0],
//                           "localRotation": [x, y, z, w], "localScale": [1, 1, 1]},
//             "components": [{"type": "Health", "enabled": true, "fields": {"max": 10}}],
//             "children": [ ...objects... ]}
// A scene: {"objects": [ ...root objects... ]}. An asset: {"type": "VehicleParameters", "name": "...",
// "fields": {...}}.
// Field values: numbers, strings, booleans; vectors and quaternions as arrays; enums as numbers;
// lists as arrays; structs as objects; a reference as {"ref": "Body/Wheel"} (a path of names from
// the template root, "" for the root itself; in a scene from the scene's roots, "Player/Body"),
// optionally with "component": "TypeName", or {"resource": "Path/Of/Template"}; an asset as its
// Resources path or an inline asset object; null for none.
// Unknown types, members and fields, values of the wrong kind and references to nothing are reported
// (AuthoringReport: a logged error naming `source`) and skipped; invalid JSON is reported too and
// gives an empty result.
class TemplateLoader {
public:
    // A template object (outside every scene); empty on error. `source` names it in log lines.
    static Ref<GameObject> LoadTemplate(std::string_view json, std::string_view source);
    // Builds the scene's objects in `scene` (which must be the scene being loaded).
    static bool BuildScene(std::string_view json, Scene scene, std::string_view source);
    static std::shared_ptr<Asset> LoadAsset(std::string_view json, std::string_view source);
    // Loads a scene's objects as templates (nothing wakes, no scene changes), reports what does not
    // load, and tears them down again: the check of an authored scene. False for text that is no
    // scene.
    static bool CheckScene(std::string_view json, std::string_view source);
};

} // namespace rr::platform
