// The screen form and the UTF-8 spelling of a slot's name.
#include "shell/database/record_spelling.h"

#include "platform/files/cp866.h"
#include "platform/files/text_encoding.h"
#include "platform/files/text_fold.h"


namespace nv::shell {

void SetSlotName(engine::BirthMoment& slot, std::string_view screenName, std::string_view utf8Name) {
  slot.Name.assign(screenName.substr(0, kSlotNameLimit));
  slot.NameUtf8.assign(plat::CutUtf8(utf8Name, kSlotNameLimit));
}

std::string SlotNameUtf8(const engine::BirthMoment& slot) {
  if (!slot.NameUtf8.empty() && plat::NearestCp866(slot.NameUtf8) == slot.Name) return slot.NameUtf8;
  return cp866::TextToUtf8(slot.Name);
}

}  // namespace nv::shell
