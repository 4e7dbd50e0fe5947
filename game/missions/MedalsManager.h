#pragma once
// Medals: the base keeps the medal progress in the globals; the game's manager knows the medals.
class MedalsBaseManager {
 public:
  virtual ~MedalsBaseManager() = default;
};

class MedalsManager : public MedalsBaseManager {
 public:
  MedalsManager() = default;
};
