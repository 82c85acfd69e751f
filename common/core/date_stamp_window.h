#pragma once
// frmDateType: how today's date (or a day chosen on the calendars) and the
// time now are written, handed back to the window that opened it.
//
// Host values: "DateFormatIndex" and "TimeFormatIndex" (the forms chosen
// last, -1 none; kept through keepValue so a program that binds them keeps
// them between runs), "DateStampText" (the result), DialogResult (1 after
// "&Accept", 0 otherwise).  "Cloc&k" opens the host's clock window.  The
// window's place is kept in "DateWindow.Top" and ".Left" where a program
// binds them.

#include <QDate>
#include <QDialog>
#include <QStringList>
#include <QTime>

#include "common/platform/system/modal_driver.h"

class QCalendarWidget;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace vh {

// "January" .. "December"; "" for any other number.
QString MonthAsString(int month);
// The seven date forms and the four time forms, in list order.
QStringList dateForms(const QDate &date);
QStringList timeForms(const QTime &time);

class frmDateType : public QDialog, public ModalDriver<frmDateType> {
 public:
  explicit frmDateType(QWidget *parent = nullptr);
  static void showModal(QWidget *parent = nullptr);
  // With one calendar (VH_Vault's form): the month and year boxes only
  // turn its page, choosing no day, and there is no second calendar.
  frmDateType(QWidget *parent, bool oneCalendar);
  static void showModal(QWidget *parent, bool oneCalendar);
  // The window shown for a text to insert: the date text chosen, empty
  // when none was accepted.
  static QString chooseText(QWidget *parent);
  bool OneCalendar = false;

  QListWidget *lstDate, *lstTime;
  QPushButton *cmdDate, *cmdTime, *cmdDateAndTime, *cmdAccept, *cmdCancel, *cmdClip, *cmdClock;
  QPushButton *cmdPreviousMonth, *cmdNextMonth;
  QLineEdit *txtLinetoClip;
  QLabel *lblToday, *lblMonthOne, *lblMonthTwo;
  QCalendarWidget *stCalendar1, *stCalendar2;
  QComboBox *cmbMonth, *cmbYear;

  // 0 the date, 1 date and time, 2 the time.
  int ResultKind = 0;
  void FillDateFormats(const QDate &date);
  void BuildDateTimeText();
  void SetUpCalendars();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void done(int result) override;
};

}  // namespace vh
