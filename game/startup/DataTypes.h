#pragma once
// The data dictionary types, for game code in the global namespace.
#include "game/startup/DicEntry.h"
#include "game/startup/TextLoader.h"

using game::DataTextError;
using game::DicDictionary;
using game::DicDictionaryPtr;
using game::DicEntry;
using game::DicList;
using game::DicListPtr;
using game::TextLoader;
