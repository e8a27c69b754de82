// A linked GL program built from vertex and fragment source, with its uniform locations looked
// up once. A source that does not compile or link gives no program and an error naming the
// shader and quoting the compiler's log.
#pragma once

#include <string>
#include <string_view>

namespace engine {

class GlProgram {
  public:
    GlProgram() = default;
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    GlProgram(GlProgram&& other) noexcept;
    GlProgram& operator=(GlProgram&& other) noexcept;
    ~GlProgram();

    // False with `error` ("shader "lit": vertex stage: <log>") on failure; empty sources fail
    // as missing.
    bool build(const std::string& name, std::string_view vertexSource,
               std::string_view fragmentSource, std::string& error);
    // Builds the built-in shader of that name; a name without sources fails with
    // "shader "<name>": source is missing".
    bool buildBuiltIn(const std::string& name, std::string& error);
    unsigned id() const { return id_; }
    bool valid() const { return id_ != 0; }
    int uniform(const char* name) const;

  private:
    unsigned id_ = 0;
};

}  // namespace engine
