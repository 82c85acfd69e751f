#pragma once
// frmRecentFiles: the list of recently opened corpora, from which one is
// chosen for loading.  Result in dialogResult(): 0 nothing chosen, 1 a
// corpus was chosen (recentChoice() holds its path), 99 the user asked for
// the load choice instead.

#include <QDialog>
#include <functional>

#include "corpus/frame/recent_corpora.h"

#include "common/platform/system/modal_driver.h"

class QLabel;
class QPushButton;
class QTreeWidget;

namespace vh::corpus {

class RecentCorporaWindow : public QDialog, public ModalDriver<RecentCorporaWindow> {
 public:
  explicit RecentCorporaWindow(RecentCorpora &recent, QWidget *parent = nullptr);

  QTreeWidget *ListView1 = nullptr;
  QLabel *Label2 = nullptr;
  QPushButton *cmdLoad = nullptr, *cmdLoadExtern = nullptr, *cmdCancel = nullptr;

  void FillList();
  // "&Open corpus from this list": the selected corpus that was found.
  void OpenSelected();
  void CloseAndOpenCorpus();

  int dialogResult() const { return dialogResult_; }
  QString recentChoice() const { return recentChoice_; }

  // Tests answer the window instead of showing it; empty shows it.
  void run();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  RecentCorpora &recent_;
  int dialogResult_ = 0;
  QString recentChoice_;
};

}  // namespace vh::corpus
