/*
 * Runs full-screen image effects: the name of a material's shader selects a mode, the mode decides
 * which uniforms are loaded, and one triangle is drawn from the source texture into whatever
 * target is bound. passCount gives the number of passes an effect takes, and draw is called once
 * for each pass index. init must succeed first.
 */
#include "engine/render/gl/glImagePass.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <string_view>

#include "engine/render/gl/glTextureCache.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/render/texture2D.h"

namespace engine {
namespace {

enum Mode { kCopy = 0, kPixelate = 1, kCells = 2, kGrade = 3, kBlurX = 4, kBlurY = 5, kUnknown };

// A missing material or shader counts as a plain copy. Blur is reported as kBlurX here; draw
// switches to kBlurY for the second pass.
Mode modeOf(const Material* material) {
    if (!material || !material->shader()) return kCopy;
    const std::string& n = material->shader()->name();
    if (n == "Hidden/BlitCopy") return kCopy;
    if (n == "Hidden/Camera Pixelate") return kPixelate;
    if (n == "Hidden/Camera Sprite Cells") return kCells;
    if (n == "Hidden/Camera Color Grade") return kGrade;
    if (n == "Hidden/Camera Blur") return kBlurX;
    return kUnknown;
}

}  // namespace

GlImagePass::~GlImagePass() {
    if (vao_) glDeleteVertexArrays(1, &vao_);
}

bool GlImagePass::init(std::string& error) {
    if (!program_.buildBuiltIn("image", error)) return false;
    mode_ = program_.uniform("uMode");
    blockCount_ = program_.uniform("uBlockCount");
    blockSize_ = program_.uniform("uBlockSize");
    tint_ = program_.uniform("uTint");
    color_ = program_.uniform("uColor");
    grade_ = program_.uniform("uGrade");
    size_ = program_.uniform("uSize");
    frames_ = program_.uniform("uFrames");
    glUseProgram(program_.id());
    glUniform1i(program_.uniform("uSource"), 0);
    // Sampler units are stored in the program, so setting them once is enough; unit 2 must match
    // the GL_TEXTURE2 used in draw.
    glUniform1i(program_.uniform("uSprite"), 2);
    glGenVertexArrays(1, &vao_);
    return true;
}

int GlImagePass::passCount(const Material* material) {
    return modeOf(material) == kBlurX ? 2 : 1;
}

bool GlImagePass::known(const Material* material) {
    return modeOf(material) != kUnknown;
}

// The source must not be attached to the bound target, as sampling a texture while drawing into it
// is undefined in GL.
void GlImagePass::draw(unsigned sourceTexture, const Material* material, int pass,
                       GlTextureCache& textures) {
    Mode mode = modeOf(material);
    if (mode == kUnknown) mode = kCopy;
    if (mode == kBlurX && std::clamp(pass, 0, 1) == 1) mode = kBlurY;
    glUseProgram(program_.id());
    glUniform1i(mode_, int(mode));
    // By now a mode other than kCopy means a material with a shader, so the branches below use it
    // without a null check.
    if (mode == kPixelate || mode == kCells) {
        static const int count = Shader::propertyToID("BlockCount");
        static const int size = Shader::propertyToID("BlockSize");
        static const int tint = Shader::propertyToID("_TintColor");
        const Vector4 c = material->getVector(count), s = material->getVector(size);
        const Color t = material->getColor(tint);
        glUniform4f(blockCount_, std::max(c.x, 1.0f), std::max(c.y, 1.0f), 0, 0);
        glUniform4f(blockSize_, s.x, s.y, 0, 0);
        glUniform4f(tint_, t.r, t.g, t.b, t.a);
    }
    if (mode == kCells) {
        static const int colorId = Shader::propertyToID("_Color");
        static const int sprite = Shader::propertyToID("_SprTex");
        const Color c = material->getColor(colorId);
        glUniform4f(color_, c.r, c.g, c.b, c.a);
        auto* t = dynamic_cast<Texture2D*>(material->getTexture(sprite));
        // The strip's frames are squares as tall as the texture.
        const float frames = t ? std::max(1.0f, float(t->width() / std::max(t->height(), 1))) : 1;
        // A 64 x 16 strip has 4 frames; the integer division drops a partial frame, and a texture
        // taller than wide counts as 1.
        glUniform1f(frames_, frames);
        glActiveTexture(GL_TEXTURE2);
        glBindTexture(GL_TEXTURE_2D, t ? textures.get(*t) : textures.white());
    }
    if (mode == kGrade) {
        static const int b = Shader::propertyToID("_Brightness");
        static const int c = Shader::propertyToID("_Contrast");
        static const int f = Shader::propertyToID("_VignetteFade");
        static const int r = Shader::propertyToID("_VignetteIntensity");
        glUniform4f(grade_, material->getFloat(b), material->getFloat(c),
                    std::clamp(material->getFloat(f), 0.0f, 1.0f),
                    std::clamp(material->getFloat(r), 0.001f, 1.0f));
    }
    if (mode == kBlurX || mode == kBlurY) {
        static const int s = Shader::propertyToID("_Size");
        glUniform1f(size_, material->getFloat(s));
    }
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, sourceTexture);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    // A core profile context needs a vertex array bound to draw, even though this one has no
    // attributes.
    glBindVertexArray(vao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    // Only the depth mask is put back; blending, depth testing and culling stay off for whatever
    // draws next.
    glDepthMask(GL_TRUE);
}

}  // namespace engine
