#include "xml_viewer/viewer/xml_text.h"

#include <QIODevice>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>
#include <limits>

#include "common/platform/system/ansi.h"

namespace vh::xml {

namespace {
struct Mark {
  QByteArray bytes;
  XmlEncoding encoding;
};
// UTF-32LE before UTF-16LE: its mark begins with the same two bytes.
const Mark kMarks[] = {
    {QByteArray("\xEF\xBB\xBF", 3), XmlEncoding::Utf8},
    {QByteArray("\xFF\xFE\x00\x00", 4), XmlEncoding::Utf32LE},
    {QByteArray("\x00\x00\xFE\xFF", 4), XmlEncoding::Utf32BE},
    {QByteArray("\xFF\xFE", 2), XmlEncoding::Utf16LE},
    {QByteArray("\xFE\xFF", 2), XmlEncoding::Utf16BE},
};

std::optional<QStringConverter::Encoding> converterOf(XmlEncoding e) {
  switch (e) {
    case XmlEncoding::Utf8: return QStringConverter::Utf8;
    case XmlEncoding::Utf16LE: return QStringConverter::Utf16LE;
    case XmlEncoding::Utf16BE: return QStringConverter::Utf16BE;
    case XmlEncoding::Utf32LE: return QStringConverter::Utf32LE;
    case XmlEncoding::Utf32BE: return QStringConverter::Utf32BE;
    case XmlEncoding::Latin1: return QStringConverter::Latin1;
    case XmlEncoding::Windows1252: return std::nullopt;
  }
  return std::nullopt;
}

std::optional<QString> decodeStrictly(const QByteArray &bytes, XmlEncoding e) {
  if (e == XmlEncoding::Windows1252) return fromAnsi(bytes);
  // A dangling odd byte is no character; the decoder would drop it unsaid.
  const int unit = e == XmlEncoding::Utf16LE || e == XmlEncoding::Utf16BE ? 2
                   : e == XmlEncoding::Utf32LE || e == XmlEncoding::Utf32BE ? 4
                                                                             : 1;
  if (bytes.size() % unit != 0) return std::nullopt;
  // The mark is taken off before; a second one is a character of the text.
  QStringDecoder decoder(*converterOf(e), QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
  QString text = decoder(bytes);
  if (decoder.hasError()) return std::nullopt;
  // Qt's 32-bit decoders take a value beyond Unicode as a replacement
  // character without an error; only text that gives the bytes back counts.
  if (e != XmlEncoding::Utf8 && QByteArray(QStringEncoder(*converterOf(e), QStringConverter::Flag::Stateless)(text)) != bytes)
    return std::nullopt;
  return text;
}

std::optional<XmlEncoding> encodingForName(QString name) {
  name = name.toLower();
  if (name == u"utf-8" || name == u"utf8" || name == u"us-ascii" || name == u"ascii") return XmlEncoding::Utf8;
  if (name == u"utf-16" || name == u"utf-16le") return XmlEncoding::Utf16LE;
  if (name == u"utf-16be") return XmlEncoding::Utf16BE;
  if (name == u"utf-32" || name == u"utf-32le") return XmlEncoding::Utf32LE;
  if (name == u"utf-32be") return XmlEncoding::Utf32BE;
  if (name == u"iso-8859-1" || name == u"latin1" || name == u"latin-1" || name == u"iso_8859-1") return XmlEncoding::Latin1;
  if (name == u"windows-1252" || name == u"cp1252") return XmlEncoding::Windows1252;
  return std::nullopt;
}

LineEnds lineEndsOf(const QString &text) {
  // A plain scan: a regular expression would first check the whole text's
  // UTF-16 (a 100 MB text read once more).
  const qsizetype at = std::find_if(text.cbegin(), text.cend(), [](QChar c) { return c == u'\r' || c == u'\n'; }) - text.cbegin();
  if (at == text.size()) return LineEnds::CrLf;
  if (text.at(at) == u'\n') return LineEnds::Lf;
  return at + 1 < text.size() && text.at(at + 1) == u'\n' ? LineEnds::CrLf : LineEnds::Cr;
}
}  // namespace

QString encodingName(XmlEncoding e) {
  switch (e) {
    case XmlEncoding::Utf8: return QStringLiteral("UTF-8");
    case XmlEncoding::Utf16LE: return QStringLiteral("UTF-16LE");
    case XmlEncoding::Utf16BE: return QStringLiteral("UTF-16BE");
    case XmlEncoding::Utf32LE: return QStringLiteral("UTF-32LE");
    case XmlEncoding::Utf32BE: return QStringLiteral("UTF-32BE");
    case XmlEncoding::Latin1: return QStringLiteral("ISO-8859-1");
    case XmlEncoding::Windows1252: return QStringLiteral("windows-1252");
  }
  return QString();
}

QString declaredEncoding(const QByteArray &bytes) {
  // The declaration stands first; only ASCII-compatible files carry it
  // readably here (those with a mark are decided by the mark).
  const QByteArray head = bytes.left(512);
  if (!head.startsWith("<?xml")) return QString();
  const qsizetype close = head.indexOf("?>");
  const QString decl = QString::fromLatin1(close < 0 ? head : head.left(close));
  static const QRegularExpression re(QStringLiteral("encoding\\s*=\\s*([\"'])([A-Za-z][A-Za-z0-9._-]*)\\1"));
  const QRegularExpressionMatch m = re.match(decl);
  return m.hasMatch() ? m.captured(2) : QString();
}

DecodedXml decodeXml(const QByteArray &bytes) {
  DecodedXml d;
  for (const Mark &mark : kMarks) {
    if (!bytes.startsWith(mark.bytes)) continue;
    d.format.encoding = mark.encoding;
    d.format.byteOrderMark = true;
    const QByteArray body = bytes.mid(mark.bytes.size());
    if (auto text = decodeStrictly(body, mark.encoding)) {
      d.text = *text;
    } else {
      // A mark over bytes that do not follow it: the replacement characters
      // would lose bytes on saving, so they are read one byte a character.
      d.format = XmlFileFormat{};
      d.format.encoding = XmlEncoding::Windows1252;
      d.text = fromAnsi(bytes);
      d.notice = QStringLiteral("The file begins with a %1 byte-order mark, but its bytes are not %1. "
                                "It was read as windows-1252 and is saved as such.")
                     .arg(encodingName(mark.encoding));
    }
    d.format.lineEnds = lineEndsOf(d.text);
    return d;
  }
  const QString declared = declaredEncoding(bytes);
  d.format.declared = declared;
  std::optional<XmlEncoding> wanted = declared.isEmpty() ? XmlEncoding::Utf8 : encodingForName(declared);
  if (!wanted) {
    d.notice = QStringLiteral("The encoding \"%1\" that the file declares is not known here.").arg(declared);
    wanted = XmlEncoding::Utf8;
  } else if (*wanted != XmlEncoding::Utf8 && *wanted != XmlEncoding::Latin1 && *wanted != XmlEncoding::Windows1252) {
    // The declaration was read as ASCII, so the file is not in 16 or 32 bits.
    d.notice = QStringLiteral("The file declares \"%1\" but is written in 8-bit characters.").arg(declared);
    wanted = XmlEncoding::Utf8;
  }
  if (auto text = decodeStrictly(bytes, *wanted)) {
    d.text = *text;
    d.format.encoding = *wanted;
    d.parseBytes = *wanted == XmlEncoding::Utf8 && d.notice.isEmpty();
  } else {
    d.text = fromAnsi(bytes);
    d.format.encoding = XmlEncoding::Windows1252;
    const QString said = declared.isEmpty() ? QStringLiteral("UTF-8") : declared;
    d.notice += (d.notice.isEmpty() ? QString() : QStringLiteral(" ")) +
                QStringLiteral("The file is not valid %1. It was read as windows-1252 and is saved as such.").arg(said);
  }
  d.format.lineEnds = lineEndsOf(d.text);
  return d;
}

XmlFileFormat formatForSaving(const QString &text, const XmlFileFormat &read) {
  if (read.byteOrderMark) return read;
  // The declaration is read from the text as decodeXml reads it from the
  // bytes: an unchanged one keeps the form the bytes were read in, also
  // where they did not fit it and were read another way.
  const QString now = declaredEncoding(text.left(512).toUtf8());
  const auto named = [](const QString &name) {
    return name.isEmpty() ? std::optional<XmlEncoding>(XmlEncoding::Utf8) : encodingForName(name);
  };
  const std::optional<XmlEncoding> wanted = named(now), before = named(read.declared);
  // An encoding not known here, or one of 16 or 32 bits that the bytes
  // would have to carry a mark for, leaves the form as it was.
  if (wanted == before || !wanted ||
      (*wanted != XmlEncoding::Utf8 && *wanted != XmlEncoding::Latin1 && *wanted != XmlEncoding::Windows1252))
    return read;
  XmlFileFormat format = read;
  format.encoding = *wanted;
  format.declared = now;
  return format;
}

QString paneAltersText(const QString &text, LineEnds ends) {
  // Most files are clean: Qt's vectorised searches tell so without a look
  // at every character of a text that may be hundreds of megabytes.
  const QStringView v(text);
  if (!v.contains(QChar::LineSeparator) && !v.contains(QChar::ParagraphSeparator) && !v.contains(QChar(0xFDD0)) &&
      !v.contains(QChar(0xFDD1))) {
    const qsizetype cr = v.count(u'\r'), lf = v.count(u'\n');
    if ((ends == LineEnds::Lf && cr == 0) || (ends == LineEnds::Cr && lf == 0) ||
        (ends == LineEnds::CrLf && cr == lf && v.count(u"\r\n") == cr))
      return QString();
  }
  const QChar *const begin = text.constData(), *const end = begin + text.size();
  for (const QChar *c = begin; c < end; ++c) {
    if (*c == QChar::LineSeparator || *c == QChar::ParagraphSeparator)
      return QStringLiteral("The file holds a Unicode line or paragraph separator, which the text pane takes for a line end.");
    // The pane's text engine makes a paragraph end of these two
    // noncharacters as well, so they would be written back as a line end.
    if (*c == QChar(0xFDD0) || *c == QChar(0xFDD1))
      return QStringLiteral("The file holds the character U+%1, which the text pane takes for a line end.")
          .arg(QString::number(c->unicode(), 16).toUpper());
    if (*c != u'\r' && *c != u'\n') continue;
    LineEnds here = *c == u'\n' ? LineEnds::Lf : LineEnds::Cr;
    if (*c == u'\r' && c + 1 < end && c[1] == u'\n') {
      here = LineEnds::CrLf;
      ++c;
    }
    if (here != ends)
      return QStringLiteral("The lines of the file do not all end alike (CR LF, LF or CR); the text pane ends them all alike.");
  }
  return QString();
}

std::optional<DecodedXml> decodeUtf8Stream(QIODevice &device) {
  const QByteArray head = device.peek(512);
  for (const Mark &mark : kMarks)
    if (head.startsWith(mark.bytes)) return std::nullopt;
  const QString declared = declaredEncoding(head);
  if (!declared.isEmpty() && encodingForName(declared) != XmlEncoding::Utf8) return std::nullopt;
  const qint64 size = device.size() - device.pos();
  if (size < 0 || size >= qint64(std::numeric_limits<int>::max())) return std::nullopt;
  // A UTF-8 byte never gives more than one UTF-16 unit.
  QString text(qsizetype(size), Qt::Uninitialized);
  QChar *const begin = text.data();
  QChar *out = begin;
  QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
  constexpr qint64 kPiece = 1 << 20;
  QByteArray carry;
  for (;;) {
    const QByteArray read = device.read(kPiece);
    if (read.isEmpty() && !device.atEnd()) return std::nullopt;
    QByteArray piece = carry + read;
    const bool last = device.atEnd();
    // A character cut at the piece's end goes with the next piece; at the
    // file's end it is an error like any other.
    qsizetype cut = piece.size();
    if (!last) {
      qsizetype i = cut;
      while (cut - i < 3 && i > 0 && (uchar(piece.at(i - 1)) & 0xC0) == 0x80) --i;
      if (i > 0 && uchar(piece.at(i - 1)) >= 0xC0) cut = i - 1;
    }
    if (out - begin + cut > size) return std::nullopt;
    out = decoder.appendToBuffer(out, QByteArrayView(piece).first(cut));
    if (decoder.hasError()) return std::nullopt;
    carry = piece.mid(cut);
    if (last) break;
  }
  if (!carry.isEmpty()) return std::nullopt;
  text.truncate(out - begin);
  DecodedXml d;
  d.text = std::move(text);
  d.format.encoding = XmlEncoding::Utf8;
  d.format.declared = declared;
  d.format.lineEnds = lineEndsOf(d.text);
  d.parseBytes = true;
  return d;
}

std::optional<QByteArray> encodeXml(const QString &paneText, const XmlFileFormat &format, QString *error) {
  QString text = paneText;
  if (format.lineEnds == LineEnds::Lf)
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  else if (format.lineEnds == LineEnds::Cr)
    text.replace(QLatin1String("\r\n"), QLatin1String("\r"));
  QByteArray out;
  if (format.encoding == XmlEncoding::Windows1252) {
    if (!ansiCanHold(text)) {
      if (error) *error = QStringLiteral("The text holds characters that windows-1252 cannot hold.");
      return std::nullopt;
    }
    return toAnsi(text);
  }
  // The mark is written here: the encoder writes none for an empty text.
  if (format.byteOrderMark)
    for (const Mark &mark : kMarks)
      if (mark.encoding == format.encoding) {
        out = mark.bytes;
        break;
      }
  QStringEncoder encoder(*converterOf(format.encoding), QStringConverter::Flag::Stateless);
  out += QByteArray(encoder(text));
  if (encoder.hasError() || (format.encoding == XmlEncoding::Latin1 &&
                             std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() > 0xFF; }))) {
    if (error) *error = QStringLiteral("The text holds characters that %1 cannot hold.").arg(encodingName(format.encoding));
    return std::nullopt;
  }
  return out;
}

PanePositions::PanePositions(const QString &text) : text_(text) {
  const qsizetype n = text_.size();
  loneBefore_.reserve(size_t(n / kBlock + 2));
  int lone = 0;
  const QStringView view(text_);
  // Without a CR every line end is a lone LF, counted by Qt's vectorised
  // search rather than a look at every character.
  const bool anyCr = view.contains(u'\r');
  for (qsizetype block = 0; block < n; block += kBlock) {
    loneBefore_.push_back(lone);
    const qsizetype end = std::min(n, block + kBlock);
    if (!anyCr) {
      lone += int(view.sliced(block, end - block).count(u'\n'));
      continue;
    }
    for (qsizetype i = block; i < end; ++i)
      if (loneEndAt(i)) ++lone;
  }
  loneBefore_.push_back(lone);  // at the end: all of them
}

bool PanePositions::loneEndAt(qsizetype i) const {
  const char16_t c = text_.at(i).unicode();
  if (c == u'\r') return i + 1 >= text_.size() || text_.at(i + 1) != u'\n';
  return c == u'\n' && (i == 0 || text_.at(i - 1) != u'\r');
}

qint64 PanePositions::toPane(qint64 offset) const {
  const qint64 at = std::clamp<qint64>(offset, 0, text_.size());
  if (loneBefore_.empty()) return offset;
  const qsizetype block = qsizetype(at) / kBlock;
  qint64 lone = loneBefore_[size_t(block)];
  for (qsizetype i = block * kBlock; i < at; ++i)
    if (loneEndAt(i)) ++lone;
  return offset + lone;
}

}  // namespace vh::xml
