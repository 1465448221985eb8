// A text field whose value fills it to its length: it is shown whole while it is edited (the
// cursor after the last character has no cell to go to, so the view does not scroll for it).
// A field that can hold more than it shows still scrolls to leave a cell for the cursor.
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

void PushText(std::string_view s) {
  for (char c : s) PushKey(*key::OfChar(static_cast<unsigned char>(c)));
}

TEST(FullTextField, AValueThatFillsItsFieldIsShownWholeWhileEdited) {
  struct Case { const char* what; int width, length; std::string start; std::string typed; std::string shown; };
  const Case cases[] = {
      {"entered, 12 of 12", 12, 12, "PEOPLE12.DDD", "", "PEOPLE12.DDD"},
      {"typed to its length", 12, 12, "DATES.DDD", "PEOPLE12.DDD", "PEOPLE12.DDD"},
      {"shorter than the field", 12, 12, "DATES.DDD", "", "DATES.DDD   "},
      {"longer field, typing past the shown width", 4, 10, "", "abcde", "cde "},
  };
  for (const auto& c : cases) {
    ResetConsole();
    ResetScreen();
    InstallBackend(std::make_unique<NoKeys>());
    std::string first, value = c.start;
    EntryForm form;
    AddTextField(form, {.row = 2, .promptCol = 1, .col = 5, .width = 12, .maxLength = 12}, first);
    AddTextField(form, {.row = 3, .promptCol = 1, .col = 5, .width = c.width, .maxLength = c.length}, value);
    PushKeys({key::Down});
    PushText(c.typed);
    EXPECT_THROW(EditForm(form, 0), NoMoreKeys) << c.what;
    EXPECT_EQ(Cells(3, 5, c.width), c.shown) << c.what;
    ResetConsole();
  }
}

}  // namespace
}  // namespace nv::plat
