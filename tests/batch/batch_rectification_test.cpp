// The batch commands of the rectification: --trutina's 22 rows against the test itself,
// --rectify's candidates (each one, taken as the birth, makes its directed aspect exact on
// the event), their JSON forms and the lines they refuse.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "batch/batch_command.h"
#include "batch/batch_registry.h"
#include "chart/aspects_catalogue.h"
#include "engine/angles.h"
#include "engine/calendar.h"
#include "engine/chart_objects.h"
#include "engine/chart_slot.h"
#include "engine/ephemeris_tables.h"
#include "engine/solver_cusps.h"
#include "settings/settings.h"
#include "shell/chart_compute.h"
#include "shell/program.h"
#include "techniques/birth_time_search.h"
#include "techniques/trutina.h"
#include "tests/batch/batch_run.h"

using nv::engine::ChartSlot, nv::engine::ClearPositions, nv::engine::Fold,
      nv::engine::HouseOptions, nv::engine::JulianCenturies, nv::engine::OneMinute,
      nv::engine::kCuspTolerance, nv::engine::kOn;

using nv::chart::AspectKindOf;

namespace nv::shell {
namespace {

// Runs the commands as whole command lines and holds what they print against the techniques' own
// functions, called here with the same moment and place. For --trutina the rows are rebuilt one by
// one; for --rectify the candidates are read back out of the JSON, and each is charted at its own
// birth moment and directed to the event. The text form is then held to the number of candidates
// the JSON gave. Every run goes through Batch, which resets the program state first, so no run
// starts from the settings of the one before.
const std::string kRecord = "Светлов_Иван 12.3.1973.18:4324(59.57,30.19)";
const std::string kEvent = "1.3.1997.12:00";

// getline adds no element for the newline that ends the text, so back() is the last printed row;
// an empty text gives an empty vector.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The search resumes one character past the last hit, so overlapping hits count too: "aa" is found
// twice in "aaa".
int Count(const std::string& text, const std::string& what) {
  int n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

TEST(BatchTrutina, TheRowsAreTheTestAtTwoMinuteSteps) {
  const BatchRun r = Batch({"--trutina", kRecord});
  ASSERT_EQ(r.code, 0) << r.err;
  const auto lines = Lines(r.out);
  // Two lines of heading and 22 rows make 24. This has to be an ASSERT, as the loop below indexes
  // up to line i + 2 without a check of its own.
  ASSERT_EQ(lines.size(), 2u + techniques::kTrutinaTableRows);
  EXPECT_EQ(lines[0].rfind("Светлов_Иван  1973-03-12 18:43:24 UT", 0), 0u) << lines[0];
  // 59°57' N 30°19' E; the moments from 18:23:24 to 19:05:24, the record's marked.
  const double T = JulianCenturies(1973, 3, 12, 18 + 43 / 60.0 + 24 / 3600.0);
  // The record's 18:4324 packs minutes and seconds after the colon, so T stands at 18.7233 hours.
  const auto moments = techniques::TrutinaTableMoments(T);
  for (int i = 0; i < techniques::kTrutinaTableRows; ++i) {
    const std::string& line = lines[static_cast<std::size_t>(i) + 2];
    // Row 10 is the record's own moment: ten steps of two minutes after 18:23:24 give 18:43:24.
    // Eleven rows follow it, so the mark is not in the middle of the table.
    EXPECT_EQ(line.substr(0, 3), i == 10 ? " > " : "   ") << i;
    // The place is written in degrees and minutes: 59.57 means 59°57', or 59.95 degrees, and has
    // to be converted before the call.
    const auto t = techniques::TrutinaHermetis(moments[static_cast<std::size_t>(i)], 59 + 57 / 60.0, 30 + 19 / 60.0, false);
    char orb[16];
    // The blanks that %8.4f pads with are part of what is searched for, so an orb of 1.2345 is not
    // found inside 11.2345.
    std::snprintf(orb, sizeof orb, "%8.4f", t.orb);
    EXPECT_NE(line.find(t.holds ? "holds" : "no"), std::string::npos) << line;
    EXPECT_NE(line.find(orb), std::string::npos) << line << " / " << orb;
  }
  EXPECT_EQ(lines[2].substr(3, 19), "1973-03-12 18:23:24");
  EXPECT_EQ(lines.back().substr(3, 19), "1973-03-12 19:05:24");
}

TEST(BatchTrutina, JsonHas22RowsAndTheUsageErrorsExitWith2) {
  const BatchRun r = Batch({"--trutina", kRecord, "--json"});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(Count(r.out, "\"moment\":"), techniques::kTrutinaTableRows);
  // rfind from position 0 can match only at the start, so this fixes how the output begins and
  // leaves the rest open.
  EXPECT_EQ(r.out.rfind("{\"name\":\"Светлов_Иван\",\"rows\":[{", 0), 0u);
  struct Case {
    std::vector<std::string> args;
    const char* says;
  };
  // The event at 18:00 falls on the day of birth but 43 minutes 24 seconds before it, so the
  // comparison has to go by the moment and not by the date.
  const Case cases[] = {
      {{"--trutina"}, "needs a record"},
      {{"--trutina", kRecord, "--format", "csv"}, "text or --json"},
      {{"--trutina", "Иван 45.13.1973"}, "cannot be used"},
      {{"--rectify", kRecord}, "needs --event"},
      {{"--rectify", kRecord, "--event", kEvent, "--window", "-1"}, "0 to 720"},
      {{"--rectify", kRecord, "--event", kEvent, "--window", "abc"}, "0 to 720"},
      {{"--rectify", kRecord, "--event", "32.1.1997"}, "--event \"32.1.1997\" cannot be used: its date"},
      {{"--rectify", kRecord, "--event", "tomorrow"}, "--event \"tomorrow\" cannot be used"},
      // once "age -10.00 years" and candidates for an event before the birth
      {{"--rectify", kRecord, "--event", "1.3.1963.12:00"}, "--event 1963-03-01 12:00:00 UT lies before the birth 1973-03-12"},
      {{"--rectify", kRecord, "--event", "12.3.1973.18:00"}, "lies before the birth"},
      {{"--rectify", kRecord, "--event", kEvent, "--house-system", "1"}, "topocentric"},
      {{"--rectify", kRecord, "--event", kEvent, "--objects", "1111111111111111000000000000000"}, "needs the houses"},
  };
  for (const Case& c : cases) {
    const BatchRun e = Batch(c.args);
    EXPECT_EQ(e.code, 2) << c.says;
    EXPECT_NE(e.err.find(c.says), std::string::npos) << e.err;
    // The refusal has to come before anything is written to standard output.
    EXPECT_EQ(e.out, "") << c.says;
  }
  const std::string help = BatchHelp();
  EXPECT_NE(help.find("nuvestra --rectify \"RECORD\" --event MOMENT [--window MINUTES] [--json]"), std::string::npos);
  EXPECT_NE(help.find("nuvestra --trutina \"RECORD\" [--json]"), std::string::npos);
}

TEST(BatchRectify, EveryCandidateMakesItsAspectExactOnTheEvent) {
  const BatchRun r = Batch({"--rectify", kRecord, "--event", kEvent, "--window", "60", "--json"});
  ASSERT_EQ(r.code, 0) << r.err;
  const double latitude = 59 + 57 / 60.0, longitude = 30 + 19 / 60.0;
  const double eventT = JulianCenturies(1997, 3, 1, 12);
  const HouseOptions houses = techniques::RectificationHouses(false);
  // Captures the birth moment, the angle, the aspect's number and the object's number, in that
  // order. The pattern depends on the order of the JSON keys, and a T written with an exponent
  // would not match.
  std::regex candidate(R"re(\{"birth":"[^"]*","T":([-0-9.]+),"angle":"(MC|ASC)","aspect":(\d+),"aspectName":"[^"]*","object":(\d+))re");
  int n = 0;
  for (std::sregex_iterator it(r.out.begin(), r.out.end(), candidate), end; it != end; ++it, ++n) {
    const double birth = std::stod((*it)[1]);
    const bool mc = (*it)[2] == "MC";
    const int object = std::stoi((*it)[4]);
    const double angle = AspectKindOf(std::stoi((*it)[3])).Angle;
    // The chart of that birth, directed to the event.
    const ProgramOwner program = MakeProgram();
    ChartSlot& s = program->slots[1];
    s.Latitude = latitude, s.Longitude = longitude, s.EpochT = birth;
    // A candidate may name any object, so all are switched on before the chart is computed; the
    // check below reads the position of the one named.
    s.ObjectOn.fill(kOn);
    engine::ClearPositions(s);
    shell::ComputeSlot(*program, 1);
    // The age runs from the candidate's birth, not the record's, to the event. The moment found is
    // used only after the ASSERT below has passed.
    const auto directional = techniques::DirectionalMomentOfAge(s, techniques::AgeYears(birth, eventT), houses);
    ASSERT_TRUE(directional.found());
    const auto d = techniques::DirectedAngles(directional.T, latitude, longitude, houses);
    // Only the angle is directed; the object keeps its place in the birth chart.
    const double arc = Fold((mc ? d.mc : d.asc) - s.Position[static_cast<std::size_t>(object)]);
    EXPECT_NEAR(arc, angle, 2 * kCuspTolerance) << (*it)[0];
    EXPECT_LE(std::abs(birth - s.EpochT), 60 * OneMinute);
  }
  // Without a lower bound, a pattern that matched nothing would skip the loop and pass.
  EXPECT_GE(n, 5);  // Uranus, the Moon, Jupiter and others for this birth and event
  EXPECT_NE(r.out.find("\"object\":7,\"objectName\":\"Уран\""), std::string::npos);
  // The text names the same candidates, each with its three tests.
  const BatchRun text = Batch({"--rectify", kRecord, "--event", kEvent, "--window", "60"});
  ASSERT_EQ(text.code, 0);
  // The age is 24 years less about 11 days, hence 23.97. The number at the end is the JSON's
  // count, so a candidate that the pattern missed would show here.
  EXPECT_NE(text.out.find("event 1997-03-01 12:00:00 UT  age 23.97 years  birth moments within 60 minutes: " +
                          std::to_string(n)),
            std::string::npos)
      << text.out;
  EXPECT_NE(text.out.find("1973-03-12 18:40:05 UT  MC Секстиль Уран"), std::string::npos) << text.out;
  EXPECT_EQ(Count(text.out, "      Trutina: "), n);
  EXPECT_EQ(Count(text.out, "      Gerich:  "), n);
}

}  // namespace
}  // namespace nv::shell
