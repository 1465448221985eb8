// The fuzz targets as plain functions, for the regression test that runs them over the seed
// corpus and its mutations (each is also a libFuzzer program of its own, see CMakeLists.txt).
#pragma once

#include <cstddef>
#include <cstdint>

namespace nv::fuzz {

int Target_record_line(const std::uint8_t* data, std::size_t size);
int Target_config_file(const std::uint8_t* data, std::size_t size);
int Target_command_line(const std::uint8_t* data, std::size_t size);
int Target_batch(const std::uint8_t* data, std::size_t size);
int Target_orb_table(const std::uint8_t* data, std::size_t size);
int Target_arabic_parts(const std::uint8_t* data, std::size_t size);
int Target_special_degrees(const std::uint8_t* data, std::size_t size);
int Target_glyph_files(const std::uint8_t* data, std::size_t size);
int Target_ephemeris_tables(const std::uint8_t* data, std::size_t size);
int Target_database_file(const std::uint8_t* data, std::size_t size);
int Target_key_script(const std::uint8_t* data, std::size_t size);
int Target_tty_keys(const std::uint8_t* data, std::size_t size);

}  // namespace nv::fuzz
