#include "common/text_windows/storage_area_text.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QWidget>
#include <QFileInfo>
#include <QTextDocument>

#include "common/core/host.h"
#include "common/platform/system/ansi.h"
#include "common/platform/system/suite_paths.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_positions.h"
#include "common/core/file_helpers.h"
#include "common/platform/documents/text_format.h"
#include "common/platform/system/message_box.h"
#include "common/text_windows/secondary_text_window.h"
#include "common/text_windows/text_format_helpers.h"
#include <algorithm>
#include <functional>

namespace vh {

namespace {
constexpr long kDepositBlack = 0x000000, kDepositGrey = 0xD0D0D0;

// The path as the file system knows it; a file not yet there is taken
// through its existing folder.
QString canonicalStoragePath(const QString &path) {
  const QFileInfo info(path);
  if (info.exists()) return info.canonicalFilePath();
  const QString folder = info.absoluteDir().canonicalPath();
  if (folder.isEmpty()) return QDir::cleanPath(info.absoluteFilePath());
  return QDir(folder).filePath(info.fileName());
}
}  // namespace

QString storageSeparatorLine() { return QStringLiteral("+-").repeated(24) + QLatin1Char('+'); }

QString defaultStorageFilePath() { return QDir(programFolder()).filePath(QStringLiteral("Cumulative_Clip.rtf")); }

void depositIntoStorage(TextControl &text, const QString &deposit, int kind, const StorageDepositOptions &options,
                        QChar marker, double markerFontSize) {
  if (options.textAtStart) {
    text.setSelStart(0);
    text.setSelText(kCrLf);
  } else {
    text.setSelStart(text.textLength());
  }
  // Plain deposits and labels take the text's own size: the character
  // format at the end of a collection read back from rich text may carry
  // another, and the collection would change size from one opening to the
  // next.
  const double base = text.document()->defaultFont().pointSizeF();
  if (base > 0) text.setFontSize(base);
  if (options.addTreeMarker && options.headingFontSize > 0) {
    const bool blank = options.treeLabel.trimmed().isEmpty();
    const QString label = !blank                             ? options.treeLabel
                          : options.blankLabelTakesFirstLine ? QString()
                                                             : QStringLiteral("Heading");
    text.setFontSize(options.headingFontSize);
    text.setSelText(kCrLf.repeated(std::max(0, options.breaksBeforeMarker)) + marker + QLatin1Char('1') + label);
    // The lines after the heading already in the body's size, so that the
    // deposit's paragraph does not start small.
    if (options.bodyFontSize > 0) text.setFontSize(options.bodyFontSize);
    if (!label.isEmpty()) text.setSelText(kCrLf + kCrLf);
  } else if (options.addTreeMarker) {
    const double size = text.fontSize();
    const bool blank = options.treeLabel.trimmed().isEmpty();
    const QString label = !blank                             ? options.treeLabel
                          : options.blankLabelTakesFirstLine ? QString()
                                                             : QStringLiteral("Heading");
    text.setSelText(kCrLf.repeated(std::max(0, options.breaksBeforeMarker)));
    if (options.greyMarker) {
      text.setFontSize(markerFontSize);
      text.setForeColor(kDepositGrey);
    }
    text.setSelText(QString(marker) + QLatin1Char('1'));
    text.setForeColor(kDepositBlack);
    if (size > 0) text.setFontSize(size);
    if (!label.isEmpty()) text.setSelText(label + kCrLf + kCrLf);
  }
  if (kind != 0) {
    text.setRtfSelText(deposit.toUtf8());
  } else {
    text.setForeColor(kDepositBlack);
    text.setSelText(deposit);
  }
  if (options.useSeparator && !text.text().isEmpty()) {
    text.setForeColor(kDepositBlack);
    if (options.plainSeparator) {
      text.setFontBold(0);
      text.setFontItalic(0);
      text.setFontUnderline(0);
      text.setFontStrikethru(0);
      if (options.bodyFontSize > 0) text.setFontSize(options.bodyFontSize);
    }
    text.setSelText(kCrLf.repeated(std::max(0, options.breaksBeforeSeparator)) +
                    (options.separator.isEmpty() ? storageSeparatorLine() : options.separator) +
                    kCrLf.repeated(std::max(0, options.breaksAfterSeparator)));
  } else {
    text.setSelText(kCrLf + kCrLf);
  }
}

QList<StorageTreeNode> buildStorageTree(const QString &text, QChar marker, bool strict) {
  QList<StorageTreeNode> nodes;
  const StringPositions places(text);
  int headings = 0;
  int lastOfLevel[7] = {-1, -1, -1, -1, -1, -1, -1};
  qsizetype from = 0;
  while (from < text.size()) {
    const qsizetype at = text.indexOf(marker, from);
    if (at < 0) break;
    qsizetype lineEnd = text.indexOf(QLatin1Char('\n'), at);
    // A paragraph of the control ends with CR as well as LF.
    const qsizetype cr = text.indexOf(QLatin1Char('\r'), at);
    if (cr >= 0 && (lineEnd < 0 || cr < lineEnd)) lineEnd = cr;
    if (lineEnd < 0) lineEnd = text.size();
    int level = 1;
    qsizetype start = at + 1;
    if (start < lineEnd && text.at(start) >= QLatin1Char('1') && text.at(start) <= QLatin1Char('6')) {
      level = text.at(start).digitValue();
      ++start;
    }
    qsizetype end = text.indexOf(marker, start);
    if (end < 0 || end > lineEnd) end = lineEnd;
    StorageTreeNode node;
    node.heading = ++headings;
    node.key = QStringLiteral("X_") + QString::number(strict ? headings : int(nodes.size()) + 1);
    node.text = text.mid(start, end - start).replace(QLatin1Char('\t'), QStringLiteral("    "));
    node.level = level;
    node.position = int(at) + 1;
    node.place = places.position(at) + 1;
    bool leftOut = false;
    if (level == 1 || nodes.isEmpty()) {
      node.parent = -1;
    } else if (strict) {
      node.parent = lastOfLevel[level - 1];
      leftOut = node.parent < 0;
    } else {
      // Under the last node of the level above; with none there, under the
      // nearest shallower node, and under the first node as the last resort.
      int parent = -1;
      for (int l = level - 1; l >= 1 && parent < 0; --l) parent = lastOfLevel[l];
      node.parent = parent < 0 ? 0 : parent;
    }
    if (strict) {
      // A heading left out keeps its level's place empty, so what would
      // hang below it is left out as well.
      lastOfLevel[level] = leftOut ? -1 : int(nodes.size());
    } else {
      lastOfLevel[level] = int(nodes.size());
      for (int l = level + 1; l <= 6; ++l) lastOfLevel[l] = -1;
    }
    if (!leftOut) nodes.append(node);
    from = start + (end - start);
    if (strict && end < lineEnd) ++from;
    if (from <= at) from = at + 1;
  }
  return nodes;
}

std::pair<int, int> storageSectionAround(const QString &text, int caret, QChar marker) {
  caret = std::clamp(caret, 0, int(text.size()));
  const qsizetype before = caret > 0 ? text.lastIndexOf(marker, caret - 1) : -1;
  const int start = before < 0 ? 0 : int(before);
  const qsizetype after = text.indexOf(marker, caret > start ? caret : start + 1);
  const int end = after < 0 ? int(text.size()) : int(after);
  return {start, std::max(0, end - start)};
}

std::pair<int, int> storageSectionAtCaret(const QString &text, int caret, QChar marker) {
  const StringPositions places(text);
  const auto [start, length] = storageSectionAround(text, int(places.index(caret)), marker);
  const int from = places.position(start);
  return {from, places.position(start + length) - from};
}

bool sameStorageFile(const QString &a, const QString &b) {
  if (a.isEmpty() || b.isEmpty()) return false;
  return canonicalStoragePath(a) == canonicalStoragePath(b);
}

QChar tocMarkerChar() {
  const QString s = Host::current().keptValue(QStringLiteral("TocMarkerChar")).toString();
  return s.isEmpty() ? QChar(u'\u00a7') : s.at(0);
}

double tocMarkerFontSize() {
  const double size = Host::current().keptValue(QStringLiteral("TocMarkerFontSize"), 8).toDouble();
  return size > 0 ? size : 8;
}

void showStorageAreaFor(int code, TextControl &text) {
  Host &host = Host::current();
  host.setValue(QStringLiteral("ClipInsertTarget"), code);
  host.setValue(QStringLiteral("ClipDepositKind"), 2);
  host.setValue(QStringLiteral("ClipDepositText"),
                text.selLength() > 0 ? QString::fromUtf8(text.rtfSelText()) : QString());
  host.showStorageArea();
}

bool hearingErrors(TextControl &text, const std::function<bool()> &run, QString *heard) {
  const QMetaObject::Connection c =
      QObject::connect(&text, &TextControl::Error, &text, [heard](int, const QString &d) { *heard = d; });
  const bool ok = run();
  QObject::disconnect(c);
  return ok;
}

bool loadTextWhole(TextControl &text, const QString &path, int format, QString *problem, bool withPage) {
  QString heard;
  const bool ok = hearingErrors(
      text, [&] { return withPage ? loadTextWithPage(text, path, format) : text.load(path, format); }, &heard);
  if (ok && heard.isEmpty()) return true;
  if (problem) *problem = heard.isEmpty() ? QStringLiteral("The file could not be read.") : heard;
  return false;
}

bool saveTextHeard(TextControl &text, const QString &path, int format, QString *problem) {
  QString heard;
  const bool ok = hearingErrors(text, [&] { return saveTextWithPage(text, path, format); }, &heard);
  if (!ok && problem) *problem = heard.isEmpty() ? QStringLiteral("The file could not be written.") : heard;
  return ok;
}

QString cannotSaveFileText(const QString &path, const QString &reason) {
  const QString crLf = QStringLiteral("\r\n");
  return QStringLiteral("Cannot save this file :") + crLf + crLf + QDir::toNativeSeparators(path) + crLf + crLf +
         QStringLiteral("Possible reason :  \"") + (reason.isEmpty() ? QStringLiteral("(unknown)") : reason) +
         QStringLiteral("\"");
}

bool isAppendableTextFormat(int format) {
  return format == textformat::Plain || format == textformat::Rtf || format == textformat::Html ||
         format == textformat::Doc || format == textformat::Docx;
}

bool appendTextToFile(TextControl &scratch, const QString &path, const QByteArray &rtf, const QString &separator,
                      QString *problem, QWidget *savingNotice, bool keepPage) {
  const QString crLf = QStringLiteral("\r\n");
  const int format = TextFormatFromExtension(path, 1);
  if (!isAppendableTextFormat(format)) {
    if (problem)
      *problem = QStringLiteral("Text can be appended only to text, RTF, DOC, DOCX and HTML files, not to:") + crLf +
                 crLf + QDir::toNativeSeparators(path);
    return false;
  }
  scratch.setText(QString());
  if (QFileInfo::exists(path)) {
    QString heard;
    // A file that cannot be read whole is left alone: written back, it
    // would lose what could not be read.
    const bool binary = format == textformat::Plain && fileTextKind(path) == TextFileKind::Binary;
    // Nor is one read whole whose save would not give back what it holds
    // (pictures or objects the text drops, a page's scripts, a conversion,
    // a plain text's odd bytes or line ends).
    if (!QFileInfo(path).isFile() || binary || !loadTextWhole(scratch, path, format, &heard, keepPage) ||
        !(heard = LoadedFileLoss(scratch, path, format, false, true)).isEmpty()) {
      if (problem)
        *problem = (heard.isEmpty() ? QStringLiteral("The file is not a text.") : heard) + crLf + crLf +
                   QStringLiteral("\"") + QDir::toNativeSeparators(path) +
                   QStringLiteral("\" was not changed: nothing was appended.");
      scratch.setText(QString());
      return false;
    }
  }
  scratch.setSelStart(0);
  scratch.setSelLength(0);
  scratch.setSelText(crLf);
  scratch.setRtfSelText(rtf);
  scratch.setSelText(crLf + separator + crLf + crLf);
  QString heard;
  if (savingNotice) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    savingNotice->show();
  }
  QElapsedTimer since;
  since.start();
  const bool saved = saveTextHeard(scratch, path, format, &heard);
  if (savingNotice) {
    if (saved) holdSaveNotice(since);
    savingNotice->hide();
    QApplication::restoreOverrideCursor();
  }
  scratch.setText(QString());
  if (!saved && problem) *problem = cannotSaveFileText(path, heard);
  return saved;
}

namespace {
constexpr const char *kTagNames[] = {"I", "B", "U", "SUP", "SUB", "H1", "H2", "H3", "H4"};
constexpr int kTagKinds = int(sizeof kTagNames / sizeof kTagNames[0]);

// The kind of the code "<NAME>" or "</NAME>" at `at`, its length and
// whether it closes; -1 when none stands there.
int tagAt(const QString &text, qsizetype at, int *length, bool *closing) {
  if (text.at(at) != QLatin1Char('<')) return -1;
  const bool close = at + 1 < text.size() && text.at(at + 1) == QLatin1Char('/');
  const qsizetype nameAt = at + (close ? 2 : 1);
  for (int kind = 0; kind < kTagKinds; ++kind) {
    const QLatin1String name(kTagNames[kind]);
    const qsizetype end = nameAt + name.size();
    if (end < text.size() && text.at(end) == QLatin1Char('>') &&
        QStringView(text).mid(nameAt, name.size()).compare(name, Qt::CaseInsensitive) == 0) {
      *length = int(end + 1 - at);
      *closing = close;
      return kind;
    }
  }
  return -1;
}
}  // namespace

QList<HtmlTagPairSpan> htmlTagPairsByName(const QString &text) {
  QList<HtmlTagPairSpan> pairs;
  // The open codes of each name, innermost last.
  QList<std::pair<int, int>> open[kTagKinds];
  for (qsizetype at = text.indexOf(QLatin1Char('<')); at >= 0; at = text.indexOf(QLatin1Char('<'), at + 1)) {
    int length = 0;
    bool closing = false;
    const int kind = tagAt(text, at, &length, &closing);
    if (kind < 0) continue;
    if (!closing) {
      open[kind].append({int(at), length});
    } else if (!open[kind].isEmpty()) {
      const auto [openAt, openLength] = open[kind].takeLast();
      pairs.append({kind, openAt, openLength, int(at), length});
    }
    at += length - 1;
  }
  return pairs;
}

bool convertHtmlTagsByName(TextControl &text, int superscriptOffset) {
  const QList<HtmlTagPairSpan> pairs = htmlTagPairsByName(text.text());
  if (pairs.isEmpty()) return false;
  // Formats first, at the places the codes still hold; then the codes go,
  // from the end of the text backwards so that earlier places stay.
  for (const HtmlTagPairSpan &p : pairs) {
    const int from = p.openAt + p.openLength, length = p.closeAt - from;
    if (length <= 0) continue;
    text.setSelStart(from);
    text.setSelLength(length);
    switch (p.kind) {
      case 0: text.setFontItalic(1); break;
      case 1: text.setFontBold(1); break;
      case 2: text.setFontUnderline(1); break;
      case 3: text.setBaseLine(superscriptOffset); break;
      case 4: text.setBaseLine(-superscriptOffset); break;
      default: {
        // The size where the heading opens, as the code itself has it.
        text.setSelStart(p.openAt);
        text.setSelLength(1);
        const double size = text.fontSize() > 0 ? text.fontSize() : 10;
        text.setSelStart(from);
        text.setSelLength(length);
        text.setFontBold(1);
        text.setFontSize(size + 2 * (p.kind - 4));
        break;
      }
    }
  }
  QList<std::pair<int, int>> codes;
  for (const HtmlTagPairSpan &p : pairs) codes << std::pair{p.openAt, p.openLength} << std::pair{p.closeAt, p.closeLength};
  std::sort(codes.begin(), codes.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
  for (const auto &[at, length] : codes) {
    text.setSelStart(at);
    text.setSelLength(length);
    text.setSelText(QString());
  }
  return true;
}

bool ConvertHtmlTagsByNameCommand(TextControl &text, int superscriptOffset, QWidget *parent) {
  if (text.selLength() == 0) {
    msgBox(QStringLiteral("No text selected!"), mb::OkOnly | mb::Exclamation, QString(), parent);
    text.setFocus();
    return false;
  }
  if (msgBox(QStringLiteral("Convert HTML codes to formatting attributes?"), mb::YesNo | mb::Question, QString(),
             parent) != mb::Yes)
    return false;
  const int start = text.selStart();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool changed = convertHtmlTagsByName(text, superscriptOffset);
  QApplication::restoreOverrideCursor();
  text.setSelStart(std::min(start, text.textLength()));
  text.setSelLength(0);
  text.setFocus();
  return changed;
}

int showClipboardViewerFor(int callerCode, int hostMode) {
  Host &host = Host::current();
  host.setValue(QStringLiteral("CallerCode"), callerCode);
  host.setValue(QStringLiteral("ViewerHostMode"), hostMode);
  host.DialogResult = 0;
  host.showClipboardViewer();
  host.setValue(QStringLiteral("ViewerHostMode"), 0);
  host.setValue(QStringLiteral("CallerCode"), 0);
  return host.DialogResult;
}

}  // namespace vh
