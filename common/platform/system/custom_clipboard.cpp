#include "common/platform/system/custom_clipboard.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QMimeData>
#include <QUrl>

#include "common/platform/system/positional_settings.h"
#include "common/platform/system/suite_paths.h"

namespace vh {
namespace {

const QString kTextPlain = QStringLiteral("text/plain");
const QString kTextPlainUtf8 = QStringLiteral("text/plain;charset=utf-8");
const QString kUriList = QStringLiteral("text/uri-list");
const QString kRtf = QStringLiteral("text/rtf");
const QString kRtfAlt = QStringLiteral("application/rtf");
const QString kQtImage = QStringLiteral("application/x-qt-image");
const QString kPng = QStringLiteral("image/png");
const QString kWindowsMimePrefix = QStringLiteral("application/x-qt-windows-mime;value=\"");

// The names of the standard formats, by number; 16 and 17 have none.
const char *const kStandardNames[] = {
    "Text",
    "Bitmap Picture",
    "Meta-File Picture",
    "Microsoft Symbolic Link (SYLK) data.",
    "Software Arts' Data Interchange information.",
    "Tagged Image File Format (TIFF) Picture",
    "Text (OEM)",
    "DIB Bitmap Picture",
    "Colour Palette",
    "Pen Data",
    "RIFF Audio data",
    "Wave File",
    "Text (Unicode)",
    "Enhanced Meta-File Picture",
    "File List",
    "",
    "",
};

bool isTextFormat(int id) { return id == cf::Text || id == cf::OemText || id == cf::UnicodeText; }
bool isImageFormat(int id) { return id == cf::Bitmap || id == cf::Dib || id == cf::DibV5; }

// Registered formats live for the run, as the system keeps them.  MIME
// types do not depend on case, so neither does a registration.
struct Registered {
  QString name;
  QString mime;
};
struct Registry {
  QHash<QString, int> byMime;  // folded MIME type -> number
  QList<Registered> entries;   // number kFirstRegisteredFormat + 1 + index
};
Registry &registry() {
  static Registry r;
  return r;
}

// A name that is a MIME type stands for itself; any other is carried the
// way Qt carries Windows formats on other systems.
QString mimeOfName(const QString &name) {
  if (name == kRtfFormatName) return kRtf;
  if (name.contains(QLatin1Char('/'))) return name;
  return kWindowsMimePrefix + name + QLatin1Char('"');
}

int registerFormat(const QString &name, const QString &mime) {
  if (name.isEmpty()) return 0;
  Registry &r = registry();
  const QString key = mime.toCaseFolded();
  if (const auto it = r.byMime.constFind(key); it != r.byMime.cend()) return it.value();
  const int id = kFirstRegisteredFormat + 1 + int(r.entries.size());
  if (id > kLastRegisteredFormat) return 0;
  r.entries.append({name, mime});
  r.byMime.insert(key, id);
  return id;
}

const Registered *registeredEntry(int id) {
  const Registry &r = registry();
  const qsizetype index = qsizetype(id) - kFirstRegisteredFormat - 1;
  if (index < 0 || index >= r.entries.size()) return nullptr;
  return &r.entries[index];
}

// The data's own spelling of a MIME type, "" when it does not hold it.
QString presentFormat(const QMimeData &data, const QString &mime) {
  if (data.hasFormat(mime)) return mime;
  for (const QString &f : data.formats())
    if (f.compare(mime, Qt::CaseInsensitive) == 0) return f;
  return QString();
}

bool hasPlainText(const QMimeData &data) { return data.hasFormat(kTextPlain) || data.hasFormat(kTextPlainUtf8); }

bool hasImageData(const QMimeData &data) {
  if (data.hasImage()) return true;
  for (const QString &f : data.formats())
    if (f.startsWith(QLatin1String("image/"))) return true;
  return false;
}

QList<QUrl> urlsOf(const QMimeData &data) {
  QList<QUrl> out;
  if (!data.hasFormat(kUriList)) return out;
  const QByteArray list = data.data(kUriList);
  for (QByteArray line : list.split('\n')) {
    line = line.trimmed();
    if (line.isEmpty() || line.startsWith('#')) continue;
    const QUrl url = QUrl::fromEncoded(line, QUrl::StrictMode);
    if (url.isValid()) out.append(url);
  }
  return out;
}

// True when every line of the text names one of the listed files, by path
// or by URL: the text a file manager puts beside a file list.
bool textDescribesFiles(const QString &text, const QList<QUrl> &urls) {
  QStringList names;
  for (const QUrl &url : urls) {
    if (!url.isLocalFile()) continue;
    names << url.toLocalFile() << url.toString() << QString::fromUtf8(url.toEncoded());
  }
  QString normalised = text;
  normalised.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
  for (const QString &line : normalised.split(QLatin1Char('\n'))) {
    const QString name = line.trimmed();
    if (!name.isEmpty() && !names.contains(name)) return false;
  }
  return true;
}

std::optional<QByteArray> imageBytes(const QMimeData &data) {
  if (data.hasFormat(kPng)) return data.data(kPng);
  const QImage image = qvariant_cast<QImage>(data.imageData());
  if (image.isNull()) {
    // Another image type the system offers: its bytes as they come.
    for (const QString &f : data.formats())
      if (f.startsWith(QLatin1String("image/"))) return data.data(f);
    return std::nullopt;
  }
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG")) return std::nullopt;
  return png;
}

QClipboard *systemClipboard() {
  return qobject_cast<QGuiApplication *>(QCoreApplication::instance()) ? QGuiApplication::clipboard() : nullptr;
}

// A copy of everything the data holds, to be changed and put back.
QMimeData *copyOf(const QMimeData *source) {
  auto *copy = new QMimeData;
  if (!source) return copy;
  if (source->hasImage()) copy->setImageData(source->imageData());
  for (const QString &f : source->formats())
    if (f != kQtImage) copy->setData(f, source->data(f));
  return copy;
}

// The object that holds the clipboard open, if any.
const cCustomClipboard *&holder() {
  static const cCustomClipboard *h = nullptr;
  return h;
}

ClipboardError subscriptError() {
  return {kSubscriptOutOfRangeError, programTitle() + QStringLiteral(".cCustomClipboard"),
          QStringLiteral("Subscript out of range")};
}

}  // namespace

// --- The mapping ---

int registeredFormatId(const QString &name) {
  return registry().byMime.value(mimeOfName(name).toCaseFolded(), 0);
}

QString mimeTypeOfFormat(int id) {
  if (isTextFormat(id)) return kTextPlain;
  if (isImageFormat(id)) return kPng;
  if (id == cf::HDrop) return kUriList;
  if (const Registered *r = registeredEntry(id)) return r->mime;
  return QString();
}

QList<int> formatsOf(const QMimeData &data) {
  QList<int> ids;
  auto add = [&ids](int id) {
    if (id > 0 && !ids.contains(id)) ids.append(id);
  };
  for (const QString &f : data.formats()) {
    if (f == kTextPlain || f.startsWith(kTextPlain + QLatin1Char(';'))) {
      add(cf::Text);
      add(cf::OemText);
      add(cf::UnicodeText);
    } else if (f.compare(kRtf, Qt::CaseInsensitive) == 0 || f.compare(kRtfAlt, Qt::CaseInsensitive) == 0) {
      add(registerFormat(kRtfFormatName, kRtf));
    } else if (f == kUriList && !fileListOf(data).isEmpty()) {
      add(cf::HDrop);
    } else if (f == kQtImage || f.startsWith(QLatin1String("image/"))) {
      add(cf::Bitmap);
      add(cf::Dib);
      add(cf::DibV5);
    } else if (f.startsWith(kWindowsMimePrefix) && f.endsWith(QLatin1Char('"'))) {
      const QString name = f.mid(kWindowsMimePrefix.size(), f.size() - kWindowsMimePrefix.size() - 1);
      add(registerFormat(name, f));
    } else {
      add(registerFormat(f, f));
    }
  }
  return ids;
}

bool holdsFormat(const QMimeData &data, int id) {
  if (isTextFormat(id)) return hasPlainText(data);
  if (isImageFormat(id)) return hasImageData(data);
  if (id == cf::HDrop) return !fileListOf(data).isEmpty();
  const Registered *r = registeredEntry(id);
  if (!r) return false;
  if (r->mime == kRtf) return !presentFormat(data, kRtf).isEmpty() || !presentFormat(data, kRtfAlt).isEmpty();
  return !presentFormat(data, r->mime).isEmpty();
}

std::optional<QByteArray> formatBytes(const QMimeData &data, int id) {
  if (!holdsFormat(data, id)) return std::nullopt;
  // A Windows text block ends in a zero byte; so does this one.
  if (isTextFormat(id)) return data.text().toUtf8() + '\0';
  if (isImageFormat(id)) return imageBytes(data);
  if (id == cf::HDrop) return data.data(kUriList);
  const Registered *r = registeredEntry(id);
  if (r->mime == kRtf) return rtfOf(data);
  return data.data(presentFormat(data, r->mime));
}

QStringList fileListOf(const QMimeData &data) {
  QStringList files;
  for (const QUrl &url : urlsOf(data))
    if (url.isLocalFile() && !url.toLocalFile().isEmpty()) files << url.toLocalFile();
  return files;
}

QByteArray rtfOf(const QMimeData &data) {
  const QString rtf = presentFormat(data, kRtf);
  return data.data(rtf.isEmpty() ? presentFormat(data, kRtfAlt) : rtf);
}

ClipboardKinds clipboardKinds(const QMimeData *data) {
  ClipboardKinds k;
  if (!data) return k;
  k.rtf = !presentFormat(*data, kRtf).isEmpty() || !presentFormat(*data, kRtfAlt).isEmpty();
  const QList<QUrl> urls = urlsOf(*data);
  for (const QUrl &url : urls)
    if (url.isLocalFile() && !url.toLocalFile().isEmpty()) k.fileList = true;
  k.text = hasPlainText(*data) && !(k.fileList && textDescribesFiles(data->text(), urls));
  k.image = hasImageData(*data);
  return k;
}

// --- The class ---

cCustomClipboard::cCustomClipboard() = default;

cCustomClipboard::~cCustomClipboard() { ClipboardClose(); }

void cCustomClipboard::ClipboardNotOpen() const {
  if (open_ && owner_) return;
  throw ClipboardError{kClipboardNotOpenError, programTitle() + QStringLiteral(".cCustomClipboard"),
                       QStringLiteral("Attempt to access the clipboard when clipboard not Open.")};
}

const QMimeData *cCustomClipboard::effectiveData() const {
  if (staged_) return staged_.get();
  QClipboard *clipboard = systemClipboard();
  return clipboard ? clipboard->mimeData(QClipboard::Clipboard) : nullptr;
}

QMimeData &cCustomClipboard::staged() {
  if (!staged_) staged_.reset(copyOf(effectiveData()));
  return *staged_;
}

bool cCustomClipboard::stage(int id, const QByteArray &bytes) {
  const QString mime = mimeTypeOfFormat(id);
  if (mime.isEmpty()) return false;
  if (isImageFormat(id)) {
    const QImage image = QImage::fromData(bytes);
    if (image.isNull()) return false;
    QMimeData &data = staged();
    for (const QString &f : data.formats())
      if (f.startsWith(QLatin1String("image/"))) data.removeFormat(f);
    data.setImageData(image);
    return true;
  }
  QMimeData &data = staged();
  if (isTextFormat(id)) {
    // The text ends at its first zero byte, as a Windows text block does.
    const qsizetype end = bytes.indexOf('\0');
    data.removeFormat(kTextPlainUtf8);
    data.setData(kTextPlain, end < 0 ? bytes : bytes.left(end));
    return true;
  }
  for (const QString &f : data.formats())
    if (f.compare(mime, Qt::CaseInsensitive) == 0 || (mime == kRtf && f.compare(kRtfAlt, Qt::CaseInsensitive) == 0))
      data.removeFormat(f);
  data.setData(mime, bytes);
  return true;
}

void cCustomClipboard::publish() {
  if (!staged_) return;
  std::unique_ptr<QMimeData> data = std::move(staged_);
  QClipboard *clipboard = systemClipboard();
  if (!clipboard) return;
  if (data->formats().isEmpty())
    clipboard->clear(QClipboard::Clipboard);
  else
    clipboard->setMimeData(data.release(), QClipboard::Clipboard);
}

int cCustomClipboard::AddFormat(const QString &name) {
  const int id = registerFormat(name, mimeOfName(name));
  return id > kFirstRegisteredFormat ? id : 0;
}

int cCustomClipboard::FormatCount() const {
  const QMimeData *data = effectiveData();
  return data ? int(formatsOf(*data).size()) : 0;
}

int cCustomClipboard::GetCurrentFormats(const QObject *owner) {
  formatIds_.clear();
  formatNames_.clear();
  formatCount_ = 0;
  if (ClipboardOpen(owner)) {
    if (const QMimeData *data = effectiveData()) {
      for (int id : formatsOf(*data)) {
        formatIds_.append(id);
        formatNames_.append(FormatName(id));
        ++formatCount_;
      }
    }
  }
  ClipboardClose();
  return formatCount_;
}

int cCustomClipboard::GetCurrentFormatID(int index) const {
  if (index < 1 || index > formatCount_) throw subscriptError();
  return formatIds_[index - 1];
}

QString cCustomClipboard::GetCurrentFormatName(int index) const {
  if (index < 1 || index > formatCount_) throw subscriptError();
  return formatNames_[index - 1];
}

bool cCustomClipboard::HasCurrentFormat(int id) const { return formatIds_.contains(id); }

QString cCustomClipboard::FormatName(int id) const {
  if (id >= 1 && id <= 17) return QString::fromLatin1(kStandardNames[id - 1]);
  if (const Registered *r = registeredEntry(id)) return r->name;
  return QString();
}

int cCustomClipboard::FormatIDForName(const QObject *owner, const QString &name) {
  GetCurrentFormats(owner);
  for (int i = 0; i < formatCount_; ++i)
    if (formatNames_[i] == name) return formatIds_[i];
  return 0;
}

bool cCustomClipboard::IsDataAvailableForFormatName(const QObject *owner, const QString &name) {
  const int id = FormatIDForName(owner, name);
  return id > 0 && IsDataAvailableForFormat(id);
}

bool cCustomClipboard::IsDataAvailableForFormat(int id) const {
  const QMimeData *data = effectiveData();
  return data && holdsFormat(*data, id);
}

bool cCustomClipboard::GetBinaryData(int id, QByteArray &bytes) {
  bytes.clear();
  const std::optional<QByteArray> block = GetClipboardMemoryHandle(id);
  if (!block || block->isEmpty()) return false;
  bytes = *block;
  return true;
}

std::optional<QByteArray> cCustomClipboard::GetClipboardMemoryHandle(int id) {
  ClipboardNotOpen();
  if (!IsDataAvailableForFormat(id)) return std::nullopt;
  return formatBytes(*effectiveData(), id);
}

bool cCustomClipboard::SetBinaryData(int id, const QByteArray &bytes) {
  ClipboardNotOpen();
  if (bytes.isEmpty()) throw subscriptError();
  return stage(id, bytes);
}

bool cCustomClipboard::SetClipboardMemoryHandle(int id, const QByteArray &block) {
  if (!stage(id, block)) return false;
  // Without the open clipboard the block is handed over at once.
  if (!open_) publish();
  return true;
}

bool cCustomClipboard::GetTextData(int id, QString &text) {
  if (id == cf::Text || id == cf::UnicodeText) {
    // Read through Qt's clipboard, which must not meet this object's hold.
    const bool wasOpen = open_;
    const QObject *owner = owner_;
    ClipboardClose();
    QClipboard *clipboard = systemClipboard();
    text = clipboard ? clipboard->text(QClipboard::Clipboard) : QString();
    if (wasOpen) ClipboardOpen(owner);
    return true;
  }
  QByteArray bytes;
  if (!GetBinaryData(id, bytes)) return false;
  text = decodeFileLine(bytes);
  return true;
}

bool cCustomClipboard::SetTextData(int id, const QString &text) {
  if (text.isEmpty()) return false;
  return SetBinaryData(id, text.toUtf8() + '\0');
}

bool cCustomClipboard::GetFileList(QStringList &files, int &count) {
  if (!GetClipboardMemoryHandle(cf::HDrop)) return false;
  const QStringList names = fileListOf(*effectiveData());
  count = int(names.size());
  if (count <= 0) return false;
  files = names;
  return true;
}

bool cCustomClipboard::SetFileList(const QStringList &files) {
  ClipboardNotOpen();
  QByteArray list;
  for (const QString &name : files) list += QUrl::fromLocalFile(name).toEncoded() + "\r\n";
  return stage(cf::HDrop, list);
}

void cCustomClipboard::ClearClipboard() {
  ClipboardNotOpen();
  staged_ = std::make_unique<QMimeData>();
}

void cCustomClipboard::ClipboardClose() {
  if (!open_) return;
  publish();
  if (holder() == this) holder() = nullptr;
  open_ = false;
  owner_ = nullptr;
}

bool cCustomClipboard::ClipboardOpen(const QObject *owner) {
  if (!systemClipboard() || (holder() && holder() != this)) {
    open_ = false;
    owner_ = nullptr;
    return false;
  }
  holder() = this;
  open_ = true;
  owner_ = owner;
  return true;
}

}  // namespace vh
