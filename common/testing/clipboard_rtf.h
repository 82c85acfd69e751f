#pragma once
// Tests only: the text the clipboard's rich text shows, read back with our
// RTF reader; empty when the clipboard holds no rich text.  Header-only:
// the test binaries that use it link the documents library.

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTextDocument>

#include "common/platform/documents/rtf_codec.h"

namespace vh::test {

inline QString clipboardRtfText() {
  const QMimeData *m = QApplication::clipboard()->mimeData();
  if (!m || !m->hasFormat(QStringLiteral("text/rtf"))) return QString();
  QTextDocument doc;
  rtf::read(m->data(QStringLiteral("text/rtf")), &doc);
  return doc.toPlainText();
}

}  // namespace vh::test
