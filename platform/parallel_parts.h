// Work split into parts that run side by side on threads of this process, their texts handed
// on in the order of the parts.
#pragma once

#include <functional>
#include <string>

namespace nv::plat {

// How many processors this machine offers the program (at least 1): those it may run on.
int ProcessorCount();

// Runs part(k) for k = 0..parts−1 on `workers` threads at a time, and calls sink on the calling
// thread with each part's text in the order of k as soon as the parts before it are through; at
// most 2 × workers texts wait to be handed on. part must be safe to call from several threads
// at once (it may read shared data, not change it). With workers ≤ 1 or a single part
// everything runs on the calling thread, one part after the other. sink returning false stops
// the hand-over: no further part is started, the running ones are waited for, and the result
// is false. An exception thrown by a part stops the same way and is thrown again here.
bool RunPartsInOrder(long parts, int workers, const std::function<std::string(long part)>& part,
                     const std::function<bool(const std::string& text)>& sink);

// The same for parts that the calling thread takes one by one as the others run (a stream
// read while its first parts are computed), each part's input and result kept by the caller:
// take(k) makes part k (0, 1, …) ready, or returns false when there is none left (it is not
// called again); part(k) computes it on one of the threads; sink(k) hands it on, on the
// calling thread, in the order of k. take is called only while fewer than `window` parts are
// taken and not yet handed on, so that a caller may keep part k in slot k % window of a ring,
// its buffers reused from part to part. An exception thrown by take, part or sink stops the
// run as above.
bool RunTakenPartsInOrder(int workers, long window, const std::function<bool(long part)>& take,
                          const std::function<void(long part)>& part, const std::function<bool(long part)>& sink);

}  // namespace nv::plat
