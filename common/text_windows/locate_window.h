#pragma once
// The locate window: finds a string, plain or with "?" and "*", in the
// active document or in all the host's documents, one find at a time or
// collected with their context in a grid.  The search itself is
// LocateSearch; this window only shows it and takes the user's commands.

#include <QDialog>

#include "common/text_windows/locate_search.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace vh {

class Grid;

class LocateWindow : public QDialog {
 public:
  explicit LocateWindow(LocateDocuments &documents, QWidget *parent = nullptr);
  ~LocateWindow() override;

  LocateSearch &search() { return search_; }

  // The menu commands, also for tests.
  void runLocate();
  void stop();
  void gotoText();
  void deleteCurrentRow();
  void toggleUniqueItems();
  void copySelectedRows();
  void clearListOfFinds();
  void topOfText();
  void selectAllRows();

  // Controls by their names.
  QLineEdit *LocString = nullptr;
  QCheckBox *Check1 = nullptr;  // "Case-sensitive search, F3"
  QCheckBox *Check2 = nullptr;  // "Search through all texts, F6"
  QCheckBox *Check3 = nullptr;  // "Collect all finds in list,  F8"
  QCheckBox *Check4 = nullptr;  // "String is whole word"
  QCheckBox *chkNoWildCards = nullptr;
  QCheckBox *chkHighlightFinds = nullptr;
  QLineEdit *txtWordDelimiters = nullptr;
  QLineEdit *txtFlankingChars = nullptr;
  QPushButton *cmdLocate = nullptr;
  QPushButton *cmdStop = nullptr;
  QPushButton *cmdExit = nullptr;
  QListWidget *UserHistory = nullptr;
  QLabel *lblFinds = nullptr;
  Grid *igFinds = nullptr;
  QListWidget *lstUnique = nullptr;
  QLabel *lblUniqueTxt = nullptr;
  QLabel *lblUniqueItems = nullptr;

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;
  void closeEvent(QCloseEvent *event) override;

 private:
  void buildControls();
  void optionsFromControls();
  void showFinds();
  void showHistory();
  bool handleStringBoxKey(int key, int shift);

  LocateDocuments &docs_;
  LocateSearch search_;
};

}  // namespace vh
