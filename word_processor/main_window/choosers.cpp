#include "word_processor/main_window/choosers.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/dispatcher.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/platform/system/units.h"
#include "word_processor/core/document_table.h"
#include "word_processor/core/launch_by_type.h"
#include "word_processor/core/scribe_globals.h"
#include "word_processor/core/scribe_messages.h"
#include "word_processor/core/scribe_settings.h"
#include "word_processor/main_window/main_commands.h"

namespace vh::scribe {

QFont sideGridFont(const QFont &base) {
  const ScribeSettings &s = G().settings;
  QFont font = base;
  if (const QString f = s.text(line::SideBarFontName); !f.isEmpty()) font.setFamily(f);
  if (const qint64 size = s.number(line::SideBarFontSize); size > 0) font.setPointSize(int(size));
  font.setBold(s.number(line::SideBarFontBold) != 0);
  return font;
}

namespace {
inline constexpr int kChooserRowHeight = 48, kChooserIconColumn = 90;
const QColor kChooserCellColour(147, 148, 157);
inline constexpr int kFindSwitchLine = 1063, kGotoSwitchLine = 1086, kMoreCommandsRowLine = 948;
inline constexpr int kCtrlGLine = 75, kCtrlPageLine = 74, kJokerLine = 76, kCommentLine = 77;
inline constexpr int kMarkerTextLine = 317, kMarkerBackLine = 341, kEmailProgramLine = 577;

void colourLabel(QLabel *label, long colour) {
  label->setAutoFillBackground(true);
  QPalette p = label->palette();
  p.setColor(QPalette::Window, colourFromValue(colour));
  label->setPalette(p);
}
}  // namespace

OperationChooser::OperationChooser(const QString &name, const QString &title, const QStringList &captions,
                                   int captionWidth, const QString &switchCaption, int switchLine, int openingRow,
                                   QWidget *parent)
    : QDialog(parent) {
  setObjectName(name);
  setWindowTitle(title);
  // Esc, or the close box, runs nothing.
  SetDialogStatus(0);
  grdOperations = new QTableWidget(int(captions.size()), 2, this);
  grdOperations->setObjectName(QStringLiteral("grdOperations"));
  grdOperations->horizontalHeader()->hide();
  grdOperations->verticalHeader()->hide();
  grdOperations->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grdOperations->setSelectionBehavior(QAbstractItemView::SelectRows);
  grdOperations->setSelectionMode(QAbstractItemView::SingleSelection);
  grdOperations->setMouseTracking(true);
  grdOperations->setColumnWidth(0, kChooserIconColumn);
  grdOperations->setColumnWidth(1, captionWidth);
  grdOperations->horizontalHeader()->setStretchLastSection(true);
  for (int r = 0; r < captions.size(); ++r) {
    grdOperations->setRowHeight(r, kChooserRowHeight);
    grdOperations->setItem(r, 0, new QTableWidgetItem(QString::number(r + 1)));
    grdOperations->setItem(r, 1, new QTableWidgetItem(captions.at(r)));
  }
  const ScribeSettings &s = G().settings;
  grdOperations->setFont(sideGridFont(grdOperations->font()));
  grdOperations->setCurrentCell(std::clamp(openingRow, 1, int(captions.size())) - 1, 1);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(grdOperations, 1);
  if (!switchCaption.isEmpty()) {
    chkSwitch = new QCheckBox(switchCaption, this);
    chkSwitch->setChecked(s.number(switchLine) > 0);
    connect(chkSwitch, &QCheckBox::toggled, this, [switchLine](bool on) { G().settings.set(switchLine, on ? 1 : 0); });
    layout->addWidget(chkSwitch);
  }
  // Over a cell the pointer is the program folder's open hand and both
  // cells of its row are selected; leaving gives both back.
  connect(grdOperations, &QTableWidget::cellEntered, this, [this](int row, int column) {
    LeaveCell();
    hoveredRow_ = row;
    hoveredColumn_ = column;
    grdOperations->viewport()->setCursor(SideBarHandCursor());
    grdOperations->selectRow(row);
  });
  grdOperations->viewport()->installEventFilter(this);
  connect(grdOperations, &QTableWidget::cellClicked, this, [this](int row, int) { Choose(row + 1); });
  grdOperations->installEventFilter(this);
  resize(kChooserIconColumn + captionWidth + 60, std::min(int(captions.size()), 10) * kChooserRowHeight + 70);
  ApplyWindowStyle(this);
  grdOperations->setFocus();
}

void OperationChooser::Choose(int row) {
  SetDialogStatus(row);
  accept();
}

void OperationChooser::LeaveCell() {
  if (hoveredRow_ < 0) return;
  grdOperations->viewport()->unsetCursor();
  if (QTableWidgetItem *cell = grdOperations->item(hoveredRow_, hoveredColumn_)) cell->setBackground(kChooserCellColour);
  if (QTableWidgetItem *caption = grdOperations->item(hoveredRow_, 1)) caption->setSelected(false);
  hoveredRow_ = hoveredColumn_ = -1;
}

bool OperationChooser::eventFilter(QObject *watched, QEvent *event) {
  if (watched == grdOperations->viewport() && event->type() == QEvent::Leave) LeaveCell();
  if (watched == grdOperations && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
      Choose(grdOperations->currentRow() + 1);
      return true;
    }
    if (key == Qt::Key_Escape) {
      SetDialogStatus(0);
      reject();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

// --- The three choosers -----------------------------------------------------------

const QStringList &findOperationCaptions() {
  static const QStringList captions = {
      "Find string",     "Replace strings",       "Locate string",           "Extended search",
      "Extended replace", "Autoreplace strings",  "Find text with colour",   "Replace embedded markers",
      "Find sections with attribute", "View help text", "Close window"};
  return captions;
}

frmFindOpSelect::frmFindOpSelect(QWidget *parent)
    : OperationChooser(QStringLiteral("frmFindOpSelect"), QStringLiteral("Find operations"), findOperationCaptions(), 210,
                       QStringLiteral("Ctrl-F = &Select find operation"), kFindSwitchLine,
                       G().FindChooserRow > 0 ? G().FindChooserRow : 1, parent) {
  chkSwitch->setObjectName(QStringLiteral("chkFindOpSelect"));
}

void frmFindOpSelect::showModal(QWidget *parent) {
  frmFindOpSelect window(parent);
  runModal(window);
}

void frmFindOpSelect::Choose(int row) {
  G().FindChooserRow = row;
  OperationChooser::Choose(row);
}

const QStringList &pasteOperationCaptions() {
  static const QStringList captions = {"Plain paste",      "View and paste",   "Cumulative clipb.", "Clipboard viewer",
                                       "Block buffers",    "Mini texts files", "Quick clip window", "Undelete buffers",
                                       "Quick undelete",   "Close window"};
  return captions;
}

frmPasteOpSelect::frmPasteOpSelect(QWidget *parent)
    : OperationChooser(QStringLiteral("frmPasteOpSelect"), QStringLiteral("Paste operations"), pasteOperationCaptions(),
                       144, QString(), 0, 1, parent) {}

void frmPasteOpSelect::showModal(QWidget *parent) {
  frmPasteOpSelect window(parent);
  runModal(window);
}

const QStringList &gotoOperationCaptions() {
  static const QStringList captions = {"Page number", "Tree marker", "Comment", "Joker", "Section", "Options", "Help", "Close"};
  return captions;
}

frmCtrlGOpSelect::frmCtrlGOpSelect(QWidget *parent)
    : OperationChooser(QStringLiteral("frmCtrlGOpSelect"), QStringLiteral("Choose \"Goto\" operation"),
                       gotoOperationCaptions(), 120, QStringLiteral("Ctrl-G = &Select goto operation"), kGotoSwitchLine,
                       G().GotoChooserRow > 0 ? G().GotoChooserRow : 1, parent) {
  chkSwitch->setObjectName(QStringLiteral("chkCtrlGOpSelect"));
  grdOperations->setCurrentCell(grdOperations->currentRow(), 0);
}

void frmCtrlGOpSelect::showModal(QWidget *parent) {
  frmCtrlGOpSelect window(parent);
  runModal(window);
}

void frmCtrlGOpSelect::Choose(int row) {
  G().GotoChooserRow = row;
  OperationChooser::Choose(row);
}

// --- More commands -------------------------------------------------------------------

const QList<MoreCommandRow> &moreCommandRows() {
  static const QList<MoreCommandRow> rows = {
      {"Webmail interface", "Ctrl-Alt-F5"},        {"Explorer window", "Ctrl-Alt-X"},
      {"Windows desktop", "Ctrl-Alt-D"},           {"Type 2 slashes", "Ctrl+Shift-7"},
      {"Type 2 square brackets", "Ctrl+Shift-8"},  {"Type 2 curly brackets", "Ctrl+Shift-9"},
      {"Type 2 smart quotes", "Alt-A"},            {"Load URL in text selection", "Alt-U"},
      {"Select colour for finds", "Alt-Shift-Z"},  {"Find text with this colour", "Alt-Shift-Y"},
      {"Remove text with attribute", "Alt-Shift-F9"}, {"Convert HTML formatting", "Alt-Shift-F6"},
      {"Get HTML formatting code", "Alt-Shift-F10"}, {"Hold/Goto text position", "Ctrl-Shift-F10"},
      {"Enter section break", ""},                 {"Remove excess LineEnds", ""},
  };
  return rows;
}

frmMoreCommands::frmMoreCommands(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmMoreCommands"));
  setWindowTitle(QStringLiteral("More commands"));
  ChosenCommand().clear();
  auto *bar = new QMenuBar(this);
  QMenu *file = bar->addMenu(QStringLiteral("&File"));
  auto item = [this](QMenu *menu, const QString &caption, const QString &key, auto slot) {
    QAction *a = menu->addAction(caption);
    if (!key.isEmpty()) a->setShortcut(QKeySequence(key));
    a->setShortcutContext(Qt::WindowShortcut);
    connect(a, &QAction::triggered, this, slot);
    return a;
  };
  item(file, QStringLiteral("&Proceed"), QStringLiteral("F12"), [this] { Proceed(); });
  item(file, QStringLiteral("&Special commands"), QStringLiteral("F9"), [this] { SpecialCommands(); });
  item(file, QStringLiteral("&Main commands"), QStringLiteral("Ctrl+M"), [this] {
    frmMainCommands::showModal(this);
    Exit();
  });
  item(file, QStringLiteral("&Help"), QStringLiteral("F1"), [] { ShowHelp(1); });
  item(file, QStringLiteral("&Brief help"), QStringLiteral("Shift+F1"), [this] { ShowScribeBriefHelp(false, this); });
  item(file, QStringLiteral("E&xit"), QString(), [this] { Exit(); });
  QMenu *programs = bar->addMenu(QStringLiteral("P&rograms"));
  auto word = [] { StartOfficeProgram(QStringLiteral("WINWORD.EXE"), QString()); };
  auto excel = [] { StartOfficeProgram(QStringLiteral("EXCEL.EXE"), QString()); };
  auto powerPoint = [] { StartOfficeProgram(QStringLiteral("POWERPNT.EXE"), QString()); };
  auto browser = [] { RunSuiteProgram(G().settings.text(line::BrowserProgram)); };
  auto websites = [] { Host::current().showWebsiteList(); };
  item(programs, QStringLiteral("&Word"), QStringLiteral("F5"), word);
  item(programs, QStringLiteral("&Excel"), QStringLiteral("Ctrl+F5"), excel);
  item(programs, QStringLiteral("P&owerPoint"), QStringLiteral("Ctrl+Shift+F5"), powerPoint);
  item(programs, QStringLiteral("&Browser"), QStringLiteral("Ctrl+B"), browser);
  item(programs, QStringLiteral("&Email"), QStringLiteral("Ctrl+E"), [] { RunSuiteProgram(G().settings.text(kEmailProgramLine)); });
  item(programs, QStringLiteral("&Websites"), QStringLiteral("Ctrl+W"), websites);
  item(programs, QStringLiteral("&SmallExplorer"), QStringLiteral("Ctrl+F1"), [] { RunSmallExplorer(FolderOfActiveText()); });

  auto *Frame1 = new QFrame(this);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  igCommands = new QTableWidget(int(moreCommandRows().size()), 2, Frame1);
  igCommands->setObjectName(QStringLiteral("igCommands"));
  igCommands->setHorizontalHeaderLabels({QStringLiteral("Command"), QStringLiteral("Key")});
  igCommands->verticalHeader()->hide();
  igCommands->setEditTriggers(QAbstractItemView::NoEditTriggers);
  igCommands->setSelectionBehavior(QAbstractItemView::SelectRows);
  igCommands->setSelectionMode(QAbstractItemView::SingleSelection);
  QFont font(QStringLiteral("Calibri"), 11);
  font.setBold(false);
  font.setItalic(false);
  igCommands->setFont(font);
  for (int r = 0; r < moreCommandRows().size(); ++r) {
    igCommands->setItem(r, 0, new QTableWidgetItem(QLatin1String(moreCommandRows()[r].command)));
    igCommands->setItem(r, 1, new QTableWidgetItem(QLatin1String(moreCommandRows()[r].key)));
  }
  SetColumnWidths(92);
  const int saved = int(G().settings.number(kMoreCommandsRowLine));
  igCommands->setCurrentCell(std::clamp(saved, 0, int(moreCommandRows().size()) - 1), 0);
  connect(igCommands, &QTableWidget::cellClicked, this, [this](int, int) { Proceed(); });
  igCommands->installEventFilter(this);
  auto *Label1 = new QLabel(Frame1);
  Label1->setObjectName(QStringLiteral("Label1"));
  auto *frameLayout = new QHBoxLayout(Frame1);
  frameLayout->addWidget(Label1);
  frameLayout->addWidget(igCommands, 1);

  auto button = [this](const char *name, const QString &caption) {
    auto *b = new QPushButton(caption, this);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    return b;
  };
  QPushButton *cmdOk = button("cmdOk", QStringLiteral("&Proceed"));
  QPushButton *cmdExit = button("cmdExit", QStringLiteral("E&xit"));
  QPushButton *cmdWord = button("cmdWord", QStringLiteral("Word"));
  QPushButton *cmdExcel = button("cmdExcel", QStringLiteral("Excel"));
  QPushButton *cmdPowerPoint = button("cmdPowerPoint", QStringLiteral("PowerPoint"));
  QPushButton *cmdFireFox = button("cmdFireFox", QStringLiteral("Browser"));
  QPushButton *cmdWebsites = button("cmdWebsites", QStringLiteral("Websites"));
  connect(cmdOk, &QPushButton::clicked, this, [this] { Proceed(); });
  connect(cmdExit, &QPushButton::clicked, this, [this] { Exit(); });
  connect(cmdWord, &QPushButton::clicked, this, word);
  connect(cmdExcel, &QPushButton::clicked, this, excel);
  connect(cmdPowerPoint, &QPushButton::clicked, this, powerPoint);
  connect(cmdFireFox, &QPushButton::clicked, this, browser);
  connect(cmdWebsites, &QPushButton::clicked, this, websites);
  auto *layout = new QVBoxLayout(this);
  layout->setMenuBar(bar);
  layout->addWidget(Frame1, 1);
  auto *row = new QHBoxLayout;
  for (QPushButton *b : {cmdOk, cmdWord, cmdExcel, cmdPowerPoint, cmdFireFox, cmdWebsites, cmdExit}) row->addWidget(b);
  layout->addLayout(row);
  resize(560, 520);
  ApplyUserFontToControls(this, 0);
  ApplyWindowStyle(this);
  igCommands->setFocus();
}

void frmMoreCommands::showModal(QWidget *parent) {
  frmMoreCommands window(parent);
  runModal(window);
}

void frmMoreCommands::Proceed() {
  ChosenCommand() = QString::number(igCommands->currentRow() + 1);
  SetDialogStatus(1);
  close();
}

void frmMoreCommands::Exit() {
  SetDialogStatus(0);
  close();
}

void frmMoreCommands::SpecialCommands() {
  SetDialogStatus(1);
  ChosenCommand() = QStringLiteral("22");
  close();
}

void frmMoreCommands::SetColumnWidths(int parts) {
  // The grid's width in twips (15 a pixel) over pixel columns: "Command"
  // takes 60 and "Key" 30 of the parts, so that both fill the grid.
  const int w = igCommands->width() * 15;
  igCommands->setColumnWidth(0, w * 4 / parts);
  igCommands->setColumnWidth(1, w * 2 / parts);
}

bool frmMoreCommands::eventFilter(QObject *watched, QEvent *event) {
  if (watched == igCommands && event->type() == QEvent::Resize) {
    SetColumnWidths(columnsLaidOut_ ? 96 : 92);
    columnsLaidOut_ = true;
  }
  if (watched == igCommands && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      Proceed();
      return true;
    }
    if (key == Qt::Key_Escape) {
      close();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void frmMoreCommands::closeEvent(QCloseEvent *event) {
  G().settings.set(kMoreCommandsRowLine, std::max(0, igCommands->currentRow()));
  QDialog::closeEvent(event);
}

void frmMoreCommands::done(int result) {
  G().settings.set(kMoreCommandsRowLine, std::max(0, igCommands->currentRow()));
  QDialog::done(result);
}

// --- Goto options ----------------------------------------------------------------------

frmCtrl_G::frmCtrl_G(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmCtrl_G"));
  setWindowTitle(QStringLiteral("Goto options"));
  auto radio = [](QWidget *parent, const char *name, const QString &caption) {
    auto *r = new QRadioButton(caption, parent);
    r->setObjectName(QLatin1String(name));
    r->setAutoExclusive(false);
    return r;
  };
  auto *frame1 = new QGroupBox(QStringLiteral(" Goto one of the following on pressing (Shift-)Ctrl-G "), this);
  optGotoSection = radio(frame1, "optGotoSection", QStringLiteral("Goto next section break in text"));
  optToggleOutlineText = radio(frame1, "optToggleOutlineText", QStringLiteral("Toggle between Outline Tree and Text"));
  optComment = radio(frame1, "optComment", QStringLiteral("Comment string"));
  optToCMarker = radio(frame1, "optToCMarker", QStringLiteral("TableOfContents marker"));
  optJokerString = radio(frame1, "optJokerString", QStringLiteral("Joker string"));
  txtCommentMarker = new QLineEdit(G().settings.text(kCommentLine), frame1);
  txtCommentMarker->setObjectName(QStringLiteral("txtCommentMarker"));
  txtJokerString = new QLineEdit(G().settings.text(kJokerLine), frame1);
  txtJokerString->setObjectName(QStringLiteral("txtJokerString"));
  cmdCommentMarkerColour = new QPushButton(QStringLiteral("Text colour"), frame1);
  cmdCommentMarkerColour->setObjectName(QStringLiteral("cmdCommentMarkerColour"));
  cmdColourBack = new QPushButton(QStringLiteral("Background"), frame1);
  cmdColourBack->setObjectName(QStringLiteral("cmdColourBack"));
  lblCommentMarkerColour = new QLabel(frame1);
  lblCommentMarkerColour->setObjectName(QStringLiteral("lblCommentMarkerColour"));
  lblCommentMarkerColourBack = new QLabel(frame1);
  lblCommentMarkerColourBack->setObjectName(QStringLiteral("lblCommentMarkerColourBack"));
  for (QLabel *l : {lblCommentMarkerColour, lblCommentMarkerColourBack}) l->setMinimumSize(40, 20);
  auto *g1 = new QGridLayout(frame1);
  g1->addWidget(optGotoSection, 0, 0, 1, 2);
  g1->addWidget(optToggleOutlineText, 1, 0, 1, 2);
  g1->addWidget(new QLabel(QStringLiteral("(Ctrl-Shif-G then regenerates outline tree)"), frame1), 2, 0, 1, 3);
  g1->addWidget(optComment, 3, 0);
  g1->addWidget(txtCommentMarker, 3, 1);
  g1->addWidget(optToCMarker, 4, 0, 1, 2);
  g1->addWidget(optJokerString, 5, 0);
  g1->addWidget(txtJokerString, 5, 1);
  g1->addWidget(cmdCommentMarkerColour, 6, 0);
  g1->addWidget(lblCommentMarkerColour, 6, 1);
  g1->addWidget(cmdColourBack, 7, 0);
  g1->addWidget(lblCommentMarkerColourBack, 7, 1);
  g1->addWidget(new QLabel(QStringLiteral("Key shortcuts: Alt-C = Comment; Alt-J = Joker"), frame1), 8, 0, 1, 3);
  g1->addWidget(new QLabel(QStringLiteral("NB:  Place comments / joker strings on a separate line"), frame1), 9, 0, 1, 3);
  auto *frame2 = new QGroupBox(QStringLiteral(" Goto one of the following on pressing Ctrl-PageUp/Dn"), this);
  optGotoSection2 = radio(frame2, "optGotoSection2", QStringLiteral("Next section in text"));
  optComment2 = radio(frame2, "optComment2", QStringLiteral("Comment string"));
  optToCMarker2 = radio(frame2, "optToCMarker2", QStringLiteral("TableOfContents marker"));
  optJokerString2 = radio(frame2, "optJokerString2", QStringLiteral("Joker string"));
  auto *g2 = new QVBoxLayout(frame2);
  for (QRadioButton *r : {optGotoSection2, optComment2, optToCMarker2, optJokerString2}) g2->addWidget(r);
  // Each frame's buttons exclude one another; a stored value without a
  // button selects none.
  auto exclusive = [](const QList<QRadioButton *> &group) {
    for (QRadioButton *r : group)
      QObject::connect(r, &QRadioButton::toggled, r, [r, group](bool on) {
        if (!on) return;
        for (QRadioButton *other : group)
          if (other != r) other->setChecked(false);
      });
  };
  exclusive({optGotoSection, optToggleOutlineText, optComment, optToCMarker, optJokerString});
  exclusive({optGotoSection2, optComment2, optToCMarker2, optJokerString2});
  const ScribeSettings &s = G().settings;
  switch (s.number(kCtrlGLine)) {
    case 9: optGotoSection->setChecked(true); break;
    case 4: optToggleOutlineText->setChecked(true); break;
    case 2: optComment->setChecked(true); break;
    case 1: optToCMarker->setChecked(true); break;
    case 3: optJokerString->setChecked(true); break;
    default: break;
  }
  switch (s.number(kCtrlPageLine)) {
    case 9: optGotoSection2->setChecked(true); break;
    case 2: optComment2->setChecked(true); break;
    case 1: optToCMarker2->setChecked(true); break;
    case 3: optJokerString2->setChecked(true); break;
    default: break;
  }
  colourLabel(lblCommentMarkerColour, long(s.number(kMarkerTextLine)));
  colourLabel(lblCommentMarkerColourBack, long(s.number(kMarkerBackLine)));
  connect(cmdCommentMarkerColour, &QPushButton::clicked, this, [this] {
    long colour = long(G().settings.number(kMarkerTextLine));
    if (!ChooseColourSetting(this, true, colour)) return;
    G().settings.set(kMarkerTextLine, qint64(colour));
    colourLabel(lblCommentMarkerColour, colour);
  });
  connect(cmdColourBack, &QPushButton::clicked, this, [this] {
    long colour = long(G().settings.number(kMarkerBackLine));
    if (!ChooseColourSetting(this, true, colour)) return;
    G().settings.set(kMarkerBackLine, qint64(colour));
    colourLabel(lblCommentMarkerColourBack, colour);
  });
  cmdOK = new QPushButton(QStringLiteral("&Ok"), this);
  cmdOK->setObjectName(QStringLiteral("cmdOk"));
  connect(cmdOK, &QPushButton::clicked, this, [this] { close(); });
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(frame1);
  layout->addWidget(frame2);
  layout->addWidget(cmdOK, 0, Qt::AlignRight);
  ApplyUserFontToControls(this, 0);
  ApplyWindowStyle(this);
}

void frmCtrl_G::showModal(QWidget *parent) {
  frmCtrl_G window(parent);
  runModal(window);
  window.StoreChoices();
}

void frmCtrl_G::StoreChoices() {
  if (stored_) return;
  stored_ = true;
  ScribeSettings &s = G().settings;
  const QList<std::pair<QRadioButton *, int>> first = {
      {optGotoSection, 9}, {optToCMarker, 1}, {optComment, 2}, {optJokerString, 3}, {optToggleOutlineText, 4}};
  for (const auto &[button, value] : first)
    if (button->isChecked()) {
      s.set(kCtrlGLine, value);
      break;
    }
  const QList<std::pair<QRadioButton *, int>> second = {
      {optGotoSection2, 9}, {optToCMarker2, 1}, {optComment2, 2}, {optJokerString2, 3}};
  for (const auto &[button, value] : second)
    if (button->isChecked()) {
      s.set(kCtrlPageLine, value);
      break;
    }
  s.set(kJokerLine, txtJokerString->text());
  s.set(kCommentLine, txtCommentMarker->text());
}

void frmCtrl_G::closeEvent(QCloseEvent *event) {
  StoreChoices();
  QDialog::closeEvent(event);
}

}  // namespace vh::scribe
