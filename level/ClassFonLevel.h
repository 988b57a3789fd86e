#pragma once
// The level's background, on the background sprite object of every level scene: it starts the
// season's music and ambient loop, marks the scenery ("elementsFon") as photographed background,
// and can photograph the finished background once (shot) so the scenery pieces, the rocks' fills
// and the veil are replaced by one flat picture on its own sprite.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class AudioSource;
class GameObject;
class Registry;
} // namespace engine

class ClassFonLevel : public engine::Behaviour {
public:
    // The background of the running level.
    static engine::Ref<ClassFonLevel> FonLevel;

    // Added when the background starts; nothing plays through it.
    engine::Ref<engine::AudioSource> audioSoursFonSounds;
    // The veil the photo removes (set in the scene).
    engine::Ref<engine::GameObject> pelena;

    void start() override;
    // Begins the background photo: 59 physics steps later the prepared background is captured.
    // Started by the scene's own assets (an animation event on the background object).
    void shot();

    static void registerType(engine::Registry& registry);

private:
    engine::Routine playMus();
    engine::Routine shotRoutine();
};
