#include "file_manager/main_window/sort_dialogs.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/platform/system/object_names.h"
#include "file_manager/core/shelver_settings.h"

namespace vh::shelver {

namespace {
constexpr int kNameColumn = 0, kSizeColumn = 1, kModifiedColumn = 3;
}

int sortEntryOfColumn(int column) {
  switch (column) {
    case kNameColumn: return 0;
    case kSizeColumn: return 1;
    case kModifiedColumn: return 2;
    default: return -1;
  }
}

int sortColumnOfEntry(int entry) {
  switch (entry) {
    case 0: return kNameColumn;
    case 1: return kSizeColumn;
    case 2: return kModifiedColumn;
    default: return -1;
  }
}

frmSorting::frmSorting(ShelverSettings &settings, QWidget *parent) : QDialog(parent), settings_(settings) {
  setObjectName(QStringLiteral("frmSorting"));
  setWindowTitle(QStringLiteral("Sorting and display of files"));
  const auto list = [this](const char *name, std::initializer_list<const char *> entries, qint64 value) {
    auto *l = objectNamed(new QListWidget(this), name);
    for (const char *e : entries) l->addItem(QLatin1String(e));
    if (value >= 0 && value < l->count()) l->setCurrentRow(int(value));
    l->installEventFilter(this);
    l->setMaximumHeight(l->sizeHintForRow(0) * (l->count() + 1) + 2 * l->frameWidth());
    return l;
  };
  lstSortField = list("lstSortField", {" File name", " File size", " File date"},
                      sortEntryOfColumn(int(settings.number(line::SortColumn))));
  lstOrder = list("lstOrder", {" Ascending", " Descending"}, settings.number(line::SortOrder));
  lstDateFormat = list("lstDateFormat", {" mm/dd/yy", " dd.mm.yy"}, settings.number(line::DayFirst));
  lstTimeFormat = list("lstTimeFormat", {" AM / PM", " 24 hour"}, settings.number(line::TwentyFourHour));
  cmdApply = objectNamed(new QPushButton(QStringLiteral("&Apply"), this), "cmdApply");
  cmdCancel = objectNamed(new QPushButton(QStringLiteral("&Cancel"), this), "cmdCancel");
  auto *g = new QGridLayout(this);
  g->addWidget(lstSortField, 0, 0);
  g->addWidget(lstOrder, 0, 1);
  g->addWidget(new QLabel(QStringLiteral("Date stamp:"), this), 1, 0, 1, 2);
  g->addWidget(lstDateFormat, 2, 0);
  g->addWidget(lstTimeFormat, 2, 1);
  auto *row = new QHBoxLayout;
  row->addStretch(1);
  row->addWidget(cmdApply);
  row->addWidget(cmdCancel);
  g->addLayout(row, 3, 0, 1, 2);
  connect(cmdApply, &QPushButton::clicked, this, [this] {
    StoreChoices();
    accept();
  });
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  ApplyWindowStyle(this);
  ApplyUserFontToControls(this, 0);
}

void frmSorting::StoreChoices() {
  const int field = sortColumnOfEntry(lstSortField->currentRow());
  if (field >= 0) settings_.set(line::SortColumn, field);
  if (lstOrder->currentRow() >= 0) settings_.set(line::SortOrder, lstOrder->currentRow());
  if (lstDateFormat->currentRow() >= 0) settings_.set(line::DayFirst, lstDateFormat->currentRow());
  if (lstTimeFormat->currentRow() >= 0) settings_.set(line::TwentyFourHour, lstTimeFormat->currentRow());
}

bool frmSorting::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::KeyPress && qobject_cast<QListWidget *>(watched)) {
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      cmdApply->click();
      return true;
    }
    if (key == Qt::Key_Escape) {
      cmdCancel->click();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void frmSorting::showModal(ShelverSettings &settings, QWidget *parent) {
  frmSorting w(settings, parent);
  runModal(w);
}

frmFileAttributes::frmFileAttributes(ShelverSettings &settings, AttributeFlags &setFlags, QWidget *parent)
    : QDialog(parent), settings_(settings), setFlags_(setFlags) {
  setObjectName(QStringLiteral("frmFileAttributes"));
  setWindowTitle(QStringLiteral("File attributes"));
  const auto group = [this](const char *caption, std::array<QCheckBox **, 4> boxes, std::array<const char *, 4> names) {
    auto *frame = new QGroupBox(QLatin1String(caption), this);
    auto *v = new QVBoxLayout(frame);
    const char *const captions[] = {"&Archived files", "&Hidden files", "&System files", "&Read-only files"};
    for (int i = 0; i < 4; ++i) {
      *boxes[i] = objectNamed(new QCheckBox(QLatin1String(captions[i]), frame), names[i]);
      v->addWidget(*boxes[i]);
    }
    return frame;
  };
  QGroupBox *display = group(" File display ", {&Check1, &Check2, &Check3, &Check4}, {"Check1", "Check2", "Check3", "Check4"});
  QGroupBox *attributes =
      group(" File attributes ", {&Check21, &Check22, &Check23, &Check24}, {"Check21", "Check22", "Check23", "Check24"});
  cmdOKDisplay = objectNamed(new QPushButton(QStringLiteral("Change &display"), this), "cmdOKDisplay");
  cmdOkAttributes = objectNamed(new QPushButton(QStringLiteral("Change &file attributes"), this), "cmdOkAttributes");
  cmdOkboth = objectNamed(new QPushButton(QStringLiteral("Change &both"), this), "cmdOkboth");
  cmdCancel = objectNamed(new QPushButton(QStringLiteral("&Cancel"), this), "cmdCancel");
  auto *g = new QGridLayout(this);
  g->addWidget(display, 0, 0);
  g->addWidget(attributes, 0, 1);
  g->addWidget(cmdOKDisplay, 1, 0);
  g->addWidget(cmdOkAttributes, 1, 1);
  g->addWidget(cmdOkboth, 2, 0);
  g->addWidget(cmdCancel, 2, 1);
  const int lines[] = {line::ShowArchived, line::ShowHidden, line::ShowSystem, line::ShowReadOnly};
  QCheckBox *shown[] = {Check1, Check2, Check3, Check4};
  QCheckBox *set[] = {Check21, Check22, Check23, Check24};
  for (int i = 0; i < 4; ++i) {
    shown[i]->setChecked(settings_.flag(lines[i]));
    set[i]->setChecked(setFlags_[size_t(i)]);
  }
  connect(cmdOKDisplay, &QPushButton::clicked, this, [this] {
    StoreDisplayFilters();
    finish(0);
  });
  connect(cmdOkAttributes, &QPushButton::clicked, this, [this] {
    StoreSetFlags();
    finish(1);
  });
  connect(cmdOkboth, &QPushButton::clicked, this, [this] {
    StoreDisplayFilters();
    StoreSetFlags();
    finish(2);
  });
  connect(cmdCancel, &QPushButton::clicked, this, [this] {
    DialogResult = 0;
    reject();
  });
  ApplyWindowStyle(this);
  ApplyUserFontToControls(this, 0);
}

void frmFileAttributes::StoreDisplayFilters() {
  const int lines[] = {line::ShowArchived, line::ShowHidden, line::ShowSystem, line::ShowReadOnly};
  const QCheckBox *shown[] = {Check1, Check2, Check3, Check4};
  for (int i = 0; i < 4; ++i) settings_.setFlag(lines[i], shown[i]->isChecked());
}

void frmFileAttributes::StoreSetFlags() {
  const QCheckBox *set[] = {Check21, Check22, Check23, Check24};
  for (int i = 0; i < 4; ++i) setFlags_[size_t(i)] = set[i]->isChecked();
}

void frmFileAttributes::finish(int mode) {
  AttributeMode = mode;
  DialogResult = 1;
  accept();
}

int frmFileAttributes::showModal(ShelverSettings &settings, AttributeFlags &setFlags, int &attributeMode, QWidget *parent) {
  frmFileAttributes w(settings, setFlags, parent);
  runModal(w);
  attributeMode = w.AttributeMode;
  Host::current().DialogResult = w.DialogResult;
  return w.DialogResult;
}

}  // namespace vh::shelver
