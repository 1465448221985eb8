// The texts of the status lines; "\x01" marks where the key-name attribute starts and stops.
#include "shell/status_lines.h"

#include "platform/files/cp866.h"
#include "platform/text_screen.h"

namespace nv::shell {

// The literals are split before F2 and F4 because a hex escape swallows every hex digit after it:
// "\x01F2" would be read as one escape. The same holds before Alt, Delete and Esc in the other
// lines.
std::string_view MainTopLine() {
  return " \x01"
         "F2\x01-Включение \x01 F3\x01-Дата \x01"
         "F4\x01-Анализ \x01 F6\x01-Конфигурация \x01(Alt,Ctrl)F7\x01-Работа с Б.Д.  "_cp;
}

std::string_view MainBottomLine() {
  return "\x01"
         "Alt-F3\x01-Графика \x01Shift-F3\x01-Информ.Файл \x01"
         "F8\x01-Сохр.конфиг. \x01"
         "F1-\x01Подсказка \x01"
         "Alt-X\x01-Выход      "_cp;
}

std::string_view ObjectListBottomLine() {
  return " \x01Space\x01 - Пометка   \x01Insert\x01 - Станд. набор  \x01"
         "Delete\x01-Снять пометку  \x01"
         "Esc\x01 - Выход     "_cp;
}

// \x18 and \x19 are the up and down arrows of the text-mode font.
std::string_view FormBottomLine() {
  return "\x01\x18\x19\x01-Вверх-Вниз \x01<- ->\x01-Влево-Вправо \x01"
         "F2\x01-Поправка на Гринвич \x01"
         "F3\x01-Местное Время       "_cp;
}

void BlankTopLine() { plat::FillRect(1, 1, plat::kCols, 1, ' ', kStatusKeys); }

void WriteBottomLine(std::string_view flexText) {
  BlankTopLine();
  plat::FlexWrite(flexText, plat::kRows, 1, kStatusPlain, kStatusKeys);
}

// The bottom line has to come first: WriteBottomLine blanks row 1 and would wipe a top line
// already written.
void WriteMainStatusLines() {
  WriteBottomLine(MainBottomLine());
  plat::FlexWrite(MainTopLine(), 1, 1, kStatusPlain, kStatusKeys);
}

}  // namespace nv::shell
