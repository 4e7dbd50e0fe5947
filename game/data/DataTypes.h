#pragma once
// The data dictionary types and the data text reader in one include.
#include "game/data/DicEntry.h"
#include "game/data/TextLoader.h"
