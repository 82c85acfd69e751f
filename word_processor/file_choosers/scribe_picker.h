#pragma once
// VH_Scribe's tree file picker: a plain list of names, the file commands,
// and the folder commands of its menu (duplicate a file, new, delete and
// rename a folder, directory information).  Every file question of the
// program's lists goes through PickFileFromTree.

#include <QString>
#include <optional>

class QKeyEvent;
class QObject;
class QWidget;

namespace vh {
class frmGetFileFromTree;
struct TreePickerOptions;
struct TextWindowPick;
}  // namespace vh

namespace vh::scribe {

TreePickerOptions scribePickerOptions();
// The title, a pattern, the proposed path and whether for saving; the
// chosen path, "" when cancelled.
QString PickFileFromTree(QWidget *owner, const QString &title, const QString &pattern, const QString &start,
                         bool save);

// A file question of the program's tool windows (their lists, fonts and
// sheets) through PickFileFromTree; nullopt when cancelled.
std::optional<QString> PickToolFile(QWidget *owner, const TextWindowPick &pick);

// The picker asking for a folder: the folder shown when Proceed was
// chosen, "" when cancelled.
QString PickFolderFromTree(QWidget *owner, const QString &title, const QString &start);

// F3 in the picker's name box: ".docx" -> ".txt" -> ".rtf" -> ".docx"
// (any case), a name without "." gets ".txt"; the pattern that goes with
// the new ending ("" when the name stays).
struct NameAndEnding {
  QString name;
  QString pattern;
};
NameAndEnding cyclePickerFileName(const QString &name);
// The word processor's keys of the picker (name box, list and tree).
bool pickerKey(frmGetFileFromTree &picker, QObject *watched, QKeyEvent *event);

// "Delete [ n ] file(s) ?" for the marked files of the list.
QString deletePickerFilesQuestion(int count);
// The marked files into the trash after that question.
void DeletePickerFiles(frmGetFileFromTree &picker);

// The word processor's own folder deletion (the others are the picker's).
void DeletePickerFolder(frmGetFileFromTree &picker);
// "" when the folder may go, else the warning that stops it.
QString folderDeleteRefusal(const QString &folder);

}  // namespace vh::scribe
