// The chart slots and the object catalogue.
#include "engine/chart_slot.h"

#include "platform/files/cp866.h"

namespace nv::engine {

// Supplies the display texts and the grouping of the 31 chart objects, all keyed by the object
// number that also indexes ObjectOn and Position in a ChartSlot. The long names are built anew and
// handed over by value, so a caller can alter its own table, while the short names are one shared
// constant table. The grouping is plain arithmetic on the number and reads neither table.
ObjectNameTable InitialObjectNames() {
  // Order must follow the Object enum, since nothing else ties a text to its object; an entry left
  // out shifts the later names and leaves the last one empty.
  return {std::string("Солнце"_cp),        std::string("Луна"_cp),          std::string("Меркурий"_cp),
          std::string("Венера"_cp),        std::string("Марс"_cp),          std::string("Юпитер"_cp),
          std::string("Сатурн"_cp),        std::string("Уран"_cp),          std::string("Нептун"_cp),
          std::string("Плутон"_cp),        std::string("Асцeндент"_cp),     std::string("Десцендент"_cp),
          std::string("Надир"_cp),         std::string("Зенит"_cp),         std::string("Восх.Лун.узел"_cp),
          std::string("Нисх.Лун.узел"_cp), std::string("2-й Дом"_cp),       std::string("3-й Дом"_cp),
          std::string("5-й Дом"_cp),       std::string("6-й Дом"_cp),       std::string("8-й Дом"_cp),
          std::string("9-й Дом"_cp),       std::string("11-й Дом"_cp),      std::string("12-й Дом"_cp),
          std::string("Белая Луна"_cp),    std::string("Черная Луна"_cp),   std::string("Прозерпина"_cp),
          std::string("Хирон"_cp),         std::string("Точка Счастья"_cp), std::string("Точка Сатурна"_cp),
          std::string("Узлы ПЛАНЕТ   "_cp)};
}

const std::array<std::string, kObjectCount>& ObjectShortNames() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const std::array<std::string, kObjectCount> names = {
      std::string(" СОЛНЦЕ "_cp), std::string(" ЛУНА   "_cp), std::string(" МЕРК.  "_cp),
      std::string(" ВЕНЕРА "_cp), std::string(" МАРС   "_cp), std::string(" ЮПИТЕР "_cp),
      std::string(" САТУРН "_cp), std::string(" УРАН   "_cp), std::string(" НЕПТУН "_cp),
      std::string(" ПЛУТОН "_cp), std::string(" АСЦ.   "_cp), std::string(" ДСЦ.   "_cp),
      std::string(" НАДИР  "_cp), std::string(" ЗЕНИТ  "_cp), std::string(" ВОСХ-У "_cp),
      std::string(" НИСХ-У "_cp), std::string(" 2-ДОМ  "_cp), std::string(" 3-ДОМ  "_cp),
      std::string(" 5-ДОМ  "_cp), std::string(" 6-ДОМ  "_cp), std::string(" 8-ДОМ  "_cp),
      std::string(" 9-ДОМ  "_cp), std::string(" 11-ДОМ "_cp), std::string(" 12-ДОМ "_cp),
      std::string(" Б-ЛУНА "_cp), std::string(" Ч-ЛУНА "_cp), std::string(" ПРОЗЕР "_cp),
      std::string(" ХИРОН  "_cp), std::string(" ФОРТ.  "_cp), std::string(" Т-САТ. "_cp),
      std::string(" Восх-У "_cp)};
  return names;
}

std::uint8_t ObjectClass(int object) {
  if (object >= 0 && object <= 9) return 1;
  // The cusps lie in two runs because the lunar nodes, 14 and 15, sit between Zenith (13) and
  // House2 (16): 13 gives 2, 14 gives 3, 16 gives 2.
  if ((object >= 10 && object <= 13) || (object >= 16 && object <= 23)) return 2;
  // Numbers outside 0..30 also end here, as there is no range check.
  return 3;
}

}  // namespace nv::engine
