/*
 * Draws the world as one camera sees it, in two steps. Collect refills the batch from the
 * registered renderers, the enabled particle systems and the dressing callback; Draw uploads that
 * batch and issues one call for triangles and one for lines. Init must have succeeded before Draw,
 * and both need a current OpenGL context. The matrix given to Draw should come from ViewProjection
 * for the camera given to Collect, since culling and billboard directions already depend on it.
 */
#include "platform/view/WorldPass.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/Shader.h"
#include "platform/ui/Canvas.h"
#include "platform/view/Gl.h"

#include <algorithm>
#include <cstddef>

namespace rr::platform::view {
namespace {

// The abs lights both sides of a triangle alike, so winding does not matter. Brightness runs from
// 0.45 to 1: a normal pointing straight up has a dot product of about 0.89 with the sun and gets
// about 0.94. The 0.5 test only has to tell unit normals from zero ones.
const char* const kVertex = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
uniform mat4 viewProjection;
out vec4 shade;
void main() {
    gl_Position = viewProjection * vec4(position, 1.0);
    // One sun from above and behind the camera's usual view; a zero normal is unlit.
    vec3 sun = normalize(vec3(0.3, 1.0, -0.4));
    float light = dot(normal, normal) > 0.5 ? 0.45 + 0.55 * abs(dot(normal, sun)) : 1.0;
    shade = vec4(color.rgb * light, color.a);
}
)";

const char* const kFragment = R"(#version 330 core
in vec4 shade;
out vec4 colour;
void main() { colour = shade; }
)";

void CreateBuffer(GlStreamBuffer& buffer) {
    // Locations and component counts must match the layout lines of kVertex; a field moved in
    // WorldVertex is followed by offsetof.
    buffer.Create(sizeof(WorldVertex), {{0, 3, offsetof(WorldVertex, position)},
                                        {1, 3, offsetof(WorldVertex, normal)},
                                        {2, 4, offsetof(WorldVertex, color)}});
}

std::int32_t ColorId() {
    static const std::int32_t id = Shader::PropertyToID(Material::kColor);
    return id;
}

bool InMask(std::int32_t mask, int layer) {
    // Bit n of the mask stands for layer n: mask 5 (binary 101) shows layers 0 and 2. The & 31
    // keeps the shift within the 32 bits, as a larger shift would be undefined.
    return (static_cast<std::uint32_t>(mask) >> static_cast<unsigned>(layer & 31) & 1u) != 0;
}

} // namespace

WorldPass::WorldPass() {
    // A colour per layer, spread round the hue circle so neighbouring layers differ.
    for (int i = 0; i < 32; ++i) {
        // 7 and 32 share no factor, so the 32 layers get 32 different hues. h runs from 0 to below
        // 6, one unit per sector. Layer 1 gives h = 7 / 32 * 6 = 1.3125, sector 1 and x = 0.6875,
        // hence {0.6875, 1, 0} before the mix with white.
        const float h = static_cast<float>((i * 7) % 32) / 32.0f * 6.0f;
        const float x = 1.0f - std::abs(std::fmod(h, 2.0f) - 1.0f);
        const int sector = static_cast<int>(h);
        Color c = sector == 0 ? Color{1, x, 0} : sector == 1 ? Color{x, 1, 0} : sector == 2 ? Color{0, 1, x}
                : sector == 3 ? Color{0, x, 1} : sector == 4 ? Color{x, 0, 1} : Color{1, 0, x};
        layerColors_[static_cast<std::size_t>(i)] = Color::Lerp(c, Color::white(), 0.35f);
    }
}

bool WorldPass::Init(std::string& error) {
    // On failure the buffers are not created and viewProjection_ stays -1.
    if (!program_.Build(kVertex, kFragment, error)) return false;
    viewProjection_ = program_.Uniform("viewProjection");
    CreateBuffer(triangles_);
    CreateBuffer(lines_);
    return true;
}

void WorldPass::SetLayerColor(int layer, const Color& color) {
    layerColors_[static_cast<std::size_t>(layer & 31)] = color;
}

const Color& WorldPass::LayerColor(int layer) const {
    return layerColors_[static_cast<std::size_t>(layer & 31)];
}

Matrix4x4 WorldPass::ViewProjection(const Camera& camera) {
    const Transform& t = camera.transform();
    // The scale is fixed at one, so a scaled camera object does not stretch the view.
    const Matrix4x4 worldToCamera = Matrix4x4::TRS(t.position(), t.rotation(), Vector3::one()).inverse();
    // The camera looks along +z; OpenGL's eye looks along -z.
    const Matrix4x4 flip = Matrix4x4::Scale({1.0f, 1.0f, -1.0f});
    const float aspect = camera.aspect();
    const Matrix4x4 projection =
        camera.orthographic
            ? Matrix4x4::Ortho(-camera.orthographicSize * aspect, camera.orthographicSize * aspect,
                               -camera.orthographicSize, camera.orthographicSize, camera.nearClipPlane,
                               camera.farClipPlane)
            : Matrix4x4::Perspective(camera.fieldOfView, aspect, camera.nearClipPlane, camera.farClipPlane);
    // Applied from right to left: a point 5 units ahead has z = 5 in camera space and -5 after the
    // flip, where the projection expects it. orthographicSize is half the view's height; size 5
    // with aspect 2 covers 20 by 10 units.
    return projection * flip * worldToCamera;
}

void WorldPass::AddRenderer(Renderer& r, std::int32_t cullingMask) {
    const GameObject& object = r.gameObject();
    if (!r.isVisible() || !InMask(cullingMask, object.layer())) return;
    const Material* material = r.sharedMaterial().get();
    const Color color = material && material->HasProperty(ColorId()) ? material->GetColor(ColorId())
                                                                      : LayerColor(object.layer());
    // Lines use their own start and end colours, not the material's. The blend goes by point
    // index, not by length: with three points the middle one gets the halfway colour. Fewer than
    // two points add nothing.
    if (auto* line = dynamic_cast<LineRenderer*>(&r)) {
        const auto& points = line->positions();
        const Matrix4x4 toWorld = line->useWorldSpace ? Matrix4x4::identity() : line->transform().localToWorldMatrix();
        const float last = points.size() > 1 ? static_cast<float>(points.size() - 1) : 1.0f;
        for (std::size_t i = 1; i < points.size(); ++i)
            batch_.AddLine(toWorld.MultiplyPoint3x4(points[i - 1]), toWorld.MultiplyPoint3x4(points[i]),
                           Color::Lerp(line->startColor, line->endColor, static_cast<float>(i - 1) / last),
                           Color::Lerp(line->startColor, line->endColor, static_cast<float>(i) / last));
        return;
    }
    auto shape = WorldBatch::Shape::Box;
    int axis = 1;
    // The collider only picks the form; the size comes from the renderer's localBounds. A sphere
    // collider wins over a capsule on the same object.
    if (object.GetComponent<SphereCollider>()) {
        shape = WorldBatch::Shape::Sphere;
    } else if (auto capsule = object.GetComponent<CapsuleCollider>()) {
        shape = WorldBatch::Shape::Capsule;
        axis = capsule->direction();
    }
    batch_.AddShape(shape, r.transform().localToWorldMatrix(), r.localBounds, color, axis);
}

void WorldPass::AddParticles(const Camera& camera) {
    const Vector3 right = camera.transform().right(), up = camera.transform().up();
    for (const auto& ref : ParticleSystem::enabledSystems()) {
        const ParticleSystem* system = ref.get();
        if (!system || !system->isActiveAndEnabled() || system->particleCount() == 0) continue;
        if (!InMask(camera.cullingMask, system->gameObject().layer())) continue;
        // Particles of a screen's effects live in canvas pixels, not in the world.
        if (system->gameObject().GetComponentInParent<Canvas>()) continue;
        const bool local = system->simulationSpace == ParticleSystemSimulationSpace::Local;
        const Matrix4x4 toWorld = local ? system->transform().localToWorldMatrix() : Matrix4x4::identity();
        for (const Particle& p : system->particles()) {
            Color c = p.startColor;
            // Fades in step with the life left: 1 second of 4 gives a quarter of the alpha. A zero
            // startLifetime skips the division and keeps the full colour.
            if (p.startLifetime > 0.0f) c.a *= std::clamp(p.remainingLifetime / p.startLifetime, 0.0f, 1.0f);
            // Only the centre goes through toWorld; the square's size ignores the system's scale.
            batch_.AddBillboard(toWorld.MultiplyPoint3x4(p.position), p.startSize, right, up, c);
        }
    }
}

void WorldPass::Collect(const Camera& camera) {
    // The order below is also the drawing order within the triangles, as nothing is sorted later.
    // Particles therefore blend over the renderers, and the dressing comes last.
    batch_.Clear();
    for (const auto& ref : RenderSystem::renderers())
        if (Renderer* r = ref.get()) AddRenderer(*r, camera.cullingMask);
    AddParticles(camera);
    if (dressing_) dressing_(batch_, camera);
}

void WorldPass::Draw(const Matrix4x4& viewProjection) {
    program_.Use();
    // glUniform acts on the program in use, so Use comes first. GL_FALSE means no transposing: m
    // must hold its 16 floats column by column.
    glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, &viewProjection.m[0]);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Quads and billboards have no fixed winding, so culling would make some of them vanish.
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    const auto& tris = batch_.triangles();
    triangles_.Upload(tris.data(), tris.size() * sizeof(WorldVertex));
    // Reads whichever vertex array is bound, so each draw has to follow its own Upload directly.
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(tris.size()));
    const auto& lines = batch_.lines();
    lines_.Upload(lines.data(), lines.size() * sizeof(WorldVertex));
    glDrawArrays(GL_LINES, 0, static_cast<GLsizei>(lines.size()));
    // Depth testing is switched off for whatever is drawn next; blending stays on.
    glDisable(GL_DEPTH_TEST);
}

} // namespace rr::platform::view
