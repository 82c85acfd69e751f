#pragma once
// frmLocate, "Locate string": finds a string that may hold the wildcards
// "*" and "?" in the active text or in every open text, selects the first
// find after the caret or collects every find with its context in a list
// from which a find is gone to.  Modeless; its finds last while the
// program runs.

#include <QDialog>
#include <QPointer>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace vh::workbench {

class Workbench;

// Whether a locate string can be searched: "" gives false silently; only
// wildcards, or more than one asterisk, give false after saying so.
bool PrepareWildcardSearch(const QString &pattern);

// The row of a find: up to `context` characters either side, line breaks
// as blanks, the find between « and », then the file name and offset.
QString locateRowText(const QString &text, int offset, int length, const QString &found, int context,
                      const QString &fileName);

class frmLocate : public QDialog {
  Q_OBJECT
 public:
  frmLocate(Workbench &wb, QWidget *parent);
  // The window, shown and brought to the front (made once).
  static frmLocate *showFor(Workbench &wb, QWidget *parent);

  QLineEdit *LocString = nullptr, *txtWordDelimiters = nullptr, *txtFlankingChars = nullptr;
  QPushButton *cmdLocate = nullptr;
  QCheckBox *Check1 = nullptr, *Check2 = nullptr, *Check3 = nullptr, *Check4 = nullptr;
  QLabel *lblFinds = nullptr;
  QListWidget *lstFinds = nullptr;
  QListWidget *UserHistory = nullptr;

  void RunLocate();
  // Whether a run is going on; Escape or "Locate" during a collecting run
  // stops it.
  bool running() const { return running_; }
  void StopRun() { breakKey_ = 27; }
  // How long a run goes on between two looks at the user's input.
  qint64 yieldEveryMs = 50;
  void CopyHistoryItem();
  void ClearHistory();
  void ChooseFont();
  void GotoText();
  void CopySelectedRows();

 protected:
  void closeEvent(QCloseEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void showFinds();
  void showHistory();
  void applyFont();
  Workbench &wb_;
  bool running_ = false;
  int breakKey_ = -1;
};

}  // namespace vh::workbench
