#pragma once
// The player's lasting record and its arithmetic belong to the game
// (game/record.h); this folder keeps the file it lives in.

#include "game/record.h"
