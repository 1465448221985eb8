// Work split into parts that run side by side in child processes (the program keeps its state
// in globals, so each part gets a copy of it rather than a thread sharing it), their texts
// handed on in the order of the parts.
#pragma once

#include <functional>
#include <string>

namespace nv::plat {

// How many processors this machine offers the program (at least 1).
int ProcessorCount();

// Runs part(k) for k = 0..parts−1, part 0 in this process and the others each in a child
// process of its own, `workers` processes at a time in all, and calls sink with each part's text in the order of k as soon as the
// parts before it are through. A part whose child cannot be started or does not finish
// cleanly is run again in this process, so the texts are those of part(k) in every case.
// With workers ≤ 1 or a single part everything runs in this process, one part after the
// other. sink returning false stops the hand-over (the children started are still waited
// for); the result is false then.
bool RunPartsInOrder(long parts, int workers, const std::function<std::string(long part)>& part,
                     const std::function<bool(const std::string& text)>& sink);

}  // namespace nv::plat
