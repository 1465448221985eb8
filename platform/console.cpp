// The console: key queue, waits and tones through the installed front end.
#include "platform/console.h"

#include "state/program_reset.h"

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <string>

namespace nv::plat {

namespace {
constexpr int kKeyWaitMs = 1000;  // the longest sleep of a screen waiting for a key

struct ConsoleState {
  std::unique_ptr<Backend> backend;
  std::deque<std::uint16_t> pushed;
  bool shutDown = false;
};
ConsoleState& K() {
  static ConsoleState k;
  return k;
}
}  // namespace

void InstallBackend(std::unique_ptr<Backend> backend) {
  K().backend = std::move(backend);
  K().shutDown = false;
}
Backend* CurrentBackend() { return K().backend.get(); }

void Refresh() {
  if (K().backend) K().backend->Present();
}

bool KeyPressed() {
  if (!K().pushed.empty()) return true;
  if (!K().backend) return false;
  K().backend->Present();
  if (auto k = K().backend->PollKey()) {
    K().pushed.push_back(*k);
    return true;
  }
  return false;
}

std::uint16_t ReadKey() {
  while (!KeyPressed()) {
    if (!K().backend) throw NoMoreKeys();
    // Nothing on a screen that only waits for a key changes by itself: the wait ends with the
    // key (or a resize, a window event), and at the latest after a second.
    K().backend->WaitForInput(kKeyWaitMs);
  }
  std::uint16_t k = K().pushed.front();
  K().pushed.pop_front();
  return k;
}

void FlushKeys() {
  K().pushed.clear();
  if (K().backend) K().backend->DiscardTypedKeys();
}

void WaitForKey(int ms) {
  if (K().backend)
    K().backend->WaitForInput(ms);
  else if (K().pushed.empty())
    throw NoMoreKeys();
}

void PushKeys(std::initializer_list<std::uint16_t> keys) {
  for (auto k : keys) K().pushed.push_back(k);
}
void PushKey(std::uint16_t key) { K().pushed.push_back(key); }

void Delay(int ms) {
  if (K().backend)
    K().backend->Pause(ms);
  else if (ClockIsVirtual())
    AdvanceClock(ms);
}

void Tone(int hz, int ms) {
  if (K().backend) K().backend->Tone(hz, ms);
}

long long FreeMemory() {
  std::ifstream in("/proc/meminfo");
  std::string name;
  long long value = 0;
  std::string unit;
  while (in >> name >> value >> unit)
    if (name == "MemAvailable:") return value * 1024;
  return 0;
}

void ShutdownBackend() {
  if (K().backend && !K().shutDown) {
    K().shutDown = true;
    K().backend->Shutdown();
  }
}

void ExitProgram(int code) {
  ShutdownBackend();
  std::fflush(stdout);
  std::exit(code);
}

void ResetConsole() {
  K().pushed.clear();
  K().backend.reset();
  K().shutDown = false;
}

namespace {
const state::ResetRegistration kStateReset{"console", ResetConsole};
}  // namespace

}  // namespace nv::plat
