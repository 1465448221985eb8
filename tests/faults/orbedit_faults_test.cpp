// orbedit's F2 on a full disk: the edits stay in the grid with the reason shown, and once there
// is room again the next F2 writes them.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "orbedit/orb_file.h"
#include "orbedit/orb_grid.h"
#include "platform/files/file_stamp.h"
#include "platform/backend.h"
#include "platform/console.h"
#include "platform/files/cp866.h"
#include "platform/keys.h"
#include "platform/text_screen.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/child_process.h"
#include "tests/support/keys_with_actions.h"

namespace nv::test {
namespace {

class OrbeditFaults : public EmptyDataDirTest {
 protected:
  OrbeditFaults() : EmptyDataDirTest("nv_orbedit_faults") {}
};

TEST_F(OrbeditFaults, F2AfterRoomWasMadeWritesTheEditsKeptThroughTheFailure) {
  std::ofstream(orbedit::kOrbFileName, std::ios::binary) << std::string(orbedit::kOrbFileSize, '\x14');
  const int code = InChild([] {
    const rlimit full{4096, RLIM_INFINITY};  // the file cannot grow past 4096 bytes, until ...
    if (::setrlimit(RLIMIT_FSIZE, &full) != 0) return 10;
    bool told = false;
    const auto makeRoom = [&told] {
      std::string row;
      for (int c = 1; c <= plat::kCols; ++c) row += static_cast<char>(plat::Screen().at(orbedit::kWriteErrorRow, c).ch);
      told = cp866::TextToUtf8(row).rfind("Ошибка записи: File too large", 0) == 0;
      const rlimit room{RLIM_INFINITY, RLIM_INFINITY};  // ... the user frees some space
      ::setrlimit(RLIMIT_FSIZE, &room);
    };
    plat::InstallBackend(std::make_unique<KeysWithActions>(
        std::vector<KeysWithActions::Step>{{key::F2, nullptr}, {key::F2, makeRoom}}));
    orbedit::OrbTable table;
    table.bytes.fill(0x19);
    plat::FileStamp stamp = plat::StampFile(orbedit::kOrbFileName);
    const orbedit::GridResult r = orbedit::RunGrid(table, 1, {}, stamp);
    if (!told) return 11;
    return r.exit == orbedit::GridExit::Saved && !r.lastWriteFailed ? 0 : 12;
  });
  EXPECT_EQ(code, 0);
  std::ifstream in(orbedit::kOrbFileName, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), std::string(orbedit::kOrbFileSize, '\x19'));
}

}  // namespace
}  // namespace nv::test
