#pragma once
// One entry of the achievement table: its service id, its steps (1 for an event achievement,
// the target count for one that grows with eaten acorns), its name (also the saved key of the
// made flag) and whether it was made when the table was built.

#include <string>

class ClassAchi {
public:
    ClassAchi(std::string id, int steps, std::string nameAchievement);

    std::string id;
    int steps = 1;
    std::string nameAchievement;
    int isMade = 0;
};
