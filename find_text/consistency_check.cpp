#include "find_text/consistency_check.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QSet>

#include "common/core/folder_walk.h"
#include "common/platform/documents/image_file.h"
#include "common/platform/system/vb_format.h"
#include "common/sound_window/sound_module.h"

namespace vh::seeker {

namespace {

std::function<MediaCheck(const QString &)> &soundChecker() {
  static std::function<MediaCheck(const QString &)> checker;
  return checker;
}

MediaCheck failed(const QString &reason) {
  MediaCheck c;
  c.ok = false;
  c.reason = reason;
  return c;
}

quint32 le32(const QByteArray &b, qsizetype at) {
  return quint32(quint8(b[at])) | quint32(quint8(b[at + 1])) << 8 | quint32(quint8(b[at + 2])) << 16 |
         quint32(quint8(b[at + 3])) << 24;
}

// A WAV file whose chunks run past its end has lost data.
QString wavCut(const QString &path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return f.errorString();
  const qint64 size = f.size();
  const QByteArray head = f.read(12);
  if (head.size() < 12 || !head.startsWith("RIFF") || head.mid(8, 4) != "WAVE") return QStringLiteral("no WAV header");
  qint64 at = 12;
  while (at + 8 <= size) {
    f.seek(at);
    const QByteArray chunk = f.read(8);
    if (chunk.size() < 8) break;
    const qint64 length = le32(chunk, 4);
    if (at + 8 + length > size) return QStringLiteral("the file ends inside its \"%1\" chunk").arg(QString::fromLatin1(chunk.left(4)));
    if (chunk.startsWith("data")) return QString();
    at += 8 + length + (length & 1);
  }
  return QStringLiteral("no sound data");
}

MediaCheck decodeSound(const QString &path, const std::atomic<bool> *stop) {
  const sound_module::Decoding d = sound_module::decodeSoundFile(path, stop);
  if (d.stopped) {
    MediaCheck c;
    c.stopped = true;
    return c;
  }
  if (d.noDecoder) {
    MediaCheck c;
    c.noDecoder = true;
    c.reason = d.error;
    return c;
  }
  if (!d.error.isEmpty()) return failed(d.error);
  if (d.frames == 0) return failed(QStringLiteral("no sound in it"));
  return MediaCheck{};
}

quint32 be32(const QByteArray &b, qsizetype at) {
  return quint32(quint8(b[at])) << 24 | quint32(quint8(b[at + 1])) << 16 | quint32(quint8(b[at + 2])) << 8 |
         quint32(quint8(b[at + 3]));
}

// A PNG is whole when its chunks, each as long as it says, lead to IEND;
// what follows that chunk (a camera's or an editor's trailer) is no part
// of the picture.
bool pngWhole(QFile &f) {
  const qint64 size = f.size();
  for (qint64 at = 8; at + 12 <= size;) {
    if (!f.seek(at)) return false;
    const QByteArray head = f.read(8);
    if (head.size() < 8) return false;
    const qint64 next = at + 12 + qint64(be32(head, 0));
    if (next > size) return false;
    if (head.mid(4, 4) == "IEND") return true;
    at = next;
  }
  return false;
}

// A JPEG is whole when the data of its last scan is followed by its end
// mark (FF D9): its segments are followed by their lengths, and the data
// of a scan runs to the first mark that is neither a stuffed FF 00 nor a
// restart mark.  Bytes after the end mark (a phone's appended video, a
// trailer) are no part of the picture.
bool jpegWhole(const QByteArray &b) {
  const qsizetype n = b.size();
  if (n < 4 || quint8(b[0]) != 0xFF || quint8(b[1]) != 0xD8) return false;
  qsizetype i = 2;
  while (i + 1 < n) {
    if (quint8(b[i]) != 0xFF) return false;
    const quint8 mark = quint8(b[i + 1]);
    if (mark == 0xFF) {  // a fill byte before the mark
      ++i;
      continue;
    }
    if (mark == 0xD9) return true;
    if (mark == 0x01 || (mark >= 0xD0 && mark <= 0xD7)) {  // marks without a length
      i += 2;
      continue;
    }
    if (i + 3 >= n) return false;
    const qsizetype length = qsizetype(quint8(b[i + 2])) << 8 | quint8(b[i + 3]);
    const qsizetype next = i + 2 + length;
    if (length < 2 || next > n) return false;
    i = next;
    if (mark != 0xDA) continue;
    // The scan's data.
    for (;;) {
      i = b.indexOf('\xFF', i);
      if (i < 0 || i + 1 >= n) return false;
      const quint8 after = quint8(b[i + 1]);
      if (after == 0x00 || (after >= 0xD0 && after <= 0xD7)) i += 2;
      else break;
    }
  }
  return false;
}

// A GIF is whole when its blocks (extensions and pictures, each followed by
// its data in sub-blocks) lead to its trailer (3B).
bool gifWhole(const QByteArray &b) {
  const qsizetype n = b.size();
  if (n < 13) return false;
  auto tableBytes = [](quint8 packed) -> qsizetype { return (packed & 0x80) ? 3 * (qsizetype(2) << (packed & 0x07)) : 0; };
  qsizetype i = 13 + tableBytes(quint8(b[10]));
  // Sub-blocks: a length byte and as many bytes, to a length of 0.
  auto skipSubBlocks = [&](qsizetype at) -> qsizetype {
    while (at < n) {
      const qsizetype length = quint8(b[at]);
      if (length == 0) return at + 1;
      at += 1 + length;
    }
    return -1;
  };
  while (i < n) {
    const quint8 block = quint8(b[i]);
    if (block == 0x3B) return true;
    if (block == 0x21) {  // an extension: its label, then its data
      i = i + 2 <= n ? skipSubBlocks(i + 2) : -1;
    } else if (block == 0x2C) {  // a picture: its descriptor, its colours, its code size, its data
      if (i + 10 > n) return false;
      i = i + 10 + tableBytes(quint8(b[i + 9]));
      i = i + 1 <= n ? skipSubBlocks(i + 1) : -1;
    } else {
      return false;
    }
    if (i < 0) return false;
  }
  return false;
}

// Whether a file the reader decoded is whole: the readers make a picture of
// a file cut off inside its data, grey where the data is missing.
QString pictureCut(const QString &path, const QByteArray &format) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return f.errorString();
  const QString cut = QStringLiteral("the picture is cut off");
  if (format == "jpeg" && !jpegWhole(f.readAll())) return cut;
  if (format == "png" && !pngWhole(f)) return cut;
  if (format == "gif" && !gifWhole(f.readAll())) return cut;
  return QString();
}

}  // namespace

MediaKind mediaKindOf(const QString &fileName) {
  const QString suffix = QFileInfo(fileName).suffix().toLower();
  if (suffix == QLatin1String("wav") || suffix == QLatin1String("mp3")) return MediaKind::Sound;
  for (const char *p : {"jpg", "jpeg", "gif", "bmp", "png"})
    if (suffix == QLatin1String(p)) return MediaKind::Picture;
  return MediaKind::None;
}

bool templatesNameMedia(const QString &templates) {
  const QString t = templates.toLower();
  for (const char *e : {".wav", ".mp3", ".jpg", ".jpeg", ".gif", ".bmp", ".png"})
    if (t.contains(QLatin1String(e))) return true;
  return false;
}

void setSoundChecker(std::function<MediaCheck(const QString &path)> checker) { soundChecker() = std::move(checker); }

MediaCheck checkSound(const QString &path, const std::atomic<bool> *stop) {
  if (path.endsWith(QLatin1String(".wav"), Qt::CaseInsensitive)) {
    const QString cut = wavCut(path);
    if (!cut.isEmpty()) return failed(cut);
  }
  if (soundChecker()) return soundChecker()(path);
  return decodeSound(path, stop);
}

MediaCheck checkPicture(const QString &path) {
  QImageReader reader(path);
  reader.setDecideFormatFromContent(true);
  // Qt's own limit refuses an intact scan of 40 megapixels as if it were
  // damaged; the suite's pictures go up to its limit.
  reader.setAllocationLimit(kImageAllocationLimitMb);
  const QByteArray format = reader.format();
  if (format.isEmpty()) return failed(reader.errorString());
  const QImage image = reader.read();
  if (image.isNull()) return failed(reader.errorString());
  const QString cut = pictureCut(path, format);
  if (!cut.isEmpty()) return failed(cut);
  return MediaCheck{};
}

MediaCheck checkMediaFile(const QString &path, const std::atomic<bool> *stop) {
  switch (mediaKindOf(path)) {
    case MediaKind::Sound:
      return checkSound(path, stop);
    case MediaKind::Picture:
      return checkPicture(path);
    case MediaKind::None:
      break;
  }
  // The templates chose it for a check, but its name is neither a sound's
  // nor a picture's, so no reader is tried: it has failed, whatever
  // decoders the system has.
  return failed(QStringLiteral("neither a sound nor a picture"));
}

ConsistencyOutcome runConsistencyCheck(
    const ConsistencyRequest &request, const std::atomic<bool> *stop,
    const std::function<void(const QString &folder, const QString &file, const ConsistencyOutcome &soFar)> &progress) {
  ConsistencyOutcome out;
  FolderWalkOptions walk;
  walk.templates = request.templates;
  walk.recurse = !request.onlyStartFolder;
  walk.subfolderOrder = SubfolderOrder::NameDescending;
  walk.filesOrder = FilesOrder::AfterSubfolders;
  if (request.exclusionsOn) walk.excludedEndings = request.exclusions;
  walk.fileDetails = request.date.on;
  walk.stop = stop;
  const FolderWalkResult walked = walkFolderTree(request.startFolder, walk, [&](const WalkedFolder &folder) {
    bool any = false;
    const QString prefix = folder.path.endsWith(QLatin1Char('/')) ? folder.path : folder.path + QLatin1Char('/');
    for (const WalkedFile &file : folder.files) {
      if (stop && stop->load()) return false;
      if (request.date.on && !request.date.passes(file.modified())) continue;
      any = true;
      const QString path = prefix + file.name;
      if (progress) progress(folder.path, file.name, out);
      const MediaCheck c = checkMediaFile(path, stop);
      // Stopped half way through a sound: neither checked nor failed.
      if (c.stopped) break;
      if (c.noDecoder) {
        out.notChecked << path + QStringLiteral("   (") + c.reason + QLatin1Char(')');
        continue;
      }
      ++out.filesChecked;
      if (!c.ok) {
        ++out.filesFailed;
        out.failed << path;
      }
    }
    if (any) ++out.foldersWithFiles;
    return !(stop && stop->load());
  });
  for (const QString &f : walked.unreadableFolders) out.unreadable << f + QStringLiteral("   (folder)");
  // A name that is no text counts where the walk would have taken its file
  // (its templates and excluded endings, as far as the name can be read):
  // a file the check would never have taken is none it missed.  A folder
  // of such a name always counts, as its files went unchecked.
  QSet<QString> missed(walked.unreadableFolderNames.cbegin(), walked.unreadableFolderNames.cend());
  missed.unite(QSet<QString>(walked.unreadableFilesTaken.cbegin(), walked.unreadableFilesTaken.cend()));
  for (const QString &f : walked.unreadableNames)
    if (missed.contains(f)) out.unreadable << f + QStringLiteral("   (name)");
  out.stopped = walked.stopped || (stop && stop->load());
  return out;
}

namespace {

QString countText(qint64 n) { return n == 0 ? QStringLiteral("0") : formatNumber(double(n), QStringLiteral("###,###,###")); }

}  // namespace

QString consistencyLogHeading(const QString &startFolder, const QDateTime &when) {
  const QString br = QStringLiteral("\r\n");
  return br + QStringLiteral("Results of file consistency check:") + br + br + QStringLiteral("Outset directory: ") +
         startFolder + br + br + QStringLiteral("Date: ") + formatDate(when.date(), QStringLiteral("dddd, mmm d yyyy")) +
         QStringLiteral(";  Time: ") + formatTime(when.time(), QStringLiteral("hh:mm")) + br;
}

QString consistencyLogEntry(const QString &failedPath) {
  const QString br = QStringLiteral("\r\n");
  const QFileInfo info(failedPath);
  return br + br + QStringLiteral("Error checking file: \t") + info.fileName() + br + QStringLiteral("Current directory:   \t") +
         info.path();
}

QString consistencyFileNumber(const ConsistencyOutcome &soFar) {
  return countText(soFar.filesChecked) + QStringLiteral("  /  ") + countText(soFar.filesFailed);
}

QString consistencyLog(const QString &startFolder, const QDateTime &when, const ConsistencyOutcome &o) {
  const QString br = QStringLiteral("\r\n");
  QString log = consistencyLogHeading(startFolder, when);
  for (const QString &path : o.failed) log += consistencyLogEntry(path);
  log += br + br + br + QStringLiteral("File total:   \t") + countText(o.filesChecked) + br + br +
         QStringLiteral("Failed check: \t") +
         (o.filesFailed == 0 ? QStringLiteral("( no files failed consistency check )") : countText(o.filesFailed)) + br +
         br + QStringLiteral("Folder total: \t") + countText(o.foldersWithFiles) + br;
  if (!o.notChecked.isEmpty()) {
    log += br + QStringLiteral("Not checked (no decoder on this system):") + br;
    for (const QString &p : o.notChecked) log += p + br;
  }
  if (!o.unreadable.isEmpty()) {
    log += br + QStringLiteral("Not checked (could not be read):") + br;
    for (const QString &p : o.unreadable) log += p + br;
  }
  if (o.stopped) log += br + br + QStringLiteral("Consistency check was interrupted by user !") + br;
  return log;
}

}  // namespace vh::seeker
