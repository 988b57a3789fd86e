/*
 * Picks one of three fixed sound sets by level number. forLevel() returns a copy, so a caller may
 * change its own without touching the constants.
 */
#include "level/FonSeason.h"

namespace {

const FonSeason kSummer{FonSeason::Kind::Summer, "Sounds/Level/Фон/musLeto", 1.0f,
                        "Sounds/Level/Фон/letoFon", 0.5f};
const FonSeason kAutumn{FonSeason::Kind::Autumn, "Sounds/Level/Фон/musOsen", 0.8f,
                        "Sounds/Level/Фон/osenFon", 0.6f};
const FonSeason kWinter{FonSeason::Kind::Winter, "Sounds/Level/Фон/musZima", 0.9f, "", 0.0f};

} // namespace

FonSeason FonSeason::forLevel(int numLevel) {
    // The bounds are inclusive and tested in rising order: 22 is still summer, 23 falls through to
    // autumn. Zero and negative numbers count as summer.
    if (numLevel <= 22)
        return kSummer;
    if (numLevel <= 41)
        return kAutumn;
    if (numLevel <= 65)
        return kWinter;
    return kSummer;
}

const char* FonSeason::nameOf(Kind kind) {
    switch (kind) {
    case Kind::Summer:
        return "Summer";
    case Kind::Autumn:
        return "Autumn";
    case Kind::Winter:
        return "Winter";
    }
    // Reached only by a value outside the enum; the caller still gets a usable name.
    return "Summer";
}
