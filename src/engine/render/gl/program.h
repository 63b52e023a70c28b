#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/render/gl/handle.h"

namespace engine::gl {

// A linked pair of shaders. Setting a value that it does not use does nothing.
class Program {
public:
    // From shaders/pipeline/<stage>.vert and .frag, with `defines` before both and `appendix` after the second.
    // Throws an AssetError with the compiler's message.
    explicit Program(std::string_view stage, std::string_view defines = {}, std::string_view appendix = {});
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    struct Uniform {
        GLint location;
        GLenum type;
    };
    using Uniforms = std::map<std::string, Uniform, std::less<>>;

    void Use() const { glUseProgram(_name); }
    const Uniforms& AllUniforms() const { return _uniforms; }

    // These need the program in use. A vector is cut to the size that the shader declares.
    void Set(std::string_view name, Vec4 value) const;
    void Set(std::string_view name, Vec3 value) const { Set(name, Vec4(value, 0)); }
    void Set(std::string_view name, Vec2 value) const { Set(name, Vec4(value, 0, 0)); }
    void Set(std::string_view name, float value) const { Set(name, Vec4(value)); }
    void Set(std::string_view name, const glm::mat3& value) const;
    void Set(std::string_view name, const Mat4& value) const;
    void SetArray(std::string_view name, std::span<const Vec4> values) const;
    void SetTextureUnit(std::string_view name, int unit) const;

private:
    void FindUniforms();
    Uniform Find(std::string_view name) const;

    GLuint _name;
    Uniforms _uniforms;
};

}  // namespace engine::gl
