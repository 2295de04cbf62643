/*
 * Sets one list of objects inactive, then the other active; null entries are skipped, and an
 * object in both lists ends up active.
 */
#include "game/core/AndroidIOSSwitch.h"

#include "engine/core/Object.h"

void AndroidIOSSwitch::Start() {
    for (auto& o : iOSOnly)
        if (o) o->SetActive(false);
    for (auto& o : androidOnly)
        if (o) o->SetActive(true);
}
