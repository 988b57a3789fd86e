#pragma once
// The base of the promotion dialog's buttons: shows the store badge of this platform, and a
// click reports the button's event from its place and opens the promoted game's store page.

#include <string>

#include "core/ui/ClassBaseButton.h"

class ClassBaseButtonPromo : public ClassBaseButton {
public:
    engine::Ref<engine::GameObject> butAndroid, butiOs;

    void start() override;
    void onClick() override;
    void clickPromo();

    static void registerType(engine::Registry& registry);

protected:
    // The analytics event a click reports and the link it opens.
    ClassBaseButtonPromo(const std::string& event, void (*open)());

private:
    const std::string& event_;
    void (*open_)();
};
