// The console: keys, waits, tones and the end of the program, through the installed front end.
// Without a front end (unit tests) keys come only from PushKeys, and reading one more key than
// was pushed throws NoMoreKeys instead of waiting for ever.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <stdexcept>

#include "platform/backend.h"

namespace nv::plat {

struct NoMoreKeys : std::runtime_error {
  NoMoreKeys() : std::runtime_error("no key waiting and no front end to read one from") {}
};

void InstallBackend(std::unique_ptr<Backend> backend);
Backend* CurrentBackend();

// Shows the current screen through the front end (the kit's writes are to memory).
void Refresh();
// Whether a key is waiting (shows the screen first).
bool KeyPressed();
// Waits for a key and returns its code (scan code × 256 + character).
std::uint16_t ReadKey();
// Discards all waiting keys.
void FlushKeys();
// The program waits for a key: hand the processor back for up to ms milliseconds.
void WaitForKey(int ms);
// Keys put before everything the front end delivers (tests, and commands that feed keys).
void PushKeys(std::initializer_list<std::uint16_t> keys);
void PushKey(std::uint16_t key);

void Delay(int ms);
void Tone(int hz, int ms);

// An estimate of the free memory in bytes (shown on the main screen).
long long FreeMemory();

// Ends the program: the front end is shut down (terminal restored), then exit(code).
[[noreturn]] void ExitProgram(int code);
// Shuts the front end down without exiting (for the paths that exit on their own).
void ShutdownBackend();

// Puts the console back to its start-up state (tests).
void ResetConsole();

}  // namespace nv::plat
