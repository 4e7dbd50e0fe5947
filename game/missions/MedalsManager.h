#pragma once
namespace gorsan {

// Medals: the base keeps the medal progress in the globals; the game's manager knows the medals.
class MedalsBaseManager {
 public:
  virtual ~MedalsBaseManager() = default;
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
};

}  // namespace gorsan
