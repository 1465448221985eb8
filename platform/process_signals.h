// Signals the programs set for themselves at start-up, before they write anything.
#pragma once

namespace nv::plat {

// A write past the file-size limit (ulimit -f) fails with EFBIG as a write to a full disk fails
// with ENOSPC, instead of ending the program with SIGXFSZ: the saves and appends then cut back
// and say why, and no torn line or temporary file is left.
void FailWritesPastFileSizeLimit();

}  // namespace nv::plat
