// Entry forms: pictures and ranges while typing, leaving fields, exit keys, choice fields.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/files/cp866.h"
#include "platform/keys.h"
#include "platform/text_screen.h"
#include "platform/widgets/entry_field.h"
#include "platform/widgets/entry_form.h"

using namespace nv;
using namespace nv::plat;

namespace {

// A front end that has no keys of its own and counts the beeps.
class BeepCounter : public Backend {
 public:
  explicit BeepCounter(int& beeps) : beeps_(beeps) {}
  void Present() override {}
  std::optional<std::uint16_t> PollKey() override { return std::nullopt; }
  void WaitForInput(int) override { throw NoMoreKeys(); }
  void Pause(int) override {}
  void Tone(int, int) override { ++beeps_; }
  bool CanShowGraphics() const override { return false; }
  void Shutdown() override {}
  std::string Name() const override { return "beeps"; }

 private:
  int& beeps_;
};

void PushText(std::string_view utf8) {
  for (std::size_t i = 0; i < utf8.size();) {
    char32_t c = cp866::DecodeUtf8(utf8, i);
    PushKey(*key::OfChar(c));
  }
}

class EntryFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetConsole();
    ResetScreen();
    InstallBackend(std::make_unique<BeepCounter>(beeps));
  }
  void TearDown() override { ResetConsole(); }
  std::string ScreenText(int row, int col, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += static_cast<char>(Screen().at(row, col + i).ch);
    return s;
  }
  int beeps = 0;
};

}  // namespace

// Typing key by key into a fresh field: what stands in the field afterwards and how many keys
// were refused.
TEST(EntryField, PicturesAndRangesRefuseKeysWhileTyping) {
  struct Case {
    const char* picture;
    double low, high;
    const char* typed;
    const char* kept;
    int refused;
  } cases[] = {
      {"#9999", -3000, 3000, "-3001", "-300", 1},     // below the range on the negative side
      {"#9999", -3000, 3000, "1973", "1973", 0},
      {"#9999", -3000, 3000, "3001", "300", 1},       // above the range
      {"99", 1, 12, "13", "1", 1},
      {"99", 1, 12, "05", "05", 0},                   // 0 may stand on the way to 05
      {"99", 1, 12, "-", "0", 1},                       // no sign place in the picture
      {"##9.9999", -90, 90, "95", "9", 1},
      {"##9.9999", -90, 90, "-67.1234", "-67.1234", 0},
      {"#99.9999", -10, 24, "21.43245", "21.4324", 1},  // a fifth decimal has no place
      {"#99.9999", -10, 24, "-10.1", "-10.", 1},
      {"###9.9999", -180, 180, "-180.0001", "-180.000", 1},
      {"9.9", -1, 10, "10", "1", 1},                  // one whole place only
      {"9.9", -1, 10, "3.25", "3.2", 1},
      {"9", 1, 9, "12", "1", 1},
      {"9", 1, 9, "0", "0", 1},                       // nothing could follow the 0: refused
      {"999", 0, 360, "1 2", "12", 1},                // no blanks inside a number
      {"999", 0, 360, "361", "36", 1},
      {"#9999", -3000, 3000, "19.5", "195", 1},       // no point in a picture without one
  };
  for (const Case& c : cases) {
    EntryField f;
    f.kind = FieldKind::Real;
    f.picture = c.picture;
    f.width = static_cast<int>(f.picture.size());
    f.low = c.low;
    f.high = c.high;
    double value = 0;
    f.real = &value;
    FieldEdit edit = StartEdit(f);
    int refused = 0;
    for (const char* p = c.typed; *p; ++p)
      if (ApplyKey(f, edit, *key::OfChar(static_cast<char32_t>(*p))) == KeyOutcome::Refused) ++refused;
    EXPECT_EQ(edit.buffer, c.kept) << c.picture << " typing " << c.typed;
    EXPECT_EQ(refused, c.refused) << c.picture << " typing " << c.typed;
  }
}

TEST(EntryField, EditingKeysKeepThePicture) {
  EntryField f;
  f.kind = FieldKind::Real;
  f.picture = "#99.9999";
  f.width = 8;
  f.low = -10;
  f.high = 24;
  double value = 2.45;
  f.real = &value;
  FieldEdit edit = StartEdit(f);
  EXPECT_EQ(edit.buffer, "2.4500");
  // Removing the point would make 24500: refused; moving left and deleting a digit is taken.
  for (int i = 0; i < 4; ++i) ApplyKey(f, edit, key::Left);
  EXPECT_EQ(ApplyKey(f, edit, key::Backspace), KeyOutcome::Refused);
  EXPECT_EQ(ApplyKey(f, edit, key::Del), KeyOutcome::Taken);
  EXPECT_EQ(edit.buffer, "2.500");
  EXPECT_EQ(ApplyKey(f, edit, key::Home), KeyOutcome::Taken);
  EXPECT_EQ(ApplyKey(f, edit, *key::OfChar(U'1')), KeyOutcome::Taken);
  EXPECT_EQ(edit.buffer, "12.500");
  EXPECT_FALSE(MayLeave(f, "-"));
  EXPECT_TRUE(MayLeave(f, ""));  // an empty number is 0
}

TEST_F(EntryFormTest, TypingMovesAndEscTakesTheValues) {
  std::string name = "NonName";
  std::int32_t year = 2000;
  double hour = 4.3;
  bool yes = false;
  std::string scratch;
  EntryForm form;
  AddTextField(form, {.prompt = "Имя"_cp, .row = 2, .promptCol = 1, .col = 10, .width = 20}, name);
  AddIntegerField(form, {.prompt = "Год"_cp, .row = 3, .promptCol = 1, .col = 10, .picture = "#9999", .low = -3000,
                         .high = 3000}, year);
  AddRealField(form, {.prompt = "Час"_cp, .row = 4, .promptCol = 1, .col = 10, .picture = "#99.9999", .low = -10,
                      .high = 24}, hour);
  AddYesNoField(form, {.prompt = "Да?"_cp, .row = 5, .promptCol = 1, .col = 10}, yes);
  AddTextField(form, {.prompt = "ESC"_cp, .row = 6, .promptCol = 1, .col = 10, .width = 4}, scratch);

  PushText("Светлов_Иван");
  PushKeys({key::Down});
  PushText("1973");
  PushKeys({key::Tab});
  PushText("21.4324");
  PushKeys({key::Enter, key::Space, key::Down, key::Esc});
  FormExit exit = EditForm(form, 0);
  EXPECT_EQ(exit.key, key::Esc);
  EXPECT_EQ(exit.field, 4);
  EXPECT_EQ(name, "Светлов_Иван"_cp);
  EXPECT_EQ(year, 1973);
  EXPECT_DOUBLE_EQ(hour, 21.4324);
  EXPECT_TRUE(yes);
  EXPECT_EQ(beeps, 0);
  EXPECT_EQ(ScreenText(2, 10, 12), std::string("Светлов_Иван"_cp));
  EXPECT_EQ(Screen().at(3, 10).attr, 0x1E);  // fields not selected are in the field colour
}

TEST_F(EntryFormTest, UpWrapsToTheLastFieldAndEscTakesTheFieldBeingTyped) {
  std::int32_t a = 1, b = 2;
  EntryForm form;
  AddIntegerField(form, {.row = 2, .promptCol = 1, .col = 5, .picture = "999", .low = 0, .high = 999}, a);
  AddIntegerField(form, {.row = 3, .promptCol = 1, .col = 5, .picture = "999", .low = 0, .high = 999}, b);
  PushKeys({key::Up});
  PushText("42");
  PushKeys({key::Esc});
  FormExit exit = EditForm(form, 0);
  EXPECT_EQ(exit.field, 1);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 42);
}

TEST_F(EntryFormTest, AValueOutsideItsRangeKeepsTheUserInTheField) {
  std::int32_t month = 3, day = 4;
  EntryForm form;
  AddIntegerField(form, {.row = 2, .promptCol = 1, .col = 5, .picture = "99", .low = 1, .high = 12}, month);
  AddIntegerField(form, {.row = 3, .promptCol = 1, .col = 5, .picture = "99", .low = 1, .high = 31}, day);
  // "0" cannot be left (Down beeps); the next digit goes on into the same field.
  PushText("0");
  PushKeys({key::Down});
  PushText("7");
  PushKeys({key::Down});
  PushText("9");
  PushKeys({key::Esc});
  FormExit exit = EditForm(form, 0);
  EXPECT_EQ(exit.field, 1);
  EXPECT_EQ(month, 7);
  EXPECT_EQ(day, 9);
  EXPECT_EQ(beeps, 1);
}

TEST_F(EntryFormTest, ExitKeysLeaveAndUntouchedFieldsKeepTheirValuesExactly) {
  double longitude = 37.351234567;  // more decimals than the picture shows
  double latitude = 55.45;
  EntryForm form;
  form.exitKeys = {key::F2, key::F3};
  AddRealField(form, {.row = 2, .promptCol = 1, .col = 5, .picture = "##9.9999", .low = -90, .high = 90}, latitude);
  AddRealField(form, {.row = 3, .promptCol = 1, .col = 5, .picture = "###9.9999", .low = -180, .high = 180}, longitude);
  PushKeys({key::Down, key::F3});
  FormExit exit = EditForm(form, 0);
  EXPECT_EQ(exit.key, key::F3);
  EXPECT_EQ(exit.field, 1);
  EXPECT_EQ(longitude, 37.351234567);
  EXPECT_EQ(latitude, 55.45);
  // The form can be entered again at the field it was left from.
  PushText("10");
  PushKeys({key::F2});
  exit = EditForm(form, exit.field);
  EXPECT_EQ(exit.key, key::F2);
  EXPECT_DOUBLE_EQ(longitude, 10.0);
}

TEST_F(EntryFormTest, ChoiceFieldsRefuseTypingAndChangeOnlyThroughTheCaller) {
  bool flag = true;
  EntryForm form;
  form.exitKeys = {key::Enter};
  AddYesNoField(form, {.row = 2, .promptCol = 1, .col = 5}, flag);
  int choice = AddChoiceField(form, {.row = 3, .promptCol = 1, .col = 5, .width = 10}, "ТИП 1"_cp);
  PushText("x");
  PushKeys({key::Enter});
  FormExit exit = EditForm(form, choice);
  EXPECT_EQ(exit.key, key::Enter);
  EXPECT_EQ(exit.field, choice);
  EXPECT_EQ(beeps, 1);
  EXPECT_EQ(form.fields[1].choiceText, "ТИП 1"_cp);
  form.fields[1].choiceText = std::string("ТИП 2"_cp);
  PushKeys({key::Up});
  PushText("н");
  PushKeys({key::Esc});
  exit = EditForm(form, choice);
  EXPECT_EQ(ScreenText(3, 5, 5), std::string("ТИП 2"_cp));
  EXPECT_FALSE(flag);
  EXPECT_EQ(ScreenText(2, 5, 3), std::string(NoText()));
}

TEST_F(EntryFormTest, LongTextScrollsInItsFieldAndStopsAtItsLength) {
  std::string dir;
  EntryForm form;
  AddTextField(form, {.row = 2, .promptCol = 1, .col = 5, .width = 4, .maxLength = 10}, dir);
  PushText("/home/ann/reports");
  PushKeys({key::Esc});
  EditForm(form, 0);
  EXPECT_EQ(dir, "/home/ann/");
  EXPECT_EQ(beeps, 7);
  EXPECT_EQ(ScreenText(2, 5, 4), "/hom");  // shown from its start once left
  EXPECT_EQ(ScreenText(2, 9, 1), " ");     // nothing written beyond the field
}
