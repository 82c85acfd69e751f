// Feeds arbitrary file bytes to the Windows clips window's box reader, the
// file named by an ending the first byte picks (rich text, HTML in its
// five endings, plain text): a file that cannot be read leaves the box as
// it was; one that is read is saved as the box's file and read back into
// another box with the same words (control characters and the code points
// a rich text keeps for itself have no form in a saved rich text: they are
// left out of the comparison).

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

#include "common/platform/system/message_box.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/clip_boxes_window.h"

extern "C" const char *__lsan_default_suppressions() { return "leak:libfontconfig\n"; }

namespace {

// Every message is answered at once: a fuzz run has nobody to click.
class Answering : public vh::PromptInterceptor {
 public:
  int message(const vh::MessageRequest &) override { return vh::mb::Ok; }
  std::optional<QString> input(const vh::InputRequest &) override { return std::nullopt; }
};

// The words of a text as a rich text can hold them.
QString words(const QString &text) {
  QString kept;
  kept.reserve(text.size());
  for (const QChar ch : text) {
    const char16_t c = ch.unicode();
    if (c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r') continue;
    if (c == 0xFDD0 || c == 0xFDD1 || c == 0xFFFC || c == 0xFFFE || c == 0xFFFF) continue;
    kept += ch;
  }
  return kept.simplified();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  static QApplication *app = [] {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char name[] = "clip_box_file_fuzz";
    static char *argv[] = {name, nullptr};
    return new QApplication(argc, argv);
  }();
  (void)app;
  static Answering answering;
  vh::setPromptInterceptor(&answering);
  static vh::frmWinClips *window = new vh::frmWinClips;
  if (size < 1) return 0;
  // No office documents: their converter is an outside program.
  static const char *const endings[] = {"rtf", "RTF", "htm", "html", "xhtml", "asp", "cgi", "txt", "lst"};
  const char *ending = endings[data[0] % (sizeof endings / sizeof *endings)];
  const QString stem = QDir::temp().filePath(QStringLiteral("vh_clip_box_fuzz_%1").arg(getpid()));
  const QString path = stem + QLatin1Char('.') + QLatin1String(ending);
  const QString saved = stem + QStringLiteral("_box.rtf");
  const struct Scratch {
    QString a, b;
    ~Scratch() {
      QFile::remove(a);
      QFile::remove(b);
    }
  } scratch{path, saved};
  {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return 0;
    file.write(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
  }

  vh::TextControl *box = window->rtfBox(1);
  box->setText(QStringLiteral("before"));
  if (!window->LoadClipBoxFile(1, path)) {
    if (box->text() != QLatin1String("before")) {
      fprintf(stderr, "failed load changed the box: [%s]\n", qPrintable(box->text()));
      abort();
    }
    return 0;
  }
  const QString before = words(box->text());
  if (!window->SaveClipBoxFile(1, saved)) {
    fprintf(stderr, "the box was not saved\n");
    abort();
  }
  if (!window->LoadClipBoxFile(2, saved)) {
    fprintf(stderr, "the saved box did not load\n");
    abort();
  }
  if (words(window->rtfBox(2)->text()) != before) {
    fprintf(stderr, "read back [%s] for [%s]\n", window->rtfBox(2)->text().toUtf8().toHex(' ').constData(), before.toUtf8().toHex(' ').constData());
    abort();
  }
  return 0;
}
