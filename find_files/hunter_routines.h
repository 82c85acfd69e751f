#pragma once
// The find-files program's messages and small routines: the boxes its
// windows show, the wording of the search's questions and reports, and the
// button colour of its main window.

#include <QDateTime>
#include <QStringList>

#include "common/core/control_helpers.h"

class QWidget;

namespace vh {
struct ShortFormLayout;
}

namespace vh::hunter {

// "This minor option in not available in the Varnholt suite."
void ShowOptionUnavailable();
// The same box for the commands and keys this program does not offer.
void NotAvailableCommand();
void WarnImageListError();
// The warnings of the commands on files and folders.
void WarnQuickViewActive();
void WarnCannotDeleteRoot();
void WarnOnlyEmptyFolder();
void WarnFileNameExists(const QString &name);
// "Do you wish to delete this directory ?" with No the default; the
// answer's code (mb::Yes or mb::No).
int AskDeleteFolder(const QString &folder);
void WarnRemoveFolderFailed(const QString &folder);
// "<letter>: is not available." and what to check; the pointer goes back
// to normal.
void WarnDriveNotAvailable(const QString &letter);
QString removeFolderFailedText(const QString &folder);
QString driveNotAvailableText(const QString &letter);

// The information fields of a file (g_InfoName, g_InfoDate, g_InfoSize,
// g_InfoFolder, g_InfoTime, g_InfoToday, in that order) for a name and the
// folder it lies in (ending in "/"): the date "dddd, d mmmm yyyy   --
// hh:mm", the size "###,###,###"; a name that begins "Untitled" is not
// saved yet.
QStringList fileInformationFields(const QString &name, const QString &folder, const QDateTime &now);

// The program's form of the file information window for the file at
// `path`: its existence in the caption, "&Survey", "&Auto view file", "&View
// file with selected program" and "&Update", which reads the date and size
// again once a view may have changed the file.
ShortFormLayout hunterInformationLayout(const QString &path);

// Fills the fields and shows them in the file information window of the
// program's form.
void ShowFileInformation(const QString &name, const QString &folder, const ShortFormLayout &layout,
                         QWidget *parent = nullptr);

// The Recycle Bin in the desktop's file manager.
void OpenRecycleBin(QWidget *parent = nullptr);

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
