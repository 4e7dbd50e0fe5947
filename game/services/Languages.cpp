/*
 * Maps the branding setting to one of the shipped table names and hands it to QLocalization, which
 * loads that table and refreshes the registered labels.
 */
#include "game/services/Languages.h"

#include <string>

#include "engine/core/Log.h"
#include "game/data/Data.h"
#include "game/services/QLocalization.h"

namespace gorsan {

using namespace engine;

// Built on the first call and kept, so the reference stays valid. PlayerSettings checks saved
// languages against this list, so a name chosen in Init should also appear here.
const std::vector<std::string>& Languages::Tables() {
  static const std::vector<std::string> tables = {"English (US)", "English (US) Tamso", "English (US) TamsoMobile",
                                                  "English (US) Vendimart"};
  return tables;
}

void Languages::Init() {
  Debug::Log("[Languages] Init called.");
  Debug::Log("[Languages] Branding is: " + Data::branding);
  std::string language;
  // The match is exact and case-sensitive; any other branding gets a warning and plain English.
  if (Data::branding == "None") language = "English (US)";
  else if (Data::branding == "Tamso") language = "English (US) Tamso";
  else if (Data::branding == "TamsoMobile") language = "English (US) TamsoMobile";
  else if (Data::branding == "Vendimart") language = "English (US) Vendimart";
  else {
    Debug::LogWarning("[Languages] Unknown branding! Using language: English (US).");
    language = "English (US)";
  }
  QLocalization::set_language(language);
  Debug::Log("[Languages] Language set to: " + QLocalization::language());
}

}  // namespace gorsan
