/*
 * Keeps the advertisement button's animation in step with whether it can be pressed, and turns a
 * click into an event and a reward. start() runs the first test and update() repeats it by
 * counting frames.
 */
#include "services/ClassShowAdsButton.h"

#include "core/ClassFlags.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "services/ClassLinks.h"
#include "services/ClassVexoAds.h"

void ClassShowAdsButton::start() {
    ClassBaseButton::start();
    animator = gameObject().getComponent<engine::Animator>();
    isAminExists = animator != nullptr;
    // Holds the animation still until the first test decides whether it should run.
    if (animator)
        animator->speed = 0;
    // In the kids edition neither this first test nor the repeated ones run from here, so the
    // animation stays stopped.
    if (ClassFlags::IsKids)
        return;
    if (but)
        but->setInteractable(false);
    testAdvertisement();
}

void ClassShowAdsButton::testAdvertisement() {
    // The local service always has a reward to offer.
    if (but)
        but->setInteractable(true);
    if (isAminExists && animator)
        animator->speed = isButInteractable() ? 1.0f : 0.0f;
}

void ClassShowAdsButton::update() {
    ClassBaseButton::update();
    if (ClassFlags::IsKids)
        return;
    // The counter goes from 0 to 151 before a test, then starts again.
    if (++timer > 150) {
        testAdvertisement();
        timer = 0;
    }
}

void ClassShowAdsButton::onClick() {
    ClassBaseButton::onClick();
    ClassLinks::SendStatistic(ClassLinks::CLICK_ADS, fromWhere);
    ClassVexoAds::ShowVideoAd(false);
}

void ClassShowAdsButton::registerType(engine::Registry& registry) {
    registry.add<ClassShowAdsButton>("ClassShowAdsButton")
        .base<ClassBaseButton>()
        .method("testAdvertisement", &ClassShowAdsButton::testAdvertisement);
}
