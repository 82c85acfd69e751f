#pragma once
// frmAutoReload, "Exit and auto reload": the texts loaded now, each with its
// caret ("path | caret"), from which the selected ones are saved to an
// auto-reload list (with a start script that runs the program on it), opened
// at once, or read back from a list file.  The frame opens the chosen ones
// when the window leaves DialogResult 33.

#include <QDialog>
#include <QStringList>

#include "common/platform/system/modal_driver.h"

class QAction;
class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace vh::workbench {

class Workbench;

// The list's file as its window writes it: the ending ".lst" unless the
// name ends so (any case).
QString autoReloadListPath(const QString &box);
// The entries of an auto-reload list file as this window reads them back:
// empty lines and lines beginning with ";" left out.
QStringList autoReloadListEntries(const QStringList &fileLines);

class frmAutoReload : public QDialog, public ModalDriver<frmAutoReload> {
 public:
  explicit frmAutoReload(Workbench &wb, QWidget *parent = nullptr);
  // DialogResult 33 with the chosen lines (LoadNowList).
  static QStringList showModal(Workbench &wb, QWidget *parent = nullptr);

  QListWidget *lstLoadedFiles;
  QCheckBox *chkAutoReloadTexts, *chkAutoSaveBatchFile;
  QLineEdit *txtListFile, *txtBatchFile;
  QPushButton *cmdAutoReload, *cmdLoadNow, *cmdLoadFromList, *cmdSaveToList, *cmdSaveAs, *cmdCancel, *cmdSelectAll,
      *cmdDeSelectAll, *cmdDelete, *cmdClearList, *cmdStartAgain, *imgListFile, *imgBatchFile;
  QAction *mnuAutoReload, *mnuLoadNow, *mnuLoadFromFile, *mnuSaveToList, *mnuSaveAs, *mnuExit, *mnuSelectAll,
      *mnuDeSelectAll, *mnuDelete, *mnuClearList, *mnuStartAgain;

  // The line of each selected entry at its list position, "" for the others.
  QStringList LoadNowList;

  QStringList entries() const;
  int selectedCount() const;
  void FillFromLoadedTexts();
  void AutoReloadSelected();
  void LoadNow();
  void FillFromFile();
  // False (after saying why) when the list or its start file was not written.
  bool SaveToList();
  void SaveAs();
  void RemoveSelected();
  void ClearList();
  void StartAgain();
  bool SaveAutoReloadList();
  bool WriteBatchFile();
  void ChooseFile(bool batch);

 protected:
  void done(int result) override;

 private:
  Workbench &wb_;
};

// The frame's "Manage auto reloadin&g": the window, then its chosen texts
// (only the focus back to the active text when `loadChosen` is false).
void ManageAutoReload(Workbench &wb, bool loadChosen = true);

}  // namespace vh::workbench
