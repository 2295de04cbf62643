/*
 * Keeps a reference to the view, which must outlive it; the injector goes unused.
 */
#include "game/core/VosselIntroMediator.h"

VosselIntroMediator::VosselIntroMediator(mvc::Injector&, VosselIntroView& view) : _view(view) {}
