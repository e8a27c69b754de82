// A fresh engine with the OpenGL backend attached on an offscreen context, a small screen and
// helpers to build a camera, a light and coloured primitives. Tests skip (with the reason)
// only where no GL context can be made at all.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/engine.h"
#include "engine/core/sceneObject.h"
#include "engine/render/camera.h"
#include "engine/render/gl/glRenderBackend.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/meshFilter.h"
#include "engine/render/meshRenderer.h"
#include "engine/render/primitiveMesh.h"
#include "engine/render/renderSystem.h"
#include "engine/render/screen.h"
#include "engine/render/shader.h"
#include "engine/render/texture2D.h"

class GlRenderFixture : public ::testing::Test {
  protected:
    static constexpr int kWidth = 64, kHeight = 48;

    engine::Engine engine;
    engine::GlRenderBackend* backend = nullptr;

    void SetUp() override {
        std::string error;
        auto made = engine::GlRenderBackend::createOffscreen(error);
        if (!made) GTEST_SKIP() << "no OpenGL context: " << error;
        backend = made.get();
        engine.system<engine::RenderSystem>().setBackend(std::move(made));
        engine::Screen::setResolution(kWidth, kHeight, false);
    }

    // A camera at the origin looking down +Z, clearing to black.
    engine::Camera& camera(engine::Vector3 at = engine::Vector3(0, 0, 0)) {
        auto& o = engine::SceneObject::create("Camera");
        o.setTag("MainCamera");
        o.transform().setPosition(at);
        auto& c = o.addComponent<engine::Camera>();
        c.clearFlags = engine::CameraClearFlags::SolidColor;
        c.backgroundColor = engine::Color(0, 0, 0, 1);
        return c;
    }

    // An unlit primitive of one colour.
    engine::SceneObject& shape(engine::PrimitiveType type, engine::Vector3 at, engine::Color color,
                               const char* shader = "Unlit/Color") {
        auto& o = engine::SceneObject::create("Shape");
        o.transform().setPosition(at);
        o.addComponent<engine::MeshFilter>().setSharedMesh(
            engine::RenderSystem::instance().primitive(type));
        auto* m = engine::Material::create(engine::Shader::find(shader));
        m->setColor(color);
        o.addComponent<engine::MeshRenderer>().setSharedMaterial(m);
        return o;
    }

    // The screen as drawn by the last frame.
    engine::Texture2D frame() {
        engine::Texture2D image(1, 1);
        EXPECT_TRUE(backend->captureScreen(image));
        return image;
    }
    void render() { engine.runFrame(1.0f / 60.0f); }
};

// Whether a colour is within `tolerance` of another in every channel but alpha.
inline ::testing::AssertionResult near(engine::Color actual, engine::Color expected,
                                       float tolerance = 0.02f) {
    if (std::abs(actual.r - expected.r) <= tolerance &&
        std::abs(actual.g - expected.g) <= tolerance &&
        std::abs(actual.b - expected.b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << actual.r << ", " << actual.g << ", " << actual.b << ") is not (" << expected.r
           << ", " << expected.g << ", " << expected.b << ")";
}
