#pragma once

#include "platform/frontend/GL.h"

#include <stdexcept>
#include <string>

namespace engine {

// A shader that does not compile or link (a fault of the front end, not of content).
class GLProgramError : public std::runtime_error {
public:
    explicit GLProgramError(const std::string& what) : std::runtime_error(what) {}
};

// A linked vertex + fragment program. Owned by the drawer that uses it; needs the GL context
// current for its whole life.
class GLProgram {
public:
    GLProgram(const char* name, const char* vertexSource, const char* fragmentSource);
    ~GLProgram();
    GLProgram(const GLProgram&) = delete;
    GLProgram& operator=(const GLProgram&) = delete;

    void Use() const { glUseProgram(id); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(id, name); }

private:
    GLuint id = 0;
};

} // namespace engine
