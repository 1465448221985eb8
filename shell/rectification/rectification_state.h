// What the rectification screen keeps for the whole run: the bank of candidate birth moments,
// whether the next opening empties it, the filters of the directed aspects, the age of the
// event and the houses and rulers of the radix.
#pragma once

#include <array>
#include <cstdint>

#include "engine/chart_slot.h"
#include "techniques/directed_situations.h"
#include "techniques/house_rulership.h"

namespace nv::shell {

inline constexpr int kBankSize = 10;
inline constexpr double kNoEvent = engine::NotComputed;  // EventAge when no event date is given

enum BankStatus : std::uint8_t { kNotChecked = 0, kNoCriterion = 1, kCriterionHolds = 2 };

struct BankRecord {
  std::uint8_t Kind = techniques::kNoSituation;  // 1 Midheaven, 2 Ascendant situation
  std::uint8_t Aspect = 0;
  std::uint8_t Object = 0;
  double DirectedMC = 0;
  double DirectedASC = 0;
  double SearchResult = 0;
  double BirthMoment = 0;
  std::uint8_t Status = kNotChecked;
  std::uint8_t Marked = 0;
};

struct RectificationState {
  std::array<BankRecord, kBankSize> RadixBank{};  // records 1..BankCount are used (index 0..)
  int BankCount = 0;
  bool ClearBankOnEntry = true;
  techniques::SituationFilters Filters;
  double EventAge = kNoEvent;  // years from the radix to the event
  techniques::HouseRulershipTable Rulership;  // of slot 1
};

// Record n (1..BankCount).
inline BankRecord& BankAt(RectificationState& s, int n) { return s.RadixBank[static_cast<std::size_t>(n - 1)]; }
// Empties the bank.
void ClearBank(RectificationState& s);
// Takes record n out; the later records move up one place and the last place is emptied.
void DeleteBankRecord(RectificationState& s, int n);

}  // namespace nv::shell
