#pragma once
// The error of a value that is not what its key needs, with where the value was read:
//   Weapons.txt:12:7: key "Rof": Got uninitialized float (found STRING "0.2.2")
#include <string_view>

#include "game/data/DicEntry.h"

namespace gorsan {

DataTextError FieldError(const DicDictionary& dictionary, std::string_view key, const DataTextError& cause);
// A key that is missing: "Globals.txt: missing key "Cash"".
DataTextError MissingKeyError(const DicDictionary* dictionary, std::string_view fallbackName, std::string_view key);

}  // namespace gorsan
