#pragma once
// The main menu's catch-the-acorns game: once the play button's intro is over, acorns fall from
// the generator's place every few physics steps; a tapped acorn counts, and the best count of a
// visit is saved under "BEST_ACORNS_TAKEN". At most ten acorns are alive at once.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Registry;
class UIText;
} // namespace engine

class ClassAcornsGenerateMenu : public engine::Behaviour {
public:
    // int: best number of acorns caught in one go.
    inline static const std::string BEST_ACORNS_TAKEN_MENU = "BEST_ACORNS_TAKEN";
    // The live generator; none when the menu is not shown.
    static engine::Ref<ClassAcornsGenerateMenu> AcornsGenerateMenu;
    static constexpr size_t kMaxAcorns = 10;

    engine::Vec2 rangePauseNext{30, 60}; // scene value: fewest, one more than most steps between
    int timer = 0;
    int curPauseNext = 0;
    float rndLeftRight = 2;    // scene value: spread of the drop point, +- units
    std::string acornTemplate; // scene value: prefab of a falling acorn
    std::vector<engine::Ref<engine::GameObject>> arrAcorns; // oldest first
    bool isStart = false;
    engine::Ref<engine::UIText> textAcorns, textAcornsFon; // scene values
    // Scene value: the counter's backing, hidden until the first catch of the visit.
    engine::Ref<engine::GameObject> counterPanel;
    int countAcorns = 0;
    int bestAcorns = 0;

    void awake() override;
    void start() override;
    void fixedUpdate() override;
    void onDestroy() override;

    void startAction();
    engine::GameObject* createAcorn();
    void removeAcornIfOut(engine::GameObject* acorn);
    void destroyAcorn(engine::GameObject* acorn);
    void acornTaken(engine::GameObject* acorn);

    static void registerType(engine::Registry& registry);

private:
    int drawPause();
    void setTexts(const std::string& text);
    bool isTemplateMissingLogged_ = false;
};
