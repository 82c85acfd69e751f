#pragma once
// frmTxtInfo, "File information (asterisks before file name means text has
// been altered)": what the caller put into the host's file-information
// values (FileInfoName, FileInfoDate, FileInfoSize, FileInfoFolder,
// FileInfoTime, FileInfoToday, FileInfoWords, FileInfoPages,
// FileInfoParagraphs, FileInfoLines, FileInfoSections,
// FileInfoPreviousSave, FileInfoTimeDifference, PreviousTextSize) and the
// program's open documents.  "S&witch to item" leaves the row's slot in
// "ChosenDocumentSlot" (the caller sets it to -1 first).  Settings by role:
// "TextInfo.Width", ".Height", ".Top", ".Left", "TextInfo.NameColumn",
// "TextInfo.PathColumn", "MinParagraphSize", "CountParagraphs".
//
// The file pickers and the small programs show the same window in its short
// form, "File information": the six texts of the host value "FileInfoTexts"
// (name, date and time of the file, size, folder, the time and the date
// now) beside "Name", "Archived", "Size", "Folder", "Time" and "Date", with
// "E&xplorer", "&More info" and "&Ok" (Esc or Enter on it closes).  Its
// width is kept in the setting of role "FileInfo.Width" (twips).

#include <QDateTime>
#include <QDialog>
#include <QStringList>
#include <functional>
#include <optional>

#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace vh {

struct LoadedDocumentInfo;
class frmTxtInfo;

// What "&More info" says about a file.
QString fileFactsText(const QString &path);

// The rows of the list: "***" or " ---", name, folder, size, saved, slot.
QStringList fileInfoRow(const LoadedDocumentInfo &document);
// "Previous size:  1,000   |  New size:  ..." ("" when no previous size).
QString fileInfoSizeLine(int previousSize, int currentLength);
QString fileInfoClipText();
// The same in the text tool's form: "Current File: ", "Path: ", "Size: ",
// "Saved: ", "Lines: ", "Words: ", "Time: ", "Date: " and the loaded files.
QString textToolFileInfoClipText();

// The six texts of the short form for a file: its name, "(not yet saved!)"
// and "0" for a path that is empty or names no file (else its date and
// its size by "###,###,###"), its folder (the current folder for a bare
// name), the time and the date of `now`.
QStringList fileInformationTexts(const QString &path, const QDateTime &now);
// The same for a list file the user keeps (a custom program list, a
// website list): a missing file shows "(not yet saved / not present on
// disk)" and an empty size; a name of two characters ("C:") ends in "\".
QStringList listFileInfoTexts(const QString &path, const QDateTime &now);
// The clipboard text of "&Clip" for the six values.
QString shortFormClipText(const QStringList &texts);
// Shows the short form for the file; with gridName a "Grid" row names the
// grid file kept beside it, and "&More info" tells of that file.  A colour
// (an RGB value; -1 none) paints the window and its captions.
void ShowFileInformation(const QString &path, QWidget *parent = nullptr, const QString &gridName = QString(),
                         long colour = -1);

// How a program lays out the short form.
struct ShortFormLayout {
  // Captions "File Name", "File Folder", "Archived", "Size", "Time",
  // "Date", in that order (else "Name", "Archived", "Size", "Folder", ...).
  bool nameAndFolderFirst = false;
  // A fixed height and a least width (twips; 0: as the contents ask).
  int heightTwips = 0, minWidthTwips = 0;
  // "&Clip": the six values on the clipboard as "File: ", "Path: ",
  // "Size: ", "Altered: ", "Time: " and "Date: " lines, then the paste hint.
  bool clipButton = false;
  // The clip button's caption and text, where a program words them its
  // own way (empty: "&Clip" and shortFormClipText).
  QString clipCaption;
  std::function<QString(const QStringList &texts)> clipText;
  // "&Scan": what the button starts (no button when empty), under its own
  // caption where a program words it otherwise ("&Survey").
  std::function<void()> scan;
  QString scanCaption;
  // "&View": the program views the file (no button when empty).
  std::function<void()> view;
  // The caption "File exists: YES" or "File exists: NO" for the file of
  // the folder and name shown (an empty name counts as NO).
  bool existenceCaption = false;
  // "E&xplorer" on the file's folder; a program whose window has none
  // leaves it out.
  bool explorerButton = true;
  // "&More info"; a program whose window has only "&Ok" leaves it out.
  bool moreInfoButton = true;
  // "&More info" first puts the user's control font on the window, where a
  // program's window takes that font only then (the clipboard viewer's).
  bool controlFontOnMoreInfo = false;
  // "&More info" on a file that is not there opens nothing and says
  // nothing, as a properties sheet of no file does.
  bool moreInfoQuietWhenMissing = false;
  // The six captions in the order shown, where a program names them its
  // own way ("File", "Path", ...); empty keeps the suite's.
  QStringList captions;
  // The fields shown, top to bottom, by their place among the six texts
  // (0 name, 1 archived, 2 size, 3 folder, 4 time, 5 date), where a
  // program shows fewer of them; `captions` then names these alone.  Empty:
  // all six.
  QList<int> fields;
  // "&Ok"'s caption where a program words it otherwise ("&Close").
  QString okCaption;
  // The clip button ends with the paste hint.
  bool pasteHint = true;
  // A "Version" row under the first one showing this text, where a program
  // tells which version of its format the file declares.
  std::optional<QString> version;
  // A program's own buttons, on a row under the others, each with the
  // window it acts on (the button's object name given).
  struct Command {
    QString caption, name;
    std::function<void(class frmTxtInfo &window)> run;
    bool enabled = true;
  };
  QList<Command> commands;
  // A line under the fields (a comparison of sizes, `Label22`); none when
  // empty.
  QString noteLine;
  // An "Items" row under "Size" with the host value "FileInfoItemCount",
  // which only a caller that counts a list's entries sets (the others
  // leave the last one).
  bool itemsRow = false;
  // Enter or Esc in the name box closes the window as "&Ok" does.
  bool nameBoxCloses = false;
};

// The same in the layout a program gives its window.
void ShowFileInformation(const QString &path, QWidget *parent, const QString &gridName, long colour,
                         const ShortFormLayout &layout);

// The file the short form's name and folder boxes name: the folder, a
// separator unless it ends in one, the name.
QString shortFormFilePath(const frmTxtInfo &window);

// The short form over the six texts given.
void ShowFileInformationTexts(const QStringList &texts, QWidget *parent, ShortFormLayout layout);
// The same in the program's own form where it named one (below), else in
// the suite's.
void ShowFileInformationTexts(const QStringList &texts, QWidget *parent);
// A program whose file-information windows all share one form of their
// own names it once; nullopt goes back to the suite's.
void setProgramFileInfoLayout(std::optional<ShortFormLayout> layout);

// The program's windows the full form opens: "&Properties", "Quick &save
// file(s)", "&Backups" (the suite's backup window when empty), "Backup
// &dirs.", "&PDF preview", "&Thumbnails"; and the backup folder of a
// folder, shown as "Backup".  A command left empty says it is not
// available.
struct FileInfoCommands {
  std::function<void(QWidget *window)> properties, quickSave, backups, backupDirs, pdfPreview, thumbnails;
  std::function<QString(const QString &folder)> backupFolderFor;
  // The text tool's form: the current file's name, saved, size, folder,
  // time, date, lines and words; "&Close", "&Backups" (backupDirs), "&More
  // info", "Copy &name", "Clip &info", "S&witch to list item", "E&xplorer",
  // "&Small Explorer" (not available in this installation), "&Quick save
  // file(s)", "&View file" and the centring button; nothing more.
  bool textToolForm = false;
};
void setFileInfoCommands(FileInfoCommands commands);

class frmTxtInfo : public QDialog, public ModalDriver<frmTxtInfo> {
 public:
  enum Form { WithDocuments, ShortForm };
  explicit frmTxtInfo(QWidget *parent = nullptr, Form form = WithDocuments, ShortFormLayout layout = {});
  static void showModal(QWidget *parent = nullptr);
  // The short form over "FileInfoTexts".
  static void showShortForm(QWidget *parent = nullptr, ShortFormLayout layout = {});

  Form form() const { return form_; }

  QLineEdit *Text1, *Text2, *Text3, *txtMinParagraphSize;
  QLabel *Label2, *Label3, *Label4, *Label5, *Label6, *Label13, *Label22;
  QLabel *lblWordTotal, *lblLineCount, *lblSections, *lblPrevious, *lblTimeDifference;
  QCheckBox *chkCountParagraphs;
  QTreeWidget *ListView1;
  QPushButton *cmdClip, *cmdExit, *cmdSwitch, *cmdViewFile, *cmdExplorer, *cmdDirLister;
  // The full form's further buttons.
  QPushButton *cmdInfo = nullptr, *cmdProperties = nullptr, *cmdSaveFile = nullptr, *cmdBackups = nullptr,
              *cmdBackupDirs = nullptr, *cmdCopyName = nullptr, *cmdPDFPreview = nullptr, *cmdThumbnails = nullptr,
              *cmdYourProgram = nullptr, *cmdFileManager = nullptr, *cmdScanner = nullptr, *cmdBrwser = nullptr,
              *cmdCentre = nullptr;
  QPushButton *cmdMoreInfo = nullptr, *cmdOk = nullptr;  // the short form's
  QPushButton *cmdScan = nullptr;                         // with a scan action
  QPushButton *cmdView = nullptr;                         // with a view action
  QLabel *lblGridName = nullptr;  // the short form's, with a grid file named
  QLabel *lblVersion = nullptr;   // the short form's, with a version row
  QLabel *lblItems = nullptr;     // the short form's, with an items row
  QList<QLabel *> captionLabels;  // the short form's captions, top to bottom

  void ListLoadedFiles();
  void ReturnSelectedDocument();
  void ClipInfo();
  void ViewFile();
  void MoreInfo();
  void CopyName();
  void QuickSave();
  void PdfPreview();
  // Centred over the program's main window.
  void Centre();

 protected:
  void done(int r) override;
  bool eventFilter(QObject *watched, QEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;

 private:
  void buildShortForm();
  // Name and Path take their saved widths, or their shares of the list's
  // width; every caption stays whole.
  void sizeColumns();
  void buildCommands(class QGridLayout *buttons, class QMenuBar *bar);
  void buildTextToolCommands(class QGridLayout *buttons, class QMenuBar *bar);
  void runCommand(const std::function<void(QWidget *)> &command);
  Form form_;
  ShortFormLayout layout_;
};

}  // namespace vh
