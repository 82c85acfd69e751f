#include "corpus/search/markup_codes.h"

#include <QFileInfo>

#include "common/platform/system/drives.h"
#include "common/platform/system/list_file.h"
#include "common/platform/system/message_box.h"
#include "corpus/frame/corpus_messages.h"
#include "corpus/search/word_delimiters.h"

namespace vh::corpus {

bool loadCommentCodeList(const QString &path, const QString &commentIndicator, QList<CommentCodePair> &pairs) {
  const ListFileContents file = readListFile(path);
  if (!file.ok())
    return false;
  const QStringList lines = listItems(file.lines, commentIndicator, ListLineRule::SkipEmpty);
  QList<CommentCodePair> loaded;
  for (qsizetype i = 0; i + 2 < lines.size() && loaded.size() < kCommentCodeRecordLimit; i += 3)
    loaded.append({lines.at(i), lines.at(i + 1), lines.at(i + 2)});
  pairs = loaded;
  return true;
}

void loadCommentCodeListOfSettings(const QString &path, const QString &commentIndicator,
                                   QList<CommentCodePair> &pairs) {
  if (path.isEmpty() || !QFileInfo(path).isFile())
    return;
  if (const auto drive = driveOfPath(QFileInfo(path).absoluteFilePath()); drive && drive->type == DriveType::CdRom) {
    warnFileOnCdRom(path);
    return;
  }
  loadCommentCodeList(path, commentIndicator, pairs);
}

bool saveCommentCodeList(const QString &path, const QList<CommentCodePair> &pairs, QString *error) {
  QStringList lines;
  for (const CommentCodePair &pair : pairs) {
    // A pair needs both codes to remove anything; a half one left out keeps
    // the records of the file in step.
    if (pair.startCode.isEmpty() || pair.endCode.isEmpty())
      continue;
    // An empty line would be skipped on reading and shift every later
    // record; the searches drop the whole passage of a pair whose option
    // was never set, as they do for "yes".
    lines << pair.startCode << pair.endCode << (pair.option.isEmpty() ? QStringLiteral("yes") : pair.option);
  }
  return writeListFile(path, lines, error);
}

bool hasCommentCode(const QString &text, const CommentSettings &settings) {
  if (!settings.checkCommentCodes)
    return true;
  for (const CommentCodePair &pair : settings.pairs) {
    if (!pair.startCode.isEmpty() && text.contains(pair.startCode, Qt::CaseInsensitive))
      return true;
  }
  return settings.checkCommentLines;
}

void MarkupCodeTable::load(const QList<CommentCodePair> &pairs) {
  rows_ = pairs.mid(0, kCommentCodeRows);
  while (rows_.size() < kCommentCodeRows)
    rows_.append(CommentCodePair{{}, {}, {}});
  altered_ = false;
  saved_ = true;
}

void MarkupCodeTable::edited() {
  altered_ = true;
  saved_ = false;
}

void MarkupCodeTable::setOpeningCode(int row, const QString &code) {
  if (!valid(row))
    return;
  rows_[row].startCode = code;
  edited();
}

void MarkupCodeTable::setClosingCode(int row, const QString &code) {
  if (!valid(row))
    return;
  rows_[row].endCode = code;
  edited();
}

void MarkupCodeTable::toggleOption(int row) {
  if (!valid(row))
    return;
  rows_[row].option = rows_[row].option == QLatin1String("yes") ? QStringLiteral("no") : QStringLiteral("yes");
  edited();
}

void MarkupCodeTable::deleteRow(int row) {
  if (!valid(row))
    return;
  // The list keeps its 16 rows: the rows below move up, an empty one ends it.
  rows_.removeAt(row);
  rows_.append(CommentCodePair{{}, {}, {}});
  edited();
}

void MarkupCodeTable::markSaved() {
  altered_ = false;
  saved_ = true;
}

int confirmMarkupChecks(bool checkCommentCodes, bool checkCommentLines, int markupWarning) {
  if (!checkCommentCodes && !checkCommentLines)
    return markupWarning;
  const auto yesNo = [](bool on) { return on ? QStringLiteral("Yes") : QStringLiteral("No"); };
  const QString text = QStringLiteral("You have chosen to check for the following during searches.\t\r\n\r\n\t") +
                       QStringLiteral("Markup codes: \t") + yesNo(checkCommentCodes) + QStringLiteral("\r\n\t") +
                       QStringLiteral("Comment lines:\t") + yesNo(checkCommentLines) + QStringLiteral("\r\n\r\n") +
                       QStringLiteral("Please ensure that the texts you search through have these\r\n") +
                       QStringLiteral("encoded correctly otherwise the results are unpredictable.\r\n\r\n") +
                       QStringLiteral("Always show this warning before searches ?");
  return msgBox(text, mb::YesNo + mb::Question) == mb::Yes ? 1 : 0;
}

QString commentLinesNeedMarkupText() {
  return QStringLiteral("If you ignore comment lines you must check for markup.\r\n\r\n"
                        "To check for comment lines, but not markup, load the supplied\r\n\r\n"
                        "file \"Empty_Markup_Codes.lst\", but leave the markup box ticked.\t\r\n");
}

}  // namespace vh::corpus
