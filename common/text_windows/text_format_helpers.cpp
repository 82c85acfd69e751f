#include "common/text_windows/text_format_helpers.h"

#include <QTextBlock>

#include "common/platform/documents/text_document_io.h"

#include "common/core/control_helpers.h"
#include "common/platform/widgets/text_control_dialogs.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>

#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/platform/documents/rtf_codec.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_positions.h"
#include "common/file_dialogs/file_dialog.h"
#include "common/core/window_placement.h"
#include "common/core/file_helpers.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/system/vb_format.h"

namespace vh {

QString MapDriveFolderForm(const QString &path, bool forFiles) {
  const std::optional<Drive> c = driveForLetter(QLatin1Char('C'));
  if (path.isEmpty()) {
    // The folder form of no path is the mirror folder's prefix on C.
    if (forFiles || !c) return path;
    return joinDrivePath(c->root, QStringLiteral("Drive_"));
  }
  const QString native = path.startsWith(QLatin1Char('/')) ? path : nativeListPath(path);
  const QFileInfo info(native);
  if (forFiles ? info.isFile() : info.isDir()) return native;

  if (const std::optional<DrivePathParts> mirror = splitDriveFolderForm(native)) {
    if (const std::optional<Drive> d = driveForLetter(mirror->letter)) return joinDrivePath(d->root, mirror->rest);
    return path;
  }
  if (const std::optional<DrivePathParts> part = splitDrivePath(native)) {
    if (c) return driveFolderPath(*c, part->letter, part->rest);
    return path;
  }
  // A Windows path on a drive this machine lacks (G:\x): its mirror on C.
  static const QRegularExpression windowsForm(QStringLiteral("^([A-Za-z]):[\\\\/](.*)$"));
  const QRegularExpressionMatch m = windowsForm.match(path);
  if (m.hasMatch() && c) {
    QString rest = m.captured(2);
    rest.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return driveFolderPath(*c, m.captured(1).at(0).toUpper(), rest);
  }
  return path;
}

bool IsDirectory(const QString &path) { return !path.isEmpty() && QFileInfo(path).isDir(); }

QString StripNulls(const QString &text) {
  const qsizetype nul = text.indexOf(QChar(0));
  return nul < 0 ? text : text.left(nul);
}

bool FolderExists(const QString &path) {
  if (IsDirectory(path)) return true;
  const QWidget *active = QApplication::activeWindow();
  msgBox(QStringLiteral("The folder '") + path + QStringLiteral("' doesn't exist!"), mb::OkOnly | mb::Critical,
         active ? active->windowTitle() : QString());
  return false;
}

void SetDigitsOnly(QLineEdit *field) {
  if (!field) return;
  static const QRegularExpression digits(QStringLiteral("[0-9]*"));
  field->setValidator(new QRegularExpressionValidator(digits, field));
}

bool IsInvalidDecimal(QLineEdit *field) {
  if (!field) return true;
  bool ok = false;
  field->text().trimmed().toDouble(&ok);
  if (ok) return false;
  msgBox(QStringLiteral("Please, specify a value that can be converted to the Decimal data type."),
         mb::OkOnly | mb::Exclamation, field->window()->windowTitle());
  return true;
}

double MeasureTextToNumber(const QString &text) {
  QString t = text;
  const qsizetype comma = t.indexOf(QLatin1Char(','));
  if (comma >= 0) t[comma] = QLatin1Char('.');
  static const QRegularExpression number(
      QStringLiteral("^[ \\t]*([+-]?(?:[0-9]+\\.?[0-9]*|\\.[0-9]+)(?:[eE][+-]?[0-9]+)?)"));
  const QRegularExpressionMatch m = number.match(t);
  if (!m.hasMatch()) return 0;
  return m.captured(1).toDouble();
}

namespace {
int pageUnits() { return Host::current().value(QStringLiteral("PageUnits"), 1).toInt(); }
}  // namespace

int DlgString2Twips(const QString &text) {
  double perUnit = 0;
  switch (pageUnits()) {
    case 1: perUnit = 1440; break;
    case 2: perUnit = 567; break;
    default:
      msgBox(QStringLiteral("Internal Error in DlgString2Twips()"));
      return 0;
  }
  // std::rint rounds halves to the even neighbour in the default mode.
  return int(std::rint(MeasureTextToNumber(text) * perUnit));
}

QString Twips2DlgString(double twips) {
  double perUnit = 0;
  switch (pageUnits()) {
    case 1: perUnit = 1440; break;
    case 2: perUnit = 567; break;
    default:
      msgBox(QStringLiteral("Internal Error in Twips2DlgString()"));
      return QString();
  }
  return formatNumber((twips + 0.0005) / perUnit, QStringLiteral("###0.00"));
}

void ListFolderInTree(const QString &folder) {
  Host &host = Host::current();
  const QString before = QDir::currentPath();
  host.FileDialogMode = fdmode::Lister;
  host.FileDialogSaveMode = fdsave::Load;
  host.FileDialogPattern = QStringLiteral("*.*");
  host.setValue(QStringLiteral("FileDialogStartFolder"), IsDirectory(folder) ? folder : before);
  host.DialogResult = 0;
  if (suiteFileDialogOpen()) {
    QString start = IsDirectory(folder) ? folder : before;
    ShowWindowsFileDialog(QStringLiteral("*.*"), QStringLiteral("Directory lister"), QString(), start, 0);
  } else {
    frmMyGetFile dialog(host.mainWindow());
    frmMyGetFile::showModal(dialog);
  }
  host.FileDialogMode = fdmode::Ordinary;
  host.FileDialogSaveMode = fdsave::Load;
  host.setValue(QStringLiteral("FileDialogStartFolder"), QString());
  QDir::setCurrent(before);
}

QString linkInText(const QString &text) {
  static const QRegularExpression web(
      QStringLiteral("((?:https?|ftp)://[^\\s<>\"]+|www\\.[^\\s<>\"]+|mailto:[^\\s<>\"]+)"),
      QRegularExpression::CaseInsensitiveOption);
  if (const QRegularExpressionMatch m = web.match(text); m.hasMatch()) {
    QString link = m.captured(1);
    // Punctuation that ends the sentence is no part of the address; a
    // closing bracket is, where the address opened it ("..._(Begriff)").
    const auto trailing = [&link] {
      const QChar last = link.back();
      return QStringLiteral(".,;:!?'").contains(last) || (last == u')' && link.count(u'(') < link.count(u')')) ||
             (last == u']' && link.count(u'[') < link.count(u']'));
    };
    while (!link.isEmpty() && trailing()) link.chop(1);
    return link;
  }
  static const QRegularExpression file(QStringLiteral("([A-Za-z]:\\\\\\S+|/\\S+|[^\\s/\\\\]+\\.[A-Za-z0-9]{1,5})(?=[\\s,;:!?)\\]]|$)"));
  if (const QRegularExpressionMatch m = file.match(text); m.hasMatch()) {
    QString name = m.captured(1);
    while (!name.isEmpty() && QStringLiteral(".,;:!?)]'\"").contains(name.back())) name.chop(1);
    return name;
  }
  return QString();
}

void FollowLinkInText(TextControl &control, int mode, const std::function<QString(const QString &)> &adjust) {
  const QString text = mode == 0 ? control.selText() : control.text();
  if (mode == 0 && text.isEmpty()) {
    msgBox(QStringLiteral("No text selected!"), mb::OkOnly | mb::Exclamation);
    return;
  }
  Host &host = Host::current();
  QString link = linkInText(text);
  QString target = adjust && !link.isEmpty() ? adjust(link) : link;
  // A selection that is a file's whole name is that file, even where
  // blanks split it into words the search above takes apart.
  if (const QString whole = text.trimmed(); !whole.isEmpty() && whole != link && !whole.contains(QLatin1String("://"))) {
    const QString named = adjust ? adjust(whole) : whole;
    if (QFileInfo(named).isFile()) target = named;
  }
  host.setValue(QStringLiteral("FieldContentsText"), target);
  host.showFieldContents();
}

// --- Scrolling, window size, images ---

void ScrollTextToPosition(TextControl &control, int charPos) {
  // The selection stays out of sight while the view moves.
  control.setHideSelection(true);
  QCoreApplication::processEvents();
  if (charPos < 0 || charPos > control.textLength()) {
    control.setHideSelection(false);
    return;
  }
  QCoreApplication::processEvents();
  control.setScrollPosY(std::max(0, control.linePosY(charPos) - control.viewHeight() / 4));
  control.setHideSelection(false);
}

QStringList screenSizePlacements() {
  return {QStringLiteral(" Same size as screen"),    QStringLiteral(" Vertical half, left"),
          QStringLiteral(" Horizontal half, top"),   QStringLiteral(" Vertical half, right"),
          QStringLiteral(" Horizontal half, below"), QStringLiteral(" Centre on screen"),
          QStringLiteral(" Centre with max height")};
}

QStringList screenSizePercentages() {
  return {QStringLiteral("  30%"), QStringLiteral("  40%"), QStringLiteral("  50%"),
          QStringLiteral("  60%"), QStringLiteral("  70%"), QStringLiteral("  80%"),
          QStringLiteral("  85%"), QStringLiteral("  90%"), QStringLiteral("  95%")};
}

std::optional<TwipsRect> screenSizeChoicePlace(const ScreenSizeChoice &choice, const TwipsRect &frame,
                                               const TwipsRect &w) {
  // Halves of the work area itself, so that a work area that does not
  // start at 0, 0 (a task bar at the left or top) is halved too.
  const int halfWidth = w.width / 2, halfHeight = w.height / 2;
  auto centred = [](int start, int extent, int size) { return start + int(std::lround(double(extent - size))) / 2; };
  if (choice.kind == 1) {
    switch (choice.placement) {
      case 0: return w;
      case 1: return TwipsRect{w.left, w.top, halfWidth, w.height};
      case 2: return TwipsRect{w.left, w.top, w.width, halfHeight};
      case 3: return TwipsRect{w.left + halfWidth, w.top, w.width - halfWidth, w.height};
      case 4: return TwipsRect{w.left, w.top + halfHeight, w.width, w.height - halfHeight};
      // A window bigger than the work area takes its size there rather
      // than be centred beyond its edges.
      case 5: {
        const int width = std::min(frame.width, w.width), height = std::min(frame.height, w.height);
        return TwipsRect{centred(w.left, w.width, width), centred(w.top, w.height, height), width, height};
      }
      case 6: {
        const int width = std::min(frame.width, w.width);
        return TwipsRect{centred(w.left, w.width, width), w.top, width, w.height};
      }
      default: return std::nullopt;
    }
  }
  if (choice.kind == 2) {
    if (choice.percent <= 0 || choice.percent > 100) return std::nullopt;
    const double p = choice.percent / 100.0;
    TwipsRect r;
    r.width = int(std::lround(w.width * p));
    r.height = choice.maxHeight ? w.height : int(std::lround(w.height * p));
    r.top = choice.maxHeight ? w.top : centred(w.top, w.height, r.height);
    r.left = centred(w.left, w.width, r.width);
    return r;
  }
  return std::nullopt;
}

bool ApplyScreenSizeChoice(QWidget *frame) {
  if (!frame) return false;
  Host &host = Host::current();
  host.setValue(QStringLiteral("ScreenSizeKind"), 0);
  host.showWindowSizeChooser();
  ScreenSizeChoice choice;
  choice.kind = host.value(QStringLiteral("ScreenSizeKind"), 0).toInt();
  choice.placement = host.value(QStringLiteral("ScreenSizePlacement"), 0).toInt();
  choice.percent = host.value(QStringLiteral("ScreenSizePercent"), 0).toInt();
  choice.maxHeight = host.value(QStringLiteral("ScreenSizeMaxHeight"), 0).toInt() == 1;
  choice.centreText = host.value(QStringLiteral("ScreenSizeCentreText"), 0).toInt() == 1;
  if (choice.kind != 1 && choice.kind != 2) return false;
  if (frame->isMaximized()) frame->showNormal();
  const std::optional<TwipsRect> work = workAreaOf(frame, host.mainWindow());
  if (!work) return false;
  const std::optional<TwipsRect> place = screenSizeChoicePlace(choice, placementOf(frame), *work);
  if (place) applyPlacement(frame, *place);
  if (choice.centreText) host.centreActiveDocumentText();
  return place.has_value();
}

namespace {

// Inserts the image: as a character at the caret, else at the text
// position under (x, y) of the view (twips); the image's folder is kept.
bool insertImage(const QString &file, bool asCharacter, TextControl &control, int x, int y) {
  if (file.isEmpty() || !QFileInfo(file).isFile()) return false;
  const int at = asCharacter ? control.selStart() : control.positionAt(x, y + control.scrollPosY());
  if (!control.objectInsertAsChar(file, at)) return false;
  Host::current().keepValue(QStringLiteral("ImageFolder"), QFileInfo(file).absolutePath());
  return true;
}

}  // namespace

bool InsertImageFromFile(bool asCharacter, TextControl &control, int x, int y) {
  Host &host = Host::current();
  const QString folder = MapDriveFolderForm(host.keptValue(QStringLiteral("ImageFolder")).toString());
  host.keepValue(QStringLiteral("ImageFolder"), folder);
  const std::optional<QString> chosen = pickTextWindowFile(
      {false, QString::fromLatin1(kImagePattern), QStringLiteral("Select image to insert"), QString(),
       IsDirectory(folder) ? folder : QString()});
  return chosen && insertImage(*chosen, asCharacter, control, x, y);
}

bool InsertImageObject(bool asCharacter, TextControl &control, int x, int y) {
  const QString before = QDir::currentPath();
  QString folder = Host::current().keptValue(QStringLiteral("ImageFolder")).toString();
  const CommonDialogResult r = ShowWindowsFileDialog(QString::fromLatin1(kImagePattern), QStringLiteral("Insert image"),
                                                     QString(), folder, 0);
  QDir::setCurrent(before);
  return r.success != 0 && insertImage(r.file, asCharacter, control, x, y);
}

bool PageHoldsWhatTheTextDrops(QByteArrayView page) {
  const QLatin1StringView text(page);
  for (const char *tag : {"<script", "<style", "<!--", "<link", "<form", "<input", "<select", "<textarea", "<button",
                          "<iframe", "<object", "<embed", "<noscript", "<template", "<svg", "<canvas", "<video",
                          "<audio"})
    if (text.contains(QLatin1StringView(tag), Qt::CaseInsensitive)) return true;
  return false;
}

QString lineEndCharactersLoss(const QString &text) {
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    if (u == 0x2028 || u == 0x2029 || u == 0xFDD0 || u == 0xFDD1)
      return QStringLiteral("The file holds characters that this window takes for line ends (U+%1); a save would "
                            "write line breaks in their place.")
          .arg(QString::number(u, 16).toUpper().rightJustified(4, QLatin1Char('0')));
  }
  return QString();
}

QString mixedLineEndsLoss() {
  return QStringLiteral("The lines of the file end in more than one way; a save would end them all alike.");
}

namespace {
// What a plain text's save over its file would not give back, from one
// read of the file.  With `lineEndsToo` lines ended in more than one way
// count as well: a save ends them all alike.
QString plainWriteBackLoss(const QString &path, bool lineEndsToo) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return QString();
  const QByteArray bytes = file.readAll();
  const QString binary = QStringLiteral("The file holds binary data, which a text does not keep.");
  // Control bytes other than the line and page ends are data, not text:
  // a text written back would not hold them as they were.  A text of two
  // or four bytes a character has zero bytes of its own: its characters,
  // not its bytes, tell whether it holds binary data.
  const bool wide = startsWithWideMark(bytes);
  if (!wide)
    for (const char b : bytes)
      if (uchar(b) < 0x20 && b != '\t' && b != '\n' && b != '\r' && b != '\f') return binary;
  const DecodedText decoded = decodePlainText(bytes);
  if (wide)
    for (const QChar c : decoded.text)
      if (c.unicode() < 0x20 && c != u'\t' && c != u'\n' && c != u'\r' && c != u'\f') return binary;
  // A plain text is written back in the encoding it was read in: bytes that
  // fit no character of that encoding (a broken UTF-16 pair, a character
  // cut off at the end) would come back changed where nobody edited them.
  if (!plainTextReadsBackExactly(bytes, decoded))
    return QStringLiteral("Some bytes of the file fit no character of its encoding and were read as other characters.");
  if (const QString loss = lineEndCharactersLoss(decoded.text); !loss.isEmpty()) return loss;
  if (lineEndsToo && mixesLineEnds(decoded.text)) return mixedLineEndsLoss();
  return QString();
}

QString writeBackLoss(const TextControl &loaded, const QString &path, int format, bool lineEndsToo) {
  const QString unkept = QStringLiteral("The file holds characters its format cannot keep.");
  if (loaded.loadIncomplete()) return QStringLiteral("The file was read only in part.");
  if (format == textformat::Doc || format == textformat::Docx)
    return QStringLiteral("The file was read through a conversion; saving would rewrite it in another form.");
  if (format == textformat::Plain) return plainWriteBackLoss(path, lineEndsToo);
  if (format != textformat::Rtf && format != textformat::Html) return QString();
  if (format == textformat::Html) {
    // A rich-text document keeps a page's text and look, not its scripts,
    // style sheets, forms or embedded objects: a page holding one of these
    // written back under its own name would lose it.
    QFile file(path);
    const QByteArray page = file.open(QIODevice::ReadOnly) ? file.read(64 << 20) : QByteArray();
    if (PageHoldsWhatTheTextDrops(page))
      return QStringLiteral(
          "The page holds scripts, styles, forms, comments or embedded objects that this window does not keep.");
  }
  if (format == textformat::Rtf) {
    QFile file(path);
    const QByteArray head = file.open(QIODevice::ReadOnly) ? file.read(64) : QByteArray();
    if (!head.isEmpty() && !rtf::looksLikeRtf(head))
      return QStringLiteral("The file is named as rich text but holds plain text.");
    if (loaded.loadDroppedContent())
      return QStringLiteral(
          "The file holds pictures, embedded objects or characters that this window does not keep.");
  }
  const QString text = loaded.document()->toPlainText();
  if (!QStringView(text).isValidUtf16()) return unkept;
  for (const QChar c : text) {
    if ((c.unicode() < 0x20 && c != u'\t' && c != u'\n' && c != u'\r') || c.isNonCharacter() ||
        c == QChar::ReplacementCharacter)
      return unkept;
  }
  return QString();
}
}  // namespace

QString WriteBackLoss(const TextControl &loaded, const QString &path, int format) {
  return writeBackLoss(loaded, path, format, false);
}

QString LoadedFileLoss(const TextControl &loaded, const QString &path, int format, bool readInPart,
                       bool lineEndsToo) {
  if (readInPart) return QStringLiteral("The file was read only in part.");
  if (format == textformat::Pdf || format == textformat::Xlsx)
    return QStringLiteral("PDF and spreadsheet files are shown here, never saved over.");
  // A markup or style file is written back as the plain text it was read as.
  if (format == textformat::Xml || format == textformat::Css) format = textformat::Plain;
  return writeBackLoss(loaded, path, format, lineEndsToo);
}

void SayNotSavedOverLoadedFile(const QString &path, const QString &loss, QWidget *parent) {
  msgBox(NotReadWholeText(path, loss), mb::OkOnly | mb::Exclamation, QString(), parent);
}

namespace {
QVariant keptFontValue(const char *name, const QVariant &fallback = QVariant()) {
  return Host::current().keptValue(QLatin1String(name), fallback);
}
}  // namespace

void ApplyCustomFont(TextControl &t) {
  // No custom font set: the selection keeps its font.
  if (const QString name = keptFontValue("CustomFontName").toString(); !name.isEmpty()) t.setFontName(name);
  if (keptFontValue("CustomFontSize").toDouble() > 0) t.setFontSize(keptFontValue("CustomFontSize").toDouble());
}

void ApplyDefaultFont(TextControl &t) {
  if (const QString name = keptFontValue("DefaultFontName").toString(); !name.isEmpty()) t.setFontName(name);
  if (keptFontValue("DefaultFontSize").toDouble() > 0) t.setFontSize(keptFontValue("DefaultFontSize").toDouble());
  if (keptFontValue("DefaultFontResets", 0).toInt() == 1) {
    t.setForeColor(0x000000);
    t.setTextBkColor(0xFFFFFF);
    t.setFontBold(0);
    t.setFontItalic(0);
    t.setFontStrikethru(0);
    t.setFontUnderline(0);
    t.setBaseLine(0);
  }
}

SharedTextKey HandleSharedTextKey(TextControl &t, int key, int shiftSum) {
  using namespace vh::shift;
  if (key == 'O' && shiftSum == (Ctrl | Alt)) {
    ApplyCustomFont(t);
    return SharedTextKey::Font;
  }
  if (key == 'Q' && shiftSum == Alt) {
    ApplyDefaultFont(t);
    return SharedTextKey::Font;
  }
  if (key == vk::F5 && shiftSum == (Ctrl | Alt)) {
    OpenWebmail();
    return SharedTextKey::Mail;
  }
  return SharedTextKey::None;
}

}  // namespace vh

namespace vh {

bool ReplaceSelectionCharacters(TextControl &control, const std::function<QString(const QString &)> &convert) {
  const int start = control.selStart(), length = control.selLength();
  if (length <= 0) return false;
  const TrackChangesPause untracked(control);
  // One step to undo, however many characters change.
  QTextCursor step(control.document());
  step.beginEditBlock();
  const auto done = qScopeGuard([&step] { step.endEditBlock(); });
  const QString old = control.selText();
  const QString whole = convert(old);
  const bool sameLength = whole.size() == old.size();
  bool changed = false;
  int at = start;
  // One character at a time: a replacement of one selected character takes
  // that character's format, where a replacement of the whole selection
  // would give all of it the format of its last character.
  for (qsizetype i = 0; i < old.size(); ++i) {
    const QChar c = old.at(i);
    // A letter beyond the Basic Multilingual Plane (a pair) is one
    // character of one position; a lone half and a line end stay.
    const bool pair = c.isHighSurrogate() && i + 1 < old.size() && old.at(i + 1).isLowSurrogate();
    if (c == u'\r' || c == u'\n' || (c.isSurrogate() && !pair)) {
      ++at;
      continue;
    }
    const QString one = old.mid(i, pair ? 2 : 1);
    const QString now = sameLength ? whole.mid(i, one.size()) : convert(one);
    if (pair) ++i;
    if (now != one && !now.contains(u'\r') && !now.contains(u'\n')) {
      control.setSelStart(at);
      control.setSelLength(1);
      control.setSelText(now);
      at += StringPositions::length(now);
      changed = true;
    } else {
      ++at;
    }
  }
  control.setSelStart(start);
  control.setSelLength(at - start);
  return changed;
}

QuickFontAnswer ReadQuickFontAnswer() {
  const Host &host = Host::current();
  QuickFontAnswer a;
  a.name = host.value(QStringLiteral("QuickFontName")).toString();
  a.size = host.value(QStringLiteral("QuickFontSize")).toDouble();
  a.conversion = host.value(QStringLiteral("QuickFontAttrIndex")).toInt();
  a.keepsStyles = host.value(QStringLiteral("NoStyleChange")).toInt() == 1;
  const QVariantList flags = host.value(QStringLiteral("FontStyleFlags")).toList();
  for (int i = 0; i < int(a.styles.size()); ++i) a.styles[i] = flags.value(i).toInt();
  if (host.value(QStringLiteral("UseThisColour")).toInt() == 1)
    a.colour = long(host.value(QStringLiteral("TextForeColour")).toLongLong());
  return a;
}

namespace {
// The selection replaced by its converted text, and selected again.
void replaceSelectionWhole(TextControl &t, const std::function<QString(const QString &)> &convert) {
  const int start = t.selStart(), length = t.selLength();
  if (length <= 0) return;
  t.setSelText(convert(t.selText()));
  t.setSelStart(start);
  t.setSelLength(length);
}
}  // namespace

namespace {
bool applyQuickFontAnswerSteps(TextControl &t, const QuickFontAnswer &a, const QuickFontTaking &taking) {
  const bool styled = a.conversion != 1 && !a.keepsStyles;
  const bool colourTaken = taking.takesColour && a.colour && styled;
  if (colourTaken) t.setForeColor(*a.colour);
  if (!a.name.isEmpty()) t.setFontName(a.name);
  if (a.size > 0) t.setFontSize(a.size);
  if (a.conversion == 1) {
    if (taking.plain) taking.plain();
    return false;
  }
  if (!styled) return false;
  SetQuickFontStyles(t, {a.styles[0], a.styles[1], a.styles[2], a.styles[3]});
  if (a.styles[4] == 1) t.setBaseLine(taking.offset);
  if (a.styles[5] == 1) t.setBaseLine(-taking.offset);
  const auto convert = [&](const std::function<QString(const QString &)> &how) {
    if (taking.caseByCharacter) ReplaceSelectionCharacters(t, how);
    else replaceSelectionWhole(t, how);
  };
  const auto lower = [](const QString &s) { return s.toLower(); };
  if (a.conversion == 2) convert([](const QString &s) { return s.toUpper(); });
  if (a.conversion == 3) convert(lower);
  if (a.conversion == 4) {
    // The character before the selection says whether its first letter
    // starts a word.
    // Positions count a character outside the BMP once, the string twice.
    const QString all = t.text();
    const qsizetype at = StringPositions(all).index(t.selStart());
    const QString before = at > 0 ? all.mid(at - 1, 1) : QString();
    convert([&before](const QString &s) { return TitleCaseText(s, before); });
  }
  if (a.conversion == 5) {
    // Set before the letters change, so that letters a conversion adds
    // (a capital that lowers to two) are small capitals too.
    t.setSmallCaps(1);
    if (taking.smallCapsLowerTheLetters) {
      const int start = t.selStart(), length = t.selLength();
      convert(lower);
      t.setSelStart(start);
      t.setSelLength(length);
      t.setSmallCaps(1);
    }
  }
  return colourTaken;
}
}  // namespace

const std::array<CharacterStyleAccess, 4> &characterStyleAccess() {
  static constexpr std::array<CharacterStyleAccess, 4> styles{{{&TextControl::fontBold, &TextControl::setFontBold},
                                                               {&TextControl::fontItalic, &TextControl::setFontItalic},
                                                               {&TextControl::fontUnderline, &TextControl::setFontUnderline},
                                                               {&TextControl::fontStrikethru, &TextControl::setFontStrikethru}}};
  return styles;
}

void SetQuickFontStyles(TextControl &t, const std::array<int, 4> &ticked) {
  for (size_t i = 0; i < ticked.size(); ++i) {
    const auto [get, set] = characterStyleAccess()[i];
    const int now = (t.*get)();
    const bool inPart = now != 0 && now != 1;
    if (!inPart || ticked[i] == 1) (t.*set)(ticked[i] == 1 ? 1 : 0);
  }
}

bool ApplyQuickFontAnswer(TextControl &t, const QuickFontAnswer &a, const QuickFontTaking &taking) {
  // What the window asked for is one step to undo, whichever window takes it.
  QTextCursor step(t.document());
  step.beginEditBlock();
  const bool taken = applyQuickFontAnswerSteps(t, a, taking);
  step.endEditBlock();
  return taken;
}

void CarryPictures(const QTextDocument &source, int from, int to, QTextDocument &into) {
  for (QTextBlock b = source.findBlock(from); b.isValid() && b.position() < to; b = b.next())
    for (QTextBlock::iterator it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment f = it.fragment();
      if (f.position() + f.length() <= from || f.position() >= to || !f.charFormat().isImageFormat()) continue;
      const QUrl name(f.charFormat().toImageFormat().name());
      if (const QVariant picture = source.resource(QTextDocument::ImageResource, name); picture.isValid())
        into.addResource(QTextDocument::ImageResource, name, picture);
    }
}

bool FormatTableOrWarn(TextControl &text, QWidget *parent) {
  if (text.tableAtInputPos() == 0) {
    WarnNotInTableCell();
    return false;
  }
  return TableFormatDialog::run(text, parent);
}

}  // namespace vh
