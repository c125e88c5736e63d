/*
 * Ties the scene, clock, scheduler, tweener, input and animations into one frame and passes
 * outside events on to them. frame() fixes the order: posted answers first, then time and screen
 * size, then input and everything that moves. A destroy listener on the scene makes the scheduler,
 * tweener and input drop an object when it goes, so they must all be alive while it is registered.
 */
#include "platform/Engine.h"

#include <algorithm>

#include "platform/FrameBackgroundWork.h"
#include "platform/Guarded.h"

namespace engine {

Engine::Engine(AudioOutput& audioOutput, Storage& storageFolder, Preferences& preferenceStore,
               Settings& settingValues, Device& theDevice)
    : audio(audioOutput),
      storage(storageFolder),
      preferences(preferenceStore),
      settings(settingValues),
      device(theDevice),
      background_(std::make_unique<FrameBackgroundWork>(scheduler, mainThread)) {
    audio.useClock(clock);
    destroyListener_ = scene.addDestroyListener([this](SceneObject& o) { forget(o); });
    scene.setScreenSize(device.screenWidth(), device.screenHeight());
}

Engine::~Engine() {
    // The scene is declared before the scheduler, tweener and input and so destroyed after them; a
    // listener still registered then could reach dead members.
    scene.removeDestroyListener(destroyListener_);
}

void Engine::forget(SceneObject& object) {
    scheduler.forget(object);
    tweener.forget(object);
    input.forget(object);
}

void Engine::frame(double dt) {
    Scene::Dispatch dispatch(scene);
    // Between frames, as far as the game can tell: nothing of the last frame is half done.
    mainThread.drain(log);
    // Before the updates below, so that they see this frame's time and delta.
    clock.advance(dt);
    // The screen may have turned or been resized since the last frame; canvases follow.
    scene.setScreenSize(device.screenWidth(), device.screenHeight());
    input.beginFrame();
    scheduler.update();
    tweener.update();
    // Copy the list: an animator's end handler may destroy objects or add animators.
    const auto animated = scene.animated();
    for (SceneObject* o : animated) {
        if (o->isDestroyed()) continue;
        if (Animator* a = o->animator()) {
            guarded(log, "animator of", o->name,
                    [&] { a->update(clock.deltaTime(), tweener.pace()); });
        }
        // Checked again because the object's own animator handler may just have destroyed it.
        // Particles take the plain delta, without the animation pace.
        if (o->isDestroyed()) continue;
        if (ParticleSystem* p = o->particleSystem(); p && o->activeInHierarchy()) {
            p->update(clock.deltaTime());
        }
    }
    input.endFrame();
}

void Engine::setAnimationPace(double pace) {
    tweener.setPace(pace);
}

bool Engine::press(Vec2 screen) {
    return input.press(screen);
}

bool Engine::pressObject(SceneObject& buttonObject) {
    return input.pressObject(buttonObject);
}

void Engine::setFocus(bool hasFocus) {
    Scene::Dispatch dispatch(scene);
    application.setFocus(hasFocus);
}

void Engine::quitting() {
    Scene::Dispatch dispatch(scene);
    application.quitting();
}

bool Engine::busy() const {
    if (tweener.busy()) return true;
    // Animators and particles on inactive objects do not count, so a hidden looping clip cannot
    // keep the game busy.
    return std::any_of(scene.animated().begin(), scene.animated().end(), [](SceneObject* o) {
        if (!o->activeInHierarchy()) return false;
        const Animator* a = o->animator();
        const ParticleSystem* p = o->particleSystem();
        return (a && a->isPlaying()) || (p && p->isPlaying());
    });
}

}  // namespace engine
