// The signal dispositions the programs take at start-up.
#include "platform/process_signals.h"

#include <csignal>

namespace nv::plat {

void FailWritesPastFileSizeLimit() {
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGXFSZ, &ignore, nullptr);
}

}  // namespace nv::plat
