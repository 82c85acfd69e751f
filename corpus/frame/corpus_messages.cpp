#include "corpus/frame/corpus_messages.h"

#include <QDir>
#include <QApplication>
#include <QGuiApplication>
#include <QStringList>

#include "common/core/control_helpers.h"
#include "common/core/launcher.h"
#include "common/platform/system/ansi.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/message_box.h"

namespace vh::corpus {

namespace {
const QString kPara = QStringLiteral("\r\n\r\n");

void restorePointer() {
  while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
}
void info(const QString &text) { msgBox(text, mb::Information); }
}  // namespace

static void folderMessage(const QString &head, const QString &what, const QString &detail) {
  restorePointer();
  QString text = head + kPara + what;
  if (!detail.isEmpty()) text += kPara + detail;
  text += kPara + QStringLiteral("Current dir.: ") + QDir::toNativeSeparators(QDir::currentPath());
  info(text);
}

QString showCannotLocate(const QString &path) {
  ShowCannotLocate(path, CannotLocateForm::Short);
  return path.isEmpty() ? QStringLiteral("( Filename empty! )") : path;
}

void showCannotChangeFolder(const QString &folder, const QString &detail) {
  folderMessage(QStringLiteral("Cannot change to the following directory:"), folder, detail);
}

void showCannotLoadFile(const QString &path, const QString &detail) {
  folderMessage(QStringLiteral("Cannot load the following file:"), path, detail);
}

void showCannotOpenFile(const QString &path, int errorCode, const QString &description) {
  msgBox(QStringLiteral("Can't open file : ") + path + kPara + QStringLiteral("Error code   \t") +
             QString::number(errorCode) + kCrLf + QStringLiteral("Description  \t") + description,
         mb::OkOnly);
}

void showDriveNotAvailable(const QString &drive) {
  info(drive + QStringLiteral(" is not available.") + kPara +
       QStringLiteral("On a network, check that you have the right to log onto") + kCrLf +
       QStringLiteral("this drive (applies especially to Windows NT users).") + kCrLf);
}

void showNoItemsSelected() { ShowNoItemsSelected(); }

void showQuickDisplayOnly() {
  info(QStringLiteral("This option is only available when NOT using the Quick Display mode.") + kCrLf);
}

void showDirectoryListingOnly() { info(QStringLiteral("Option only available with directory listing.")); }

void showListOnlyMessage() {
  info(QStringLiteral("Only available when files are displayed as a list and not a tree.") + kCrLf + kCrLf +
       QStringLiteral("Press F11 to toggle display type or use option in \"Display\" menu."));
}

void showCursorNotInTable() { ShowNotInTableCell(); }

void tellHowToPasteStoredText() {
  info(QStringLiteral("To retrieve contents, press Ctrl-V or use \"Paste\" option in either "
                      "(i) the Storage window, (ii) the internal text editor, "
                      "(iii) the external text tool or any other program, such as Microsoft Word."));
}

void warnFastRetrievalOnly() { info(QStringLiteral("Option only allowed in the Fast Retrieval Mode.")); }

void warnNoMarkupCodes() {
  info(QStringLiteral("No markup codes were found in this text.") + kPara +
       QStringLiteral("Please check the items in the following table") + kPara +
       QStringLiteral("and try turning off markup checking."));
}

int askSaveAlteredText(const QString &fileName) {
  return msgBox(fileName + kPara + QStringLiteral("This text has been altered. Save it to disk?") + kCrLf,
                mb::YesNoCancel + mb::Question);
}

void warnFileOnCdRom(const QString &path) {
  const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
  const auto drive = driveOfPath(path);
  const QString driveText = drive ? QString(drive->letter) + QLatin1Char(':') : path.left(2);
  msgBox(QStringLiteral("This file appears to be on a CD-ROM ( Drive: ") + driveText + QStringLiteral(" )") +
             kPara + name + kPara + QStringLiteral("Copy to hard disk to use it or select another file."),
         mb::Critical);
}

bool refusedOnCdRom(const QString &path) {
  const auto drive = driveOfPath(path);
  if (!drive || drive->type != DriveType::CdRom) return false;
  warnFileOnCdRom(path);
  return true;
}

void showPlaceholderMessage() {
  info(QStringLiteral("The file of the current node is DUMMY.RTF") + kPara +
       QStringLiteral("This is merely a placeholder."));
}

void showTextPaneOnlyMessage(bool startingUp) {
  if (startingUp) return;
  info(QStringLiteral("Only available when text window on main level is active.") + kPara +
       QStringLiteral("Click on the text window if visible.") + kCrLf);
}

void showTreeOnlyMessage(bool startingUp) {
  if (startingUp) return;
  info(QStringLiteral("Only available when the tree on main level is active.") + kPara +
       QStringLiteral("Click on the tree if visible.") + kCrLf);
}

void reportSaveDeleteFailure(const QString &path, bool deleting, const QString &reason) {
  QApplication::beep();
  const QString shown =
      path.trimmed().isEmpty() ? QStringLiteral("( no name specified or name is empty ! )") : path;
  msgBox(QStringLiteral("Cannot ") + (deleting ? QStringLiteral("delete") : QStringLiteral("save")) +
             QStringLiteral(" this file :") + kPara + shown + kPara +
             QStringLiteral("The error was probably triggered for the following reason : ") + kPara +
             (reason.isEmpty() ? QStringLiteral("(unknown)") : QLatin1Char('"') + reason + QLatin1Char('"')) +
             kCrLf,
         mb::Critical);
}

void showErrorReadingSettings() { msgBox(QStringLiteral("Error reading initialisation file !"), mb::Critical); }

void showSettingsPartlyRead(const QString &path) {
  info(QStringLiteral("The initialisation file could not be read completely:") + kPara + path + kPara +
       QStringLiteral("It is far larger than any settings file; the settings after its first 16 MB keep their "
                      "default values.") +
       kPara + QStringLiteral("The file is left as it is when you leave the program."));
}

void showErrorReadingControlFile(const QString &path, const QString &currentFolder) {
  msgBox(QStringLiteral("Error reading control file: ") + kPara + path + kPara +
             QStringLiteral("Current directory: ") + kPara + currentFolder + kPara +
             QStringLiteral("Click box or press <Return> to continue..."),
         mb::Exclamation);
}

void showCannotFindFile(const QString &path) {
  msgBox(QStringLiteral("Cannot find this file: ") + kPara + path, mb::Critical);
}

void showMissingLastCorpus(const QString &path) {
  info(QStringLiteral("Cannot find this dataset file (extension = \".vhx\") from last work session:") + kPara +
       QLatin1Char('"') + path + QLatin1Char('"') + kPara +
       QStringLiteral("You may now select another dataset from a directory listing."));
}

void showNoRoomToDockWindow() {
  info(QStringLiteral("Not enough space to move window as requested.") + kPara +
       QStringLiteral("Minimum required: 5,000 pixels."));
}

void showNotADataset(const QString &path) {
  info(QStringLiteral("The following file you have chosen is not a dataset.") + kPara + path + kPara +
       QStringLiteral("It is empty, holds no nodes or is not a text file; the corpus shown stays loaded."));
}

}  // namespace vh::corpus
