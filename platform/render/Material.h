#pragma once

#include "platform/core/Asset.h"
#include "platform/math/Color.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector4.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rr::platform {

// One named property value of a material. `id` is Shader::PropertyToID(name); authored data may
// give only the name and the id is filled on first use.
template <class T>
struct MaterialProperty {
    std::string name;
    std::int32_t id = 0;
    T value{};

    void DeclareFields(FieldVisitor& f) {
        f("name", name);
        f("id", id);
        f("value", value);
    }
};

// A material as the game sees it: a shader name and named properties (floats, colours, vectors,
// texture offsets, matrices). Headless, so nothing is drawn; the values are kept for tests and the
// developer tools, and `writeCount` counts every property write. Properties are addressed by name or
// by id; reading one that was never set gives the default (0, black, zero offset, identity).
// Matrix properties are run-time values and are not saved with the material's fields.
class Material final : public Asset {
    RR_ASSET(Material)

public:
    static constexpr std::string_view kMainTex = "_MainTex";
    static constexpr std::string_view kColor = "_Color";

    Material() = default;
    explicit Material(std::string shaderName) : shaderName_(std::move(shaderName)) {}
    // A new material with the same shader and property values.
    Material(const Material& other);

    std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

    const std::string& shaderName() const { return shaderName_; }
    void SetShaderName(std::string name) { shaderName_ = std::move(name); }

    void SetFloat(std::string_view name, float value);
    void SetFloat(std::int32_t id, float value);
    float GetFloat(std::string_view name) const;
    float GetFloat(std::int32_t id) const;

    void SetColor(std::string_view name, const Color& value);
    void SetColor(std::int32_t id, const Color& value);
    Color GetColor(std::string_view name) const;
    Color GetColor(std::int32_t id) const;
    // "_Color".
    Color color() const { return GetColor(kColor); }
    void SetColor(const Color& value) { SetColor(kColor, value); }

    void SetVector(std::string_view name, const Vector4& value);
    void SetVector(std::int32_t id, const Vector4& value);
    Vector4 GetVector(std::string_view name) const;
    Vector4 GetVector(std::int32_t id) const;

    void SetTextureOffset(std::string_view name, const Vector2& value);
    void SetTextureOffset(std::int32_t id, const Vector2& value);
    Vector2 GetTextureOffset(std::string_view name) const;
    Vector2 GetTextureOffset(std::int32_t id) const;
    // The offset of "_MainTex".
    Vector2 mainTextureOffset() const { return GetTextureOffset(kMainTex); }
    void SetMainTextureOffset(const Vector2& value) { SetTextureOffset(kMainTex, value); }

    void SetMatrix(std::string_view name, const Matrix4x4& value);
    void SetMatrix(std::int32_t id, const Matrix4x4& value);
    Matrix4x4 GetMatrix(std::string_view name) const;
    Matrix4x4 GetMatrix(std::int32_t id) const;

    // Whether any property of that id has been set.
    bool HasProperty(std::string_view name) const;
    bool HasProperty(std::int32_t id) const;

    // Property writes since the material was made (copies start at 0).
    std::int64_t writeCount() const { return writeCount_; }

    void DeclareFields(FieldVisitor& f) override;

private:
    template <class T>
    using List = std::vector<MaterialProperty<T>>;

    template <class T>
    static const MaterialProperty<T>* Find(const List<T>& list, std::int32_t id);
    template <class T>
    void Set(List<T>& list, std::string_view name, std::int32_t id, const T& value);

    std::string shaderName_;
    List<float> floats_;
    List<Color> colors_;
    List<Vector4> vectors_;
    List<Vector2> textureOffsets_;
    List<Matrix4x4> matrices_;
    std::int64_t writeCount_ = 0;
};

} // namespace rr::platform
