#include "text_tool/document/numbering_window.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include "common/core/window_placement.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "text_tool/frame/workbench.h"
#include "text_tool/frame/workbench_routines.h"

namespace vh::workbench {

frmNumberToC::frmNumberToC(Workbench &wb, TextControl *text, QWidget *parent)
    : QDialog(parent), wb_(wb), text_(text) {
  setObjectName(QStringLiteral("frmNumberToC"));
  setWindowTitle(QStringLiteral("Layered numbering for ToC entries (right mouse click for options)"));
  auto *bar = new QMenuBar(this);
  auto *layout = new QVBoxLayout(this);
  layout->setMenuBar(bar);

  auto *top = new QHBoxLayout;
  top->addWidget(new QLabel(QStringLiteral("Starting value"), this));
  txtSeedValue = objectNamed(new QLineEdit(this), "txtSeedValue");
  txtSeedValue->setMaximumWidth(80);
  top->addWidget(txtSeedValue);
  chkRemoveNumbering = objectNamed(new QRadioButton(QStringLiteral("Remove numbering"), this), "chkRemoveNumbering");
  chkRedoNumbering = objectNamed(new QRadioButton(QStringLiteral("Redo numbering in text"), this), "chkRedoNumbering");
  chkNeither = objectNamed(new QRadioButton(QStringLiteral("Nothing"), this), "chkNeither");
  for (QRadioButton *b : {chkRemoveNumbering, chkRedoNumbering, chkNeither}) top->addWidget(b);
  top->addStretch();
  top->addWidget(new QLabel(QStringLiteral("No. of entries"), this));
  txtNoOfentries = objectNamed(new QLabel(this), "txtNoOfentries");
  top->addWidget(txtNoOfentries);
  layout->addLayout(top);

  auto *frame = objectNamed(new QGroupBox(this), "Frame1");
  auto *inFrame = new QVBoxLayout(frame);
  lstEntries = objectNamed(new QListWidget(frame), "lstEntries");
  lstEntries->installEventFilter(this);
  lstEntries->setContextMenuPolicy(Qt::DefaultContextMenu);
  inFrame->addWidget(lstEntries);
  layout->addWidget(frame, 1);

  auto *buttons = new QHBoxLayout;
  cmdRefresh = objectNamed(new QPushButton(QStringLiteral("&Refresh"), this), "cmdRefresh");
  cmdClip = objectNamed(new QPushButton(QStringLiteral("To clip&board"), this), "cmdClip");
  cmdExit = objectNamed(new QPushButton(QStringLiteral("E&xit"), this), "cmdExit");
  for (QPushButton *b : {cmdRefresh, cmdClip, cmdExit}) buttons->addWidget(b);
  buttons->addStretch();
  layout->addLayout(buttons);
  cmdRefresh->setDefault(true);

  connect(cmdRefresh, &QPushButton::clicked, this, [this] { BuildNumberedList(); });
  connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);
  connect(cmdClip, &QPushButton::clicked, this, [this] {
    QString all;
    for (int i = 0; i < lstEntries->count(); ++i) all += lstEntries->item(i)->text() + QStringLiteral("\r\n");
    QApplication::clipboard()->setText(all);
    ShowPasteHint();
  });
  connect(lstEntries, &QListWidget::itemActivated, this, [this] { GoToEntry(); });
  for (const auto &[name, caption, button] : {std::tuple{"mnuExit", "E&xit", cmdExit}, std::tuple{"mnuClip", "To clip&board", cmdClip},
                                             std::tuple{"mnuRefresh", "&Refresh", cmdRefresh}}) {
    QAction *a = bar->addAction(QLatin1String(caption));
    a->setObjectName(QLatin1String(name));
    connect(a, &QAction::triggered, button, &QPushButton::click);
  }

  mnuSelOptions = new QMenu(this);
  mnuSelOptions->setObjectName(QStringLiteral("mnuSelOptions"));
  int filter = 1;
  for (const char *caption : {"Level 1", "Levels 1 \u2013 2", "Levels 1 \u2013 3", "Levels 1 - 4"}) {
    const int f = filter++;
    connect(mnuSelOptions->addAction(QString::fromUtf8(caption)), &QAction::triggered, this, [this, f] { ApplyFilter(f); });
  }
  connect(mnuSelOptions->addAction(QStringLiteral("All levels")), &QAction::triggered, this, [this] { ApplyFilter(0); });
  mnuSelOptions->addSeparator();
  connect(mnuSelOptions->addAction(QStringLiteral("Goto entry")), &QAction::triggered, this, [this] {
    GoToEntry();
    accept();
  });

  SetWindowsColours(wb_, this);
  chkNeither->setChecked(true);
  if (wb_.LayerStartValue == 0) wb_.LayerStartValue = 1;
  txtSeedValue->setText(QString::number(wb_.LayerStartValue));
  BuildNumberedList();

  // Unplaced, it opens at its own size in the middle of the work area.
  resize(twipsToPixels(8148), twipsToPixels(7392));
  CentreFormOnMain(this, 0);
  if (wb_.settings.number(line::NumberingWidth) > 0 && wb_.settings.number(line::NumberingHeight) > 0)
    restoreWindowPlacement(this, QStringLiteral("frmNumberToC"), &wb_.main());
}

void frmNumberToC::BuildNumberedList() {
  TocScanOptions o;
  if (chkRemoveNumbering->isChecked()) o.mode = TocScanOptions::Mode::Remove;
  else if (chkRedoNumbering->isChecked()) o.mode = TocScanOptions::Mode::Redo;
  if (o.mode != TocScanOptions::Mode::List &&
      msgBox(QStringLiteral("Generate layered numbering now?"), mb::YesNo | mb::Question) != mb::Yes)
    return;
  const double seed = roundHalfEven(leadingNumber(txtSeedValue->text()));
  if (seed >= -32768 && seed <= 32767) wb_.LayerStartValue = int(seed);
  const WorkbenchSettings &s = wb_.settings;
  o.marker1 = s.text(line::TocMarker);
  o.marker2 = s.text(line::TocMarkerTwo);
  o.markerChoice = int(s.number(line::TocMarkerChoice));
  o.startValue = wb_.LayerStartValue;
  o.levelFilter = wb_.LayerLevelFilter;
  lstEntries->clear();
  locations_.clear();
  if (!text_) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const TocScan scan = scanTocEntries(text_->text(), o);
  if (!scan.rewrites.isEmpty()) {
    // From the last line to the first, so the earlier offsets still hold;
    // each heading keeps the format it had.
    for (auto it = scan.rewrites.crbegin(); it != scan.rewrites.crend(); ++it) {
      text_->setSelStart(it->from);
      text_->setSelLength(it->length);
      text_->setSelText(it->text);
    }
    if (DocumentWindow *w = wb_.activeDocument()) wb_.MarkTextAltered(w);
  }
  lstEntries->addItems(scan.rows);
  locations_ = scan.locations;
  txtNoOfentries->setText(QString::number(lstEntries->count()));
  text_->setSelStart(0);
  if (lstEntries->count() > 0) lstEntries->setCurrentRow(0);
  lstEntries->setFocus();
  cmdRefresh->setDefault(false);
  QApplication::restoreOverrideCursor();
}

void frmNumberToC::GoToEntry() {
  const int row = lstEntries->currentRow();
  if (!text_ || row < 0 || row >= locations_.size()) return;
  text_->setSelStart(locations_[row]);
  text_->setSelLength(2);
  if (QTextEdit *e = text_->editor()) e->ensureCursorVisible();
}

void frmNumberToC::ApplyFilter(int filter) {
  chkNeither->setChecked(true);
  wb_.LayerLevelFilter = filter;
  BuildNumberedList();
}

bool frmNumberToC::eventFilter(QObject *watched, QEvent *event) {
  if (watched == lstEntries && event->type() == QEvent::KeyPress) {
    // Ctrl+L and Ctrl+Alt+L dock the window left of the main window filling
    // the room, Ctrl+Shift+L keeps its width; R the same on the right.
    const auto *key = static_cast<QKeyEvent *>(event);
    const Qt::KeyboardModifiers mods = key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const bool fill = mods == Qt::ControlModifier || mods == (Qt::ControlModifier | Qt::AltModifier);
    const bool keep = mods == (Qt::ControlModifier | Qt::ShiftModifier);
    if ((fill || keep) && (key->key() == Qt::Key_L || key->key() == Qt::Key_R)) {
      if (key->key() == Qt::Key_L) DockFormLeftOfMain(&wb_.main(), this, fill ? 1 : 0);
      else DockFormRightOfMain(&wb_.main(), this, fill ? 1 : 0);
      return true;
    }
  }
  if (watched == lstEntries && event->type() == QEvent::ContextMenu) {
    // The text is rewritten only by Refresh in the mode chosen for it: the
    // option menu, whatever it is left with, leaves "Nothing" on.
    chkNeither->setChecked(true);
    mnuSelOptions->popup(static_cast<QContextMenuEvent *>(event)->globalPos());
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void frmNumberToC::done(int result) {
  saveWindowPlacement(this, QStringLiteral("frmNumberToC"));
  QDialog::done(result);
}

void frmNumberToC::showModal(Workbench &wb, TextControl *text, QWidget *parent) {
  frmNumberToC window(wb, text, parent);
  runModal(window);
}

}  // namespace vh::workbench

#include "moc_numbering_window.cpp"
