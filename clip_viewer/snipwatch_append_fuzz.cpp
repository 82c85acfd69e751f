// Feeds arbitrary file bytes to the append of box text, the file named by
// an extension the first byte picks (rich text, plain text, HTML, XML and
// others): a file that cannot be read whole is left byte for byte as it
// was; one that is read gets the box text at its start or its end, is
// written back and, read again, still holds its old text and the box text.

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTextDocument>

#include <cstdint>
#include <cstdlib>
#include <unistd.h>

#include "clip_viewer/snipwatch_append.h"
#include "common/platform/documents/text_format.h"
#include "common/platform/widgets/text_control.h"

extern "C" const char *__lsan_default_suppressions() { return "leak:libfontconfig\n"; }

namespace {

QString words(const QString &text) { return text.simplified(); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  static QApplication *app = [] {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char name[] = "snipwatch_append_fuzz";
    static char *argv[] = {name, nullptr};
    return new QApplication(argc, argv);
  }();
  (void)app;
  if (size < 1) return 0;
  // No office documents: their converter is an outside program.
  static const char *const endings[] = {"rtf", "txt", "htm", "html", "xml", "css", "lst", "log"};
  const char *ending = endings[data[0] % (sizeof endings / sizeof *endings)];
  const bool atStart = (data[0] & 0x80) != 0;
  const QString path = QDir::temp().filePath(QStringLiteral("vh_append_fuzz_%1.%2").arg(getpid()).arg(QLatin1String(ending)));
  const struct Scratch {
    QString path;
    ~Scratch() { QFile::remove(path); }
  } scratch{path};
  const QByteArray bytes(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
  {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return 0;
    file.write(bytes);
  }

  vh::TextControl work;
  QString reason;
  if (!vh::snipwatch::loadForAppend(work, path, &reason)) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.readAll() != bytes) abort();
    return 0;
  }
  const QString old = words(work.document()->toPlainText());

  vh::TextControl box;
  box.setText(QStringLiteral("Appended box text"));
  box.selectAll();
  if (!vh::snipwatch::appendAndSave(work, path, box.rtfSelText(), atStart, &reason)) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.readAll() != bytes) abort();
    return 0;
  }
  vh::TextControl again;
  QObject::connect(&again, &vh::TextControl::Error, [](int, const QString &) {});
  if (!again.load(path, vh::TextFormatFromExtension(path, 0))) abort();
  const QString back = words(again.document()->toPlainText());
  if (!back.contains(QLatin1String("Appended box text"))) abort();
  if (!back.contains(old)) abort();
  return 0;
}
