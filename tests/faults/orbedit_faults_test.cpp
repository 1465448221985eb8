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
#include "platform/backend.h"
#include "platform/console.h"
#include "platform/files/cp866.h"
#include "platform/keys.h"
#include "platform/text_screen.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/child_process.h"

namespace nv::test {
namespace {

// Delivers its keys, each after its action (what the user does between two keys).
class KeysWithActions : public plat::Backend {
 public:
  struct Step {
    std::uint16_t key;
    std::function<void()> before;
  };
  explicit KeysWithActions(std::vector<Step> steps) : steps_(std::move(steps)) {}
  void Present() override {}
  std::optional<std::uint16_t> PollKey() override {
    if (next_ >= steps_.size()) return std::nullopt;
    const Step& s = steps_[next_++];
    if (s.before) s.before();
    return s.key;
  }
  void WaitForInput(int) override { throw plat::NoMoreKeys(); }
  void Pause(int) override {}
  void Tone(int, int) override {}
  bool CanShowGraphics() const override { return false; }
  void Shutdown() override {}
  std::string Name() const override { return "steps"; }

 private:
  std::vector<Step> steps_;
  std::size_t next_ = 0;
};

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
    const orbedit::GridResult r = orbedit::RunGrid(table, 1, {});
    if (!told) return 11;
    return r.exit == orbedit::GridExit::Saved && !r.lastWriteFailed ? 0 : 12;
  });
  EXPECT_EQ(code, 0);
  std::ifstream in(orbedit::kOrbFileName, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), std::string(orbedit::kOrbFileSize, '\x19'));
}

}  // namespace
}  // namespace nv::test
