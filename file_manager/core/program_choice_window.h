#pragma once
// frmSpaceBarAction: how the current file is opened when the user asks to
// choose ("&Select custom program"): the suggested program, one of the
// suite's programs, Word, the user's own programs for Word, RTF and PDF
// files, a browser, an internal window or a program of the open-with list.
// It also keeps those three programs and the two PDF options.

#include <QDialog>
#include <QString>
#include <QStringList>
#include <optional>

#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace vh::shelver {

class ShelverSettings;
struct FileOps;

// The path of a handed-over argument: enclosing quotes dropped, and only
// those (a quote inside the path stays).
QString pathOfArgument(const QString &argument);

class frmSpaceBarAction : public QDialog, public ModalDriver<frmSpaceBarAction> {
  Q_OBJECT
 public:
  frmSpaceBarAction(ShelverSettings &settings, FileOps &ops, QWidget *parent = nullptr);
  static void showModal(ShelverSettings &settings, FileOps &ops, QWidget *parent = nullptr);

  QGroupBox *Frame1, *Frame2;
  QLineEdit *txtFileName, *txtFilePath;
  QLabel *lblSuggestedProgram, *lblWhichWordEditor, *lblWhichRTFEditor, *lblWhichPDFProgram;
  QPushButton *cmdAccept, *cmdGetWordEditor, *cmdGetRTFEditor, *cmdGetPDFProgram;
  QCheckBox *chkUseInternalPDFViewer, *chkAlwaysUseYourPDFViewer;
  QPushButton *cmdWord, *cmdScribe, *cmdExplorer, *cmdRTFEditor, *cmdWorkbench, *cmdImageViewer, *cmdImageEditor,
      *cmdPDFReader, *cmdFolioLens, *cmdNet, *cmdPagewrightEd, *cmdSettings, *cmdEditText, *cmdEditRTF, *cmdOpenWith,
      *cmdInfo, *cmdExit;

  // The file as the window shows it: folder and name joined again.
  QString currentPath() const;

 private:
  void refreshPdfSuggestion();
  void getProgram(int settingLine, QLabel *label, const QString &title);
  void editText();
  void editRtf();
  void openWith();
  void word();
  ShelverSettings &settings_;
  FileOps &ops_;
  QString path_;
};

// frmProgramChoice: the office and suite programs a set of files can name
// for a file.  In: the host value "ChosenProgramName" as the caller set it;
// Accept (Enter, a double click) gives the entry without its blanks and
// ".exe" in it and keeps the row in "ChosenProgramIndex" for the next
// opening; the separator row is not taken; Cancel leaves the name alone.
QStringList programChoiceEntries();

class frmProgramChoice : public QDialog, public ModalDriver<frmProgramChoice> {
 public:
  explicit frmProgramChoice(QWidget *parent = nullptr);
  static void showModal(QWidget *parent = nullptr);

  QListWidget *List1;
  QPushButton *cmdAccept, *cmdCancel;
  void Accept();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
};

// The program a set of files names for a file: frmProgramChoice over
// `parent` with the name emptied first; nothing when it was given up.
std::optional<QString> ChooseProgramFromList(QWidget *parent);

}  // namespace vh::shelver
