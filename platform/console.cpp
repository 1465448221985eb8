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
ConsoleState& TheConsoleState() {
  static ConsoleState k;
  return k;
}
}  // namespace

void InstallBackend(std::unique_ptr<Backend> backend) {
  TheConsoleState().backend = std::move(backend);
  TheConsoleState().shutDown = false;
}
Backend* CurrentBackend() { return TheConsoleState().backend.get(); }

void Refresh() {
  if (TheConsoleState().backend) TheConsoleState().backend->Present();
}

bool KeyPressed() {
  if (!TheConsoleState().pushed.empty()) return true;
  if (!TheConsoleState().backend) return false;
  TheConsoleState().backend->Present();
  if (auto k = TheConsoleState().backend->PollKey()) {
    TheConsoleState().pushed.push_back(*k);
    return true;
  }
  return false;
}

std::uint16_t ReadKey() {
  while (!KeyPressed()) {
    if (!TheConsoleState().backend) throw NoMoreKeys();
    // Nothing on a screen that only waits for a key changes by itself: the wait ends with the
    // key (or a resize, a window event), and at the latest after a second.
    TheConsoleState().backend->WaitForInput(kKeyWaitMs);
  }
  std::uint16_t k = TheConsoleState().pushed.front();
  TheConsoleState().pushed.pop_front();
  return k;
}

void FlushKeys() {
  TheConsoleState().pushed.clear();
  if (TheConsoleState().backend) TheConsoleState().backend->DiscardTypedKeys();
}

void WaitForKey(int ms) {
  if (TheConsoleState().backend)
    TheConsoleState().backend->WaitForInput(ms);
  else if (TheConsoleState().pushed.empty())
    throw NoMoreKeys();
}

void PushKeys(std::initializer_list<std::uint16_t> keys) {
  for (auto k : keys) TheConsoleState().pushed.push_back(k);
}
void PushKey(std::uint16_t key) { TheConsoleState().pushed.push_back(key); }

void Delay(int ms) {
  if (TheConsoleState().backend)
    TheConsoleState().backend->Pause(ms);
  else if (ClockIsVirtual())
    AdvanceClock(ms);
}

void Tone(int hz, int ms) {
  if (TheConsoleState().backend) TheConsoleState().backend->Tone(hz, ms);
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
  if (TheConsoleState().backend && !TheConsoleState().shutDown) {
    TheConsoleState().shutDown = true;
    TheConsoleState().backend->Shutdown();
  }
}

void ExitProgram(int code) {
  ShutdownBackend();
  std::fflush(stdout);
  std::exit(code);
}

void ResetConsole() {
  TheConsoleState().pushed.clear();
  TheConsoleState().backend.reset();
  TheConsoleState().shutDown = false;
}

namespace {
const state::ResetRegistration kStateReset{"console", ResetConsole};
}  // namespace

}  // namespace nv::plat
