/*
 * Builds a fresh world for each UI test and drives it as a player's pointer would. SetUp makes the
 * camera and canvas that the other helpers rely on; element and button put objects under that
 * canvas by default. The pointer helpers turn a canvas point into screen pixels, feed it to the
 * world's input and run one frame, so a test can check the result as soon as a helper returns.
 */
#pragma once
// A UI world without a renderer: a camera showing the canvas at 100 canvas units per world
// unit, a screen-space canvas, helpers to add buttons and to press and release the pointer.

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/CoreTypes.h"
#include "engine/core/World.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTypes.h"

namespace testing_support {

class UiFixture : public ::testing::Test {
protected:
    engine::Registry registry;
    // Declared after the registry it is built on, so it is destroyed first. canvas and camera
    // point at components of its objects and hold only while it lives.
    std::unique_ptr<engine::World> world;
    engine::Canvas* canvas = nullptr;
    engine::Camera* camera = nullptr;

    void SetUp() override {
        engine::registerCoreTypes(registry);
        engine::registerRenderTypes(registry);
        engine::registerUiTypes(registry);
        world = std::make_unique<engine::World>(registry);
        world->screen() = {1280, 720};
        engine::installRenderBasics(*world);
        engine::installUiSystem(*world);
        engine::GameObject* cam = world->createObject("Main Camera");
        cam->setTag("MainCamera");
        cam->transform().setPosition({0, 0, -10});
        camera = cam->addComponent<engine::Camera>();
        // Half the view height: 10.8 world units, or 1080 canvas units, fill the 720 pixels, so 3
        // canvas units cover 2 pixels.
        camera->orthographicSize = 5.4f;
        canvas = world->createObject("Canvas")->addComponent<engine::Canvas>();
    }

    engine::UIRect* element(const std::string& name, engine::Vec2 at, engine::Vec2 size,
                            engine::GameObject* parent = nullptr) {
        engine::GameObject* o = world->createObject(name, parent ? parent : &canvas->gameObject());
        auto* r = o->addComponent<engine::UIRect>();
        r->setAnchoredPosition(at);
        r->setSizeDelta(size);
        return r;
    }
    engine::UIButton* button(const std::string& name, engine::Vec2 at, engine::Vec2 size,
                             engine::GameObject* parent = nullptr) {
        engine::UIRect* r = element(name, at, size, parent);
        r->gameObject().addComponent<engine::UIImage>();
        return r->gameObject().addComponent<engine::UIButton>();
    }
    // Screen pixels of a canvas point (canvas units from the centre, y up).
    engine::Vec2 screenOf(engine::Vec2 canvasPoint) {
        // Layout runs before the canvas transform is read, so a point can be asked for before the
        // first frame.
        world->system<engine::UiSystem>()->layout(*world);
        engine::Vec2 w = canvas->transform().transformPoint(canvasPoint);
        return camera->worldToScreen(w);
    }
    void frame() { world->frame(1.0f / 60.0f); }
    void down(engine::Vec2 canvasPoint) {
        // The input frame opens before the event is fed in and the world runs after it, so that
        // frame sees the press.
        world->input().beginFrame();
        world->input().pointerDown(screenOf(canvasPoint));
        frame();
    }
    void move(engine::Vec2 canvasPoint) {
        world->input().beginFrame();
        world->input().pointerMove(screenOf(canvasPoint));
        frame();
    }
    void up(engine::Vec2 canvasPoint) {
        world->input().beginFrame();
        world->input().pointerUp(screenOf(canvasPoint));
        frame();
    }
};

} // namespace testing_support
