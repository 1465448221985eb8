// The batch commands --report and --hoff: the same texts as the screen commands, the encodings
// and the file, and the lines they refuse.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "batch/batch_command.h"
#include "engine/chart_slot.h"
#include "platform/files/cp866.h"
#include "settings/settings.h"
#include "shell/program_state.h"
#include "shell/report/report_text.h"
#include "tests/batch/batch_run.h"

namespace nv::shell {
namespace {

// Runs --report and --hoff as whole command lines and looks for exact passages of their text,
// chosen so that a changed column, sign or line end shows. Batch resets the program state before
// each run, so two runs that differ in one option can be compared directly. Expected CP866 text is
// written here in UTF-8 and converted with cp866::FromUtf8. Status 2 marks a line that is refused
// and 1 a file that cannot be written.
const std::string kRecord = "Петров_Иван 12.3.1973.21:4324(55.45,37.35)";

// Binary mode keeps the carriage returns that the checks look for. A file that cannot be opened
// gives an empty string.
std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(BatchReport, WritesTheReportOfShiftF3InEitherEncoding) {
  const BatchRun cp = Batch({"--report", kRecord});
  ASSERT_EQ(cp.code, 0) << cp.err;
  // In CP866 a letter is one byte: 8 blanks, 11 characters of name and the line end make 21.
  EXPECT_EQ(cp.out.substr(0, 21), "        " + cp866::FromUtf8("Петров_Иван") + "\r\n");
  EXPECT_NE(cp.out.find(cp866::FromUtf8("\r\nСолнце Рыбы          22gr.11min.   Вид движения")), std::string::npos);
  EXPECT_NE(cp.out.find(cp866::FromUtf8("Меркурий Рыбы        24gr.0min.")), std::string::npos);
  // The directions are left out unless --directions asks for them.
  EXPECT_EQ(cp.out.find(cp866::FromUtf8("ВАЖНЕЙШИЕ ДИРЕКЦИИ")), std::string::npos);

  const BatchRun u = Batch({"--report", kRecord, "--utf8", "--directions"});
  ASSERT_EQ(u.code, 0) << u.err;
  EXPECT_EQ(u.out.substr(0, u.out.find('\n') + 1), "        Петров_Иван\n");
  EXPECT_EQ(u.out.find('\r'), std::string::npos);
  EXPECT_NE(u.out.find("\n\f\n"), std::string::npos);
  EXPECT_NE(u.out.find(" ВАЖНЕЙШИЕ ДИРЕКЦИИ "), std::string::npos);
  // The same text as the CP866 form, line for line.
  std::string crlf;
  // The UTF-8 text was shown above to hold no carriage return, so turning each newline into a pair
  // cannot double one. The result must equal the whole CP866 report, byte for byte.
  for (char c : u.out) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  EXPECT_EQ(cp866::FromUtf8(crlf), Batch({"--report", kRecord, "--directions"}).out);

  // A body of the Hoff table that cannot be computed leaves the table out with a note.
  const BatchRun old = Batch({"--report", "X 1.1.-2000.12:00(55.45,37.35)", "--utf8"});
  // The report still succeeds, since its other parts can be given; --hoff refuses the same record
  // below, having nothing but the table to write.
  ASSERT_EQ(old.code, 0) << old.err;
  EXPECT_NE(old.out.find("радикс ------------------\n  Таблица Хофа не строится: Плутон не вычисляется для этой даты\n"),
            std::string::npos);
}

TEST(BatchReport, WritesIntoAFileWholeOrNotAtAll) {
  // The process id keeps test processes running at the same time out of each other's directory.
  const auto dir = std::filesystem::temp_directory_path() / ("batch_report_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const BatchRun ok = Batch({"--report", kRecord, "-o", (dir / "p.inf").string(), "--house-system", "1"});
  EXPECT_EQ(ok.code, 0) << ok.err;
  // With -o the text goes to the file alone.
  EXPECT_TRUE(ok.out.empty());
  const std::string file = ReadAll(dir / "p.inf");
  EXPECT_NE(file.find(cp866::FromUtf8("  Система Домов - PLACIDUS\r\n")), std::string::npos);
  // The directory "missing" is not there, and the command must report that with status 1 instead
  // of creating it.
  const BatchRun bad = Batch({"--report", kRecord, "-o", (dir / "missing" / "p.inf").string()});
  EXPECT_EQ(bad.code, 1);
  EXPECT_NE(bad.err.find("nuvestra: cannot write "), std::string::npos);
  // The checks above are EXPECTs, which let the test go on, so the directory is removed even when
  // one fails.
  std::filesystem::remove_all(dir);
}

TEST(BatchReport, CuspsTheHouseSystemCannotGiveLeaveTheHouseSectionsOut) {
  // Placidus at 70° N gives no third and ninth cusps that evening.
  const BatchRun polar = Batch({"--report", "N 12.3.1973.21:4324(70.00,37.35)", "--utf8", "--house-system", "1"});
  ASSERT_EQ(polar.code, 0) << polar.err;
  // The cusp that could be computed is still printed; the lines below check that the third is
  // absent, along with the sections that rest on the houses.
  EXPECT_NE(polar.out.find("\n2-й Дом Скорпион     29gr.1min.\n"), std::string::npos);
  EXPECT_EQ(polar.out.find("\n3-й Дом"), std::string::npos);
  EXPECT_EQ(polar.out.find("Система Домов"), std::string::npos);
  EXPECT_EQ(polar.out.find("ПЛАНЕТЫ В ДОМАХ"), std::string::npos);
  EXPECT_EQ(polar.out.find("Земная схема"), std::string::npos);
  EXPECT_EQ(polar.out.find("АРАБСКИЕ ТОЧКИ"), std::string::npos);
  // The report goes on past the sections left out: the sidereal time is still there.
  EXPECT_NE(polar.out.find("\n  LST="), std::string::npos);
}

TEST(BatchHoff, WritesTheTableOfTheScheme) {
  const BatchRun z = Batch({"--hoff", kRecord, "--scheme", "1"});
  ASSERT_EQ(z.code, 0) << z.err;
  // Compared without conversion: unlike --report, --hoff writes UTF-8 with bare newlines though
  // --utf8 is not given.
  EXPECT_EQ(z.out.substr(0, z.out.find('\n')),
            "-----------------Зодиакальная схема 12.3.1973 21h43m24s радикс -----------------");
  // The whole row of the Moon, with the newlines at both ends, so a shift in a single column
  // fails.
  EXPECT_NE(z.out.find("\n  4   4   Лун  0   3   3   1   2   0   5   3   0   1A  0   1   =19  5  0    1 \n"),
            std::string::npos);
  EXPECT_NE(z.out.find("Итоговая сумма=270\n"), std::string::npos);
  // Scheme 3 sets the record against the chart given by --with, and the title names the radix's
  // moment first and the transit's second.
  const BatchRun t = Batch({"--hoff", kRecord, "--scheme", "3", "--with", "T 1.1.2000.12:00(55.45,37.35)"});
  ASSERT_EQ(t.code, 0) << t.err;
  EXPECT_NE(t.out.find("Транзитная схема 12.3.1973 21h43m24s радикс - 1.1.2000 12h0m0s транзит "), std::string::npos);
  // Mercury is direct in the transit and retrograde in the radix: its radix sign 12 mirrored.
  EXPECT_NE(t.out.find("\n  10  9   Мер  "), std::string::npos);
}

TEST(BatchHoff, RefusesWhatItCannotDo) {
  // --scheme 3 and --with go together: the scheme without the second chart is refused, and so is a
  // second chart with scheme 1. A bad second record is refused like a bad first one.
  struct Case {
    std::vector<std::string> args;
    const char* error;
  } cases[] = {
      {{"--hoff", kRecord}, "--hoff needs --scheme 1|2|3"},
      {{"--hoff", kRecord, "--scheme", "4"}, "--scheme needs 1 (zodiacal), 2 (earthly) or 3 (transit)"},
      {{"--hoff", kRecord, "--scheme", "3"}, "--scheme 3 compares a second chart"},
      {{"--hoff", kRecord, "--scheme", "1", "--with", kRecord}, "--with belongs to --scheme 3"},
      {{"--hoff", kRecord, "--scheme", "2", "--objects", "1111111111000000000000000000000"}, "--scheme 2 needs the houses"},
      {{"--hoff", kRecord, "--scheme", "3", "--with", "bad"}, "cannot be used"},
      {{"--report", kRecord, "--json"}, "--report writes the text of the report file only"},
      // Pluto's theory gives nothing 2000 years before our era: no table with a made-up row.
      {{"--hoff", "X 1.1.-2000.12:00(55.45,37.35)", "--scheme", "1"}, "cannot be made: Плутон cannot be computed"},
  };
  for (const Case& c : cases) {
    const BatchRun r = Batch(c.args);
    // Status 2 also covers the chart that cannot be computed, not only lines that are wrongly
    // written.
    EXPECT_EQ(r.code, 2) << c.error;
    EXPECT_NE(r.err.find(c.error), std::string::npos) << r.err;
  }
}

}  // namespace
}  // namespace nv::shell
