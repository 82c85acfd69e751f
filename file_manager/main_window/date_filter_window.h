#pragma once
// The date filter of the main file list, frmDateFilter ("Set date filter
// for listing", Ctrl+Shift+F5): the day, the filter switched on and off,
// the folder's files of that day in a list of their own and their
// selection in the main list; and the month calendar frmCalendar, which the
// backup window uses for its own date filter.

#include <QDate>
#include <QDialog>
#include <QHash>
#include <QList>
#include <QString>
#include <optional>

#include "common/core/directory_lister.h"
#include "common/platform/system/modal_driver.h"

class QCalendarWidget;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;

namespace vh::shelver {

class frmFileManager;
class ShelverSettings;

// 1 to 12 for "January" .. "December" (exactly so), 0 for any other text.
int monthForFilter(const QString &monthName);
// The day as yyyymmdd from the year, month number and day texts; a month
// of 0 gives a day that no file reaches.
int filterDay(int year, int month, int day);
// The rows dated on or after the day, or before it with `before`, in their
// order.
QList<FileRow> rowsOfFilterDay(const QList<FileRow> &rows, int day, bool before);

class frmDateFilter : public QDialog {
  Q_OBJECT
 public:
  explicit frmDateFilter(frmFileManager &main);
  static int GetMonthForFilter(const QString &monthName) { return monthForFilter(monthName); }
  int GetMonthForFilter() const;

  QListWidget *lstFiles;
  QGroupBox *Frame2;
  QComboBox *lstDays, *lstMonths, *lstYears, *txtSearchSpec;
  QCheckBox *chkDateDirection, *chkRemoveSelectionFirst, *chkUseCheckBoxesForSelection;
  QLabel *lblYesNo, *imgYes, *imgNo, *lblFiletotal, *lblMatchingFiles, *lblSelectedFiles;
  QLineEdit *txtFileName, *txtFileDetails;
  QPushButton *cmdApply, *cmdOk, *cmdRefresh, *cmdSelectAll, *cmdDeselectAll, *cmdInfoAll, *cmdInfoOne, *cmdViewFile,
      *cmdScanner, *cmdExplorer, *cmdRecycle, *cmdCancel;

  // The folder File1 lists and the rows it holds under the window's pattern.
  QString File1Path;
  QList<FileRow> File1;

  void FillFileList();
  void ShowCurrentFile();
  void ApplyFilterState(int toggle);
  void SelectOnMainLevel();
  void InfoOnSelectedFiles();
  void InfoOnCurrentFile();
  void ViewFile();

 protected:
  void showEvent(QShowEvent *event) override;
  void closeEvent(QCloseEvent *event) override;
  // Escape closes it as "&Close" does: the question about the filter and
  // the keeping of its day and place come first.
  void reject() override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  int dayOfBoxes() const;
  // A row whose name cannot reach its file is taken by no command: said.
  bool refusedUnreachable(int row);
  frmFileManager &main_;
  int loading_ = 1;
  bool closing_ = false;
};

// A month calendar: "Accept" hands the day back (and, given the settings,
// keeps the month name, day and year on lines 19, 21 and 22); "Exit"
// nothing.  DialogResult is 1 after Accept, 0 otherwise.
class frmCalendar : public QDialog, public ModalDriver<frmCalendar> {
  Q_OBJECT
 public:
  explicit frmCalendar(const QDate &shown, ShelverSettings *settings = nullptr, QWidget *parent = nullptr);
  static std::optional<QDate> choose(const QDate &shown, QWidget *parent = nullptr, ShelverSettings *settings = nullptr);
  QComboBox *cmbYear, *cmbMonth;
  QCalendarWidget *stCalendar1;
  QPushButton *cmdAccept, *cmdExit;
  QMenu *mnuMarkings;
  int DialogResult = 0;
  bool MarkingsChanged = false;
  // Type 1 to 4 set (mark) or cleared on the selected day.
  void Mark(int type, bool on);
  int markingOf(const QDate &day) const;
  void Accept();
  void ShowCaption();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  ShelverSettings *settings_;
  QHash<QDate, int> markings_;
};

}  // namespace vh::shelver
