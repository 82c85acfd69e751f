#pragma once
// The suite's main-commands window: a program's commands with their key
// shortcuts and codes under group headings, a side bar of nine program
// rows beside them behind a splitter, and the program's own menu and
// buttons.  A program derives its window from this one and brings its
// command list, its side bar's captions and commands, its keys, its
// colours and what a chosen entry runs.

#include <QAbstractItemView>
#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include "common/core/command_grid.h"
#include "common/platform/system/keys.h"

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenuBar;
class QPushButton;
class QSplitter;
class QTreeWidget;
class QTreeWidgetItem;

namespace vh {

// One entry of the list: a heading has a name and neither key nor code
// (`heading`); an entry with a key shortcut shows the flash image.
struct MainCommandsEntry {
  QString name, key, code;
  bool heading = false;
  bool flash = false;
};

struct MainCommandsLayout {
  QString title;
  QString sideBarLabel;
  QStringList sideBarCaptions;
  // The headings in a drop-down box above the list (`cboHeadings`), else
  // in a list beside it (`List1`).
  bool headingBox = true;
  // A find line (`txtFindString`, `cmdFindString`) above the list.
  bool findLine = false;
  int buttonsPerRow = 7;
  int sideBarRowHeight = 32;
  // A single click runs a side bar row (else a double click, Enter or
  // Space).
  bool sideBarRunsOnClick = false;
  // The focus keys alternate by a flag of their own, the list first,
  // wherever the focus is; else they move it from the side bar to the
  // list and from anywhere else to the side bar.
  bool focusCycleByFlag = false;
};

// What "&Proceed" hands back: 1 with the entry's code, else 100 with its
// key-shortcut text.
struct MainCommandsChoice {
  int result = 0;
  QString text;
};
MainCommandsChoice mainCommandsChoiceOf(const QString &key, const QString &code);

class MainCommandsWindow : public QDialog {
 public:
  MainCommandsWindow(const MainCommandsLayout &layout, QWidget *parent);
  ~MainCommandsWindow() override;

  QMenuBar *menu = nullptr;
  QTreeWidget *ListView1 = nullptr;
  QComboBox *cboHeadings = nullptr;
  QListWidget *List1 = nullptr;
  QLineEdit *txtFindString = nullptr;
  QPushButton *cmdFindString = nullptr;
  QSplitter *imgSplitV = nullptr;
  QLabel *lblListBar = nullptr;
  CommandGrid *iGridListBar = nullptr;

  // A button of the window's button row, in the order added.
  QPushButton *addButton(const char *name, const QString &caption);
  // Clears the list and the headings and shows `entries` in their order;
  // the first entry and the first heading become current.
  void ShowEntries(const QList<MainCommandsEntry> &entries);
  // The index of the current entry, -1 for none.
  int currentEntry() const;
  void selectEntry(int index, QAbstractItemView::ScrollHint hint = QAbstractItemView::EnsureVisible);
  // The first entry whose name equals `heading` (letter case ignored)
  // becomes current; the list gets the focus either way.
  void SelectHeading(const QString &heading,
                     QAbstractItemView::ScrollHint hint = QAbstractItemView::EnsureVisible);
  // The next entry from `from` whose name holds `text` (letter case
  // ignored) becomes current; false when none does.
  bool SelectNextHolding(const QString &text, int from);
  // 95 % of the main window's size, centred on it.
  void CentreOnMain();
  // The splitter at `kept` pixels, at least 40 from either side; the side
  // bar's own width while none is kept.
  void ArrangePanes(int kept);
  int splitterPlace() const;
  // The list's columns in their shares of its width.
  void FitColumns();
  // Runs a side bar row (counted from 1); the row current before stays
  // current.
  void RunSideBarRow(int row);

 protected:
  // What the program adds: a side bar row's command, the folder the
  // explorer keys open, the small explorer, the window it docks beside,
  // and keys of the list of its own (true when handled).
  virtual void sideBarCommand(int row) = 0;
  virtual QString commandFolder() const = 0;
  virtual void runSmallExplorer() = 0;
  virtual QWidget *mainWindow() const;
  virtual bool listKey(QObject *watched, const KeyCode &key);

  bool eventFilter(QObject *watched, QEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;

 private:
  void switchFocus(QObject *from);
  QGridLayout *buttons_ = nullptr;
  int buttonsPerRow_ = 7;
  bool focusCycleByFlag_ = false;
  int focusFlag_ = 0;
  int placed_ = 0;
};

}  // namespace vh
