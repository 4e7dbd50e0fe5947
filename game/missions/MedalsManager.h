#pragma once
// Medals: counts of events across all play, kept in the globals dictionary "MedalProgression"
// and saved with the user data. A medal is earned when its count reaches the target of the
// shared "Medals" entry; the count never moves again after that.
#include <optional>
#include <string>
#include <string_view>

namespace gorsan {

class MedalsBaseManager {
 public:
  virtual ~MedalsBaseManager() = default;

  static constexpr int kMedalCount = 10;

  bool IsMedalObtained(int n);
  // "3/10"
  std::string GetMedalProgression(int n);
  float GetMedalProgressionFloat(int n);
  void UpdateMedal(int n, int value) { UpdateMedal(n, value, std::nullopt); }
  void UpdateMedal(int n, std::string_view text) { UpdateMedal(n, 0, text); }
  void UpdateMedal(int n, int value, std::optional<std::string_view> text);
  // Every medal one short of its target (the cheat keys).
  void CheatNearlyGetAllMedals();

  // The count and the target; -1 (with an error naming the medal) when the data lacks it.
  int Progress(int n) const;
  int Target(int n) const;

 protected:
  virtual std::optional<bool> IsMedalObtainedSpecific(int) { return std::nullopt; }
  virtual std::optional<std::string> GetMedalProgressionSpecific(int) { return std::nullopt; }
  virtual std::optional<float> GetMedalProgressionFloatSpecific(int) { return std::nullopt; }
  virtual void CheatNearlyGetAllMedalsSpecific() {}
  // True when the medal was handled here.
  virtual bool UpdateMedalSpecific(int, int, std::optional<std::string_view>) { return false; }
  virtual void MedalObtained(int) {}

  // Writes the count; true when it changed.
  bool SetProgress(int n, int value);
};

class MedalsManager : public MedalsBaseManager {
 public:
  enum Medal {
    FIRSTBLOOD = 1,
    MANDOWN = 2,
    REDBARRELRAGE = 3,
    THEPROFESSIONAL = 4,
    TANKBUSTER = 5,
    THEBUTCHER = 6,
    DESTROYEROFWORLDS = 7,
    POSTMAN = 8,
    MISSIONMASTER = 9,
    MONEYMAN = 10,
  };
  MedalsManager() = default;

 protected:
  // MONEYMAN follows the highest cash the player ever held.
  bool UpdateMedalSpecific(int n, int value, std::optional<std::string_view> text) override;
};

// What the game reports: through the mission hook when one is set (tests listen there), else
// to the registry's medals manager.
void AdvanceMedal(int medal, int value);

}  // namespace gorsan
