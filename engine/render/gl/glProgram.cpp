/*
 * Compiles and links shader pairs and owns the resulting program name. buildBuiltIn looks the
 * sources up by name and passes them to build, which compiles both stages, links them and only
 * then replaces the program held. Each failure deletes what was made so far and fills in the
 * error. The GL context must be current for building, for uniform lookups and whenever a held
 * program is deleted.
 */
#include "engine/render/gl/glProgram.h"

#include "engine/render/gl/glShaderSources.h"

#include <epoxy/gl.h>

#include <utility>
#include <vector>

namespace engine {
namespace {

std::string infoLog(GLuint object, bool program) {
    GLint length = 0;
    if (program)
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // GL's length counts the closing zero and is 0 when there is no log; the one-byte minimum then
    // still gives a terminated, empty string.
    std::vector<char> text(size_t(length > 0 ? length : 1), '\0');
    if (program)
        glGetProgramInfoLog(object, length, nullptr, text.data());
    else
        glGetShaderInfoLog(object, length, nullptr, text.data());
    std::string log(text.data());
    while (!log.empty() && (log.back() == '\n' || log.back() == ' ')) log.pop_back();
    return log;
}

// Returns 0 on failure with the compiler's text in log; on success log is left alone and the
// caller owns the shader.
GLuint compile(GLenum stage, std::string_view source, std::string& log) {
    GLuint shader = glCreateShader(stage);
    const char* text = source.data();
    // The length is passed because a string_view need not end in a zero.
    const GLint length = GLint(source.size());
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        log = infoLog(shader, false);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

GlProgram::GlProgram(GlProgram&& other) noexcept : id_(std::exchange(other.id_, 0)) {}

GlProgram& GlProgram::operator=(GlProgram&& other) noexcept {
    // Without this test a self-move would delete the program and keep its dead name.
    if (this != &other) {
        if (id_) glDeleteProgram(id_);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

GlProgram::~GlProgram() {
    if (id_) glDeleteProgram(id_);
}

bool GlProgram::build(const std::string& name, std::string_view vertexSource,
                      std::string_view fragmentSource, std::string& error) {
    if (vertexSource.empty() || fragmentSource.empty()) {
        error = "shader \"" + name + "\": " + (vertexSource.empty() ? "vertex" : "fragment") +
                " source is missing";
        return false;
    }
    std::string log;
    GLuint vs = compile(GL_VERTEX_SHADER, vertexSource, log);
    if (!vs) {
        error = "shader \"" + name + "\": vertex stage: " + log;
        return false;
    }
    GLuint fs = compile(GL_FRAGMENT_SHADER, fragmentSource, log);
    if (!fs) {
        glDeleteShader(vs);
        error = "shader \"" + name + "\": fragment stage: " + log;
        return false;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // Shaders attached to a program are only marked here and go when the program does, so this
    // suits both link results.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        error = "shader \"" + name + "\": link: " + infoLog(program, true);
        glDeleteProgram(program);
        return false;
    }
    // The old program is given up only now, so a failed rebuild leaves it usable. Uniform
    // locations taken from it must be looked up again.
    if (id_) glDeleteProgram(id_);
    id_ = program;
    return true;
}

// Gives -1 for a name the linked program does not use; GL ignores values set at -1, so callers may
// look up uniforms that only some variants have.
int GlProgram::uniform(const char* name) const {
    return glGetUniformLocation(id_, name);
}

}  // namespace engine

namespace engine {

bool GlProgram::buildBuiltIn(const std::string& name, std::string& error) {
    const GlShaderSource* source = findGlShaderSource(name);
    if (!source) {
        error = "shader \"" + name + "\": source is missing";
        return false;
    }
    return build(name, source->vertex, source->fragment, error);
}

}  // namespace engine
