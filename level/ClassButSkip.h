#pragma once
// The in-level skip button: pays 1000 coins, makes the skip achievement the first time and, in
// the kids edition, passes the level.

#include <string>

#include "services/ClassShowAdsButton.h"

class ClassButSkip : public ClassShowAdsButton {
public:
    inline static const std::string IS_USE_SKIP = "IS_USE_SKIP"; // int flag

    void start() override;
    void onUIPointerClick() override;

    static void registerType(engine::Registry& registry);
};
