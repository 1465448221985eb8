// `--composite --database FILE`: the file named by the option or after the command, in CP866 or
// UTF-8, gives the same composite; the ways the file can be named wrongly.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "platform/files/cp866.h"
#include "platform/files/text_encoding.h"
#include "tests/batch/batch_run.h"

namespace nv::shell {
namespace {

class BatchDatabaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("nv_batch_database_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::string Write(const std::string& name, const std::string& bytes) {
    const std::string path = (dir_ / name).string();
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  std::filesystem::path dir_;
};

TEST_F(BatchDatabaseTest, EveryFormOfTheFileGivesTheSameComposite) {
  const std::string a = "Петров_Иван 1.3.2000.0:0000(10.0000,20.0000)", b = "Kraków_Jan 2.3.2000.0:0000";
  const std::string cp = Write("CP.DDD", cp866::FromUtf8(a) + "\r\n" + cp866::FromUtf8("Krakow_Jan 2.3.2000.0:0000") + "\r\n");
  const std::string files[] = {
      Write("U.DDD", a + "\n" + b + "\n"),
      Write("B.DDD", std::string(plat::kUtf8Bom) + a + "\r\n" + b),
  };
  const BatchRun expected = Batch({"--composite", cp, "--json"});
  ASSERT_EQ(expected.code, 0) << expected.err;
  EXPECT_EQ(Batch({"--composite", "--database", cp, "--json"}).out, expected.out);
  for (const std::string& f : files) {
    for (const auto& args : {std::vector<std::string>{"--composite", "--database", f, "--json"},
                             std::vector<std::string>{"--composite", "--json", "--database", f},
                             std::vector<std::string>{"--composite", f, "--json"}}) {
      const BatchRun r = Batch(args);
      ASSERT_EQ(r.code, 0) << f << ": " << r.err;
      EXPECT_EQ(r.out, expected.out) << f;
    }
  }
}

TEST_F(BatchDatabaseTest, TheFileNamedWronglyIsRefused) {
  const std::string f = Write("D.DDD", "A 1.3.2000.0:0000\r\n");
  struct Case {
    std::vector<std::string> args;
    const char* says;
  };
  const Case cases[] = {
      {{"--composite", f, "--database", f}, "give the database file once"},
      {{"--composite", "--database"}, "--database needs the name of a database file"},
      {{"--composite", "--lines", "1"}, "--composite needs a database file"},
      {{"--composite", "--database", (dir_ / "none").string()}, "cannot be read"},
      {{"--chart", "A 1.3.2000", "--database", f}, "--database"},  // an option of --composite alone
  };
  for (const auto& c : cases) {
    const BatchRun r = Batch(c.args);
    EXPECT_EQ(r.code, 2) << c.says;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    EXPECT_TRUE(r.out.empty()) << c.says;
  }
}

}  // namespace
}  // namespace nv::shell
