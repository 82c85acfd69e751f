#include "word_processor/annotations/marker_points.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "common/platform/documents/image_file.h"
#include "common/platform/documents/rtf_codec.h"
#include "common/platform/documents/text_format.h"
#include "common/platform/system/ansi.h"
#include "common/platform/system/list_file.h"
#include "common/platform/widgets/text_control.h"

namespace vh::scribe {

namespace {
// The text control counts a character outside the BMP as one position,
// where the string holds two units: positions and string indices part at
// every such character (an emoji before a marker).
// Positions from string index `from` to `to` (from <= to).
int markerPositionsBetween(const QString &text, qsizetype from, qsizetype to) {
  int pairs = 0;
  for (qsizetype i = std::max<qsizetype>(from, 1); i < to && i < text.size(); ++i)
    if (text.at(i).isLowSurrogate() && text.at(i - 1).isHighSurrogate()) ++pairs;
  return int(to - from) - pairs;
}
int markerPositionOf(const QString &text, qsizetype index) { return markerPositionsBetween(text, 0, index); }
qsizetype markerIndexOf(const QString &text, int position) {
  qsizetype index = 0;
  for (int p = 0; p < position && index < text.size(); ++p)
    index += (text.at(index).isHighSurrogate() && index + 1 < text.size() && text.at(index + 1).isLowSurrogate()) ? 2 : 1;
  return index;
}
}  // namespace

QList<MarkerItem> collectMarkerItems(const QString &text, const QString &marker) {
  QList<MarkerItem> items;
  if (marker.isEmpty()) return items;
  // A marker line that ends the text keeps its last character: the name
  // of a file there is whole.
  qsizetype counted = 0;
  int position = 0;
  for (qsizetype at = text.indexOf(marker); at >= 0; at = text.indexOf(marker, at + 1)) {
    position += markerPositionsBetween(text, counted, at);
    counted = at;
    const qsizetype from = at + marker.size();
    qsizetype to = from;
    while (to < text.size() && to - from < kMarkerItemLength && text.at(to) != QLatin1Char('\n') &&
           text.at(to) != QLatin1Char('\r'))
      ++to;
    items.append({text.mid(from, std::max<qsizetype>(0, to - from)), position});
  }
  return items;
}

QByteArray writeMarkerList(const QList<MarkerItem> &items) {
  // The suite's list form: a line Windows-1252 cannot hold (an emoji, a
  // Cyrillic name) goes as UTF-8, so no character turns into "?".
  QStringList lines;
  for (const MarkerItem &item : items) lines << item.text << QString::number(item.offset);
  return joinListLines(lines);
}

QList<MarkerItem> readMarkerList(const QByteArray &bytes, int *unread) {
  QStringList lines;
  // Line by line as lists are written: UTF-8 where a line is valid UTF-8,
  // else Windows-1252; CR LF, LF or a lone CR end a line.
  QByteArray body = bytes;
  if (body.startsWith("\xef\xbb\xbf")) body.remove(0, 3);
  for (const QString &line : splitListLines(body)) {
    if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char(';'))) continue;
    lines.append(line);
  }
  QList<MarkerItem> items;
  int bad = 0;
  for (qsizetype i = 0; i + 1 < lines.size(); i += 2) {
    bool ok = false;
    const int offset = lines.at(i + 1).trimmed().toInt(&ok);
    if (!ok || offset < 0) {
      bad += 2;
      continue;
    }
    items.append({lines.at(i).left(kMarkerItemLength), offset});
  }
  if (lines.size() % 2) ++bad;
  if (unread) *unread = bad;
  return items;
}

QString markerFilePath(const QString &itemText, const QString &graphicsFolder, const QString &documentFolder) {
  const QString name = itemText.trimmed();
  if (name.contains(QLatin1Char('\\')) || name.contains(QLatin1Char('/'))) return QDir::fromNativeSeparators(name);
  const QString inGraphics = QDir(graphicsFolder.isEmpty() ? QStringLiteral(".") : graphicsFolder).filePath(name);
  if (QFileInfo(inGraphics).isFile() || documentFolder.isEmpty()) return inGraphics;
  const QString inDocument = QDir(documentFolder).filePath(name);
  return QFileInfo(inDocument).isFile() ? inDocument : inGraphics;
}

MarkerFileKind markerFileKind(const QString &path) {
  const QString ext = QFileInfo(path).suffix().toUpper();
  if (ext == QLatin1String("RTF")) return MarkerFileKind::Rtf;
  static const QStringList office = {QStringLiteral("DOC"), QStringLiteral("DOCX"), QStringLiteral("XLSX"),
                                     QStringLiteral("HTM"), QStringLiteral("HTML"), QStringLiteral("XHTML")};
  if (office.contains(ext)) return MarkerFileKind::Office;
  static const QStringList pictures = {QStringLiteral("JPG"), QStringLiteral("JPEG"), QStringLiteral("PNG"),
                                       QStringLiteral("GIF"), QStringLiteral("BMP"),  QStringLiteral("ICO")};
  if (pictures.contains(ext)) return MarkerFileKind::Picture;
  return MarkerFileKind::None;
}

bool insertMarkerFile(TextControl &text, const QString &path, QString *reason) {
  const auto fail = [reason](const QString &why) {
    if (reason) *reason = why;
    return false;
  };
  const QFileInfo info(path);
  if (!info.isFile()) return fail(QStringLiteral("not found"));
  if (info.size() > kLargestMarkerFile) return fail(QStringLiteral("too large"));
  switch (markerFileKind(path)) {
    case MarkerFileKind::None:
      return fail(QStringLiteral("not a type that can be inserted"));
    case MarkerFileKind::Rtf: {
      QFile file(path);
      if (!file.open(QIODevice::ReadOnly)) return fail(QStringLiteral("cannot be read"));
      const QByteArray bytes = file.readAll();
      if (!rtf::looksLikeRtf(bytes)) return fail(QStringLiteral("not rich text"));
      text.setRtfSelText(bytes);
      return true;
    }
    case MarkerFileKind::Office: {
      // A work control loads the file in its own format (the office program
      // converts Word and spreadsheet files); its rich text then goes in.
      TextControl work;
      QString error;
      QObject::connect(&work, &TextControl::Error, &work, [&error](int, const QString &message) { error = message; });
      if (!work.load(path, TextFormatFromExtension(path)) || !error.isEmpty())
        return fail(error.isEmpty() ? QStringLiteral("cannot be read") : error);
      work.selectAll();
      text.setRtfSelText(work.rtfSelText());
      return true;
    }
    case MarkerFileKind::Picture: {
      const ImageHeader header = readImageHeader(path);
      if (!header.readable) return fail(header.error.isEmpty() ? QStringLiteral("not a readable picture") : header.error);
      QString error;
      const QMetaObject::Connection c =
          QObject::connect(&text, &TextControl::Error, &text, [&error](int, const QString &message) { error = message; });
      const bool ok = text.objectInsertAsChar(path);
      QObject::disconnect(c);
      if (!ok) return fail(error.isEmpty() ? QStringLiteral("not a readable picture") : error);
      // Centred only once it stands there: a picture that does not go in
      // leaves its line's paragraph as it was.
      text.setAlignment(TextControl::AlignCentre);
      return true;
    }
  }
  return fail(QString());
}

MarkerInsertOutcome insertMarkerFiles(TextControl &text, const QString &marker, QList<MarkerInsertJob> jobs,
                                      bool keepLines,
                                      const std::function<bool(TextControl &, const QString &, QString *)> &insert) {
  MarkerInsertOutcome out;
  // From the last point up: what goes in at one point never moves another.
  std::stable_sort(jobs.begin(), jobs.end(),
                   [](const MarkerInsertJob &a, const MarkerInsertJob &b) { return a.item.offset > b.item.offset; });
  QString content = text.text();
  int previous = text.textLength() + 1;
  for (const MarkerInsertJob &job : jobs) {
    const QString line = marker + job.item.text;
    const int at = job.item.offset;  // a position of the control
    const qsizetype index = at < 0 ? -1 : markerIndexOf(content, at);
    // Two items of one point (a list loaded twice) act once.
    if (at < 0 || at >= previous || content.mid(index, line.size()) != line) {
      ++out.changed;
      continue;
    }
    if (markerFileKind(job.path) == MarkerFileKind::None) {
      out.notInserted.append(job.path + QStringLiteral(": not a type that can be inserted"));
      continue;
    }
    qsizetype end = index + line.size();
    while (end < content.size() && content.at(end) != QLatin1Char('\r') && content.at(end) != QLatin1Char('\n')) ++end;
    const int wholeLength = markerPositionOf(content, end) - at;
    const int before = text.textLength();
    // The file goes in before the line, which keeps its own format should
    // the file not go in; the line is then taken out or put after it.
    text.setSelStart(at);
    text.setSelLength(0);
    QString reason;
    if (!insert(text, job.path, &reason)) {
      out.notInserted.append(job.path + QStringLiteral(": ") + reason);
      continue;
    }
    const int added = text.textLength() - before;
    if (keepLines) {
      text.setSelStart(at + added);
      text.setSelLength(0);
      text.setSelText(QStringLiteral("\r\n"));
    } else {
      text.setSelStart(at + added);
      text.setSelLength(wholeLength);
      text.setSelText(QString());
    }
    out.inserted.prepend(job.path);
    content = text.text();
    previous = at;
  }
  return out;
}

}  // namespace vh::scribe
