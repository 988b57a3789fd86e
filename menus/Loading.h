#pragma once
// The loading scene: fills its bar over fillDuration seconds of game time and, after loadDelay
// seconds, asks for an app-open advertisement and opens sceneName in the background. The two
// run independently: the next scene replaces this one when its load completes, full bar or not.

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/UIImage.h"

namespace engine {
class Registry;
struct SceneLoadOperation;
} // namespace engine

class Loading : public engine::Behaviour {
public:
    engine::Ref<engine::UIImage> bar; // its fill amount goes from 0 to 1
    std::string sceneName;
    int loadDelay = 0; // whole seconds
    float fillDuration = 2;

    void start() override;

    float progress() const { return fillAmount; }

    static void registerType(engine::Registry& registry);

private:
    engine::Routine load();
    engine::Routine fill();

    float fillAmount = 0;
    float fillSpeed = 0;
    std::shared_ptr<engine::SceneLoadOperation> operation;
};
