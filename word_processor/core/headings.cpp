#include "word_processor/core/headings.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <functional>
#include <limits>

#include "common/core/text_helpers.h"
#include "common/platform/system/list_file.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_dialogs.h"
#include "common/text_windows/text_format_helpers.h"
#include "word_processor/core/document_table.h"
#include "word_processor/core/file_dialogs.h"
#include "word_processor/core/scribe_globals.h"

namespace vh::scribe {

namespace {

// Settings lines of the heading fonts: name, size, bold, italic per level.
constexpr int kFontLines[4] = {632, 716, 720, 724};
constexpr int kResetFormattingLine = 775, kTocWithHeadingLine = 819, kCentreLine = 896, kClosingMarkerLine = 897,
              kHeadingFontFileLine = 898;
constexpr int kUseMarker2Line = 133, kFadedLine = 107, kMarkerSizeLine = 33, kWordOutlineLine = 1166,
              kSmartCaseLine = 1191;
constexpr int kDefaultFontLines[4] = {line::DefaultFontName, line::DefaultFontSize, 822, 823};
constexpr int kCustomFontLines[4] = {97, 325, 824, 825};
// The sizes the marker-size list offers, by its index.
constexpr int kMarkerSizes[6] = {6, 8, 9, 10, 11, 12};
constexpr int kMaxFileBytes = 1 << 20;

// A line ends at CR LF, a lone LF or a lone CR: a file saved with lone
// CRs is still one value a line, not one long font name.
QStringList fileLines(const QByteArray &bytes, int count) {
  QStringList lines;
  forEachListLine(bytes, [&](QByteArrayView one) {
    if (lines.size() >= count) return false;
    // A line the writer could not put in the code page is UTF-8.
    lines.append(decodeFileLine(one));
    return true;
  });
  return lines;
}

// The whole of a heading-font file or a style sheet; false for anything
// that cannot be read as one: no file, a pipe or a device (which would
// block or never end), a folder, a read that fails, a size no such file has.
bool readValueFile(const QString &path, QByteArray *bytes) {
  if (path.isEmpty()) return false;
  const QFileInfo info(path);
  if (info.isFile() && info.size() > kMaxFileBytes) return false;
  QString error;
  if (readListFileBytes(path, bytes, &error) != ListFileStatus::Ok || bytes->size() > kMaxFileBytes) return false;
  // One saved as UTF-16 by an editor holds the same values.
  if (QByteArray text; wideFileAsUtf8(*bytes, &text) == WideFileForm::Converted) *bytes = text;
  return true;
}

// A line that holds no number gives 0 (vh::leadingNumber).
void takeInt(const QString &line, int &value) { value = int(std::clamp(leadingNumber(line), -32768.0, 32767.0)); }

void takeColour(const QString &line, long &value) {
  value = long(std::clamp(leadingNumber(line), -1.0, double(0xFFFFFF)));
}

void takeReal(const QString &line, double &value) { value = std::clamp(leadingNumber(line), -1000.0, 1000.0); }

// A size of 0 or none keeps the size there was: a heading of 0 points
// would vanish from the text.
void takeSize(const QString &line, int &value) {
  if (const double n = leadingNumber(line); n >= 1) value = int(std::min(n, 1638.0));
}

}  // namespace

QString numberText(double v) { return QString::number(v, 'g', 10); }

bool parseHeadingFontFile(const QByteArray &bytes, HeadingFontSet &set) {
  if (bytes.trimmed().isEmpty() || bytes.left(4096).contains('\0')) return false;
  const QStringList lines = fileLines(bytes, 35);
  auto at = [&lines](int n) { return n <= lines.size() ? lines.at(n - 1) : QString(); };
  for (int level = 0; level < 4; ++level) {
    HeadingFont &f = set.fonts[level];
    const int first = 1 + level * 5;
    if (first <= lines.size() && !at(first).trimmed().isEmpty()) f.name = at(first).trimmed();
    if (first + 1 <= lines.size()) takeSize(at(first + 1), f.size);
    if (first + 2 <= lines.size()) takeInt(at(first + 2), f.bold);
    if (first + 3 <= lines.size()) takeInt(at(first + 3), f.italic);
    if (first + 4 <= lines.size()) takeColour(at(first + 4), f.colour);
  }
  int *flags[4] = {&set.resetFormatting, &set.tocWithHeading, &set.centre, &set.closingMarker};
  for (int k = 0; k < 4; ++k) {
    if (21 + k <= lines.size()) takeInt(at(21 + k), *flags[k]);
  }
  if (25 <= lines.size() && !at(25).trimmed().isEmpty()) set.plain.name = at(25).trimmed();
  if (26 <= lines.size()) takeSize(at(26), set.plain.size);
  if (27 <= lines.size()) takeInt(at(27), set.plain.bold);
  if (28 <= lines.size()) takeInt(at(28), set.plain.italic);
  if (29 <= lines.size()) takeInt(at(29), set.plainCentre);
  if (30 <= lines.size()) takeReal(at(30), set.plainBefore);
  if (31 <= lines.size()) takeReal(at(31), set.plainAfter);
  if (32 <= lines.size()) takeReal(at(32), set.spacingBefore);
  if (33 <= lines.size()) takeReal(at(33), set.spacingAfter);
  if (34 <= lines.size()) set.plainMarker = at(34);
  if (35 <= lines.size()) takeColour(at(35), set.plain.colour);
  return true;
}

namespace {
// What keeps a file of `count` value lines from being written back as it
// was read: text after them, or other than a number (or nothing) on a
// line `isNumber` names.
ValueFileCheck checkValueFile(const QByteArray &bytes, int count, const std::function<bool(int)> &isNumber) {
  if (bytes.left(4096).contains('\0')) return {ValueFileFault::NotText, 0};
  const QStringList lines = fileLines(bytes, std::numeric_limits<int>::max());
  for (qsizetype i = count; i < lines.size(); ++i)
    if (!lines.at(i).trimmed().isEmpty()) return {ValueFileFault::MoreThanValues, int(i) + 1};
  static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$"));
  for (qsizetype i = 0; i < std::min<qsizetype>(lines.size(), count); ++i) {
    const QString value = lines.at(i).trimmed();
    if (isNumber(int(i) + 1) && !value.isEmpty() && !number.match(value).hasMatch())
      return {ValueFileFault::NotANumber, int(i) + 1};
  }
  return {};
}
}  // namespace

ValueFileCheck checkHeadingFontFile(const QByteArray &bytes) {
  // Lines 1, 6, 11, 16 and 25 are font names and 34 the marker.
  return checkValueFile(bytes, 35, [](int n) { return n != 1 && n != 6 && n != 11 && n != 16 && n != 25 && n != 34; });
}

ValueFileCheck checkStyleSheet(const QByteArray &bytes) {
  // Lines 1, 5, ... 21 are font names, 27 to 29 texts.
  return checkValueFile(bytes, 29, [](int n) { return n <= 26 && (n > 24 || (n - 1) % 4 != 0); });
}

bool headingFontFileIsWhole(const QByteArray &bytes) { return checkHeadingFontFile(bytes).whole(); }

bool styleSheetIsWhole(const QByteArray &bytes) { return checkStyleSheet(bytes).whole(); }

QByteArray headingFontFileBytes(const HeadingFontSet &set) {
  QStringList lines;
  for (const HeadingFont &f : set.fonts) {
    lines << f.name << QString::number(f.size) << QString::number(f.bold) << QString::number(f.italic)
          << QString::number(f.colour);
  }
  lines << QString::number(set.resetFormatting) << QString::number(set.tocWithHeading) << QString::number(set.centre)
        << QString::number(set.closingMarker);
  lines << set.plain.name << QString::number(set.plain.size) << QString::number(set.plain.bold)
        << QString::number(set.plain.italic) << QString::number(set.plainCentre) << numberText(set.plainBefore)
        << numberText(set.plainAfter) << numberText(set.spacingBefore) << numberText(set.spacingAfter)
        << set.plainMarker << QString::number(set.plain.colour);
  // A font name or marker that the code page cannot hold goes as UTF-8,
  // not as question marks.
  // A line break inside a name or the marker would shift every line after it.
  QByteArray out;
  for (const QString &l : lines)
    out += encodeFileLine(QString(l).remove(QLatin1Char('\r')).remove(QLatin1Char('\n'))) + "\r\n";
  return out;
}

QStringList parseStyleSheet(const QByteArray &bytes) {
  QStringList sheet(31);
  const QStringList lines = fileLines(bytes, 29);
  for (int i = 0; i < lines.size(); ++i) sheet[i + 1] = lines.at(i);
  return sheet;
}

QByteArray styleSheetBytes(const QStringList &sheet) {
  QByteArray out;
  // A line break inside a value would shift every line after it.
  for (int i = 1; i <= 29; ++i)
    out += encodeFileLine(i < sheet.size() ? QString(sheet.at(i)).remove(QLatin1Char('\r')).remove(QLatin1Char('\n'))
                                           : QString()) +
           "\r\n";
  return out;
}

int tabEntryTwips(const QString &entry) {
  static const struct {
    const char16_t *text;
    int twips;
  } kEntries[] = {
      {u"½ cm", 284},  {u"1 cm", 567},   {u"1½ cm", 851},  {u"2 cm", 1134},  {u"2½ cm", 1418}, {u"3 cm", 1701},
      {u"3½ cm", 1985}, {u"4 cm", 2268}, {u"¼ ins", 360},  {u"½ ins", 720},  {u"¾ ins", 1080}, {u"1 ins", 1440},
      {u"1¼ ins", 1800}, {u"1½ ins", 2160}, {u"1¾ ins", 2520}, {u"2 ins", 2880},
  };
  const QString t = entry.trimmed();
  for (const auto &e : kEntries) {
    if (t == QString::fromUtf16(e.text)) return e.twips;
  }
  return 0;
}

LineSpacingChoice lineSpacingFromName(const QString &name) {
  LineSpacingChoice c;
  if (name.contains(QStringLiteral("Single"))) {
    c.percent = 100;
  } else if (name.contains(QStringLiteral("half"))) {
    c.percent = 150;
  } else if (name.contains(QStringLiteral("Double"))) {
    c.percent = 200;
  } else if (const double n = leadingNumber(name); n >= 1) {
    // No number, or none of a whole twip (" Exact line spacing" names no
    // value): the spacing the text has stays.
    c.twips = int(std::min(n, 32767.0));
  }
  return c;
}

bool applyLineSpacing(TextControl &t, const LineSpacingChoice &c) {
  if (c.percent > 0) t.setLineSpacing(c.percent);
  else if (c.twips) t.setLineSpacingT(*c.twips);
  return c.percent > 0 || c.twips;
}

StylePresets stylePresets(const QStringList &sheet) {
  auto at = [&sheet](int n) { return n < sheet.size() ? sheet.at(n) : QString(); };
  StylePresets p;
  p.spacingBefore = leadingNumber(at(25));
  p.spacingAfter = leadingNumber(at(26));
  const LineSpacingChoice spacing = lineSpacingFromName(at(27));
  p.lineSpacingPercent = spacing.percent;
  p.lineSpacingTwips = spacing.twips;
  const QString align = at(28);
  if (align.contains(QStringLiteral("Left"))) p.alignment = 0;
  else if (align.contains(QStringLiteral("Right"))) p.alignment = 1;
  else if (align.contains(QStringLiteral("Center"))) p.alignment = 2;
  else if (align.contains(QStringLiteral("Just"))) p.alignment = 3;
  p.tabTwips = tabEntryTwips(at(29));
  return p;
}

void applyHeadingLevel(TextControl &t, int level, bool withMarker, const HeadingFont &font,
                       const HeadingOptions &o) {
  if (level < 1 || level > 6) return;
  const TrackChangesPause untracked(t);
  if (!o.tocWithHeading) withMarker = false;
  const QChar m1 = o.marker1.isEmpty() ? QChar() : o.marker1.at(0);
  const QChar m2 = o.marker2.isEmpty() ? QChar() : o.marker2.at(0);
  auto isMarker = [&](QChar c) { return !c.isNull() && (c == m1 || c == m2); };
  const int s = t.selStart();
  const int n = std::max(0, t.selLength());
  QString text = t.text();
  const int paraStart = s == 0 ? 0 : int(text.left(s).lastIndexOf(u'\n') + 1);
  // The old opening marker with its level digit.
  int removedAtStart = 0;
  if (paraStart + 1 < text.size() && isMarker(text.at(paraStart)) && text.at(paraStart + 1).isDigit()) {
    t.setSelStart(paraStart);
    t.setSelLength(2);
    t.setSelText(QString());
    removedAtStart = 2;
    text = t.text();
  }
  auto paragraphEnd = [&text](int from) {
    int e = from;
    while (e < text.size() && text.at(e) != u'\r' && text.at(e) != u'\n') ++e;
    return e;
  };
  int end = n < 1 ? paragraphEnd(paraStart) : std::min(paraStart + std::max(0, s + n - paraStart - removedAtStart),
                                                        int(text.size()));
  if (end < paraStart) end = paraStart;
  // The old closing marker.
  if (end > paraStart && isMarker(text.at(end - 1))) {
    t.setSelStart(end - 1);
    t.setSelLength(1);
    t.setSelText(QString());
    --end;
    text = t.text();
  }
  t.setSelStart(paraStart);
  t.setSelLength(end - paraStart);
  if (o.smartCase && end > paraStart) {
    const QString before = paraStart > 0 ? QString(text.at(paraStart - 1)) : QString();
    ReplaceSelectionCharacters(t, [&before](const QString &s) { return TitleCaseText(s, before); });
    t.setSelStart(paraStart);
    t.setSelLength(end - paraStart);
  }
  if (!font.name.isEmpty()) t.setFontName(font.name);
  if (font.size > 0) t.setFontSize(font.size);
  t.setFontBold(font.bold != 0 ? 1 : 0);
  t.setFontItalic(font.italic != 0 ? 1 : 0);
  if (font.colour >= 0) t.setForeColor(font.colour);
  if (o.centre) t.setAlignment(TextControl::AlignCentre);
  t.setIndentT(int(o.spacingBefore * 50));
  t.setIndentB(int(o.spacingAfter * 50));
  if (o.tocWithHeading) {
    const QString marker = o.useMarker2 ? o.marker2.left(1) : o.marker1.left(1);
    auto markerFormat = [&t, &o] {
      if (o.faded) {
        t.setForeColor(o.fadedColour);
        t.setFontItalic(0);
        t.setFontBold(0);
      }
      if (o.markerSize > 0) t.setFontSize(o.markerSize);
    };
    int closingAt = end;
    // The heading's paragraph takes single spacing whenever markers go
    // with headings, with or without an opening marker.
    t.setSelStart(paraStart);
    t.setSelLength(0);
    t.setLineSpacing(100);
    if (withMarker && !marker.isEmpty()) {
      const QString opening = marker + QString::number(level);
      t.setSelText(opening);
      t.setSelStart(paraStart);
      t.setSelLength(int(opening.size()));
      markerFormat();
      closingAt += int(opening.size());
    }
    if (o.closingMarker && !marker.isEmpty()) {
      t.setSelStart(closingAt);
      t.setSelLength(0);
      t.setSelText(marker);
      t.setSelStart(closingAt);
      t.setSelLength(int(marker.size()));
      markerFormat();
    }
  }
  t.setSelStart(paraStart);
  t.setSelLength(0);
}

// --- The program's values ---

HeadingFontSet currentHeadingFonts() {
  const ScribeSettings &s = G().settings;
  HeadingFontSet set;
  for (int level = 0; level < 4; ++level) {
    HeadingFont &f = set.fonts[level];
    f.name = s.text(kFontLines[level]);
    f.size = int(s.number(kFontLines[level] + 1));
    f.bold = int(s.number(kFontLines[level] + 2));
    f.italic = int(s.number(kFontLines[level] + 3));
    f.colour = G().HeadingColours[level];
  }
  set.resetFormatting = int(s.number(kResetFormattingLine));
  set.tocWithHeading = int(s.number(kTocWithHeadingLine));
  set.centre = int(s.number(kCentreLine));
  set.closingMarker = int(s.number(kClosingMarkerLine));
  set.spacingBefore = G().HeadingSpacingBefore;
  set.spacingAfter = G().HeadingSpacingAfter;
  const Global &g = G();
  set.plain = {g.PlainHeadingName, g.PlainHeadingSize, g.PlainHeadingBold, g.PlainHeadingItalic, g.PlainHeadingColour};
  set.plainCentre = g.PlainHeadingCentre;
  set.plainBefore = g.PlainHeadingBefore;
  set.plainAfter = g.PlainHeadingAfter;
  set.plainMarker = g.PlainHeadingMarker;
  return set;
}

void SetHeadingFonts(const HeadingFontSet &set) {
  Global &g = G();
  ScribeSettings &s = g.settings;
  for (int level = 0; level < 4; ++level) {
    const HeadingFont &f = set.fonts[level];
    s.set(kFontLines[level], f.name);
    s.set(kFontLines[level] + 1, f.size);
    s.set(kFontLines[level] + 2, f.bold);
    s.set(kFontLines[level] + 3, f.italic);
    g.HeadingColours[level] = f.colour;
  }
  s.set(kResetFormattingLine, set.resetFormatting);
  s.set(kTocWithHeadingLine, set.tocWithHeading);
  s.set(kCentreLine, set.centre);
  s.set(kClosingMarkerLine, set.closingMarker);
  g.HeadingSpacingBefore = set.spacingBefore;
  g.HeadingSpacingAfter = set.spacingAfter;
  g.PlainHeadingName = set.plain.name;
  g.PlainHeadingSize = set.plain.size;
  g.PlainHeadingBold = set.plain.bold;
  g.PlainHeadingItalic = set.plain.italic;
  g.PlainHeadingColour = set.plain.colour;
  g.PlainHeadingCentre = set.plainCentre;
  g.PlainHeadingBefore = set.plainBefore;
  g.PlainHeadingAfter = set.plainAfter;
  g.PlainHeadingMarker = set.plainMarker;
}

bool WriteHeadingFontFile() {
  const QString path = G().settings.text(kHeadingFontFileLine);
  QString error;
  if (!path.isEmpty() && writeWholeFile(path, headingFontFileBytes(currentHeadingFonts()), &error)) return true;
  ReportFileError(path, false, error, true);
  return false;
}

HeadingOptions currentHeadingOptions() {
  const ScribeSettings &s = G().settings;
  HeadingOptions o;
  o.marker1 = firstCharacter(s.text(line::TocMarker));
  o.marker2 = firstCharacter(s.text(line::SecondOutlineMarker));
  o.useMarker2 = s.number(kUseMarker2Line) == 1;
  o.tocWithHeading = s.number(kTocWithHeadingLine) != 0;
  o.centre = s.number(kCentreLine) != 0;
  o.closingMarker = s.number(kClosingMarkerLine) != 0;
  o.smartCase = s.number(kSmartCaseLine) != 0;
  o.faded = s.number(kFadedLine) != 0;
  // The marker dialog keeps the size in points (6 to 12); a file of an
  // older form may hold the size list's index (0 to 5).
  const qint64 size = s.number(kMarkerSizeLine);
  o.markerSize = size >= 6 && size <= 72 ? int(size) : size > 0 && size < 6 ? kMarkerSizes[size] : 0;
  o.spacingBefore = G().HeadingSpacingBefore;
  o.spacingAfter = G().HeadingSpacingAfter;
  return o;
}

bool ReadHeadingFontFile(ValueFileCheck *check) {
  Global &g = G();
  const QString path = g.settings.text(kHeadingFontFileLine);
  HeadingFontSet set = currentHeadingFonts();
  QByteArray bytes;
  bool ok = readValueFile(path, &bytes);
  if (ok) {
    ok = parseHeadingFontFile(bytes, set);
    if (ok && check) *check = checkHeadingFontFile(bytes);
  }
  if (!ok) {
    msgBox(QStringLiteral("Can't open heading font file: ") + path, mb::OkOnly);
    g.HeadingFontsLoaded = 0;
    return false;
  }
  SetHeadingFonts(set);
  g.HeadingFontsLoaded = 1;
  return true;
}

void ApplyHeadingLevel(int level, bool withMarker) {
  DocumentWindowBase *w = ActiveDocument();
  if (!w || !w->TXTextControl1) return;
  if (G().HeadingFontsLoaded != 1 && !ReadHeadingFontFile()) return;
  const HeadingFontSet set = currentHeadingFonts();
  applyHeadingLevel(*w->TXTextControl1, level, withMarker, set.fonts[std::min(level, 4) - 1],
                    currentHeadingOptions());
  MarkActiveTextAltered();
  // Word's own outline level is the user's to set, in the paragraph window.
  if (G().settings.number(kWordOutlineLine) != 0) ParagraphDialog::run(*w->TXTextControl1, w->window());
  FocusActiveText();
}

bool ReadStyleSheetFile(bool apply) { return ReadStyleSheetFileAt(G().settings.text(line::StyleSheetFile), apply); }

bool ReadStyleSheetFileAt(const QString &path, bool apply, ValueFileCheck *check) {
  QByteArray bytes;
  if (!readValueFile(path, &bytes)) {
    msgBox(QStringLiteral("Can't open style sheet file: ") + path, mb::OkOnly | mb::Exclamation);
    return false;
  }
  if (bytes.left(4096).contains('\0')) {
    msgBox(QStringLiteral("Not a style sheet file: ") + path, mb::OkOnly | mb::Exclamation);
    return false;
  }
  if (check) *check = checkStyleSheet(bytes);
  G().StyleSheetLines = parseStyleSheet(bytes);
  ApplyStyleSheet(G().StyleSheetLines, apply);
  return true;
}

void ApplyStyleSheet(const QStringList &sheet, bool apply) {
  auto at = [&sheet](int n) { return n < sheet.size() ? sheet.at(n) : QString(); };
  ScribeSettings &s = G().settings;
  // A font without a name, or a size without a number, leaves that value.
  auto takeFont = [&](int first, const int lines[4]) {
    if (!at(first).trimmed().isEmpty()) s.set(lines[0], at(first).trimmed());
    int size = int(s.number(lines[1]));
    takeSize(at(first + 1), size);
    s.set(lines[1], size);
    for (int k = 2; k < 4; ++k) {
      int v = int(s.number(lines[k]));
      takeInt(at(first + k), v);
      s.set(lines[k], v);
    }
  };
  for (int level = 0; level < 4; ++level) {
    const int lines[4] = {kFontLines[level], kFontLines[level] + 1, kFontLines[level] + 2, kFontLines[level] + 3};
    takeFont(1 + level * 4, lines);
  }
  takeFont(17, kDefaultFontLines);
  takeFont(21, kCustomFontLines);
  if (!apply) return;
  DocumentWindowBase *w = ActiveDocument();
  if (!w || !w->TXTextControl1) return;
  TextControl &t = *w->TXTextControl1;
  if (const QString name = s.text(line::DefaultFontName); !name.isEmpty()) t.setFontName(name);
  if (const qint64 size = s.number(line::DefaultFontSize); size > 0) t.setFontSize(double(size));
  t.setFontBold(s.number(822) != 0 ? 1 : 0);
  t.setFontItalic(s.number(823) != 0 ? 1 : 0);
  const StylePresets p = stylePresets(sheet);
  // The spacing is kept as the spacing window gives it, in steps of 50 twips.
  t.setIndentT(int(std::lround(std::clamp(p.spacingBefore * 50, 0.0, 32767.0))));
  t.setIndentB(int(std::lround(std::clamp(p.spacingAfter * 50, 0.0, 32767.0))));
  applyLineSpacing(t, {p.lineSpacingPercent, p.lineSpacingTwips});
  if (p.alignment) t.setAlignment(*p.alignment);
  if (p.tabTwips > 0) {
    s.set(line::DefaultTabWidth, p.tabTwips);
    G().IndentStep = p.tabTwips;
  }
  QList<int> stops;
  for (int k = 1; k <= 14; ++k) stops.append(k * G().IndentStep);
  t.setTabPos(stops);
  MarkActiveTextAltered();
}

QStringList CollectStyleSheet() {
  const ScribeSettings &s = G().settings;
  const QStringList &held = G().StyleSheetLines;
  QStringList sheet(31);
  auto font = [&](int first, const int lines[4]) {
    sheet[first] = s.text(lines[0]);
    sheet[first + 1] = QString::number(s.number(lines[1]));
    sheet[first + 2] = s.number(lines[2]) != 0 ? QStringLiteral("-1") : QStringLiteral("0");
    sheet[first + 3] = s.number(lines[3]) != 0 ? QStringLiteral("-1") : QStringLiteral("0");
  };
  for (int level = 0; level < 4; ++level) {
    const int lines[4] = {kFontLines[level], kFontLines[level] + 1, kFontLines[level] + 2, kFontLines[level] + 3};
    font(1 + level * 4, lines);
  }
  font(17, kDefaultFontLines);
  font(21, kCustomFontLines);
  // The paragraph values are those of the sheet last read.
  for (int i = 25; i <= 29; ++i) sheet[i] = i < held.size() ? held.at(i).trimmed() : QString();
  return sheet;
}

QStringList CollectStyleSheet(const QString &lineSpacing, const QString &alignment, const QString &tabSetting) {
  QStringList sheet = CollectStyleSheet();
  const ScribeSettings &s = G().settings;
  sheet[25] = numberText(s.real(line::SpaceBeforeLine));
  sheet[26] = numberText(s.real(line::SpaceAfterLine));
  sheet[27] = lineSpacing.trimmed();
  sheet[28] = alignment.trimmed();
  sheet[29] = tabSetting.trimmed();
  return sheet;
}

bool WriteStyleSheetFile(const QString &path) { return WriteStyleSheetFile(path, CollectStyleSheet()); }

bool WriteStyleSheetFile(const QString &path, const QStringList &sheet, QString *error) {
  return !path.isEmpty() && writeWholeFile(path, styleSheetBytes(sheet), error);
}

QString tabEntryText(int twips, bool metricFirst) {
  static const char16_t *const kMetric[] = {u"½ cm", u"1 cm", u"1½ cm", u"2 cm", u"2½ cm", u"3 cm", u"3½ cm", u"4 cm"};
  static const char16_t *const kInches[] = {u"¼ ins", u"½ ins", u"¾ ins", u"1 ins", u"1¼ ins", u"1½ ins", u"1¾ ins",
                                            u"2 ins"};
  QStringList entries;
  for (const char16_t *e : kMetric) entries << QString::fromUtf16(e);
  QStringList inches;
  for (const char16_t *e : kInches) inches << QString::fromUtf16(e);
  if (metricFirst) entries += inches;
  else entries = inches + entries;
  for (const QString &e : entries)
    if (tabEntryTwips(e) == twips) return e;
  return QString();
}

void WarnNoTocMarkers() {
  const ScribeSettings &s = G().settings;
  const qint64 which = s.number(line::TocMarkerSelection);
  const QString current = which == 2 ? QStringLiteral("2") : which == 3 ? QStringLiteral("1 + 2") : QStringLiteral("1");
  msgBox(QStringLiteral("No Table of Contents markers in text.\t\r\n\r\nMarker 1:   ") + s.text(line::TocMarker) +
             QStringLiteral("\r\n\r\nMarker 2:   ") + s.text(line::SecondOutlineMarker) +
             QStringLiteral("\r\n\r\nCurrent selected:   ") + current + QStringLiteral("\r\n"),
         mb::OkOnly | mb::Exclamation);
  FocusActiveText();
}

}  // namespace vh::scribe
