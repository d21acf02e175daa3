/*
 * Draws the screen-space canvases as coloured, textured triangles in two stages. Collect walks the
 * canvas trees back to front, and the Add methods turn each graphic or slider into vertices
 * through Push, which groups neighbours with the same texture into runs. Draw then uploads all
 * vertices once and issues one call per run, in the order collected. Init must succeed before
 * either, since flat shapes refer to the white texture it creates and labels use the text cache it
 * sets up.
 */
#include "platform/view/CanvasPass.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/view/Gl.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <string_view>
#include <numbers>

namespace rr::platform::view {
namespace {

// Maps pixels from the bottom left to clip space. On a screen 800 wide, x = 200 becomes 200 / 800
// * 2 - 1 = -0.5.
const char* const kVertex = R"(#version 330 core
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform vec2 screen;
out vec2 texel;
out vec4 tint;
void main() {
    gl_Position = vec4(position / screen * 2.0 - 1.0, 0.0, 1.0);
    texel = uv;
    tint = color;
}
)";

// Flat shapes and text share this program: a flat shape samples a white texel, so only its tint
// shows.
const char* const kFragment = R"(#version 330 core
in vec2 texel;
in vec4 tint;
uniform sampler2D picture;
out vec4 colour;
void main() { colour = texture(picture, texel) * tint; }
)";

// The size of a graphic whose object has no rectangle of its own.
constexpr float kDefaultHalfSize = 50.0f;
// The faint fill and the edge (screen pixels) of an image that has no picture.
constexpr float kPlaceholderAlpha = 0.3f;
constexpr float kPlaceholderEdge = 4.0f;
// Controls that take no input are drawn this much darker.
constexpr float kDimmed = 0.6f;

Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
    return a + (b - a) * t;
}

// The point (u, v) of a quad whose corners run bottom left, top left, top right, bottom right.
Vector3 At(const Vector3 (&c)[4], float u, float v) {
    // Finds the points at u on the bottom and top edges, then goes v of the way between them. This
    // follows the corners, so parts of a rotated quad stay rotated with it.
    return Lerp(Lerp(c[0], c[3], u), Lerp(c[1], c[2], u), v);
}

Color SpriteColor(std::string_view name, float alpha) {
    const auto hash = static_cast<std::uint32_t>(std::hash<std::string_view>{}(name));
    const auto channel = [&](int shift) { return 0.45f + 0.55f * static_cast<float>(hash >> shift & 0xff) / 255.0f; };
    return {channel(0), channel(8), channel(16), alpha};
}

// Fills the corners in the order At expects, whichever branch runs. The result tells whether they
// come from a RectTransform; AddText aligns to the sides only then.
bool Corners(const GameObject& object, Vector3 (&corners)[4]) {
    if (auto rect = object.GetComponent<RectTransform>()) {
        rect->GetWorldCorners(corners);
        return true;
    }
    const Vector3 p = object.transform().position(), s = object.transform().lossyScale();
    // At a scale of 2 the half size is 100, giving a square 200 wide centred on the position.
    // Rotation plays no part here.
    const float hx = kDefaultHalfSize * s.x, hy = kDefaultHalfSize * s.y;
    corners[0] = {p.x - hx, p.y - hy, 0};
    corners[1] = {p.x - hx, p.y + hy, 0};
    corners[2] = {p.x + hx, p.y + hy, 0};
    corners[3] = {p.x + hx, p.y - hy, 0};
    return false;
}

} // namespace

// Needs a current GL context. Both steps that can fail are given error to fill in, and a failed
// shader build returns before any texture or buffer is made.
bool CanvasPass::Init(const char* fontPath, std::string& error) {
    if (!program_.Build(kVertex, kFragment, error)) return false;
    screen_ = program_.Uniform("screen");
    buffer_.Create(sizeof(Vertex), {{0, 2, offsetof(Vertex, x)}, {1, 2, offsetof(Vertex, u)},
                                    {2, 4, offsetof(Vertex, color)}});
    const std::uint32_t white = 0xffffffffu;
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &white);
    // The default minifying filter needs mipmaps; without them this texture would be incomplete
    // and would not sample as white.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    return text_.Init(fontPath, error);
}

// Extends the last run while the texture stays the same and otherwise opens a new one, never
// merging with an older run, as that would change the stacking. A panel, a label and another panel
// of six vertices each give runs starting at 0, 6 and 12.
void CanvasPass::Push(const Vertex& v, std::uint32_t texture) {
    if (runs_.empty() || runs_.back().texture != texture)
        runs_.push_back({texture, static_cast<std::int32_t>(vertices_.size()), 0});
    vertices_.push_back(v);
    ++runs_.back().count;
}

void CanvasPass::AddTriangle(const Vector3& a, const Vector3& b, const Vector3& c, const Color& color) {
    for (const Vector3* p : {&a, &b, &c})
        Push({p->x, p->y, 0.5f, 0.5f, color}, white_);
}

// The u and v arguments choose a part of the quad as fractions of its sides. The texture is
// stretched over that part as a whole and is not cropped with it.
void CanvasPass::AddQuad(const Vector3 (&c)[4], float u0, float v0, float u1, float v1, const Color& color,
                         std::uint32_t texture) {
    const Vector3 p[4] = {At(c, u0, v0), At(c, u0, v1), At(c, u1, v1), At(c, u1, v0)};
    // Texture rows run top down.
    const float tu[4] = {0, 0, 1, 1}, tv[4] = {1, 0, 0, 1};
    // Two triangles that share the diagonal from bottom left to top right.
    for (int i : {0, 1, 2, 0, 2, 3})
        Push({p[i].x, p[i].y, tu[i], tv[i], color}, texture);
}

void CanvasPass::AddImage(const Image& image, const Vector3 (&c)[4], Color color) {
    // An image without a picture is a placeholder: a faint panel with a solid edge, so it neither
    // hides what lies under it nor vanishes.
    if (!image.sprite()) {
        // Keeps the full alpha for the edge; the reduced one is for the fill drawn further down.
        const Color edge = color;
        color.a *= kPlaceholderAlpha;
        const float w = (c[3] - c[0]).magnitude(), h = (c[1] - c[0]).magnitude();
        if (w > 0.0f && h > 0.0f) {
            // Converts the edge width to a fraction of each side: 4 pixels of 200 is 0.02. The cap
            // of one half makes opposite strips of a tiny image meet instead of overlapping.
            const float u = std::min(0.5f, kPlaceholderEdge / w), v = std::min(0.5f, kPlaceholderEdge / h);
            AddQuad(c, 0, 0, 1, v, edge, white_);
            AddQuad(c, 0, 1 - v, 1, 1, edge, white_);
            // The side strips stop at the top and bottom ones, so translucent corners are not
            // blended twice.
            AddQuad(c, 0, v, u, 1 - v, edge, white_);
            AddQuad(c, 1 - u, v, 1, 1 - v, edge, white_);
        }
    } else if (image.color == Color::white()) {
        // Sprites have no pixels here: a white one is drawn in a colour of its own name, so icons
        // tell apart.
        color = SpriteColor(image.sprite()->name(), color.a);
    }
    const float fill = image.fillAmount();
    // Other image types ignore the fill amount and are drawn whole.
    if (image.type != Image::Type::Filled || fill >= 1.0f) {
        AddQuad(c, 0, 0, 1, 1, color, white_);
        return;
    }
    if (fill <= 0.0f) return;
    switch (image.fillMethod) {
    case Image::FillMethod::Horizontal:
        // Origin 1 fills from the right: an amount of 0.25 covers u from 0.75 to 1. Other origins
        // fill from the left.
        if (image.fillOrigin == 1) AddQuad(c, 1.0f - fill, 0, 1, 1, color, white_);
        else AddQuad(c, 0, 0, fill, 1, color, white_);
        return;
    case Image::FillMethod::Vertical:
        if (image.fillOrigin == 1) AddQuad(c, 0, 1.0f - fill, 1, 1, color, white_);
        else AddQuad(c, 0, 0, 1, fill, color, white_);
        return;
    default: break;
    }
    // Radial: a fan from the centre, from the top, swept over the filled part of its angle.
    const float span = image.fillMethod == Image::FillMethod::Radial90    ? 0.5f * std::numbers::pi_v<float>
                       : image.fillMethod == Image::FillMethod::Radial180 ? std::numbers::pi_v<float>
                                                                          : 2.0f * std::numbers::pi_v<float>;
    // The step count follows the amount and not the span: a quarter of a full circle takes 9
    // triangles of 10 degrees. At least one is drawn for a tiny amount.
    const int steps = std::max(1, static_cast<int>(std::ceil(fill * 36.0f)));
    const float sign = image.fillClockwise ? 1.0f : -1.0f;
    // Runs from the centre to the border of the unit square. Angle 0 gives (0.5, 1); 45 degrees
    // clockwise gives t = 0.5 / 0.707 and so the corner (1, 1). The larger of the two components
    // is at least about 0.707, so the division is sound.
    const auto edge = [&](float angle) {
        const float dx = std::sin(angle) * sign, dy = std::cos(angle);
        const float t = 0.5f / std::max(std::abs(dx), std::abs(dy));
        return At(c, 0.5f + dx * t, 0.5f + dy * t);
    };
    const Vector3 centre = At(c, 0.5f, 0.5f);
    for (int i = 0; i < steps; ++i)
        AddTriangle(centre, edge(span * fill * static_cast<float>(i) / static_cast<float>(steps)),
                    edge(span * fill * static_cast<float>(i + 1) / static_cast<float>(steps)), color);
}

void CanvasPass::AddText(const Text& label, const Vector3 (&c)[4], bool hasRect, const Color& color) {
    const TextCache::Entry e = text_.Get(label);
    if (e.texture == 0) return;
    // The vertical scale serves both directions, which keeps the proportions of the text.
    const float scale = label.transform().lossyScale().y;
    const float w = static_cast<float>(e.width) * scale, h = static_cast<float>(e.height) * scale;
    const Vector3 mid = At(c, 0.5f, 0.5f);
    // Centred unless a real rectangle gives sides to align to. The text keeps its own size, so a
    // long label runs past its box.
    float left = mid.x - w * 0.5f;
    if (hasRect && label.alignment == TextAlignment::Left) left = std::min(c[0].x, c[1].x);
    if (hasRect && label.alignment == TextAlignment::Right) left = std::max(c[2].x, c[3].x) - w;
    const Vector3 box[4] = {{left, mid.y - h * 0.5f, 0}, {left, mid.y + h * 0.5f, 0},
                            {left + w, mid.y + h * 0.5f, 0}, {left + w, mid.y - h * 0.5f, 0}};
    AddQuad(box, 0, 0, 1, 1, color, e.texture);
}

void CanvasPass::AddSlider(const Slider& slider, const Vector3 (&c)[4], float alpha) {
    const float dim = slider.AcceptsInput() ? 1.0f : kDimmed;
    AddQuad(c, 0, 0.35f, 1, 0.65f, Color{0.25f * dim, 0.25f * dim, 0.3f * dim, alpha}, white_);
    const float value = std::clamp(slider.normalizedValue(), 0.0f, 1.0f);
    AddQuad(c, 0, 0.35f, value, 0.65f, Color{0.3f * dim, 0.8f * dim, 0.35f * dim, alpha}, white_);
    // The handle reaches 0.03 to either side of the value, 0.47 to 0.53 at one half, and is cut at
    // the ends to stay inside the rectangle.
    AddQuad(c, std::max(0.0f, value - 0.03f), 0.1f, std::min(1.0f, value + 0.03f), 0.9f,
            Color{dim, dim, dim, alpha}, white_);
}

// Emits an object's own components before its children, so children cover their parent and later
// siblings cover earlier ones.
void CanvasPass::Walk(const Transform& node) {
    const GameObject& object = node.gameObject();
    if (!object.activeInHierarchy()) return;
    float alpha = -1.0f; // worked out once per object, and only for one that draws
    Vector3 corners[4];
    bool hasRect = false;
    for (std::size_t i = 0; i < object.componentCount(); ++i) {
        Component& component = object.componentAt(i);
        if (!component.alive()) continue;
        auto* graphic = dynamic_cast<Graphic*>(&component);
        auto* slider = graphic ? nullptr : dynamic_cast<Slider*>(&component);
        if ((!graphic || !graphic->enabled()) && (!slider || !slider->enabled())) continue;
        // The negative start value marks alpha and corners as not yet worked out; both are valid
        // after this block.
        if (alpha < 0.0f) {
            alpha = CanvasGroup::EffectiveAlpha(object);
            hasRect = Corners(object, corners);
        }
        // Leaves only this object's components. The children are still walked and get an alpha of
        // their own.
        if (alpha <= 0.0f) break;
        if (slider) {
            AddSlider(*slider, corners, alpha);
            continue;
        }
        Color color = graphic->color;
        color.a *= alpha;
        // Looks for the control on the same object, so a label on a child object is not dimmed by
        // its parent's control.
        if (auto control = object.GetComponent<Selectable>(); control && !control->AcceptsInput())
            color = {color.r * kDimmed, color.g * kDimmed, color.b * kDimmed, color.a};
        if (color.a <= 0.0f) continue;
        if (auto* image = dynamic_cast<Image*>(graphic)) AddImage(*image, corners, color);
        else if (auto* label = dynamic_cast<Text*>(graphic)) AddText(*label, corners, hasRect, color);
    }
    for (std::size_t i = 0; i < node.childCount(); ++i)
        Walk(node.ChildAt(i));
}

// Rebuilds all vertices and runs from the current state of the scene. Draw shows whatever the last
// call gathered.
void CanvasPass::Collect() {
    vertices_.clear();
    runs_.clear();
    canvases_.clear();
    for (const auto& ref : Canvas::enabledCanvases()) {
        const Canvas* canvas = ref.get();
        if (!canvas || !canvas->isActiveAndEnabled() || canvas->renderMode == RenderMode::WorldSpace) continue;
        // A nested canvas is drawn with its parent's tree.
        const Transform* parent = canvas->transform().parentPtr();
        if (parent && parent->gameObject().GetComponentInParent<Canvas>()) continue;
        canvases_.push_back(ref);
    }
    std::sort(canvases_.begin(), canvases_.end(), [](const Ref<Canvas>& a, const Ref<Canvas>& b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        // std::sort may reorder equal elements, so the instance ID settles ties and keeps the
        // stacking the same from frame to frame.
        return a->GetInstanceID() < b->GetInstanceID();
    });
    for (const auto& canvas : canvases_)
        Walk(canvas->transform());
    // Comes after all the walks, as they are what request label textures from the cache.
    text_.EndFrame();
}

// The width and height must be in the same pixels as the collected positions, as the shader
// divides by them. The viewport is left to the caller.
void CanvasPass::Draw(int width, int height) {
    program_.Use();
    glUniform2f(screen_, static_cast<float>(width), static_cast<float>(height));
    // Without a depth test the order of the runs alone decides what covers what.
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0);
    buffer_.Upload(vertices_.data(), vertices_.size() * sizeof(Vertex));
    for (const Run& run : runs_) {
        glBindTexture(GL_TEXTURE_2D, run.texture);
        glDrawArrays(GL_TRIANGLES, run.first, run.count);
    }
}

} // namespace rr::platform::view
