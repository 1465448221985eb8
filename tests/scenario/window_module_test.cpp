// The window front end is a module the programs load only when the window is chosen: the
// programs themselves do not need SDL2, and each program resolves what the module takes from it.
#ifdef NV_HAVE_SDL
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "run_script.h"

namespace nv::test {
namespace {

// What a shell command writes on standard output (and standard error, when it says 2>&1).
std::string OutputOf(const std::string& command) {
  std::string out;
  FILE* p = popen(command.c_str(), "r");
  if (!p) return out;
  char buf[4096];
  for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
  pclose(p);
  return out;
}

TEST(WindowModule, TheProgramsDoNotLoadSdlAtStartUp) {
  for (const char* exe : {NV_NUVESTRA_EXE, NV_ORBEDIT_EXE}) {
    std::string libs = OutputOf("ldd " + ShellQuote(exe));
    ASSERT_NE(libs.find("libc.so"), std::string::npos) << exe << "\n" << libs;
    EXPECT_EQ(libs.find("SDL"), std::string::npos) << exe << "\n" << libs;
  }
}

TEST(WindowModule, EachProgramLoadsTheModuleWhenTheWindowIsAskedFor) {
  // SDL's X11 driver without a display: the module loads (every name it takes from the program
  // is there), and only opening the window fails.
  for (const char* exe : {NV_NUVESTRA_EXE, NV_ORBEDIT_EXE}) {
    std::string said = OutputOf("cd /tmp && env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 "
                                "ASAN_OPTIONS=detect_leaks=0 " +
                                ShellQuote(exe) + " --backend window </dev/null 2>&1; echo \"exit $?\"");
    EXPECT_NE(said.find("cannot open a window"), std::string::npos) << exe << "\n" << said;
    EXPECT_EQ(said.find("cannot load the window front end"), std::string::npos) << exe << "\n" << said;
    EXPECT_NE(said.find("exit 1"), std::string::npos) << exe << "\n" << said;
  }
}

TEST(WindowModule, WithoutADisplayOnlyTheProgramSpeaks) {
  // SDL's own choice of driver, no display and no runtime directory: the libraries' complaints
  // stay off the terminal; the program's one line says what is wrong.
  for (const char* exe : {NV_NUVESTRA_EXE, NV_ORBEDIT_EXE}) {
    const std::string name = std::filesystem::path(exe).filename().string();
    std::string said = OutputOf("cd /tmp && env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER "
                                "ASAN_OPTIONS=detect_leaks=0 " +
                                ShellQuote(exe) + " --backend window </dev/null 2>&1; echo \"exit $?\"");
    EXPECT_EQ(said, name + ": cannot open a window: no display to show it on (is DISPLAY set?)\nexit 1\n") << said;
  }
}

}  // namespace
}  // namespace nv::test
#endif
