#include "common/format_dialogs/calendar_window.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QLocale>
#include <QPushButton>
#include <QSpinBox>

#include "common/platform/system/object_names.h"

namespace vh {

frmMonthCalendar::frmMonthCalendar(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmCalendar"));
  setWindowTitle(QStringLiteral("Calendar"));
  calendar = objectNamed(new QCalendarWidget(this), "Calendar1");
  calendar->setNavigationBarVisible(false);
  calendar->setGridVisible(true);
  cboMonth = objectNamed(new QComboBox(this), "cboMonth");
  const QLocale english(QLocale::English);
  for (int m = 1; m <= 12; ++m) cboMonth->addItem(english.standaloneMonthName(m));
  spnYear = objectNamed(new QSpinBox(this), "spnYear");
  spnYear->setRange(1753, 9999);
  cmdClose = objectNamed(new QPushButton(QStringLiteral("&Close"), this), "cmdClose");
  const QDate today = QDate::currentDate();
  cboMonth->setCurrentIndex(today.month() - 1);
  spnYear->setValue(today.year());
  auto *grid = new QGridLayout(this);
  grid->addWidget(cboMonth, 0, 0);
  grid->addWidget(spnYear, 0, 1);
  grid->addWidget(calendar, 1, 0, 1, 2);
  grid->addWidget(cmdClose, 2, 1);
  auto go = [this] { calendar->setCurrentPage(spnYear->value(), cboMonth->currentIndex() + 1); };
  connect(cboMonth, &QComboBox::currentIndexChanged, this, go);
  connect(spnYear, &QSpinBox::valueChanged, this, go);
  connect(calendar, &QCalendarWidget::currentPageChanged, this, [this](int year, int month) {
    cboMonth->setCurrentIndex(month - 1);
    spnYear->setValue(year);
  });
  connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
}

void frmMonthCalendar::showModal(QWidget *parent) {
  frmMonthCalendar window(parent);
  runModal(window);
}

}  // namespace vh
