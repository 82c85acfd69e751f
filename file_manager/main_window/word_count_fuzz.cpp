// Feeds arbitrary bytes to the word count of VH_Shelver's text statistics:
// counted as bytes, as text and as a file of each kind the window reads
// (plain text by its encoding, rich text, anything else), the count equals
// a plain reference count of runs between separators, and nothing crashes.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

#include "common/platform/documents/text_document_io.h"
#include "file_manager/main_window/word_count_window.h"

namespace {

// Split at the separators, the empty pieces dropped.
bool separates(unsigned c) { return c == 9 || c == 10 || c == 12 || c == 13 || c == 32; }

qint64 referenceCount(const QByteArray &bytes) {
  qint64 words = 0;
  for (const QByteArray &piece : bytes.split(' ')) {
    QByteArray rest = piece;
    for (char s : {'\t', '\n', '\f', '\r'}) rest.replace(s, ' ');
    for (const QByteArray &word : rest.split(' ')) words += !word.isEmpty();
  }
  return words;
}

qint64 referenceCount(const QString &text) {
  qint64 words = 0;
  qsizetype start = 0;
  for (qsizetype i = 0; i <= text.size(); ++i) {
    if (i < text.size() && !separates(text[i].unicode())) continue;
    words += i > start;
    start = i + 1;
  }
  return words;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  static QGuiApplication *app = [] {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char name[] = "word_count_fuzz";
    static char *argv[] = {name, nullptr};
    return new QGuiApplication(argc, argv);
  }();
  (void)app;
  static QTemporaryDir dir;

  const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
  if (vh::shelver::countWordsInBytes(bytes) != referenceCount(bytes)) abort();
  const QString text = QString::fromLatin1(bytes);
  if (vh::shelver::countWords(text) != referenceCount(text)) abort();

  for (const char *name : {"in.txt", "in.rtf", "in.htm", "in"}) {
    const QString path = QDir(dir.path()).filePath(QString::fromLatin1(name));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size()) abort();
    f.close();
    QString why;
    const std::optional<vh::shelver::FileWordCount> count = vh::shelver::countFileWords(path, &why);
    if (!count) {
      // A file refused says why.
      if (why.isEmpty()) abort();
      continue;
    }
    if (count->bytes != bytes.size() || count->words < 0 || count->characters < 0) abort();
    // A plain text counts the words of its decoded text.
    if (QLatin1String(name) == QLatin1String("in.txt") && vh::textFileKind(bytes) == vh::TextFileKind::Plain &&
        count->words != referenceCount(vh::decodePlainText(bytes).text))
      abort();
  }
  return 0;
}
