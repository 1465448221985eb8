// The batch commands of the command line (`nuvestra --chart RECORD ...`), each registered
// from its own file.
//
// To add a command, write batch/batch_NAME.cpp (no other file needs an edit: the batch's
// objects are all linked into every program, see CMakeLists.txt). In it: a struct of the
// command's own options, a reader per option, an optional check of the whole line, the run,
// and one registration at namespace scope:
//
//   struct HoursOptions { long days = 1; };
//   std::optional<std::string> ReadDays(HoursOptions& o, const std::string& v) {
//     if (!ReadBatchWhole(v, o.days) || o.days < 1) return "--days needs a whole number from 1";
//     return std::nullopt;
//   }
//   int RunHours(Program& program, const BatchCommonOptions& common, const HoursOptions& own,
//                std::ostream& out, std::ostream& err) { ... return 0; }
//   const BatchRegistration kHours{BatchCommand<HoursOptions>{
//       .name = "--hours",
//       .options = {{"--days", "N", ReadDays}},
//       .usage = "  nuvestra --hours \"RECORD\" [--days N]\n"
//                "      the planetary hours of the record's day and the next N-1 days\n",
//       .run = RunHours}};
//
// The common options of batch_options.h (the record after the command's name, --json and
// --format, the engine settings) are read for every command and applied to the program's
// settings before its run (the program object of shell/program.h, started as the screens
// start it, is the run's first argument); a command refuses a format it cannot write in its check. An own option's
// name may be shared with other commands (as a switch in all or with a value in all) but not
// with a common option; a missing value reaches its reader as an empty text. `--help` shows
// the usage texts in the order of the names. The run returns the exit status (0 done, 1 output
// failed, plat::kExitUsage for a record that cannot be used) and writes its complaints,
// prefixed "nuvestra: ", to `err`. batch_record.h reads the record into a moment and a place
// and sets up the batch slot; batch_output.h writes charts and rows.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "batch/batch_options.h"
#include "shell/program.h"
#include "shell/text_appender.h"

namespace nv::shell {

// One use of the chosen command while its line is read: its own options in the order given,
// the check of the whole line, then the run.
struct BatchReader {
  std::function<std::optional<std::string>(std::size_t option, const std::string& value)> take;
  std::function<std::optional<std::string>(const std::string& word)> mode;  // the word before the record
  std::function<std::optional<std::string>(const BatchCommonOptions&)> check;
  std::function<int(Program&, const BatchCommonOptions&, std::ostream& out, std::ostream& err)> run;
  // The run for one record appended to a text, safe to call from several threads at once (see
  // BatchCommand::runOne); empty when the command has none.
  std::function<int(const Program&, const BatchCommonOptions&, TextAppender& out, std::ostream& err)> runOne;
};

struct BatchOptionName {
  std::string name;  // "--step"
  bool takesValue = false;
};

// A registered command as the parser and --help see it.
struct BatchEntry {
  std::string name;          // "--chart"
  bool takesRecord = true;   // the next word is the record
  std::string recordWord;    // what that word is, when not a record: "a database file"
  std::string recordInstead; // an own option that may stand for the record ("--database")
  bool perRecord = false;    // one result per record: may run over a database (--database FILE)
  bool writesCalendar = false;  // --format ics is the command's
  std::string modeWords;        // not empty: a word of these ("solar|lunar") comes before the record
  std::vector<BatchOptionName> options;
  std::string usage;         // the lines of --help, each ending in '\n'
  std::function<BatchReader()> start;
};

// Every registered command, in the order of their names.
std::vector<const BatchEntry*> BatchCommands();
const BatchEntry* FindBatchCommand(const std::string& name);
const BatchEntry* RegisterBatchCommand(BatchEntry entry);
void UnregisterBatchCommand(const BatchEntry* entry);

template <class Own>
struct BatchOption {
  const char* name;   // "--step"
  const char* value;  // its value in the usage ("DAYS"), or "" for a switch
  std::optional<std::string> (*read)(Own& own, const std::string& value);
};

template <class Own>
struct BatchCommand {
  std::string name{};
  bool takesRecord = true;
  std::string recordWord{};  // names the next word in the message when it is missing (default: a record)
  std::string recordInstead{};
  bool perRecord = false;
  bool writesCalendar = false;  // it writes --format ics; every other command is refused it
  std::string modeWords{};      // "solar|lunar": the word before the record, read by `mode`
  std::optional<std::string> (*mode)(Own& own, const std::string& word) = nullptr;
  std::vector<BatchOption<Own>> options{};
  std::string usage{};
  std::optional<std::string> (*check)(const BatchCommonOptions& common, const Own& own) = nullptr;
  int (*run)(Program& program, const BatchCommonOptions& common, const Own& own, std::ostream& out,
             std::ostream& err) = nullptr;
  // For a per-record command, optionally: what run writes for common.record, appended to
  // `out` (nothing when it fails), safe to call from several threads at once (it reads the
  // program's settings and tables and changes nothing in it), so that a database's records are
  // computed side by side.
  int (*runOne)(const Program& program, const BatchCommonOptions& common, const Own& own, TextAppender& out,
                std::ostream& err) = nullptr;
};

// Registers a command for the lifetime of the object: a namespace-scope object of its file
// registers it when the program starts.
class BatchRegistration {
 public:
  BatchRegistration(const BatchRegistration&) = delete;
  BatchRegistration& operator=(const BatchRegistration&) = delete;
  ~BatchRegistration() { UnregisterBatchCommand(entry_); }

  template <class Own>
  explicit BatchRegistration(BatchCommand<Own> command) {
    BatchEntry e;
    e.name = std::move(command.name);
    e.takesRecord = command.takesRecord;
    e.recordWord = std::move(command.recordWord);
    e.recordInstead = std::move(command.recordInstead);
    e.perRecord = command.perRecord;
    e.writesCalendar = command.writesCalendar;
    e.modeWords = std::move(command.modeWords);
    e.options.reserve(command.options.size());
    for (const auto& o : command.options) e.options.push_back({o.name, o.value[0] != '\0'});
    e.usage = std::move(command.usage);
    // The reader needs the command's functions only: its texts stay in the entry, made once
    // when the program starts.
    struct Functions {
      std::vector<std::optional<std::string> (*)(Own& own, const std::string& value)> reads;
      decltype(command.mode) mode;
      decltype(command.check) check;
      decltype(command.run) run;
      decltype(command.runOne) runOne;
    };
    Functions f{{}, command.mode, command.check, command.run, command.runOne};
    f.reads.reserve(command.options.size());
    for (const auto& o : command.options) f.reads.push_back(o.read);
    e.start = [f = std::move(f)] {
      auto own = std::make_shared<Own>();
      BatchReader r;
      r.take = [own, reads = f.reads](std::size_t option, const std::string& value) { return reads[option](*own, value); };
      r.mode = [own, mode = f.mode](const std::string& word) -> std::optional<std::string> {
        return mode ? mode(*own, word) : std::nullopt;
      };
      r.check = [own, check = f.check](const BatchCommonOptions& common) -> std::optional<std::string> {
        return check ? check(common, *own) : std::nullopt;
      };
      r.run = [own, run = f.run](Program& program, const BatchCommonOptions& common, std::ostream& out,
                                 std::ostream& err) { return run(program, common, *own, out, err); };
      if (f.runOne)
        r.runOne = [own, runOne = f.runOne](const Program& program, const BatchCommonOptions& common, TextAppender& out,
                                            std::ostream& err) { return runOne(program, common, *own, out, err); };
      return r;
    };
    entry_ = RegisterBatchCommand(std::move(e));
  }

 private:
  const BatchEntry* entry_ = nullptr;
};

// A command line read whole: the chosen command with its own options taken, the common options.
struct BatchLine {
  std::optional<std::string> error;  // for the user, when the line cannot be run
  const BatchEntry* command = nullptr;
  BatchCommonOptions common;
  BatchReader reader;
};

// Whether the arguments name a batch command at all.
bool IsBatchCommand(const std::vector<std::string>& args);
// Reads the command line: the command may stand anywhere in it.
BatchLine ReadBatchLine(const std::vector<std::string>& args);
// The help text of every command and the common options.
std::string BatchHelp();

}  // namespace nv::shell
