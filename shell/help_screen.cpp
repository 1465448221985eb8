// HelpScreen: the keys of the main screen and of the chart screen on one framed page.
#include "shell/help_screen.h"

#include <cstdint>
#include <string_view>

#include "platform/console.h"
#include "platform/files/cp866.h"
#include "platform/keys.h"
#include "platform/palette.h"
#include "platform/text_screen.h"

namespace nv::shell {

namespace {

// Draws one fixed page of key descriptions over the whole screen and puts the former contents back
// afterwards. The text lies in a table whose lines carry their own position and colour, so a
// changed description needs only a changed table line. HelpScreen paints from back to front: the
// fill, the frame, the table, then the atlas line on the frame itself.
constexpr std::uint8_t kHelpAttr = plat::palette::kYellowOnBlue;        // the page and the frame
constexpr std::uint8_t kTitleAttr = plat::palette::kWhiteOnBlue;        // the title and the database heading
constexpr std::uint8_t kGraphicAttr = plat::palette::kLightCyanOnBlue;  // the keys of the chart screen

// One piece of text at a fixed place, counted from 1. Nothing wraps or cuts it here, so it has to
// fit between the sides of the frame: the F1 line of the chart screen has 76 characters from
// column 2 and ends at column 77.
struct HelpLine {
  int row, col;
  std::uint8_t attr;
  std::string_view text;
};

// "\x18\x19" are the arrows up and down; the "е" of "Deletе" is a Cyrillic letter.
constexpr HelpLine kHelpLines[] = {
    {2, 5, kHelpAttr, "F3     - Задание  даты,времени и места рождения для радикальной карты"_cp},
    {3, 5, kHelpAttr, "F2     - Задание  астрологических об\"ектов,включенных в радикальную карту"_cp},
    {4, 5, kHelpAttr, "Alt-F2 - Задание  используемых аспектов (Space-Включение аспекта)"_cp},
    {5, 5, kHelpAttr, "Alt-F3 - Построение графического изображения карты"_cp},
    {6, 3, kGraphicAttr, "(В графическом режиме: S-картинки карты в PNG, SVG и PDF в каталог отчетов; и"_cp},
    {7, 2, kGraphicAttr, "F1-Листание в окне положений радикальных обектов Ctrl-F1 - очистить это окно"_cp},
    {8, 2, kGraphicAttr, "F2-Листание в окне положений транзитных  обектов Ctrl-F2 - очистить это окно"_cp},
    {9, 2, kGraphicAttr, "F3-Листание в окне радикальных аспектов          Ctrl-F3 - очистить это окно"_cp},
    {10, 2, kGraphicAttr, "F4-Листание в окне всех аспектов                 Ctrl-F4 - очистить это окно)"_cp},
    {11, 5, kHelpAttr, "F6     - Конфигурирование программы"_cp},
    {12, 5, kHelpAttr, "F8     - Сохранение конфигурации в файл"_cp},
    {13, 5, kHelpAttr, "F4     - Анализ карты (и далее по пунктам меню)"_cp},
    {14, 25, kTitleAttr, "РАБОТА С БАЗАМИ ДАННЫХ:"_cp},
    {15, 5, kHelpAttr, "Ctrl-F7- Выбор файла Базы Данных (в CP866 или в UTF-8)"_cp},
    {16, 5, kHelpAttr, "F7     - Взять запись из текущего файла Базы Данных "_cp},
    {17, 5, kHelpAttr, "Alt-F7 - Занести запись в текущий файл Базы Данных "_cp},
    {18, 5, kHelpAttr, "\x18\x19     - Перемещение указателя по оперативной Базе Данных "_cp},
    {19, 5, kHelpAttr, "Enter  - Поместить запись,на которой установлен указатель на место радикса"_cp},
    {20, 2, kHelpAttr, "(Радикс всегда занимает 1-ю позицию).Далее можете построить карту (Alt-F3)"_cp},
    {21, 5, kHelpAttr, "Ctrl-Enter-Поместить запись,на которой установлен указатель на транзит"_cp},
    {22, 2, kHelpAttr, "(Транзит занимает 2-ю позицию).Наложение карт F4(Анализ)->Разворот->Графика"_cp},
    {23, 5, kHelpAttr, "Space-Пометить запись, Deletе-уничтожить записи оперативной БД"_cp},
    {24, 5, kHelpAttr, "\"H\"-Планетарные часы \"L\"-Лунные дни \"P\"-Разница во времени"_cp},
};

// The blanks at both ends set the words off from the frame line they interrupt.
constexpr std::string_view kAtlasHelpText = " F3,F4 - атлас мест: широта, долгота и поправка по названию "_cp;
// The leading blank falls on column 4, so the words begin at column 5, in line with the main key
// descriptions above.
constexpr int kAtlasHelpColumn = 4;

}  // namespace

void HelpScreen() {
  auto saved = plat::SaveRect(1, 1, plat::kCols, plat::kRows);
  // Leaves before anything is drawn, since without the copy the main screen could not be put back.
  if (!saved) return;
  // The fill must come before the frame and the text, which it would otherwise wipe out.
  plat::FillRect(1, 1, plat::kCols, plat::kRows, ' ', kHelpAttr);
  plat::DrawFrame(1, 1, plat::kCols, plat::kRows, kHelpAttr, kTitleAttr,
                  "Астрологический процессор NUVESTRA версия 3.0"_cp, plat::FrameStyle::Double);
  for (const HelpLine& l : kHelpLines) plat::FastWrite(l.text, l.row, l.col, l.attr);
  // The atlas of places, in the free bottom line of the frame.
  plat::FastWrite(kAtlasHelpText, plat::kRows, kAtlasHelpColumn, kTitleAttr);
  // Other keys are read and dropped, so they neither close the page nor reach the main loop as
  // commands later; F1 pressed here does not open a second page.
  while (plat::ReadKey() != key::Esc) {
  }
  plat::RestoreRect(*saved);
}

}  // namespace nv::shell
