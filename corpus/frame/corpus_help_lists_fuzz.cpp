// Feeds arbitrary bytes to the readers of the corpus program's help lists:
// the hyperlink file of a text (.hpl) and the targets its addresses name,
// and the heading scan of the questions-and-answers file.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdlib>

#include "corpus/frame/faq_window.h"
#include "corpus/frame/hyperlinks_window.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
  // The comment indicator comes from the first byte, so files meet both an
  // indicator they use and one they do not.
  const QString comment = size > 0 ? QString(QChar(data[0] % 2 ? ';' : '#')) : QString();
  const QList<vh::corpus::HyperlinkItem> items = vh::corpus::parseHyperlinks(bytes, comment);
  // Every pair takes at least one line of the file.
  if (items.size() > bytes.count('\n') + 1) abort();
  for (const vh::corpus::HyperlinkItem &item : items) {
    if (item.source.isEmpty()) abort();
    const QString target = vh::corpus::hyperlinkTarget(QStringLiteral("/corpus/a.hpl"), item.address);
    // A web address is never joined to the folder.
    if (vh::corpus::isWebAddress(item.address) && target.startsWith(QLatin1String("/corpus/"))) abort();
    (void)vh::corpus::linkOpeningOf(item.address, target, (data[0] & 2) != 0);
  }
  // Headings: each after the one before, hanging only under one above it
  // of a lower level.
  const QList<vh::corpus::FaqHeading> headings = vh::corpus::faqHeadings(QString::fromUtf8(bytes));
  for (qsizetype i = 0; i < headings.size(); ++i) {
    const vh::corpus::FaqHeading &h = headings[i];
    if (h.level < 1 || h.level > 4) abort();
    if (i > 0 && h.position <= headings[i - 1].position) abort();
    if (h.parent >= i || (h.parent >= 0 && headings[h.parent].level >= h.level)) abort();
  }
  return 0;
}
