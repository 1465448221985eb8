// The program run: options, front end, and a main screen that ends with Alt-X.
#include "shell/program.h"

#include <cstdio>

#include "platform/console.h"
#include "platform/cp866.h"
#include "platform/keys.h"
#include "platform/text_screen.h"

namespace nv::shell {

int RunNuvestra(std::vector<std::string> args) {
  plat::FrontEndOptions fe;
  if (auto err = plat::TakeFrontEndOptions(args, fe)) {
    std::fprintf(stderr, "nuvestra: %s\n", err->c_str());
    return plat::kExitUsage;
  }
  for (const auto& a : args) {
    if (a == "--help" || a == "-h") {
      std::printf("usage: nuvestra [options]\n%s", plat::FrontEndHelp().c_str());
      return 0;
    }
    if (a == "--version") {
      std::printf("nuvestra 3.0\n");
      return 0;
    }
  }
  std::string error;
  auto backend = plat::CreateBackend(fe, error);
  if (!backend) {
    std::fprintf(stderr, "nuvestra: %s\n", error.c_str());
    return 1;
  }
  plat::InstallBackend(std::move(backend));
  using namespace nv;
  plat::FillRect(1, 1, plat::kCols, plat::kRows, ' ', 0x07);
  plat::FastWrite("NUVESTRA"_cp, 1, 1, 0x70);
  for (;;) {
    if (plat::ReadKey() == key::AltX) {
      plat::FillRect(1, 1, plat::kCols, plat::kRows, ' ', 0x07);
      plat::ExitProgram(0);
    }
  }
}

}  // namespace nv::shell
