#pragma once
// What a hint costs the player, and the count of losses in a row it is free after. The count
// is kept per level under "LOSSES_IN_A_ROW" + the level number, written at each loss and set
// back to 0 when the level is passed.

#include <string>

struct HintSettings;

class HintCharge {
public:
    inline static const std::string LOSSES_IN_A_ROW = "LOSSES_IN_A_ROW"; // int, per level

    enum class Result {
        Free,      // the kids edition, or enough losses in a row: nothing taken
        Paid,      // the price was taken from the coins
        NotEnough, // too few coins: nothing taken
    };

    static int LossesInARow(int level);
    static void NoteLoss(int level);
    static void NoteWin(int level);

    static bool IsFree(int level, const HintSettings& settings);
    // Takes the price from ClassCoins when the hint is not free and the coins suffice.
    static Result Charge(int level, const HintSettings& settings);
};
