// Commands not built yet: each returns at once (or reports "nothing done"). Delete a function
// here when its own file implements it.
#include "shell/later_commands.h"

namespace nv::shell {

void ReleaseAspectList() {}
void LoadOrbTable() {}
void InitGraphics() {}
void LoadGlyphs() {}

void ClearRecordList() {}
bool SetEntryFromSlot(int, int) { return false; }
bool AddEntryFromSlot(int) { return false; }
bool LoadEntryIntoSlot(int, int) { return false; }
bool EntryEpochT(int, double&) { return false; }
void PutEntryOnSlot(int) {}
void MoveCursor(int) {}
void ToggleMark() {}
void MarkAll() {}
void UnmarkAll() {}
void DeleteEntry(int) {}
void DeleteMarked() {}
void DeleteAll() {}
void ClampCursor() {}
void DrawRecordList() {}
int ListCursor() { return 1; }
std::string EntryText(int) { return {}; }
void ResetFilePickPosition() {}
void TakeDatabaseRecord() {}
void AddSlotToDatabase() {}
void ChooseDatabaseFile() {}
bool PickFileWithMask(std::string_view, std::string&) { return false; }

void ObjectList(bool, bool, int, int, int, int, int, std::string_view,
                std::array<std::uint8_t, kObjectCount>&) {}
void AspectSetList() {}
void TransitStepMenu(double&) {}
void RadixStepMenu(double&) {}

void ChartScreen(int) {}
void ShowHarmonicChart(int) {}
void ReportFile(const std::string&) {}
void HoffTable(int, int, std::FILE*) {}
void AspectTable(int, int) {}
void MidpointTable(int, int) {}
void LoadParsFile(const std::string&) {}
void ParsGraphic() {}
void ReleaseParsEntries() {}

void ChooseUnfoldKinds(int) {}
void UnfoldScan() {}
void TimeDifference() {}
void Composite() {}
void Rectification() {}
void PlanetaryHours(double, double, double) {}
void LunarDays(double, double, double) {}

}  // namespace nv::shell
