#include "text_tool/document/toc_marker_window.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/platform/system/object_names.h"
#include "common/platform/system/positional_settings.h"
#include "text_tool/frame/workbench.h"
#include "text_tool/frame/workbench_routines.h"

namespace vh::workbench {

frmEnterToC::frmEnterToC(Workbench &wb, QWidget *parent) : QDialog(parent), wb_(wb) {
  setObjectName(QStringLiteral("frmEnterToC"));
  setWindowTitle(QStringLiteral("Table of Contents marker"));
  auto *grid = new QGridLayout(this);
  grid->addWidget(new QLabel(QStringLiteral("Level"), this), 0, 0, 1, 2);
  grid->addWidget(new QLabel(QStringLiteral("Font Size"), this), 0, 2);
  lstLevel = objectNamed(new QListWidget(this), "lstLevel");
  lstLevelAlpha = objectNamed(new QListWidget(this), "lstLevelAlpha");
  lstFontSize = objectNamed(new QListWidget(this), "lstFontSize");
  for (int i = 0; i < 6; ++i) {
    lstLevel->addItem(QStringLiteral("  ") + QChar(u'1' + i));
    lstLevelAlpha->addItem(QStringLiteral("  ") + QChar(u'a' + i));
  }
  for (const char *size : {" 6 ", " 8 ", " 9 ", " 10", " 11", " 12"}) lstFontSize->addItem(QLatin1String(size));
  for (QListWidget *l : {lstLevel, lstLevelAlpha, lstFontSize}) {
    l->setMinimumSize(150, 150);
    l->installEventFilter(this);
  }
  grid->addWidget(lstLevel, 1, 0);
  grid->addWidget(lstLevelAlpha, 1, 1);
  grid->addWidget(lstFontSize, 1, 2);

  auto *right = new QVBoxLayout;
  auto *markers = new QGridLayout;
  markers->addWidget(new QLabel(QStringLiteral("Marker"), this), 0, 0);
  txtMarker = objectNamed(new QLineEdit(wb_.settings.text(line::TocMarker), this), "txtMarker");
  markers->addWidget(txtMarker, 0, 1);
  markers->addWidget(new QLabel(QStringLiteral("Marker 2"), this), 1, 0);
  txtMarker_2 = objectNamed(new QLineEdit(wb_.settings.text(line::TocMarkerTwo), this), "txtMarker_2");
  markers->addWidget(txtMarker_2, 1, 1);
  right->addLayout(markers);
  chkUseFading = objectNamed(new QCheckBox(QStringLiteral("Use faded colouring"), this), "chkUseFading");
  chkUseLetters = objectNamed(new QCheckBox(QStringLiteral("Use letters not digits"), this), "chkUseLetters");
  chkUserMarker_2 = objectNamed(new QCheckBox(QStringLiteral("Use marker 2"), this), "chkUserMarker_2");
  for (QCheckBox *c : {chkUseFading, chkUseLetters, chkUserMarker_2}) right->addWidget(c);
  right->addWidget(new QLabel(QStringLiteral("When gatherning headings or generating a \nTable of Contents consult the following"), this));
  Option1 = objectNamed(new QRadioButton(QStringLiteral("Marker 1"), this), "Option1");
  Option2 = objectNamed(new QRadioButton(QStringLiteral("Marker 2"), this), "Option2");
  Option3 = objectNamed(new QRadioButton(QStringLiteral("Both markers"), this), "Option3");
  for (QRadioButton *o : {Option1, Option2, Option3}) right->addWidget(o);
  right->addStretch();
  grid->addLayout(right, 0, 3, 2, 1);
  auto *buttons = new QHBoxLayout;
  cmdOk = objectNamed(new QPushButton(QStringLiteral("&Enter marker"), this), "cmdOk");
  cmdCancel = objectNamed(new QPushButton(QStringLiteral("&Hide window"), this), "cmdCancel");
  buttons->addWidget(cmdOk);
  buttons->addWidget(cmdCancel);
  grid->addLayout(buttons, 2, 0, 1, 4);

  WorkbenchSettings &s = wb_.settings;
  lstLevel->setCurrentRow(0);
  lstLevelAlpha->setCurrentRow(0);
  lstFontSize->setCurrentRow(std::clamp(wb_.ChosenTocFontSizeIndex, 0, 5));
  chkUseFading->setChecked(s.number(line::TocFaded) == 1);
  chkUseLetters->setChecked(s.number(line::TocLetters) == 1);
  chkUserMarker_2->setChecked(s.number(line::UseTocMarkerTwo) == 1);
  const qint64 choice = s.number(line::TocMarkerChoice);
  if (choice == 1) Option1->setChecked(true);
  else if (choice == 2) Option2->setChecked(true);
  else if (choice == 3) Option3->setChecked(true);

  // Both level lists move together.
  connect(lstLevel, &QListWidget::currentRowChanged, lstLevelAlpha, [this](int row) { lstLevelAlpha->setCurrentRow(row); });
  connect(lstLevelAlpha, &QListWidget::currentRowChanged, lstLevel, [this](int row) { lstLevel->setCurrentRow(row); });
  const auto checkSetting = [this](QCheckBox *box, int settingLine) {
    connect(box, &QCheckBox::toggled, this, [this, settingLine](bool on) { wb_.settings.set(settingLine, on ? 1 : 0); });
  };
  checkSetting(chkUseFading, line::TocFaded);
  checkSetting(chkUseLetters, line::TocLetters);
  checkSetting(chkUserMarker_2, line::UseTocMarkerTwo);
  int value = 1;
  for (QRadioButton *o : {Option1, Option2, Option3}) {
    const int v = value++;
    connect(o, &QRadioButton::clicked, this, [this, v] { wb_.settings.set(line::TocMarkerChoice, v); });
  }
  connect(txtMarker, &QLineEdit::textChanged, this, [this](const QString &t) {
    wb_.settings.set(line::TocMarker, t.trimmed());
    wb_.settings.set(line::TocMarkerTwin, t.trimmed());
  });
  connect(txtMarker_2, &QLineEdit::textChanged, this,
          [this](const QString &t) { wb_.settings.set(line::TocMarkerTwo, t.trimmed()); });
  connect(cmdOk, &QPushButton::clicked, this, &frmEnterToC::AcceptLevel);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  for (QListWidget *l : {lstLevel, lstLevelAlpha})
    connect(l, &QListWidget::itemDoubleClicked, this, &frmEnterToC::AcceptLevel);
  SetWindowsColours(wb_, this);
}

frmMarkers::frmMarkers(Workbench &wb, QWidget *parent) : QDialog(parent), wb_(wb) {
  setObjectName(QStringLiteral("frmMarkers"));
  setWindowTitle(QStringLiteral("Comment marker"));
  auto *layout = new QVBoxLayout(this);
  auto *row = new QHBoxLayout;
  row->addWidget(new QLabel(QStringLiteral("Comment"), this));
  txtText1 = objectNamed(new QLineEdit(wb_.settings.text(line::CommentMarker), this), "txtText1");
  row->addWidget(txtText1, 1);
  layout->addLayout(row);
  for (const char *hint : {"You jump to the next comment marker by", "pressing Alt-C. For the previous marker,",
                           "press Alt-Shift-C."})
    layout->addWidget(new QLabel(QLatin1String(hint), this));
  auto *buttons = new QHBoxLayout;
  cmdOK = objectNamed(new QPushButton(QStringLiteral("&Ok"), this), "cmdOK");
  cmdCancel = objectNamed(new QPushButton(QStringLiteral("&Cancel"), this), "cmdCancel");
  buttons->addStretch(1);
  buttons->addWidget(cmdOK);
  buttons->addWidget(cmdCancel);
  layout->addLayout(buttons);
  cmdOK->setDefault(true);
  connect(cmdOK, &QPushButton::clicked, this, [this] {
    wb_.settings.set(line::CommentMarker, txtText1->text());
    accept();
  });
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  SetWindowsColours(wb_, this);
}

void frmMarkers::showModal(Workbench &wb, QWidget *parent) {
  frmMarkers w(wb, parent);
  runModal(w);
}

void frmEnterToC::showModal(Workbench &wb, QWidget *parent) {
  frmEnterToC w(wb, parent);
  runModal(w);
}

void frmEnterToC::AcceptLevel() {
  QListWidget *list = chkUseLetters->isChecked() ? lstLevelAlpha : lstLevel;
  wb_.ChosenTocLevel = list->currentItem() ? list->currentItem()->text().trimmed() : QString();
  wb_.ChosenTocFontSizeIndex = std::max(0, lstFontSize->currentRow());
  accept();
}

bool frmEnterToC::eventFilter(QObject *watched, QEvent *event) {
  if ((watched == lstLevel || watched == lstLevelAlpha) && event->type() == QEvent::KeyPress) {
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->text() == QLatin1String("-")) {
      AcceptLevel();
      return true;
    }
    if (key->key() == Qt::Key_Escape) {
      reject();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace vh::workbench
