#pragma once
// frmFullScreen, the one-record form of the database programs: a label and
// a box per field in a scrolling field area (a table of many fields keeps
// every row within reach), a list of all records by their first field, the
// status line, a find box and the record buttons.  It reads and edits the
// records of the TableSource its caller's grid is bound to; the caller
// rebinds its grid when the form has closed.

#include <QDialog>
#include <QList>
#include <QString>
#include <functional>

#include "common/core/window_placement.h"
#include "common/platform/system/modal_driver.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollArea;
class QWidget;

namespace vh {

class TableSource;

// The entry of the first-field list of a record: its first field's value
// ("! Empty" when it has no text), 12 blanks and the record number with
// one leading blank.
QString firstFieldListEntry(const QString &firstValue, int number);
// The record number an entry of the list ends with; 0 when none.
int numberOfFirstFieldListEntry(const QString &entry);
// The first row from `fromRow` on (0-based) in which a field's value holds
// `text` (case-sensitive); -1 when none or the text is empty.
int findRecordFrom(const TableSource &source, int fromRow, const QString &text);
// What "C&opy" puts on the clipboard: the record's non-empty values, text
// fields as they are, the others without leading blanks, each followed by
// CR LF.
QString recordCopyText(const TableSource &source, int row);

class frmFullScreen : public QDialog, public ModalDriver<frmFullScreen> {
 public:
  struct Services {
    std::function<void()> showInfo;         // "&Info on db." and F9
    std::function<void()> showContextHelp;  // F1 in a field box
    // The box of a search that finds nothing; empty: the search text named.
    QString noFindText;
    // Given: the "Field &names" button hides and shows the field names, the
    // choice kept here (0 shown, 1200 hidden) for later openings.
    int *namesHidden = nullptr;
    // The record list sorted by its lines, the first line's record shown
    // on opening; else in table order.
    bool sortedList = false;
    // The database editor's captions: "End of &list", "&Copy", "&Main
    // level", and no "&Info on db." button (F9 still shows it).
    bool editorCaptions = false;
    // Given: a "&Text" button above the exit one opens the notes window,
    // modal over the form it is given.
    std::function<void(QWidget *form)> showText;
  };
  frmFullScreen(TableSource &source, const QString &caption, Services services, QWidget *parent = nullptr);
  // Opens the form at `place` (twips; all zero for a first opening) and
  // gives back where it stood when it closed.
  static void showModal(TableSource &source, const QString &caption, Services services, TwipsRect &place,
                        QWidget *parent = nullptr);

  QListWidget *lstFirstFieldName;
  QScrollArea *picFields;
  QList<QLabel *> lblFieldName;
  QList<QLineEdit *> txtFieldData;
  QLabel *lblStatus;
  QLineEdit *txtFindString;
  QPushButton *cmdAdd, *cmdEdit, *cmdUpdate, *cmdDelete, *cmdPrevious, *cmdNext, *cmdFirst, *cmdLast, *cmdInfo,
      *cmdCopy, *cmdFind, *cmdExit;
  QPushButton *cmdHideNames = nullptr;  // only with Services::namesHidden
  QPushButton *cmdText = nullptr;       // only with Services::showText

  // 1-based; 0 while the table holds no record.
  int CurrentRecord = 0;
  int RecordCount = 0;
  int AddedRecords = 0;
  bool Changed = false;  // a box was typed into since the record was shown

  void ShowCurrentRecord();
  void FillFirstFieldList();
  void GoToRecordNumber(int number);
  void GoToFirstRecord();
  void GoToPreviousRecord();
  void GoToNextRecord();
  void GoToLastRecord();
  void StartEdit();
  // Saves a changed record; false (after telling why) when it could not be,
  // and the typed values stay in their boxes.
  bool Update();
  void Add();
  void Delete();
  void Copy();
  // "&Find": moves on from the current record; does not wrap.
  void Find();
  void FocusField(int index);
  void ToggleFieldNames();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  // Leaving the form saves a changed record first; one the table cannot
  // take keeps the form open with its values.
  void done(int result) override;

 private:
  void buildFields();
  void setButtonsForTable();
  bool fieldKey(int index, int key, Qt::KeyboardModifiers modifiers);
  void clearDataFields();
  void applyNamesRule();
  void selectListLineOf(int number);
  TableSource &source_;
  Services services_;
  // Where the next find starts (0-based row); past the last row after a
  // find found nothing more, until a move command places it again.
  int findFrom_ = 0;
  bool showing_ = false;
};

}  // namespace vh
