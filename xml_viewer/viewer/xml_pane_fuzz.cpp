// Any bytes through the XML pane's colouring and byte search: the colours
// lie over the text, which comes back unchanged and not marked changed;
// every character gets a colour; the byte search finds only true matches,
// overlapping ones included.
#include <QByteArray>
#include <QGuiApplication>
#include <QString>
#include <QTextBlock>
#include <QTextDocument>
#include <cstdint>
#include <cstdlib>

#include "xml_viewer/viewer/tag_colouring.h"

using namespace vh::xml;

// The font configuration read once at start-up stays until the process
// ends; that is no leak of the colouring.
extern "C" const char *__lsan_default_suppressions() { return "leak:libfontconfig\n"; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  static QGuiApplication *app = [] {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char name[] = "xml_pane_fuzz";
    static char *argv[] = {name, nullptr};
    return new QGuiApplication(argc, argv);
  }();
  (void)app;
  const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
  const QString text = QString::fromUtf8(bytes);

  QTextDocument document;
  document.setPlainText(text);
  document.setModified(false);
  const QString before = document.toPlainText();
  TagColouring colouring;
  colouring.setDocument(&document);
  colouring.rehighlight();
  if (document.toPlainText() != before || document.isModified() || document.isUndoAvailable()) abort();
  // The states carried from line to line are those of one pass over the
  // whole text.
  TagColourState whole, lines;
  QByteArray colours, lineColours;
  tagColours(before, whole, &colours);
  qsizetype at = 0;
  for (QTextBlock b = document.begin(); b.isValid(); b = b.next()) {
    tagColours(b.text(), lines, &lineColours);
    if (lineColours != colours.mid(at, lineColours.size())) abort();
    for (const char c : lineColours)
      if (c < 0 || c > 3) abort();
    at += b.text().size() + 1;  // the line end changes no colour
  }
  colouring.setDocument(nullptr);
  if (document.toPlainText() != before) abort();

  // The byte search: the first half is the image, the rest the pattern.
  const qsizetype half = bytes.size() / 2;
  const QByteArray image = bytes.left(half), pattern = bytes.mid(half, 4);
  for (int caseFlag : {0, 1}) {
    const qsizetype found = InByteStr(image, 0, pattern, caseFlag);
    if (found >= 0) {
      if (found + pattern.size() > image.size()) abort();
      if (caseFlag == 0 && image.mid(found, pattern.size()) != pattern) abort();
      // Nothing earlier matches.
      if (caseFlag == 0 && image.indexOf(pattern) != found) abort();
    } else if (caseFlag == 0 && !pattern.isEmpty() && image.contains(pattern)) {
      abort();
    }
  }
  return 0;
}
