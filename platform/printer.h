// The printer: a byte sink for the ESC/P stream of a print. The destination is a file by
// default ("PRINTER.PRN" in the current directory, appended to like paper in a printer), a
// device such as /dev/usb/lp0, or a command that reads the stream ("|lpr -o raw"). It is set
// with the environment variable NUVESTRA_PRINTER or with SetPrinterDestination.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace nv::plat {

inline constexpr const char* kDefaultPrinterFile = "PRINTER.PRN";

// The destination in use: SetPrinterDestination's, else $NUVESTRA_PRINTER, else the file.
std::string PrinterDestination();
void SetPrinterDestination(const std::string& destination);  // "" goes back to the default
// Whether the destination can be written now (a file or device opens for writing; a command
// exists on the PATH).
bool PrinterReady();
// Sends the bytes; false when the destination could not take them all.
bool SendToPrinter(const std::vector<std::uint8_t>& bytes);
// Where the picture of the last print's paper goes: the destination's name with ".png" for
// a file, "PRINTER.png" in the current directory otherwise.
std::string PrinterPagePath();

}  // namespace nv::plat
