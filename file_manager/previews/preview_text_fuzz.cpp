// Feeds arbitrary bytes, as a plain-text file, to the file preview's text
// viewer: loaded and saved unedited, the file holds the same bytes again;
// where the viewer cannot give them back, the save over the file is refused
// and the file is left as it was.  Nothing crashes.

#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

#include "common/platform/documents/text_format.h"
#include "common/platform/system/message_box.h"
#include "file_manager/main_window/quick_view.h"
#include "file_manager/previews/file_preview.h"

namespace {

// Every box the viewer would show is answered at once (the fuzzer has no
// one to click).
class Silent : public vh::PromptInterceptor {
 public:
  int message(const vh::MessageRequest &request) override { return request.defaultCode(); }
  std::optional<QString> input(const vh::InputRequest &) override { return std::nullopt; }
};

QByteArray bytesOf(const QString &file) {
  QFile f(file);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  static QApplication *app = [] {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char name[] = "preview_text_fuzz";
    static char *argv[] = {name, nullptr};
    return new QApplication(argc, argv);
  }();
  (void)app;
  static Silent silent;
  vh::setPromptInterceptor(&silent);
  static QTemporaryDir dir;
  static vh::QuickViewBox *viewer = new vh::QuickViewBox;

  const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
  const QString path = dir.filePath(QStringLiteral("fuzzed.txt"));
  {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size()) abort();
  }
  const int format = vh::TextFormatFromExtension(path, 0);
  const vh::shelver::PreviewTextRead read = vh::shelver::LoadPreviewText(*viewer, path, format, 100);
  const bool saved = vh::shelver::SavePreviewTextOver(*viewer->TXTextControl1, path, format, read);
  if (saved != read.whole) abort();
  // Saved or refused, the file holds what it held.
  if (bytesOf(path) != bytes) abort();
  return 0;
}
