#pragma once
// frmRecentFiles: the list of recently opened corpora, from which one is
// chosen for loading, handed to the dataset maker, added, inspected or
// removed.  Result in dialogResult(): 0 nothing chosen, 1 a corpus was
// chosen (recentChoice() holds its path), 99 the user asked for the load
// choice instead.

#include <QDialog>
#include <functional>

#include "corpus/frame/recent_corpora.h"

#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QLabel;
class QMenuBar;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace vh::corpus {

class CorpusSettings;
struct FileDialogState;

// Entries kept when a full list is emptied on opening.
inline constexpr int kRecentRetained = 16;

// The entries left of a full list when "Empty list when full ?" is on.
QStringList releasedRecentEntries(const QStringList &entries);
// "&Info": the file's name, folder, size and date, and the time now.
QString recentFileInfoText(const QString &path, const QDateTime &now, const QString &currentFolder);

class RecentCorporaWindow : public QDialog, public ModalDriver<RecentCorporaWindow> {
 public:
  // Without settings the check box starts off and is not kept; without a
  // file-dialog state "&Add file" asks through the standard dialog.
  explicit RecentCorporaWindow(RecentCorpora &recent, QWidget *parent = nullptr, CorpusSettings *settings = nullptr,
                               FileDialogState *fileDialog = nullptr);

  QMenuBar *menuBar = nullptr;
  QTreeWidget *ListView1 = nullptr;
  QLabel *Label2 = nullptr;
  QCheckBox *chkAutoRelease = nullptr;
  QPushButton *cmdLoad = nullptr, *cmdLoadExtern = nullptr, *cmdAdd = nullptr, *cmdExternalEdit = nullptr,
              *cmdInfo = nullptr, *cmdDelete = nullptr, *cmdEmptyList = nullptr, *cmdCancel = nullptr;

  void FillList();
  // "&Open corpus from this list": the selected corpus that was found.
  void OpenSelected();
  void CloseAndOpenCorpus();
  void AddFile();
  void MakeTree();
  void ShowInfo();
  void DeleteSelected();
  void EmptyList();
  void ColumnClick(int column);

  int dialogResult() const { return dialogResult_; }
  QString recentChoice() const { return recentChoice_; }

  // Tests answer the window instead of showing it; empty shows it.
  void run();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void done(int result) override;
  void resizeEvent(QResizeEvent *event) override;
  void showEvent(QShowEvent *event) override;

 private:
  RecentCorpora &recent_;
  CorpusSettings *settings_ = nullptr;
  FileDialogState *fileDialog_ = nullptr;
  int dialogResult_ = 0;
  QString recentChoice_;
  int sortColumn_ = 1;
  bool sortDescending_ = true;
  // "Empty list when full ?" is kept by opening a corpus and by leaving;
  // "&Close + Open corpus" leaves it as it was.
  bool keepAutoRelease_ = true;
  void fitColumns();
  QTreeWidgetItem *selectedItem() const;
  void showCount(bool afterDelete = false);
};

}  // namespace vh::corpus
