// Feeds arbitrary bytes to the reader of VH_Hunter.ini: the values a window
// takes stay in their ranges, the file written from them has its 124 lines,
// and reading it back gives the same values.

#include <QByteArray>
#include <QCoreApplication>

#include <cstdint>
#include <cstdlib>

#include "find_files/hunter_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  using namespace vh::hunter;
  // The settings' default paths lie in the program's folder, which only an
  // application knows.
  static QCoreApplication *app = [] {
    static int argc = 1;
    static char name[] = "hunter_settings_fuzz";
    static char *argv[] = {name, nullptr};
    return new QCoreApplication(argc, argv);
  }();
  (void)app;
  HunterSettings s;
  s.parse(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
  const qint64 sort = s.number(line::SortColumn), width = s.number(line::QuickViewWidth),
               step = s.number(line::SideBarStep);
  if (sort < 0 || sort > 3 || width < 1 || width > 48 || step < 0 || step > 7) abort();
  if (s.text(line::Template).isEmpty()) abort();
  const qint64 limit = s.dateLimit();
  if (limit < 20000101 || limit > 20501231) abort();
  const QByteArray written = s.serialize();
  if (written.count("\r\n") != kSettingsLines || written.count('\n') != kSettingsLines) abort();
  HunterSettings back;
  back.parse(written);
  for (int n = 1; n <= kSettingsLines; ++n)
    if (back.lines().lineText(n) != s.lines().lineText(n)) abort();
  return 0;
}
