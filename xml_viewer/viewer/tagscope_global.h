#pragma once
// The small services VH_Tagscope's windows share: the kind of a file by
// its extension (the chooser's icon), and the file-information window
// with the version the XML file declares.

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <QStyle>
#include <functional>
#include <optional>

class QPushButton;
class QWidget;

namespace vh::xml {

// The kind code of an extension given with its dot, its case aside:
// 2 RTF, 3 LST, 4 DOC(X), 5 XLS(X), 6 PPT(X), 7 PUB, 8 MDB/ACCDB,
// 9 pictures, 10 PDF, 11 EXE, 12 sounds, 13 films, 14 ZIP, 15 HTM(L),
// 16 INI, 17 TXT/ASC, 18 XML, 1 any other.
int FileKindFromExtension(const QString &extension);

// The six texts of the window: the name, "Not yet saved!" and "0" for a
// path naming no file (else its date and its size by "###,###,###", which
// leaves an empty file's size empty), the folder (the current one for a
// bare name), the time and the date of `now`.
QStringList xmlFileInformationTexts(const QString &path, const QDateTime &now);
// What the "Version" row shows for the declaration's text.
QString versionRowText(const QString &xmlVersionInfo);
// "File information" for the file with its "Version" row; only "&Ok".  No
// version (a file that is not the XML file shown): no "Version" row.
void ShowXmlFileInformation(const QString &path, const std::optional<QString> &xmlVersionInfo, QWidget *parent);

// True, after a box that says so, when `target` is the XML file the main
// window shows ("ShownXmlFile"), by its own name or through a link: a list
// or text saved there would take the place of the XML, whose edits the main
// window still holds.  `notSaved` names what was not saved ("The list").
bool refuseShownXmlFile(const QString &target, const QString &notSaved, QWidget *parent = nullptr);


// "Cannot save this file :" ("delete" when deleting) with the path and
// the reason, in the wording this program's windows have always used.
void ReportFileError(const QString &path, bool deleting = false, const QString &errorDescription = QString());

// A picture button of a tool bar at a place in twips (460 by 400): no
// focus of its own, its tool tip, and the command it runs when pressed.
QPushButton *addToolButton(QWidget *bar, const char *name, const char *tip, QStyle::StandardPixmap picture,
                           int leftTwips, int topTwips, std::function<void()> run);

// Starts a program through the suite's launcher and its fall-backs; a path
// found elsewhere is written back to programPath (so a browser moved into
// the program folder is kept at the next exit).  An argument of a quoted
// path and switches hands the switches as arguments of their own; mode
// "IsDir" passes a folder.  False after the box that says why, or at once
// without a box when no program is named.
bool RunTagscopeProgram(QString &programPath, const QString &argument = QString(), const QString &mode = QString());
bool RunClipboardProgram();
bool RunTextSearchProgram();
bool RunFileSearchProgram();

}  // namespace vh::xml
