#pragma once
// The coin balance display: a text that follows "CHANGE_COUNT_COINS".

#include "core/ui/ClassBaseButton.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIText.h"

class ClassBuyCoins : public ClassBaseButton {
public:
    engine::Ref<engine::UIText> countCoins;

    void start() override;
    void destroy() override;
    void updateCoints(engine::Object* sender);

    static void registerType(engine::Registry& registry);
};
