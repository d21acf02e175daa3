#pragma once

namespace rr::platform {

class RectTransform;

// Runs the layout passes over the active tree under `root`: horizontal input (children first),
// horizontal placement (parents first, each object's ContentSizeFitter before its group), then the
// same vertically.
class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform& root);
};

} // namespace rr::platform
