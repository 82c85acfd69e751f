#include "text_tool/document/marking_windows.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "text_tool/frame/document_window.h"
#include "text_tool/frame/workbench.h"
#include "text_tool/frame/workbench_routines.h"

namespace vh::workbench {

namespace {

// A colour chosen in the colour dialog; black (0) and a cancel leave it.
bool chooseNonBlack(QWidget *owner, long &colour) {
  const long chosen = PickColour(owner, true, colour);
  if (chosen <= 0) return false;
  colour = chosen;
  return true;
}

void paintLabel(QLabel *label, long colour) {
  label->setAutoFillBackground(true);
  QPalette p = label->palette();
  p.setColor(QPalette::Window, colourFromValue(colour));
  label->setPalette(p);
}

void paintText(QLineEdit *box, long colour) {
  QPalette p = box->palette();
  p.setColor(QPalette::Text, colourFromValue(colour));
  box->setPalette(p);
}

}  // namespace

frmTrackChanges::frmTrackChanges(Workbench &wb, QWidget *parent) : QDialog(parent), wb_(wb) {
  setObjectName(QStringLiteral("frmTrackChanges"));
  setWindowTitle(QStringLiteral("Settings for tracking changes in texts"));
  auto *layout = new QVBoxLayout(this);
  chkTrackChanges =
      objectNamed(new QCheckBox(QStringLiteral("&Track editing changes to text"), this), "chkTrackChanges");
  layout->addWidget(chkTrackChanges);
  auto *grid = new QGridLayout;
  cmdInsertionColour = objectNamed(new QPushButton(QStringLiteral("&Insertion colour"), this), "cmdInsertionColour");
  cmdDeletionColour = objectNamed(new QPushButton(QStringLiteral("&Deletion colour"), this), "cmdDeletionColour");
  cmdNormalColour = objectNamed(new QPushButton(QStringLiteral("&Normal colour"), this), "cmdNormalColour");
  lblInsertionColour = objectNamed(new QLabel(this), "lblInsertionColour");
  lblDeletionColour = objectNamed(new QLabel(this), "lblDeletionColour");
  lblNormalColour = objectNamed(new QLabel(this), "lblNormalColour");
  cmdAssignInsertionColour = objectNamed(
      new QPushButton(QStringLiteral("&Assign insertion colour to selection"), this), "cmdAssignInsertionColour");
  cmdAssignDeletionColour = objectNamed(
      new QPushButton(QStringLiteral("Assign deletion colo&ur to selection"), this), "cmdAssignDeletionColour");
  cmdAssignNormalColour = objectNamed(new QPushButton(QStringLiteral("Assign nor&mal colour to selection"), this),
                                      "cmdAssignNormalColour");
  QPushButton *choose[3] = {cmdInsertionColour, cmdDeletionColour, cmdNormalColour};
  QLabel *labels[3] = {lblInsertionColour, lblDeletionColour, lblNormalColour};
  QPushButton *assign[3] = {cmdAssignInsertionColour, cmdAssignDeletionColour, cmdAssignNormalColour};
  for (int k = 0; k < 3; ++k) {
    labels[k]->setMinimumSize(60, 20);
    grid->addWidget(choose[k], k, 0);
    grid->addWidget(labels[k], k, 1);
    grid->addWidget(assign[k], k, 2);
    connect(choose[k], &QPushButton::clicked, this, [this, k] { ChooseColour(k); });
    connect(assign[k], &QPushButton::clicked, this, [this, k] { AssignColour(k); });
  }
  layout->addLayout(grid);
  for (const char *text : {"Tacking changes leads to typed text appearing", "coloured and underlined. Text removed via the",
                           "Delete key is shown with colour and strikethrough.",
                           "Ctrl-X and Ctrl-V are also affected by tracking but",
                           "other keys are not. NB: Backspace is disabled."})
    layout->addWidget(new QLabel(QLatin1String(text), this));
  auto *buttons = new QHBoxLayout;
  btnRemoveMarking =
      objectNamed(new QPushButton(QStringLiteral("&Remove change markings in text"), this), "btnRemoveMarking");
  btnOk = objectNamed(new QPushButton(QStringLiteral("&Ok"), this), "btnOk");
  buttons->addWidget(btnRemoveMarking);
  buttons->addStretch();
  buttons->addWidget(btnOk);
  layout->addLayout(buttons);

  chkTrackChanges->setChecked(wb_.TrackChanges != 0);
  connect(chkTrackChanges, &QCheckBox::toggled, this, [this](bool on) { wb_.TrackChanges = on ? 1 : 0; });
  connect(btnRemoveMarking, &QPushButton::clicked, this, [this] { RemoveMarking(); });
  connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
  showColours();
  SetWindowsColours(wb_, this);
  ApplyUserFontToControls(this, 0);
}

void frmTrackChanges::showColours() {
  paintLabel(lblInsertionColour, long(wb_.settings.number(line::InsertionColour)));
  paintLabel(lblDeletionColour, long(wb_.settings.number(line::DeletionColour)));
  paintLabel(lblNormalColour, long(wb_.settings.number(line::ForegroundColour)));
}

void frmTrackChanges::showModal(Workbench &wb, QWidget *parent) {
  frmTrackChanges w(wb, parent);
  runModal(w);
}

void frmTrackChanges::ChooseColour(int kind) {
  static constexpr int kLines[3] = {line::InsertionColour, line::DeletionColour, line::ForegroundColour};
  long colour = long(wb_.settings.number(kLines[kind]));
  if (!chooseNonBlack(this, colour)) return;
  wb_.settings.set(kLines[kind], qint64(colour));
  showColours();
}

void frmTrackChanges::AssignColour(int kind) {
  if (TextControl *box = wb_.activeTextBox()) {
    if (kind == 0) {
      box->setFontUnderline(1);
      box->setForeColor(long(wb_.settings.number(line::InsertionColour)));
    } else if (kind == 1) {
      box->setFontStrikethru(1);
      box->setForeColor(long(wb_.settings.number(line::DeletionColour)));
    } else {
      box->setFontUnderline(0);
      box->setFontStrikethru(0);
      box->setForeColor(long(wb_.settings.number(line::ForegroundColour)));
    }
  }
  accept();
}

void frmTrackChanges::RemoveMarking() {
  QApplication::beep();
  const QString question = joinLines({QStringLiteral("Remove all marking for changes you tracked in this text ?"),
                                      QString(),
                                      QStringLiteral("N.B.: This step will also undo any strikethrough and underlining in this text."),
                                      QStringLiteral("It will also undo special colouring, reverting to the normal foreground colour.")});
  if (msgBox(question, mb::YesNo | mb::Question | mb::DefaultButton2) != mb::Yes) return;
  TextControl *box = wb_.activeTextBox();
  if (!box) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  box->selectAll();
  box->setFontUnderline(0);
  box->setFontStrikethru(0);
  box->setForeColor(long(wb_.settings.number(line::ForegroundColour)));
  box->setSelStart(0);
  QApplication::restoreOverrideCursor();
}

frmMarking::frmMarking(Workbench &wb, QWidget *parent) : QDialog(parent), wb_(wb) {
  setObjectName(QStringLiteral("frmMarking"));
  setWindowTitle(QStringLiteral("Marking"));
  auto *layout = new QVBoxLayout(this);
  auto *grid = new QGridLayout;
  Option1 = objectNamed(new QRadioButton(this), "Option1");
  Option2 = objectNamed(new QRadioButton(this), "Option2");
  Option3 = objectNamed(new QRadioButton(this), "Option3");
  txtMarking = objectNamed(new QLineEdit(QStringLiteral("  Marking"), this), "txtMarking");
  txtFading = objectNamed(new QLineEdit(QStringLiteral("  Fading"), this), "txtFading");
  txtNormal = objectNamed(new QLineEdit(QStringLiteral("  Normal"), this), "txtNormal");
  cmdColor1 = objectNamed(new QPushButton(QStringLiteral("Colour"), this), "cmdColor1");
  cmdColor2 = objectNamed(new QPushButton(QStringLiteral("Colour"), this), "cmdColor2");
  cmdColor3 = objectNamed(new QPushButton(QStringLiteral("Colour"), this), "cmdColor3");
  QRadioButton *options[3] = {Option1, Option2, Option3};
  QLineEdit *samples[3] = {txtMarking, txtFading, txtNormal};
  QPushButton *colourButtons[3] = {cmdColor1, cmdColor2, cmdColor3};
  static constexpr int kLines[3] = {line::MarkingColour, line::FadingColour, line::NormalMarkingColour};
  for (int k = 0; k < 3; ++k) {
    samples[k]->setReadOnly(true);
    grid->addWidget(options[k], k, 0);
    grid->addWidget(samples[k], k, 1);
    grid->addWidget(colourButtons[k], k, 2);
    colours_[k] = long(wb_.settings.number(kLines[k]));
    paintText(samples[k], colours_[k]);
    connect(colourButtons[k], &QPushButton::clicked, this, [this, k] { chooseColour(k); });
  }
  layout->addLayout(grid);
  layout->addWidget(new QLabel(QStringLiteral("Symbol(s) to place in front of marked / faded text"), this));
  auto *symbols = new QGridLayout;
  const auto symbolOf = [&](int settingLine, const char *fallback) {
    const QString s = wb_.settings.text(settingLine);
    return s.isEmpty() ? QLatin1String(fallback) : s;
  };
  txtMarkingSymbol = objectNamed(new QLineEdit(symbolOf(line::MarkingSymbol, "##"), this), "txtMarkingSymbol");
  txtFadingSymbol = objectNamed(new QLineEdit(symbolOf(line::FadingSymbol, "$$"), this), "txtFadingSymbol");
  chkMarkingSymbol = objectNamed(new QCheckBox(this), "chkMarkingSymbol");
  chkFadingSymbol = objectNamed(new QCheckBox(this), "chkFadingSymbol");
  symbols->addWidget(chkMarkingSymbol, 0, 0);
  symbols->addWidget(txtMarkingSymbol, 0, 1);
  symbols->addWidget(chkFadingSymbol, 1, 0);
  symbols->addWidget(txtFadingSymbol, 1, 1);
  layout->addLayout(symbols);
  chkStrikethru = objectNamed(new QCheckBox(QStringLiteral("Strike through text as well"), this), "chkStrikethru");
  layout->addWidget(chkStrikethru);
  auto *buttons = new QHBoxLayout;
  cmdOk = objectNamed(new QPushButton(QStringLiteral("&Accept"), this), "cmdOk");
  cmdRemove = objectNamed(new QPushButton(QStringLiteral("&Remove"), this), "cmdRemove");
  cmdCancel = objectNamed(new QPushButton(QStringLiteral("&Cancel"), this), "cmdCancel");
  for (QPushButton *b : {cmdOk, cmdRemove, cmdCancel}) buttons->addWidget(b);
  layout->addLayout(buttons);

  chkMarkingSymbol->setChecked(wb_.settings.number(line::UseMarkingSymbol) == 1);
  chkFadingSymbol->setChecked(wb_.settings.number(line::UseFadingSymbol) == 1);
  chkStrikethru->setChecked(wb_.MarkingStrikeThrough != 0);
  Option1->setChecked(true);
  connect(chkStrikethru, &QCheckBox::toggled, this, [this](bool on) { wb_.MarkingStrikeThrough = on ? 1 : 0; });
  connect(cmdOk, &QPushButton::clicked, this, [this] { Accept(); });
  connect(cmdRemove, &QPushButton::clicked, this, [this] {
    result = -1;
    reject();
  });
  connect(cmdCancel, &QPushButton::clicked, this, [this] {
    result = 0;
    reject();
  });
  SetWindowsColours(wb_, this);
  ApplyUserFontToControls(this, 0);
}

void frmMarking::chooseColour(int kind) {
  if (!chooseNonBlack(this, colours_[kind])) return;
  QLineEdit *samples[3] = {txtMarking, txtFading, txtNormal};
  paintText(samples[kind], colours_[kind]);
}

void frmMarking::Accept() {
  WorkbenchSettings &s = wb_.settings;
  s.set(line::MarkingColour, qint64(colours_[0]));
  s.set(line::FadingColour, qint64(colours_[1]));
  s.set(line::NormalMarkingColour, qint64(colours_[2]));
  s.set(line::MarkingSymbol, txtMarkingSymbol->text());
  s.set(line::FadingSymbol, txtFadingSymbol->text());
  s.set(line::UseMarkingSymbol, chkMarkingSymbol->isChecked() ? 1 : 0);
  s.set(line::UseFadingSymbol, chkFadingSymbol->isChecked() ? 1 : 0);
  result = Option1->isChecked() ? 1 : Option2->isChecked() ? 2 : 3;
  accept();
}

int frmMarking::showModal(Workbench &wb, QWidget *parent) {
  frmMarking w(wb, parent);
  runModal(w);
  return w.result;
}

}  // namespace vh::workbench
