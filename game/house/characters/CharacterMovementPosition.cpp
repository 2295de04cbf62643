/*
 * Reads the marker's transform at each call, so nothing is cached.
 */
#include "game/house/characters/CharacterMovementPosition.h"

#include "engine/core/Transform.h"

engine::Vec3 CharacterMovementPosition::position() const { return transform().position(); }
