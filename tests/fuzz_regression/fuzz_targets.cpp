// The fuzz targets of tools/fuzz compiled as plain functions (nv::fuzz::Target_<name>) for the
// regression test; each keeps its helpers in a namespace of its own name.
#define NV_FUZZ_REGRESSION 1

#include "tools/fuzz/arabic_parts_fuzz.cpp"
#include "tools/fuzz/batch_fuzz.cpp"
#include "tools/fuzz/command_line_fuzz.cpp"
#include "tools/fuzz/config_file_fuzz.cpp"
#include "tools/fuzz/database_file_fuzz.cpp"
#include "tools/fuzz/ephemeris_tables_fuzz.cpp"
#include "tools/fuzz/glyph_files_fuzz.cpp"
#include "tools/fuzz/key_script_fuzz.cpp"
#include "tools/fuzz/orb_table_fuzz.cpp"
#include "tools/fuzz/record_line_fuzz.cpp"
#include "tools/fuzz/special_degrees_fuzz.cpp"
#include "tools/fuzz/tty_keys_fuzz.cpp"
