// Fuzz target: the key script of the headless front end. A script that is taken holds only
// what its lines say: written out again item by item, it reads back to the same items.
#include <cstdio>

#include "platform/headless/key_script.h"
#include "tools/fuzz/fuzz_support.h"

namespace nv::fuzz::key_script {

std::string Written(const std::vector<plat::ScriptItem>& items) {
  std::string s;
  char line[64];
  for (const plat::ScriptItem& item : items) {
    switch (item.kind) {
      case plat::ScriptItem::Kind::Key: std::snprintf(line, sizeof line, "key 0x%04X\n", item.key); s += line; break;
      case plat::ScriptItem::Kind::Idle: std::snprintf(line, sizeof line, "idle %.17g\n", item.seconds); s += line; break;
      case plat::ScriptItem::Kind::Dump: s += "dump " + item.name + "\n"; break;
    }
  }
  return s;
}

}  // namespace nv::fuzz::key_script

NV_FUZZ_TARGET(key_script) {
  using namespace nv;
  std::string error;
  auto items = plat::ParseKeyScript(fuzz::AsText(data, size), error);
  if (!items) {
    NV_FUZZ_CHECK(error.rfind("key script line ", 0) == 0);
    return 0;
  }
  for (const plat::ScriptItem& item : *items) {
    NV_FUZZ_CHECK(item.line >= 1);
    if (item.kind == plat::ScriptItem::Kind::Dump)
      NV_FUZZ_CHECK(!item.name.empty() && item.name.find_first_of(std::string_view("/\0\n", 3)) == std::string::npos &&
                    item.name.find("..") == std::string::npos);
    if (item.kind == plat::ScriptItem::Kind::Idle) NV_FUZZ_CHECK(item.seconds >= 0 && item.seconds <= 86400.0 * 366);
  }
  std::string again = fuzz::key_script::Written(*items);
  auto reread = plat::ParseKeyScript(again, error);
  NV_FUZZ_CHECK(reread && reread->size() == items->size());
  for (std::size_t i = 0; i < items->size(); ++i) {
    const plat::ScriptItem &a = (*items)[i], &b = (*reread)[i];
    NV_FUZZ_CHECK(a.kind == b.kind && a.key == b.key && a.name == b.name && a.seconds == b.seconds);
  }
  return 0;
}
