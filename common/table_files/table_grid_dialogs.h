#pragma once
// Two small dialogs of the table grids (the text database program's table
// window and the word processor's table grid): the new name of the current
// column and the number of rows to add.  Each reports its outcome in its
// own members; the caller turns it into its dialog result.

#include <QDialog>
#include <QString>
#include <functional>

#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class QTreeWidget;

namespace vh {

// The small table dialogs' layout: their frame above a row of a default
// button (`proceedCaption`) and "&Cancel" on the right.
void layOutFrameAndButtons(QDialog *dialog, QWidget *frame, QPushButton *&proceed, QPushButton *&cancel,
                           const QString &proceedCaption = QStringLiteral("&Proceed"));

// frmTxtDbColName " Alter name of current column ": Enter accepts, Escape
// rejects.
class frmTxtDbColName : public QDialog, public ModalDriver<frmTxtDbColName> {
 public:
  explicit frmTxtDbColName(const QString &oldName, QWidget *parent = nullptr);
  // 1 with the new name (and the caret position plus one) after "A&ccept",
  // 0 after "Re&ject" or closing.
  struct Result {
    int status = 0;
    QString name;
    int caret = 0;
  };
  static Result ask(const QString &oldName, QWidget *parent = nullptr);

  QLabel *lblOldName;
  QLineEdit *txtNewColumnName;
  QPushButton *cmdColAccept, *cmdColReject;
  void cmdColAccept_Click();
  void cmdColReject_Click();
  Result result;

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
};

// frmTxtDbAddRows " Add rows to text database ": twelve counts, "  2"
// chosen when it opens.
class frmTxtDbAddRows : public QDialog, public ModalDriver<frmTxtDbAddRows> {
 public:
  explicit frmTxtDbAddRows(QWidget *parent = nullptr);
  // The chosen count after "&Proceed", 0 after "&Cancel" or closing.
  static int ask(QWidget *parent = nullptr);

  QListWidget *List1;
  QPushButton *cmdProceed, *cmdCancel;
  void cmdProceed_Click();
  int status = 0;
};

// The entries of the add-rows list: "  1" ... " 12".
QString addRowsEntry(int count);

// frmChooseRange "Choose range for pending operation": all rows of the
// table, or only the ticked ones.  The ticked-rows value is the caller's
// (1 in the text database program, 2 in the word processor's grid).
class frmChooseRange : public QDialog, public ModalDriver<frmChooseRange> {
 public:
  frmChooseRange(int keptChoice, int tickedValue, QWidget *parent = nullptr);
  struct Result {
    int status = 0;        // 1 "&Proceed", 0 cancelled or closed
    int rangeChoice = -1;  // 0 all rows, the ticked-rows value, -1 cancelled
  };
  // `keptChoice` opens the window and takes the choice "&Proceed" confirms.
  static Result ask(int &keptChoice, int tickedValue, QWidget *parent = nullptr);

  QRadioButton *Option1, *Option2;
  QPushButton *cmdProceed, *cmdCancel;
  void cmdProceed_Click();
  void cmdCancel_Click();
  Result result;
  int keptChoice;

 private:
  int tickedValue_;
};

// The row colours of the table grids: nine pairs of back and fore colour
// (Windows colour values), the first two on the table's own background.
struct RowColourPair {
  long back = 0;
  long fore = 0;
};
// Entry 0 to 8 of the row-colour list; `tableBack` for entries 0 and 1.
RowColourPair rowColourOfEntry(int entry, long tableBack);
// The pair of a colour key (1 to 9): the list's, except yellow (65535).
RowColourPair rowColourOfKey(int key, long tableBack);

// frmRowColour "Set colour for checked items in list": a row colour for
// the current row, the rows of a colour ticked, the rows filtered to a
// style, and the current row's style toggled while the window stays open.
class frmRowColour : public QDialog, public ModalDriver<frmRowColour> {
 public:
  // What the window keeps while the program runs: the entry chosen last
  // and "Remove all checks in grid first".
  struct Kept {
    int lastEntry = 0;
    bool removeChecksFirst = false;
  };
  // The style toggles: 1 italic, 2 bold, 3 strikethrough, on the caller's
  // current row.
  using StyleToggle = std::function<void(int style)>;
  frmRowColour(long tableBack, Kept &kept, StyleToggle toggle, QWidget *parent = nullptr);
  struct Result {
    int status = 0;  // 1 row colour, 2 select rows, 4 filter, 5 remove filter, 0 cancelled
    RowColourPair colours;
    int filterAttribute = 0;  // 1 italic, 2 bold, 3 strikethrough
  };
  static Result ask(long tableBack, Kept &kept, StyleToggle toggle, QWidget *parent = nullptr);

  QListWidget *lstColourOptions;
  QPlainTextEdit *Text1;
  QCheckBox *chkRemoveChecksAtstart;
  QRadioButton *optItalic, *optBold, *optStrikethrough;
  QPushButton *cmdAccept, *cmdSelect, *cmdCancel, *cmdFilter, *cmdRemoveFilter, *cmdItalic, *cmdBold,
      *cmdStrikethrough;
  void TakeChosenColours();
  void cmdAccept_Click();
  void cmdSelect_Click();
  void cmdFilter_Click();
  void cmdRemoveFilter_Click();
  Result result;

 private:
  long tableBack_;
  Kept &kept_;
};

class Grid;

// The find-and-replace window of the table grids ("Find and Replace"): one
// find step after the grid's current cell at a time, and with "&Replace"
// the first occurrence in the cell found replaced.  The window works on
// the grid the caller names at each step (the active table's).
struct GridFindValues {
  QString findText, replaceText;
  int ignoreCase = 0;  // 1: "&Case sensitive search" unticked
};
class frmTableFindReplace : public QDialog, public ModalDriver<frmTableFindReplace> {
 public:
  // mode 1 find only (the replacement greyed), 2 find and replace.
  // `altered` runs after a replacement.
  frmTableFindReplace(GridFindValues &values, int mode, std::function<Grid *()> activeGrid,
                      std::function<void()> altered, QWidget *parent = nullptr);
  static void show(GridFindValues &values, int mode, std::function<Grid *()> activeGrid,
                   std::function<void()> altered, QWidget *parent = nullptr);

  QLineEdit *Text1, *Text2;
  QCheckBox *Check1;
  QPushButton *cmdFindButton, *cmdReplaceButton, *cmdTextTop, *cmdSwitch, *cmdCancel;
  // One step: 0 find, 1 find and replace.
  void FindReplaceStep(int replace);
  void cmdTextTop_Click();
  void cmdSwitch_Click();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void done(int result) override;

 private:
  GridFindValues &values_;
  std::function<Grid *()> activeGrid_;
  std::function<void()> altered_;
};

// "No (further) find for string: " and the text.
QString noFurtherGridFindText(const QString &text);

// frmDesignTable "Devise columns for new table": up to 24 column labels
// in a list of 24 numbered entries; "&Make table" hands over the labels
// given, in list order.
class frmDesignTable : public QDialog, public ModalDriver<frmDesignTable> {
 public:
  explicit frmDesignTable(QWidget *parent = nullptr);
  // The labels, empty when the window was cancelled or closed.
  static QStringList ask(QWidget *parent = nullptr);

  QTreeWidget *ListView1;
  QLineEdit *txtColumnName;
  QPushButton *cmdMake, *cmdAssign, *cmdDeleteEntry, *cmdAutoLabel, *cmdCancel;
  QToolButton *Image2, *Image1;  // move up, move down
  void cmdMake_Click();
  void cmdAssign_Click();
  void cmdDeleteEntry_Click();
  void cmdAutoLabel_Click();
  // -1 up, +1 down.
  void moveEntry(int step);
  QStringList labels;

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void showEvent(QShowEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;
};

}  // namespace vh
