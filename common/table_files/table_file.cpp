#include "common/table_files/table_file.h"

#include <QDir>
#include <QFileInfo>
#include <QStringConverter>
#include <QStringView>
#include <algorithm>
#include <charconv>
#include <cstring>
#include <cmath>
#include <limits>

#include "common/platform/system/ansi.h"
#include "common/platform/system/positional_settings.h"

namespace vh {

namespace {

constexpr char16_t kSection = u'\u00a7';  // "§", the colour line's mark

// True when the bytes are valid UTF-8.  A Windows-1252 table fails at its
// first colour line (a lone 0xA7 byte), so the test costs little there.
bool validUtf8(const char *data, qsizetype size) {
  const auto *p = reinterpret_cast<const unsigned char *>(data);
  qsizetype i = 0;
  while (i < size) {
    const unsigned char b = p[i];
    if (b < 0x80) {
      ++i;
      continue;
    }
    int more = 0;
    char32_t cp = 0;
    if (b >= 0xC2 && b <= 0xDF) {
      more = 1;
      cp = b & 0x1F;
    } else if (b >= 0xE0 && b <= 0xEF) {
      more = 2;
      cp = b & 0x0F;
    } else if (b >= 0xF0 && b <= 0xF4) {
      more = 3;
      cp = b & 0x07;
    } else {
      return false;
    }
    if (i + more >= size) return false;
    for (int k = 1; k <= more; ++k) {
      if ((p[i + k] & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (p[i + k] & 0x3F);
    }
    // Overlong forms, surrogates and values beyond Unicode.
    if ((more == 2 && cp < 0x800) || (more == 3 && (cp < 0x10000 || cp > 0x10FFFF)) ||
        (cp >= 0xD800 && cp <= 0xDFFF))
      return false;
    i += more + 1;
  }
  return true;
}

// Whether the bytes hold a character in UTF-8 of two bytes or more.  In a
// file that is not valid UTF-8 as a whole, such a sequence is UTF-8 text
// among text in another encoding (a UTF-8 table with a Windows-1252 line
// pasted in, or one cut off inside a character): read as Windows-1252 it
// shows as other characters, and a save that turns the file to UTF-8 would
// keep those.  Windows-1252 text hardly ever holds one ("Ã¼", "Â ").
bool holdsUtf8Sequence(const char *data, qsizetype size) {
  const auto *p = reinterpret_cast<const unsigned char *>(data);
  for (qsizetype i = 0; i + 1 < size; ++i) {
    const unsigned char b = p[i];
    if (b < 0xC2 || b > 0xF4) continue;
    const int more = b <= 0xDF ? 1 : b <= 0xEF ? 2 : 3;
    if (i + more >= size) continue;
    if (validUtf8(data + i, more + 1)) return true;
  }
  return false;
}

// The text of the file: UTF-8 when it is valid UTF-8, else Windows-1252;
// a file an editor saved as UTF-16 or UTF-32 by its characters.  A
// byte-order mark, which no writer of the format puts there, is dropped so
// that the first line still reads as a comment; `form` keeps it, so that
// a save puts it back.  A wide file whose units make no characters gives
// no text, and no table.
QString decodeTableFile(const QByteArray &bytes, TableFileForm &form, bool *undecodable, bool readsWide = true) {
  using E = TableFileForm::Encoding;
  if (readsWide && startsWithWideMark(bytes)) {
    QByteArray utf8;
    if (wideFileAsUtf8(bytes, &utf8) != WideFileForm::Converted) {
      *undecodable = true;
      return QString();
    }
    switch (QStringConverter::encodingForData(bytes).value_or(QStringConverter::Utf16LE)) {
      case QStringConverter::Utf16BE: form.encoding = E::Utf16BE; break;
      case QStringConverter::Utf32LE: form.encoding = E::Utf32LE; break;
      case QStringConverter::Utf32BE: form.encoding = E::Utf32BE; break;
      default: form.encoding = E::Utf16LE; break;
    }
    return QString::fromUtf8(utf8);
  }
  const char *data = bytes.constData();
  qsizetype size = bytes.size();
  const bool marked = size >= 3 && bytes.startsWith("\xEF\xBB\xBF");
  if (marked) {
    data += 3;
    size -= 3;
  }
  bool high = false;
  for (qsizetype i = 0; i < size; ++i)
    if (static_cast<unsigned char>(data[i]) >= 0x80) {
      high = true;
      break;
    }
  if (!high) {
    if (marked) form.encoding = E::Utf8Mark;
    return QString::fromLatin1(data, size);
  }
  if (validUtf8(data, size)) {
    form.encoding = marked ? E::Utf8Mark : E::Utf8;
    return QString::fromUtf8(data, size);
  }
  // A UTF-8 mark before text that is no UTF-8, or UTF-8 text among text
  // in another encoding: no one encoding reads the file as it was meant.
  if (marked || holdsUtf8Sequence(data, size)) *undecodable = true;
  return fromAnsi(data, size);
}

// The layouts whose writers keep no form read the file byte by byte, as
// they always did: a wide file is no table of theirs, which a save would
// write back in another encoding.
QString decodeTableFile(const QByteArray &bytes) {
  TableFileForm form;
  bool undecodable = false;
  return decodeTableFile(bytes, form, &undecodable, false);
}

// Lines end at CR LF, a lone CR or a lone LF; a line end at the very end
// makes no further line.  `form` learns which kinds of line end the text
// uses.
std::vector<QStringView> splitLines(const QString &text, TableFileForm &form) {
  std::vector<QStringView> lines;
  lines.reserve(size_t(text.size() / 24 + 1));
  const QChar *d = text.constData();
  const qsizetype n = text.size();
  qsizetype start = 0;
  bool crlf = false, lf = false, cr = false;
  for (qsizetype i = 0; i < n; ++i) {
    const char16_t c = d[i].unicode();
    if (c != u'\r' && c != u'\n') continue;
    lines.emplace_back(d + start, i - start);
    if (c == u'\r' && i + 1 < n && d[i + 1].unicode() == u'\n') {
      ++i;
      crlf = true;
    } else if (c == u'\r') {
      cr = true;
    } else {
      lf = true;
    }
    start = i + 1;
  }
  if (start < n) lines.emplace_back(d + start, n - start);
  form.mixedLineEnds = int(crlf) + int(lf) + int(cr) > 1;
  if (!crlf && lf && !cr) form.lineEnd = QByteArrayLiteral("\n");
  if (!crlf && !lf && cr) form.lineEnd = QByteArrayLiteral("\r");
  return lines;
}

std::vector<QStringView> splitLines(const QString &text) {
  TableFileForm form;
  return splitLines(text, form);
}

// The line without its first character: the mark of a record line, or
// whatever stands in its place.  A character beyond the BMP goes whole,
// so no half of a surrogate pair is left to spoil the value.
QStringView afterFirstCharacter(QStringView line) {
  if (line.isEmpty()) return line;
  if (line.size() >= 2 && line[0].isHighSurrogate() && line[1].isLowSurrogate()) return line.mid(2);
  return line.mid(1);
}

bool startsWith(QStringView line, char16_t c) { return !line.isEmpty() && line.front().unicode() == c; }
bool isMarker(QStringView line, const char *marker) { return line.startsWith(QLatin1String(marker)); }

// A line that ends a cell's text: the start of another record.
bool endsCellText(QStringView line) {
  if (line.isEmpty()) return false;
  const char16_t c = line.front().unicode();
  return c == u'@' || c == u'?' || c == u';' || c == kSection;
}

// The number of a header, column or colour line, made whole (halves to
// the even neighbour); nullopt when it lies outside [lo, hi].
std::optional<qint64> wholeNumber(QStringView text, double divisor, double lo, double hi) {
  // The writers' own form, an optional "-" and up to 18 digits, is read
  // here; anything else goes through the full number rule.
  const qsizetype n = text.size();
  qsizetype i = n > 0 && text[0] == u'-' ? 1 : 0;
  if (n > i && n - i <= 18) {
    qint64 whole = 0;
    for (; i < n; ++i) {
      const char16_t c = text[i].unicode();
      if (c < u'0' || c > u'9') break;
      whole = whole * 10 + (c - u'0');
    }
    if (i == n) {
      const double r = roundHalfEven((text[0] == u'-' ? -double(whole) : double(whole)) / divisor);
      if (r < lo || r > hi) return std::nullopt;
      return qint64(r);
    }
  }
  const double v = leadingNumber(text.toString(), NumberRule::Full);
  if (!std::isfinite(v)) return std::nullopt;
  const double r = roundHalfEven(v / divisor);
  if (r < lo || r > hi) return std::nullopt;
  return qint64(r);
}

// Whether a number stands at the start of the text, as the number rule
// reads it (blanks, TABs and line feeds anywhere skipped, an optional
// sign, then a digit or a point before one, or "&H" / "&O").  A value line
// without one reads as 0, and a save would put "0" in place of its text.
bool beginsWithNumber(QStringView text) {
  // The writers' own form, a digit or "-" and a digit first, needs no copy.
  const qsizetype d = !text.isEmpty() && text[0] == u'-' ? 1 : 0;
  if (text.size() > d && text[d] >= u'0' && text[d] <= u'9') return true;
  QString kept;
  for (const QChar c : text)
    if (c != u' ' && c != u'\t' && c != u'\n') kept += c;
  qsizetype i = 0;
  if (kept.startsWith(QLatin1String("&H"), Qt::CaseInsensitive) ||
      kept.startsWith(QLatin1String("&O"), Qt::CaseInsensitive))
    return kept.size() > 2;
  if (i < kept.size() && (kept[i] == u'-' || kept[i] == u'+')) ++i;
  if (i < kept.size() && kept[i] == u'.') ++i;
  return i < kept.size() && kept[i].isDigit() && kept[i].unicode() < 0x80;
}

// The comment lines the writers put in a table file; the text of any other
// comment is not kept by a save.
bool writersComment(QStringView line) {
  return line == u";" || line == u"; Values for colour, font type, font size, cell height, cell width" ||
         line == u"; Column names" || line == u"; File data" || line.startsWith(u"; End of File: ");
}

// A row or cell marker as the writers put it: the mark, then "_" and the
// number, which no reader takes; other text behind the mark is not kept.
bool writersMarker(QStringView line) {
  if (line.size() == 4) return true;
  if (line[4] != u'_') return false;
  for (qsizetype i = 5; i < line.size(); ++i)
    if (line[i] < u'0' || line[i] > u'9') return false;
  return true;
}

// A flags line that a save gives back: "?", the tick and up to three style
// letters, each "0" where the style is off.
bool writersFlags(QStringView line) {
  static constexpr char16_t kOn[] = {u'1', u'I', u'B', u'X'};
  if (line.size() > 5) return false;
  for (qsizetype i = 1; i < line.size(); ++i)
    if (line[i] != u'0' && line[i] != kOn[i - 1]) return false;
  return true;
}

constexpr double kInt16Min = -32768, kInt16Max = 32767;
constexpr double kInt32Min = -2147483648.0, kInt32Max = 2147483647.0;

// Both layouts refuse a table wider than their limit in the same words.
QString columnLimitText(int maxColumns) {
  return QStringLiteral("Numbers of columns in this table exceeds the maximum of ") + QLatin1Char(' ') +
         QString::number(maxColumns);
}

}  // namespace

QString tableFileColumnLimitText() { return columnLimitText(kTableFileMaxColumns); }

QString tableFileNotHeldWholeText(const QString &path) {
  return QStringList{QStringLiteral("This table file is not written over:"), QString(), path, QString(),
                     QStringLiteral("It holds text that is no part of the table as it was read (a cell beyond"),
                     QStringLiteral("the last column, a stray line, a value line that holds no number the"),
                     QStringLiteral("table can keep, text in more than one encoding, or line ends of more than"),
                     QStringLiteral("one kind), which a save would lose."), QString(),
                     QStringLiteral("Save the table under another name (Save as) to keep both.")}
      .join(QLatin1String("\r\n"));
}

QString notHeldWholePath(bool passedOverText, const QString &path) {
  return passedOverText ? QFileInfo(path).absoluteFilePath() : QString();
}

bool savesOverNotHeldWhole(const QString &notHeldWhole, const QString &path) {
  if (notHeldWhole.isEmpty() || path.isEmpty()) return false;
  const QFileInfo held(notHeldWhole), target(path);
  // Another name of the same file (a link, "..") writes over it all the same.
  if (held.exists() && target.exists()) return held.canonicalFilePath() == target.canonicalFilePath();
  return QDir::cleanPath(target.absoluteFilePath()) == QDir::cleanPath(notHeldWhole);
}

TableFileReadResult readTableFile(const QByteArray &bytes, bool keepsForm) {
  TableFileReadResult result;
  TableFile &t = result.table;
  bool undecodable = false;
  const QString text = decodeTableFile(bytes, result.form, &undecodable, keepsForm);
  // Text that no encoding reads back as it stands is no table to save over.
  if (undecodable) result.passedOverText = true;
  const std::vector<QStringView> lines = splitLines(text, result.form);

  int headerLine = 1;
  bool nameNext = true;
  bool columnsMade = false;
  bool headerMarked = true;
  TableFileRow *row = nullptr;
  int cell = 0;
  bool cellPending = false;
  int colourLines = 0, flagsLines = 0;

  // A number line whose text is no number of its target's range: the
  // value written back would not be the text the file holds (a title of
  // the text tool's smaller layout, read where a column width stands, is
  // one).
  auto numberOf = [&result](QStringView text, double divisor, double lo, double hi) {
    std::optional<qint64> v = beginsWithNumber(text) ? wholeNumber(text, divisor, lo, hi) : std::nullopt;
    if (!v) result.passedOverText = true;
    return v;
  };

  const size_t count = lines.size();
  for (size_t i = 0; i < count; ++i) {
    const QStringView line = lines[i];
    if (startsWith(line, u';')) {
      if (!writersComment(line)) result.passedOverText = true;
      continue;
    }

    if (headerLine <= 4) {
      // Whatever the line holds, it is the next header value.
      if (!startsWith(line, u'!')) headerMarked = false;
      const QStringView value = afterFirstCharacter(line);
      switch (headerLine) {
        case 1:
          if (auto v = numberOf(value, 1, kInt32Min, kInt32Max)) t.header.backColour = qint32(*v);
          break;
        case 2: t.header.fontName = value.toString(); break;
        case 3:
          if (auto v = numberOf(value, 1, kInt16Min, kInt16Max)) t.header.fontSize = qint16(*v);
          break;
        case 4:
          // 15.5, not 15: the unit the writers multiply by.  A height below
          // one would hide every row.
          if (auto v = numberOf(value, 15.5, kInt16Min, kInt16Max); v && *v >= 1) t.header.rowHeight = qint16(*v);
          break;
      }
      ++headerLine;
      continue;
    }

    if (!columnsMade && startsWith(line, u'!')) {
      if (nameNext) {
        if (t.columns.size() == kTableFileMaxColumns) {
          result.tooManyColumns = true;
          t.columns.clear();
          t.rows.clear();
          result.looksLikeTable = headerMarked;
          return result;
        }
        t.columns.push_back(TableFileColumn{line.mid(1).toString(), kTableFileDefaultColumnWidth});
      } else if (auto v = numberOf(line.mid(1), 8, 0, kInt32Max)) {
        t.columns.back().width = int(*v);
      }
      nameNext = !nameNext;
      continue;
    }
    // The first line that is no column record closes the column list.
    columnsMade = true;

    if (isMarker(line, "@row")) {
      if (!writersMarker(line)) result.passedOverText = true;
      t.rows.emplace_back();
      row = &t.rows.back();
      row->cells.reserve(t.columns.size());
      cell = 0;
      cellPending = false;
      colourLines = 0;
      flagsLines = 0;
      continue;
    }
    if (startsWith(line, u'?')) {
      if (!row && line.size() > 1) result.passedOverText = true;
      // One flags line a row: a second one, or one of another form, holds
      // what a save does not give back.
      if (row && (++flagsLines > 1 || !writersFlags(line))) result.passedOverText = true;
      if (row) {
        if (line.size() > 1 && line[1] == u'1') row->check = 1;
        else if (line.size() > 1 && line[1] == u'0') row->check = 0;
        if (line.size() > 2 && line[2] == u'I') row->italic = true;
        if (line.size() > 3 && line[3] == u'B') row->bold = true;
        if (line.size() > 4 && line[4] == u'X') row->strikeout = true;
      }
      cellPending = false;
      continue;
    }
    if (startsWith(line, kSection)) {
      if (!row) {
        result.passedOverText = true;
        continue;
      }
      // Two colour lines a row, back and fore; a third is not kept.
      if (++colourLines > 2) result.passedOverText = true;
      const auto v = numberOf(line.mid(1), 1, kInt32Min, kInt32Max);
      const bool take = v && *v != kTableFileKeepColour;
      if (colourLines == 1) {
        if (take) row->backColour = qint32(*v);
      } else if (take) {
        row->foreColour = qint32(*v);
        row->centred = true;
      }
      continue;
    }
    if (isMarker(line, "@col")) {
      if (!writersMarker(line)) result.passedOverText = true;
      ++cell;
      cellPending = true;
      continue;
    }
    if (cellPending && row && cell <= t.columns.size()) {
      // The cell's text runs up to the next record; a line that begins
      // another record ends it and is handled in its turn.
      QString cellText;
      size_t j = i;
      if (!endsCellText(line)) {
        cellText = line.toString();
        for (j = i + 1; j < count && !endsCellText(lines[j]); ++j) {
          cellText += QLatin1String("\r\n");
          cellText += lines[j];
        }
      }
      if (row->cells.size() < cell) row->cells.resize(cell);
      row->cells[cell - 1] = std::move(cellText);
      cellPending = false;
      i = j - 1;
      continue;
    }
    // Anything else (the text of cells beyond the last column, stray
    // lines) is passed over.
    if (!line.trimmed().isEmpty()) result.passedOverText = true;
  }
  result.looksLikeTable = headerMarked && headerLine > 4;
  return result;
}

// --- Writing ---

QByteArray tableFileBytesInForm(const TableFileWriteResult &written, const TableFileForm &form) {
  using E = TableFileForm::Encoding;
  QByteArray bytes = written.bytes;
  if (form.encoding != E::Ansi && !written.utf8) bytes = fromAnsi(bytes).toUtf8();
  // The writer ends every line, cell lines too, with CR LF and puts no CR
  // or LF anywhere else, so each CR LF is one line end.
  if (form.lineEnd != "\r\n") bytes.replace("\r\n", form.lineEnd);
  switch (form.encoding) {
    case E::Ansi:
    case E::Utf8: return bytes;
    case E::Utf8Mark: return QByteArrayLiteral("\xEF\xBB\xBF") + bytes;
    default: break;
  }
  const QStringConverter::Encoding wide = form.encoding == E::Utf16LE   ? QStringConverter::Utf16LE
                                          : form.encoding == E::Utf16BE ? QStringConverter::Utf16BE
                                          : form.encoding == E::Utf32LE ? QStringConverter::Utf32LE
                                                                        : QStringConverter::Utf32BE;
  QStringEncoder encoder(wide, QStringEncoder::Flag::WriteBom);
  const QByteArray out = encoder.encode(QString::fromUtf8(bytes));
  return out;
}

QString tableFileCellText(const QString &text, bool *changed) {
  // A text that ends with a line break keeps it: it is written as a last
  // empty line, which the reader gives back, so that saving a table again
  // and again never wears its texts down.
  const QString &s = text;
  bool blankAdded = false;
  QString out;
  out.reserve(s.size() + 8);
  bool lineStart = true;
  bool firstLine = true;
  const qsizetype n = s.size();
  for (qsizetype i = 0; i < n; ++i) {
    const QChar c = s[i];
    if (lineStart) {
      const char16_t u = c.unicode();
      if (u == u';' || u == u'@' || u == u'?' || u == kSection || (firstLine && u == u'!')) {
        out += QLatin1Char(' ');
        blankAdded = true;
      }
      lineStart = false;
    }
    if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
      if (c == QLatin1Char('\r') && i + 1 < n && s[i + 1] == QLatin1Char('\n')) ++i;
      out += QLatin1String("\r\n");
      lineStart = true;
      firstLine = false;
      continue;
    }
    out += c;
  }
  if (changed) *changed = blankAdded;
  return out;
}

QString tableFileChangedCellsText(const QList<TableFileChangedCell> &cells) {
  QString text = QStringLiteral(
      "A line of the text in these cells began with a character that the table file takes for the start of a "
      "record (\";\", \"@\", \"?\", \"\u00a7\", or \"!\" on a cell's first line).  A blank now stands before each "
      "such line, so that the text is kept:\r\n\r\n");
  const qsizetype shown = std::min<qsizetype>(cells.size(), 20);
  for (qsizetype i = 0; i < shown; ++i)
    text += QStringLiteral("Row ") + QString::number(cells[i].row) + QStringLiteral(", column ") +
            QString::number(cells[i].column) + QLatin1String("\r\n");
  if (cells.size() > shown)
    text += QStringLiteral("... and [ ") + QString::number(cells.size() - shown) + QStringLiteral(" ] more\r\n");
  return text;
}

namespace {

// A header or column value on one line: a line break in it would move
// every later line of the file.
QString oneLine(const QString &text) {
  QString s = text;
  s.replace(QLatin1String("\r\n"), QLatin1String(" "));
  s.replace(QLatin1Char('\r'), QLatin1Char(' '));
  s.replace(QLatin1Char('\n'), QLatin1Char(' '));
  return s;
}

QString rowHeightText(int height) {
  // height x 15.5 with "." as the point and no trailing zeros.
  const qint64 twice = qint64(height) * 31;
  QString s = QString::number(twice / 2);
  if (twice % 2 != 0) {
    if (twice < 0 && twice / 2 == 0) s = QStringLiteral("-0");
    s += QStringLiteral(".5");
  }
  return s;
}

// The file's bytes, collected as Windows-1252 while every character fits
// and as UTF-8 from the first one that does not (what was collected so
// far is converted then; Windows-1252 converts without loss).  The bytes
// go straight into a buffer that grows by half when it is full: a file of
// a hundred thousand rows takes millions of small pieces.
class FileBytes {
 public:
  explicit FileBytes(qsizetype estimate) {
    bytes_.resize(std::max<qsizetype>(estimate, 256));
    data_ = bytes_.data();
  }

  void add(QLatin1StringView ascii) {
    const qsizetype n = ascii.size();
    room(n);
    std::memcpy(data_ + used_, ascii.data(), size_t(n));
    used_ += n;
  }
  void add(char c) {
    room(1);
    data_[used_++] = c;
  }
  void add(QStringView text) { addOneLine(text, false); }
  void add(const QString &text) { add(QStringView(text)); }
  // A text without line breaks: added as add() does, and true; with a CR
  // or LF in it nothing is added and the result is false.
  bool addLine(QStringView text) { return addOneLine(text, true); }
  void addNumber(qint64 v) {
    room(24);
    const auto r = std::to_chars(data_ + used_, data_ + used_ + 24, v);
    used_ = r.ptr - data_;
  }
  void crlf() {
    room(2);
    data_[used_++] = '\r';
    data_[used_++] = '\n';
  }

  // Windows-1252 bytes that happen to be valid UTF-8 would be read as
  // UTF-8, and ones that hold a UTF-8 sequence would be taken for text in
  // two encodings: such a file is written as UTF-8 instead.
  QByteArray finish(bool *utf8) {
    bytes_.resize(used_);
    if (!utf8_ && high_ && holdsUtf8Sequence(bytes_.constData(), bytes_.size())) {
      bytes_ = fromAnsi(bytes_).toUtf8();
      utf8_ = true;
    }
    *utf8 = utf8_;
    return std::move(bytes_);
  }

 private:
  void room(qsizetype n) {
    if (used_ + n <= bytes_.size()) return;
    bytes_.resize(std::max(used_ + n, bytes_.size() + bytes_.size() / 2));
    data_ = bytes_.data();
  }
  // Windows-1252 while the file is in it, else UTF-8.  With `stopAtBreak`
  // a text holding a CR or LF is not added and the result is false.
  bool addOneLine(QStringView text, bool stopAtBreak) {
    if (utf8_) {
      if (stopAtBreak && (text.contains(u'\r') || text.contains(u'\n'))) return false;
      addUtf8(text);
      return true;
    }
    const qsizetype n = text.size();
    room(n);
    char *d = data_ + used_;
    const char16_t *src = text.utf16();
    bool high = false;
    qsizetype i = 0;
    // Four characters at a time while they are ASCII and no control
    // character (a line break among them) stands between them; the loop
    // below takes the rest one by one.
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    constexpr quint64 kHigh = 0xFF80FF80FF80FF80ULL, kBlank = 0x0020002000200020ULL, kSign = 0x8000800080008000ULL;
    for (; i + 4 <= n; i += 4) {
      quint64 x;
      std::memcpy(&x, src + i, sizeof x);
      if ((x & kHigh) != 0 || ((x - kBlank) & ~x & kSign) != 0) break;
      d[i] = char(x);
      d[i + 1] = char(x >> 16);
      d[i + 2] = char(x >> 32);
      d[i + 3] = char(x >> 48);
    }
#endif
    for (; i < n; ++i) {
      const char16_t c = src[i];
      if (c < 0x80) {
        if (stopAtBreak && (c == u'\r' || c == u'\n')) return false;
        d[i] = char(c);
        continue;
      }
      const int b = unicodeToAnsi(c);
      if (b < 0) {
        if (stopAtBreak && (text.contains(u'\r') || text.contains(u'\n'))) return false;
        switchToUtf8();
        addUtf8(text);
        return true;
      }
      d[i] = char(b);
      high = true;
    }
    used_ += n;
    high_ = high_ || high;
    return true;
  }
  void addUtf8(QStringView text) {
    if (!utf8_) switchToUtf8();
    const QByteArray u = text.toUtf8();
    room(u.size());
    std::memcpy(data_ + used_, u.constData(), size_t(u.size()));
    used_ += u.size();
  }
  void switchToUtf8() {
    bytes_.resize(used_);
    bytes_ = fromAnsi(bytes_).toUtf8();
    used_ = bytes_.size();
    utf8_ = true;
    room(used_ / 2 + 256);
  }
  QByteArray bytes_;
  char *data_ = nullptr;
  qsizetype used_ = 0;
  bool utf8_ = false;
  bool high_ = false;
};

// A first character that would make a cell's line a record.
bool marksRecord(QStringView text) {
  if (text.isEmpty()) return false;
  const char16_t first = text.front().unicode();
  return first == u';' || first == u'@' || first == u'?' || first == kSection || first == u'!';
}

}  // namespace

TableFileWriteResult writeTableFile(const TableFile &table, const QString &path, const QString &deletedRowMark) {
  return writeTableFile(
      table.header, table.columns, int(table.rows.size()),
      [&table](int index) -> const TableFileRow & { return table.rows[size_t(index)]; }, path, deletedRowMark);
}

TableFileWriteResult writeTableFile(const TableFileHeader &header, const QList<TableFileColumn> &columns,
                                    int rowCount, const TableFileRowSource &rowSource, const QString &path,
                                    const QString &deletedRowMark) {
  TableFileWriteResult result;
  // Room for rows of short cells; longer ones make the buffer grow.
  FileBytes out(512 + qsizetype(rowCount) * (64 + columns.size() * 48));
  auto line = [&out](auto text) {
    out.add(text);
    out.crlf();
  };

  line(QLatin1String(";"));
  line(QLatin1String("; Values for colour, font type, font size, cell height, cell width"));
  line(QLatin1String(";"));
  out.add('!');
  out.addNumber(header.backColour);
  out.crlf();
  out.add('!');
  line(oneLine(header.fontName));
  out.add('!');
  out.addNumber(header.fontSize);
  out.crlf();
  out.add('!');
  line(rowHeightText(header.rowHeight));
  line(QLatin1String(";"));
  line(QLatin1String("; Column names"));
  line(QLatin1String(";"));
  for (const TableFileColumn &c : columns) {
    out.add('!');
    line(oneLine(c.name));
    out.add('!');
    out.addNumber(qint64(c.width) * 8);
    out.crlf();
  }
  line(QLatin1String(";"));
  line(QLatin1String("; File data"));
  line(QLatin1String(";"));

  const QString section(QChar{kSection});
  const qsizetype columnCount = columns.size();
  for (int r = 0; r < rowCount; ++r) {
    const TableFileRow &row = rowSource(r);
    if (!row.cells.isEmpty() && row.cells.front() == deletedRowMark) continue;
    const int number = r + 1;
    out.add(QLatin1String("@row_"));
    out.addNumber(number);
    out.crlf();
    if (row.check == 0 || row.check == 1) {
      const char flags[] = {'?', row.check == 1 ? '1' : '0', row.italic ? 'I' : '0', row.bold ? 'B' : '0',
                            row.strikeout ? 'X' : '0'};
      out.add(QLatin1String(flags, 5));
      out.crlf();
    }
    out.add(section);
    out.addNumber(row.backColour.value_or(kTableFileKeepColour));
    out.crlf();
    out.add(section);
    out.addNumber(row.foreColour.value_or(kTableFileKeepColour));
    out.crlf();
    for (qsizetype m = 0; m < columnCount; ++m) {
      out.add(QLatin1String("@col_"));
      out.addNumber(m + 1);
      out.crlf();
      if (m < row.cells.size()) {
        const QString &cell = row.cells[m];
        if (!marksRecord(cell) && out.addLine(cell)) {
          // A plain line, as it stands.
        } else {
          bool changed = false;
          out.add(tableFileCellText(cell, &changed));
          if (changed) result.changedCells.push_back({number, int(m) + 1});
        }
      }
      out.crlf();
    }
  }

  line(QLatin1String(";"));
  out.add(QLatin1String("; End of File: "));
  line(oneLine(path));
  line(QLatin1String(";"));
  result.bytes = out.finish(&result.utf8);
  return result;
}

}  // namespace vh

namespace vh {

QByteArray writeReturnsTableFile(const ReturnsTable &table, const QString &commentIndicator) {
  const QString m = commentIndicator.isEmpty() ? QStringLiteral(";") : commentIndicator;
  FileBytes out(4096 + qsizetype(table.rows.size()) * 160);
  auto line = [&out](QStringView text) {
    out.add(text);
    out.crlf();
  };
  auto comments = [&](const char *title) {
    line(m);
    line(QString(m + QLatin1String(title)));
    line(m);
  };
  comments(" Values for colour, font type, font size, cell height, cell width");
  out.add('!');
  out.addNumber(table.backColour);
  out.crlf();
  out.add('!');
  line(oneLine(table.fontName));
  out.add('!');
  line(QString::number(table.fontSize, 'g', 6));
  out.add(QLatin1String("! "));
  line(rowHeightText(table.rowHeight));
  comments(" Column names");
  for (const TableFileColumn &c : table.columns) {
    out.add('!');
    line(oneLine(c.name));
    out.add('!');
    out.addNumber(qint64(c.width) * 8);
    out.crlf();
  }
  comments(" File data");
  const QString unset = QString(QChar{kSection}) + QLatin1String("-1");
  qint64 cellNumber = 0;
  for (qsizetype r = 0; r < table.rows.size(); ++r) {
    out.add(QLatin1String("@row_"));
    out.addNumber(r + 1);
    out.crlf();
    out.add(QLatin1String(r < table.ticks.size() && table.ticks[r] ? "?1" : "?0"));
    out.crlf();
    line(unset);
    out.add(unset);
    for (const QString &cell : table.rows[r]) {
      out.crlf();
      out.add(QLatin1String("@col_"));
      out.addNumber(++cellNumber);
      out.crlf();
      // Line breaks inside a cell are written as CR LF.
      QString text = cell;
      text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
      text.replace(u'\n', QLatin1String("\r\n"));
      out.add(text);
    }
    out.crlf();
    out.crlf();
  }
  bool utf8 = false;
  return out.finish(&utf8);
}

ReturnsTableReadResult readReturnsTableFile(const QByteArray &bytes, const QString &commentIndicator, int maxRows) {
  ReturnsTableReadResult result;
  ReturnsTable &t = result.table;
  const QString m = commentIndicator.isEmpty() ? QStringLiteral(";") : commentIndicator;
  const QString text = decodeTableFile(bytes);
  const std::vector<QStringView> lines = splitLines(text);
  // A table saved again by the text database program ends with ";",
  // "; End of File: <path>" and ";": read as cell text they would become
  // part of the last return.
  size_t end = lines.size();
  {
    size_t k = end;
    while (k > 0 && (lines[k - 1].trimmed().isEmpty() || lines[k - 1] == u";")) --k;
    if (k > 0 && lines[k - 1].startsWith(u"; End of File: ")) {
      end = k - 1;
      if (end > 0 && lines[end - 1] == u";") --end;
    }
  }
  const bool closingComments = end < lines.size();
  int lastRowMarkers = 0;  // the "@col" markers of the last row
  int headerLine = 0;
  bool columnsDone = false;
  bool nameNext = true;
  // After "@row": 1 the tick line may follow, 2 and 3 a colour line.
  int rowPlace = 0;
  int cell = -1;  // the current cell of the current row, -1 before "@col"
  for (size_t i = 0; i < end; ++i) {
    const QStringView line = lines[i];
    // Blank lines are never text; a comment line is one only inside a cell.
    if (line.trimmed().isEmpty()) continue;
    if (line.startsWith(m) && (cell < 0 || rowPlace != 0 || headerLine < 4)) continue;
    if (headerLine < 4) {
      const QStringView value = afterFirstCharacter(line).trimmed();
      switch (headerLine) {
        case 0:
          if (auto v = wholeNumber(value, 1, kInt32Min, kInt32Max)) t.backColour = qint32(*v);
          break;
        case 1: t.fontName = afterFirstCharacter(line).toString(); break;
        case 2: {
          bool ok = false;
          const double size = value.toDouble(&ok);
          if (ok && size >= 1 && size <= 400) t.fontSize = size;
          break;
        }
        case 3:
          if (auto v = wholeNumber(value, 15.5, 1, kInt16Max)) t.rowHeight = int(*v);
          break;
      }
      ++headerLine;
      continue;
    }
    if (!columnsDone && startsWith(line, u'!')) {
      if (nameNext) {
        t.columns.push_back(TableFileColumn{line.mid(1).toString(), kTableFileDefaultColumnWidth});
      } else if (auto v = wholeNumber(line.mid(1), 8, 0, kInt32Max)) {
        t.columns.back().width = int(*v);
      }
      nameNext = !nameNext;
      continue;
    }
    columnsDone = true;
    if (isMarker(line, "@row")) {
      result.rowSeen = true;
      if (t.rows.size() >= maxRows) {
        result.truncated = true;
        break;
      }
      t.rows.push_back({});
      t.ticks.push_back(false);
      rowPlace = 1;
      cell = -1;
      lastRowMarkers = 0;
      continue;
    }
    if (t.rows.isEmpty()) continue;
    if (isMarker(line, "@col")) {
      ++cell;
      ++lastRowMarkers;
      rowPlace = 0;
      if (cell < t.columns.size()) t.rows.back().append(QString());
      continue;
    }
    if (rowPlace == 1 && startsWith(line, u'?')) {
      t.ticks.back() = line.size() > 1 && line[1] == u'1';
      rowPlace = 2;
      continue;
    }
    if ((rowPlace == 1 || rowPlace == 2 || rowPlace == 3) && startsWith(line, kSection)) {
      rowPlace = rowPlace == 3 ? 0 : 3;
      continue;
    }
    rowPlace = 0;
    if (cell >= 0 && cell < t.columns.size()) {
      QString &c = t.rows.back()[cell];
      c += line;
      c += QLatin1String("\r\n");
    }
  }
  // A writer closes every row with a blank line; a file that stops before
  // it stopped while it was written or copied.
  if (!t.rows.isEmpty() && !result.truncated) {
    const bool closed = closingComments || text.endsWith(QLatin1String("\r\n\r\n")) ||
                        text.endsWith(QLatin1String("\n\n")) || text.endsWith(QLatin1String("\r\r"));
    result.cutShort = lastRowMarkers < t.columns.size() || !closed;
  }
  return result;
}

}  // namespace vh

namespace vh {

QString textToolTableColumnLimitText() { return columnLimitText(kTextToolTableMaxColumns); }

TextToolTableReadResult readTextToolTableFile(const QByteArray &bytes) {
  TextToolTableReadResult result;
  TextToolTable &t = result.table;
  TableFileForm form;
  bool undecodable = false;
  const QString text = decodeTableFile(bytes, form, &undecodable, false);
  const std::vector<QStringView> lines = splitLines(text, form);
  result.mixedForm = undecodable || form.mixedLineEnds;
  const size_t count = lines.size();

  // The closing comment lines: from the end of the file back over the
  // lines that begin with ";" (after any empty lines that end it).  Before
  // them a ";" line inside a cell is the cell's text, so that such a line
  // is not lost.
  size_t trailer = count;
  while (trailer > 0 && lines[trailer - 1].trimmed().isEmpty()) --trailer;
  const size_t textEnd = trailer;
  while (trailer > 0 && startsWith(lines[trailer - 1], u';')) --trailer;
  if (trailer == textEnd) trailer = count;

  int header = 0;
  bool headerMarked = true;
  bool rowsBegun = false;
  QStringList *row = nullptr;
  int cell = 0;        // 1-based column of the open cell, 0: none
  bool firstLine = false;
  for (size_t i = 0; i < count; ++i) {
    const QStringView line = lines[i];
    const bool comment = startsWith(line, u';');
    if (header < 5) {
      if (comment) continue;
      if (!startsWith(line, u'!')) headerMarked = false;
      const QStringView value = afterFirstCharacter(line);
      switch (header) {
        case 0:
          if (auto v = wholeNumber(value, 1, kInt32Min, kInt32Max)) t.header.backColour = qint32(*v);
          break;
        case 1: t.header.fontName = value.toString(); break;
        case 2:
          if (auto v = wholeNumber(value, 1, kInt16Min, kInt16Max)) t.header.fontSize = int(*v);
          break;
        case 3:
          if (auto v = wholeNumber(value, 1, kInt32Min, kInt32Max)) t.header.cellHeight = int(*v);
          break;
        case 4:
          if (auto v = wholeNumber(value, 1, kInt32Min, kInt32Max)) t.header.cellWidth = int(*v);
          break;
      }
      ++header;
      continue;
    }
    if (isMarker(line, "@row")) {
      rowsBegun = true;
      t.rows.emplace_back();
      row = &t.rows.back();
      cell = 0;
      continue;
    }
    if (isMarker(line, "@col")) {
      if (row) {
        cell = int(row->size()) + 1;
        if (cell <= t.titles.size()) row->append(QString());
        firstLine = true;
      } else if (!rowsBegun) {
        result.passedOverText = true;
      }
      continue;
    }
    const bool inCell = row && cell > 0 && i < trailer;
    if (comment && !inCell) continue;
    if (!rowsBegun && startsWith(line, u'!')) {
      if (t.titles.size() == kTextToolTableMaxColumns) {
        result = TextToolTableReadResult{};
        result.tooManyColumns = true;
        return result;
      }
      t.titles.append(afterFirstCharacter(line).toString());
      continue;
    }
    if (inCell) {
      if (cell > t.titles.size()) {
        if (!line.isEmpty()) result.passedOverText = true;
        continue;
      }
      QString &target = (*row)[cell - 1];
      if (!firstLine) target += QLatin1String("\r\n");
      target += line;
      firstLine = false;
      continue;
    }
    if (!line.trimmed().isEmpty()) result.passedOverText = true;
  }
  // Every row as wide as the table.
  for (QStringList &r : t.rows) {
    while (r.size() < t.titles.size()) r.append(QString());
  }
  result.looksLikeTable = header == 5 && headerMarked && !t.titles.isEmpty();
  return result;
}

bool findInTextToolTable(const TextToolTable &table, int row, int column, const QString &text, int *foundRow,
                         int *foundColumn, int *position) {
  if (text.isEmpty()) return false;
  for (int r = std::max(row, 0); r < int(table.rows.size()); ++r) {
    const QStringList &cells = table.rows[size_t(r)];
    for (int c = r == row ? std::max(column + 1, 0) : 0; c < cells.size() && c < kTextToolTableMaxColumns; ++c) {
      const qsizetype at = cells[c].indexOf(text, 0, Qt::CaseInsensitive);
      if (at < 0) continue;
      *foundRow = r;
      *foundColumn = c;
      *position = int(at);
      return true;
    }
  }
  return false;
}

QString textToolTableCellText(const QString &text, bool *changed) {
  bool blankAdded = false;
  QString out;
  out.reserve(text.size() + 8);
  bool lineStart = true;
  const qsizetype n = text.size();
  for (qsizetype i = 0; i < n; ++i) {
    const QChar c = text[i];
    if (lineStart) {
      if (c == QLatin1Char(';') || c == QLatin1Char('@')) {
        out += QLatin1Char(' ');
        blankAdded = true;
      }
      lineStart = false;
    }
    if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
      if (c == QLatin1Char('\r') && i + 1 < n && text[i + 1] == QLatin1Char('\n')) ++i;
      out += QLatin1String("\r\n");
      lineStart = true;
      continue;
    }
    out += c;
  }
  if (changed) *changed = blankAdded;
  return out;
}

TableFileWriteResult writeTextToolTableFile(const TextToolTable &table, const QString &path, const QString &deletedCell) {
  TableFileWriteResult result;
  const qsizetype columns = std::min<qsizetype>(table.titles.size(), kTextToolTableMaxColumns);
  FileBytes out(512 + qsizetype(table.rows.size()) * (16 + columns * 32));
  auto line = [&out](auto text) {
    out.add(text);
    out.crlf();
  };
  auto value = [&out](qint64 v) {
    out.add('!');
    out.addNumber(v);
    out.crlf();
  };
  line(QLatin1String(";"));
  line(QLatin1String("; Values for colour, font type, font size, cell height, cell width"));
  line(QLatin1String(";"));
  value(table.header.backColour);
  out.add('!');
  line(oneLine(table.header.fontName));
  value(table.header.fontSize);
  value(table.header.cellHeight);
  value(table.header.cellWidth);
  line(QLatin1String(";"));
  line(QLatin1String("; Column names"));
  line(QLatin1String(";"));
  for (qsizetype c = 0; c < columns; ++c) {
    out.add('!');
    line(oneLine(table.titles[c]));
  }
  line(QLatin1String(";"));
  line(QLatin1String("; File data"));
  line(QLatin1String(";"));
  int number = 0;
  for (size_t r = 0; r < table.rows.size(); ++r) {
    const QStringList &cells = table.rows[r];
    bool deleted = columns > 0;
    for (qsizetype c = 0; c < columns && deleted; ++c) deleted = c < cells.size() && cells[c] == deletedCell;
    if (deleted) continue;
    ++number;
    out.add(QLatin1String("@row_"));
    out.addNumber(number);
    out.crlf();
    for (qsizetype c = 0; c < columns; ++c) {
      out.add(QLatin1String("@col_"));
      out.addNumber(c + 1);
      out.crlf();
      bool changed = false;
      line(textToolTableCellText(c < cells.size() ? cells[c] : QString(), &changed));
      if (changed) result.changedCells.push_back({number, int(c) + 1});
    }
  }
  line(QLatin1String(";"));
  line(QStringLiteral("; End of File: ") + oneLine(path));
  line(QLatin1String(";"));
  result.bytes = out.finish(&result.utf8);
  return result;
}

}  // namespace vh
