/*
 * Compiles a vertex and a fragment shader, links them into one program, and turns a failure at
 * either stage into a GLProgramError that carries the driver's log.
 */
#include "platform/frontend/GLProgram.h"

#include <vector>

namespace engine {

namespace {

GLuint Compile(const char* name, GLenum kind, const char* source) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        // The log is cut to 2048 characters. The buffer starts as zeros, so it reads as an empty
        // string if nothing is written.
        std::vector<char> log(2048);
        glGetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
        glDeleteShader(shader);
        throw GLProgramError(std::string("shader \"") + name + "\" does not compile: " + log.data());
    }
    return shader;
}

} // namespace

GLProgram::GLProgram(const char* name, const char* vertexSource, const char* fragmentSource) {
    GLuint vertex = Compile(name, GL_VERTEX_SHADER, vertexSource);
    GLuint fragment = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    id = glCreateProgram();
    glAttachShader(id, vertex);
    glAttachShader(id, fragment);
    glLinkProgram(id);
    // Attached shaders live on until the program is deleted, so these calls only give up our own
    // hold on them.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(id, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        std::vector<char> log(2048);
        glGetProgramInfoLog(id, static_cast<GLsizei>(log.size()), nullptr, log.data());
        // A constructor that throws gets no destructor call, so the program is deleted here.
        glDeleteProgram(id);
        throw GLProgramError(std::string("shader \"") + name + "\" does not link: " + log.data());
    }
}

GLProgram::~GLProgram() {
    glDeleteProgram(id);
}

} // namespace engine
