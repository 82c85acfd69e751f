// Feeds arbitrary text to the heading-tree scanner of the help window, with
// the standard marker and with one taken from the input: every heading lies
// in the text, begins with the marker, keeps to the 64 characters a marker
// reaches, and hangs on an earlier heading one level up or is a root.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdlib>

#include "common/format_dialogs/tree_help_window.h"

namespace {
void check(const QString &text, const QString &marker) {
  const QString m = marker.isEmpty() ? QString(QChar(0x00A7)) : marker;
  const QList<vh::HelpHeading> headings = vh::helpHeadings(text, marker, !text.isEmpty() && text.at(0).unicode() % 2);
  int previous = -1;
  for (int i = 0; i < headings.size(); ++i) {
    const vh::HelpHeading &h = headings[i];
    if (h.position <= previous || h.position < 0 || h.position + m.size() > text.size()) abort();
    if (!QStringView(text).mid(h.position).startsWith(m)) abort();
    if (h.level < 1 || h.level > 4) abort();
    if (h.title.size() > std::max<qsizetype>(64, m.size() + 1)) abort();
    if (h.title.contains(QLatin1Char('\n')) || h.title.contains(QLatin1Char('\r'))) abort();
    if (h.parent >= i || h.parent < -1) abort();
    if (h.parent >= 0 && headings[h.parent].level != h.level - 1 && h.parent != 0) abort();
    previous = h.position;
  }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
  check(text, QString());
  // The first characters as a marker text of one to three characters.
  if (!text.isEmpty()) check(text.mid(1), text.left(1 + (data[0] % 3)));
  return 0;
}
