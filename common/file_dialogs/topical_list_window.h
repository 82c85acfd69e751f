#pragma once
// frmTopicalList: the modal window of a topical list, the list of entries
// with a command bar on its left and the list's note below it.
//
// The caller sets the host values "TopicalAddFlag" (1: add the paths of
// "TopicalAddPaths" when the window opens) and DialogResult 0, shows the
// window and reads DialogResult: 99 when an entry was chosen for loading,
// its path then in "SharedFileName" (in double quotes when it holds a
// blank).  The list file is the setting of role "TopicalList.Path"
// ("TopicalList.lst" in the program's folder while that is empty); the
// list and its note are written when the window closes, unless the user
// left without saving.  An entry the list file could not give back (a name
// or folder beginning with ";") is refused with a message.

#include <QDialog>
#include <QList>
#include <functional>

#include "common/file_dialogs/topical_list.h"
#include "common/platform/system/modal_driver.h"

class QAction;
class QLabel;
class QListWidget;
class QMenuBar;
class QSplitter;
class QToolButton;
class QTreeWidget;

namespace vh {

class TextControl;

class frmTopicalList : public QDialog, public ModalDriver<frmTopicalList> {
 public:
  explicit frmTopicalList(QWidget *parent = nullptr);
  static void showModal(QWidget *parent = nullptr);

  QMenuBar *menuBar;
  // The command buttons, each running the menu command of its caption.
  QToolButton *cmdLoad, *cmdSave, *cmdExit, *cmdUpArrow, *cmdDownArrow, *cmdInternalEdit, *cmdExternalEdit,
      *cmdViewFile, *cmdFileFolder, *cmdExplorer, *cmdCalendar, *cmdYourProgram, *cmdFindFile, *cmdClock, *cmdInfo,
      *cmdWebsites, *cmdCentreOnScreen, *cmdResetSplitter;
  QListWidget *iGridListBar;
  QTreeWidget *ListView1;
  QLabel *Label2;
  TextControl *rtfTextNote;
  QSplitter *imgSplitH;
  QAction *mnuGetList, *mnuSaveList, *mnuExitWithoutSaving, *mnuExit, *mnuInternalEdit, *mnuExternalEdit,
      *mnuViewFile, *mnuNewEntry, *mnuDuplicate, *mnuClipOne, *mnuClipAll, *mnuRemove, *mnuRemoveAll, *mnuSeparator,
      *mnuToggleFileFolder, *mnuRecycleBin, *mnuDirectoryLister, *mnuToggleNote, *mnuFontSize;

  const QList<TopicalEntry> &entries() const { return entries_; }
  QString listPath() const { return listPath_; }
  QString notePath() const { return notePath_; }
  int selectedRow() const;
  void selectRow(int row);

  // Reads the list file of the list path anew, with its note (an empty
  // note pane when the list has none).
  void ReadListFile();
  bool SaveListFile();
  // The commands.
  void GetListFile();
  void SaveListFileAs();
  void InternalEdit();
  void ExternalEdit();
  void ViewFile();
  void NewEntry();
  void DuplicateEntry();
  // "Edit &grid entry" (F2): the selected entry's name and folder asked anew.
  void EditEntry();
  // "&Info on current file" (Ctrl+I): the file-information window on it.
  void InfoOnCurrentFile();
  void ItemToClipboard();
  void ListToClipboard();
  void RemoveSelectedEntry();
  void RemoveAll();
  void AppendSeparator();
  void ToggleFileFolder();
  void ExitWithoutSaving();
  // Entry index (1-based) and the one above it change places; the upper
  // one is selected.  Nothing for an index below 2.
  void MoveItemUp(int index);
  // The selected entry and the one below it change places.
  void MoveItemDown();
  // "&Font name and size": the list font, kept in the settings.
  void FontNameAndSize();
  // Ctrl+Alt+S, Alt+X: list, preview (when shown), command bar.
  void CycleFocus();
  // "To&ggle list view / text note" (Ctrl+G): list, note, preview (when
  // shown), command bar.
  void ToggleListAndNote();
  // Column widths from the settings; with the name-only view the first
  // column takes the list's whole width.
  void ApplyColumnWidths();
  void RunListBarCommand(int row);

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void done(int r) override;

 private:
  void fillList();
  void showExistingFileCount();
  void writeNote();
  void saveIfChanged();
  void stepFocus(const QList<QWidget *> &ring);
  // True, after its message, for an entry the list file cannot hold.
  bool entryRefused(const TopicalEntry &entry);
  QList<TopicalEntry> entries_;
  QString listPath_, notePath_;
  int focusState_ = 1;
  bool exitWithoutSaving_ = false;
  bool changed_ = false;
  bool closed_ = false;
};

}  // namespace vh
