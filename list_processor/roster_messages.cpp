#include "list_processor/roster_messages.h"

#include <QApplication>
#include <QDir>

#include "common/core/file_helpers.h"
#include "common/core/launcher.h"
#include "common/platform/documents/xlsx_writer.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/vb_format.h"

namespace vh::roster {

namespace {
const QString kRosterCrLf = QStringLiteral("\r\n");
}  // namespace

QString countText(qsizetype count) { return formatNumber(double(count), QStringLiteral("###,###")); }

QString alreadyRunningText() {
  return QStringLiteral("Varnholt List Processor is already running.") + kRosterCrLf + kRosterCrLf +
         QStringLiteral("Use Alt-Tab to switch to the loaded version.") + kRosterCrLf +
         QStringLiteral("If this does not work, press Ctrl-Alt-Delete") + kRosterCrLf +
         QStringLiteral("and close the program with \"End Task\".") + kRosterCrLf;
}

QString countsText(qsizetype input1, qsizetype input2, qsizetype output) {
  return joinLines({QStringLiteral("Items in Input List 1 :   ") + countText(input1), QString(),
                    QStringLiteral("Items in Input List 2 :   ") + countText(input2), QString(),
                    QStringLiteral("Items in Output List 3 :   ") + countText(output) + QLatin1Char('\t') +
                        kRosterCrLf});
}

QString emptyOutputQuestion(qsizetype outputCount) {
  return joinLines({QStringLiteral("Empty output list ?"), QString(),
                    QStringLiteral("Items in list: ") + countText(outputCount)});
}

QString exitQuestion() { return QStringLiteral("Exit List Processor ?"); }

QString clipboardQuestion() {
  return joinLines({QStringLiteral("Put clipboard contents into List 1 ?"), QString(),
                    QStringLiteral("\"No\" = put contents into List 2"), QString(),
                    QStringLiteral("\"Cancel\" = cancel this operation")});
}

QString saveSelectedQuestion(bool toDisk, qsizetype rowCount, qsizetype selectedCount) {
  const QString first = toDisk ? QStringLiteral("Only save selected rows in list to disk ?")
                               : QStringLiteral("Only save selected rows in list to Excel table ?");
  return first + QStringLiteral("\t\t") + kRosterCrLf + kRosterCrLf + QStringLiteral("\"No\" = all rows are saved.") +
         kRosterCrLf + kRosterCrLf + QStringLiteral("Number of items in output list:  ") + countText(rowCount) +
         kRosterCrLf + kRosterCrLf + QStringLiteral("Number of selected items:  ") + countText(selectedCount) +
         kRosterCrLf;
}

QString nothingSelectedText(int list) {
  switch (list) {
    case 0: return QStringLiteral("No items selected in list 1 !");
    case 1: return QStringLiteral("No items selected in list 2 !");
    default: return QStringLiteral("No items selected in output list !");
  }
}

QString pasteHintText() {
  return QStringLiteral("You can retrieve these contents by pressing Ctrl-V or using the \"Paste\" option.");
}

QString notAListText(const QString &path, int code) {
  return joinLines({QStringLiteral("This file is not a list file :"), QString(), QDir::toNativeSeparators(path), QString(),
                    QStringLiteral("It holds control codes (code %1), as programs and pictures do, not lines of "
                                   "text. Nothing was loaded; the list keeps its items.")
                        .arg(code)});
}

QString cannotReadListText(const QString &path, const QString &reason) {
  return joinLines({QStringLiteral("Cannot read this file :"), QString(), QDir::toNativeSeparators(path), QString(),
                    QStringLiteral("The error was probably triggered for the following reason : "), QString(),
                    reason.isEmpty() ? QStringLiteral("(unknown)") : QLatin1Char('"') + reason + QLatin1Char('"'),
                    QString(), QStringLiteral("The list keeps its items.")});
}

QString tooManyRowsText(qsizetype rows) {
  return joinLines({QStringLiteral("An Excel table holds at most ") + countText(kXlsxMaxRows - 1) +
                        QStringLiteral(" rows below its header."),
                    QString(), QStringLiteral("Rows to save:  ") + countText(rows), QString(),
                    QStringLiteral("Save fewer rows, or save the output list to a list file.")});
}

QString notEnoughMemoryText(MemoryFor what) {
  switch (what) {
    case MemoryFor::Run:
      return joinLines({QStringLiteral("There is not enough memory to make this output list."), QString(),
                        QStringLiteral("The lists keep their items.")});
    case MemoryFor::ClipboardIn:
      return joinLines({QStringLiteral("There is not enough memory to put the clipboard contents into the list."),
                        QString(), QStringLiteral("The list keeps its items.")});
    case MemoryFor::ClipboardOut:
      break;
  }
  return QStringLiteral("There is not enough memory to copy these rows to the clipboard.");
}

void showAlreadyRunning() { msgBox(alreadyRunningText(), mb::OkOnly | mb::Exclamation); }

void TellPasteFromClipboard() {
  QApplication::beep();
  msgBox(pasteHintText(), mb::OkOnly | mb::Information);
}

void ShowCannotLocate(const QString &path) { vh::ShowCannotLocate(path, CannotLocateForm::Brief); }

void ReportFileSaveError(const QString &path, const QString &reason) {
  ReportSaveDeleteFailure(path, false, reason, FailureWording::ReasonSentence);
}

void showCannotReadList(const QString &path, const QString &reason) {
  msgBox(cannotReadListText(path, reason), mb::OkOnly | mb::Exclamation);
}

}  // namespace vh::roster
