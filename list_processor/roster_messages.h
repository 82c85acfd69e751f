#pragma once
// The list processor's messages and questions.  Their wording is what users
// and tests rely on, so each text lives here once.

#include <QString>

namespace vh::roster {

// "###,###": thousands grouped, nothing for zero.
QString countText(qsizetype count);

QString alreadyRunningText();
QString countsText(qsizetype input1, qsizetype input2, qsizetype output);
QString emptyOutputQuestion(qsizetype outputCount);
QString exitQuestion();
QString clipboardQuestion();
// toDisk: the list-file save, else the spreadsheet export.
QString saveSelectedQuestion(bool toDisk, qsizetype rowCount, qsizetype selectedCount);
QString nothingSelectedText(int list);  // 0 input 1, 1 input 2, 2 output
QString pasteHintText();
QString cannotReadListText(const QString &path, const QString &reason);
// A file that holds control codes (a program, a picture): no list.
QString notAListText(const QString &path, int code);
QString tooManyRowsText(qsizetype rows);
// What could not be done for want of memory; the lists keep their items.
enum class MemoryFor { Run, ClipboardIn, ClipboardOut };
QString notEnoughMemoryText(MemoryFor what);

// The boxes.
void showAlreadyRunning();
void TellPasteFromClipboard();
// The brief cannot-locate box titled with the program's name.
void ShowCannotLocate(const QString &path);
// "Cannot save this file :" with the reason.
void ReportFileSaveError(const QString &path, const QString &reason);
void showCannotReadList(const QString &path, const QString &reason);

}  // namespace vh::roster
