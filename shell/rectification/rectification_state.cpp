// The rectification's state of the run and the bank's operations.
#include "shell/rectification/rectification_state.h"


namespace nv::shell {



void ClearBank(RectificationState& s) {
  for (BankRecord& r : s.RadixBank) {
    r.Kind = techniques::kNoSituation;
    r.Marked = 0;
  }
  s.BankCount = 0;
}

void DeleteBankRecord(RectificationState& s, int n) {
  if (n < 1 || n > s.BankCount) return;
  for (int i = n; i < s.BankCount; ++i) BankAt(s, i) = BankAt(s, i + 1);
  BankAt(s, s.BankCount) = BankRecord{};
  --s.BankCount;
}

}  // namespace nv::shell
