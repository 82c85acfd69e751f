// Feeds arbitrary bytes to the text tool's loading of a file: the kind of
// the bytes is decided (rich text, plain text, or no text), a plain text is
// loaded into the text control as a document window loads it, saved as the
// window saves it (its encoding, its kind of line ends), and loaded again:
// nothing may change on the way.

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>

#include <cstdint>
#include <cstdlib>
#include <unistd.h>

#include "common/platform/documents/text_document_io.h"
#include "common/platform/widgets/text_control.h"
#include "text_tool/frame/workbench.h"

// The font configuration the application reads once at start-up stays in
// memory until the process ends; that is no leak of the loader.
extern "C" const char *__lsan_default_suppressions() { return "leak:libfontconfig\n"; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  static QApplication *app = [] {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char name[] = "text_load_fuzz";
    static char *argv[] = {name, nullptr};
    return new QApplication(argc, argv);
  }();
  (void)app;
  static const QString in = QDir::temp().filePath(QStringLiteral("vh_text_load_fuzz_%1.in").arg(getpid()));
  static const QString out = QDir::temp().filePath(QStringLiteral("vh_text_load_fuzz_%1.out").arg(getpid()));
  // The two scratch files go after every input (libFuzzer ends without
  // running the handlers of exit).
  const struct Scratch {
    ~Scratch() {
      QFile::remove(in);
      QFile::remove(out);
    }
  } scratch;
  const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
  const vh::workbench::TextFileKind kind = vh::workbench::textFileKind(bytes);
  if (kind == vh::workbench::TextFileKind::Binary) {
    if (!bytes.contains('\0')) abort();
    return 0;
  }
  QFile file(in);
  if (!file.open(QIODevice::WriteOnly)) return 0;
  file.write(bytes);
  file.close();
  vh::TextControl control;
  QObject::connect(&control, &vh::TextControl::Error, [](int, const QString &) {});
  if (kind == vh::workbench::TextFileKind::Rtf) {
    control.load(in, vh::textformat::Rtf);
    return 0;
  }
  if (!control.load(in, vh::textformat::Plain)) abort();
  const QString loaded = control.text();
  // Saved as the window saves it: a text that came with line feeds alone
  // goes back without a carriage return.
  const QString lineEnd = vh::workbench::plainBytesLineEnd(bytes);
  vh::TextEncoding encoding = control.plainTextEncoding();
  const QByteArray saved = vh::workbench::documentPlainBytes(*control.document(), lineEnd, encoding);
  if (lineEnd == QLatin1String("\n") && saved.contains('\r')) abort();
  QFile written(out);
  if (!written.open(QIODevice::WriteOnly) || written.write(saved) != saved.size()) abort();
  written.close();
  vh::TextControl again;
  if (!again.load(out, vh::textformat::Plain)) abort();
  if (again.text() != loaded) abort();
  return 0;
}
