#pragma once
// frmSavedAlteredFiles: the report after "Save all" of a multi-document
// editor: the texts that were saved and those that were not altered, each
// with its folder, and apart from both the altered texts whose save failed,
// with the reason where it is known.  From it the user copies the names or
// opens a folder.

#include <QDialog>
#include <QList>
#include <QStringList>
#include <functional>

#include "common/platform/system/modal_driver.h"

class QAction;
class QCheckBox;
class QListWidget;
class QMenuBar;
class QTreeWidget;

namespace vh {

// The report lists the save-all routine fills, index for index.
struct SavedFilesReport {
  QStringList savedNames, savedFolders;
  QStringList unalteredNames, unalteredFolders;
  // Altered texts whose save failed; a reason may be empty (not known).
  QStringList failedNames, failedFolders, failedReasons;
};

// What "Clip &names" puts on the clipboard: each list under its heading,
// one line per file (its folder, a separator and its name); failed saves
// follow under a heading of their own, each with its reason, when there
// are any.
QString savedFilesClipText(const SavedFilesReport &report);

class frmSavedAlteredFiles;

// What a program adds to the report (none of it by default): a bar of
// large command rows beside the lists (a click, Space or Enter runs a row,
// Esc on the bar closes), menu items of its own, and a check box kept at
// once through its store.  With a bar, Ctrl+Alt+S and Alt+X move the focus
// from the saved list to the unaltered list to the bar.
struct SavedFilesExtras {
  struct Command {
    QString caption;
    std::function<void(frmSavedAlteredFiles &)> run;
    const char *name = nullptr;  // the menu item's object name
  };
  QList<Command> bar;
  QList<Command> menus;
  QString checkCaption;
  bool checked = false;
  std::function<void(bool)> storeChecked;
  // After the window has closed (the check box's follow-up).
  std::function<void(bool checked)> afterClosing;
  // The window's size in twips (0: the default) and where a new one is kept.
  int width = 0, height = 0;
  std::function<void(int width, int height)> storeSize;
  // "E&xplorer" opens the current folder in place of the saved file's.
  bool exploreCurrentFolder = false;
  // The program's window style (ApplyWindowStyle) on the window as it
  // opens.
  bool windowStyle = false;
};

class frmSavedAlteredFiles : public QDialog, public ModalDriver<frmSavedAlteredFiles> {
 public:
  explicit frmSavedAlteredFiles(const SavedFilesReport &report, QWidget *parent = nullptr,
                                SavedFilesExtras extras = {});
  static void showModal(const SavedFilesReport &report, QWidget *parent = nullptr, SavedFilesExtras extras = {});

  // The bar and the check box (null without them).
  QListWidget *iGridListBar = nullptr;
  QCheckBox *chkAutoLoadQuickCopy = nullptr;
  // The selected row of the list that last had the focus (the texts not
  // saved among them): its folder and name joined; "" without a selected
  // row.  The folder of the selected
  // saved (1) or unaltered (2) file, or its first row's.
  QString selectedPath() const;
  QString selectedFolder(int list) const;
  void runBarRow(int row);

  QTreeWidget *ListView1, *ListView2;
  // The failed saves; shown only when there are any.
  QTreeWidget *lstNotSaved;
  QMenuBar *menu;
  QAction *mnuExit, *mnuClip, *mnuExplorer;

  void mnuClip_Click();
  void mnuExplorer_Click();

 protected:
  void showEvent(QShowEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void cycleFocus();
  SavedFilesReport report_;
  SavedFilesExtras extras_;
  int lastList_ = 1;
};

}  // namespace vh
