#pragma once
// VH_Roamer's form of the suite's file chooser: its fourteen patterns, its
// titles by the kind of question, "&Load" and "&Save".  The chooser hands
// its files back through the host; the main window opens them in tabs.

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

namespace vh {
class frmMyGetFile;

struct FileDialogProgramCommand;
struct FileDialogBarRow;
struct FileDialogToolButton;
}

namespace vh::roamer {

// The kinds of question: 0 open, 1 "Save current", 9 directory lister,
// 99 "Save screen to image file ".
namespace chooserkind {
inline constexpr int Open = 0, SaveCurrent = 1, Lister = 9, SaveScreen = 99;
}

QStringList chooserPatterns();
// The endings the picture window shows.
bool isViewerPicture(const QString &path);
// The list's "Modified" column: "dd.mm.yyyy" or "mm/dd/yyyy", then
// "hh:mm" with " AM/PM" unless the clock has 24 hours.
QString chooserDateFormat(bool dayFirst, bool twentyFourHours);
// "&View file" of the chooser by the file's kind: shortcuts go to the
// desktop, pictures to the picture window, a .doc to the word processor
// when the user asks for it; pages and other files wait for windows that
// are not built yet and say so.
void viewChosenFile(frmMyGetFile &dialog, const QString &path);
QString chooserTitle(int kind, int fileCount, double totalBytes);
// The maker's programs the command bar starts, outside this suite; the
// cannot-locate box names them where they are missing.
inline constexpr const char *kFileScannerProgram = "C:\\Drive_G\\Varnholt\\VH_Shelver\\VH_FileScanner\\VH_FileScanner.exe";
inline constexpr const char *kImageEditorProgram = "C:\\Drive_G\\Varnholt\\VH_ImageEditor\\VH_ImageEditor.exe";

// The button bar's fifteen buttons, each running the menu item it names.
QList<FileDialogToolButton> chooserToolBar();
// The command bar's ten rows.
QList<FileDialogBarRow> chooserCommandBar();
// The chooser's own menu commands beside the suite dialog's.
QList<FileDialogProgramCommand> chooserCommands();
void installRoamerChooser();
// Shows the chooser for files to open; the full paths chosen, in list
// order (none when cancelled).
QStringList chooseFilesToOpen(QWidget *parent);
// The chooser asking where to save a screen capture, `proposed` in its
// name box; the path chosen, nothing when cancelled.
std::optional<QString> chooseCaptureFile(const QString &proposed);
// The chooser as a directory lister.
void showDirectoryLister(QWidget *parent);

}  // namespace vh::roamer
