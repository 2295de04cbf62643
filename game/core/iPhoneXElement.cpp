/*
 * Deactivates the object that carries it as soon as the component awakes.
 */
#include "game/core/iPhoneXElement.h"

#include "engine/core/Object.h"

void iPhoneXElement::Awake() { object()->SetActive(false); }
