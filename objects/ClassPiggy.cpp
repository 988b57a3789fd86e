#include "objects/ClassPiggy.h"

#include "engine/core/Reflection.h"

LiveList<ClassPiggy> ClassPiggy::ArrClassPiggy;

void ClassPiggy::start() {
    ClassBaseGameObject::start();
    ArrClassPiggy.add(this);
}

void ClassPiggy::destroy() {
    ArrClassPiggy.remove(this);
    ClassBaseGameObject::destroy();
}

void ClassPiggy::StartAllRadost() {
    for (ClassPiggy* piggy : ArrClassPiggy.items())
        piggy->isNeedRadost = true;
}

void ClassPiggy::SetUzhasAll() {
    for (ClassPiggy* piggy : ArrClassPiggy.items())
        if (!piggy->isDieStart)
            piggy->isUzhas = true;
}

void ClassPiggy::registerType(engine::Registry& registry) {
    registry.add<ClassPiggy>("ClassPiggy").base<ClassBaseGameObject>();
}
