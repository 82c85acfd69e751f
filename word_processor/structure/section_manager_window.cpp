#include "word_processor/structure/section_manager_window.h"

#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTextCursor>

#include "common/core/window_keys.h"
#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/window_placement.h"
#include "common/format_dialogs/quick_font_window.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/grid.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_positions.h"
#include "common/platform/widgets/text_control_dialogs.h"
#include "word_processor/core/document_table.h"
#include "word_processor/core/file_dialogs.h"
#include "word_processor/core/scribe_globals.h"
#include "word_processor/core/scribe_messages.h"
#include "word_processor/structure/list_window_keys.h"
#include "word_processor/structure/structure_window.h"
#include "word_processor/structure/toc_marker_windows.h"

namespace vh::scribe {

namespace {
constexpr int kSmWidthLine = 437, kSmHeightLine = 438, kSmTopLine = 439, kSmLeftLine = 440;
constexpr int kSmGridColourLine = 601, kSmTreeLevelsLine = 602, kSmPageCountLine = 610;
constexpr int kSmPaneShownLine = 625, kSmPanePositionLine = 626, kSmPaneWidthLine = 1188, kSmPaneHeightLine = 1189;
constexpr int kSmGridFontNameLine = 421, kSmGridFontSizeLine = 422, kSmDepthLine = 420;
constexpr int kSmSideFontNameLine = 1097, kSmSideFontSizeLine = 1098, kSmSideFontBoldLine = 1099;
constexpr int kSmColumnWidthLines[7] = {603, 604, 1187, 408, 409, 410, 411};
constexpr int kSmBrowserLine = 638, kSmPaneZoomLine = 1190, kSmWindowColourLine = 609;
const QString kSmDeleted = QStringLiteral("---");

// The numbering's first value lives while the program runs.
int &smStartingValue() {
  static int value = 1;
  return value;
}

QPointer<frmReorderSections> &smTheWindow() {
  static QPointer<frmReorderSections> w;
  return w;
}

}  // namespace

frmReorderSections *frmReorderSections::instance() { return smTheWindow(); }

frmReorderSections *frmReorderSections::showWindow(QWidget *parent) {
  if (!ActiveDocument()) return nullptr;
  // A window closed a moment ago is only waiting to be deleted: a new one
  // takes its place, so the pending delete never meets a window in use.
  if (smTheWindow() && !smTheWindow()->isVisible()) smTheWindow() = nullptr;
  if (!smTheWindow()) smTheWindow() = new frmReorderSections(parent ? parent : Host::current().mainWindow());
  QPointer<frmReorderSections> w = smTheWindow();
  w->show();
  QCoreApplication::processEvents();
  if (!w) return nullptr;
  w->raise();
  w->activateWindow();
  w->ShowRowCount();
  if (w->textBoxShown()) w->TextBox->setFocus();
  else w->iGrid1->setFocus();
  return w;
}

frmReorderSections::frmReorderSections(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmReorderSections"));
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  ApplyWindowStyle(this);
  ScribeSettings &s = G().settings;
  auto *outer = new QVBoxLayout(this);
  auto *bar = new QMenuBar(this);
  outer->setMenuBar(bar);
  auto item = [&](QMenu *menu, const char *name, const QString &caption, const QString &keys, std::function<void()> handler) {
    QAction *a = menu->addAction(caption);
    a->setObjectName(QLatin1String(name));
    if (!keys.isEmpty()) a->setShortcut(QKeySequence(keys));
    connect(a, &QAction::triggered, this, std::move(handler));
  };
  QMenu *file = bar->addMenu(QStringLiteral("&File"));
  gridMenus_ << file;
  item(file, "mnuSaveGrid", QStringLiteral("&Save grid to disk"), QStringLiteral("Ctrl+S"), [this] { SaveGridAs(); });
  item(file, "mnuGridToClip", QStringLiteral("&Grid to clipboard"), QStringLiteral("Ctrl+G"), [this] { GridToClipboard(); });
  item(file, "mnuExit", QStringLiteral("E&xit this level"), QStringLiteral("Ctrl+Q"), [this] { close(); });
  QMenu *edit = bar->addMenu(QStringLiteral("&Edit"));
  gridMenus_ << edit;
  item(edit, "mnuGotoEntry", QStringLiteral("&Goto entry"), QStringLiteral("F12"), [this] { GotoEntry(); });
  item(edit, "mnuSelectItem", QStringLiteral("Select an &item"), QStringLiteral("F3"), [this] { ToggleTick(); });
  item(edit, "mnuClipSections", QStringLiteral("&Clip sections"), QStringLiteral("Shift+F3"), [this] { ClipSections(); });
  item(edit, "mnuPasteSections", QStringLiteral("&Paste sections"), QStringLiteral("Ctrl+F3"), [this] { PasteSections(); });
  item(edit, "mnuDeleteSections", QStringLiteral("&Delete sections"), QStringLiteral("Ctrl+D"), [this] { DeleteSections(); });
  item(edit, "mnuMarkAll", QStringLiteral("Select &all rows"), QStringLiteral("Ctrl+A"), [this] { TickAll(true); });
  item(edit, "mnuUnMarkAll", QStringLiteral("&Unselect all rows"), QStringLiteral("Ctrl+U"), [this] { UnselectAll(); });
  item(edit, "mnuRefresh", QStringLiteral("&Refresh grid"), QStringLiteral("Ctrl+R"), [this] { Refresh(); });
  QMenu *view = bar->addMenu(QStringLiteral("&View"));
  gridMenus_ << view;
  item(view, "mnuCurrentToTextBox", QStringLiteral("&Current section to textbox"), QStringLiteral("F5"),
       [this] { SectionsToTextBox(1); });
  item(view, "mnuSelectedToTextBox", QStringLiteral("&Selected sections to textbox"), QStringLiteral("F8"),
       [this] { SectionsToTextBox(0); });
  item(view, "mnuGotoTextBox", QStringLiteral("&Goto text box"), QStringLiteral("F9"), [this] { ShowTextBox(); });
  item(view, "mnuSumPages", QStringLiteral("S&how sum of pages"), QStringLiteral("Ctrl+H"), [this] { SumPages(); });
  item(view, "mnuShowPane", QStringLiteral("Sho&w section in pane"), QStringLiteral("F4"), [this] { ToggleSectionPane(); });
  item(view, "mnuSelectSpan", QStringLiteral("Select spa&n of sections"), QStringLiteral("Ctrl+F4"), [this] { SelectSpan(); });
  item(view, "mnuGridFont", QStringLiteral("&Font for grid"), QStringLiteral("Shift+F1"), [this] { ChooseGridFont(); });
  item(view, "mnuGridColour", QStringLiteral("&Colour for grid"), QStringLiteral("Ctrl+F1"), [this] { ChooseGridColour(); });
  item(view, "mnuCentre", QStringLiteral("Centre scree&n"), QStringLiteral("Ctrl+Shift+F2"), [this] { CentreFormOnMain(this, 1); });
  ApplyMenuFont(bar);

  // The options above the grid.
  auto *options = new QGridLayout;
  optNothing = objectNamed(new QRadioButton(QStringLiteral("Do nothing"), this), "optNothing");
  optRedo = objectNamed(new QRadioButton(QStringLiteral("Redo numbering in text"), this), "optRedo");
  optRemove = objectNamed(new QRadioButton(QStringLiteral("Remove numbering"), this), "optRemove");
  optNothing->setChecked(true);
  txtSeedValue = objectNamed(new QLineEdit(this), "txtSeedValue");
  txtSeedValue->setMaximumWidth(60);
  cmbTreeGridLevels = objectNamed(new QComboBox(this), "cmbTreeGridLevels");
  for (int i = 1; i <= 6; ++i) cmbTreeGridLevels->addItem(QStringLiteral(" %1 ").arg(i));
  chkPageCount = objectNamed(new QCheckBox(QStringLiteral("Always do page count"), this), "chkPageCount");
  txtNoOfentries = objectNamed(new QLabel(this), "txtNoOfentries");
  options->addWidget(optNothing, 0, 0);
  options->addWidget(optRedo, 0, 1);
  options->addWidget(optRemove, 0, 2);
  options->addWidget(new QLabel(QStringLiteral("Starting value"), this), 1, 0);
  options->addWidget(txtSeedValue, 1, 1);
  options->addWidget(new QLabel(QStringLiteral("Levels"), this), 1, 2);
  options->addWidget(cmbTreeGridLevels, 1, 3);
  options->addWidget(chkPageCount, 2, 0, 1, 2);
  options->addWidget(new QLabel(QStringLiteral("No. of entries"), this), 2, 2);
  options->addWidget(txtNoOfentries, 2, 3);
  outer->addLayout(options);

  iGrid1 = objectNamed(new Grid(this), "iGrid1");
  Frame3 = objectNamed(new QFrame(this), "Frame3");
  tmpTextControl = objectNamed(new TextControl(Frame3), "tmpTextControl");
  paneLayout_ = new QBoxLayout(QBoxLayout::TopToBottom, Frame3);
  paneButtons_ = new QBoxLayout(QBoxLayout::LeftToRight);
  auto button = [&](const char *name, const QString &caption, std::function<void()> handler, QWidget *owner) {
    auto *b = objectNamed(new QPushButton(caption, owner), name);
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, std::move(handler));
    return b;
  };
  cmdReposition = button("cmdReposition", QStringLiteral("&Reposition"), [this] { RepositionPane(); }, Frame3);
  cmdWidth = button("cmdWidth", QStringLiteral("&Width"), [this] { StepPaneWidth(); }, Frame3);
  cmdHeight = button("cmdHeight", QStringLiteral("&Height"), [this] { StepPaneHeight(); }, Frame3);
  cmdClosePane = button("cmdClosePane", QStringLiteral("&Close"), [this] {
    G().settings.set(kSmPaneShownLine, 1);
    ToggleSectionPane();
    iGrid1->setFocus();
  }, Frame3);
  for (QPushButton *b : {cmdReposition, cmdWidth, cmdHeight, cmdClosePane}) paneButtons_->addWidget(b);
  paneButtons_->addStretch(1);
  paneLayout_->addLayout(paneButtons_);
  paneLayout_->addWidget(tmpTextControl, 1);
  Frame3->hide();
  body_ = new QBoxLayout(QBoxLayout::TopToBottom);
  body_->addWidget(iGrid1, 1);
  body_->addWidget(Frame3);
  buildTextBox();
  keepWidgetKeysFirst(this, [this](QObject *watched, QKeyCombination key) {
    if (TextBox && watched == TextBox->editor()) return textBoxShown() && isTextBoxKey(key);
    return watched == iGrid1->view() && isGridKey(key);
  });
  body_->addWidget(Frame2, 1);
  outer->addLayout(body_, 1);

  // Alt+F and Alt+V open the menus, the pane's buttons keep their keys;
  // no two buttons share one.
  auto *buttons = new QGridLayout;
  cmdGotoEntry = button("cmdGotoEntry", QStringLiteral("&Goto"), [this] { GotoEntry(); }, this);
  cmdCopyRows = button("cmdCopyRows", QStringLiteral("Clip"), [this] { ClipSections(); }, this);
  cmdPasteRows = button("cmdPasteRows", QStringLiteral("&Paste"), [this] { PasteSections(); }, this);
  cmdDeleteRows = button("cmdDeleteRows", QStringLiteral("&Delete"), [this] { DeleteSections(); }, this);
  cmdMarkAll = button("cmdMarkAll", QStringLiteral("&All"), [this] { TickAll(true); }, this);
  cmdUnMarkAll = button("cmdUnMarkAll", QStringLiteral("&None"), [this] { UnselectAll(); }, this);
  cmdRefresh = button("cmdRefresh", QStringLiteral("Refresh"), [this] { Refresh(); }, this);
  cmdViewSection = button("cmdViewSection", QStringLiteral("View"), [this] { SectionsToTextBox(0); }, this);
  cmdCopyToTextBox = button("cmdCopyToTextBox", QStringLiteral("To box"), [this] { SectionsToTextBox(0); }, this);
  cmdOpenTextBox = button("cmdOpenTextBox", QStringLiteral("Text box"), [this] { ShowTextBox(); }, this);
  cmdShowPane = button("cmdShowPane", QStringLiteral("Pane"), [this] { ToggleSectionPane(); }, this);
  cmdSaveGrid = button("cmdSaveGrid", QStringLiteral("&Save"), [this] { SaveGridAs(); }, this);
  cmdClip = button("cmdClip", QStringLiteral("Clip&board"), [this] { GridToClipboard(); }, this);
  cmdFont = button("cmdFont", QStringLiteral("Font"), [this] { ChooseGridFont(); }, this);
  cmdColour = button("cmdColour", QStringLiteral("C&olour"), [this] { ChooseGridColour(); }, this);
  cmdExit = button("cmdExit", QStringLiteral("E&xit"), [this] { close(); }, this);
  int column = 0;
  for (QPushButton *b : {cmdGotoEntry, cmdCopyRows, cmdPasteRows, cmdDeleteRows, cmdMarkAll, cmdUnMarkAll, cmdRefresh,
                         cmdViewSection, cmdCopyToTextBox})
    buttons->addWidget(b, 0, column++);
  column = 0;
  for (QPushButton *b : {cmdOpenTextBox, cmdShowPane, cmdSaveGrid, cmdClip, cmdFont, cmdColour, cmdExit})
    buttons->addWidget(b, 1, column++);
  outer->addLayout(buttons);
  for (QWidget *w : std::initializer_list<QWidget *>{cmdExit, cmdShowPane, cmdClip, cmdColour, cmdFont, cmdMarkAll, cmdUnMarkAll,
                                                     cmdGotoEntry, cmdRefresh, cmdSaveGrid, cmdCopyRows, cmdPasteRows,
                                                     cmdDeleteRows, cmdViewSection, cmdCopyToTextBox, cmdOpenTextBox,
                                                     optNothing, optRedo, optRemove,
                                                     chkPageCount, cmbTreeGridLevels, txtSeedValue})
    gridCommands_ << w;

  // The user's control font; the grid and the pane keep their own.
  ApplyUserFontToControls(this, 0);

  // The pane's width and height steps within their bounds.
  const double paneWidth = s.number(kSmPaneWidthLine);
  if (paneWidth > 18000 || paneWidth < 4000) s.set(kSmPaneWidthLine, 4000);
  const double step = s.number(kSmPaneHeightLine);
  if (step > 8 || step < 1) s.set(kSmPaneHeightLine, 1);
  if (s.number(kSmPaneZoomLine) > 30) tmpTextControl->setZoomFactor(int(s.number(kSmPaneZoomLine)));

  // The window's place, or a usable size.
  if (s.number(kSmWidthLine) > 0 && s.number(kSmHeightLine) > 0)
    setGeometry(twipsToPixels(int(s.number(kSmLeftLine))), twipsToPixels(int(s.number(kSmTopLine))),
                twipsToPixels(int(s.number(kSmWidthLine))), twipsToPixels(int(s.number(kSmHeightLine))));
  else
    resize(760, 560);
  FitFormIntoWorkArea(Host::current().mainWindow(), this);
  setMinimumSize(twipsToPixels(4800), twipsToPixels(3600));

  const int levels = std::clamp(int(s.number(kSmTreeLevelsLine)), 1, 6);
  cmbTreeGridLevels->setCurrentIndex(levels - 1);
  readSnapshot();
  if (smStartingValue() < 1) smStartingValue() = 1;
  txtSeedValue->setText(QString::number(smStartingValue()));
  {
    QFont f = iGrid1->font();
    if (!s.text(kSmGridFontNameLine).isEmpty()) f.setFamily(s.text(kSmGridFontNameLine));
    if (s.number(kSmGridFontSizeLine) > 0) f.setPointSizeF(s.number(kSmGridFontSizeLine));
    // A font chosen in the quick font chooser earlier in this run comes first.
    const QString quickName = Host::current().value(QStringLiteral("QuickFontName")).toString();
    const int quickSize = Host::current().value(QStringLiteral("QuickFontSize")).toInt();
    if (!quickName.isEmpty()) f.setFamily(quickName);
    if (quickSize > 0) f.setPointSizeF(quickSize);
    iGrid1->setFont(f);
  }
  chkPageCount->setChecked(s.number(kSmPageCountLine) == 1);
  connect(chkPageCount, &QCheckBox::toggled, this, [](bool on) { G().settings.set(kSmPageCountLine, on ? 1 : 0); });
  connect(cmbTreeGridLevels, &QComboBox::activated, this, [this](int index) {
    G().settings.set(kSmTreeLevelsLine, index + 1);
    FillSectionGrid();
  });
  iGrid1->setContextMenuPolicy(Qt::NoContextMenu);
  connect(iGrid1, &Grid::Click, this, [this](int, int) { ShowRowSection(); });
  connect(iGrid1, &Grid::MouseDown, this, [this](int buttonMask, int, int row, int) {
    if (buttonMask != grid::RightButton) return;
    if (row > 0) iGrid1->setCurRow(row);
    showContextMenu();
  });
  iGrid1->view()->installEventFilter(this);
  ApplyFormColours();
  loaded_ = true;
  FillSectionGrid();
  if (s.number(kSmPaneShownLine) == 1) {
    Frame3->show();
    LayoutSectionPane();
  }
}

frmReorderSections::~frmReorderSections() = default;

void frmReorderSections::readSnapshot() {
  scanned_ = ActiveDocument();
  snapshot_ = scanned_ ? scanned_->TXTextControl1->text() : QString();
}

namespace {
bool endsWithLineEnd(const QString &text) {
  return text.isEmpty() || text.endsWith(QLatin1Char('\n')) || text.endsWith(QLatin1Char('\r'));
}
}  // namespace

bool frmReorderSections::textAsScanned() {
  DocumentWindowBase *w = ActiveDocument();
  if (w && w == scanned_ && w->TXTextControl1->text() == snapshot_) return true;
  // The rows describe another text or an older one: read the text again.
  readSnapshot();
  optNothing->setChecked(true);
  FillSectionGrid();
  msgBox(QStringLiteral("The text has changed since its sections were read.\r\n\r\n"
                        "The grid shows its sections again: please choose them once more."),
         mb::OkOnly | mb::Exclamation, QString(), this);
  return false;
}

void frmReorderSections::FillSectionGrid() {
  if (!loaded_) return;
  Numbering numbering = optRemove->isChecked() ? Numbering::Remove : optRedo->isChecked() ? Numbering::Redo : Numbering::None;
  if (numbering != Numbering::None) {
    const QString what = numbering == Numbering::Remove ? QStringLiteral("removing numbering") : QStringLiteral("renumbering it");
    if (msgBox(QStringLiteral("Generate layered numbering now?\t\r\n\r\nThis will change your text by ") + what +
                   QStringLiteral("."),
               mb::YesNo | mb::Question, QString(), this) != mb::Yes)
      return;
  }
  ScribeSettings &s = G().settings;
  bool ok = false;
  const double seed = txtSeedValue->text().trimmed().toDouble(&ok);
  // The counters are 16-bit: a value they cannot start from (or no number)
  // leaves the one in use, which the box then shows.  So does a negative
  // one: written as "-3", a later numbering could not read it as a number
  // and would keep it in the title behind the new one.
  if (ok && std::isfinite(seed) && std::lround(seed) >= 0 && std::lround(seed) <= 32767)
    smStartingValue() = int(std::lround(seed));
  else
    txtSeedValue->setText(QString::number(smStartingValue()));
  DocumentWindowBase *w = ActiveDocument();
  if (w != scanned_ || (w && w->TXTextControl1->text() != snapshot_)) readSnapshot();
  SectionScanOptions o;
  o.marker1 = markerSetting(line::TocMarker, "\u00A7");
  o.marker2 = markerSetting(line::SecondOutlineMarker, "#");
  o.selection = int(s.number(line::TocMarkerSelection));
  if (o.selection < 1 || o.selection > 3) o.selection = 1;
  o.numbering = numbering;
  o.startValue = smStartingValue();
  o.depth = int(s.number(kSmDepthLine));
  QCoreApplication::processEvents();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  scan_ = scanSections(snapshot_, o);
  // The rewrites go into the document one by one, so its formatting stays.
  if (!scan_.edits.isEmpty() && w) {
    TextControl *t = w->TXTextControl1;
    // The scan counts string units, the control places: a character beyond
    // the basic plane is two of the one and one of the other.  Each edit's
    // place in the original text is where the same character
    // stood before the edits ahead of it.  They go in from the last to the
    // first, so no edit moves one still to go, also while changes are
    // tracked (an old number then stays, marked as deleted).
    const QString original = snapshot_;
    const StringPositions places(original);
    struct Place {
      int at, replaced;
      QString replacement;
    };
    QList<Place> edits;
    qsizetype unitShift = 0;
    for (const SectionEdit &e : scan_.edits) {
      const qsizetype from = e.position - unitShift;
      edits.append({places.position(from), StringPositions::length(QStringView(original).mid(from, e.length)),
                    e.replacement});
      unitShift += e.replacement.size() - e.length;
    }
    // One undo takes the whole renumbering back.
    UndoStepRun undo(*t);
    for (qsizetype k = edits.size() - 1; k >= 0; --k)
      undo.edit([&] {
        t->setSelStart(edits[k].at);
        t->setSelLength(edits[k].replaced);
        t->setSelText(edits[k].replacement);
      });
    snapshot_ = t->text();
    if (snapshot_ != scan_.text) {
      // The control holds the text otherwise than the scan wrote it: the
      // rows come from the text as it stands.
      o.numbering = Numbering::None;
      scan_ = scanSections(snapshot_, o);
    }
    MarkActiveTextAltered();
  }
  // The rows name places in the text, as the control counts them.
  {
    const StringPositions places(snapshot_);
    for (SectionRow &r : scan_.rows) {
      const int end = places.position(r.offset + r.length);
      r.offset = places.position(r.offset);
      r.length = end - r.offset;
    }
  }
  Grid *g = iGrid1;
  g->BeginUpdate();
  g->Clear(true);
  g->setEditable(false);
  g->setRowMode(true);
  g->setGridLines(grid::LinesBoth);
  g->setTreeCol(2);
  g->setTreeButtonSize(14);
  g->setTreeLevelIndent(twipsToPixels(48 * 15));
  static const char *headers[7] = {"No.", "ToC Entry", "First line", "Last line", "Offset", "Length", "Page"};
  for (int c = 0; c < 7; ++c) {
    const int twips = int(s.number(kSmColumnWidthLines[c]));
    g->AddCol(QString(), QLatin1String(headers[c]), twips > 0 ? twipsToPixels(twips) : (c == 1 ? 220 : c >= 4 ? 60 : 140));
  }
  applyGridColour();
  g->view()->horizontalHeader()->setFont(QFont(QStringLiteral("Segoe"), 9));
  const bool pages = s.number(kSmPageCountLine) == 1;
  deleted_.clear();
  for (int i = 0; i < scan_.rows.size(); ++i) {
    const SectionRow &r = scan_.rows[i];
    const int row = g->AddRow();
    g->setCellValue(row, 1, QStringLiteral("%1").arg(row, 3, 10, QLatin1Char('0')));
    g->setCellCheckVisible(row, 1, true);
    g->setCellValue(row, 2, r.tocEntry);
    g->setCellValue(row, 3, r.firstLine);
    g->setCellValue(row, 4, r.lastLine);
    g->setCellValue(row, 5, QString::number(r.offset));
    g->setCellValue(row, 6, QString::number(r.length));
    g->setCellValue(row, 7, pages && w ? QString::number(w->TXTextControl1->pageAtPosition(r.offset + 2))
                                       : QStringLiteral("0"));
    g->setRowLevel(row, r.rowLevel);
    deleted_ << false;
  }
  // The tree: rows with deeper rows below get a button, open to the chosen
  // number of levels.
  const int levels = cmbTreeGridLevels->currentIndex() + 1;
  for (int row = 1; row < g->RowCount(); ++row) {
    const bool parent = g->RowLevel(row + 1) > g->RowLevel(row);
    g->setRowTreeButton(row, parent);
    g->setRowExpanded(row, parent && g->RowLevel(row) < levels - 1);
  }
  if (g->RowCount() > 0) g->setRowExpanded(g->RowCount(), true);
  g->ApplyTree();
  {
    QFont f = g->font();
    if (!s.text(kSmSideFontNameLine).isEmpty()) f.setFamily(s.text(kSmSideFontNameLine));
    if (s.number(kSmSideFontSizeLine) > 0) f.setPointSizeF(s.number(kSmSideFontSizeLine));
    f.setBold(s.number(kSmSideFontBoldLine) == 1);
    g->setFont(f);
  }
  // Each row as high as its contents in that font.
  g->view()->resizeRowsToContents();
  g->EndUpdate();
  txtNoOfentries->setText(QString::number(g->RowCount()));
  if (w) {
    w->TXTextControl1->setSelStart(0);
    w->TXTextControl1->setSelLength(0);
  }
  if (g->RowCount() > 0) g->setCurCell(1, 1);
  g->setFocus();
  cmdRefresh->setDefault(false);
  QApplication::restoreOverrideCursor();
  ShowRowCount();
}

void frmReorderSections::Refresh() {
  readSnapshot();
  FillSectionGrid();
}

void frmReorderSections::ShowRowCount() {
  setWindowTitle(QStringLiteral("Manage text sections;  Rows: ") + QString::number(iGrid1->RowCount()));
}

bool frmReorderSections::rowDeleted(int row) const { return row >= 1 && row <= deleted_.size() && deleted_[row - 1]; }
bool frmReorderSections::ticked(int row) const { return iGrid1->CellCheckState(row, 1) == 1; }
int frmReorderSections::rowOffset(int row) const { return iGrid1->CellText(row, 5).toInt(); }
int frmReorderSections::rowLength(int row) const { return iGrid1->CellText(row, 6).toInt(); }

int frmReorderSections::tickedCount() const {
  int n = 0;
  for (int row = 1; row <= iGrid1->RowCount(); ++row) n += ticked(row) ? 1 : 0;
  return n;
}

void frmReorderSections::warnNoSectionsTicked() {
  msgBox(QStringLiteral("No sections have been selected (no ticks on left)."), mb::OkOnly | mb::Exclamation, QString(), this);
}

void frmReorderSections::ShowRowSection() {
  const int row = iGrid1->CurRow();
  DocumentWindowBase *w = ActiveDocument();
  if (row < 1 || !w || rowDeleted(row)) return;
  if (w != scanned_ || w->TXTextControl1->text() != snapshot_) {
    textAsScanned();
    return;
  }
  TextControl *t = w->TXTextControl1;
  t->setSelStart(rowOffset(row));
  t->setSelLength(2);
  if (G().settings.number(kSmPaneShownLine) == 1) {
    t->setSelStart(rowOffset(row));
    t->setSelLength(rowLength(row));
    tmpTextControl->setText(QString());
    tmpTextControl->setRtfSelText(t->rtfSelText());
  }
}

void frmReorderSections::GotoEntry() {
  if (iGrid1->CurRow() < 1) return;
  ShowRowSection();
  close();
}

void frmReorderSections::ToggleTick() {
  const int row = iGrid1->CurRow();
  if (row < 1) return;
  iGrid1->setCellCheckState(row, 1, ticked(row) ? 0 : 1);
}

void frmReorderSections::ClipSections() {
  const int n = tickedCount();
  if (n == 0) return warnNoSectionsTicked();
  if (!textAsScanned()) return;
  DocumentWindowBase *w = ActiveDocument();
  TextControl *t = w->TXTextControl1;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  if (G().settings.number(kSmPaneShownLine) == 1) ToggleSectionPane();
  const int start = t->selStart(), length = t->selLength();
  tmpTextControl->setText(QString());
  for (int row = 1; row <= iGrid1->RowCount(); ++row) {
    if (!ticked(row) || rowDeleted(row)) continue;
    // The text's last section ends without a paragraph end: a heading
    // clipped after it starts a line all the same.
    if (!endsWithLineEnd(tmpTextControl->text())) {
      tmpTextControl->setSelStart(tmpTextControl->textLength());
      tmpTextControl->setSelText(QStringLiteral("\r\n"));
    }
    t->setSelStart(rowOffset(row));
    t->setSelLength(rowLength(row));
    tmpTextControl->setSelStart(tmpTextControl->textLength());
    tmpTextControl->setRtfSelText(t->rtfSelText());
  }
  t->setSelStart(start);
  t->setSelLength(length);
  clipEndsLine_ = endsWithLineEnd(tmpTextControl->text());
  tmpTextControl->selectAll();
  clip_ = tmpTextControl->textLength() > 0 ? tmpTextControl->rtfSelText() : QByteArray();
  tmpTextControl->setSelStart(0);
  QApplication::restoreOverrideCursor();
  msgBox(QStringLiteral(" %1 sections copied to internal clipboard.\r\n\r\n"
                        "Move grid bar to position after which you wish to copy these sections.\r\n")
             .arg(n),
         mb::OkOnly | mb::Information, QString(), this);
}

void frmReorderSections::PasteSections() {
  const int row = iGrid1->CurRow();
  if (row < 1 || rowDeleted(row)) return;
  // Nothing clipped yet: say how sections get into the clip.
  if (clip_.isEmpty()) return warnNoSectionsTicked();
  if (!textAsScanned()) return;
  DocumentWindowBase *w = ActiveDocument();
  TextControl *t = w->TXTextControl1;
  const int at = rowOffset(row) + rowLength(row), before = t->textLength();
  // The text's last section may end without a paragraph end, and so may a
  // clip that holds it: each heading still starts a line of its own, the
  // clip's after the text's end, the text's after the clip.  One undo
  // takes the paste back whole.
  const bool lineFirst = at >= before && at > 0 && !endsWithLineEnd(t->text());
  const bool lineAfter = at < before && !clipEndsLine_;
  UndoStepRun undo(*t);
  t->setSelStart(at);
  t->setSelLength(0);
  if (lineFirst) undo.edit([t] { t->setSelText(QStringLiteral("\r\n")); });
  undo.edit([&] { t->setRtfSelText(clip_); });
  if (lineAfter)
    undo.edit([&] {
      t->setSelStart(at + t->textLength() - before);
      t->setSelText(QStringLiteral("\r\n"));
    });
  MarkActiveTextAltered();
  Frame3->hide();
  Refresh();
  if (row <= iGrid1->RowCount()) iGrid1->setCurRow(row);
  ShowRowSection();
}

void frmReorderSections::DeleteSections() {
  const int n = tickedCount();
  if (n == 0) return warnNoSectionsTicked();
  if (msgBox(QStringLiteral("Delete  %1 sections in text?").arg(n), mb::YesNo | mb::Question | mb::DefaultButton2,
             QString(), this) != mb::Yes)
    return;
  if (!textAsScanned()) return;
  DocumentWindowBase *w = ActiveDocument();
  TextControl *t = w->TXTextControl1;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  iGrid1->BeginUpdate();
  const int start = t->selStart(), length = t->selLength();
  // A section runs to the next marker 1, so with marker 2 in use one ticked
  // section may hold another: the stretches to delete are their union, cut
  // from the last to the first, and every row left is mapped through them.
  QList<QPair<int, int>> cuts;  // [from, to), disjoint, in text order
  for (int row = 1; row <= iGrid1->RowCount(); ++row) {
    if (!ticked(row) || rowDeleted(row)) continue;
    const int from = std::clamp(rowOffset(row), 0, t->textLength());
    const int to = std::clamp(rowOffset(row) + rowLength(row), from, t->textLength());
    cuts.append({from, to});
  }
  std::sort(cuts.begin(), cuts.end());
  QList<QPair<int, int>> merged;
  for (const auto &c : cuts) {
    if (!merged.isEmpty() && c.first <= merged.back().second) merged.back().second = std::max(merged.back().second, c.second);
    else merged.append(c);
  }
  auto insideCut = [&merged](int p) {
    return std::any_of(merged.begin(), merged.end(), [p](const auto &c) { return p >= c.first && p < c.second; });
  };
  // The rows left keep their sections by places that follow the cuts: a
  // cut before one moves it back, one around its end shortens it, and with
  // changes tracked (the cut text stays, marked as deleted) nothing moves.
  struct Kept {
    int row;
    QTextCursor from, to;
  };
  QList<Kept> kept;
  for (int row = 1; row <= iGrid1->RowCount(); ++row) {
    if (rowDeleted(row)) continue;
    const int offset = rowOffset(row), end = offset + rowLength(row);
    if (ticked(row) || insideCut(offset)) {
      // Its heading went with the text: the row is never acted on again.
      deleted_[row - 1] = true;
      for (int c = 2; c <= 5; ++c) iGrid1->setCellValue(row, c, kSmDeleted);
      continue;
    }
    kept.append({row, t->placeAt(offset), t->placeAt(end)});
  }
  // One undo brings every deleted section back.
  UndoStepRun undo(*t);
  for (qsizetype k = merged.size() - 1; k >= 0; --k)
    undo.edit([&] {
      t->setSelStart(merged[k].first);
      t->setSelLength(merged[k].second - merged[k].first);
      t->setSelText(QString());
    });
  const bool changed = !merged.isEmpty();
  for (const Kept &k : kept) {
    const int from = t->placeOf(k.from);
    iGrid1->setCellValue(k.row, 5, QString::number(from));
    iGrid1->setCellValue(k.row, 6, QString::number(t->placeOf(k.to) - from));
  }
  iGrid1->EndUpdate();
  t->setSelStart(std::min(start, t->textLength()));
  t->setSelLength(std::min(length, t->textLength() - t->selStart()));
  if (changed) {
    MarkActiveTextAltered();
    snapshot_ = t->text();
  }
  QApplication::restoreOverrideCursor();
}

void frmReorderSections::TickAll(bool on) {
  iGrid1->BeginUpdate();
  for (int row = 1; row <= iGrid1->RowCount(); ++row) iGrid1->setCellCheckState(row, 1, on ? 1 : 0);
  iGrid1->EndUpdate();
}

void frmReorderSections::UnselectAll() {
  const int n = tickedCount();
  if (n == 0) return WarnNoItemsSelected();
  if (msgBox(QStringLiteral("Remove checkes for [  %1 ] items?").arg(n), mb::YesNo | mb::Question, QString(), this) == mb::Yes)
    TickAll(false);
}

void frmReorderSections::SelectSpan() {
  int first = 0, last = 0;
  for (int row = 1; row <= iGrid1->RowCount(); ++row)
    if (ticked(row) && !rowDeleted(row)) {
      if (!first) first = row;
      last = row;
    }
  if (!first) return warnNoSectionsTicked();
  if (!textAsScanned()) return;
  TextControl *t = ActiveDocument()->TXTextControl1;
  t->setSelStart(rowOffset(first));
  t->setSelLength(rowOffset(last) + rowLength(last) - rowOffset(first));
}

void frmReorderSections::SumPages() {
  if (iGrid1->RowCount() == 0 || iGrid1->CellText(1, 7).toInt() == 0) {
    msgBox(QStringLiteral("Option only works when page count has been done."), mb::OkOnly | mb::Exclamation, QString(), this);
    return;
  }
  int f = 0;
  for (int row = 1; row <= iGrid1->RowCount() && !f; ++row)
    if (ticked(row)) f = row;
  if (!f) return warnNoSectionsTicked();
  const int c = iGrid1->CellText(f, 7).toInt();
  int count = 1, e = -1;
  for (int row = f + 1; row <= iGrid1->RowCount(); ++row) {
    if (!ticked(row)) {
      e = iGrid1->CellText(row, 7).toInt();
      break;
    }
    ++count;
  }
  // A run that reaches the last row ends on the text's last page.
  if (e < 0) {
    DocumentWindowBase *w = ActiveDocument();
    e = w ? w->TXTextControl1->currentPages() + 1 : c;
  }
  msgBox(QStringLiteral("Contiguous entries selected:   %1\r\n\r\nPage total for these:   %2\t\r\n").arg(count).arg(e - c),
         mb::OkOnly | mb::Information, QString(), this);
}

void frmReorderSections::GridToClipboard() {
  QString text;
  for (int row = 1; row <= iGrid1->RowCount(); ++row)
    text += QString(iGrid1->RowLevel(row), u'\t') + iGrid1->CellText(row, 2) + QStringLiteral("\r\n");
  QApplication::clipboard()->clear();
  QApplication::clipboard()->setText(text);
  ShowClipboardContents();
}

void frmReorderSections::SaveGridAs() {
  Host &h = Host::current();
  const QString folder = QDir::currentPath();
  h.FileDialogMode = 0;
  h.FileDialogSaveMode = 1;
  h.FileDialogPattern = QStringLiteral("*.lst;*.cfl;*.txt;*.asc");
  h.setValue(QStringLiteral("FileDialogTitle"), QStringLiteral("Save grid to disk"));
  h.setValue(QStringLiteral("FileDialogSaveName"), gridFile_);
  h.ChosenFile.clear();
  RunChosenFileDialog();
  h.FileDialogSaveMode = 0;
  QString chosen;
  if (h.DialogResult != 0) chosen = h.ChosenFile.isEmpty() ? h.value(QStringLiteral("FileDialogSaveName")).toString() : h.ChosenFile;
  QDir::setCurrent(folder);
  // A text open in the program stays what it is on the disk.
  if (!chosen.isEmpty() && !IsFileAlreadyLoaded(chosen)) {
    gridFile_ = chosen;
    if (WriteGridFile(chosen)) setWindowTitle(QLatin1Char(' ') + chosen + QLatin1Char(' '));
  }
  iGrid1->setFocus();
}

bool frmReorderSections::WriteGridFile(const QString &path) {
  QString text;
  for (int row = 1; row <= iGrid1->RowCount(); ++row) text += iGrid1->CellText(row, 2) + QStringLiteral("\r\n");
  QString error;
  // Written whole or not at all; a text the code page cannot hold in UTF-8.
  if (writeWholeFile(path, encodeFileLine(text), &error)) return true;
  ReportFileError(path, false, error, true);
  return false;
}

void frmReorderSections::ApplyFormColours() {
  const ScribeSettings &s = G().settings;
  const long colour = long(s.number(kSmWindowColourLine));
  // No colour (0 or -1), the Windows 10/11 look or plain buttons: the
  // window keeps the style's colours.
  if (colour <= 0 || s.number(line::Windows10Style) == 1 || s.number(line::ButtonColours) != 1) return;
  auto paint = [colour](QWidget *w, QPalette::ColorRole role) {
    QPalette p = w->palette();
    p.setColor(role, colourFromValue(colour));
    w->setPalette(p);
  };
  setAutoFillBackground(true);
  paint(this, QPalette::Window);
  for (QPushButton *b : findChildren<QPushButton *>()) paint(b, QPalette::Button);
}

void frmReorderSections::applyGridColour() {
  const long colour = long(G().settings.number(kSmGridColourLine));
  if (colour > 0) iGrid1->setBackColor(colour);
}

void frmReorderSections::ChooseGridColour() {
  long colour = long(G().settings.number(kSmGridColourLine));
  ChooseColourSetting(this, true, colour);
  G().settings.set(kSmGridColourLine, double(colour));
  iGrid1->BeginUpdate();
  applyGridColour();
  iGrid1->EndUpdate();
}

void frmReorderSections::ChooseGridFont() {
  const QFont current = iGrid1->font();
  std::array<int, 7> flags{current.bold(), current.italic(), current.underline(), current.strikeOut(), 0, 0, 0};
  const QuickFontChoice choice = frmQuickNameSize::ask(
      current.family(), QString::number(qRound(current.pointSizeF())), flags, this);
  if (!choice.accepted) return;
  iGrid1->BeginUpdate();
  QFont f = current;
  if (!choice.fontName.isEmpty()) {
    G().settings.set(kSmGridFontNameLine, choice.fontName);
    f.setFamily(choice.fontName);
  }
  if (choice.size > 0) {
    G().settings.set(kSmGridFontSizeLine, choice.size);
    f.setPointSizeF(choice.size);
  }
  iGrid1->setFont(f);
  // Every row fitted to the new font.
  iGrid1->view()->resizeRowsToContents();
  iGrid1->EndUpdate();
}

void frmReorderSections::ToggleSectionPane() {
  ScribeSettings &s = G().settings;
  const bool open = s.number(kSmPaneShownLine) == 1;
  s.set(kSmPaneShownLine, open ? 0 : 1);
  for (QPushButton *b : {cmdReposition, cmdWidth, cmdHeight, cmdClosePane}) b->setEnabled(!open);
  if (open) {
    Frame3->hide();
    return;
  }
  Frame3->show();
  LayoutSectionPane();
  ShowRowSection();
}

void frmReorderSections::LayoutSectionPane() {
  ScribeSettings &s = G().settings;
  if (s.number(kSmPaneShownLine) != 1) return;
  const bool bottom = s.number(kSmPanePositionLine) == 1;
  const int step = std::clamp(int(s.number(kSmPaneHeightLine)), 1, 8);
  body_->setDirection(bottom ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
  // At the bottom the buttons stand one above the other right of the text;
  // on the right they make one row above it.
  paneLayout_->setDirection(bottom ? QBoxLayout::RightToLeft : QBoxLayout::TopToBottom);
  paneButtons_->setDirection(bottom ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
  Frame3->setMinimumSize(0, 0);
  Frame3->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  const int inner = height();
  // Never smaller than its buttons need, so that each shows its caption
  // whole: the steps only make the pane larger than that.
  paneLayout_->invalidate();
  const QSize least = paneLayout_->totalMinimumSize();
  if (bottom) {
    Frame3->setFixedHeight(std::max({80, least.height(), inner * step / 10}));
  } else {
    Frame3->setFixedWidth(std::max(least.width(), twipsToPixels(int(s.number(kSmPaneWidthLine)))));
    if (step < 8) Frame3->setFixedHeight(std::max({80, least.height(), inner * (8 + 4 * step) / 40}));
  }
  Frame3->show();
  iGrid1->setFocus();
}

void frmReorderSections::StepPaneWidth() {
  ScribeSettings &s = G().settings;
  if (s.number(kSmPaneShownLine) != 1 || s.number(kSmPanePositionLine) == 1) return;
  int width = int(s.number(kSmPaneWidthLine));
  if (width >= 18000) {
    if (msgBox(QStringLiteral("Max. width reached. Return to minimum?"), mb::YesNo | mb::Question | mb::DefaultButton2,
               QString(), this) == mb::Yes)
      width = 5000;
  } else {
    width = std::min(18000, width + 1000);
  }
  s.set(kSmPaneWidthLine, width);
  LayoutSectionPane();
}

void frmReorderSections::StepPaneHeight() {
  ScribeSettings &s = G().settings;
  if (s.number(kSmPaneShownLine) != 1) return;
  int step = std::clamp(int(s.number(kSmPaneHeightLine)), 1, 8);
  if (step >= 8) {
    if (msgBox(QStringLiteral("Max. height reached. Return to minimum?"), mb::YesNo | mb::Question | mb::DefaultButton2,
               QString(), this) == mb::Yes)
      step = 1;
  } else {
    ++step;
  }
  s.set(kSmPaneHeightLine, step);
  LayoutSectionPane();
}

void frmReorderSections::RepositionPane() {
  ScribeSettings &s = G().settings;
  s.set(kSmPanePositionLine, s.number(kSmPanePositionLine) == 1 ? 0 : 1);
  LayoutSectionPane();
}

void frmReorderSections::RunMenuChoice(int code) {
  // A refill from the menu never changes the text.
  optNothing->setChecked(true);
  switch (code) {
    case 77: GotoEntry(); break;
    case 66: ToggleSectionPane(); break;
    case 111: SectionsToTextBox(0); break;
    case 44: ShowTextBox(); break;
    case 33: GridToClipboard(); break;
    case 22: close(); break;
    default:
      if (code >= 1 && code <= 6) {
        G().settings.set(kSmTreeLevelsLine, code);
        cmbTreeGridLevels->setCurrentIndex(code - 1);
        FillSectionGrid();
      }
  }
}

void frmReorderSections::showContextMenu() {
  // The shared "SelOptions" menu; its choice is left in SectionMenuChoice.
  const int choice = ShowSectionMenu(this, QCursor::pos());
  if (choice) RunMenuChoice(choice);
  else optNothing->setChecked(true);
}

bool frmReorderSections::isGridKey(QKeyCombination key) {
  static const QList<QKeyCombination> keys = {
      Qt::Key_Escape,           Qt::Key_Space,           Qt::Key_F7,
      Qt::CTRL | Qt::Key_Down,  Qt::CTRL | Qt::Key_Up,   Qt::CTRL | Qt::Key_L,
      Qt::CTRL | Qt::ALT | Qt::Key_L, Qt::CTRL | Qt::SHIFT | Qt::Key_L, Qt::CTRL | Qt::ALT | Qt::Key_R,
      Qt::CTRL | Qt::SHIFT | Qt::Key_R, Qt::ALT | Qt::Key_B, Qt::CTRL | Qt::ALT | Qt::Key_F5,
      Qt::CTRL | Qt::ALT | Qt::Key_D, Qt::CTRL | Qt::ALT | Qt::Key_X};
  return keys.contains(key);
}

void frmReorderSections::gridKey(int key, Qt::KeyboardModifiers mods) {
  const Qt::KeyboardModifiers ctrl = Qt::ControlModifier, alt = Qt::AltModifier, shift = Qt::ShiftModifier;
  QWidget *main = Host::current().mainWindow();
  if (mods == Qt::NoModifier) {
    switch (key) {
      case Qt::Key_Escape: close(); return;
      case Qt::Key_Space: SectionsToTextBox(1); return;
      case Qt::Key_F7: Host::current().showWallpaper(); return;
      case Qt::Key_Down:
      case Qt::Key_Up:
      case Qt::Key_PageDown:
      case Qt::Key_PageUp: ShowRowSection(); return;
      default: return;
    }
  }
  if (mods == ctrl && (key == Qt::Key_Down || key == Qt::Key_Up)) return ToggleTick();
  if (main && key == Qt::Key_L && (mods == ctrl || mods == (ctrl | alt))) return DockFormLeftOfMain(main, this, 1);
  if (main && key == Qt::Key_L && mods == (ctrl | shift)) return DockFormLeftOfMain(main, this, 0);
  if (main && key == Qt::Key_R && mods == (ctrl | alt)) return DockFormRightOfMain(main, this, 1);
  if (main && key == Qt::Key_R && mods == (ctrl | shift)) return DockFormRightOfMain(main, this, 0);
  if (key == Qt::Key_B && mods == alt) {
    RunSuiteProgram(G().settings.text(kSmBrowserLine));
    return;
  }
  if (key == Qt::Key_F5 && mods == (ctrl | alt)) {
    OpenWebmail();
    return;
  }
  if (key == Qt::Key_D && mods == (ctrl | alt)) return ToggleDesktop();
  if (key == Qt::Key_X && mods == (ctrl | alt)) {
    const QString current = QDir::currentPath();
    ExploreFolder(FolderOfActiveText(), this);
    QDir::setCurrent(current);
  }
}

bool frmReorderSections::eventFilter(QObject *watched, QEvent *event) {
  if (TextBox && watched == TextBox->editor() && event->type() == QEvent::KeyPress) {
    auto *k = static_cast<QKeyEvent *>(event);
    if (textBoxKey(k->key(), k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier))) return true;
  }
  // Space is the section-to-box key alone: the view would tick the
  // current row as well, and a tick makes a row one that is deleted.
  if (watched == iGrid1->view() && event->type() == QEvent::KeyPress) {
    auto *k = static_cast<QKeyEvent *>(event);
    if (k->key() == Qt::Key_Space && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier)))
      return true;
  }
  // Keys act on release, as the grid's own handler did; Ctrl+R there is
  // the refresh of the menu, the docking keys keep Alt or Shift.
  if (watched == iGrid1->view() && event->type() == QEvent::KeyRelease) {
    auto *k = static_cast<QKeyEvent *>(event);
    if (!k->isAutoRepeat() || k->key() == Qt::Key_Down || k->key() == Qt::Key_Up)
      gridKey(k->key(), k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier));
  }
  return QDialog::eventFilter(watched, event);
}

void frmReorderSections::keepSettings() {
  KeepWindowPlace(*this, kSmTopLine, kSmLeftLine, kSmWidthLine, kSmHeightLine);
  ScribeSettings &s = G().settings;
  s.set(kSmTreeLevelsLine, cmbTreeGridLevels->currentIndex() + 1);
  s.set(kSmPaneZoomLine, tmpTextControl->zoomFactor());
  for (int c = 0; c < 7 && c < iGrid1->ColCount(); ++c) s.set(kSmColumnWidthLines[c], pixelsToTwips(iGrid1->ColWidth(c + 1)));
}

void frmReorderSections::changeEvent(QEvent *event) {
  QDialog::changeEvent(event);
  // Coming back to the window shows its row count and gives the grid the keys.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
    ShowRowCount();
    if (textBoxShown()) TextBox->setFocus();
    else iGrid1->setFocus();
  }
}

void frmReorderSections::closeEvent(QCloseEvent *event) {
  // The dialog's close runs done(), which may keep the window open.
  QDialog::closeEvent(event);
  if (!event->isAccepted()) return;
  keepSettings();
  FocusActiveText();
}

void frmReorderSections::done(int result) {
  if (!mayClose()) return;
  QDialog::done(result);
}

}  // namespace vh::scribe
