#pragma once
// The acorn: a free physical body or a fixed, animated pick-up. It counts itself into the
// level's acorns, flies into the mouth of the piggy that takes it with a growing step, shrinks
// there for 16 physics steps and then counts as eaten, for the level and for the lifetime
// total. A physical acorn that leaves the screen loses the level.

#include <functional>
#include <string>

#include "core/LiveList.h"
#include "core/bodies/ClassDynamicObjects.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class ClassPiggy;

class ClassAcorn : public ClassDynamicObjects {
public:
    // int: acorns eaten in all levels, ever.
    inline static const std::string COUNT_EATED_ACORNS = "COUNT_EATED_ACORNS";
    // int flag: the 50,000-acorns achievement has been made.
    inline static const std::string IS_GET_50000 = "IS_GET_50000";
    inline static const std::string EAT_50000 = "EAT_50000";
    static constexpr int kAcornsForAward = 50000;

    // Every started, counted acorn not yet destroyed.
    static LiveList<ClassAcorn> ArrAcorns;
    // Acorns still to be eaten on the current level; the level controller counts it down.
    inline static int CountAcornsOnLevel = 0;
    // Acorns eaten since the last report to the game service.
    inline static int CountAcornsEatedOnLevelForAchi = 0;
    // Awards an achievement by name; the achievement keeper installs itself here. Unset: the
    // award is only logged.
    inline static std::function<void(const std::string&)> MakeAchiByName;

    bool isPhysic = false;
    bool isFlying = false;
    bool isRemoveAnimator = false;
    std::string soundTake = "Sounds/Level/objects/takeAcorn7";

    void start() override;
    void destroy() override;
    bool testOutScreen() override;

    // A piggy took the acorn: it starts flying into that piggy's mouth.
    void setSelected(ClassPiggy* piggy);

    static int GetCountEated();
    static void AddCountEated();

    static void registerType(engine::Registry& registry);

private:
    void startTake();
    void removeFirstChildAnimator();
    void fadeAway(float step);
    void setEated();
    bool piggyGone() const;
    engine::Routine waitFly();
    engine::Routine waitEated();

    engine::Ref<ClassPiggy> piggyToFly;
    float speed = 0.05f;
    float kSpeed = 1;
    int timeWaitEated = 0;
};
