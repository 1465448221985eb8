// Fuzz target: the 227 bytes of Nuvestra.cfg. Whatever the record holds, the settings it leaves
// are ones the program can take, and what F8 then writes reads back without a complaint.
#include <algorithm>

#include "engine/chart_slot.h"
#include "settings/settings.h"
#include "shell/config_file.h"
#include "shell/program.h"
#include "shell/program.h"
#include "tools/fuzz/fuzz_support.h"

using nv::engine::ChartSlot;

NV_FUZZ_TARGET(config_file) {
  using namespace nv;
  const shell::ProgramOwner program = shell::MakeProgram();
  shell::ConfigRecord record{};
  std::copy_n(data, std::min(size, record.size()), record.begin());
  (void)shell::ApplyConfiguration(*program, record);

  const Settings& s = program->settings;
  NV_FUZZ_CHECK(s.HouseSystem <= 7 && s.SearchCycles >= 1 && s.SearchCycles <= 9);
  NV_FUZZ_CHECK(s.BufferDir.size() <= 79 && s.DatabaseFile.size() <= 79);
  NV_FUZZ_CHECK(s.ZoneHours >= -24 && s.ZoneHours <= 24);
  NV_FUZZ_CHECK(s.NextHouseDegrees >= -1 && s.NextHouseDegrees <= 10);
  const ChartSlot& radix = program->slots[1];
  NV_FUZZ_CHECK(radix.Latitude >= -90 && radix.Latitude <= 90);
  NV_FUZZ_CHECK(radix.Longitude >= -180 && radix.Longitude <= 180);
  for (std::uint8_t on : radix.ObjectOn) NV_FUZZ_CHECK(on == 0 || on == 1 || on == 9 || on == 17);

  shell::ConfigRecord saved{};
  NV_FUZZ_CHECK(shell::EncodeConfiguration(*program, saved));
  NV_FUZZ_CHECK(shell::ApplyConfiguration(*program, saved).empty());
  shell::ConfigRecord savedAgain{};
  NV_FUZZ_CHECK(shell::EncodeConfiguration(*program, savedAgain) && savedAgain == saved);
  return 0;
}
