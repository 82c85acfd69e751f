#pragma once
// frmFileDate, "Set date stamp for n selected files": the day the file
// dialog's date stamp gives the selected files.  The caller sets the host
// value "FileStampCount" and DialogResult 0; "&Proceed" leaves the day in
// "FileStampDate" ("mm/dd/yyyy") and DialogResult 1.  A day the month does
// not have (31 February) is refused with a message and the window stays.

#include <QDate>
#include <QDialog>
#include <QStringList>
#include <optional>


#include "common/platform/system/modal_driver.h"

class QComboBox;
class QGroupBox;
class QPushButton;

namespace vh {

class frmFileDate : public QDialog, public ModalDriver<frmFileDate> {
 public:
  explicit frmFileDate(QWidget *parent = nullptr, const QDate &today = QDate::currentDate());
  static void showModal(QWidget *parent = nullptr);

  QGroupBox *frmDateFilter;
  QComboBox *lstMonths, *lstDays, *lstYears;
  QPushButton *cmdProceed, *cmdCancel;

  void Proceed();
  void CancelChoice();
  // The day the three lists name (invalid for an impossible one).
  QDate chosenDay() const;
};

// The date stamp of a file window: the day asked with frmFileDate (which
// shows how many files), then each file of the folder given that day as
// its last-write date at the time of day; the files' own times are set,
// the system clock is never touched.  nullopt when the window was
// cancelled.
struct FileStampRun {
  QString stamp;  // "mm/dd/yyyy" as the window left it
  int stamped = 0;
  QStringList failures;  // "name: reason"
};
std::optional<FileStampRun> askAndStampFiles(QWidget *parent, const QString &folder, const QStringList &names);

// The window for `names` of `folder` (the caller has made sure there is at
// least one), then each file takes the chosen day at the present time of
// day, its contents untouched; the files that kept their dates are named.
// True when the window was accepted (the caller lists the folder again).
bool StampFileDatesThroughWindow(const QString &folder, const QStringList &names, QWidget *parent = nullptr);

}  // namespace vh
