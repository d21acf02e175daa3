#pragma once

#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/view/GlProgram.h"
#include "platform/view/TextCache.h"

#include <cstdint>
#include <string>
#include <vector>

namespace rr::platform {
class Canvas;
class GameObject;
class Image;
class Slider;
class Text;
class Transform;
}

namespace rr::platform::view {

// The screens of a frame: the screen-space canvases in sorting order, each drawn depth first
// (children over their parent, later siblings over earlier ones), in screen pixels as the canvases
// lay them out. Images are coloured quads (filled ones cut to their fill), labels are text, sliders
// a track with its fill; canvas groups' alpha fades what is below them and a control that takes no
// input is dimmed.
class CanvasPass {
public:
    bool Init(const char* fontPath, std::string& error);

    void Collect();
    // Draws into a screen of `width` x `height` canvas pixels (the screen's size).
    void Draw(int width, int height);

private:
    struct Vertex {
        float x, y, u, v;
        Color color;
    };
    struct Run {
        std::uint32_t texture;
        std::int32_t first;
        std::int32_t count;
    };

    void Walk(const Transform& node);
    void AddImage(const Image& image, const Vector3 (&corners)[4], Color color);
    void AddText(const Text& label, const Vector3 (&corners)[4], bool hasRect, const Color& color);
    void AddSlider(const Slider& slider, const Vector3 (&corners)[4], float alpha);
    void AddQuad(const Vector3 (&corners)[4], float u0, float v0, float u1, float v1, const Color& color,
                 std::uint32_t texture);
    void AddTriangle(const Vector3& a, const Vector3& b, const Vector3& c, const Color& color);
    void Push(const Vertex& v, std::uint32_t texture);

    GlProgram program_;
    GlStreamBuffer buffer_;
    int screen_ = -1;
    std::uint32_t white_ = 0;
    TextCache text_;
    std::vector<Ref<Canvas>> canvases_;
    std::vector<Vertex> vertices_;
    std::vector<Run> runs_;
};

} // namespace rr::platform::view
