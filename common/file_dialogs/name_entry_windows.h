#pragma once
// The small windows round the file dialog's names: frmEnterFileName, which
// edits the name a text is saved under with more room and help than the
// dialog's own name line (every change goes straight to that line);
// frmCreateNewFile ("Create new file"), which makes a new, empty file of a
// chosen type in the listed folder; and frmDefaultFolder, which asks
// whether the listed folder becomes the default folder.

#include <QDialog>
#include <functional>

#include "common/file_dialogs/file_dialog_keys.h"
#include "common/platform/system/modal_driver.h"

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPushButton;
class QRadioButton;

namespace vh {

// The name box's font steps: F5 and Ctrl+F5 stay within these points.
inline constexpr int kNameEntryMinFont = 6, kNameEntryMaxFont = 72;

// Settings by role: "FileNameEntry.Width" (twips), "FileNameEntry.FontSize".
// DialogResult 0 rejected (the dialog's line gets its opening name back;
// the close box and Esc do the same), 1 accepted, 9 accepted to save at
// once.  A name holding "/" (or otherwise unfit to save under) is refused.
// The frame's caption differs between the programs only in the blanks
// inside the parenthesis; a program passes the one it shows.
inline constexpr const char *kEnterFileNameFrame =
    " Enter name of file to save    ( F5 = increase font; Ctrl-F5 = descrease font ) ";
inline constexpr const char *kEnterFileNameFrameTight =
    " Enter name of file to save    (F5 = increase font; Ctrl-F5 = descrease font) ";
// The third menu's caption: the file dialog's, and the directory lister's.
inline constexpr const char *kAcceptAndSave = "Accept and &save";
inline constexpr const char *kAcceptAndSaveCapital = "Accept and &Save";
// What a program's name window does differently; a program that has one
// sets it once at start.
struct EnterFileNameForm {
  // F3's ending cycle; empty: the suite's (.docx -> .txt -> .rtf).
  std::function<NameAndPattern(const QString &name)> cycleExtension;
  // Ctrl+F3 and its hint; empty: the suite's capitals with ".docx".  A
  // program that writes no .docx names gives its own and shows no hint.
  std::function<NameAndPattern(const QString &name)> capitalsCycle;
  // Ctrl+U's rewrite of the name; empty: the suite's (blanks, inner dots,
  // commas, semicolons and colons to underscores).
  std::function<QString(const QString &name)> underscores;
  // The third menu's caption where the program's differs from the
  // opener's (null: the opener's).
  const char *saveCaption = nullptr;
  // F5 and Ctrl+F5 first set a size above 24 or below 6 back to 12.
  bool resetOddFontSize = false;
  // The window's height, kept whatever the resize (twips; 0: the suite's
  // least height, free to grow).
  int fixedHeightTwips = 0;
  // The frame ends this far from the window's right edge, the name box
  // this far from the frame's (twips; 0: the layout's own margins).
  int frameRightTwips = 0, nameRightTwips = 0;
};
void setEnterFileNameForm(EnterFileNameForm form);
// The word processor's form of the new-file, default-folder and
// directory-information windows: a name whose ending names no type ticks
// "Rich Text Format file", the default-folder question says what each
// answer does in its own words, and the directory information is the word
// processor's text.  Off (the suite's form) unless a program sets it at start.
void setNameWindowsWordProcessorForm(bool on);
bool nameWindowsWordProcessorForm();
// The text tool's form of the new-file window: only "Plain text file" and
// "Rich Text Format file", a name ending in ".rtf" ticks the latter and any
// other name the former.  Off (the suite's form) unless a program sets it.
void setNewFileTwoKindsForm(bool on);

class frmEnterFileName : public QDialog, public ModalDriver<frmEnterFileName> {
 public:
  // explorerFolder: the folder Ctrl+Shift+F1 shows in the small explorer
  // (empty: the active document's).
  frmEnterFileName(QLineEdit *dialogName, QComboBox *dialogPattern, QWidget *parent = nullptr,
                   const char *frameCaption = kEnterFileNameFrame, const char *saveCaption = kAcceptAndSave,
                   const QString &explorerFolder = QString());
  // The result code.
  static int showModal(QLineEdit *dialogName, QComboBox *dialogPattern, QWidget *parent = nullptr,
                       const char *frameCaption = kEnterFileNameFrame, const char *saveCaption = kAcceptAndSave,
                       const QString &explorerFolder = QString());

  QMenuBar *menuBar;
  QAction *mnuReject, *mnuAccept, *mnuAcceptSave;
  QGroupBox *Frame1;
  QLineEdit *txtFileName;

  void Accept();
  void AcceptSave();
  void Reject();
  int fontSize() const;
  void changeFontSize(int step);
  int result() const { return result_; }

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  void done(int r) override;

 private:
  bool acceptWith(int code);
  QLineEdit *dialogName_;
  QComboBox *dialogPattern_;
  QString openingName_;
  QString explorerFolder_;
  int result_ = 0;
  bool finished_ = false;
};

// Creates the file in `folder`; the host value "CreatedFileName" holds
// its bare name afterwards ("" when none was made).
class frmCreateNewFile : public QDialog, public ModalDriver<frmCreateNewFile> {
 public:
  explicit frmCreateNewFile(const QString &folder, QWidget *parent = nullptr);
  static void showModal(const QString &folder, QWidget *parent = nullptr);

  QGroupBox *Frame1, *Frame2;
  QLineEdit *txtNewFile;
  QLabel *lblNoOfChars;
  QPushButton *cmdSpacesToUnderscores, *cmdProceed, *cmdCancel, *cmdExplorer;
  QRadioButton *optWordXFile, *optHTMLFile, *optWordFile, *optRTFText, *optPlainText;

  // True when the file was made (and the window closed).
  bool Proceed();
  void SpacesToUnderscores();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void nameChanged(const QString &name);
  QString folder_;
  // Host value "NewFileProgramForm" 1: the file manager's words, the
  // ending typed as it stands, the kind of the last new file kept
  // ("NewFile.Kind").
  bool programForm_ = false;
};

// The name of the new file: the typed name cut at its last "." with the
// ending of the type (".txt", ".rtf", ".doc", ".docx", ".html"), and the
// format code it is saved in.
struct NewFileName {
  QString name;
  int format = 1;
};
NewFileName newFileName(const QString &typed, const QString &ending);
// The file manager's rule: a name ending as typed in ".txt", ".rtf", ".doc",
// ".docx", ".htm", ".html" or ".xhtml" (letter case counts) stands with its
// kind; any other is cut and given `ending` as above.
NewFileName typedNewFileName(const QString &typed, const QString &ending);

// DialogResult 1 "&Yes", 0 "&No", -1 "&Cancel" (and the close box).
class frmDefaultFolder : public QDialog, public ModalDriver<frmDefaultFolder> {
 public:
  frmDefaultFolder(const QString &pathBox, const QString &defaultFolder, QWidget *parent = nullptr);
  static int showModal(const QString &pathBox, const QString &defaultFolder, QWidget *parent = nullptr);

  QLabel *lblCurrPath, *lblCurrDefault;
  QPushButton *cmdYes, *cmdNo, *cmdCancel;
  int answer() const { return answer_; }

 private:
  int answer_ = -1;
};

}  // namespace vh
