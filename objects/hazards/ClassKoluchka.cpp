/*
 * Ties a dynamic body to the global piggy-on-spikes event: start subscribes when the flag asks for
 * it, the event lifts the body's constraints, and destroy unsubscribes.
 */
#include "objects/hazards/ClassKoluchka.h"

#include "core/NotificationCenter.h"
#include "engine/core/Reflection.h"
#include "engine/physics/Rigidbody2D.h"
#include "objects/ClassPiggy.h"

void ClassKoluchka::start() {
    ClassDynamicObjects::start();
    if (isReactPiggyColuch)
        NotificationCenter::getI().addCallback(ClassPiggy::EVENT_COLLIDE_KOLUCH,
                                               {this, &ClassKoluchka::freezeXoff});
}

void ClassKoluchka::destroy() {
    // Not conditional on the flag, so a flag switched off after start leaves no callback behind.
    NotificationCenter::getI().removeCallback(ClassPiggy::EVENT_COLLIDE_KOLUCH,
                                              {this, &ClassKoluchka::freezeXoff});
    ClassDynamicObjects::destroy();
}

void ClassKoluchka::freezeXoff(engine::Object*) {
    if (engine::Rigidbody2D* b = body.get()) {
        b->setConstraints(false, false, false);
        // A sleeping body would stay put even with its constraints lifted.
        b->wakeUp();
    }
}

void ClassKoluchka::registerType(engine::Registry& registry) {
    registry.add<ClassKoluchka>("ClassKoluchka")
        .base<ClassDynamicObjects>()
        .field("isReactPiggyColuch", &ClassKoluchka::isReactPiggyColuch);
}
