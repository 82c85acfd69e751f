#pragma once
// frmSavingOptions, "More saving options": other ways of saving the active
// text (as DOCX, as RTF, under a name of its own ending, directly with an
// RTF copy in the backup folder), with the file, folder and program
// commands round it in two command grids.  It opens from the text's
// "More opt&ions" and after a save that failed.

#include <QDialog>
#include <QString>

#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace vh {
class Grid;
}

namespace vh::scribe {

class DocumentWindowBase;

// Direct save's format, by the path's own extension (not by ".rtf"
// standing anywhere in the path): rtf, docx, doc, htm*/xhtm* and else
// plain text.
int directSaveFormat(const QString &path);
// Where Direct save puts its RTF copy: the backup folder, the document's
// name without its extension, ".rtf".
QString directSaveCopyPath(const QString &backupFolder, const QString &documentPath);
// The save dialog's filter for a format code (the text after the last "."
// of the target for plain text), "" when the code sets none.
QString savingOptionsFilter(int format, const QString &targetPath);
// Saves the window's text to `path` as a copy: the caption, the altered
// mark and the text's own changed flag stay as they were.  False with the
// reason when the file was not written (it is then left as it was).
bool SaveCopyOfText(DocumentWindowBase *window, const QString &path, int format, QString *reason);

class frmSavingOptions : public QDialog, public ModalDriver<frmSavingOptions> {
 public:
  explicit frmSavingOptions(QWidget *parent = nullptr);
  ~frmSavingOptions() override;
  static void showModal(QWidget *parent = nullptr);
  // True while one is open (a failed save inside it opens no second one).
  static bool isOpen();

  QLineEdit *txtFile, *txtPath;
  QLabel *ImageFileOK, *ImageError;
  QCheckBox *chkAlwaysSaveBackup, *chkSaveErrorAsRTF;
  Grid *iGrid1, *iGrid2;
  QMenu *mnuMyPopup;
  QPushButton *cmdExit, *cmdGridOne, *cmdGridTwo, *cmdCentre;

  QString SaveOriginalPath, SaveTargetPath;

  void SaveAsDocx();
  void SaveAsRtf();
  void CustomSave();
  void DirectSave();
  // The active text to SaveTargetPath (asking for it when `ask` is 1);
  // the extension of the final name decides the format.
  void SaveDocumentAs(int format, int ask);
  void RunSaveGridCommand();
  void RunViewGridCommand();
  void ViewDiskVersion();
  // "Show back&ups": the backup parameters window, its choice of a file to
  // edit not taken.
  void ShowBackups();
  void ShowFileAndPath();
  void Centre();

 protected:
  void showEvent(QShowEvent *event) override;
  void changeEvent(QEvent *event) override;
  void done(int result) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void runSaveRow(int row);
  void runViewRow(int row);
  void fillGrid(Grid *grid, const char *const *captions, int currentRow);
  void keepPlace();
  bool kept_ = false;
  bool activated_ = false;
};

}  // namespace vh::scribe
