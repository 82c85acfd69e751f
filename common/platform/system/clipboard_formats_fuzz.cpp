// Whatever other programs put on the clipboard: arbitrary bytes become
// MIME data of several types, which goes through the format numbers, the
// byte blocks, the file list and the kinds a clipboard viewer tells apart,
// first as data alone and then on the real clipboard through the class.
//
// Input: the first byte picks the types (one bit each), the rest is cut at
// 0xFF bytes into one payload per picked type, in the order below.

#include <QByteArray>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QObject>

#include <cstdint>
#include <cstdlib>

#include "common/platform/system/custom_clipboard.h"

namespace {

const char *const kTypes[] = {
    "text/plain",
    "text/rtf",
    "application/rtf",
    "text/uri-list",
    "image/png",
    "text/plain;charset=utf-8",
    "application/x-qt-windows-mime;value=\"Fuzzed\"",
    "",  // the type itself comes from the payload
};

void check(bool condition) {
  if (!condition) abort();
}

void exercise(vh::cCustomClipboard &c, const QObject *owner) {
  const int count = c.GetCurrentFormats(owner);
  check(count >= 0);
  if (!c.ClipboardOpen(owner)) return;
  for (int i = 1; i <= count; ++i) {
    const int id = c.GetCurrentFormatID(i);
    c.GetCurrentFormatName(i);
    check(c.IsDataAvailableForFormat(id));
    QByteArray bytes;
    c.GetBinaryData(id, bytes);
    QString text;
    c.GetTextData(id, text);
  }
  QStringList files;
  int n = 0;
  if (c.GetFileList(files, n)) check(n == files.size() && n > 0);
  c.ClipboardClose();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  static QGuiApplication *app = [] {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char name[] = "clipboard_formats_fuzz";
    static char *argv[] = {name, nullptr};
    return new QGuiApplication(argc, argv);
  }();
  (void)app;
  if (size == 0) return 0;

  const unsigned picks = data[0];
  const QList<QByteArray> payloads =
      QByteArray(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1)).split('\xff');
  auto *mime = new QMimeData;
  int next = 0;
  for (int bit = 0; bit < 8; ++bit) {
    if (!(picks & (1u << bit))) continue;
    const QByteArray payload = payloads.value(next++);
    QString type = QString::fromLatin1(kTypes[bit]);
    if (type.isEmpty()) type = QString::fromUtf8(payload.left(40));
    mime->setData(type, payload);
  }

  // The mapping on the data alone: every format it lists must read.
  for (int id : vh::formatsOf(*mime)) {
    check(vh::holdsFormat(*mime, id));
    vh::formatBytes(*mime, id);
  }
  for (int id : {1, 2, 7, 8, 13, 15, 17}) vh::formatBytes(*mime, id);
  vh::fileListOf(*mime);
  vh::rtfOf(*mime);
  const vh::ClipboardKinds kinds = vh::clipboardKinds(mime);
  if (kinds.fileList) check(!vh::fileListOf(*mime).isEmpty());

  // The same through the real clipboard and the class.
  QGuiApplication::clipboard()->setMimeData(mime);
  QObject owner;
  vh::cCustomClipboard c;
  exercise(c, &owner);

  // Written back as text and as a file list, it must read the same.
  if (c.ClipboardOpen(&owner)) {
    QString text;
    c.GetTextData(vh::cf::Text, text);
    const QStringList files = vh::fileListOf(*QGuiApplication::clipboard()->mimeData());
    c.ClearClipboard();
    if (!text.isEmpty()) c.SetTextData(vh::cf::Text, text);
    c.SetFileList(files);
    c.ClipboardClose();
    const QMimeData *back = QGuiApplication::clipboard()->mimeData();
    check(back && vh::fileListOf(*back) == files);
    QString again;
    c.GetTextData(vh::cf::Text, again);
    check(again == text.left(text.indexOf(QChar(0)) < 0 ? text.size() : text.indexOf(QChar(0))));
  }
  return 0;
}
