/*
 * Keeps a text showing the coin balance by listening for coin changes between start and destroy.
 */
#include "level/ClassBuyCoins.h"

#include "core/ClassCoins.h"
#include "core/NotificationCenter.h"
#include "engine/core/Reflection.h"

void ClassBuyCoins::start() {
    ClassBaseButton::start();
    // Fills the text at once, since the callback only runs when a notification is posted.
    updateCoints(nullptr);
    NotificationCenter::getI().addCallback(ClassCoins::CHANGE_COUNT_COINS,
                                           {this, &ClassBuyCoins::updateCoints});
}

void ClassBuyCoins::updateCoints(engine::Object*) {
    if (!countCoins)
        return;
    countCoins->setText("");
    countCoins->setText(std::to_string(ClassCoins::Instance().coins));
}

void ClassBuyCoins::destroy() {
    // Names the same event, object and method as in start, so that the centre does not keep a
    // callback to a destroyed object.
    NotificationCenter::getI().removeCallback(ClassCoins::CHANGE_COUNT_COINS,
                                              {this, &ClassBuyCoins::updateCoints});
    ClassMyObject::destroy();
}

void ClassBuyCoins::registerType(engine::Registry& registry) {
    registry.add<ClassBuyCoins>("ClassBuyCoins")
        .base<ClassBaseButton>()
        .field("countCoins", &ClassBuyCoins::countCoins);
}
