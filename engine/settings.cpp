// The one settings record.
#include "engine/settings.h"

namespace nv {

Settings& TheSettings() {
  static Settings s;
  return s;
}

void ResetSettings() { TheSettings() = Settings{}; }

}  // namespace nv
