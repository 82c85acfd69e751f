#pragma once
// "Your current text files" (frmYourPrograms): a short personal list of 18
// working files in a list file, one full path a line (an empty line for an
// empty place).  The window hands the file to open back in the host value
// "CurrentFileChosen" ("" for none).  The list file is the setting of role
// "CurrentFiles.Path"; empty means "Varnholt.lst" in the program folder.

#include <QByteArray>
#include <QDialog>
#include <QList>
#include <QStringList>

#include "common/platform/system/modal_driver.h"

class QAction;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace vh {

inline constexpr int kCurrentFilePlaces = 18;

// At most 18 lines into places 0 to 17; the rest stay empty.
QStringList parseCurrentFiles(const QByteArray &bytes);
bool readCurrentFiles(const QString &path, QStringList &places);
// Exactly 18 lines, written whole or not at all.
bool writeCurrentFiles(const QString &path, const QStringList &places, QString *error = nullptr);
// "List of files  --  " + the path, "(cannot find: path)" or "(list empty)".
QString currentFilesCaption(const QString &listPath);

// A list of current files (".cfl"): one full path a line, of which only
// the first 48 lines count.
inline constexpr int kCurrentFilesListLines = 48;
QStringList parseCurrentFilesList(const QByteArray &bytes);
// The paths of the list that name files there now, each split into its
// folder (ending in "/") and its name; folders and gone files are left out.
struct ListedFile {
  QString folder, name;
};
QList<ListedFile> existingListedFiles(const QStringList &paths);
// False when the file cannot be read (`paths` then unchanged).
bool readCurrentFilesList(const QString &path, QStringList &paths);

class frmYourPrograms : public QDialog, public ModalDriver<frmYourPrograms> {
 public:
  explicit frmYourPrograms(QWidget *parent = nullptr);
  static void showModal(QWidget *parent = nullptr);

  QList<QLineEdit *> txtFileName;
  QList<QPushButton *> GetFile_Button;
  QToolButton *Image1 = nullptr, *Image2 = nullptr, *cmdExplorer = nullptr;
  QLineEdit *txtCurrentFile;
  QAction *mnuLoadCurrentFile, *mnuChooseProgram, *mnuLoadList, *mnuSaveList, *mnuQuit;

  const QStringList &places() const { return places_; }
  QString listPath() const { return listPath_; }
  bool altered() const { return altered_; }
  int currentPlace() const { return current_; }
  void setCurrentPlace(int place);

  void ReadFileList();
  bool SaveFileList();
  void PickFile(int place);
  void MoveEntryUp(int place);
  void MoveEntryDown(int place);
  void LoadCurrentFile();
  void ChooseProgram();
  void LoadList();
  void SaveList();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void done(int r) override;

 private:
  void showPlaces();
  // False when the user cancelled.
  bool askToSave(const QString &question);
  QStringList places_;
  QString listPath_;
  int current_ = 0;
  bool altered_ = false;
  bool asked_ = false;
};

}  // namespace vh
