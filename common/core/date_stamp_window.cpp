#include "common/core/date_stamp_window.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/window_placement.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/vb_format.h"

namespace vh {

namespace {

const QString kDateFormatIndex = QStringLiteral("DateFormatIndex");
const QString kTimeFormatIndex = QStringLiteral("TimeFormatIndex");
const QString kDateStampText = QStringLiteral("DateStampText");

}  // namespace

QString MonthAsString(int month) {
  static const char *const names[] = {"January", "February", "March",     "April",   "May",      "June",
                                      "July",    "August",   "September", "October", "November", "December"};
  return month >= 1 && month <= 12 ? QLatin1String(names[month - 1]) : QString();
}

QStringList dateForms(const QDate &date) {
  QStringList forms;
  for (const char *p : {"dddd, d mmmm yyyy", "ddd, d mmm yyyy", "d mmmm yyyy", "mm/dd/yy", "mm/dd/yyyy", "dd.mm.yy",
                        "dd.mm.yyyy"})
    forms << formatDate(date, QLatin1String(p));
  return forms;
}

QStringList timeForms(const QTime &time) {
  QStringList forms;
  for (const char *p : {"hh:mm:ss AMPM", "hh:mm AMPM", "hh:mm:ss", "hh:mm"}) forms << formatTime(time, QLatin1String(p));
  return forms;
}

frmDateType::frmDateType(QWidget *parent) : frmDateType(parent, false) {}

frmDateType::frmDateType(QWidget *parent, bool oneCalendar) : QDialog(parent), OneCalendar(oneCalendar) {
  setObjectName(QStringLiteral("frmDateType"));
  Host &h = Host::current();
  auto button = [this](const char *name, const QString &caption) {
    auto *b = objectNamed(new QPushButton(caption, this), name);
    b->setAutoDefault(false);
    return b;
  };
  lstDate = objectNamed(new QListWidget(this), "lstDate");
  lstTime = objectNamed(new QListWidget(this), "lstTime");
  cmdDate = button("cmdDate", QStringLiteral("&Date"));
  cmdTime = button("cmdTime", QStringLiteral("&Time"));
  cmdDateAndTime = button("cmdDateAndTime", QStringLiteral("Date+Ti&me"));
  cmdAccept = button("cmdAccept", QStringLiteral("&Accept"));
  cmdCancel = button("cmdCancel", QStringLiteral("E&xit"));
  cmdClip = button("cmdClip", QStringLiteral("&Clip"));
  cmdClock = button("cmdClock", QStringLiteral("Cloc&k"));
  txtLinetoClip = objectNamed(new QLineEdit(this), "txtLinetoClip");
  lblToday = objectNamed(new QLabel(this), "lblToday");
  lblMonthOne = objectNamed(new QLabel(this), "lblMonthOne");
  lblMonthTwo = objectNamed(new QLabel(this), "lblMonthTwo");
  stCalendar1 = objectNamed(new QCalendarWidget(this), "stCalendar1");
  stCalendar2 = objectNamed(new QCalendarWidget(this), "stCalendar2");
  for (QCalendarWidget *c : {stCalendar1, stCalendar2}) {
    c->setNavigationBarVisible(false);
    c->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
  }
  cmbMonth = objectNamed(new QComboBox(this), "cmbMonth");
  cmbYear = objectNamed(new QComboBox(this), "cmbYear");
  cmdPreviousMonth = objectNamed(new QPushButton(style()->standardIcon(QStyle::SP_ArrowLeft), QString(), this), "cmdPreviousMonth");
  cmdNextMonth = objectNamed(new QPushButton(style()->standardIcon(QStyle::SP_ArrowRight), QString(), this), "cmdNextMonth");

  auto *months = new QHBoxLayout;
  months->addWidget(cmdPreviousMonth);
  months->addWidget(cmbMonth);
  months->addWidget(cmbYear);
  months->addWidget(cmdNextMonth);
  months->addStretch();
  auto *calendars = new QGridLayout;
  calendars->addWidget(lblMonthOne, 0, 0);
  calendars->addWidget(lblMonthTwo, 0, 1);
  calendars->addWidget(stCalendar1, 1, 0);
  calendars->addWidget(stCalendar2, 1, 1);
  auto *lists = new QHBoxLayout;
  lists->addWidget(lstDate, 3);
  lists->addWidget(lstTime, 2);
  auto *buttons = new QHBoxLayout;
  for (QPushButton *b : {cmdDate, cmdTime, cmdDateAndTime, cmdClip, cmdClock}) buttons->addWidget(b);
  buttons->addStretch();
  buttons->addWidget(cmdAccept);
  buttons->addWidget(cmdCancel);
  auto *today = new QHBoxLayout;
  today->addWidget(new QLabel(QStringLiteral("Today :"), this));
  today->addWidget(lblToday, 1);
  auto *layout = new QVBoxLayout(this);
  layout->addLayout(months);
  layout->addLayout(calendars);
  layout->addLayout(today);
  layout->addLayout(lists);
  layout->addWidget(txtLinetoClip);
  layout->addLayout(buttons);

  const QDate now = QDate::currentDate();
  FillDateFormats(now);
  lstTime->addItems(timeForms(QTime::currentTime()));
  const int dateIndex = h.keptValue(kDateFormatIndex, -1).toInt();
  const int timeIndex = h.keptValue(kTimeFormatIndex, -1).toInt();
  if (dateIndex >= 0 && dateIndex < lstDate->count()) lstDate->setCurrentRow(dateIndex);
  if (timeIndex >= 0 && timeIndex < lstTime->count()) lstTime->setCurrentRow(timeIndex);
  h.DialogResult = 0;
  ResultKind = 0;
  for (int y = now.year() - 6; y <= now.year() + 6; ++y) cmbYear->addItem(QString::number(y));
  for (int m = 1; m <= 12; ++m) cmbMonth->addItem(MonthAsString(m));
  cmbYear->setCurrentIndex(6);
  cmbMonth->setCurrentIndex(now.month() - 1);
  const QString todayText = formatDate(now, QStringLiteral("dddd, d mmmm yyyy"));
  setWindowTitle(QStringLiteral("Today: ") + todayText);
  lblToday->setText(todayText);
  stCalendar1->setSelectedDate(now);
  SetUpCalendars();

  if (OneCalendar) {
    stCalendar2->hide();
    lblMonthTwo->hide();
  }
  connect(cmbMonth, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (OneCalendar) {
      stCalendar1->setCurrentPage(cmbYear->currentText().toInt(), index + 1);
      lblMonthOne->setText(MonthAsString(index + 1));
      return;
    }
    const QDate shown = stCalendar1->selectedDate();
    stCalendar1->setSelectedDate(QDate(shown.year(), index + 1, 1));
    SetUpCalendars();
  });
  connect(cmbYear, &QComboBox::currentIndexChanged, this, [this] {
    if (OneCalendar) {
      stCalendar1->setCurrentPage(cmbYear->currentText().toInt(), cmbMonth->currentIndex() + 1);
      return;
    }
    const QDate shown = stCalendar1->selectedDate();
    stCalendar1->setSelectedDate(QDate(cmbYear->currentText().toInt(), shown.month(), 1));
    SetUpCalendars();
  });
  connect(cmdPreviousMonth, &QPushButton::clicked, this, [this] {
    if (cmbMonth->currentIndex() > 0) cmbMonth->setCurrentIndex(cmbMonth->currentIndex() - 1);
  });
  connect(cmdNextMonth, &QPushButton::clicked, this, [this] {
    if (cmbMonth->currentIndex() < 11) cmbMonth->setCurrentIndex(cmbMonth->currentIndex() + 1);
  });
  connect(stCalendar1, &QCalendarWidget::clicked, this, [this](const QDate &d) { FillDateFormats(d); });
  connect(stCalendar2, &QCalendarWidget::clicked, this, [this](const QDate &d) { FillDateFormats(d); });
  auto build = [this](int kind) {
    ResultKind = kind;
    BuildDateTimeText();
  };
  connect(cmdDate, &QPushButton::clicked, this, [this, build] {
    build(0);
    cmdAccept->setDefault(true);
  });
  connect(cmdTime, &QPushButton::clicked, this, [build] { build(2); });
  connect(cmdDateAndTime, &QPushButton::clicked, this, [build] { build(1); });
  connect(lstDate, &QListWidget::itemDoubleClicked, this, [build] { build(0); });
  connect(lstTime, &QListWidget::itemDoubleClicked, this, [build] { build(2); });
  connect(cmdAccept, &QPushButton::clicked, this, [this] {
    // What is chosen now goes back, never the text of an earlier opening
    // or of the day shown before another was clicked.
    BuildDateTimeText();
    Host::current().DialogResult = 1;
    accept();
  });
  connect(cmdCancel, &QPushButton::clicked, this, [this] {
    Host::current().DialogResult = 0;
    reject();
  });
  connect(cmdClip, &QPushButton::clicked, this, [this] {
    QApplication::clipboard()->clear();
    QApplication::clipboard()->setText(txtLinetoClip->text());
    msgBox(QStringLiteral("Text line deposited in Windows clipboard.\t"), mb::OkOnly | mb::Information);
  });
  connect(cmdClock, &QPushButton::clicked, this, [] { Host::current().showClock(); });
  lstDate->installEventFilter(this);
  lstTime->installEventFilter(this);
  ApplyUserFontToControls(this, 0);
  ApplyWindowStyle(this);
  // A program that keeps the window's place binds its two settings.
  if (h.hasSetting(QStringLiteral("DateWindow.Top"))) {
    adjustSize();
    TwipsRect r = placementOf(this);
    const int top = h.setting(QStringLiteral("DateWindow.Top"), 0).toInt();
    const int left = h.setting(QStringLiteral("DateWindow.Left"), 0).toInt();
    if (top > 0 || left > 0) {
      r.top = top;
      r.left = left;
      applyPlacement(this, r);
    }
    if (QWidget *main = h.mainWindow()) FitFormIntoWorkArea(main, this);
  }
}

void frmDateType::done(int result) {
  const TwipsRect r = placementOf(this);
  Host::current().setSetting(QStringLiteral("DateWindow.Top"), r.top);
  Host::current().setSetting(QStringLiteral("DateWindow.Left"), r.left);
  QDialog::done(result);
}

void frmDateType::showModal(QWidget *parent) { showModal(parent, false); }

void frmDateType::showModal(QWidget *parent, bool oneCalendar) {
  frmDateType window(parent, oneCalendar);
  runModal(window);
}

QString frmDateType::chooseText(QWidget *parent) {
  Host &h = Host::current();
  h.DialogResult = 0;
  showModal(parent);
  const bool accepted = h.DialogResult == 1;
  h.DialogResult = 0;
  return accepted ? h.value(kDateStampText).toString() : QString();
}

void frmDateType::FillDateFormats(const QDate &date) {
  lstDate->clear();
  lstDate->addItems(dateForms(date));
  lstDate->setCurrentRow(0);
  if (lstTime->currentRow() < 0 && lstTime->count() > 0) lstTime->setCurrentRow(0);
}

void frmDateType::SetUpCalendars() {
  const QDate shown = stCalendar1->selectedDate();
  const int day = shown.month() == QDate::currentDate().month()
                      ? std::min(QDate::currentDate().day(), QDate(shown.year(), shown.month(), 1).daysInMonth())
                      : 1;
  stCalendar1->setSelectedDate(QDate(shown.year(), shown.month(), day));
  stCalendar1->setCurrentPage(shown.year(), shown.month());
  const QDate next = shown.month() == 12 ? QDate(shown.year() + 1, 1, 1) : QDate(shown.year(), shown.month() + 1, 1);
  stCalendar2->setSelectedDate(next);
  stCalendar2->setCurrentPage(next.year(), next.month());
  lblMonthOne->setText(MonthAsString(shown.month()));
  lblMonthTwo->setText(MonthAsString(next.month()));
}

void frmDateType::BuildDateTimeText() {
  if (lstDate->currentRow() < 0) lstDate->setCurrentRow(0);
  if (lstTime->currentRow() < 0) lstTime->setCurrentRow(0);
  Host &h = Host::current();
  h.keepValue(kDateFormatIndex, lstDate->currentRow());
  h.keepValue(kTimeFormatIndex, lstTime->currentRow());
  const QString date = lstDate->currentItem()->text(), time = lstTime->currentItem()->text();
  const QString text = ResultKind == 0 ? date : ResultKind == 1 ? date + QStringLiteral("; ") + time : time;
  h.setValue(kDateStampText, text);
  txtLinetoClip->setText(text);
}

bool frmDateType::eventFilter(QObject *watched, QEvent *event) {
  if ((watched == lstDate || watched == lstTime) && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key == Qt::Key_Escape) {
      reject();
      return true;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      ResultKind = watched == lstDate ? 0 : 2;
      BuildDateTimeText();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace vh
