/*
 * Turns shader files into a linked program and keeps a map of its uniforms. The constructor
 * assembles both sources, compiles and links them, and lists the active uniforms once. The setters
 * then look up name, location and type in that map rather than ask the driver at each call.
 */
#include "engine/render/gl/program.h"

#include <fmt/core.h>

#include <array>

#include "engine/scene/assets.h"

namespace engine::gl {
namespace {

using Message = std::array<char, 2048>;

// Gives the compiler's complaint, or nothing.
std::string Attach(GLuint program, GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* const text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    Message message{};
    if (!compiled) glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
    glAttachShader(program, shader);
    // An attached shader is only marked for deletion here, and goes when the program does.
    glDeleteShader(shader);
    // The array starts as zeros, so a shader that compiled gives an empty string.
    return message.data();
}

std::string Source(std::string_view stage, std::string_view ending, std::string_view defines) {
    // The version must stand on the first line. The line count restarts after the defines, so that
    // the compiler's messages give line numbers of the file itself.
    return fmt::format("#version 300 es\nprecision highp float;\n{}\n#line 1\n{}", defines,
                       Assets::ReadFile(fmt::format("shaders/pipeline/{}.{}", stage, ending)));
}

}  // namespace

Program::Program(std::string_view stage, std::string_view defines, std::string_view appendix) {
    const std::string vertex = Source(stage, "vert", defines);
    const std::string fragment = fmt::format("{}\n#line 1\n{}", Source(stage, "frag", defines), appendix);
    _name = glCreateProgram();
    const std::string complaints =
        Attach(_name, GL_VERTEX_SHADER, vertex) + Attach(_name, GL_FRAGMENT_SHADER, fragment);
    // A shader that failed to compile makes the link fail too, so one check below serves both
    // stages.
    glLinkProgram(_name);
    GLint linked = GL_FALSE;
    glGetProgramiv(_name, GL_LINK_STATUS, &linked);
    if (!linked) {
        Message message{};
        glGetProgramInfoLog(_name, message.size(), nullptr, message.data());
        // The destructor does not run for a constructor that throws, so the program is deleted
        // here.
        glDeleteProgram(_name);
        throw AssetError(complaints.empty() ? message.data() : complaints);
    }
    FindUniforms();
}

Program::~Program() {
    glDeleteProgram(_name);
}

void Program::FindUniforms() {
    GLint count = 0;
    glGetProgramiv(_name, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        std::array<char, 128> name{};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(_name, static_cast<GLuint>(i), name.size(), nullptr, &size, &type, name.data());
        const std::string full = name.data();
        // GL reports an array by its first element: "uItems[0]" is kept as "uItems". Without a
        // bracket, the whole name stays.
        _uniforms[full.substr(0, full.find('['))] = {glGetUniformLocation(_name, full.c_str()), type};
    }
}

Program::Uniform Program::Find(std::string_view name) const {
    const auto found = _uniforms.find(name);
    // GL silently ignores a value set at location -1.
    return found != _uniforms.end() ? found->second : Uniform{-1, GL_NONE};
}

void Program::Set(std::string_view name, Vec4 value) const {
    switch (const auto [location, type] = Find(name); type) {
        case GL_FLOAT: return glUniform1fv(location, 1, &value.x);
        case GL_FLOAT_VEC2: return glUniform2fv(location, 1, &value.x);
        case GL_FLOAT_VEC3: return glUniform3fv(location, 1, &value.x);
        case GL_FLOAT_VEC4: return glUniform4fv(location, 1, &value.x);
        default: return;
    }
}

void Program::Set(std::string_view name, const glm::mat3& value) const {
    glUniformMatrix3fv(Find(name).location, 1, GL_FALSE, &value[0].x);
}

void Program::Set(std::string_view name, const Mat4& value) const {
    glUniformMatrix4fv(Find(name).location, 1, GL_FALSE, &value[0].x);
}

void Program::SetArray(std::string_view name, std::span<const Vec4> values) const {
    // There must be at least one value, since the first one's address is taken.
    glUniform4fv(Find(name).location, static_cast<GLsizei>(values.size()), &values.front().x);
}

void Program::SetTextureUnit(std::string_view name, int unit) const {
    glUniform1i(Find(name).location, unit);
}

}  // namespace engine::gl
