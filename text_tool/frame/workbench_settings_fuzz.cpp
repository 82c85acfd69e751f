// Feeds arbitrary bytes to VH_Workbench's settings reader: whatever the file
// holds, every line keeps its position, the checks of the start hold, and
// what is written reads back to the same file.

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

#include "text_tool/frame/workbench_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  using namespace vh::workbench;
  const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
  WorkbenchSettings s;
  s.lines().parse(bytes);
  s.applyStartValues();
  if (s.number(line::DefaultFontSize) < 6 || s.text(line::DefaultFontName).isEmpty()) abort();
  if (s.number(line::OutlineWidth) < 2400 || s.number(line::OutlineWidthTwo) < 2400) abort();
  if (s.number(8) != 12 || s.text(line::AutoCorrectPunctuation).isEmpty()) abort();
  for (int n = 1; n <= kSettingsLines; ++n) {
    const vh::SettingType type = s.lines().type(n);
    const qint64 v = s.number(n);
    if (type == vh::SettingType::Int16 && (v < -32768 || v > 32767)) abort();
  }
  const QByteArray written = s.lines().serialize();
  if (written.count("\r\n") != kSettingsLines) abort();
  WorkbenchSettings again;
  again.lines().parse(written);
  if (again.lines().serialize() != written) abort();
  return 0;
}
