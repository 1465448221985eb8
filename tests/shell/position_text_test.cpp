// The position texts: degrees and minutes, signs, houses, arcs and the bar item texts.
#include "shell/position_text.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/files/cp866.h"
#include "settings/settings.h"
#include "shell/program.h"

using nv::engine::ChartSlot, nv::engine::CuspObject, nv::engine::Mercury, nv::engine::Moon,
      nv::engine::NorthNode, nv::engine::Sun, nv::engine::Venus;

namespace nv::shell {
namespace {

// The expected texts are readable UTF-8, while the functions under test return CP866, so results
// are converted before they are compared. Angles and signs are tested through a table of these
// cases, the search for a house with a whole program and its cusps, and the name tables directly.
// The text is a function, so it is made only when the loop reaches its case.
struct TextCase {
  const char* what;
  std::function<std::string()> text;
  const char* expected;  // UTF-8
};

TEST(PositionText, AnglesSignsHousesAndArcs) {
  const engine::ObjectNameTable names = engine::InitialObjectNames();
  ChartSlot slot;
  // Whole signs are taken off in steps of 30 degrees: 15.5 is Aries 15gr.30min., and the Moon's 70
  // is 60 + 10, Gemini 10.
  slot.Position[Sun] = 15.5;
  slot.Position[Moon] = 70.0;
  // Mercury at 350 and Venus at 10 lie 20 degrees apart across 0 Aries; a plain difference would
  // give 340.
  slot.Position[Mercury] = 350.0;
  slot.Position[Venus] = 10.0;
  // Rounding may carry within a sign but not out of it: 353.9999 is 23.9999 in Pisces and reads
  // 24gr.0min., while 359.9999 stays at 29gr.59min. A negative angle is split at its floor, so
  // -0.5 is -1 degree plus 30 minutes. In the short form 5.12 gives 0.12 * 60 = 7.2, written as
  // 07.
  const TextCase cases[] = {
      {"degrees and minutes", [] { return DegMinText(12.5); }, "12gr.30min."},
      {"a rounded 60th minute carries", [] { return DegMinText(23.9999); }, "24gr.0min."},
      {"an exact opposition reads 180", [] { return DegMinText(179.99999); }, "180gr.0min."},
      {"a rounded 60th second carries", [] { return DegMinSecText(12.99999); }, "13g0m0s"},
      {"the last second of a sign stays in it", [] { return SignDegText(359.9999); }, "Рыбы     29gr.59min."},
      {"rounding up within a sign", [] { return SignDegText(353.9999); }, "Рыбы     24gr.0min."},
      {"seconds within a sign", [] { return SignDegSecText(29.999999); }, "Овен 29g59m59s"},
      {"zero", [] { return DegMinText(0); }, "0gr.0min."},
      {"negative takes the floor", [] { return DegMinText(-0.5); }, "-1gr.30min."},
      {"seconds", [] { return DegMinSecText(12.5125); }, "12g30m45s"},
      {"short with a blank", [] { return DegMinShortText(5.12); }, " 5.07"},
      {"short two digits", [] { return DegMinShortText(25.5); }, "25.30"},
      {"short 5.1 is six minutes", [] { return DegMinShortText(5.1); }, " 5.06"},
      {"sign padded to 8", [] { return SignDegText(345.5); }, "Рыбы     15gr.30min."},
      {"first degree of Aries", [] { return SignDegText(0); }, "Овен     0gr.0min."},
      {"360 counts as Aries", [] { return SignDegText(360); }, "Овен     0gr.0min."},
      {"eight letters fill the field", [] { return SignDegText(215); }, "Скорпион 5gr.0min."},
      {"short sign", [] { return ShortSignDegText(245.25); }, "Стрел  5.15"},
      {"sign with seconds", [] { return SignDegSecText(100.25); }, "Рак 10g15m0s"},
      {"object in its sign", [&] { return ObjectSignText(names, slot, Sun); },
       "Солнце Овен          15gr.30min."},
      {"object in a house", [&] { return ObjectHouseText(names, slot, Moon, 7); },
       "Луна  в VII-Доме (Близнецы 10gr.0min.)"},
      {"arc across 0 Aries", [&] { return ObjectArcText(names, slot, Mercury, Venus); },
       "Меркурий - Венера 20gr.0min."},
      {"bar text of an object", [] { return ObjectBarText(Mercury); }, "МЕРК. "},
      {"bar text of the node", [] { return ObjectBarText(NorthNode); }, "ВОСХ-У"},
      {"bar text of house 1", [] { return HouseBarText(1); }, " 1-Д "},
      {"bar text of house 12", [] { return HouseBarText(12); }, " 12-Д"},
  };
  for (const auto& c : cases) EXPECT_EQ(cp866::ToUtf8(c.text()), c.expected) << c.what;
}

// This overload takes the program and a slot number and finds the house itself; the one in the
// table above is told the house.
TEST(PositionText, HouseTextFindsTheHouseOfThePosition) {
  const ProgramOwner program = MakeProgram();
  ChartSlot& s = program->slots[1];
  // Equal houses of 30 degrees: the cusp of house 1 is at 0, of house 2 at 30, of house 3 at 60.
  for (int h = 1; h <= 12; ++h) s.Position[static_cast<std::size_t>(CuspObject(h))] = 30.0 * (h - 1);
  s.Position[Moon] = 70.0;   // house 3
  s.Position[Sun] = 57.0;    // 3 degrees before the cusp of house 3: counts to it
  s.Position[Venus] = 50.0;  // house 2
  EXPECT_EQ(cp866::ToUtf8(ObjectHouseText(*program, 1, Moon)), "Луна  в III-Доме (Близнецы 10gr.0min.)");
  // Only the house moves forward. The sign still comes from the longitude, 57 - 30 = 27 degrees of
  // Taurus.
  EXPECT_EQ(cp866::ToUtf8(ObjectHouseText(*program, 1, Sun)), "Солнце  в III-Доме (Телец    27gr.0min.)");
  // At 50 Venus is 10 degrees before the cusp at 60, too far to count to house 3.
  EXPECT_EQ(cp866::ToUtf8(ObjectHouseText(*program, 1, Venus)), "Венера  в II-Доме (Телец    20gr.0min.)");
}

TEST(PositionText, NameTables) {
  // The name tables count from 0, so Pisces is entry 11, whereas SignOfLongitude numbers the signs
  // from 1 and gives 12.
  EXPECT_EQ(cp866::ToUtf8(SignNames()[11]), "Рыбы");
  // CP866 has one byte for a letter, so a size of 5 is also a width of five columns.
  for (const auto& s : ShortSignNames()) EXPECT_EQ(s.size(), 5u);
  EXPECT_EQ(cp866::ToUtf8(HouseNames()[8]), "IX-Доме");
  EXPECT_EQ(SignOfLongitude(29.99), 1);
  EXPECT_EQ(SignOfLongitude(330), 12);
  // A negative longitude is wrapped first: -10 is 350, in the twelfth sign.
  EXPECT_EQ(SignOfLongitude(-10), 12);
}

}  // namespace
}  // namespace nv::shell
