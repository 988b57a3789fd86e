#pragma once
// The piggy. Minimal for now: its bus events, the live list and the two calls the level
// controller makes on a win and a loss, as flags. Its animation, eating and dying come with
// the piggy and the acorn.

#include <string>

#include "core/ClassBaseGameObject.h"
#include "core/LiveList.h"

class ClassPiggy : public ClassBaseGameObject {
public:
    inline static const std::string PIGGY_DIED = "PIGGY_DIED";
    inline static const std::string PIGGY_SELECTED = "PIGGY_SELECTED";
    inline static const std::string EVENT_COLLIDE_KOLUCH = "EVENT_COLLIDE_KOLUCH";

    static LiveList<ClassPiggy> ArrClassPiggy;

    bool isNeedRadost = false; // rejoice at the next chance
    bool isDieStart = false;   // dying, for good
    bool isUzhas = false;      // showing horror

    void start() override;
    void destroy() override;

    // Every piggy rejoices (the level is won).
    static void StartAllRadost();
    // Every piggy that is not dying shows horror (the level is lost).
    static void SetUzhasAll();

    static void registerType(engine::Registry& registry);
};
