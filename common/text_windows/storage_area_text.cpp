#include "common/text_windows/storage_area_text.h"

#include <QDir>
#include <QFileInfo>
#include <QTextDocument>

#include "common/core/host.h"
#include "common/platform/system/ansi.h"
#include "common/platform/system/suite_paths.h"
#include "common/platform/widgets/text_control.h"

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
