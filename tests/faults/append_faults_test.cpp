// Alt-F7 on a disk that fills up part way through the record: at every fill level the database
// file stays as it was, and the message says that nothing was added.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/files/cp866.h"
#include "platform/files/file_save.h"
#include "shell/database/database_file.h"
#include "tests/scenario/run_script.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/child_process.h"
#include "tests/support/file_bytes.h"

namespace nv::test {
namespace {

namespace fs = std::filesystem;

class AppendFaults : public EmptyDataDirTest {
 protected:
  AppendFaults() : EmptyDataDirTest("nv_append_faults") {}
};

// Each fill level starts from a freshly written file and runs the append in a child under a file
// size limit, so the limit doesn't bind the test process, which writes and reads the file itself.
TEST_F(AppendFaults, AtEveryFillLevelTheFileStaysAsItWas) {
  const std::string record = "Petrov-Vodkin_Ivan_Sergeevich 12.3.1973.21:4324(55.45,37.35)";
  const std::string files[] = {
      "A 2.2.2000.12:0000\r\nB 3.3.2001.1:3000(10.2,20.3)\r\n",
      "A 2.2.2000.12:0000\r\nB 3.3.2001.1:3000(10.2,20.3)",  // the append first ends its last line
      "",
  };
  for (const std::string& before : files) {
    // The record is 60 bytes and its line end 2, so 62 are added; a file whose last line is
    // unfinished takes 2 more for that line's end, 64.
    const std::size_t added = (before.empty() || before.back() == '\n' ? 0 : 2) + record.size() + 2;
    // Keeps the limit from falling below the existing size: at 60 bytes short, 62 added bytes
    // still leave room for 2, so the append breaks off inside what it adds.
    ASSERT_GE(added, 60u);
    for (std::size_t shortBy = 1; shortBy <= 60; ++shortBy) {
      std::ofstream("DATES.DDD", std::ios::binary) << before;
      // The child's exit code carries the verdict: 0 means the append failed with EFBIG, and a
      // success or another error gives 1.
      const int code = InChild([&] {
        const plat::FileWriteResult r = shell::AppendRecordLine("DATES.DDD", record);
        return !r.ok && r.error == EFBIG ? 0 : 1;
      }, before.size() + added - shortBy);
      EXPECT_EQ(code, 0) << shortBy << " bytes short";
      EXPECT_EQ(FileBytes("DATES.DDD"), before) << shortBy << " bytes short of " << before.size() + added;
    }
    // With room enough the same append goes through.
    const int code = InChild([&] { return shell::AppendRecordLine("DATES.DDD", record).ok ? 0 : 1; },
                             before.size() + added);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(FileBytes("DATES.DDD").size(), before.size() + added);
  }
}

TEST_F(AppendFaults, AFileTheFailedAppendWouldHaveCreatedIsNotLeft) {
  // The new line needs 12 bytes and the limit is 4, so the write fails after the file could have
  // been created.
  const int code = InChild([] { return shell::AppendRecordLine("NEW.DDD", "X 1.1.2000").ok ? 1 : 0; }, 4);
  EXPECT_EQ(code, 0);
  EXPECT_FALSE(fs::exists("NEW.DDD"));
}

TEST_F(AppendFaults, APieceThatFailsCutsBackWhatTheEarlierPiecesAdded) {
  std::ofstream("PRINTER.PRN", std::ios::binary) << "page 1\f";
  // The first piece fits, 7 + 500 = 507 bytes of 1024; the second would reach 1507. The file must
  // return to its 7 bytes, not to 507. A failed first piece also gives 1, so it can't pass for the
  // expected failure.
  const int code = InChild([] {
    plat::FileAppend append;
    if (!append.Open("PRINTER.PRN").ok || !append.Write(std::string(500, 'a')).ok) return 1;
    return append.Write(std::string(1000, 'b')).ok ? 1 : 0;
  }, 1024);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(FileBytes("PRINTER.PRN"), "page 1\f");
}

TEST(AppendFaultScenario, AltF7OnAFullDiskSaysNothingWasAdded) {
  RunOptions options;
  std::string lines;
  options.fileSizeLimit = 16384;  // room for the screen dumps, not for the record
  while (lines.size() < 16384 - 20) lines += "N 1.1.2000.12:0000\r\n";
  // The loop stops at 819 lines of 20 bytes, 16380 in all, which leaves 4 bytes under the limit.
  options.files["DATES.DDD"] = lines;
  // The dump comes before Esc, while the message is still on the screen.
  ScriptRun run = RunScript(NV_NUVESTRA_EXE, "Enter\nAlt-F7\ndump failed\nEsc\nAlt-X\n", options);
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(run.ReadFile("DATES.DDD"), lines);
  std::string shown;
  for (int row = 1; row <= 25; ++row) shown += run.Text("failed", row) + "\n";
  EXPECT_NE(shown.find("Ошибка записи в файл - DATES.DDD"), std::string::npos) << shown;
  EXPECT_NE(shown.find("File too large"), std::string::npos) << shown;
  EXPECT_NE(shown.find("Запись не добавлена, файл остался прежним"), std::string::npos) << shown;
}

}  // namespace
}  // namespace nv::test
