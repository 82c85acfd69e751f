#pragma once
// VH_Vault's own form of the suite's file dialog: what is being chosen
// (FileDialogMode) decides the caption written at every listing, whether a
// double click takes the file and whether the current folder goes back to
// ReturnFolder on closing.  The listing, the tree, the keys and the file
// commands are the suite's dialog's; this form gives them the program's
// patterns, captions, menus, tool bar and keys.

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace vh::vault {

// FileDialogMode: kept as the last caller left it (0 until one sets it).
namespace filemode {
inline constexpr int Retrieve = 0, Databases = 1, DelimitedText = 4, IndexCards = 6, ImportSource = 7, Lister = 8;
}
int currentFileDialogMode();
void setFileDialogMode(int mode);

// "Open a database  |  12 files matching *.DBF  |  Total size: 3,456".
QString fileDialogCaption(int mode, int fileCount, double totalBytes);
// The pattern box's entries, in their order.
QStringList fileDialogPatterns();

// What a choice leaves (the program-wide results).
struct FileChoice {
  int dialogResult = 0;     // 1 taken, 0 cancelled, 999 the contents search's "&Load dbs."
  QStringList files;        // full paths in list order (ChosenFiles)
  QString path;             // the last of them (ChosenPath)
  QString folder;           // its folder with a trailing separator (ChosenFolder)
  QString fileName;         // its name alone (ChosenFileName)
  int count() const { return int(files.size()); }
};

// The calling sequence every chooser of the program uses: the mode and the
// pattern put into the pattern box; on closing in any mode but Databases
// the current folder goes back to returnFolder (when it names one).
FileChoice ChooseWithOwnDialog(QWidget *parent, int mode, const QString &pattern, const QString &returnFolder = QString());

class VaultSettings;
// The directory lister in the dialog the settings choose (line 34), from
// `folder` (the current folder when empty); the lister's choice is not used.
void ShowDirectoryLister(QWidget *parent, VaultSettings &settings, const QString &folder = QString());

// Puts the program's form, menus and tool bar in place of the suite's
// (start-up); removeVaultFileDialog gives the suite's back.
// The contents search (F3) keeps its text and box in these settings.
class VaultSettings;
void installVaultFileDialog(VaultSettings *settings = nullptr, int *recordTextValuesOnly = nullptr);
void removeVaultFileDialog();
// Whether the program has a table open under this path; the dialog leaves
// such a table, and the memo file beside it, alone.
void setOpenTableCheck(std::function<bool(const QString &path)> isOpen);
// Whether a file is such a table or the memo file beside it: nothing is
// written over it.
bool heldOpenByProgram(const QString &path);

}  // namespace vh::vault
