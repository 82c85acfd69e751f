#pragma once
// frmAutoReload: the texts to open again later, each a line "path" or
// "path | caret", kept in an auto-reload list file with a start script that
// runs the program on the list ("/A-" and the list's path), or opened at
// once: DialogResult 33 with the chosen entries in ChosenEntries, one per
// list position ("" for an entry not chosen).
//
// Two forms.  VH_Scribe's ("On starting program: tick box to selected files
// to autoload") ticks its entries, writes them with " | Y" or " | N", offers
// the open texts after asking, adds single files, moves entries, can read
// the list as it opens and asks before an altered list is dropped.
// VH_Workbench's ("Exit and auto reload") starts from the open texts,
// chooses entries by selecting them, writes the chosen lines as they stand,
// and "&Auto reload selected files" saves them and closes.
//
// Settings by role: "AutoReload.AtStart", "AutoReload.SaveStartFile",
// "AutoReload.Preload" (VH_Scribe), "AutoReload.ListFile",
// "AutoReload.StartFile", and the place "AutoReloadPlacement".

#include <QDialog>
#include <QStringList>
#include <functional>

#include "common/platform/system/modal_driver.h"

class QAction;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace vh {

struct AutoReloadForm {
  bool textTool = false;
  // The program the start script runs.
  QString program;
  // The open texts as entries ("path | caret"), in slot order.
  std::function<QStringList()> loadedTexts;
  // The program's file question; "" when cancelled.
  std::function<QString(QWidget *parent, const QString &title, const QString &pattern, const QString &proposed,
                        bool save)>
      pickFile;
  // The program's box for a file that could not be written.
  std::function<void(const QString &path, const QString &reason)> reportWriteFailure;
  // The program's box for a list file that is not there.
  std::function<void(const QString &path)> reportMissing;
  // The active text's folder ("" for none): VH_Scribe's "&Misc" menu.
  std::function<QString()> activeFolder;
  std::function<void(const QString &folder)> smallExplorer;
};

class frmAutoReload : public QDialog, public ModalDriver<frmAutoReload> {
 public:
  frmAutoReload(const AutoReloadForm &form, QWidget *parent = nullptr);
  // ChosenEntries of the window (DialogResult 33 when they are to be opened).
  static QStringList showModal(const AutoReloadForm &form, QWidget *parent = nullptr);

  QTreeWidget *lstLoadedFiles = nullptr;
  QCheckBox *chkAutoReloadTexts = nullptr, *chkAutoSaveBatchFile = nullptr;
  QCheckBox *chkPreloadListFile = nullptr;  // VH_Scribe's form
  QLineEdit *txtListFile = nullptr, *txtBatchFile = nullptr;
  QPushButton *cmdLoadNow = nullptr, *cmdLoadFromList = nullptr, *cmdSaveToList = nullptr, *cmdSaveAs = nullptr,
              *cmdCancel = nullptr, *cmdSelectAll = nullptr, *cmdDeSelectAll = nullptr, *cmdDelete = nullptr,
              *cmdClearList = nullptr, *cmdStartAgain = nullptr, *imgListFile = nullptr, *imgBatchFile = nullptr;
  QPushButton *cmdAutoReload = nullptr;                                        // VH_Workbench's form
  QPushButton *cmdAddFile = nullptr, *ImageUp = nullptr, *ImageDown = nullptr;  // VH_Scribe's form
  QAction *mnuLoadNow = nullptr, *mnuLoadFromFile = nullptr, *mnuSaveToList = nullptr, *mnuSaveAs = nullptr,
          *mnuExit = nullptr, *mnuSelectAll = nullptr, *mnuDeSelectAll = nullptr, *mnuDelete = nullptr,
          *mnuClearList = nullptr, *mnuStartAgain = nullptr;
  QAction *mnuAutoReload = nullptr;  // VH_Workbench's form
  QAction *mnuAddFile = nullptr;     // VH_Scribe's form

  // The entries' texts, in list order.
  QStringList entries() const;
  // Whether entry `row` is chosen: ticked, or in VH_Workbench's form selected.
  bool isChosen(int row) const;
  int chosenCount() const;
  // The entry of each chosen line at its list position, "" for the others.
  QStringList ChosenEntries;
  // VH_Scribe's form: the list differs from its file.
  bool altered = false;

  void AddLoadedFiles();
  void ReadListFile();
  void FillFromList();
  // False (after saying why) when the list or its start script was not
  // written.
  bool SaveList();
  void SaveListAs();
  void AddFile();
  void LoadNow();
  void RemoveChosen();
  void ClearList();
  void StartAgain();
  void ChooseAll(bool on);
  void MoveItem(int step);
  void ChooseListFile(bool batch);
  // VH_Workbench's "&Auto reload selected files".
  void AutoReloadSelected();

 protected:
  void showEvent(QShowEvent *event) override;
  void done(int result) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void addEntry(const QString &text, bool chosen);
  // Says so and is true when an open text's window holds `path`.
  bool refuseOpenText(const QString &path);
  bool writeList(const QString &path);
  bool writeStartScript(const QString &listPath);
  AutoReloadForm form_;
  bool activated_ = false;
  bool leaving_ = false;
  int nextKey_ = 1;
  // The comment lines (";") of the lists read: no entries, but the user's,
  // so a list written back keeps them, at its top.
  QStringList comments_;
};

// An entry's path (the text before " | ", trimmed) and caret (the number
// after it, 0 when there is none or it is no number).
QString autoReloadEntryPath(const QString &text);
int autoReloadEntryCaret(const QString &text);
// The entries of an auto-reload list file as VH_Workbench's form reads
// them back: empty lines and lines beginning with ";" left out.
QStringList autoReloadListEntries(const QStringList &fileLines);

}  // namespace vh
