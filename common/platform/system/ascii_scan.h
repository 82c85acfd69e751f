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
// The same scan over the part [from, to) of a text of n bytes, so that a
// text can be scanned in pieces (in any order, overlapping or not): a line
// end at `from` is judged by the byte before it, and a CR at the part's end
// stands alone only where the text ends.  The text's result is every
// part's result together when the parts cover it.
AsciiLineEnds scanAsciiLineEndsPart(const char *p, qsizetype from, qsizetype to, qsizetype n);
// What two parts of one text give together.
inline AsciiLineEnds bothParts(AsciiLineEnds a, AsciiLineEnds b) {
  return {a.ascii && b.ascii, a.paired && b.paired, a.zeroFree && b.zeroFree};
}

}  // namespace vh
