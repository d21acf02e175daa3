/*
 * Stores a material's property values in five separate lists, one per value type, and finds an
 * entry by scanning its list for an id. The name overloads turn the name into an id through
 * Shader::PropertyToID and end in the same Find or Set as the id overloads. An entry may hold a
 * name with id 0; Set writes the missing id into it, while Find only works it out for the
 * comparison. Since the lists are separate, one id can have a float and a colour at once.
 */
#include "platform/render/Material.h"

#include "platform/render/Shader.h"

namespace rr::platform {

// The lists are copied by hand, and writeCount_ is left out so that it takes its initial 0. A new
// property list has to be added here too, or Clone would lose its values.
Material::Material(const Material& other)
    : Asset(other), shaderName_(other.shaderName_), floats_(other.floats_), colors_(other.colors_),
      vectors_(other.vectors_), textureOffsets_(other.textureOffsets_), matrices_(other.matrices_) {}

// Returns null when no entry matches, and the getters then supply their type's default. The
// pointer goes into the vector, so it must not be kept across a Set, which may append and move the
// entries.
template <class T>
const MaterialProperty<T>* Material::Find(const List<T>& list, std::int32_t id) {
    for (const auto& p : list) {
        // Authored entries may carry only the name.
        std::int32_t pid = p.id != 0 || p.name.empty() ? p.id : Shader::PropertyToID(p.name);
        if (pid == id) return &p;
    }
    return nullptr;
}

template <class T>
void Material::Set(List<T>& list, std::string_view name, std::int32_t id, const T& value) {
    ++writeCount_;
    for (auto& p : list) {
        // Only entries up to the match get their id filled in, as the loop returns there.
        if (p.id == 0 && !p.name.empty()) p.id = Shader::PropertyToID(p.name);
        if (p.id == id) {
            p.value = value;
            // An entry first set by id has no name; the first write by name supplies it, so the
            // saved fields then carry the name as well.
            if (p.name.empty() && !name.empty()) p.name = std::string(name);
            return;
        }
    }
    list.push_back(MaterialProperty<T>{std::string(name), id, value});
}

void Material::SetFloat(std::string_view name, float value) {
    Set(floats_, name, Shader::PropertyToID(name), value);
}
void Material::SetFloat(std::int32_t id, float value) {
    Set(floats_, {}, id, value);
}
float Material::GetFloat(std::string_view name) const {
    return GetFloat(Shader::PropertyToID(name));
}
float Material::GetFloat(std::int32_t id) const {
    const auto* p = Find(floats_, id);
    return p ? p->value : 0.0f;
}

void Material::SetColor(std::string_view name, const Color& value) {
    Set(colors_, name, Shader::PropertyToID(name), value);
}
void Material::SetColor(std::int32_t id, const Color& value) {
    Set(colors_, {}, id, value);
}
Color Material::GetColor(std::string_view name) const {
    return GetColor(Shader::PropertyToID(name));
}
Color Material::GetColor(std::int32_t id) const {
    const auto* p = Find(colors_, id);
    return p ? p->value : Color::black();
}

void Material::SetVector(std::string_view name, const Vector4& value) {
    Set(vectors_, name, Shader::PropertyToID(name), value);
}
void Material::SetVector(std::int32_t id, const Vector4& value) {
    Set(vectors_, {}, id, value);
}
Vector4 Material::GetVector(std::string_view name) const {
    return GetVector(Shader::PropertyToID(name));
}
Vector4 Material::GetVector(std::int32_t id) const {
    const auto* p = Find(vectors_, id);
    return p ? p->value : Vector4{};
}

void Material::SetTextureOffset(std::string_view name, const Vector2& value) {
    Set(textureOffsets_, name, Shader::PropertyToID(name), value);
}
void Material::SetTextureOffset(std::int32_t id, const Vector2& value) {
    Set(textureOffsets_, {}, id, value);
}
Vector2 Material::GetTextureOffset(std::string_view name) const {
    return GetTextureOffset(Shader::PropertyToID(name));
}
Vector2 Material::GetTextureOffset(std::int32_t id) const {
    const auto* p = Find(textureOffsets_, id);
    return p ? p->value : Vector2{};
}

void Material::SetMatrix(std::string_view name, const Matrix4x4& value) {
    Set(matrices_, name, Shader::PropertyToID(name), value);
}
void Material::SetMatrix(std::int32_t id, const Matrix4x4& value) {
    Set(matrices_, {}, id, value);
}
Matrix4x4 Material::GetMatrix(std::string_view name) const {
    return GetMatrix(Shader::PropertyToID(name));
}
Matrix4x4 Material::GetMatrix(std::int32_t id) const {
    const auto* p = Find(matrices_, id);
    return p ? p->value : Matrix4x4::identity();
}

bool Material::HasProperty(std::string_view name) const {
    return HasProperty(Shader::PropertyToID(name));
}
bool Material::HasProperty(std::int32_t id) const {
    return Find(floats_, id) || Find(colors_, id) || Find(vectors_, id) || Find(textureOffsets_, id) ||
           Find(matrices_, id);
}

void Material::DeclareFields(FieldVisitor& f) {
    Asset::DeclareFields(f);
    f("shaderName", shaderName_);
    f("floats", floats_);
    f("colors", colors_);
    f("vectors", vectors_);
    f("textureOffsets", textureOffsets_);
}

} // namespace rr::platform
