// The front-end part of --help names every picture mode the terminal front end accepts.
#include <gtest/gtest.h>

#include <string>

#include "platform/backend.h"

namespace nv::plat {
namespace {

TEST(FrontEndHelp, NamesEveryPictureModeOfTheTerminal) {
  const std::string help = FrontEndHelp();
  EXPECT_NE(help.find("NUVESTRA_GRAPHICS=text|blocks|sixel|kitty|iterm2"), std::string::npos) << help;
  EXPECT_NE(help.find("else text"), std::string::npos) << help;  // the mode where no picture can be shown
}

}  // namespace
}  // namespace nv::plat
