// What goes wrong is named: a context that is missing or cannot be made current, shader sources
// that are missing or do not compile. Nothing crashes and the caller can stay headless.
#include "engine/render/gl/glProgram.h"
#include "engine/render/gl/glShaderSources.h"
#include "glRenderFixture.h"

using namespace engine;

namespace {

// A context that never becomes current (a lost or failed window, for instance).
class DeadContext : public GlContext {
  public:
    bool makeCurrent() override { return false; }
    std::string kind() const override { return "dead"; }
};

}  // namespace

TEST(GlFailure, ABackendWithoutAUsableContextIsRefusedWithAReason) {
    std::string error;
    EXPECT_EQ(GlRenderBackend::create(nullptr, error), nullptr);
    EXPECT_EQ(error, "OpenGL: the context could not be made current");
    error.clear();
    EXPECT_EQ(GlRenderBackend::create(std::make_unique<DeadContext>(), error), nullptr);
    EXPECT_EQ(error, "OpenGL: the context could not be made current");
}

TEST_F(GlRenderFixture, ShaderSourcesThatAreMissingOrBrokenAreNamed) {
    EXPECT_EQ(findGlShaderSource("no such program"), nullptr);
    for (const char* name : {"lit", "shadow", "overlay"})
        EXPECT_NE(findGlShaderSource(name), nullptr);

    GlProgram program;
    std::string error;
    EXPECT_FALSE(program.build("lit", "", "void main() {}", error));
    EXPECT_EQ(error, "shader \"lit\": vertex source is missing");
    EXPECT_FALSE(program.build("lit", "#version 330 core\nvoid main() { gl_Position = vec4(0); }",
                               "", error));
    EXPECT_EQ(error, "shader \"lit\": fragment source is missing");
    EXPECT_FALSE(program.build("broken", "#version 330 core\nvoid main() { gl_Position = oops; }",
                               "#version 330 core\nvoid main() {}", error));
    EXPECT_EQ(error.rfind("shader \"broken\": vertex stage: ", 0), 0u) << error;
    EXPECT_NE(error.find("oops"), std::string::npos) << error;
    EXPECT_FALSE(program.valid());
}
