#pragma once
// SortingLayerExposed: a marker for objects whose renderer's sorting layer is set with the
// scene; it has no behaviour.

#include "engine/core/Component.h"

class SortingLayerExposed : public engine::Component {};
