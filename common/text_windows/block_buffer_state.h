#pragma once
// Four rich-text buffers filled in turn, as the text buffers and the undo
// buffers keep them for a program's run.

#include <QByteArray>
#include <array>

namespace vh {

struct BlockBufferState {
  std::array<QByteArray, 4> text;  // the rich text of each buffer
  int next = 0;                    // the buffer the next store fills (0 = buffer 1)
};

}  // namespace vh
