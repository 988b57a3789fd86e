/*
 * Settles what a hint costs from the level's loss streak, the settings and the coin balance; the
 * streak is read from Prefs on each call, so nothing is cached here.
 */
#include "level/HintCharge.h"

#include "core/ClassCoins.h"
#include "core/ClassFlags.h"
#include "core/Prefs.h"
#include "level/HintSettings.h"

int HintCharge::LossesInARow(int level) {
    return Prefs::getInt(Prefs::levelKey(LOSSES_IN_A_ROW, level));
}

void HintCharge::NoteLoss(int level) {
    Prefs::setInt(Prefs::levelKey(LOSSES_IN_A_ROW, level), LossesInARow(level) + 1);
}

void HintCharge::NoteWin(int level) {
    if (LossesInARow(level) != 0)
        Prefs::setInt(Prefs::levelKey(LOSSES_IN_A_ROW, level), 0);
}

bool HintCharge::IsFree(int level, const HintSettings& settings) {
    // With a threshold of 3, the third loss makes hints free until NoteWin, as charging leaves the
    // count alone.
    return ClassFlags::IsKids || settings.price == 0 ||
           LossesInARow(level) >= settings.freeAfterLossesInARow;
}

HintCharge::Result HintCharge::Charge(int level, const HintSettings& settings) {
    if (IsFree(level, settings))
        return Result::Free;
    ClassCoins& coins = ClassCoins::Instance();
    // Exactly the price suffices: at 500, a player with 499 coins is refused.
    if (coins.getCoins() < settings.price)
        return Result::NotEnough;
    coins.dedCoins(settings.price);
    return Result::Paid;
}
