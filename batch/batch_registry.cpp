// The list of batch commands and the reading of a batch command line: the command's name
// and record, the common options and the command's own ones.
#include "batch/batch_registry.h"

#include <algorithm>
#include <list>

#include "batch/batch_place.h"

namespace nv::shell {

namespace {

constexpr const char* kDatabaseOption = "--database";  // a per-record command over a database

// Filled while the program starts, before main; a list keeps the entries where they are.
std::list<BatchEntry>& Registry() {
  static std::list<BatchEntry> entries;
  return entries;
}

// The index of `word` among the command's own options, or -1.
int OwnOptionIndex(const BatchEntry& command, const std::string& word) {
  for (std::size_t k = 0; k < command.options.size(); ++k)
    if (command.options[k].name == word) return static_cast<int>(k);
  return -1;
}

// The commands that have `word` as an own option.
std::vector<const BatchEntry*> OwnersOf(const std::string& word) {
  std::vector<const BatchEntry*> owners;
  for (const BatchEntry* c : BatchCommands())
    if (OwnOptionIndex(*c, word) >= 0) owners.push_back(c);
  return owners;
}

// Whether a value follows `word` wherever it stands (a command's record, a common option's
// value, an own option's value).
bool TakesValue(const std::string& word) {
  if (const BatchEntry* c = FindBatchCommand(word)) return c->takesRecord;
  if (IsCommonOption(word)) return CommonOptionTakesValue(word);
  for (const BatchEntry* c : OwnersOf(word))
    if (c->options[static_cast<std::size_t>(OwnOptionIndex(*c, word))].takesValue) return true;
  return false;
}

// The first command named on the line, values skipped.
const BatchEntry* ChosenCommand(const std::vector<std::string>& args) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (const BatchEntry* c = FindBatchCommand(args[i])) return c;
    if (TakesValue(args[i])) ++i;
  }
  return nullptr;
}

std::string JoinedNames(const std::vector<std::string>& names) {
  std::string text;
  for (std::size_t k = 0; k < names.size(); ++k) {
    if (k > 0) text += k + 1 == names.size() ? " or " : ", ";
    text += names[k];
  }
  return text;
}

// "--step and --count belong to --ephemeris": an option given to a command it is not for.
std::string ForeignOptionText(const std::string& option) {
  const std::vector<const BatchEntry*> owners = OwnersOf(option);
  if (owners.size() == 1) {
    const auto& opts = owners[0]->options;
    std::string names;
    for (std::size_t k = 0; k < opts.size(); ++k) {
      if (k > 0) names += k + 1 == opts.size() ? " and " : ", ";
      names += opts[k].name;
    }
    return names + (opts.size() == 1 ? " belongs to " : " belong to ") + owners[0]->name;
  }
  std::string names;
  for (std::size_t k = 0; k < owners.size(); ++k) {
    if (k > 0) names += k + 1 == owners.size() ? " and " : ", ";
    names += owners[k]->name;
  }
  return option + " belongs to " + names;
}

// Whether the line gives the moment as local time, so that the record may be left out.
bool HasLocalMoment(const std::vector<std::string>& args) {
  return std::find(args.begin(), args.end(), "--local") != args.end();
}

}  // namespace

const BatchEntry* RegisterBatchCommand(BatchEntry entry) {
  Registry().push_back(std::move(entry));
  return &Registry().back();
}

void UnregisterBatchCommand(const BatchEntry* entry) {
  Registry().remove_if([entry](const BatchEntry& e) { return &e == entry; });
}

std::vector<const BatchEntry*> BatchCommands() {
  std::vector<const BatchEntry*> list;
  for (const BatchEntry& e : Registry()) list.push_back(&e);
  std::stable_sort(list.begin(), list.end(), [](const BatchEntry* a, const BatchEntry* b) { return a->name < b->name; });
  return list;
}

const BatchEntry* FindBatchCommand(const std::string& name) {
  for (const BatchEntry& e : Registry())
    if (e.name == name) return &e;
  return nullptr;
}

bool IsBatchCommand(const std::vector<std::string>& args) {
  return std::any_of(args.begin(), args.end(), [](const std::string& a) { return FindBatchCommand(a) != nullptr; });
}

BatchLine ReadBatchLine(const std::vector<std::string>& args) {
  BatchLine line;
  const BatchEntry* chosen = ChosenCommand(args);
  if (!chosen) {
    std::vector<std::string> names;
    for (const BatchEntry* c : BatchCommands()) names.push_back(c->name + (c->takesRecord ? " RECORD" : ""));
    line.error = "give " + JoinedNames(names);
    return line;
  }
  line.command = chosen;
  line.reader = chosen->start();
  const BatchEntry* named = nullptr;  // the command word met so far
  std::optional<std::string> foreign;  // the first option of another command
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (const BatchEntry* c = FindBatchCommand(a)) {
      if (named) {
        line.error = named == c ? "give " + a + " once" : "give either " + named->name + " or " + a + ", once";
        return line;
      }
      named = c;
      if (!c->perRecord && OwnOptionIndex(*c, kDatabaseOption) < 0 &&
          std::find(args.begin(), args.end(), kDatabaseOption) != args.end()) {
        std::vector<std::string> perRecord;
        for (const BatchEntry* e : BatchCommands())
          if (e->perRecord) perRecord.push_back(e->name);
        line.error = c->name + " runs for one record: " + kDatabaseOption + " is for " + JoinedNames(perRecord);
        return line;
      }
      if (!c->modeWords.empty()) {
        if (i + 1 >= args.size()) {
          line.error = a + " needs " + c->modeWords + " and a record";
          return line;
        }
        if ((line.error = line.reader.mode(args[++i]))) return line;
      }
      if (c->takesRecord) {
        // With --local (and --place), or the option that stands for the record, the record
        // may be left out: the next word is an option.
        const bool optionFollows =
            i + 1 < args.size() && (IsCommonOption(args[i + 1]) || OwnOptionIndex(*c, args[i + 1]) >= 0 ||
                                    (c->perRecord && args[i + 1] == kDatabaseOption));
        const bool recordElsewhere =
            (!c->recordInstead.empty() && std::find(args.begin(), args.end(), c->recordInstead) != args.end()) ||
            (c->perRecord && std::find(args.begin(), args.end(), kDatabaseOption) != args.end());
        if (optionFollows && (HasLocalMoment(args) || recordElsewhere)) continue;
        if (i + 1 >= args.size() || optionFollows) {
          line.error = a + " needs " +
                       (c->recordWord.empty() ? "a record, e.g. \"Name 12.3.1973.21:4324(55.45,37.35)\"" : c->recordWord);
          return line;
        }
        line.common.record = args[++i];
      }
      continue;
    }
    if (chosen->perRecord && a == kDatabaseOption) {
      if (i + 1 >= args.size() || args[i + 1].empty()) {
        line.error = std::string(kDatabaseOption) + " needs a database file of records (- for standard input)";
        return line;
      }
      line.common.database = args[++i];
      continue;
    }
    CommonOptionRead common = ReadCommonOption(args, i, line.common);
    if (common.use == CommonOptionUse::Wrong) {
      line.error = common.error;
      return line;
    }
    if (common.use == CommonOptionUse::Taken) continue;
    if (int k = OwnOptionIndex(*chosen, a); k >= 0) {
      std::string value;
      if (chosen->options[static_cast<std::size_t>(k)].takesValue && i + 1 < args.size()) value = args[++i];
      if (auto problem = line.reader.take(static_cast<std::size_t>(k), value)) {
        line.error = problem;
        return line;
      }
      continue;
    }
    if (!OwnersOf(a).empty()) {
      if (!foreign) foreign = a;
      if (TakesValue(a)) ++i;
      continue;
    }
    line.error = "unknown option \"" + a + "\" (see --help)";
    return line;
  }
  if (foreign) {
    line.error = ForeignOptionText(*foreign);
    return line;
  }
  // A command whose word is not a record (a database file) has no place to replace.
  if (!chosen->recordWord.empty() && (line.common.place || line.common.local || line.common.zone)) {
    line.error = chosen->name + " takes no --place, --local or --zone: its charts have no place";
    return line;
  }
  if (line.common.database && !line.common.record.empty()) {
    line.error = "give either a record or " + std::string(kDatabaseOption) + " FILE";
    return line;
  }
  if (line.common.database && (line.common.place || line.common.local || line.common.zone || line.common.at)) {
    line.error = std::string(kDatabaseOption) + " takes each moment and place from its record: leave out --place, --local, --at and --zone";
    return line;
  }
  if (line.common.format == BatchFormat::Ics && !chosen->writesCalendar) {
    std::vector<std::string> writers;
    for (const BatchEntry* c : BatchCommands())
      if (c->writesCalendar) writers.push_back(c->name);
    line.error = "--format ics is written by " + JoinedNames(writers) + " only";
    return line;
  }
  if ((line.error = ResolveBatchPlace(line.common))) return line;
  line.error = line.reader.check(line.common);
  return line;
}

std::string BatchHelp() {
  std::string text = "Batch use (no screen; the moment of RECORD is Greenwich time):\n";
  for (const BatchEntry* c : BatchCommands()) text += c->usage;
  std::vector<std::string> perRecord;
  for (const BatchEntry* c : BatchCommands())
    if (c->perRecord) perRecord.push_back(c->name);
  if (!perRecord.empty())
    text += "  " + JoinedNames(perRecord) +
            "\n      take " + std::string(kDatabaseOption) +
            " FILE in place of RECORD: every record of the database FILE (CP866 or\n"
            "      UTF-8; - for standard input) in turn, as it is read, one result each; with --json one\n"
            "      line per record (JSON Lines) that names its line (\"line\":N) or says why the record\n"
            "      could not be used (\"error\"); such a record makes the exit status 1, the run goes on\n";
  text += CommonOptionsHelp();
  text += "  Exit status: 0 done, 1 the output cannot be written, 2 bad options or record.\n";
  return text;
}

}  // namespace nv::shell
