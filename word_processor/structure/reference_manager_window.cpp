#include "word_processor/structure/reference_manager_window.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QTextBlock>
#include <QTextDocument>
#include <QVBoxLayout>
#include <cmath>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/window_keys.h"
#include "common/core/window_placement.h"
#include "common/platform/documents/text_format.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/list_file.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/not_a_file.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/grid.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_positions.h"
#include "common/platform/widgets/text_control_dialogs.h"
#include "common/text_windows/interrupt_notice.h"
#include "common/text_windows/text_windows_host.h"
#include "word_processor/core/anchor_renumber.h"
#include "word_processor/core/document_table.h"
#include "word_processor/core/file_dialogs.h"
#include "word_processor/core/launch_by_type.h"
#include "word_processor/core/scribe_globals.h"
#include "word_processor/core/scribe_messages.h"
#include "word_processor/core/short_text_window.h"
#include "word_processor/editing_aids/coloured_text_finder.h"
#include "word_processor/file_choosers/scribe_picker.h"
#include "word_processor/structure/reference_check_window.h"
#include "word_processor/structure/reference_lists.h"

namespace vh::scribe {

namespace {

// Settings lines of the window.
constexpr int kRmTop = 1046, kRmLeft = 1047, kRmWidth = 1048, kRmHeight = 1049, kRmListFile = 1050, kRmRowHeight = 1051,
              kRmSplit = 1052, kRmShowTextBox = 1162, kRmSharedRowHeight = 811;
constexpr long kRmMarkColour = 0xE7F9E6, kRmWhite = 0xFFFFFF;
// A list file larger than this is no list of references.
constexpr qint64 kRmLargestList = 64LL * 1024 * 1024;
constexpr int kRmRowsPerYield = 200;

QPointer<frmManageReferences> &rmTheWindow() {
  static QPointer<frmManageReferences> w;
  return w;
}

TextControl *rmActiveText() {
  DocumentWindowBase *w = ActiveDocument();
  return w ? w->TXTextControl1 : nullptr;
}

QString rmNumber(qint64 n) { return QString::number(n); }
// A count in a question, as the program writes numbers into its messages:
// a non-negative one after a blank of its own ("Copy  3 items to text?").
QString rmMessageNumber(qint64 n) { return n >= 0 ? QLatin1Char(' ') + QString::number(n) : QString::number(n); }

// A name that is not there is missing; one that is there but is a pipe, a
// device or a folder says what it is, as no list can be read from it.
void rmReportNoFile(const QString &path) {
  const QFileInfo info(path);
  if (path.isEmpty() || !info.exists()) {
    ReportMissingFile(path, 0);
    return;
  }
  msgBox(QStringLiteral("\"") + path + QStringLiteral("\" was not read:\r\n\r\n") + notAFileReason(info), mb::Exclamation);
}

}  // namespace

frmManageReferences *frmManageReferences::instance() { return rmTheWindow(); }

std::function<void()> frmManageReferences::idleOnly(std::function<void()> command) {
  return [this, command = std::move(command)] {
    if (!Running) command();
  };
}

namespace {
std::function<void(QWidget *)> &rmRowHeightOpener() {
  static std::function<void(QWidget *)> opener;
  return opener;
}
}  // namespace

void frmManageReferences::setRowHeightOpener(std::function<void(QWidget *owner)> opener) {
  rmRowHeightOpener() = std::move(opener);
}

frmManageReferences *frmManageReferences::showWindow(QWidget *parent) {
  if (rmTheWindow() && !rmTheWindow()->isVisible()) rmTheWindow() = nullptr;
  if (!rmTheWindow()) rmTheWindow() = new frmManageReferences(parent ? parent : Host::current().mainWindow());
  QPointer<frmManageReferences> w = rmTheWindow();
  w->show();
  w->raise();
  w->activateWindow();
  return w;
}

frmManageReferences::frmManageReferences(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmManageReferences"));
  setWindowTitle(QStringLiteral("Manage references"));
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  ApplyWindowStyle(this);
  ScribeSettings &s = G().settings;
  if (TextControl *doc = rmActiveText()) CaretAtLoad = doc->selStart();
  // The row height the row-height dialog offers when it opens.
  s.set(kRmSharedRowHeight, 24);

  auto *outer = new QVBoxLayout(this);
  auto *bar = new QMenuBar(this);
  outer->setMenuBar(bar);
  auto item = [this](QMenu *menu, const char *name, const QString &caption, const QString &keys,
                     std::function<void()> handler) {
    QAction *a = menu->addAction(caption);
    a->setObjectName(QLatin1String(name));
    if (!keys.isEmpty()) {
      a->setShortcut(QKeySequence(keys));
      a->setShortcutContext(Qt::WindowShortcut);
    }
    connect(a, &QAction::triggered, this, idleOnly(std::move(handler)));
    return a;
  };
  QMenu *file = bar->addMenu(QStringLiteral("&File"));
  item(file, "mnuOpenFile", QStringLiteral("&Open text file"), QStringLiteral("Ctrl+O"), [this] { ReadReferenceFile(1); });
  item(file, "mnuSaveFile", QStringLiteral("&Save grid to disk"), QStringLiteral("Ctrl+S"), [this] { mnuSaveFile_Click(); });
  item(file, "mnuInfo", QStringLiteral("&Info on grid"), QStringLiteral("Ctrl+I"), [this] { mnuInfo_Click(); });
  item(file, "mnuExit", QStringLiteral("E&xit"), QStringLiteral("Ctrl+Q"), [this] { Exit(); });
  QMenu *edit = bar->addMenu(QStringLiteral("&Edit"));
  item(edit, "mnuFind", QStringLiteral("&Find string in grid"), QStringLiteral("F3"), [this] { FindInGrid(0); });
  item(edit, "mnuFindAnywhere", QStringLiteral("Find any&where in line"), QStringLiteral("Ctrl+F3"), [this] { FindInGrid(1); });
  item(edit, "mnuGotoTop", QStringLiteral("&Goto top of grid"), QStringLiteral("Ctrl+G"), [this] { GotoTop(); });
  item(edit, "mnuEdit", QStringLiteral("&Edit current row"), QStringLiteral("F5"), [this] { EditCurrentRow(); });
  item(edit, "mnuAddRow", QStringLiteral("Add &row to grid"), QStringLiteral("Ctrl+F5"), [this] { AddRow(); });
  item(edit, "mnuSelectAll", QStringLiteral("Select &all"), QStringLiteral("Ctrl+A"), [this] { SelectAll(); });
  item(edit, "mnuDeselectAll", QStringLiteral("&Deselect all"), QStringLiteral("Ctrl+D"), [this] { DeselectAll(); });
  item(edit, "mnuDelete", QStringLiteral("De&lete"), QStringLiteral("Shift+Del"), [this] { DeleteMarked(); });
  QMenu *view = bar->addMenu(QStringLiteral("&View"));
  item(view, "mnuRowHeight", QStringLiteral("&Row height"), QString(), [this] { ChooseRowHeight(); });
  item(view, "mnuCentreWindow", QStringLiteral("&Centre window"), QStringLiteral("Ctrl+Shift+F2"), [this] { CentreWindow(); });
  item(view, "mnuShowText", QStringLiteral("S&how text box on left"), QStringLiteral("Ctrl+H"), [this] { ToggleTextBox(); });
  QMenu *refs = bar->addMenu(QStringLiteral("&References"));
  item(refs, "mnuPopulate", QStringLiteral("&Read references"), QStringLiteral("F12"), [this] { ReadReferencesFromSelection(); });
  item(refs, "mnuLocate", QStringLiteral("&Locate items in grid"), QStringLiteral("F8"), [this] { mnuLocate_Click(); });
  item(refs, "mnuExportToText", QStringLiteral("Export items to &text"), QStringLiteral("Ctrl+T"), [this] { ExportMarkedItems(1); });
  item(refs, "mnuToClipboard", QStringLiteral("Items to clip&board"), QStringLiteral("Ctrl+B"), [this] { ExportMarkedItems(0); });
  item(refs, "mnuFindColouredText", QStringLiteral("Find colou&red text"), QStringLiteral("Ctrl+Shift+F3"),
       [this] {
         if (TextControl *doc = rmActiveText()) frmFindColouredText::showModal(*doc, this);
       });
  item(refs, "mnuCheckReferences", QStringLiteral("Chec&k references"), QStringLiteral("Shift+F3"), [this] {
    TextControl *doc = rmActiveText();
    if (!doc) return;
    DocumentWindowBase *w = ActiveDocument();
    // Modal here: the manager waits for it.
    frmCollectRefs::showFor(doc, w ? w->windowTitle() : QString(), this, true);
  });
  QMenu *misc = bar->addMenu(QStringLiteral("&Misc"));
  item(misc, "mnuHelp", QStringLiteral("&Help"), QStringLiteral("F1"), [] {
    HelpTopic() = QStringLiteral("6.17");
    ShowHelp(1);
    HelpTopic().clear();
  });
  item(misc, "mnuBrowser", QStringLiteral("&Your browser"), QStringLiteral("Ctrl+Y"), [] {
    const QString browser = G().settings.text(line::BrowserProgram);
    if (browser.isEmpty()) RunBrowser(QString());
    else RunSuiteProgram(browser);
  });
  item(misc, "mnuTextEditor", QStringLiteral("Text &editor"), QStringLiteral("Ctrl+E"), [] { RunTextEditor(QString()); });
  item(misc, "mnuSmallExplorer", QStringLiteral("&Small Explorer"), QStringLiteral("Ctrl+F1"),
       [] { OpenSmallExplorer(QFileInfo(G().settings.text(kRmListFile)).absolutePath()); });
  item(misc, "mnuExplorer", QStringLiteral("&Windows Explorer"), QStringLiteral("Ctrl+Shift+F9"),
       [] { ExploreFolder(FolderOfActiveText()); });

  // The find box and the status line above the grid.
  auto *top = new QHBoxLayout;
  txtFindString = objectNamed(new QLineEdit(this), "txtFindString");
  connect(txtFindString, &QLineEdit::returnPressed, this, [this] {
    if (!txtFindString->text().isEmpty()) FindInGrid(0);
  });
  top->addWidget(new QLabel(QStringLiteral("Find:"), this));
  top->addWidget(txtFindString, 1);
  lblItems = objectNamed(new QLabel(this), "lblItems");
  top->addWidget(lblItems);
  outer->addLayout(top);
  txtReference = objectNamed(new QLineEdit(this), "txtReference");
  txtReference->setReadOnly(true);
  outer->addWidget(txtReference);

  split_ = new QSplitter(Qt::Horizontal, this);
  auto *left = new QWidget(split_);
  auto *leftLayout = new QVBoxLayout(left);
  leftLayout->setContentsMargins(0, 0, 0, 0);
  leftLayout->addWidget(new QLabel(QStringLiteral("Text box for references"), left));
  rtfList = objectNamed(new TextControl(left), "rtfList");
  rtfList->setControlChars(true);
  leftLayout->addWidget(rtfList, 1);
  auto *right = new QSplitter(Qt::Vertical, split_);
  igReferences = objectNamed(new Grid(right), "igReferences");
  Frame1 = objectNamed(new QFrame(right), "Frame1");
  auto *f1 = new QVBoxLayout(Frame1);
  f1->setContentsMargins(0, 0, 0, 0);
  TXReferencesCtrl = objectNamed(new TextControl(Frame1), "TXReferencesCtrl");
  f1->addWidget(TXReferencesCtrl);
  split_->setStretchFactor(1, 3);
  outer->addWidget(split_, 1);

  // The row editor, over the grid while it is open.
  Frame2 = objectNamed(new QFrame(this), "Frame2");
  Frame2->setFrameShape(QFrame::Box);
  auto *f2 = new QVBoxLayout(Frame2);
  TXTextControl1 = objectNamed(new TextControl(Frame2), "TXTextControl1");
  f2->addWidget(TXTextControl1, 1);
  auto *f2buttons = new QHBoxLayout;
  auto button = [this](const char *name, const QString &text, QWidget *owner, std::function<void()> run) {
    auto *b = objectNamed(new QPushButton(text, owner), name);
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, qstrcmp(name, "cmdAbortOp") == 0 ? std::move(run) : idleOnly(std::move(run)));
    return b;
  };
  f2buttons->addWidget(button("cmdUnicode", QStringLiteral("&Unicode"), Frame2, [this] {
    Host &h = Host::current();
    h.setValue(QStringLiteral("SymbolTableTarget"), QVariant::fromValue(static_cast<QObject *>(TXTextControl1)));
    h.showUnicodeTable();
    h.setValue(QStringLiteral("SymbolTableTarget"), QVariant());
    TXTextControl1->setFocus();
  }));
  f2buttons->addWidget(button("cmdCharacters", QStringLiteral("&Characters"), Frame2, [this] {
    Host &h = Host::current();
    h.setValue(QStringLiteral("SymbolTarget"), 0);
    h.setValue(QStringLiteral("SymbolInsertTarget"), QVariant::fromValue(static_cast<QObject *>(TXTextControl1)));
    showSharedCharacterTable(this);
    h.setValue(QStringLiteral("SymbolInsertTarget"), QVariant());
    TXTextControl1->setFocus();
  }));
  f2buttons->addWidget(new QLabel(QStringLiteral("Alt-I = Italics"), Frame2));
  f2buttons->addStretch(1);
  f2buttons->addWidget(button("cmdReject", QStringLiteral("Re&ject"), Frame2, [this] { RejectRowEdit(); }));
  f2buttons->addWidget(button("cmdAccept", QStringLiteral("&Accept"), Frame2, [this] { AcceptRowEdit(); }));
  f2->addLayout(f2buttons);
  Frame2->hide();
  outer->addWidget(Frame2);

  auto *buttons = new QGridLayout;
  int place = 0;
  auto add = [&](const char *name, const QString &text, std::function<void()> run) {
    QPushButton *b = button(name, text, this, std::move(run));
    b->setMinimumWidth(b->sizeHint().width());
    buttons->addWidget(b, place / 7, place % 7);
    ++place;
    return b;
  };
  add("cmdOpenFile", QStringLiteral("Open"), [this] { ReadReferenceFile(1); });
  add("cmdSaveGrid", QStringLiteral("Save"), [this] { mnuSaveFile_Click(); });
  add("cmdInfo", QStringLiteral("Info"), [this] { mnuInfo_Click(); });
  add("cmdFind", QStringLiteral("Find"), [this] { FindInGrid(0); });
  add("cmdFindAnywhere", QStringLiteral("Anywhere"), [this] { FindInGrid(1); });
  add("cmdGotoTop", QStringLiteral("Top"), [this] { GotoTop(); });
  add("cmdEdit", QStringLiteral("Edit row"), [this] { EditCurrentRow(); });
  add("cmdAddRow", QStringLiteral("Add row"), [this] { AddRow(); });
  add("btnSelectAll", QStringLiteral("Select all"), [this] { SelectAll(); });
  add("cmdDeselectall", QStringLiteral("Deselect all"), [this] { DeselectAll(); });
  add("btnDelete", QStringLiteral("Delete"), [this] { DeleteMarked(); });
  add("cmdPopulate", QStringLiteral("Read references"), [this] { ReadReferencesFromSelection(); });
  add("cmdLocate", QStringLiteral("Locate"), [this] { mnuLocate_Click(); });
  add("cmdImport", QStringLiteral("To text"), [this] { ExportMarkedItems(1); });
  add("cmdToClipboard", QStringLiteral("To clipboard"), [this] { ExportMarkedItems(0); });
  add("cmdCentreWindow", QStringLiteral("Centre"), [this] { CentreWindow(); });
  add("btnShowText", QStringLiteral("Text box"), [this] { ToggleTextBox(); });
  add("cmdHide", QStringLiteral("Work pane"), [this] { ToggleWorkPane(); });
  add("cmdHelp", QStringLiteral("Help"), [] {
    HelpTopic() = QStringLiteral("6.17");
    ShowHelp(1);
    HelpTopic().clear();
  });
  cmdAbortOp = add("cmdAbortOp", QStringLiteral("Stop"), [this] {
    StopRequested = 1;
    QCoreApplication::processEvents();
    frmInterrupt::showNotice(this);
  });
  cmdAbortOp->setEnabled(false);
  add("cmdExitProg", QStringLiteral("Exit"), [this] { Exit(); });
  outer->addLayout(buttons);

  // The grid: the row number with its mark box, and the item.
  igReferences->BeginUpdate();
  igReferences->AddCol(QStringLiteral("number"), QStringLiteral("No."));
  igReferences->AddCol(QStringLiteral("text"), QStringLiteral("Text"));
  igReferences->setEditable(false);
  // A mark is its tick and its colours together: the view must not tick
  // a box on its own as well, or a click or Space would tick it twice.
  igReferences->setUserChecks(false);
  igReferences->setRowMode(true);
  igReferences->setMultiSelect(true);
  igReferences->setGridLines(grid::LinesBoth);
  igReferences->setGridLineColor(0xC00000);
  const int height = int(s.number(kRmRowHeight));
  if (height > 0) {
    igReferences->setDefaultRowHeight(height);
    igReferences->setRowHeightAll(height);
  }
  igReferences->EndUpdate();
  igReferences->setContextMenuPolicy(Qt::NoContextMenu);
  igReferences->view()->installEventFilter(this);
  igReferences->KeepKeysFromShortcuts({QKeyCombination(Qt::Key_Escape), QKeyCombination(Qt::Key_Delete),
                                       QKeyCombination(Qt::Key_F2)});
  connect(igReferences, &Grid::Click, this, [this](int row, int col) {
    if (Running) return;
    showCurrentItem();
    if (row > 0 && col == 1) ToggleRowMark();
  });
  connect(igReferences, &Grid::KeyDown, this, [this](int &vk, int &shift) {
    if (gridKey(vk, shift) && vk != vk::Space) vk = 0;
  });
  mnuPopup = objectNamed(new QMenu(this), "mnuPopup");
  const std::pair<const char *, std::function<void()>> popup[] = {
      {"Open file", [this] { ReadReferenceFile(1); }},  {"Save grid", [this] { mnuSaveFile_Click(); }},
      {"Info on grid", [this] { mnuInfo_Click(); }},    {"-", {}},
      {"Edit row", [this] { EditCurrentRow(); }},       {"Add row", [this] { AddRow(); }},
      {"-", {}},                                        {"Locate items", [this] { mnuLocate_Click(); }},
      {"Export to text", [this] { ExportMarkedItems(1); }}, {"To clipboard", [this] { ExportMarkedItems(0); }}};
  for (const auto &[text, run] : popup) {
    if (QLatin1String(text) == QLatin1String("-")) mnuPopup->addSeparator();
    else connect(mnuPopup->addAction(QString::fromLatin1(text)), &QAction::triggered, this, idleOnly(run));
  }
  connect(igReferences, &Grid::MouseUp, this, [this](int buttons, int, int, int) {
    if (buttons & grid::RightButton) mnuPopup->popup(QCursor::pos());
  });
  for (TextControl *t : {rtfList, TXReferencesCtrl, TXTextControl1}) t->editor()->installEventFilter(this);
  // The main window's menu keys hold for the whole program (F12, F8,
  // Ctrl+S, Ctrl+O, Ctrl+D are also its own): Qt would find both and run
  // neither, so this window takes its menu keys first while it is in front.
  keepWindowKeysFirst(this);

  // Place and size from the settings, kept in the work area.
  const int w = int(s.number(kRmWidth)), h = int(s.number(kRmHeight));
  resize(twipsToPixels(w > 0 ? std::max(w, 6588) : 6588 * 2), twipsToPixels(h > 0 ? std::max(h, 5028) : 5028 * 2));
  setMinimumSize(twipsToPixels(6588), twipsToPixels(5028));
  if (s.number(kRmLeft) > 0 || s.number(kRmTop) > 0) move(twipsToPixels(int(s.number(kRmLeft))), twipsToPixels(int(s.number(kRmTop))));
  if (QWidget *frame = Host::current().mainWindow()) FitFormIntoWorkArea(frame, this);
  if (s.number(kRmShowTextBox) != 1) left->hide();
  ApplyUserFontToControls(this, 0);
  showCount();
}

void frmManageReferences::SetColumnWidths() {
  // "No." a 320th and "Text" a 16th of the grid's width in twips, as pixels.
  const int twips = pixelsToTwips(igReferences->width());
  // The number beside the mark box stays whole ("..." from row 10 on in the
  // share of the width alone).
  const QAbstractItemView *view = igReferences->view();
  const int number = std::max(30, view->sizeHintForColumn(0));
  igReferences->setColWidth(1, std::max(number, int(std::lround(twips / 320.0))));
  igReferences->setColWidth(2, std::max(60, int(std::lround(twips / 16.0))));
}

void frmManageReferences::resizeEvent(QResizeEvent *event) {
  QDialog::resizeEvent(event);
  SetColumnWidths();
}

void frmManageReferences::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  SetColumnWidths();
  if (!FirstActivation) return;
  FirstActivation = 0;
  ScribeSettings &s = G().settings;
  const int splitAt = int(s.number(kRmSplit));
  if (splitAt > 23) split_->setSizes({splitAt, std::max(40, width() - splitAt)});
  const QString file = s.text(kRmListFile);
  if (!file.isEmpty() && QFileInfo(file).isFile()) ReadReferenceFile(0);
  if (TextControl *doc = rmActiveText(); doc && doc->selLength() > 0) rtfList->setText(doc->selText());
}

// --- Rows and marks -------------------------------------------------------------

void frmManageReferences::addItemRow(const QString &item) {
  const int row = igReferences->AddRow();
  igReferences->setCellValue(row, 1, QString::number(row));
  igReferences->setCellCheckVisible(row, 1, true);
  igReferences->setCellCheckState(row, 1, 0);
  igReferences->setCellValue(row, 2, item);
}

QStringList frmManageReferences::items() const {
  QStringList out;
  for (int r = 1; r <= igReferences->RowCount(); ++r) out << igReferences->CellText(r, 2);
  return out;
}

bool frmManageReferences::rowMarked(int row) const { return igReferences->CellCheckState(row, 1) == 1; }

int frmManageReferences::markedCount() const {
  int n = 0;
  for (int r = 1; r <= igReferences->RowCount(); ++r) n += rowMarked(r);
  return n;
}

void frmManageReferences::markRow(int row, bool marked) {
  igReferences->setCellCheckState(row, 1, marked ? 1 : 0);
  for (int c = 1; c <= 2; ++c) igReferences->setCellBackColor(row, c, marked ? kRmMarkColour : kRmWhite);
}

void frmManageReferences::showCount() {
  lblItems->setText(rmNumber(igReferences->RowCount()));
  // Once a run ends: measuring the numbers looks at many rows.
  if (!Running) SetColumnWidths();
}

void frmManageReferences::showCurrentItem() {
  const int row = igReferences->CurRow();
  txtReference->setText(row > 0 ? igReferences->CellText(row, 2) : QString());
}

void frmManageReferences::ToggleRowMark() {
  const int row = igReferences->CurRow();
  if (row > 0) markRow(row, !rowMarked(row));
}

void frmManageReferences::SelectAll() {
  if (msgBox(QStringLiteral("Select all items in grid?"), mb::YesNo + mb::Question) != mb::Yes) return;
  igReferences->BeginUpdate();
  for (int r = igReferences->RowCount(); r >= 1; --r) markRow(r, true);
  igReferences->EndUpdate();
}

void frmManageReferences::DeselectAll() {
  const int n = markedCount();
  if (n == 0) {
    msgBox(QStringLiteral("No items selected."), mb::Exclamation);
    return;
  }
  if (msgBox(QStringLiteral("Deselect ") + rmMessageNumber(n) + QStringLiteral(" items in grid?"),
             mb::YesNo + mb::Question + mb::DefaultButton2) != mb::Yes)
    return;
  igReferences->BeginUpdate();
  for (int r = 1; r <= igReferences->RowCount(); ++r) markRow(r, false);
  igReferences->EndUpdate();
}

void frmManageReferences::DeleteMarked() {
  const int n = markedCount();
  if (n == 0) {
    WarnNoItemsSelected();
    return;
  }
  if (msgBox(QStringLiteral("Delete ") + rmMessageNumber(n) + QStringLiteral(" items(s) from grid?\t"),
             mb::YesNo + mb::Question + mb::DefaultButton2) != mb::Yes)
    return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  igReferences->BeginUpdate();
  for (int r = igReferences->RowCount(); r >= 1; --r)
    if (rowMarked(r)) {
      igReferences->RemoveRow(r);
      // The row editor keeps to its row as the rows above it go; with its
      // own row gone its edit has nowhere to go.
      if (EditedRow == r) dropRowEdit();
      else if (EditedRow > r) --EditedRow;
    }
  igReferences->EndUpdate();
  QApplication::restoreOverrideCursor();
  Altered = true;
  showCount();
}

void frmManageReferences::FindInGrid(int mode) {
  const QString s = txtFindString->text();
  if (s.isEmpty()) {
    msgBox(QStringLiteral("Enter string to find!"), mb::Exclamation);
    return;
  }
  int found = 0;
  for (int r = std::max(0, igReferences->CurRow()) + 1; r <= igReferences->RowCount() && !found; ++r) {
    const QString item = igReferences->CellText(r, 2);
    if (mode == 0 ? item.startsWith(s) : item.contains(s)) found = r;
  }
  if (found) {
    igReferences->setCurCell(found, 2);
    igReferences->EnsureVisibleRow(found);
    showCurrentItem();
  } else {
    msgBox(QStringLiteral("No (further) find for: \r\n\r\n\"") + s + QLatin1Char('"'), mb::Information);
  }
  igReferences->view()->setFocus();
}

void frmManageReferences::ExportMarkedItems(int mode) {
  const int n = markedCount();
  if (msgBox(QStringLiteral("Copy ") + rmMessageNumber(n) + QStringLiteral(" items to ") +
                 (mode == 1 ? QStringLiteral("text?") : QStringLiteral("clipboard?")),
             mb::YesNo + mb::Question) != mb::Yes)
    return;
  QString s, e;
  for (int r = 1; r <= igReferences->RowCount(); ++r) {
    if (!rowMarked(r)) continue;
    const QString item = igReferences->CellText(r, 2);
    s += item + QStringLiteral("\r\n");
    if (item.contains(QLatin1String("ed.")) || item.contains(QLatin1String("eds"))) e += QStringLiteral("\r\n") + item;
  }
  if (!e.isEmpty()) e = QStringLiteral("\r\nItems with references to editor(s):\r\n") + e;
  if (s.isEmpty()) return;
  if (mode == 1) {
    TextControl *doc = rmActiveText();
    if (!doc) return;
    doc->setSelLength(0);
    doc->setSelText(s + e);
    return;
  }
  QApplication::clipboard()->setText(s + e);
  ShowClipboardContents();
}

void frmManageReferences::EditCurrentRow() {
  const int row = igReferences->CurRow();
  if (row <= 0) return;
  EditedRow = row;
  TXTextControl1->setText(igReferences->CellText(row, 2));
  Frame2->show();
  TXTextControl1->setFocus();
}

void frmManageReferences::AcceptRowEdit() {
  if (EditedRow > 0 && EditedRow <= igReferences->RowCount()) {
    igReferences->setCurCell(EditedRow, 2);
    // An item is one line: a line break typed in it would split it in two
    // when the list is saved and read again.
    const QString text = OneLineItem(TXTextControl1->text());
    if (text != igReferences->CellText(EditedRow, 2)) Altered = true;
    igReferences->setCellValue(EditedRow, 2, text);
    showCurrentItem();
  }
  EditedRow = 0;
  Frame2->hide();
  igReferences->view()->setFocus();
}

void frmManageReferences::dropRowEdit() {
  if (EditedRow == 0) return;
  EditedRow = 0;
  Frame2->hide();
}

void frmManageReferences::RejectRowEdit() {
  EditedRow = 0;
  Frame2->hide();
  igReferences->view()->setFocus();
}

void frmManageReferences::AddRow() {
  addItemRow(QString());
  const int row = igReferences->RowCount();
  igReferences->setCurCell(row, 1);
  igReferences->EnsureVisibleRow(row);
  Altered = true;
  showCount();
}

void frmManageReferences::GotoTop() {
  if (igReferences->RowCount() == 0) return;
  igReferences->setCurCell(1, 1);
  igReferences->EnsureVisibleRow(1);
  igReferences->Refresh();
  showCurrentItem();
}

void frmManageReferences::ChooseRowHeight() {
  if (!rmRowHeightOpener()) {
    ShowOptionUnavailable();
    return;
  }
  Host::current().DialogResult = 0;
  rmRowHeightOpener()(this);
  if (Host::current().DialogResult != 1) return;
  const int height = int(G().settings.number(kRmSharedRowHeight));
  if (height <= 0) return;
  G().settings.set(kRmRowHeight, height);
  igReferences->BeginUpdate();
  igReferences->setDefaultRowHeight(height);
  for (int r = 1; r <= igReferences->RowCount(); ++r) igReferences->AutoHeightRow(r, height);
  igReferences->EndUpdate();
}

void frmManageReferences::mnuInfo_Click() {
  QString text = QStringLiteral("Items in grid: ") + rmNumber(igReferences->RowCount()) + QStringLiteral("\r\nItems selected: ") +
                 rmNumber(markedCount());
  if (FileFlag == 1) {
    const QFileInfo f(G().settings.text(kRmListFile));
    text += QStringLiteral("\r\n\r\nFile: ") + f.fileName() + QStringLiteral("\r\nPath: ") + f.absolutePath() +
            QLatin1Char('/') + QStringLiteral("\r\nSize: ") + QLocale().toString(f.size());
  }
  frmVeryShortText::showModal(text, this);
}

// --- Reading and writing --------------------------------------------------------

void frmManageReferences::ReadReferencesFromSelection() {
  StopRequested = 0;
  TextControl *doc = rmActiveText();
  if (!doc || doc->selLength() <= 0) {
    msgBox(QStringLiteral("No selection in current text."), mb::Exclamation);
    return;
  }
  if (igReferences->RowCount() > 0) {
    const int answer = msgBox(QStringLiteral("Clear grid of entries first?\r\n\r\n(otherwise references are added to list)"),
                              mb::YesNoCancel + mb::Question + mb::DefaultButton2);
    if (answer == mb::Cancel) return;
    if (answer == mb::Yes) {
      igReferences->Clear();
      dropRowEdit();
    }
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  Running = true;
  TXReferencesCtrl->setText(QString());
  TXReferencesCtrl->setRtfSelText(doc->rtfSelText());
  txtReference->setText(QStringLiteral("Converting input text to HTML..."));
  QPointer<frmManageReferences> self(this);
  TagItalicRuns();
  if (!self) return;
  if (StopRequested) {
    Running = false;
    txtReference->clear();
    lblItems->clear();
    QApplication::restoreOverrideCursor();
    showCount();
    return;
  }
  cmdAbortOp->setEnabled(true);
  txtReference->setText(QStringLiteral("Populating grid with references..."));
  const QStringList lines = SplitReferenceLines(TXReferencesCtrl->text());
  igReferences->BeginUpdate();
  for (qsizetype i = 0; i < lines.size() && !StopRequested; ++i) {
    addItemRow(lines[i]);
    if (i % kRmRowsPerYield == kRmRowsPerYield - 1) {
      showCount();
      QCoreApplication::processEvents();
      if (!self) return;
    }
  }
  igReferences->EndUpdate();
  Running = false;
  Altered = true;
  cmdAbortOp->setEnabled(false);
  GotoTop();
  igReferences->view()->setFocus();
  QApplication::restoreOverrideCursor();
  showCount();
}

void frmManageReferences::TagItalicRuns() {
  const bool wasRunning = Running;
  Running = true;
  cmdAbortOp->setEnabled(true);
  StopRequested = 0;
  QString text;
  QList<std::pair<int, int>> italic;
  int runs = 0;
  QPointer<frmManageReferences> self(this);
  const QTextDocument *d = TXReferencesCtrl->document();
  int blocks = 0;
  for (QTextBlock b = d->begin(); b.isValid() && !StopRequested; b = b.next()) {
    if (b != d->begin()) text += QStringLiteral("\r\n");
    for (auto f = b.begin(); !f.atEnd(); ++f) {
      const QTextFragment frag = f.fragment();
      QString piece = frag.text();
      piece.replace(QChar(0x2028), QLatin1Char('\n'));
      if (frag.charFormat().fontItalic() && !piece.isEmpty()) {
        // Fragments of one italic stretch that differ in another way join.
        if (!italic.isEmpty() && italic.back().first + italic.back().second == text.size())
          italic.back().second += int(piece.size());
        else {
          italic.append({int(text.size()), int(piece.size())});
          lblItems->setText(rmNumber(++runs));
        }
      }
      text += piece;
    }
    if (++blocks % kRmRowsPerYield == 0) {
      QCoreApplication::processEvents();
      if (!self) return;
    }
  }
  if (!StopRequested) TXReferencesCtrl->setText(vh::scribe::TagItalicRuns(text, italic));
  cmdAbortOp->setEnabled(false);
  Running = wasRunning;
}

// A list changed since it was read or saved is not lost unasked: by
// closing, nor by reading another list over it.
bool frmManageReferences::GridMayGo() {
  if (!Altered || igReferences->RowCount() == 0) return true;
  const int answer =
      msgBox(QStringLiteral("The grid has been altered.\r\n\r\nSave grid to disk first?"), mb::YesNoCancel + mb::Question);
  return answer == mb::No || (answer == mb::Yes && mnuSaveFile_Click());
}

void frmManageReferences::ReadReferenceFile(int ask) {
  ScribeSettings &s = G().settings;
  if (ask == 1) {
    if (!GridMayGo()) return;
    const QString folder = QDir::currentPath();
    const QString chosen =
        PickFileFromTree(this, QStringLiteral("Get text with references"), QStringLiteral("*.*"), s.text(kRmListFile), false);
    QDir::setCurrent(folder);
    if (chosen.isEmpty()) return;
    // A name that is no file is said, and the grid stays: reading the
    // list file of the settings instead would put another list over it.
    if (!QFileInfo(chosen).isFile()) {
      rmReportNoFile(chosen);
      return;
    }
    s.set(kRmListFile, chosen);
  }
  const QString path = s.text(kRmListFile);
  StopRequested = 0;
  if (path.isEmpty() || !QFileInfo(path).isFile()) {
    rmReportNoFile(path);
  } else {
    const int format = TextFormatFromExtension(path, 0);
    QStringList lines;
    bool read = false;
    if (QFileInfo(path).size() > kRmLargestList) {
      msgBox(QStringLiteral("\"") + path + QStringLiteral("\" is too large for a list of references.\r\n\r\nIt was not read."),
             mb::Exclamation);
      withholdListFile(path);
    } else if (format == textformat::Plain) {
      // A plain list is read line by line as it was written (Windows-1252,
      // or UTF-8 for a line that needs it); one an editor saved as UTF-16
      // or UTF-32 by its characters.
      QByteArray bytes;
      QString error;
      ListReadRules rules;
      rules.notAList = QStringLiteral("It holds no text.");
      rules.limit = kRmLargestList + 1;
      rules.tooLarge = QStringLiteral("It is too large for a list of references.");
      if (readListBytes(path, &bytes, &error, rules) != ListFileStatus::Ok) {
        msgBox(QStringLiteral("\"") + path + QStringLiteral("\" was not read:\r\n\r\n") + error, mb::Exclamation);
      } else {
        lines = ReferenceListFileItems(bytes);
        TXReferencesCtrl->setText(ReferenceListText(lines));
        read = true;
      }
    } else if (TXReferencesCtrl->load(path, format)) {
      lines = SplitReferenceLines(TXReferencesCtrl->text());
      read = true;
      // Read in part, or without its pictures and objects: the file holds
      // more than the grid, and a save over it would lose the rest.
      if (TXReferencesCtrl->loadIncomplete() || TXReferencesCtrl->loadDroppedContent()) withholdListFile(path);
    } else {
      withholdListFile(path);
    }
    if (read) {
      QPointer<frmManageReferences> self(this);
      cmdAbortOp->setEnabled(true);
      txtReference->setText(QStringLiteral("Reading file contents into grid..."));
      Running = true;
      igReferences->BeginUpdate();
      igReferences->Clear();
      dropRowEdit();
      for (qsizetype i = 0; i < lines.size() && !StopRequested; ++i) {
        addItemRow(lines[i]);
        if (i % kRmRowsPerYield == kRmRowsPerYield - 1) {
          QCoreApplication::processEvents();
          if (!self) return;
        }
      }
      igReferences->EndUpdate();
      Running = false;
      FileFlag = 1;
      Altered = false;
      cmdAbortOp->setEnabled(false);
      txtReference->clear();
    }
  }
  GotoTop();
  showCount();
  igReferences->view()->setFocus();
}

bool frmManageReferences::mnuSaveFile_Click() {
  // An empty list only: a list of one item is a list.
  if (igReferences->RowCount() == 0) {
    msgBox(QStringLiteral("List contains no entries !"), mb::Exclamation);
    return false;
  }
  ScribeSettings &s = G().settings;
  const QString folder = QDir::currentPath();
  const QString path =
      PickFileFromTree(this, QStringLiteral("Save grid items to text file"), QStringLiteral("*.*"), s.text(kRmListFile), true);
  QDir::setCurrent(folder);
  if (path.isEmpty()) return false;
  // A text open in a document window is never replaced by the list.
  if (IsFileAlreadyLoaded(path)) return false;
  // Nor a file that could not be read as a list, left as it is.
  if (isListFileWithheld(path)) {
    msgBox(withheldListFileReason(path), mb::Exclamation);
    return false;
  }
  s.set(kRmListFile, path);
  const QStringList rows = items();
  TXReferencesCtrl->setText(ReferenceListText(rows));
  const int format = TextFormatFromExtension(path, 1);
  FileFlag = 1;
  if (format == textformat::NotText) {
    msgBox(QStringLiteral("No text format is known for the file type of\r\n\r\n\"") + path +
               QStringLiteral("\"\r\n\r\nNothing was written."),
           mb::Exclamation);
    return false;
  }
  bool saved = false;
  if (format == textformat::Plain) {
    QByteArray bytes;
    for (const QString &item : rows) bytes += encodeFileLine(item) + '\n';
    QString error;
    saved = writeWholeFile(path, bytes, &error);
    if (!saved) ReportFileError(path, false, error, true);
  } else {
    saved = TXReferencesCtrl->save(path, format);
  }
  if (saved) Altered = false;
  return saved;
}

// --- Locating cited items -------------------------------------------------------

void frmManageReferences::mnuLocate_Click() {
  if (!rtfList->parentWidget()->isVisible()) {
    // Shown as "S&how text box on left" shows it, so that its next use
    // hides it again.
    G().settings.set(kRmShowTextBox, 1);
    rtfList->parentWidget()->show();
  }
  int answer = msgBox(QStringLiteral("First remove any marking from grid?"), mb::YesNoCancel + mb::Question + mb::DefaultButton2);
  if (answer == mb::Cancel) return;
  if (answer == mb::Yes) DeselectAll();
  answer = msgBox(QStringLiteral("Confirm each transfer to grid?"), mb::YesNoCancel + mb::Question + mb::DefaultButton2);
  if (answer == mb::Cancel) return;
  const bool confirm = answer == mb::Yes;
  StopRequested = 0;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  lblItems->clear();
  const bool whole = rtfList->selLength() <= 0;
  const int sourceStart = whole ? 0 : rtfList->selStart();
  const QString source = whole ? rtfList->text() : rtfList->selText();
  TXReferencesCtrl->setText(QString());
  int transferred = 0, firstRow = 0;
  // The lines to mark with a Tab, by their start in the text box; marked
  // from the last, so the earlier starts stay where they were.
  QList<int> handled;
  // A line's start in the text box's places, where a character beyond the
  // BMP is one; the lines are cut from its string, where it is two.
  const StringPositions places(source);
  qsizetype from = 0;
  while (from < source.size() && !StopRequested) {
    qsizetype end = from;
    while (end < source.size() && source[end] != QLatin1Char('\n') && source[end] != QLatin1Char('\r')) ++end;
    const QString line = source.mid(from, end - from);
    const qsizetype lineStart = from;
    if (end < source.size() && source[end] == QLatin1Char('\r') && end + 1 < source.size() && source[end + 1] == QLatin1Char('\n'))
      ++end;
    from = end + 1;
    if (line.isEmpty() || line.startsWith(QLatin1Char('\t'))) continue;
    const CitationLine c = ParseCitationLine(line);
    for (int r = 1; r <= igReferences->RowCount() && !StopRequested; ++r) {
      const QString item = igReferences->CellText(r, 2);
      if (!CitesItem(c, item)) continue;
      if (confirm) {
        QApplication::restoreOverrideCursor();
        const int a = msgBox(QStringLiteral("Select this item from text box in grid?\r\n\r\n") + c.heading +
                                 QStringLiteral("\r\n\r\n") + item,
                             mb::YesNoCancel + mb::Question);
        QApplication::setOverrideCursor(Qt::WaitCursor);
        if (a == mb::Cancel) {
          StopRequested = 1;
          break;
        }
        if (a != mb::Yes) continue;
      }
      TextControl *pane = TXReferencesCtrl;
      pane->setSelStart(pane->textLength());
      pane->setSelLength(0);
      pane->setForeColor(255);
      pane->setSelText(c.heading + QStringLiteral(":\n"));
      pane->setSelStart(pane->textLength());
      pane->setForeColor(0);
      pane->setSelText(item + QStringLiteral("\n"));
      markRow(r, true);
      if (!firstRow) firstRow = r;
      lblItems->setText(rmNumber(++transferred));
      if (whole) handled.prepend(sourceStart + places.position(lineStart));
      break;
    }
  }
  for (int at : handled) {
    rtfList->setSelStart(at);
    rtfList->setSelLength(0);
    rtfList->setSelText(QStringLiteral("\t"));
  }
  QApplication::restoreOverrideCursor();
  if (transferred == 0) {
    msgBox(QStringLiteral("No items found in text box."), mb::Exclamation);
  } else {
    msgBox(rmNumber(transferred) + QStringLiteral(" items found in text box and transferred to grid."), mb::Information);
    igReferences->setCurCell(firstRow, 2);
    igReferences->EnsureVisibleRow(firstRow);
    showCurrentItem();
  }
  showCount();
}

// --- Layout ---------------------------------------------------------------------

void frmManageReferences::ToggleTextBox() {
  ScribeSettings &s = G().settings;
  const bool show = s.number(kRmShowTextBox) != 1;
  s.set(kRmShowTextBox, show ? 1 : 0);
  rtfList->parentWidget()->setVisible(show);
}

void frmManageReferences::ToggleWorkPane() {
  if (Frame1->isVisible()) {
    Frame1->hide();
    igReferences->view()->setFocus();
  } else {
    Frame1->show();
    TXReferencesCtrl->setFocus();
  }
}

void frmManageReferences::CentreWindow() {
  QWidget *main = Host::current().mainWindow();
  if (!main) return;
  if (isMaximized()) showNormal();
  const QRect m = main->frameGeometry();
  const int w = m.width() * 95 / 100, h = m.height() * 95 / 100;
  resize(std::max(w, minimumWidth()), std::max(h, minimumHeight()));
  move(m.left() + (m.width() - width()) / 2, m.top() + (m.height() - height()) / 2);
}

// --- Keys -----------------------------------------------------------------------

bool frmManageReferences::commonKey(int vk, int shift) {
  if (vk == 'B' && shift == shift::Alt) {
    findChild<QAction *>(QStringLiteral("mnuBrowser"))->trigger();
  } else if (vk == vk::F5 && shift == shift::Ctrl + shift::Alt) {
    OpenWebmail();
  } else if (vk == 'D' && shift == shift::Ctrl + shift::Alt) {
    ToggleDesktop();
  } else if (vk == 'X' && shift == shift::Ctrl + shift::Alt) {
    ExploreFolder(FolderOfActiveText());
  } else {
    return false;
  }
  return true;
}

bool frmManageReferences::gridKey(int vk, int shift) {
  // While a list is read, its keys wait with the other commands.
  if (Running) return true;
  QWidget *main = Host::current().mainWindow();
  if (vk == vk::Escape) Exit();
  else if (vk == 'L' && (shift == shift::Ctrl || shift == shift::Ctrl + shift::Alt) && main) DockFormLeftOfMain(main, this, 1);
  else if (vk == 'R' && (shift == shift::Ctrl || shift == shift::Ctrl + shift::Alt) && main) DockFormRightOfMain(main, this, 1);
  else if (vk == 'L' && shift == shift::Ctrl + shift::Shift && main) DockFormLeftOfMain(main, this, 0);
  else if (vk == 'R' && shift == shift::Ctrl + shift::Shift && main) DockFormRightOfMain(main, this, 0);
  else if (vk == vk::F2) EditCurrentRow();
  else if (vk == vk::Delete) DeleteMarked();
  else if (vk == vk::Space && shift == 0) ToggleRowMark();
  else return commonKey(vk, shift);
  return true;
}

bool frmManageReferences::eventFilter(QObject *watched, QEvent *event) {
  if (watched == igReferences->view() && event->type() == QEvent::KeyRelease) {
    const int k = static_cast<QKeyEvent *>(event)->key();
    if (k == Qt::Key_Up || k == Qt::Key_Down || k == Qt::Key_PageUp || k == Qt::Key_PageDown || k == Qt::Key_Home ||
        k == Qt::Key_End)
      showCurrentItem();
  }
  TextControl *box = nullptr;
  for (TextControl *t : {rtfList, TXReferencesCtrl, TXTextControl1})
    if (watched == t->editor()) box = t;
  if (box && (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress)) {
    auto *k = static_cast<QKeyEvent *>(event);
    const Qt::KeyboardModifiers mods = k->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    // The text controls' own keys win over the window's menu keys.
    const bool own = (mods == Qt::ControlModifier &&
                      (k->key() == Qt::Key_A || k->key() == Qt::Key_F || k->key() == Qt::Key_R ||
                       (k->key() == Qt::Key_F3 && box != TXReferencesCtrl) ||
                       (k->key() == Qt::Key_Y && box == TXReferencesCtrl) ||
                       (k->key() == Qt::Key_U && box == TXTextControl1))) ||
                     (mods == Qt::AltModifier && k->key() == Qt::Key_I && box == TXTextControl1) ||
                     (mods == Qt::ShiftModifier && k->key() == Qt::Key_F6 && box == TXTextControl1);
    // The grid's program keys hold in the text controls too.
    const int vkey = virtualKeyCode(k->key(), k->modifiers());
    const int shifts = shiftState(k->modifiers());
    const bool program = (vkey == 'B' && shifts == shift::Alt) ||
                         (shifts == shift::Ctrl + shift::Alt && (vkey == vk::F5 || vkey == 'D' || vkey == 'X'));
    // Keys the text editor would take for itself (redo, cut) that are this
    // window's menu keys there.
    const bool menu = (mods == Qt::ControlModifier && k->key() == Qt::Key_Y && box != TXReferencesCtrl) ||
                      (mods == Qt::ShiftModifier && k->key() == Qt::Key_Delete);
    if (event->type() == QEvent::ShortcutOverride) {
      if (own || program) {
        event->accept();
        return true;
      }
      if (menu) {
        event->ignore();
        return true;
      }
      return QDialog::eventFilter(watched, event);
    }
    if (program) {
      commonKey(vkey, shifts);
      return true;
    }
    if (mods == Qt::NoModifier && k->key() == Qt::Key_Tab && box == rtfList) {
      box->setSelText(QStringLiteral("\t"));
      return true;
    }
    if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && box != TXReferencesCtrl && box->selLength() > 0)
      return true;
    if (!own) return QDialog::eventFilter(watched, event);
    switch (k->key()) {
      case Qt::Key_A:
        box->selectAll();
        break;
      case Qt::Key_F3:
        if (box != TXReferencesCtrl) box->setControlChars(!box->controlChars());
        break;
      case Qt::Key_F:
        if (box->selLength() > 0) box->find(box->selText(), box->selStart() + box->selLength());
        else FindReplaceDialog::runFind(*box, this);
        break;
      case Qt::Key_R:
        FindReplaceDialog::run(*box, this);
        break;
      case Qt::Key_Y: {
        Host &h = Host::current();
        h.setValue(QStringLiteral("ClipInsertTarget"), -1);
        h.setValue(QStringLiteral("ClipDepositKind"), 2);
        h.setValue(QStringLiteral("ClipDepositText"),
                   box->selLength() > 0 ? QString::fromUtf8(box->rtfSelText()) : QString());
        h.showStorageArea();
        break;
      }
      case Qt::Key_U:
        findChild<QPushButton *>(QStringLiteral("cmdUnicode"))->click();
        break;
      case Qt::Key_F6:
        findChild<QPushButton *>(QStringLiteral("cmdCharacters"))->click();
        break;
      case Qt::Key_I: {
        // "<I>" before the selection, "</I>" after it, the caret between
        // the text and the closing tag.
        const int b = box->selStart(), c = box->selLength();
        box->setSelLength(0);
        box->setSelText(QStringLiteral("<I>"));
        box->setSelStart(b + c + 3);
        box->setSelText(QStringLiteral("</I>"));
        box->setSelStart(b + c + 3);
        break;
      }
      default:
        break;
    }
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

// --- Closing --------------------------------------------------------------------

void frmManageReferences::Exit() { close(); }

void frmManageReferences::reject() { close(); }

void frmManageReferences::keepPlace() {
  ScribeSettings &s = G().settings;
  s.set(kRmWidth, pixelsToTwips(width()));
  s.set(kRmHeight, pixelsToTwips(height()));
  s.set(kRmTop, pixelsToTwips(y()));
  s.set(kRmLeft, pixelsToTwips(x()));
  if (rtfList->parentWidget()->isVisible()) s.set(kRmSplit, split_->sizes().value(0));
}

void frmManageReferences::closeEvent(QCloseEvent *event) {
  // Closing while a list is read stops the read first: the grid then holds
  // a part of the list, which the save question would write as the whole.
  if (Running) {
    StopRequested = 1;
    event->ignore();
    return;
  }
  if (msgBox(QStringLiteral("Exit Manage References level?"), mb::YesNo + mb::Question + mb::DefaultButton2) != mb::Yes) {
    event->ignore();
    return;
  }
  if (!GridMayGo()) {
    event->ignore();
    return;
  }
  StopRequested = 1;
  keepPlace();
  // The caret goes back only once the window really goes.
  if (TextControl *doc = rmActiveText()) {
    doc->setSelStart(std::min(CaretAtLoad, doc->textLength()));
    ScrollToCharPosition(doc, doc->selStart(), 0);
  }
  // Accepted here: QDialog's own handler would reject(), which is close()
  // again, and a close inside a close leaves the window open.
  event->accept();
}

}  // namespace vh::scribe

#include "moc_reference_manager_window.cpp"
