/*
 * Logs each advertising message and mirrors it to an optional on-screen text, with the line count
 * kept by the caller.
 */
#include "services/AdConsole.h"

#include "core/ClassFlags.h"
#include "engine/Log.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/UIText.h"

void AdConsole::write(engine::UIText* consol, int& count, const std::string& text) {
    engine::log::info(text);
    ++count;
    if (!consol)
        return;
    consol->gameObject().setActive(ClassFlags::IsShowDebug);
    // The 21st line clears the text and is written alone with the count at 0, so 20 more fit
    // before the next clearing.
    if (count > 20) {
        consol->setText("");
        count = 0;
    }
    consol->setText(consol->text() + "\n " + text);
}

void AdConsole::Start(engine::Behaviour& bookkeeper, engine::UIText* consol, int& count,
                      const std::string& firstLine) {
    if (consol)
        consol->gameObject().setActive(ClassFlags::IsShowDebug);
    write(consol, count, firstLine);
    bookkeeper.world().dontDestroyOnLoad(&bookkeeper.gameObject());
}
