#pragma once
// The find-files program's messages and small routines: the boxes its
// windows show, the wording of the search's questions and reports, and the
// button colour of its main window.

#include <QString>

class QWidget;

namespace vh::hunter {

// "This minor option in not available in the Varnholt suite."
void ShowOptionUnavailable();
// The same box for the commands and keys this program does not offer.
void NotAvailableCommand();
void WarnImageListError();
// "<drive>: is not available." with the hints for removable and network
// drives (warning icon); the drive as its letter ("G").
void WarnDriveNotAvailable(const QString &drive);
QString driveNotAvailableText(const QString &drive);

// The title of the program's confirmation boxes.
inline constexpr char kConfirmTitle[] = "Please confirm...";
// The question before a search adds to a list that has rows.
QString clearListQuestionText(qint64 rows);
// What a search that found nothing says.
QString noFindsText(const QString &templates, const QString &fragment, bool caseSensitive);
// The row a fragment of a list search leaves when it found nothing.
QString noFindRowText(const QString &fragment);
// The count above the list: thousands separated, nothing for 0.
QString countText(qint64 count);

// The button colour of the settings (-1 none) on the main window, its tool
// bar and its controls, except the start and stop buttons, the template
// button, the exit button and the labels of the list and the folder line.
void ApplyButtonColour(QWidget *mainWindow, qint64 colour);

}  // namespace vh::hunter
