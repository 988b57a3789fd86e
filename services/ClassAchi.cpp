#include "services/ClassAchi.h"

#include "core/Prefs.h"

// The kids edition's "_kids" suffix is already part of the configured ids (core/ServiceIds.h).
ClassAchi::ClassAchi(std::string id_, int steps_, std::string nameAchievement_)
    : id(std::move(id_)), steps(steps_), nameAchievement(std::move(nameAchievement_)),
      isMade(Prefs::getInt(nameAchievement)) {}
