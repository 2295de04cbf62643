/*
 * Keeps a reference to its view and does nothing else.
 */
#include "game/core/InitMediator.h"

InitMediator::InitMediator(mvc::Injector&, InitView& view) : _view(view) {}
