#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>

namespace rr::platform::view {

// A linked vertex and fragment shader.
class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // False, with the compiler's log in `error`, when a shader does not build.
    bool Build(const char* vertexSource, const char* fragmentSource, std::string& error);
    void Use() const;
    int Uniform(const char* name) const;

private:
    std::uint32_t program_ = 0;
};

// One float attribute of an interleaved vertex: its location, size in floats and offset in bytes.
struct GlAttribute {
    std::uint32_t location;
    int floats;
    std::size_t offset;
};

// A vertex array whose buffer is refilled every frame; it grows and is never shrunk, so steady
// frames allocate nothing.
class GlStreamBuffer {
public:
    GlStreamBuffer() = default;
    ~GlStreamBuffer();
    GlStreamBuffer(const GlStreamBuffer&) = delete;
    GlStreamBuffer& operator=(const GlStreamBuffer&) = delete;

    void Create(std::size_t stride, std::initializer_list<GlAttribute> attributes);
    // Uploads `bytes` and leaves the array bound.
    void Upload(const void* data, std::size_t bytes);

private:
    std::uint32_t vao_ = 0;
    std::uint32_t vbo_ = 0;
    std::size_t capacity_ = 0;
};

} // namespace rr::platform::view
