#pragma once
// frmClipList: a modeless list of ready-made cell texts.  An item picked
// is typed into the current cell of the active table, which then moves to
// the next record, so a column is filled record by record from the keys.
// The list lives for the run; it is read from and saved to list files.

#include <QDialog>
#include <QList>
#include <QStringList>
#include <functional>

class QListWidget;
class QPushButton;

namespace vh {

struct WordListState {
  QString WordListPath;
  QString WordListStartText;
  QStringList keptList;
  int keptIndex = 0;
  bool readOnce = false;
};
WordListState &wordListState();

// What the window does to the active table; each does nothing when no
// table is active.
struct WordListTarget {
  std::function<void(const QString &)> putInCell;  // then the next record
  std::function<void()> emptyCell;
  std::function<void(int)> moveRecord;  // +1 next, -1 previous
  // The window's place in twips (left, top, width, height) as the program
  // keeps it; a width or height of 2,000 twips or less keeps the size.
  QList<int> place;
  std::function<void(const QList<int> &)> keepPlace;
};

// The items of a list file: lines starting with ";" skipped, a blank line
// the item "-".
QStringList readWordListFile(const QByteArray &bytes);

class frmClipList : public QDialog {
 public:
  frmClipList(WordListTarget target, QWidget *parent = nullptr);
  // Shows the one window, creating it when needed, with the start text
  // added.
  static frmClipList *showWindow(WordListTarget target, QWidget *parent);

  QListWidget *lstClipList;
  QPushButton *cmdCopyFromList, *cmdGetClipList, *cmdSaveClipList, *cmdCloseList;

  void CopyItem(const QString &answer = QString());
  void GetList();
  void SaveList();
  bool loadFile(const QString &path);

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  // Every way out (the close box and Esc reach it through reject()) keeps
  // the list and the window's place for the next opening.
  void done(int result) override;

 private:
  void showCaption();
  void keep();
  WordListTarget target_;
};

}  // namespace vh
