#include "word_processor/main_window/held_positions_window.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/platform/widgets/column_widths.h"
#include "common/core/window_placement.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "word_processor/core/anchor_renumber.h"
#include "word_processor/core/document_table.h"
#include "word_processor/core/file_dialogs.h"
#include "word_processor/core/scribe_globals.h"
#include "word_processor/core/scribe_messages.h"
#include "word_processor/file_choosers/scribe_picker.h"
#include "word_processor/main_window/document_window.h"

namespace vh::scribe {

namespace {
inline constexpr int kHeightLine = 321, kWidthLine = 322, kTopLine = 399, kLeftLine = 400;
inline constexpr int kFontNameLine = 813, kFontSizeLine = 814, kGridColourLine = 1119;
inline constexpr int kOffsetTopLine = 1023, kOffsetLeftLine = 1024;
const QString kListPattern = QStringLiteral("*.lst;*.cfl;*.txt;*.asc");

QPointer<frmHoldPosition> &currentWindow() {
  static QPointer<frmHoldPosition> window;
  return window;
}

TextControl *activeText() {
  DocumentWindowBase *w = ActiveDocument();
  return w ? w->TXTextControl1 : nullptr;
}

QPushButton *button(QWidget *parent, const char *name, const QString &caption) {
  auto *b = new QPushButton(caption, parent);
  b->setObjectName(QLatin1String(name));
  b->setAutoDefault(false);
  return b;
}

bool yes(const QString &question) {
  return msgBox(question, mb::YesNo | mb::Question | mb::DefaultButton2) == mb::Yes;
}
}  // namespace

frmHoldPosition::frmHoldPosition(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmHoldPosition"));
  setAttribute(Qt::WA_DeleteOnClose, false);
  menuBar = new QMenuBar(this);
  igBookmarks = new QTableWidget(0, 3, this);
  igBookmarks->setObjectName(QStringLiteral("igBookmarks"));
  igBookmarks->setHorizontalHeaderLabels({QStringLiteral("Text at location"), QStringLiteral("Offset"), QStringLiteral("Raw string")});
  igBookmarks->setEditTriggers(QAbstractItemView::NoEditTriggers);
  igBookmarks->setSelectionBehavior(QAbstractItemView::SelectRows);
  igBookmarks->setSelectionMode(QAbstractItemView::SingleSelection);
  igBookmarks->verticalHeader()->hide();
  igBookmarks->horizontalHeader()->setStretchLastSection(true);
  igBookmarks->installEventFilter(this);
  const ScribeSettings &s = G().settings;
  QFont font = igBookmarks->font();
  if (const QString name = s.text(kFontNameLine); !name.isEmpty()) font.setFamily(name);
  if (const qint64 size = s.number(kFontSizeLine); size > 0) font.setPointSize(int(size));
  font.setBold(false);
  font.setItalic(false);
  igBookmarks->setFont(font);
  applyGridColour();

  cmdJumpTo = button(this, "cmdJumpTo", QStringLiteral("&Goto"));
  cmdFind = button(this, "cmdFind", QStringLiteral("&Find"));
  cmdSelectAll = button(this, "cmdSelectAll", QStringLiteral("Select all"));
  cmdDeselectAll = button(this, "cmdDeselectAll", QStringLiteral("Deselect all"));
  cmdDeleteItem = button(this, "cmdDeleteItem", QStringLiteral("&Delete"));
  cmdEmpty = button(this, "cmdEmpty", QStringLiteral("&Empty"));
  cmdClip = button(this, "cmdClip", QStringLiteral("To clip&board"));
  cmdSaveList = button(this, "cmdSaveList", QStringLiteral("&Save"));
  cmdLoadList = button(this, "cmdLoadList", QStringLiteral("&Load"));
  cmdBackColour = button(this, "cmdBackColour", QStringLiteral("C&olour"));
  cmdCancel = button(this, "cmdCancel", QStringLiteral("&Close"));
  Image2 = button(this, "Image2", QStringLiteral("\u25B2"));
  Image1 = button(this, "Image1", QStringLiteral("\u25BC"));
  Image2->setToolTip(QStringLiteral("Move up"));
  Image1->setToolTip(QStringLiteral("Move down"));
  auto item = [this](const QString &caption, auto slot) {
    QAction *a = menuBar->addAction(caption);
    connect(a, &QAction::triggered, this, slot);
  };
  item(QStringLiteral("&Goto"), [this] { JumpTo(); });
  item(QStringLiteral("&Find"), [this] { FindRaw(); });
  item(QStringLiteral("&Delete"), [this] { DeleteTicked(); });
  item(QStringLiteral("&Empty"), [this] { EmptyList(); });
  item(QStringLiteral("To clip&board"), [this] { ToClipboard(); });
  item(QStringLiteral("&Save"), [this] { SaveList(); });
  item(QStringLiteral("&Load"), [this] { LoadList(); });
  item(QStringLiteral("C&olour"), [this] { ChooseColour(); });
  item(QStringLiteral("&Close"), [this] { close(); });
  connect(cmdJumpTo, &QPushButton::clicked, this, [this] { JumpTo(); });
  connect(cmdFind, &QPushButton::clicked, this, [this] { FindRaw(); });
  connect(cmdSelectAll, &QPushButton::clicked, this, [this] { TickAll(); });
  connect(cmdDeselectAll, &QPushButton::clicked, this, [this] { UntickAll(); });
  connect(cmdDeleteItem, &QPushButton::clicked, this, [this] { DeleteTicked(); });
  connect(cmdEmpty, &QPushButton::clicked, this, [this] { EmptyList(); });
  connect(cmdClip, &QPushButton::clicked, this, [this] { ToClipboard(); });
  connect(cmdSaveList, &QPushButton::clicked, this, [this] { SaveList(); });
  connect(cmdLoadList, &QPushButton::clicked, this, [this] { LoadList(); });
  connect(cmdBackColour, &QPushButton::clicked, this, [this] { ChooseColour(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { close(); });
  connect(Image2, &QPushButton::clicked, this, [this] { MoveRow(-1); });
  connect(Image1, &QPushButton::clicked, this, [this] { MoveRow(1); });
  connect(igBookmarks, &QTableWidget::cellClicked, this, [this](int row, int) { ToggleTick(row); });
  connect(igBookmarks, &QTableWidget::cellDoubleClicked, this, [this](int, int) { JumpTo(); });

  auto *layout = new QVBoxLayout(this);
  layout->setMenuBar(menuBar);
  layout->addWidget(igBookmarks, 1);
  auto *buttons = new QGridLayout;
  const QList<QPushButton *> row1 = {cmdJumpTo, cmdFind, cmdSelectAll, cmdDeselectAll, cmdDeleteItem, cmdEmpty, Image2};
  const QList<QPushButton *> row2 = {cmdClip, cmdSaveList, cmdLoadList, cmdBackColour, cmdCancel, Image1};
  // No caption is cut, however narrow the window.
  for (QPushButton *b : row1 + row2) b->setMinimumWidth(b->sizeHint().width());
  for (int i = 0; i < row1.size(); ++i) buttons->addWidget(row1[i], 0, i);
  for (int i = 0; i < row2.size(); ++i) buttons->addWidget(row2[i], 1, i);
  layout->addLayout(buttons);

  // At least 7530 by 4000 twips; the place kept in the settings.
  setMinimumSize(twipsToPixels(7530), twipsToPixels(4000));
  const int w = int(s.number(kWidthLine)), h = int(s.number(kHeightLine));
  resize(w > 0 ? std::max(twipsToPixels(w), minimumWidth()) : twipsToPixels(9000),
         h > 0 ? std::max(twipsToPixels(h), minimumHeight()) : twipsToPixels(5000));
  if (s.number(kLeftLine) > 0 || s.number(kTopLine) > 0)
    move(twipsToPixels(int(s.number(kLeftLine))), twipsToPixels(int(s.number(kTopLine))));
  if (G().frame) FitFormIntoWorkArea(G().frame->frameWidget(), this);
  igBookmarks->viewport()->installEventFilter(this);
  fitColumns(igBookmarks->viewport()->width());

  fill(G().HeldPositions, false);
  if (igBookmarks->rowCount() > 0) {
    const int row = std::clamp(G().HeldPositionsRow, 1, igBookmarks->rowCount()) - 1;
    igBookmarks->setCurrentCell(row, 0);
    igBookmarks->scrollToItem(igBookmarks->item(row, 0));
  }
  ApplyWindowStyle(this);
  Activate();
}

frmHoldPosition::~frmHoldPosition() {
  storeBack();
}

frmHoldPosition *frmHoldPosition::current() { return currentWindow(); }

void frmHoldPosition::show(QWidget *parent, bool modal) {
  if (modal) {
    frmHoldPosition window(parent);
    currentWindow() = &window;
    runModal(window);
    window.storeBack();
    currentWindow() = nullptr;
    return;
  }
  frmHoldPosition *w = currentWindow();
  if (!w) {
    w = new frmHoldPosition(parent);
    w->setAttribute(Qt::WA_DeleteOnClose, true);
    currentWindow() = w;
  } else {
    w->Activate();
  }
  w->QDialog::show();
  w->raise();
  w->activateWindow();
  w->igBookmarks->setFocus();
}

void frmHoldPosition::appendRow(const HeldEntry &e) {
  const int r = igBookmarks->rowCount();
  igBookmarks->insertRow(r);
  auto *first = new QTableWidgetItem(e.description);
  // The tick box shows the state; a click anywhere in the row (the box
  // too) and Space change it, once: a box the grid toggled itself would
  // be toggled back by the row's click.
  first->setFlags(first->flags() & ~Qt::ItemIsUserCheckable);
  first->setCheckState(e.ticked ? Qt::Checked : Qt::Unchecked);
  igBookmarks->setItem(r, 0, first);
  igBookmarks->setItem(r, 1, new QTableWidgetItem(e.offset));
  igBookmarks->setItem(r, 2, new QTableWidgetItem(e.raw));
}

void frmHoldPosition::fill(const QList<HeldEntry> &entries, bool append) {
  if (!append) igBookmarks->setRowCount(0);
  for (HeldEntry e : entries) {
    e.ticked = false;
    appendRow(e);
  }
}

QList<HeldEntry> frmHoldPosition::rows() const {
  QList<HeldEntry> out;
  for (int r = 0; r < igBookmarks->rowCount(); ++r) {
    auto text = [this, r](int c) { return igBookmarks->item(r, c) ? igBookmarks->item(r, c)->text() : QString(); };
    out << HeldEntry{text(0), text(1), text(2), igBookmarks->item(r, 0) && igBookmarks->item(r, 0)->checkState() == Qt::Checked};
  }
  return out;
}

void frmHoldPosition::refreshCaption() {
  setWindowTitle(QStringLiteral("Locations in text  [ %1 ]").arg(igBookmarks->rowCount()));
}

void frmHoldPosition::Activate() {
  Global &g = G();
  if (!g.HoldHandOver.isEmpty()) {
    appendRow(handedOverEntry(g.HoldHandOver, g.HoldHandOverRaw));
    const int r = igBookmarks->rowCount() - 1;
    igBookmarks->setCurrentCell(r, 0);
    igBookmarks->scrollToItem(igBookmarks->item(r, 0));
    g.HoldHandOver.clear();
    g.HoldHandOverRaw.clear();
    igBookmarks->setFocus();
  } else if (igBookmarks->rowCount() > 0 && igBookmarks->currentRow() < 0) {
    igBookmarks->setCurrentCell(0, 0);
  }
  SetDialogStatus(0);
  refreshCaption();
}

void frmHoldPosition::JumpTo() {
  if (DialogStatus() == -1 || igBookmarks->rowCount() == 0) return;
  const int r = std::max(0, igBookmarks->currentRow());
  const HeldEntry e = rows().at(r);
  if (e.description == QLatin1String("- - -")) return;
  TextControl *t = activeText();
  if (!t) return;
  bool clamped = false;
  const int at = entryOffset(e, t->textLength(), &clamped);
  if (at < 0) {
    msgBox(QStringLiteral("The offset of this entry is not a number:\r\n\r\n\"") + e.offset + QLatin1Char('"'),
           mb::OkOnly | mb::Exclamation);
    return;
  }
  if (clamped)
    msgBox(QStringLiteral("The offset %1 lies beyond the end of the text (%2 characters): the caret goes to its end.")
               .arg(e.offset)
               .arg(t->textLength()),
           mb::OkOnly | mb::Information);
  t->setSelStart(at);
  t->setSelLength(std::min(24, t->textLength() - at));
  ScrollToCharPosition(t, at, 0);
  FocusActiveText();
  SetDialogStatus(1);
}

void frmHoldPosition::FindRaw() {
  if (igBookmarks->rowCount() == 0) return;
  TextControl *t = activeText();
  if (!t) return;
  const QString raw = rows().at(std::max(0, igBookmarks->currentRow())).raw;
  const qsizetype q = t->text().indexOf(raw);
  if (q < 0) {
    msgBox(QStringLiteral("This string not found!\r\n\r\n\"") + raw + QLatin1Char('"'), mb::OkOnly | mb::Question);
    return;
  }
  t->setSelStart(int(q));
  t->setSelLength(std::min(24, t->textLength() - int(q)));
  ScrollToCharPosition(t, int(q), 0);
  FocusActiveText();
}

void frmHoldPosition::ToggleTick(int row) {
  if (QTableWidgetItem *i = igBookmarks->item(row, 0))
    i->setCheckState(i->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

void frmHoldPosition::TickAll() {
  for (int r = 0; r < igBookmarks->rowCount(); ++r) igBookmarks->item(r, 0)->setCheckState(Qt::Checked);
}

void frmHoldPosition::UntickAll() {
  const int n = tickedCount(rows());
  if (!yes(QStringLiteral("Remove selection for [ %1 ] item(s) in list ?").arg(n))) return;
  for (int r = 0; r < igBookmarks->rowCount(); ++r) igBookmarks->item(r, 0)->setCheckState(Qt::Unchecked);
  refreshCaption();
}

void frmHoldPosition::DeleteTicked() {
  const int n = tickedCount(rows());
  if (!yes(QStringLiteral("Delete [ %1 ] item(s) from list ?").arg(n))) return;
  for (int r = igBookmarks->rowCount() - 1; r >= 0; --r)
    if (igBookmarks->item(r, 0)->checkState() == Qt::Checked) igBookmarks->removeRow(r);
  refreshCaption();
}

void frmHoldPosition::EmptyList() {
  if (!yes(QStringLiteral("Empty list of all entries?"))) return;
  igBookmarks->setRowCount(0);
  G().HeldPositions.clear();
  refreshCaption();
}

void frmHoldPosition::ToClipboard() {
  QString text;
  for (const HeldEntry &e : rows())
    if (e.ticked) text += e.description + QStringLiteral(" | ") + e.offset + QStringLiteral("\r\n");
  QApplication::clipboard()->clear();
  QApplication::clipboard()->setText(text);
  ShowClipboardContents();
}

void frmHoldPosition::SaveList() {
  const QList<HeldEntry> all = rows();
  if (all.isEmpty()) {
    msgBox(QStringLiteral("List contains no entries !"), mb::OkOnly | mb::Exclamation);
    return;
  }
  // Only ticked rows are written: with none ticked an existing list would
  // be emptied, so nothing is written.
  if (tickedCount(all) == 0) {
    msgBox(QStringLiteral("No entry of the list is ticked: nothing is saved.\r\n\r\nTick the entries to save (Ctrl+A ticks all)."),
           mb::OkOnly | mb::Exclamation);
    return;
  }
  const QString remembered = QDir::currentPath();
  ScribeSettings &s = G().settings;
  const QString name = PickFileFromTree(this, QStringLiteral("Save list to disk"), kListPattern,
                                        s.text(line::HeldPositionsListFile), true);
  QDir::setCurrent(remembered);
  if (name.isEmpty()) return;
  s.set(line::HeldPositionsListFile, name);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  QString error;
  const bool written = writeWholeFile(name, heldListFile(all), &error);
  QApplication::restoreOverrideCursor();
  if (!written) ReportFileError(name, false, error);
}

void frmHoldPosition::LoadList() {
  const QString remembered = QDir::currentPath();
  ScribeSettings &s = G().settings;
  const QString name = PickFileFromTree(this, QStringLiteral("Load list file"), kListPattern,
                                        s.text(line::HeldPositionsListFile), false);
  if (name.isEmpty() || !QFileInfo(name).isFile()) {
    QDir::setCurrent(remembered);
    if (igBookmarks->rowCount() > 0) igBookmarks->setCurrentCell(0, 0);
    refreshCaption();
    return;
  }
  s.set(line::HeldPositionsListFile, name);
  bool append = false;
  if (const int n = igBookmarks->rowCount(); n > 0) {
    const int answer =
        msgBox(QStringLiteral("Clear existing list of %1 items before loading new list from disk?").arg(n),
               mb::YesNoCancel | mb::Question | mb::DefaultButton2);
    if (answer == mb::Cancel) {
      QDir::setCurrent(remembered);
      return;
    }
    append = answer == mb::No;
  }
  QFile file(name);
  if (!file.open(QIODevice::ReadOnly)) {
    ReportFileError(name, false, file.errorString());
    QDir::setCurrent(remembered);
    return;
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const HeldListRead read = readHeldList(file.readAll());
  if (!append) igBookmarks->setRowCount(0);
  fill(read.entries, true);
  QApplication::restoreOverrideCursor();
  if (!read.problems.isEmpty())
    msgBox(QFileInfo(name).fileName() + QStringLiteral(":\r\n\r\n") + read.problems.join(QStringLiteral("\r\n")),
           mb::OkOnly | mb::Exclamation);
  if (igBookmarks->rowCount() > 0) igBookmarks->setCurrentCell(0, 0);
  QDir::setCurrent(remembered);
  refreshCaption();
}

void frmHoldPosition::MoveRow(int step) {
  const int r = igBookmarks->currentRow();
  const int other = r + step;
  if (r < 0 || other < 0 || other >= igBookmarks->rowCount()) return;
  for (int c = 0; c < 3; ++c) {
    QTableWidgetItem *a = igBookmarks->takeItem(r, c), *b = igBookmarks->takeItem(other, c);
    igBookmarks->setItem(r, c, b);
    igBookmarks->setItem(other, c, a);
  }
  igBookmarks->setCurrentCell(other, 0);
}

void frmHoldPosition::applyGridColour() {
  const qint64 colour = G().settings.number(kGridColourLine);
  if (colour <= 0) return;
  QPalette p = igBookmarks->palette();
  p.setColor(QPalette::Base, colourFromValue(long(colour)));
  igBookmarks->setPalette(p);
}

void frmHoldPosition::ChooseColour() {
  long colour = long(G().settings.number(kGridColourLine));
  if (!ChooseColourSetting(this, true, colour)) return;
  G().settings.set(kGridColourLine, qint64(colour));
  applyGridColour();
}

void frmHoldPosition::storeBack() {
  if (stored_) return;
  stored_ = true;
  G().HeldPositions = rows();
  G().HeldPositionsRow = std::max(1, igBookmarks->currentRow() + 1);
  ScribeSettings &s = G().settings;
  s.set(kHeightLine, pixelsToTwips(height()));
  s.set(kWidthLine, pixelsToTwips(width()));
  s.set(kTopLine, pixelsToTwips(y()));
  s.set(kLeftLine, pixelsToTwips(x()));
}

// The columns share the grid's inner width, whatever the window's size.
void frmHoldPosition::fitColumns(int innerWidth) {
  const std::array<int, 3> widths = heldColumnWidths(innerWidth);
  setSharedColumnWidths(igBookmarks->horizontalHeader(), std::vector<int>(widths.begin(), widths.end()));
}

void frmHoldPosition::closeEvent(QCloseEvent *event) {
  storeBack();
  QDialog::closeEvent(event);
}

void frmHoldPosition::keyPressEvent(QKeyEvent *event) {
  const auto mods = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  if (event->key() == Qt::Key_F2 && mods == (Qt::ControlModifier | Qt::ShiftModifier)) {
    CentreFormOnMain(this, 0);
    return;
  }
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QDialog::keyPressEvent(event);
}

bool frmHoldPosition::eventFilter(QObject *watched, QEvent *event) {
  if (watched == igBookmarks->viewport() && event->type() == QEvent::Resize)
    fitColumns(static_cast<QResizeEvent *>(event)->size().width());
  if (watched == igBookmarks && event->type() == QEvent::KeyPress) {
    auto *k = static_cast<QKeyEvent *>(event);
    const auto mods = k->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    switch (k->key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter: JumpTo(); return true;
      case Qt::Key_Space: ToggleTick(igBookmarks->currentRow()); return true;
      case Qt::Key_Delete: DeleteTicked(); return true;
      case Qt::Key_A:
        if (mods == Qt::ControlModifier) {
          TickAll();
          return true;
        }
        if (mods == (Qt::ControlModifier | Qt::ShiftModifier)) {
          UntickAll();
          return true;
        }
        break;
      default: break;
    }
  }
  return QDialog::eventFilter(watched, event);
}

// --- Quick reposition ---------------------------------------------------------------

frmQuickReposition::frmQuickReposition(const QString &stretch, QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmQuickReposition"));
  setWindowTitle(QStringLiteral("Hold / goto text position"));
  lblTextStretch = new QLabel(stretch, this);
  lblTextStretch->setObjectName(QStringLiteral("lblTextStretch"));
  lblTextStretch->setWordWrap(true);
  cmdGoto = new QPushButton(QStringLiteral("&Goto this stretch of text"), this);
  cmdGoto->setObjectName(QStringLiteral("cmdGoto"));
  cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
  cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
  connect(cmdGoto, &QPushButton::clicked, this, [this] { Goto(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { Cancel(); });
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(lblTextStretch);
  auto *row = new QHBoxLayout;
  row->addWidget(cmdGoto);
  row->addWidget(cmdCancel);
  layout->addLayout(row);
  resize(420, 120);
  ApplyWindowStyle(this);
  holding_ = DialogStatus() == -1;
  if (holding_) {
    cmdCancel->hide();
    QPalette p = cmdGoto->palette();
    p.setColor(QPalette::Button, colourFromValue(0xD6F4FE));
    cmdGoto->setPalette(p);
    cmdGoto->setText(QStringLiteral("Holding position..."));
  } else {
    cmdGoto->setDefault(true);
    cmdGoto->setFocus();
  }
}

void frmQuickReposition::showModal(const QString &stretch, QWidget *parent) {
  frmQuickReposition window(stretch, parent);
  if (window.holding()) {
    // The flash: shown, painted, half a second, gone.
    window.QDialog::show();
    QApplication::processEvents();
    PauseSeconds(0.5);
    window.close();
    return;
  }
  runModal(window);
}

void frmQuickReposition::Goto() {
  SetDialogStatus(1);
  accept();
}

void frmQuickReposition::Cancel() {
  SetDialogStatus(0);
  reject();
}

// --- Text position ---------------------------------------------------------------

frmSetLeftOffset::frmSetLeftOffset(DocumentWindow *document, QWidget *parent)
    : QDialog(parent), document_(document), remembered_(G().settings.number(line::TextLeftOffset)) {
  setObjectName(QStringLiteral("frmSetLeftOffset"));
  setWindowTitle(QStringLiteral("Position text"));
  auto *bar = new QMenuBar(this);
  bar->addAction(QStringLiteral("&Left"), this, [this] { MoveLeft(); });
  bar->addAction(QStringLiteral("&Right"), this, [this] { MoveRight(); });
  cmdMoveLeft = button(this, "cmdMoveLeft", QStringLiteral("<"));
  cmdMoveRight = button(this, "cmdMoveRight", QStringLiteral(">"));
  cmdAccept = button(this, "cmdAccept", QStringLiteral("&Accept"));
  cmdCancel = button(this, "cmdCancel", QStringLiteral("&Cancel"));
  connect(cmdMoveLeft, &QPushButton::clicked, this, [this] { MoveLeft(); });
  connect(cmdMoveRight, &QPushButton::clicked, this, [this] { MoveRight(); });
  connect(cmdAccept, &QPushButton::clicked, this, [this] { Accept(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { Cancel(); });
  auto *layout = new QGridLayout(this);
  layout->setMenuBar(bar);
  layout->addWidget(cmdMoveLeft, 0, 0);
  layout->addWidget(cmdMoveRight, 0, 1);
  layout->addWidget(cmdAccept, 1, 0);
  layout->addWidget(cmdCancel, 1, 1);
  ApplyUserFontToControls(this, 0);
  if (document_ && document_->TXTextControl1->viewMode() == TextControl::PageView) document_->ToggleViewMode();
  ApplyWindowStyle(this);
  const ScribeSettings &s = G().settings;
  if (s.number(kOffsetLeftLine) > 0 || s.number(kOffsetTopLine) > 0)
    move(twipsToPixels(int(s.number(kOffsetLeftLine))), twipsToPixels(int(s.number(kOffsetTopLine))));
  if (G().frame) FitFormIntoWorkArea(G().frame->frameWidget(), this);
}

void frmSetLeftOffset::showModal(DocumentWindow *document) {
  frmSetLeftOffset window(document, document ? document->window() : nullptr);
  runModal(window);
}

void frmSetLeftOffset::MoveLeft() {
  if (document_) document_->ShiftLeftMargin(0);
}

void frmSetLeftOffset::MoveRight() {
  if (document_) document_->ShiftLeftMargin(1);
}

void frmSetLeftOffset::Accept() { close(); }

void frmSetLeftOffset::Cancel() {
  G().settings.set(line::TextLeftOffset, remembered_);
  if (document_) document_->ShiftLeftMargin(-1);
  close();
}

void frmSetLeftOffset::closeEvent(QCloseEvent *event) {
  G().settings.set(kOffsetTopLine, pixelsToTwips(y()));
  G().settings.set(kOffsetLeftLine, pixelsToTwips(x()));
  QDialog::closeEvent(event);
}

}  // namespace vh::scribe
