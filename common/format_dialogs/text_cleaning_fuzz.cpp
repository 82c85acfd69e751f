// Feeds arbitrary bytes to the text cleaning as the browser's editor meets
// them: loaded as rich text, cleaned with every step on (the whole text,
// then a selection the bytes choose), saved as rich text and loaded again.
// Nothing may crash, a save of a loaded text must succeed, and the text
// read back must be the text saved, but for the control characters rich
// text cannot hold.

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>

#include <cstdint>
#include <cstdlib>
#include <unistd.h>

#include "common/core/host.h"
#include "common/format_dialogs/text_cleaning.h"
#include "common/platform/documents/text_document_io.h"
#include "common/platform/widgets/text_control.h"

// The font configuration the application reads once at start-up stays in
// memory until the process ends; that is no leak of the cleaning.
extern "C" const char *__lsan_default_suppressions() { return "leak:libfontconfig\n"; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  static QApplication *app = [] {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char name[] = "text_cleaning_fuzz";
    static char *argv[] = {name, nullptr};
    return new QApplication(argc, argv);
  }();
  (void)app;
  static vh::Host host;
  vh::Host::install(&host);
  static const QString in = QDir::temp().filePath(QStringLiteral("vh_text_cleaning_fuzz_%1.rtf").arg(getpid()));
  static const QString out = QDir::temp().filePath(QStringLiteral("vh_text_cleaning_fuzz_%1.out.rtf").arg(getpid()));
  const struct Scratch {
    ~Scratch() {
      QFile::remove(in);
      QFile::remove(out);
    }
  } scratch;
  if (size < 2) return 0;
  const QByteArray bytes(reinterpret_cast<const char *>(data + 2), qsizetype(size - 2));
  QFile file(in);
  if (!file.open(QIODevice::WriteOnly)) return 0;
  file.write(bytes);
  file.close();
  vh::TextControl control;
  QObject::connect(&control, &vh::TextControl::Error, [](int, const QString &) {});
  if (!control.load(in, vh::textformat::Rtf)) return 0;
  vh::TextCleaningOptions all;
  all.removeFields = all.oneLineEndToTwo = all.lineSpacing = all.setTabs = true;
  all.indent = all.justify = all.removeFormatting = true;
  all.fontName = QStringLiteral("Liberation Serif");
  all.fontSize = 1 + data[0] % 72;
  all.tabValue = data[1] * 97;
  vh::CleanText(control, all);
  // Then a part of the text, as a selection the first bytes place.
  const int length = control.textLength();
  if (length > 0) {
    control.setSelStart(data[0] % (length + 1));
    control.setSelLength(data[1] % (length + 1 - control.selStart()));
    vh::CleanText(control, all);
  }
  if (!control.save(out, vh::textformat::Rtf)) abort();
  // Rich text holds no control characters: the writer leaves them out.
  QString saved = control.text();
  saved.removeIf([](QChar c) {
    const char16_t u = c.unicode();
    return (u < 0x20 && u != u'\t' && u != u'\r' && u != u'\n') || u == 0xFDD0 || u == 0xFDD1 || u == 0xFFFC ||
           u == 0xFFFE || u == 0xFFFF;
  });
  vh::TextControl again;
  QObject::connect(&again, &vh::TextControl::Error, [](int, const QString &) {});
  if (!again.load(out, vh::textformat::Rtf)) abort();
  if (again.text() != saved) abort();
  return 0;
}
