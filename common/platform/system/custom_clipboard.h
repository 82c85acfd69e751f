#pragma once
// cCustomClipboard: one window's direct access to the system clipboard in
// the clipboard's own terms, numbered formats, as the clipboard viewer and
// the word processor use it.  The numbers stand for MIME types here:
//
//   1, 7, 13   text/plain (UTF-8); as bytes the text carries a closing
//              zero byte, as a Windows text block does
//   2, 8, 17   an image (PNG bytes)
//   15         text/uri-list: a file list is a list of file URLs, and
//              GetFileList gives the local files' whole names
//   "Rich Text Format" (registered)   text/rtf (application/rtf read too)
//   other registered names            application/x-qt-windows-mime;value="<name>",
//                                     or the name itself when it is a MIME type
//
// AddFormat gives numbers above 0xC000, the same number for the same name
// for the rest of the run.  The object opens and closes the clipboard for
// its owner window; while one object holds it open, no other can open it.
// Writes made while it is open reach the clipboard when it is closed, the
// moment other programs see a change.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class QMimeData;
class QObject;

namespace vh {

// Numbers of the standard clipboard formats.
namespace cf {
inline constexpr int Text = 1, Bitmap = 2, MetafilePict = 3, Sylk = 4, Dif = 5, Tiff = 6, OemText = 7, Dib = 8,
                     Palette = 9, PenData = 10, Riff = 11, Wave = 12, UnicodeText = 13, EnhMetafile = 14, HDrop = 15,
                     Locale = 16, DibV5 = 17;
}
// Registered formats get numbers above this one.
inline constexpr int kFirstRegisteredFormat = 0xC000;
inline constexpr int kLastRegisteredFormat = 0xFFFF;
inline const QString kRtfFormatName = QStringLiteral("Rich Text Format");

// The error a member raises: the not-open error when it needs the open
// clipboard and this object does not hold it, the subscript error for an
// index outside the last listing or an empty byte array.
struct ClipboardError {
  quint32 number = 0;
  QString source;
  QString description;
};
inline constexpr quint32 kClipboardNotOpenError = 0x80040622u;
inline constexpr quint32 kSubscriptOutOfRangeError = 9;

// --- The mapping, on MIME data alone ---

// The number a registered name has, 0 when it has none yet.
int registeredFormatId(const QString &name);
// The MIME type a format number stands for; "" for a number with none.
QString mimeTypeOfFormat(int id);
// The formats the data holds, in the data's order, each number once.
// Names of formats that have no number yet are registered on the way.
QList<int> formatsOf(const QMimeData &data);
// Whether the data holds the format.
bool holdsFormat(const QMimeData &data, int id);
// The bytes of one format; nullopt when the data does not hold it.
std::optional<QByteArray> formatBytes(const QMimeData &data, int id);
// The local files the data lists, whole names; other URLs are left out.
QStringList fileListOf(const QMimeData &data);
// The rich text the data holds (text/rtf, else application/rtf).
QByteArray rtfOf(const QMimeData &data);

// What a clipboard viewer tells apart.  A file manager puts the files' paths
// beside their URLs as plain text; such text only describes the file list
// and does not count as text.
struct ClipboardKinds {
  bool rtf = false;
  bool text = false;
  bool image = false;
  bool fileList = false;
  bool any() const { return rtf || text || image || fileList; }
};
ClipboardKinds clipboardKinds(const QMimeData *data);

class cCustomClipboard {
 public:
  cCustomClipboard();
  ~cCustomClipboard();  // closes the clipboard
  cCustomClipboard(const cCustomClipboard &) = delete;
  cCustomClipboard &operator=(const cCustomClipboard &) = delete;

  // The members throw ClipboardError as described above.

  int AddFormat(const QString &name);
  int FormatCount() const;
  // Lists the formats now on the clipboard; the clipboard is closed
  // afterwards, also when this object held it open before.
  int GetCurrentFormats(const QObject *owner);
  int GetCurrentFormatID(int index) const;        // 1 to the count
  QString GetCurrentFormatName(int index) const;  // 1 to the count
  bool HasCurrentFormat(int id) const;
  QString FormatName(int id) const;
  int FormatIDForName(const QObject *owner, const QString &name);
  bool IsDataAvailableForFormatName(const QObject *owner, const QString &name);
  bool IsDataAvailableForFormat(int id) const;

  bool GetBinaryData(int id, QByteArray &bytes);
  // The format's block as it is on the clipboard, nullopt when absent.
  std::optional<QByteArray> GetClipboardMemoryHandle(int id);
  bool SetBinaryData(int id, const QByteArray &bytes);
  bool SetClipboardMemoryHandle(int id, const QByteArray &block);
  bool GetTextData(int id, QString &text);
  // The text goes out as UTF-8, so no character is refused.
  bool SetTextData(int id, const QString &text);
  // files and count stay as they were when there is no file list.
  bool GetFileList(QStringList &files, int &count);
  bool SetFileList(const QStringList &files);
  void ClearClipboard();
  void ClipboardClose();
  bool ClipboardOpen(const QObject *owner);

  bool isOpen() const { return open_; }

 private:
  void ClipboardNotOpen() const;  // throws unless open with an owner
  // What the clipboard holds for this object: its own writes not yet
  // closed over the clipboard's contents.
  const QMimeData *effectiveData() const;
  QMimeData &staged();
  bool stage(int id, const QByteArray &bytes);
  void publish();

  QList<int> formatIds_;
  QStringList formatNames_;
  int formatCount_ = 0;
  bool open_ = false;
  const QObject *owner_ = nullptr;
  std::unique_ptr<QMimeData> staged_;
};

}  // namespace vh
