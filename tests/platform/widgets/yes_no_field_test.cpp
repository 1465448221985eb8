// The yes/no fields of an entry form while they are edited: the whole word stays in view
// ("ДА" or "НЕТ" from the field's first cell), whatever the key that changed it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/console.h"
#include "platform/files/cp866.h"
#include "platform/keys.h"
#include "platform/text_screen.h"
#include "platform/widgets/entry_form.h"
#include "tests/platform/widgets/entry_form_support.h"

namespace nv::plat {
namespace {

using test::Cells;
using test::NoKeys;

TEST(YesNoField, TheWholeWordIsShownWhileTheFieldIsEdited) {
  struct Case { const char* what; bool start; key::Code press; const char* shown; };
  const Case cases[] = {
      {"Space on НЕТ", false, key::Space, "ДА "},
      {"Space on ДА", true, key::Space, "НЕТ"},
      {"Y on НЕТ", false, *key::OfChar(U'Y'), "ДА "},
      {"Д on НЕТ", false, *key::OfChar(U'д'), "ДА "},
      {"Н on ДА", true, *key::OfChar(U'н'), "НЕТ"},
  };
  for (const auto& c : cases) {
    ResetConsole();
    ResetScreen();
    InstallBackend(std::make_unique<NoKeys>());
    bool flag = c.start, other = false;
    EntryForm form;
    AddYesNoField(form, {.prompt = "Первое"_cp, .row = 2, .promptCol = 1, .col = 10}, other);
    AddYesNoField(form, {.prompt = "Второе"_cp, .row = 3, .promptCol = 1, .col = 10}, flag);
    PushKeys({key::Down, c.press});
    EXPECT_THROW(EditForm(form, 0), NoMoreKeys) << c.what;
    EXPECT_EQ(Cells(3, 10, 3), c.shown) << c.what;
    EXPECT_EQ(Cells(2, 10, 3), "НЕТ") << c.what;  // the field left behind, whole too
    ResetConsole();
  }
}

}  // namespace
}  // namespace nv::plat
