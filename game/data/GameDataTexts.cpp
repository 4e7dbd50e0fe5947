/*
 * Reads the globals text and all shared parts from the data folder and hands them to Data for
 * parsing. Load lets any failure out as an exception, while EnsureLoaded turns a DataTextError
 * into a log line and false.
 */
#include "game/data/GameDataTexts.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace gorsan {

using engine::Resources;

namespace {
// ReadText fills in the file it looked for even when the read fails, which lets both messages name
// it.
Data::NamedText Required(const std::string& name) {
  std::string file;
  engine::FileRead read = Resources::ReadText(name, &file);
  if (read.status == engine::FileRead::Status::Missing) throw DataTextError("Missing data text " + file);
  if (!read.ok()) throw DataTextError("Data text " + file + " cannot be read: " + read.reason);
  return {Resources::TextPath(name), std::move(read.text)};
}

// A folder or other non-file named like a text would otherwise be passed over in silence, and
// show up later as keys that are missing.
void RefuseNonFiles(const std::string& folder) {
  // With an error code, a folder that cannot be opened gives an empty loop instead of an
  // exception; SharedParts then reports that no parts were found.
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(Resources::DataFolder() + "/" + folder, ec)) {
    if (e.path().extension() != ".txt" || e.is_regular_file(ec)) continue;
    engine::FileRead read = engine::ReadWholeFile(e.path().string());
    throw DataTextError("Data text " + e.path().string() + " cannot be read: " + read.reason);
  }
}
}  // namespace

Data::NamedText GameDataTexts::Globals() { return Required("Globals"); }

std::vector<Data::NamedText> GameDataTexts::SharedParts() {
  std::vector<Data::NamedText> parts;
  RefuseNonFiles("Shared");
  for (const std::string& part : Resources::ListTexts("Shared")) parts.push_back(Required(part));
  if (parts.empty()) throw DataTextError("No shared data texts in " + Resources::DataFolder() + "/Shared");
  return parts;
}

// Both arguments are complete before Initialize starts, so an unreadable text throws before any
// parsing.
void GameDataTexts::Load() { Data::Initialize(Globals(), SharedParts()); }

bool GameDataTexts::EnsureLoaded() {
  // A non-null Data::Shared counts as loaded, so repeated calls cost nothing.
  if (Data::Shared) return true;
  try {
    Load();
  } catch (const DataTextError& e) {
    engine::Debug::LogError(std::string("[GameDataTexts] ") + e.what());
    return false;
  }
  return true;
}

}  // namespace gorsan
