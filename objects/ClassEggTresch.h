#pragma once
// A small animated piece with a crack sound: the clip (scene value "tresk", a resource path)
// plays on its own audio source, added when it starts.

#include <string>

#include "core/ClassBaseAnimation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"

class ClassEggTresch : public ClassBaseAnimation {
public:
    std::string tresk;
    engine::Ref<engine::AudioSource> forTresk;

    void start() override;

    static void registerType(engine::Registry& registry);
};
