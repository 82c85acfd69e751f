#pragma once
// frmAutoReload, "On starting program: tick box to selected files to
// autoload": the auto-reload list with a tick box an entry, the open texts
// offered for it, the list file and its start file written whole, and the
// ticked files opened at once (DialogResult 33, the entries in
// FilesToReload).

#include <QDialog>
#include <QStringList>

#include "common/platform/system/modal_driver.h"
#include "word_processor/lists_and_settings/auto_reload_list.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace vh::scribe {

class frmAutoReload : public QDialog, public ModalDriver<frmAutoReload> {
 public:
  explicit frmAutoReload(QWidget *parent = nullptr);
  // The entries to open now (FilesToReload).
  static QStringList showModal(QWidget *parent = nullptr);

  QTreeWidget *lstLoadedFiles = nullptr;
  QCheckBox *chkAutoReloadTexts = nullptr, *chkAutoSaveBatchFile = nullptr, *chkPreloadListFile = nullptr;
  QLineEdit *txtListFile = nullptr, *txtBatchFile = nullptr;
  QPushButton *cmdLoadNow = nullptr, *cmdSaveToList = nullptr, *cmdSaveAs = nullptr, *cmdCancel = nullptr,
              *cmdAddFile = nullptr, *cmdLoadFromList = nullptr, *cmdSelectAll = nullptr, *cmdDeSelectAll = nullptr,
              *cmdDelete = nullptr, *cmdClearList = nullptr, *cmdStartAgain = nullptr, *ImageUp = nullptr,
              *ImageDown = nullptr, *imgListFile = nullptr, *imgBatchFile = nullptr;

  QList<AutoReloadItem> items() const;
  void AddLoadedFiles();
  void ReadListFile();
  void FillFromList();
  // False (after saying why) when the list was not written.
  bool SaveList();
  void SaveListAs();
  void AddFile();
  void LoadNow();
  void RemoveTicked();
  void ClearList();
  void StartAgain();
  void TickAll(bool on);
  void MoveItem(int step);
  void ChooseListFile(bool batch);
  bool altered = false;
  QStringList FilesToReload;

 protected:
  void showEvent(QShowEvent *event) override;
  void done(int result) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void addItem(const AutoReloadItem &item);
  bool activated_ = false;
  bool leaving_ = false;
  int nextKey_ = 1;
};

// An entry's path (the text before " | ", trimmed) and caret (the number
// after it, 0 when there is none or it is no number).
QString autoReloadEntryPath(const QString &text);
int autoReloadEntryCaret(const QString &text);

// The window from the main window's "Manage auto reloa&ding": with
// DialogResult 33 the ticked entries whose files exist are opened at their
// carets.
void ShowAutoReloadWindow(QWidget *owner);

}  // namespace vh::scribe
