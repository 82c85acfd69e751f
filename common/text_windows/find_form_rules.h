#pragma once
// The rules the programs' extended find windows share: their history of
// find and replace strings, the names of the replacement attributes, the
// window's five places beside the main window and the attribute a quick
// font choice gives the replaced text.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <array>

class QLineEdit;
class QWidget;

namespace vh {

inline constexpr int kFindHistoryLimit = 64;

// The history after keeping `entry`: appended when not empty, not there
// yet and the list holds fewer than 64.
QStringList keepInHistory(QStringList history, const QString &entry);
// The name of a replacement attribute code (1 "Normal" .. 9 "Strikthru").
QString fontAttributeName(int code);
// The window's place beside the main window (0 centred, 1 top right, 2
// bottom right, 3 bottom left, 4 top left), as the top-left corner.
QPoint findWindowPlace(const QRect &main, const QSize &window, int place);
// The replacement attribute of the quick font window's answer: the first
// style box ticked (bold 2, italic 3, underline 4, strike-through 9,
// superscript 7, subscript 8, none 0), unless its case entry (2 upper, 3
// lower) says 5 or 6.
int replacementAttribute(const std::array<int, 7> &flags, int caseEntry);
// The line a word picked from a word list goes into: the search line, or
// the replace line when the user answers No to "Deposit item in the
// search input line?"; with no replace line, the search line unasked.
// Null when the question was closed without Yes or No.
QLineEdit *LineForPickedWord(QLineEdit *find, QLineEdit *replace, QWidget *parent);

}  // namespace vh
