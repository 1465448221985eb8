// The atlas options of the batch command line (--place, --local, --zone): the place looked up
// in the atlas, the local civil moment turned into Greenwich time with the historical zone,
// and the record of the line rewritten from them, so that every batch command computes the
// chart the options describe.
#pragma once

#include <optional>
#include <string>

#include "batch/batch_options.h"

namespace nv::shell {

// Resolves the atlas options into common.record and common.placeNote / placeJson; nothing when
// none is given. The text of a problem for the user when they cannot be resolved.
std::optional<std::string> ResolveBatchPlace(BatchCommonOptions& common);

}  // namespace nv::shell
