#pragma once
// The selector's counter of eaten acorns: hidden while none was eaten, otherwise the count
// padded with zeros to four digits. A tap opens the leaderboard.

#include <string>

#include "core/ui/ClassBaseButton.h"

namespace engine {
class UIText;
}

class ClassBrokenEggsSelector : public ClassBaseButton {
public:
    engine::Ref<engine::UIText> countEated, countEaterFon;

    // 42 -> "0042"; five digits and more unpadded.
    static std::string counterText(int count);

    void start() override;
    void onClick() override;
    void click();

    static void registerType(engine::Registry& registry);
};
