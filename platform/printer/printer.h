// The printer: a byte sink in place of the parallel port. The user chooses where the bytes go
// with --printer DEST or the environment variable NUVESTRA_PRINTER: a file (the default is
// "PRINTER.PRN" in the report directory, appended to like paper in a printer), a printer device such as /dev/usb/lp0, or "|CMD",
// a command of the user's own (for example "|lp -o raw") that gets the bytes on its input.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace nv::plat {

inline constexpr const char* kPrinterEnvironment = "NUVESTRA_PRINTER";
inline constexpr const char* kDefaultPrintFile = "PRINTER.PRN";
inline constexpr const char* kDefaultPageFile = "PRINTER.png";  // the page beside a device or command

enum class PrinterKind { File, Device, Command };

struct PrinterDestination {
  PrinterKind kind = PrinterKind::File;
  std::string target;  // the path of a file or device, or the command line
  // The default file the program picked itself in the report directory: opened without
  // following a link planted under its name. A file or device the user names is opened as named.
  bool defaultFile = false;
};

// The choice of the command line (--printer); it wins over the environment variable.
void SetPrinterDestination(std::string destination);
// The text the user chose: the command line's, else $NUVESTRA_PRINTER, else empty.
std::string ChosenPrinterDestination();
// Forgets the command line's choice (tests).
void ResetPrinterDestination();

// What a destination text means: empty → the default file in reportDir; "|CMD" → a command;
// the path of an existing character device or any path under /dev/ → that device (opened, never
// created); any other text → a file (a relative path counts from the current directory).
PrinterDestination ResolvePrinterDestination(const std::string& chosen, const std::filesystem::path& reportDir);
// Where the picture of the printed page goes: beside a file with the extension ".png", for a
// device or a command "PRINTER.png" in reportDir.
std::filesystem::path PrinterPagePath(const PrinterDestination& destination, const std::filesystem::path& reportDir);

// The "printer ready" check: a file whose directory exists and can be written (and the file
// itself when it exists), a device that can be opened for writing, a command whose program
// is found (an absolute or relative path that can be run, or a name on $PATH).
bool PrinterReady(const PrinterDestination& destination);

// Sends the bytes: before each offset in pauses (ascending) the output is flushed and the
// program waits pauseMs (Delay). A file gets the whole job in one write at its end after the
// pauses, so that a program killed while printing leaves the job whole or not at all; a failed
// write cuts the file back to its old length. False with a reason in error when the destination cannot be
// opened, a write fails, or a command ends with a status other than 0.
bool SendToPrinter(const PrinterDestination& destination, std::span<const std::uint8_t> bytes,
                   std::span<const std::size_t> pauses, int pauseMs, std::string& error);

}  // namespace nv::plat
