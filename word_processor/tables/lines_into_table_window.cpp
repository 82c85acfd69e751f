#include "word_processor/tables/lines_into_table_window.h"

#include <optional>

#include "common/platform/widgets/layout_pause.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QResizeEvent>
#include <QSplitter>
#include <QStyle>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/window_keys.h"
#include "common/core/window_placement.h"
#include "common/platform/documents/text_format.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_dialogs.h"
#include "word_processor/core/file_dialogs.h"
#include "word_processor/core/file_load.h"
#include "word_processor/core/scribe_globals.h"
#include "word_processor/core/scribe_messages.h"
#include "word_processor/core/table_reference.h"
#include "word_processor/file_choosers/scribe_picker.h"
#include "word_processor/tables/alter_table_dialog.h"
#include "word_processor/tables/table_colour_label.h"
#include "word_processor/tables/table_convert_params.h"
#include "word_processor/tables/table_grid_window.h"
#include "word_processor/tables/table_settings.h"
#include "word_processor/tables/table_text_cutting.h"

namespace vh::scribe {

namespace {

namespace lines {
inline constexpr int Splitter = 912, Height = 913, Width = 914, Top = 915, Left = 916;
inline constexpr int TabSpacing = 918, Columns = 919, FillVertically = 445;
}  // namespace lines

QPointer<frmLinesIntoTable> &theWindow() {
  static QPointer<frmLinesIntoTable> w;
  return w;
}

long setting(int line) { return long(G().settings.number(line)); }
int listValue(const QComboBox *box) { return box->currentText().toInt(); }
void selectValue(QComboBox *box, long value) {
  const int i = box->findText(QString::number(value));
  if (i >= 0) box->setCurrentIndex(i);
}

bool within(const QWidget *focus, const TextControl *pane) {
  for (const QWidget *w = focus; w; w = w->parentWidget())
    if (w == pane) return true;
  return false;
}

}  // namespace

frmLinesIntoTable *frmLinesIntoTable::instance() { return theWindow(); }

frmLinesIntoTable *frmLinesIntoTable::showWindow(const QByteArray &inputRtf, QWidget *parent) {
  if (!theWindow()) {
    theWindow() = new frmLinesIntoTable(parent ? parent : Host::current().mainWindow());
    if (!inputRtf.isEmpty()) {
      theWindow()->TXTextControl0->setRtfSelText(inputRtf);
      theWindow()->TXTextControl0->setSelStart(0);
      theWindow()->TXTextControl0->setSelLength(0);
    }
    theWindow()->SetInputTabStops();
  }
  QPointer<frmLinesIntoTable> w = theWindow();
  w->show();
  w->raise();
  w->activateWindow();
  w->TXTextControl0->editor()->setFocus();
  return w;
}

frmLinesIntoTable::frmLinesIntoTable(QWidget *parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("frmLinesIntoTable"));
  setWindowTitle(QStringLiteral("Text to table"));
  setWindowFlag(Qt::Window);
  setAttribute(Qt::WA_DeleteOnClose);

  QMenuBar *bar = menuBar();
  QFont menuFont = bar->font();
  if (!G().settings.text(line::MenuFontName).isEmpty()) menuFont.setFamily(G().settings.text(line::MenuFontName));
  bar->setFont(menuFont);
  auto item = [this, bar](const char *name, const QString &caption, std::function<void()> handler) {
    QAction *a = bar->addAction(caption);
    a->setObjectName(QLatin1String(name));
    connect(a, &QAction::triggered, this, std::move(handler));
    return a;
  };
  mnuExit = item("mnuExit", QStringLiteral("E&xit"), [this] { close(); });
  mnuHelp = item("mnuHelp", QStringLiteral("&Help"), [this] { ShowHelpFile(QStringLiteral("TextToTable_Help.rtf"), this); });
  mnuSettings = item("mnuSettings", QStringLiteral("&Settings"), [this] { ShowSettings(); });
  mnuEmpty = item("mnuEmpty", QStringLiteral("&Empty"), [this] { EmptyOutput(); });
  mnuTabStops = item("mnuTabStops", QStringLiteral("T&ab stops"), [this] { StepTabSpacing(1); });
  mnuClip = item("mnuClip", QStringLiteral("To &clipboard"), [this] { CopyOutput(); });
  mnuDirLister = item("mnuDirLister", QStringLiteral("&Dir lister"), [] { ShowDirectoryLister(1, QString()); });
  mnuSaveOutput = item("mnuSaveOutput", QStringLiteral("Sa&ve output"), [this] { SaveOutput(); });
  mnuProceed = item("mnuProceed", QStringLiteral("&Proceed"), [this] { Proceed(); });

  auto *central = new QWidget(this);
  setCentralWidget(central);
  auto *outer = new QVBoxLayout(central);
  outer->setContentsMargins(4, 4, 4, 4);
  imgSplitV = objectNamed(new QSplitter(Qt::Horizontal, central), "imgSplitV");
  imgSplitV->setHandleWidth(6);
  outer->addWidget(imgSplitV, 1);

  auto paneSide = [this](TextControl *&pane, const char *name, QHBoxLayout *&buttons) {
    auto *side = new QWidget(imgSplitV);
    auto *layout = new QVBoxLayout(side);
    layout->setContentsMargins(0, 0, 0, 0);
    buttons = new QHBoxLayout;
    buttons->setSpacing(2);
    layout->addLayout(buttons);
    pane = objectNamed(new TextControl(side), name);
    pane->editor()->setTabChangesFocus(false);
    pane->editor()->setContextMenuPolicy(Qt::CustomContextMenu);
    layout->addWidget(pane, 1);
    imgSplitV->addWidget(side);
  };
  QHBoxLayout *inputButtons = nullptr, *outputButtons = nullptr;
  paneSide(TXTextControl0, "TXTextControl0", inputButtons);
  paneSide(TXTextControl1, "TXTextControl1", outputButtons);
  auto tool = [this](QHBoxLayout *row, const char *name, const QString &tip, QStyle::StandardPixmap icon,
                     std::function<void()> handler) {
    auto *b = objectNamed(new QToolButton(this), name);
    b->setIcon(style()->standardIcon(icon));
    b->setToolTip(tip);
    b->setAutoRaise(true);
    row->addWidget(b);
    connect(b, &QToolButton::clicked, this, std::move(handler));
    return b;
  };
  cmdProceed = tool(inputButtons, "cmdProceed", QStringLiteral("Proceed"), QStyle::SP_MediaPlay, [this] { Proceed(); });
  cmdSettings = tool(inputButtons, "cmdSettings", QStringLiteral("Settings"), QStyle::SP_FileDialogDetailedView,
                     [this] { ShowSettings(); });
  cmdEmpty = tool(inputButtons, "cmdEmpty", QStringLiteral("Empty output"), QStyle::SP_TrashIcon, [this] { EmptyOutput(); });
  cmdTabStops = tool(inputButtons, "cmdTabStops", QStringLiteral("Wider tab stops"), QStyle::SP_ArrowRight,
                     [this] { StepTabSpacing(1); });
  cmdTabReverse = tool(inputButtons, "cmdTabReverse", QStringLiteral("Narrower tab stops"), QStyle::SP_ArrowLeft,
                       [this] { StepTabSpacing(-1); });
  cmdCtrlChars = tool(inputButtons, "cmdCtrlChars", QStringLiteral("Control characters"), QStyle::SP_FileDialogInfoView,
                      [this] { TXTextControl0->setControlChars(!TXTextControl0->controlChars()); });
  cmdDirLister = tool(inputButtons, "cmdDirLister", QStringLiteral("Directory lister"), QStyle::SP_DirIcon,
                      [] { ShowDirectoryLister(1, QString()); });
  cmdHelp = tool(inputButtons, "cmdHelp", QStringLiteral("Help"), QStyle::SP_DialogHelpButton, [this] { mnuHelp->trigger(); });
  cmdExitProg = tool(inputButtons, "cmdExitProg", QStringLiteral("Exit"), QStyle::SP_DialogCloseButton, [this] { close(); });
  inputButtons->addStretch(1);
  cmdSaveOutput = tool(outputButtons, "cmdSaveOutput", QStringLiteral("Save output"), QStyle::SP_DialogSaveButton,
                       [this] { SaveOutput(); });
  cmdClip = tool(outputButtons, "cmdClip", QStringLiteral("To clipboard"), QStyle::SP_FileLinkIcon, [this] { CopyOutput(); });
  cmdTableParams = tool(outputButtons, "cmdTableParams", QStringLiteral("Alter table"), QStyle::SP_FileDialogListView,
                        [this] { AlterTable(); });
  cmdTableAttr = tool(outputButtons, "cmdTableAttr", QStringLiteral("Table attributes"), QStyle::SP_FileDialogContentsView,
                      [this] { TableAttributes(TXTextControl1); });
  cmdDeleteRow = tool(outputButtons, "cmdDeleteRow", QStringLiteral("Delete rows"), QStyle::SP_DialogDiscardButton,
                      [this] { DeleteRows(); });
  cmdCtrlChars2 = tool(outputButtons, "cmdCtrlChars2", QStringLiteral("Control characters"), QStyle::SP_FileDialogInfoView,
                       [this] { TXTextControl1->setControlChars(!TXTextControl1->controlChars()); });
  cmdFont = tool(outputButtons, "cmdFont", QStringLiteral("Font"), QStyle::SP_DesktopIcon,
                 [this] { FontDialog::run(*TXTextControl1, this); });
  cmdFindStr = tool(outputButtons, "cmdFindStr", QStringLiteral("Find"), QStyle::SP_FileDialogStart,
                    [this] { FindReplaceDialog::runFind(*TXTextControl1, this); });
  cmdReplceStr = tool(outputButtons, "cmdReplceStr", QStringLiteral("Replace"), QStyle::SP_BrowserReload,
                      [this] { FindReplaceDialog::run(*TXTextControl1, this); });
  outputButtons->addStretch(1);
  for (TextControl *pane : {TXTextControl0, TXTextControl1})
    connect(pane->editor(), &QWidget::customContextMenuRequested, this, [this, pane](const QPoint &at) {
      const QTextCursor c = pane->editor()->cursorForPosition(at);
      if (!c.currentTable()) return;
      pane->editor()->setTextCursor(c);
      TableAttributes(pane);
    });

  // The settings frame stands over the panes, centred, while it shows.
  fraSettings = objectNamed(new QGroupBox(QStringLiteral(" Settings "), central), "fraSettings");
  fraSettings->setAutoFillBackground(true);
  auto *grid = new QGridLayout(fraSettings);
  auto *alignBox = new QGroupBox(QStringLiteral("Is the text input for table generation"), fraSettings);
  auto *alignLayout = new QVBoxLayout(alignBox);
  optHorizonal = objectNamed(new QRadioButton(QStringLiteral("Horizontally aligned"), alignBox), "optHorizonal");
  optVertical = objectNamed(new QRadioButton(QStringLiteral("Vertically aligned"), alignBox), "optVertical");
  lblProbableAlign = objectNamed(new QLabel(alignBox), "lblProbableAlign");
  lblNoOfCols = objectNamed(new QLabel(QStringLiteral("0"), alignBox), "lblNoOfCols");
  alignLayout->addWidget(optHorizonal);
  alignLayout->addWidget(optVertical);
  alignLayout->addWidget(lblProbableAlign);
  alignLayout->addWidget(lblNoOfCols);
  grid->addWidget(alignBox, 0, 0, 1, 3);
  int row = 1;
  auto combo = [&](const char *name, const QString &caption) {
    grid->addWidget(new QLabel(caption, fraSettings), row, 0);
    auto *box = objectNamed(new QComboBox(fraSettings), name);
    grid->addWidget(box, row, 1);
    ++row;
    return box;
  };
  auto update = [&](const char *name, const QString &caption) {
    auto *b = objectNamed(new QPushButton(caption, fraSettings), name);
    b->setAutoDefault(false);
    grid->addWidget(b, row - 1, 2);
    return b;
  };
  cboNoOfCOlumns = combo("cboNoOfCOlumns", QStringLiteral("No. of columns"));
  cboEmptyRows = combo("cboEmptyRows", QStringLiteral("Add empty rows"));
  cboEmptyColumns = combo("cboEmptyColumns", QStringLiteral("Add empty columns"));
  cboBorderWidth = combo("cboBorderWidth", QStringLiteral("Border"));
  cmdBorderWidth = update("cmdBorderWidth", QStringLiteral("U&pdate"));
  cboCellWidth = combo("cboCellWidth", QStringLiteral("Column width"));
  cmdWidthUpdate = update("cmdWidthUpdate", QStringLiteral("Up&date"));
  cboAutoSpacingValue = combo("cboAutoSpacingValue", QStringLiteral("Spacing"));
  cmdUpdateSpacing = update("cmdUpdateSpacing", QStringLiteral("&Update"));
  chkFillUpMode = objectNamed(new QCheckBox(QStringLiteral("Fill table vertically (default: horizontally) ?"), fraSettings),
                              "chkFillUpMode");
  grid->addWidget(chkFillUpMode, row++, 0, 1, 3);
  auto colourRow = [&](QCheckBox *&check, const char *checkName, const QString &caption) {
    check = objectNamed(new QCheckBox(caption, fraSettings), checkName);
    grid->addWidget(check, row++, 0, 1, 3);
  };
  auto colourButton = [&](QPushButton *&button, const char *name, const QString &caption, QLabel *&label,
                          const char *labelName, int column) {
    button = objectNamed(new QPushButton(caption, fraSettings), name);
    button->setAutoDefault(false);
    label = objectNamed(new QLabel(fraSettings), labelName);
    label->setAutoFillBackground(true);
    label->setMinimumSize(24, 16);
    auto *pair = new QHBoxLayout;
    pair->addWidget(button);
    pair->addWidget(label);
    grid->addLayout(pair, row, column);
  };
  colourRow(chkTDB_FirstLineDark, "chkTDB_FirstLineDark", QStringLiteral("Display first line in a dark colour"));
  colourButton(cmdFirstBack, "cmdFirstBack", QStringLiteral("Get &back colour"), lblFirstBack, "lblFirstBack", 0);
  colourButton(cmdFirstFore, "cmdFirstFore", QStringLiteral("Get &fore colour"), lblFirstFore, "lblFirstFore", 1);
  ++row;
  colourRow(chkTDB_AlternateLinesGrey, "chkTDB_AlternateLinesGrey",
            QStringLiteral("&Display alternate lines with different background"));
  colourButton(cmdAlternateColour, "cmdAlternateColour", QStringLiteral("&Get colour"), lblAlternateColour,
               "lblAlternateColour", 0);
  ++row;
  auto *closing = new QHBoxLayout;
  cmdCloseSettings = objectNamed(new QPushButton(QStringLiteral("Cl&ose"), fraSettings), "cmdCloseSettings");
  cmdCancel = objectNamed(new QPushButton(QStringLiteral("Cance&l"), fraSettings), "cmdCancel");
  closing->addStretch(1);
  closing->addWidget(cmdCloseSettings);
  closing->addWidget(cmdCancel);
  grid->addLayout(closing, row, 0, 1, 3);
  fraSettings->hide();
  connect(cmdCloseSettings, &QPushButton::clicked, this, [this] { CloseSettings(true); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { CloseSettings(false); });
  connect(cmdBorderWidth, &QPushButton::clicked, this, [this] { UpdateBorders(); });
  connect(cmdWidthUpdate, &QPushButton::clicked, this, [this] { UpdateWidths(); });
  connect(cmdUpdateSpacing, &QPushButton::clicked, this, [this] { UpdateSpacing(); });
  connect(cboAutoSpacingValue, &QComboBox::currentTextChanged, this,
          [](const QString &t) { G().settings.set(line::TableAutoSpacing, t.toInt()); });
  connect(cmdFirstBack, &QPushButton::clicked, this, [this] { chooseTableColour(this, line::TableFirstLineBack, lblFirstBack); });
  connect(cmdFirstFore, &QPushButton::clicked, this, [this] { chooseTableColour(this, line::TableFirstLineFore, lblFirstFore); });
  connect(cmdAlternateColour, &QPushButton::clicked, this,
          [this] { chooseTableColour(this, line::TableAlternateColour, lblAlternateColour); });
  fillLists();

  keepWindowKeysFirst(this, [this](QWidget *focus, QKeyCombination key) { return paneKey(focus, key); });

  ApplyUserFontToControls(this, 0);
  const TwipsRect saved{int(setting(lines::Left)), int(setting(lines::Top)), int(setting(lines::Width)),
                        int(setting(lines::Height))};
  // A place never kept (or too small to be one) opens a usable window.
  if (saved.width < 5400 || saved.height < 4000) {
    resize(twipsToPixels(11000), twipsToPixels(7200));
    CentreFormOnMain(this, 0);
  } else {
    restoreWindowPlacement(this, saved, Host::current().mainWindow());
  }
  setMinimumSize(twipsToPixels(5400), twipsToPixels(4000));
  const int split = int(setting(lines::Splitter));
  const int half = std::max(40, width() / 2);
  const int left = split >= 40 && split <= width() - 40 ? split : half;
  imgSplitV->setSizes({left, std::max(40, width() - left)});
  connect(imgSplitV, &QSplitter::splitterMoved, this, [](int pos, int) { G().settings.set(lines::Splitter, pos); });
  TXTextControl0->setControlChars(true);
  ApplyWindowStyle(this);
}

void frmLinesIntoTable::fillLists() {
  for (int i = 1; i <= 16; ++i) cboNoOfCOlumns->addItem(QString::number(i));
  if (setting(lines::Columns) > 0) selectValue(cboNoOfCOlumns, setting(lines::Columns));
  for (int i = 0; i <= 64; ++i) cboEmptyRows->addItem(QString::number(i));
  for (int i = 0; i <= 8; ++i) cboEmptyColumns->addItem(QString::number(i));
  for (int i : {0, 1, 2, 3}) cboBorderWidth->addItem(QString::number(i));
  for (int i = 4; i <= 80; i += 4) cboBorderWidth->addItem(QString::number(i));
  selectValue(cboBorderWidth, setting(line::TableBorderWidth));
  for (int i = 100; i <= 500; i += 100) cboCellWidth->addItem(QString::number(i));
  for (int i = 600; i <= 7600; i += 200) cboCellWidth->addItem(QString::number(i));
  // A choice never made (0, as the settings file starts) opens on a width
  // a cell's text fits in rather than on the narrowest.
  const long choice = setting(line::TableCellWidthChoice);
  if (choice <= 0 || choice >= cboCellWidth->count())
    selectValue(cboCellWidth, 1800);
  else
    cboCellWidth->setCurrentIndex(int(choice));
  for (int i : {40, 60, 80, 100, 120, 160, 200}) cboAutoSpacingValue->addItem(QString::number(i));
  selectValue(cboAutoSpacingValue, setting(line::TableAutoSpacing));
  chkFillUpMode->setChecked(setting(lines::FillVertically) == 1);
  chkTDB_FirstLineDark->setChecked(setting(line::TableFirstLineColoured) == 1);
  chkTDB_AlternateLinesGrey->setChecked(setting(line::TableAlternateLines) == 1);
  showTableColour(lblFirstBack, setting(line::TableFirstLineBack));
  showTableColour(lblFirstFore, setting(line::TableFirstLineFore));
  showTableColour(lblAlternateColour, setting(line::TableAlternateColour));
}

bool frmLinesIntoTable::paneKey(QWidget *focus, QKeyCombination key) {
  TextControl *pane = within(focus, TXTextControl0) ? TXTextControl0 : within(focus, TXTextControl1) ? TXTextControl1 : nullptr;
  if (!pane) return false;
  const bool input = pane == TXTextControl0;
  const Qt::KeyboardModifiers mods = key.keyboardModifiers() & ~Qt::KeypadModifier;
  const int k = key.key();
  auto is = [&](Qt::KeyboardModifiers m, int code) { return mods == m && k == code; };
  if (is(Qt::NoModifier, Qt::Key_Tab)) {
    pane->setSelText(QStringLiteral("\t"));
  } else if (is(Qt::ControlModifier, Qt::Key_F)) {
    FindReplaceDialog::runFind(*pane, this);
  } else if (is(Qt::ControlModifier, Qt::Key_R)) {
    FindReplaceDialog::run(*pane, this);
  } else if (is(Qt::ControlModifier, Qt::Key_A)) {
    pane->selectAll();
  } else if (is(Qt::ControlModifier, Qt::Key_1)) {
    FontDialog::run(*pane, this);
  } else if (is(Qt::ControlModifier, Qt::Key_4)) {
    ParagraphDialog::run(*pane, this);
  } else if (is(Qt::ControlModifier, Qt::Key_7)) {
    PageSetupDialog::run(*pane, this);
  } else if (is(Qt::ControlModifier, Qt::Key_8)) {
    TableAttributes(pane);
  } else if (is(Qt::ControlModifier, Qt::Key_F3)) {
    pane->setControlChars(!pane->controlChars());
  } else if (is(Qt::ControlModifier, Qt::Key_F5)) {
    BulletsNumberingDialog::run(*pane, this);
  } else if (is(Qt::AltModifier, Qt::Key_F3)) {
    const bool page = pane->viewMode() != TextControl::PageView;
    if (page) pane->setDarkPageBackground(G().settings.number(line::DarkPageBackground) != 1);
    pane->setViewMode(page ? TextControl::PageView : TextControl::NormalView);
  } else if (input && is(Qt::NoModifier, Qt::Key_F4)) {
    StepTabSpacing(-1);
  } else if (input && is(Qt::NoModifier, Qt::Key_F5)) {
    StepTabSpacing(1);
  } else if (input && is(Qt::NoModifier, Qt::Key_F12)) {
    Proceed();
  } else if (!input && is(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_D)) {
    DeleteRows();
  } else if (!input && is(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_T)) {
    AlterTable();
  } else {
    return false;
  }
  if (pane) pane->editor()->setFocus();
  return true;
}

void frmLinesIntoTable::SetInputTabStops() {
  int s = int(setting(lines::TabSpacing));
  s = std::clamp(s, 1, 12);
  G().settings.set(lines::TabSpacing, s);
  QList<int> stops;
  for (int i = 1; i <= 14; ++i) stops << i * s * 720;
  TextControl *t = TXTextControl0;
  const int caret = t->selStart();
  t->selectAll();
  t->setTabPos(stops);
  t->setSelStart(std::min(caret, t->textLength()));
  t->setSelLength(0);
}

void frmLinesIntoTable::StepTabSpacing(int step) {
  int s = int(setting(lines::TabSpacing)) + step;
  if (s > 12) s = 1;
  if (s < 1) s = 12;
  G().settings.set(lines::TabSpacing, s);
  SetInputTabStops();
}

void frmLinesIntoTable::AnalyseInput() {
  const TableTextShape shape = analyseTableText(TXTextControl0->text());
  analysedColumns_ = shape.columns;
  lblNoOfCols->setText(QString::number(shape.columns));
  lblProbableAlign->setText(QStringLiteral("Probable alignment:  ") +
                            (shape.horizontal ? QStringLiteral("Horzontal") : QStringLiteral("Vertical")));
  optHorizonal->setChecked(shape.horizontal);
  optVertical->setChecked(!shape.horizontal);
}

void frmLinesIntoTable::placeSettings() {
  fraSettings->adjustSize();
  QWidget *area = centralWidget();
  // A window too small for the frame grows (within the screen) so that its
  // buttons, "C&ontinue" and "Cance&l" among them, are not cut off.
  const int wider = std::max(0, fraSettings->width() - area->width()),
            taller = std::max(0, fraSettings->height() - area->height());
  int areaWidth = area->width(), areaHeight = area->height();
  if (wider > 0 || taller > 0) {
    QSize wanted = size() + QSize(wider, taller);
    if (const QScreen *screen = this->screen()) wanted = wanted.boundedTo(screen->availableGeometry().size());
    areaWidth += wanted.width() - width();
    areaHeight += wanted.height() - height();
    resize(wanted);
    FitFormIntoWorkArea(Host::current().mainWindow(), this);
  }
  fraSettings->move(std::max(0, (areaWidth - fraSettings->width()) / 2), std::max(0, (areaHeight - fraSettings->height()) / 2));
}

void frmLinesIntoTable::ShowSettings() {
  AnalyseInput();
  cboEmptyRows->setCurrentIndex(0);
  cboEmptyColumns->setCurrentIndex(0);
  cmdCloseSettings->setText(proceedPending_ ? QStringLiteral("C&ontinue") : QStringLiteral("Cl&ose"));
  cmdCancel->setEnabled(proceedPending_);
  for (QAction *a : {mnuProceed, mnuSettings, mnuClip, mnuEmpty, mnuExit}) a->setEnabled(false);
  placeSettings();
  fraSettings->show();
  fraSettings->raise();
  cmdCloseSettings->setFocus();
}

void frmLinesIntoTable::Proceed() {
  proceedPending_ = true;
  ShowSettings();
}

void frmLinesIntoTable::CloseSettings(bool makeTable) {
  fraSettings->hide();
  for (QAction *a : {mnuProceed, mnuSettings, mnuClip, mnuEmpty, mnuExit}) a->setEnabled(true);
  ScribeSettings &s = G().settings;
  s.set(line::TableCellWidthChoice, cboCellWidth->currentIndex());
  s.set(line::TableBorderWidth, listValue(cboBorderWidth));
  s.set(line::TableFirstLineColoured, chkTDB_FirstLineDark->isChecked() ? 1 : 0);
  s.set(line::TableAlternateLines, chkTDB_AlternateLinesGrey->isChecked() ? 1 : 0);
  s.set(lines::FillVertically, chkFillUpMode->isChecked() ? 1 : 0);
  s.set(line::TableFirstLineBack, lblFirstBack->property("vh.colour").toLongLong());
  s.set(line::TableFirstLineFore, lblFirstFore->property("vh.colour").toLongLong());
  s.set(line::TableAlternateColour, lblAlternateColour->property("vh.colour").toLongLong());
  const bool pending = proceedPending_;
  proceedPending_ = false;
  if (!pending || !makeTable) {
    TXTextControl0->editor()->setFocus();
    return;
  }
  const bool horizontal = optHorizonal->isChecked();
  const int columns = horizontal ? analysedColumns_ : listValue(cboNoOfCOlumns);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool made = MakeTableFromText(horizontal, columns, listValue(cboEmptyRows), listValue(cboEmptyColumns));
  QApplication::restoreOverrideCursor();
  if (!made) return;
  TXTextControl0->setSelStart(0);
  TXTextControl0->setSelLength(0);
  TXTextControl1->editor()->setFocus();
}

int makeTableFromLines(TextControl &input, TextControl &output, bool horizontal, int columns, int emptyRows,
                       int emptyColumns, const LinesTableLook &look, QString *refusal) {
  // The input's own characters, so that each cell takes its text with its
  // format from the input document.
  QTextDocument *in = input.document();
  QTextCursor sel = input.editor()->textCursor();
  if (!sel.hasSelection()) {
    sel.movePosition(QTextCursor::Start);
    sel.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
  }
  const int base = sel.selectionStart();
  QString chars;
  chars.reserve(sel.selectionEnd() - base);
  for (int p = base; p < sel.selectionEnd(); ++p) chars += in->characterAt(p);
  const TableCut cut = horizontal ? cutHorizontal(chars, columns) : cutVertical(chars, std::max(1, columns));
  if (cut.tooWide()) {
    *refusal = tooWideMessage(cut);
    return 0;
  }
  const int rows = int(cut.rows.size()) + emptyRows;
  const int cols = cut.columns + emptyColumns;
  if (cols > kMostTableColumns) {
    *refusal = QStringLiteral("The table would have %1 columns; a table can have at most %2.\r\n\r\nNo table was made.")
                   .arg(cols)
                   .arg(kMostTableColumns);
    return 0;
  }
  if (rows < 1) {
    *refusal = QStringLiteral("No text to make a table from.");
    return 0;
  }
  output.setSelStart(output.textLength());
  output.setSelLength(0);
  // Qt lays a table out whole at the end of every edit block that touches
  // it (the table's making, its look and its text are three), and a
  // table's layout grows faster than its cells: the output's layout
  // forgets its page while the table is made, given its look and filled,
  // so that the table is laid out once, when the page comes back.
  std::optional<LayoutPause> pause(output.document());
  output.setSelText(QStringLiteral("\r\n"));
  const int id = output.tableInsert(rows, cols, output.textLength());
  if (id == 0) {
    *refusal = QStringLiteral("The table could not be made.");
    return 0;
  }
  {
    const TableUpdateRun run(&output);
    const long paneBack = output.tableCellAttribute(id, 1, 1, 4);
    for (int r = 1; r <= rows; ++r)
      for (int c = 1; c <= cols; ++c) {
        output.setTableCellAttribute(id, r, c, 1, look.cellWidth);
        output.setTableCellAttribute(id, r, c, 2, look.border);
        for (int gap = 9; gap <= 12; ++gap) output.setTableCellAttribute(id, r, c, gap, look.spacing);
        if (look.alternate) {
          const int d = look.firstLine ? 1 : 0;
          output.setTableCellAttribute(id, r, c, 4, int((r + d) % 2 ? paneBack : look.alternateColour));
        }
        if (look.firstLine && r == 1) output.setTableCellAttribute(id, r, c, 4, int(look.firstBack));
      }
  }
  output.tableFillCells(id, [&](int r, int c, QTextCursor &at) {
    if (r > cut.rows.size() || c > cut.columns) return;
    const TextSpan span = cut.rows[r - 1][c - 1];
    if (span.end <= span.start) return;
    QTextCursor from(in);
    from.setPosition(base + span.start);
    from.setPosition(base + span.end, QTextCursor::KeepAnchor);
    at.insertFragment(from.selection());
  });
  pause.reset();
  if (look.firstLine && output.tableSelectCells(id, 1, 1, 1, cols)) output.setForeColor(look.firstFore);
  output.setSelStart(std::max(0, output.tableCellStart(id, 1, 1) - 1));
  output.setSelLength(0);
  return id;
}

bool frmLinesIntoTable::MakeTableFromText(bool horizontal, int columns, int emptyRows, int emptyColumns) {
  LinesTableLook look;
  look.cellWidth = std::max(100, listValue(cboCellWidth));
  look.border = listValue(cboBorderWidth);
  G().settings.set(line::TableBorderWidth, look.border);
  look.spacing = int(setting(line::TableAutoSpacing) > 0 ? setting(line::TableAutoSpacing) : listValue(cboAutoSpacingValue));
  look.firstLine = setting(line::TableFirstLineColoured) == 1;
  look.alternate = setting(line::TableAlternateLines) == 1;
  look.firstBack = setting(line::TableFirstLineBack);
  look.firstFore = setting(line::TableFirstLineFore);
  look.alternateColour = setting(line::TableAlternateColour);
  QString refusal;
  const int id =
      makeTableFromLines(*TXTextControl0, *TXTextControl1, horizontal, columns, emptyRows, emptyColumns, look, &refusal);
  if (id == 0) {
    msgBox(refusal, mb::OkOnly | (refusal.startsWith(QStringLiteral("No text")) ? mb::Information : mb::Exclamation));
    return false;
  }
  newestTable_ = id;
  currentTable().control = TXTextControl1;
  currentTable().table = id;
  return true;
}

void frmLinesIntoTable::UpdateBorders() {
  const int border = listValue(cboBorderWidth);
  G().settings.set(line::TableBorderWidth, border);
  TextControl *out = TXTextControl1;
  if (out->tableRows(newestTable_) == 0) return;
  const TableUpdateRun run(out);
  for (int r = 1; r <= out->tableRows(newestTable_); ++r)
    for (int c = 1; c <= out->tableColumns(newestTable_); ++c) out->setTableCellAttribute(newestTable_, r, c, 2, border);
}

void frmLinesIntoTable::UpdateWidths() {
  G().settings.set(line::TableCellWidthChoice, cboCellWidth->currentIndex());
  const int width = std::max(100, listValue(cboCellWidth));
  TextControl *out = TXTextControl1;
  if (out->tableRows(newestTable_) == 0) return;
  const TableUpdateRun run(out);
  for (int r = 1; r <= out->tableRows(newestTable_); ++r)
    for (int c = 1; c <= out->tableColumns(newestTable_); ++c) {
      out->setTableCellAttribute(newestTable_, r, c, 0, width * (c - 1));
      out->setTableCellAttribute(newestTable_, r, c, 1, width);
      out->setTableCellAttribute(newestTable_, r, c, 2, 8);
    }
}

void frmLinesIntoTable::UpdateSpacing() {
  const int spacing = listValue(cboAutoSpacingValue);
  G().settings.set(line::TableTextOffset, spacing);
  TextControl *out = TXTextControl1;
  if (out->tableRows(newestTable_) == 0) return;
  const TableUpdateRun run(out);
  for (int r = 1; r <= out->tableRows(newestTable_); ++r)
    for (int c = 1; c <= out->tableColumns(newestTable_); ++c)
      for (int gap = 9; gap <= 12; ++gap) out->setTableCellAttribute(newestTable_, r, c, gap, spacing);
}

void frmLinesIntoTable::EmptyOutput() {
  if (msgBox(QStringLiteral("Empty contents of text on right ?\t\r\n"), mb::YesNo | mb::DefaultButton2 | mb::Question) !=
      mb::Yes)
    return;
  TXTextControl1->setText(QString());
  newestTable_ = 0;
}

void frmLinesIntoTable::CopyOutput() {
  TextControl *out = TXTextControl1;
  if (out->textLength() == 0) return;
  out->selectAll();
  auto *data = new QMimeData;
  data->setData(QStringLiteral("text/rtf"), out->rtfSelText());
  data->setText(out->selText());
  QGuiApplication::clipboard()->clear();
  QGuiApplication::clipboard()->setMimeData(data);
  ShowClipboardContents();
  out->setSelStart(0);
  out->setSelLength(0);
  out->editor()->setFocus();
}

void frmLinesIntoTable::SaveOutput() {
  TextControl *out = TXTextControl1;
  if (out->textLength() == 0) {
    msgBox(QStringLiteral("Output box empty."), mb::OkOnly | mb::Information);
    return;
  }
  const QString folder = QDir::currentPath();
  const QString path =
      PickFileFromTree(this, QStringLiteral("Save table output to disk"), QStringLiteral("*.rtf;*.doc;*.docx"), QString(), true);
  if (!path.isEmpty()) {
    const int format = TextFormatFromExtension(path);
    SetLoadSaveAttributes(out, format);
    // A failed save gives one message, with the reason the write gave, and
    // no offer to view what was not saved.
    if (SaveControlOrReport(*out, path, format) &&
        msgBox(QStringLiteral("Output table saved to:\r\n\r\n") + QDir::toNativeSeparators(path) +
                          QStringLiteral("\r\n\r\nGo to directory to view?"),
                      mb::YesNo | mb::Question) == mb::Yes) {
      ShowDirectoryLister(1, QFileInfo(path).absolutePath());
    }
  }
  QDir::setCurrent(folder);
}

void frmLinesIntoTable::DeleteRows() {
  TextControl *out = TXTextControl1;
  if (out->tableAtInputPos() == 0 && out->tableFromSelection() == 0) {
    msgBox(QStringLiteral("Cursor not in table."), mb::OkOnly | mb::Information);
    return;
  }
  if (msgBox(QStringLiteral("Delete selected rows from the current table ?"),
             mb::YesNo | mb::DefaultButton2 | mb::Exclamation) == mb::Yes)
    out->tableDeleteLines();
}

void frmLinesIntoTable::AlterTable() {
  TextControl *out = TXTextControl1;
  if (out->tableAtInputPos() == 0) {
    WarnNotInTableCell();
    return;
  }
  currentTable().control = out;
  currentTable().table = out->tableAtInputPos();
  SetDialogStatus(0);
  frmTablePosition::showModal();
  const int status = DialogStatus();
  SetDialogStatus(0);
  // The alter-table dialog's converters act on the output's table here.
  if (status == 10) {
    ConvertTablesToText(*out, this);
  } else if (status == 20) {
    frmTextToListview::showModal(out, out->tableAtInputPos(), this);
  } else if (status == 30) {
    ShowOptionUnavailable();
  }
  out->editor()->setFocus();
}

void frmLinesIntoTable::TableAttributes(TextControl *pane) {
  if (!pane->tableAttrDialog()) WarnNotInTableCell();
}

void frmLinesIntoTable::resizeEvent(QResizeEvent *event) {
  QMainWindow::resizeEvent(event);
  if (fraSettings && fraSettings->isVisible()) placeSettings();
}

void frmLinesIntoTable::closeEvent(QCloseEvent *event) {
  if (msgBox(QStringLiteral("Exit this level ?\r\n\r\nChoose \"no\" to first save any table to the clipboard.\t"),
             mb::YesNo | mb::DefaultButton2 | mb::Question) != mb::Yes) {
    event->ignore();
    return;
  }
  ScribeSettings &s = G().settings;
  s.set(lines::Columns, listValue(cboNoOfCOlumns));
  const TwipsRect place = placementOf(this);
  s.set(lines::Left, place.left);
  s.set(lines::Top, place.top);
  s.set(lines::Width, place.width);
  s.set(lines::Height, place.height);
  QMainWindow::closeEvent(event);
}

}  // namespace vh::scribe
