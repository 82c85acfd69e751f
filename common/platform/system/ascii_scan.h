#pragma once

#include <QtGlobal>

namespace vh {

// Whether this processor has AVX2, asked once: the wide loops of the byte
// scans and the picture shrink are chosen by it at run time, so the build
// needs no flag for them.
bool cpuHasAvx2();

// One pass over the bytes: whether all are ASCII, whether none is a zero
// byte, and whether every CR and LF stands in a CR LF pair (a CR exactly
// where an LF follows).  A text that is all three is its own text in the
// suite's line ends, to be searched or shown as its bytes stand.
struct AsciiLineEnds {
  bool ascii = true;
  bool paired = true;
  bool zeroFree = true;
};
AsciiLineEnds scanAsciiLineEnds(const char *p, qsizetype n);

}  // namespace vh
