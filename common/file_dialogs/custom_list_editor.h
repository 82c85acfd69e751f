#pragma once
// frmCustomList, "Custom programs ( <list file> )": the 64 rows of the
// custom program list (name and program path; the start-up folder through
// the row's program button), with insert, delete, move, "Add-Remove_x86",
// save under a name, load another list and file information.  The list
// file is the setting of role "CustomPrograms.ListFile"; closing writes a
// changed list there.  A list file holding binary data is said so, and
// written over only when the user agrees.

#include <QDialog>
#include <array>
#include <functional>

#include "common/core/custom_program_list.h"
#include "common/platform/system/list_file.h"
#include "common/platform/system/modal_driver.h"

class QLabel;
class QLineEdit;
class QMenuBar;
class QPushButton;
class QScrollArea;

namespace vh {

class frmCustomList : public QDialog, public ModalDriver<frmCustomList> {
 public:
  struct Options {
    // Enter or a double click in a name box: the row's program (empty:
    // through the launcher, without an argument).
    std::function<void(const QString &path, const QString &folder, QWidget *window)> startProgram;
    // The program's cannot-locate box (the suite's when empty).
    std::function<void(const QString &path)> cannotLocate;
    // "&Info": the file information of the list file.
    std::function<void(const QString &listFile, QWidget *window)> showInfo;
    // The program's touch to the window once it is built (skin, fonts).
    std::function<void(frmCustomList &)> decorate;
    // "&Save list" and "&Load list" ask for a list file here: the chosen
    // path, "" when cancelled.  Empty: the suite's tree picker with the
    // list patterns, "Save a list of files" and "Add file to list".
    std::function<QString(bool save, const QString &current, QWidget *window)> chooseListFile;
    // "Add-Remove_x86" and its button.
    bool x86Command = true;
  };
  explicit frmCustomList(Options options, QWidget *parent = nullptr);
  static void showModal(Options options, QWidget *parent = nullptr);

  CustomProgramList list;
  int CurrentRow = 0;
  int ListChanged = 0;

  QMenuBar *SmartMenuXP1;
  QPushButton *cmdAccept, *cmdInfo, *cmdDeleteItem, *cmdAddItem, *cmdSave, *cmdLoad, *ArrowUp_Button,
      *ArrowDown_Button, *cmdGetProgram;
  QPushButton *cmdAddRemovex86 = nullptr;
  QScrollArea *picTextLines;
  std::array<QLineEdit *, kCustomProgramRows> txtFileName{}, txtProgramName{};
  std::array<QLabel *, kCustomProgramRows> rowMarker{};

  QString listFile() const;
  void ShowListInCaption();
  void AddItem();
  void DeleteItem();
  void MoveItem(int delta);
  void GetProgram();
  void AddRemoveX86();
  // The save dialog, then the list under the chosen name; true when saved.
  bool SaveList();
  void LoadList();
  // The list to the list file; the cannot-save box and false on failure.
  bool WriteCustomList();
  void ShowInfo();
  // Focus, caret and marker to a row's name (or path) box.
  void focusRow(int row, bool pathBox = false);
  int markedRow() const { return marked_; }

 protected:
  void done(int r) override;
  void closeEvent(QCloseEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void fillRows();
  void markRow(int row);
  void markChanged() { ListChanged = 1; }
  bool mayClose();
  QString chooseList(bool save);
  Options options_;
  int marked_ = 0;
  bool closing_ = false;
  // The list file held no list: writing over it is asked first.
  bool damaged_ = false;
  // The current folder when the editor opened, current again when it closes.
  QString openedIn_;
  // The list file as the editor last read or wrote it, so that a change made
  // on disk meanwhile (another program's editor of the same list) is not
  // written over unasked.
  QString stampedPath_;
  FileStamp stamp_;
  void noteListFile();
  bool changedOnDisk(const QString &path) const;
};

}  // namespace vh
