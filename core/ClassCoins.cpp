/*
 * Keeps the coin count in memory and writes it to Prefs after each change. The notification goes
 * out last, so observers that read the keeper find the new count, already handed to Prefs.
 */
#include "core/ClassCoins.h"

#include <algorithm>

#include "core/ClassSound.h"
#include "core/NotificationCenter.h"
#include "core/Prefs.h"

std::unique_ptr<ClassCoins> ClassCoins::m_instance;

ClassCoins& ClassCoins::Instance() {
    if (!m_instance) {
        m_instance = std::make_unique<ClassCoins>();
        m_instance->load();
    }
    return *m_instance;
}

void ClassCoins::forget() {
    m_instance.reset();
}

void ClassCoins::load() {
    coins = Prefs::getInt(SAVE_COINS, 0);
}

void ClassCoins::addCoins(int addValue) {
    coins += addValue;
    Prefs::setInt(SAVE_COINS, coins);
    ClassSound::Play("Sounds/moneyReceive", 0.8f);
    NotificationCenter::getI().postNotification(CHANGE_COUNT_COINS, this);
}

void ClassCoins::dedCoins(int dedValue) {
    // Taking 50 from 30 gives -20, which is raised to 0.
    coins = std::max(0, coins - dedValue);
    Prefs::setInt(SAVE_COINS, coins);
    NotificationCenter::getI().postNotification(CHANGE_COUNT_COINS, this);
}
