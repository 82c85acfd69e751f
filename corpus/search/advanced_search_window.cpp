#include "corpus/search/advanced_search_window.h"


#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/platform/system/ansi.h"
#include "common/core/host.h"
#include "common/core/window_placement.h"
#include "common/platform/widgets/grid.h"
#include "common/platform/system/message_box.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/system/units.h"
#include "common/platform/system/vb_format.h"
#include "common/text_windows/text_format_helpers.h"
#include "common/core/control_helpers.h"
#include "corpus/frame/corpus_font_dialog.h"
#include "corpus/frame/corpus_settings.h"
#include "corpus/frame/string_find_window.h"
#include "corpus/search/search_menus.h"
#include "corpus/frame/main_window_commands.h"
#include "corpus/frame/main_window_layout.h"
#include "corpus/frame/node_viewer.h"
#include "corpus/search/returns_dialogs.h"
#include "corpus/search/collocates_window.h"
#include "corpus/search/statistics_figures.h"
#include "corpus/frame/window_keys.h"

namespace vh::corpus {

namespace {

// The splitter's place lives for the program's run.
int &keptSplitterTop() {
  static int top = 0;
  return top;
}

frmRetrieve::Runner &windowRunner() {
  static frmRetrieve::Runner runner;
  return runner;
}


// The command of the main window that a menu item of this window shares.
void runMainCommand(const char *id) { CorpusCommands::shared().run(QString::fromLatin1(id)); }

template <class W>
W *named(W *widget, const char *name) {
  widget->setObjectName(QLatin1String(name));
  return widget;
}

QString rangeText(int range) {
  switch (range) {
    case CheckedFiles: return QStringLiteral(" checked files");
    case FromFirstFile: return QStringLiteral(" from first file");
    case FromHereToEnd: return QStringLiteral(" from here to end");
    case BranchOnly: return QStringLiteral(" only current branch");
    case JustCurrentText: return QStringLiteral(" current text");
    default: return QString();
  }
}

constexpr int kCtrlAlt = shift::Ctrl + shift::Alt;
constexpr int kGapAboveSplitter = 4, kGapBelowSplitter = 2, kBottomMargin = 12, kSplitterHeight = 5;

}  // namespace

void frmRetrieve::setRunner(Runner runner) { windowRunner() = std::move(runner); }

void frmRetrieve::unavailable() { Host::current().showOptionUnavailable(); }

frmRetrieve::frmRetrieve(SearchParameters &store, CorpusSettings &settings, ReturnsHandOver &handOver,
                         RetrieveWindowServices services, QWidget *parent)
    : QDialog(parent), store_(store), settings_(settings), handOver_(handOver), services_(std::move(services)) {
  setObjectName(QStringLiteral("frmRetrieve"));
  setWindowTitle(QStringLiteral("Advanced search"));
  setModal(true);
  setMinimumSize(twipsToPixels(kRetrieveMinWidthTwips), twipsToPixels(kRetrieveMinHeightTwips));
  buildControls();
  buildMenus();
  buildToolbar();

  auto *root = new QVBoxLayout(this);
  root->setContentsMargins(0, 0, 0, 0);
  root->setSpacing(0);
  root->setMenuBar(menuBar_);
  root->addWidget(toolbar_);
  root->addWidget(body_, 1);

  // Opening: place, colours, fonts, the main window's text and file.
  applyPlace();
  showSearchBusy(false);
  returns_->MarkupShown = settings_.number(184) == 1;  // CheckCommentCodes
  // The returns text has a colour and font of its own in the settings;
  // the settings window changes them live, so the pane opens in them too.
  const long back = long(settings_.number(line::ReturnsTextColour));
  if (back > 0) {
    QPalette p = TxtCtrlBox->editor()->palette();
    p.setColor(QPalette::Base, colourFromValue(back));
    TxtCtrlBox->editor()->setPalette(p);
    lblLeftMargin->setAutoFillBackground(true);
    QPalette m = lblLeftMargin->palette();
    m.setColor(QPalette::Window, colourFromValue(back));
    lblLeftMargin->setPalette(m);
  }
  if (const QString name = settings_.text(line::ReturnsTextFontName).trimmed(); !name.isEmpty()) {
    QFont f = TxtCtrlBox->editor()->font();
    f.setFamily(name);
    if (const qint64 size = settings_.number(line::ReturnsTextFontSize); size > 0 && size < 200)
      f.setPointSize(int(size));
    TxtCtrlBox->editor()->setFont(f);
  }
  if (services_.mainPaneText) TxtCtrlBox->setText(services_.mainPaneText());
  if (services_.currentFileName) {
    const QString file = services_.currentFileName().toLower();
    txtCurrentFile->setText(file);
    txtCurrentFile->setToolTip(file);
  }
  splitterTop_ = keptSplitterTop();
  // Handed-over returns name their texts relative to the open dataset.
  if (services_.datasetFolder) returns_->datasetFolder = services_.datasetFolder();
  // Returns handed over by the quick search fill the grid before any run,
  // with the quick search's string as String 1.
  if (handOver_.ReturnsTransferred) {
    returns_->fillReturnsGrid(handOver_.TransferredRows, {});
    returns_->ReturnsTransferred = true;
    store_.searchString1 = handOver_.TransferredString;
    // A shown find is String 1 in its text: the quick search's string here.
    returns_->setSearchStrings(store_.searchString1.trimmed(), QString());
    txtStr1->setText(store_.searchString1);
    // Taken: a later opening starts empty again.
    handOver_.ReturnsTransferred = false;
    handOver_.TransferredRows.clear();
  }

  qApp->installEventFilter(this);
}

frmRetrieve::~frmRetrieve() { qApp->removeEventFilter(this); }

void frmRetrieve::runModal() {
  if (windowRunner())
    windowRunner()(*this);
  else
    exec();
}

// ---------------------------------------------------------------- building

void frmRetrieve::buildControls() {
  body_ = named(new QWidget(this), "body");
  body_->installEventFilter(this);

  Frame1 = named(new QFrame(body_), "Frame1");
  Frame1->setFrameShape(QFrame::StyledPanel);
  auto *top = new QGridLayout(Frame1);
  top->setContentsMargins(8, 4, 8, 4);
  top->setVerticalSpacing(2);
  auto label = [](const QString &text) { return new QLabel(text); };
  auto box = [this](const char *name, bool readOnly) {
    auto *e = named(new QLineEdit(Frame1), name);
    e->setReadOnly(readOnly);
    return e;
  };
  txtStr1 = box("txtStr1", false);
  txtStr2 = box("txtStr2", false);
  txtFiles = box("txtFiles", true);
  txtFinds = box("txtFinds", true);
  txtRange = box("txtRange", true);
  for (QLineEdit *e : {txtFiles, txtFinds}) e->setMaximumWidth(90);
  txtRange->setMaximumWidth(150);
  lblCycles = named(new QLabel(Frame1), "lblCycles");
  lblStatistics = named(new QLabel(Frame1), "lblStatistics");
  top->addWidget(label(QStringLiteral("String 1")), 0, 0);
  top->addWidget(txtStr1, 0, 1, 1, 3);
  top->addWidget(label(QStringLiteral("Files")), 0, 4);
  top->addWidget(txtFiles, 0, 5);
  top->addWidget(label(QStringLiteral("Range")), 0, 6);
  top->addWidget(txtRange, 0, 7);
  top->addWidget(label(QStringLiteral("String 2")), 1, 0);
  top->addWidget(txtStr2, 1, 1, 1, 3);
  top->addWidget(label(QStringLiteral("Finds")), 1, 4);
  top->addWidget(txtFinds, 1, 5);
  top->addWidget(label(QStringLiteral("Cycles")), 1, 6);
  top->addWidget(lblCycles, 1, 7);

  // Two rows of buttons: one row of eleven whole captions is wider than
  // the window may become.
  QHBoxLayout *buttons = nullptr;
  auto button = [&](const char *name, const QString &caption) {
    auto *b = named(new QPushButton(caption, Frame1), name);
    b->setAutoDefault(false);
    buttons->addWidget(b);
    return b;
  };
  auto buttonRow = [&] {
    buttons = new QHBoxLayout;
    buttons->setSpacing(3);
  };
  buttonRow();
  auto *searchButtons = buttons;
  cmdBegin = button("cmdBegin", QStringLiteral("&Do search"));
  cmdStop = button("cmdStop", QStringLiteral("St&op (click or press Esc)"));
  cmdParameters = button("cmdParameters", QStringLiteral("&Parameters"));
  cmdResultsSave = button("cmdResultsSave", QStringLiteral("E&xport results"));
  cmdShowStats = button("cmdShowStats", QStringLiteral("St&atistics"));
  cmdRecalcStats = button("cmdRecalcStats", QStringLiteral("Reca&lc"));
  searchButtons->addStretch(1);
  buttonRow();
  auto *returnButtons = buttons;
  cmdDirLister = button("cmdDirLister", QStringLiteral("D&irectory lister"));
  cmdSearchInReturns = button("cmdSearchInReturns", QStringLiteral("Find in ret&urns"));
  cmdGotoString = button("cmdGotoString", QStringLiteral("Fi&nd in text"));
  cmdTextInWindow = button("cmdTextInWindow", QStringLiteral("Text in &window"));
  btnQuickHelp = button("btnQuickHelp", QStringLiteral("?"));
  returnButtons->addStretch(1);
  top->addLayout(searchButtons, 2, 0, 1, 8);
  top->addLayout(returnButtons, 3, 0, 1, 8);
  top->addWidget(lblStatistics, 4, 0, 1, 8);
  top->setColumnStretch(1, 1);

  Frame2 = named(new QFrame(body_), "Frame2");
  auto *gridLayout = new QVBoxLayout(Frame2);
  gridLayout->setContentsMargins(8, 0, 8, 0);
  ReturnsGridServices gridServices;
  gridServices.showFind = [this](const ShownFind &find) { return showFindInPanes(find); };
  gridServices.paneText = [this](const ShownFind &find) {
    return showFindInPanes(find) ? TxtCtrlBox->text() : QString();
  };
  gridServices.searchRunning = [this] { return search_.isRunning(); };
  gridServices.paneHasText = [this] { return TxtCtrlBox->isVisible() && TxtCtrlBox->textLength() > 0; };
  gridServices.selectInPane = [this](qint64 start, int length) {
    TxtCtrlBox->setSelStart(int(start));
    TxtCtrlBox->setSelLength(length);
  };
  gridServices.focusPane = [this] { TxtCtrlBox->editor()->setFocus(); };
  gridServices.findInPane = [this] {
    frmQuickStringFind::showFor(*TxtCtrlBox, FindTargetKind::AdvancedSearch, settings_, this);
  };
  gridServices.storageAreaAvailable = [this] { return services_.storageAreaAvailable && services_.storageAreaAvailable(); };
  if (services_.runDialog) gridServices.runDialog = services_.runDialog;
  gridServices.depositInStorageArea = [this](const QString &text) {
    if (services_.depositInStorageArea) services_.depositInStorageArea(text);
  };
  gridServices.popupMenu = [this] { popupRetrieveMenu(); };
  gridServices.showTextWindow = [this](const QString &string1, qint64 findNumber, const QString &path) {
    if (services_.showTextWindow)
      services_.showTextWindow(string1, findNumber, path, this);
    else
      unavailable();
  };
  gridServices.openCollocates = [this] { openCollocates(); };
  gridServices.openMarkupCodes = [this] {
    return services_.openMarkupCodes ? services_.openMarkupCodes() : returns_->MarkupShown;
  };
  gridServices.openCocoaSettings = [this] {
    // From here the filter is on only once the values window is confirmed.
    store_.useCocoa = 0;
    if (services_.openCocoaSettings) services_.openCocoaSettings();
  };
  gridServices.chooseGridFont = [this] {
    FontDialogState chosen;
    chooseReturnsListFont(chosen, settings_, this);
    returns_->applyGridFont();
  };
  gridServices.showBrowserSetting = [] { runMainCommand("SetBrowser"); };
  returns_ = new ReturnsGridPanel(settings_, handOver_, std::move(gridServices), Frame2);
  gridLayout->addWidget(returns_);

  imgSplitH = named(new QFrame(body_), "imgSplitH");
  imgSplitH->setFrameShape(QFrame::HLine);
  imgSplitH->setCursor(Qt::SizeVerCursor);
  imgSplitH->installEventFilter(this);

  Frame3 = named(new QFrame(body_), "Frame3");
  auto *textLayout = new QHBoxLayout(Frame3);
  textLayout->setContentsMargins(8, 0, 8, 0);
  textLayout->setSpacing(0);
  lblLeftMargin = named(new QLabel(Frame3), "lblLeftMargin");
  lblLeftMargin->setFixedWidth(12);
  TxtCtrlBox = named(new TextControl(Frame3), "TxtCtrlBox");
  textLayout->addWidget(lblLeftMargin);
  textLayout->addWidget(TxtCtrlBox, 1);
  // The pane's right button brings the window's own menu, not the editor's.
  TxtCtrlBox->editor()->setContextMenuPolicy(Qt::NoContextMenu);
  connect(TxtCtrlBox, &TextControl::KeyDown, this, &frmRetrieve::onPaneKey, Qt::DirectConnection);
  connect(TxtCtrlBox, &TextControl::MouseDown, this, [this](int button, int, int, int) {
    if (button & 2) popupRetrieveMenu();
  });

  frameProgress = named(new QFrame(body_), "frameProgress");
  frameProgress->setFrameShape(QFrame::Box);
  frameProgress->setAutoFillBackground(true);
  auto *progress = new QVBoxLayout(frameProgress);
  lblLookingFor = named(new QLabel(frameProgress), "lblLookingFor");
  lblCurrentFileInSearch = named(new QLabel(frameProgress), "lblCurrentFileInSearch");
  lblNoOfFinds = named(new QLabel(frameProgress), "lblNoOfFinds");
  lblNumberOfFile = named(new QLabel(frameProgress), "lblNumberOfFile");
  ProgressBar1 = named(new QProgressBar(frameProgress), "ProgressBar1");
  for (QWidget *w : {static_cast<QWidget *>(lblLookingFor), static_cast<QWidget *>(lblCurrentFileInSearch),
                     static_cast<QWidget *>(lblNumberOfFile), static_cast<QWidget *>(lblNoOfFinds),
                     static_cast<QWidget *>(ProgressBar1)})
    progress->addWidget(w);
  frameProgress->resize(360, 150);
  frameProgress->hide();

  connect(txtStr1, &QLineEdit::textEdited, this, [this](const QString &t) { store_.searchString1 = t; });
  connect(txtStr2, &QLineEdit::textEdited, this, [this](const QString &t) { store_.searchString2 = t; });
  connect(cmdBegin, &QPushButton::clicked, this, &frmRetrieve::StartAdvancedSearch);
  connect(cmdStop, &QPushButton::clicked, this, &frmRetrieve::stopSearch);
  connect(cmdParameters, &QPushButton::clicked, this, &frmRetrieve::openParameters);
  connect(cmdResultsSave, &QPushButton::clicked, this, &frmRetrieve::exportResults);
  connect(cmdShowStats, &QPushButton::clicked, this, [this] {
    if (search_.isRunning()) return;
    // Figures never built for the last run, or since replaced by another
    // search's, are built first: never those of another search.
    if (!statisticsOfLastRun_ || statisticsHandOver().source != this) {
      ShowStatisticsReport();
      return;
    }
    if (services_.showStatistics) services_.showStatistics(this);
    ResetReturnsFocus();
  });
  connect(cmdRecalcStats, &QPushButton::clicked, this, [this] { ShowStatisticsReport(); });
  connect(cmdDirLister, &QPushButton::clicked, this, [this] {
    if (services_.showDirectoryLister) services_.showDirectoryLister();
  });
  connect(cmdSearchInReturns, &QPushButton::clicked, returns_, &ReturnsGridPanel::SearchInReturns);
  connect(cmdGotoString, &QPushButton::clicked, returns_, &ReturnsGridPanel::GotoString);
  connect(cmdTextInWindow, &QPushButton::clicked, returns_, &ReturnsGridPanel::ShowTextInWindow);
  connect(btnQuickHelp, &QPushButton::clicked, this, [] { runMainCommand("ContextHelp"); });
}

void frmRetrieve::buildMenus() {
  menuBar_ = named(new QMenuBar(this), "menuBar");
  using Item = SearchMenuItem;
  ReturnsGridPanel *g = returns_;
  auto add = [this](const QString &title, const char *menuName, const QList<Item> &items) {
    QList<QAction *> added;
    addSearchMenu(menuBar_, this, title, menuName, items, added);
    for (QAction *a : added) actions_.insert(a->objectName(), a);
  };
  add(QStringLiteral("&Search"), "mnuSearch",
      {{"MnuSearch_DoSearch", QStringLiteral("Do &search"), "F12", [this] { StartAdvancedSearch(); }},
       {"MnuSearch_Statistics", QStringLiteral("Statistics from &last search"), "Ctrl+Shift+F12",
        [this] {
          if (!search_.isRunning()) ShowStatisticsReport();
        }},
       {"MnuSearch_FileInfo", QStringLiteral("File/corpus &information"), "Ctrl+I",
        [this] {
          if (!search_.isRunning()) runMainCommand("FileInformation");
        }},
       {"mnuDirLister", QStringLiteral("&Directory lister"), "F2",
        [this] {
          if (services_.showDirectoryLister) services_.showDirectoryLister();
        }},
       {"MnuSearch_SearchInReturns", QStringLiteral("&Get string in returns"), "F11", [g] { g->SearchInReturns(); }},
       {"MnuSearch_GotoString", QStringLiteral("&Find string in text window"), "Ctrl+F", [g] { g->GotoString(); }},
       {"MnuSearch_Parameters", QStringLiteral("&Parameters for search"), "F5", [this] { openParameters(); }},
       {"mnuSettings", QStringLiteral("Settings"), "F3", [] { runMainCommand("Settings"); }},
       {"mnuRworkspace", QStringLiteral("R &workspace"), "Ctrl+F5", [] { runMainCommand("RWorkspace"); }},
       {"MnuSearch_Comments", QStringLiteral("&Markup codes"), "Shift+F8", [g] { g->MarkupCodes(); }},
       {"MnuSearch_Cocoa", QStringLiteral("&Cocoa settings"), "Ctrl+Shift+F7", [g] { g->CocoaSettings(); }},
       {"MnuSearch_Exit", QStringLiteral("E&xit this level"), "Ctrl+Q", [this] { close(); }}});
  add(QStringLiteral("&Edit"), "mnuEdit",
      {{"MnuReturns_MarkAll", QStringLiteral("Select all ro&ws / text"), "Ctrl+A", [g] { g->MarkAll(); }},
       {"MnuReturns_HowManySelected", QStringLiteral("How &many rows selected"), "F6", [g] { g->HowManySelected(); }},
       {"mnuEmptyRow", QStringLiteral("&Empty current row"), "", [g] { g->EmptyCurrentRow(); }},
       {"MnuReturns_DeleteCurrentRow", QStringLiteral("Delete &current row"), "", [g] { g->DeleteCurrentRow(); }},
       {"MnuReturns_DeleteRows", QStringLiteral("&Delete checked rows"), "", [g] { g->DeleteTickedRows(); }},
       {"MnuEdit_Cumulative", QStringLiteral("&Goto storage area"), "Ctrl+G", [] { runMainCommand("StorageArea"); }}});
  add(QStringLiteral("&Returns"), "mnuReturns",
      {{"MnuReturns_CopyToText", QStringLiteral("Show &find in window"), "F4", [g] { g->CopyToText(); }},
       {"MnuReturns_SaveToDisk", QStringLiteral("&Save returns to disk"), "Ctrl+S", [this] { SaveReturnsToDisk(); }},
       {"mnuExportToClipboard", QStringLiteral("Checked items to clip&board"), "Ctrl+B", [this] { exportToClipboard(); }},
       {"MnuReturns_SaveToHTML", QStringLiteral("Export returns to &HTML file"), "Alt+Backspace", [this] { exportHtml(); }},
       {"MnuReturns_SaveToTable", QStringLiteral("Export to &RTF text table"), "Ctrl+Shift+F1", [this] { exportRtfTable(); }},
       {"MnuReturns_ExcelExport", QStringLiteral("Export returns to E&xcel"), "Ctrl+Shift+F5", [this] { exportExcel(); }},
       {"MnuProfile_ReloadFind", QStringLiteral("&Load previous set of  returns"), "Ctrl+F9", [this] { ReloadReturns(); }}});
  add(QStringLiteral("&Display"), "mnuDisplay",
      {{"MnuDisplay_ShowText", QStringLiteral("Text in &window"), "Ctrl+W", [g] { g->ShowTextInWindow(); }},
       {"MnuReturns_OriginalPosition", QStringLiteral("&Original selection position"), "Ctrl+Shift+F3",
        [g] { g->OriginalPosition(); }},
       {"MnuDisplay_RestructureGrid", QStringLiteral("&Determine collocations"), "Ctrl+F11", [g] { g->RestructureGrid(); }},
       {"mnuToggleMarkup", QStringLiteral("To&ggle display of markup"), "Ctrl+Shift+F8", [g] { g->ToggleMarkup(); }},
       {"mnuTogglePanes", QStringLiteral("Switc&h grid <> text    ( Ctrl-Shift-S )"), "", [g] { g->TogglePanes(); }},
       {"mnuResetSplitter", QStringLiteral("Reset division of screen"), "", [this] { resetSplitter(); }},
       {"mnuCentreScreen", QStringLiteral("&Centre screen"), "", [this] { centreOnMain(); }},
       {"mnuMoveLeft", QStringLiteral("Resize to &left    ( Ctrl-Alt-L )"), "",
        [this] { DockFormLeftOfMain(services_.mainWindow, this, 1); }},
       {"mnuMoveRight", QStringLiteral("Resize to &right    ( Ctrl-Alt-R )"), "",
        [this] { DockFormRightOfMain(services_.mainWindow, this, 1); }},
       {"mnuWallpaper", QStringLiteral("Wallpaper"), "F7", [] { runMainCommand("ShowWallpaper"); }}});
  add(QStringLiteral("&Miscellaneous"), "mnuMisc",
      {{"MnuMisc_Scratchpad", QStringLiteral("Open internal &editor"), "Ctrl+E", [] { runMainCommand("InternalEditor"); }},
       {"MnuMisc_Edit", QStringLiteral("Load external te&xt tool"), "Ctrl+J", [] { runMainCommand("RunTextEditor"); }},
       {"mnuScribe", QStringLiteral("Load &word processor"), "Ctrl+K", [] { runMainCommand("RunWordProcessor"); }},
       {"mnuLoadTableEditor", QStringLiteral("&Text database editor"), "Ctrl+T", [] { runMainCommand("RunTextDatabase"); }},
       {"mnuSnipwatch", QStringLiteral("Clipboard &viewer"), "Ctrl+F2", [] { runMainCommand("RunClipboardViewer"); }},
       {"MnuHelp_VH_File", QStringLiteral("Load file &manager"), "Ctrl+M", [] { runMainCommand("RunFileManager"); }},
       {"MnuHelp_Explore", QStringLiteral("Windows E&xplorer"), "Ctrl+Shift+F9", [] { runMainCommand("ExploreCorpusFolder"); }},
       {"mnuYourProg", QStringLiteral("&Your program"), "F9", [] { runMainCommand("SetMyProgram"); }},
       {"MnuMisc_Roster", QStringLiteral("&Run List Processor"), "", [] { runMainCommand("RunRoster"); }},
       {"MnuMisc_CalcOptions", QStringLiteral("&Calculation options"), "", [] { runMainCommand("CalculationOptions"); }},
       {"mnuRunCalculator", QStringLiteral("R&un calculator"), "Ctrl+F8", [] { runMainCommand("RunCalculator"); }}});
  add(QStringLiteral("&Help"), "mnuHelp",
      {{"MnuMisc_Help", QStringLiteral("Main &help text"), "F1", [] { runMainCommand("HelpText"); }}});

  menuBar_->setFont(menuFontOf(settings_, menuBar_->font()));
}

void frmRetrieve::buildToolbar() {
  toolbar_ = named(new QWidget(this), "concToolbar");
  auto *bar = new QHBoxLayout(toolbar_);
  bar->setContentsMargins(4, 2, 4, 2);
  bar->setSpacing(2);
  auto sendKeys = [](Qt::Key key) {
    return [key] {
      QApplication::processEvents();
      if (QWidget *target = QApplication::focusWidget()) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::ControlModifier);
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::ControlModifier);
        QApplication::sendEvent(target, &release);
      }
    };
  };
  ReturnsGridPanel *g = returns_;
  const struct {
    const char *name;
    const char *text;
    const char *tip;
    std::function<void()> run;
  } buttons[] = {
      {"btnExitProg", "Exit", "Exit this level", [this] { close(); }},
      {"btnShowText", "Text", "Text in window", [g] { g->ShowTextInWindow(); }},
      {"btnCopyButton", "Copy", "Copy", sendKeys(Qt::Key_C)},
      {"btnCutButton", "Cut", "Cut", sendKeys(Qt::Key_X)},
      {"btnPasteButton", "Paste", "Paste", sendKeys(Qt::Key_V)},
      {"btnCumulativeClip", "Store", "Storage area", [] { runMainCommand("StorageArea"); }},
      {"btnExcel", "Excel", "Export returns to Excel", [this] { exportExcel(); }},
      {"btnLoadEditor", "Tool", "Load text tool", [] { runMainCommand("RunTextEditor"); }},
      {"btnLoadScribe", "Editor", "Open internal editor", [] { runMainCommand("InternalEditor"); }},
      {"btnMyProg", "Prog", "Your program", [] { runMainCommand("SetMyProgram"); }},
      {"btnLoadReturns", "Load", "Load previous set of returns", [this] { ReloadReturns(); }},
      {"btnSaveReturns", "Save", "Save returns to disk", [this] { SaveReturnsToDisk(); }},
      {"btnHelp", "Help", "Help text", [] { runMainCommand("HelpText"); }},
      {"btnSettings", "Settings", "Settings", [] { runMainCommand("Settings"); }},
      {"cmdRworkspace", "R", "R workspace", [] { runMainCommand("RWorkspace"); }},
      {"cmdResetSplitter", "Split", "Reset division of screen", [this] { resetSplitter(); }},
      {"cmdCentreOnScreen", "Centre", "Centre screen", [this] { centreOnMain(); }},
      {"cmdCopyToClip", "Clip", "", [] {}},
  };
  for (const auto &b : buttons) {
    auto *button = named(new QToolButton(toolbar_), b.name);
    button->setText(QLatin1String(b.text));
    button->setToolTip(QLatin1String(b.tip));
    button->setAutoRaise(true);
    connect(button, &QToolButton::clicked, this, b.run);
    bar->addWidget(button);
    tools_.insert(QLatin1String(b.name), button);
  }
  txtCurrentFile = named(new QLineEdit(toolbar_), "txtCurrentFile");
  txtCurrentFile->setReadOnly(true);
  bar->addWidget(txtCurrentFile, 1);
}

// ---------------------------------------------------------------- place and layout

void frmRetrieve::applyPlace() {
  const TwipsRect saved{int(settings_.number(line::RetrieveLeft)), int(settings_.number(line::RetrieveTop)),
                        int(settings_.number(line::RetrieveWidth)), int(settings_.number(line::RetrieveHeight))};
  // Never saved: the suite's share of the work area, centred.
  restoreWindowPlacement(this, saved, services_.mainWindow);
}

void frmRetrieve::keepPlace() {
  const TwipsRect place = placementOf(this);
  settings_.set(line::RetrieveLeft, place.left);
  settings_.set(line::RetrieveTop, place.top);
  settings_.set(line::RetrieveWidth, place.width);
  settings_.set(line::RetrieveHeight, place.height);
}

void frmRetrieve::arrangePanes() {
  const int width = body_->width();
  const int height = body_->height();
  const int frameTop = Frame1->sizeHint().height() + 4;
  Frame1->setGeometry(4, 2, width - 8, frameTop - 4);
  if (splitterTop_ <= 0) splitterTop_ = frameTop + (height - frameTop) / 2;
  splitterTop_ = qBound(qMin(kRetrieveSplitterMargin, height), splitterTop_, qMax(kRetrieveSplitterMargin, height - kRetrieveSplitterMargin));
  imgSplitH->setGeometry(0, splitterTop_, width, kSplitterHeight);
  Frame2->setGeometry(4, frameTop, width - 8, qMax(0, splitterTop_ - kGapAboveSplitter - frameTop));
  const int textTop = splitterTop_ + kSplitterHeight + kGapBelowSplitter;
  Frame3->setGeometry(4, textTop, width - 8, qMax(0, height - kBottomMargin - textTop));
  frameProgress->move((width - frameProgress->width()) / 2, (height - frameProgress->height()) / 2);
  keptSplitterTop() = splitterTop_;
}

void frmRetrieve::dragSplitter(int y) {
  if (y < kRetrieveSplitterMargin || y > body_->height() - kRetrieveSplitterMargin) return;
  splitterTop_ = y;
  arrangePanes();
}

void frmRetrieve::resetSplitter() {
  const int frameTop = Frame2->y();
  splitterTop_ = frameTop + (body_->height() - frameTop) / 2;
  arrangePanes();
}

void frmRetrieve::centreOnMain() {
  QWidget *main = services_.mainWindow;
  if (!main) return;
  if (isMaximized()) showNormal();
  const QRect m = main->geometry();
  const QSize size(qMax(minimumWidth(), m.width() * 95 / 100), qMax(minimumHeight(), m.height() * 95 / 100));
  resize(size);
  move(m.x() + (m.width() - size.width()) / 2, m.y() + (m.height() - size.height()) / 2);
}

void frmRetrieve::resizeEvent(QResizeEvent *event) {
  QDialog::resizeEvent(event);
  arrangePanes();
}

void frmRetrieve::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  if (!firstActivation_) return;
  firstActivation_ = false;
  ShowRangeText();
  txtStr1->setText(store_.searchString1);
  txtStr2->setText(store_.searchString2);
  arrangePanes();
}

void frmRetrieve::ShowRangeText() { txtRange->setText(rangeText(store_.searchRange)); }

void frmRetrieve::ResetReturnsFocus() { returns_->ReturnsGrid->view()->setFocus(); }

// ---------------------------------------------------------------- closing and keys

void frmRetrieve::closeEvent(QCloseEvent *event) {
  if (search_.isRunning()) {
    msgBox(QStringLiteral("Search is still in progress.") + kCrLf + kCrLf + QStringLiteral("Wait until completed or cancel.") +
               kCrLf + QStringLiteral("by clicking on Stop button.") + QLatin1Char('\t'),
           mb::Exclamation);
    event->ignore();
    return;
  }
  returns_->storeColumnWidths();
  settings_.set(returns_line::ReturnsRowHeight, returns_->returnsRowHeight());
  returns_->ReturnsTransferred = false;
  handOver_.ReturnsTransferred = false;
  handOver_.TransferredRows.clear();
  keepPlace();
  QDialog::closeEvent(event);
}

bool frmRetrieve::handleKey(const KeyCode &key) {
  if (key.shift == kCtrlAlt && (key.key == 'L' || key.key == 'R')) {
    if (key.key == 'L')
      DockFormLeftOfMain(services_.mainWindow, this, 1);
    else
      DockFormRightOfMain(services_.mainWindow, this, 1);
    return true;
  }
  const SharedWindowKey action = sharedWindowKeyOf(key, false);
  if (action == SharedWindowKey::None) return false;
  if (action == SharedWindowKey::Close) {
    // The Stop button promises Esc: during a run it stops, else it closes.
    if (search_.isRunning())
      stopSearch();
    else
      close();
    return true;
  }
  if (action == SharedWindowKey::DirectoryLister) {
    if (services_.showDirectoryLister) services_.showDirectoryLister();
    return true;
  }
  return handleSharedWindowKey(this, key, false);
}

bool frmRetrieve::eventFilter(QObject *watched, QEvent *event) {
  if (watched == body_ && event->type() == QEvent::Resize) {
    arrangePanes();
    return false;
  }
  if (watched == imgSplitH) {
    if (event->type() == QEvent::MouseButtonPress) {
      draggingSplitter_ = static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton;
    } else if (event->type() == QEvent::MouseButtonRelease) {
      draggingSplitter_ = false;
    } else if (event->type() == QEvent::MouseMove && draggingSplitter_) {
      dragSplitter(body_->mapFromGlobal(static_cast<QMouseEvent *>(event)->globalPosition().toPoint()).y());
      return true;
    }
    return false;
  }
  if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride) return false;
  auto *w = qobject_cast<QWidget *>(watched);
  if (!w || (w != this && !isAncestorOf(w)) || w->window() != this) return false;
  const KeyCode code = keyCodeOf(*static_cast<QKeyEvent *>(event));
  // In the grid and the text pane Alt+X switches between the two and Alt+D
  // is their own; the window's keys must not take them first.
  const bool inPanes = returns_->ReturnsGrid->view()->isAncestorOf(w) || w == returns_->ReturnsGrid->view() ||
                       TxtCtrlBox->isAncestorOf(w);
  if (inPanes && code.shift == shift::Alt && (code.key == 'X' || code.key == 'D')) return false;
  const bool ours = (code.shift == kCtrlAlt && (code.key == 'L' || code.key == 'R')) ||
                    sharedWindowKeyOf(code, false) != SharedWindowKey::None;
  if (!ours) {
    // The menu's keys go ahead of the editing keys of the string boxes and
    // the text pane (Ctrl+A, Ctrl+E): left unclaimed, they reach the menu.
    if (event->type() == QEvent::ShortcutOverride &&
        actionForKey(menuBar_->findChildren<QAction *>(), static_cast<QKeyEvent *>(event), true)) {
      event->ignore();
      return true;
    }
    return false;
  }
  if (event->type() == QEvent::ShortcutOverride) {
    event->accept();
    return true;
  }
  return handleKey(code);
}

// ---------------------------------------------------------------- the run

void frmRetrieve::openParameters() {
  if (services_.openParameters) services_.openParameters();
  ShowRangeText();
  txtStr1->setText(store_.searchString1);
  txtStr2->setText(store_.searchString2);
}

void frmRetrieve::stopSearch() {
  if (search_.isRunning()) search_.requestStop();
}

void frmRetrieve::showSearchBusy(bool busy) {
  // The buttons' colours tell a running search from an idle window.
  struct Paint {
    QPushButton *button;
    QColor idle;
  };
  const QColor grey(230, 228, 227);
  const Paint paints[] = {{cmdStop, grey},
                          {cmdParameters, QColor(247, 242, 227)},
                          {cmdBegin, QColor(230, 232, 247)},
                          {cmdResultsSave, QColor(238, 249, 243)},
                          {cmdShowStats, QColor(247, 242, 243)},
                          {cmdRecalcStats, QColor(247, 242, 243)},
                          {cmdDirLister, QColor(247, 242, 227)},
                          {btnQuickHelp, QColor(230, 232, 247)},
                          {cmdSearchInReturns, QColor(247, 242, 243)},
                          {cmdGotoString, QColor(247, 242, 243)},
                          {cmdTextInWindow, QColor(238, 249, 243)}};
  for (const Paint &p : paints) {
    QColor colour = busy ? grey : p.idle;
    if (p.button == cmdStop) colour = busy ? QColor(254, 232, 225) : grey;
    QPalette palette = p.button->palette();
    palette.setColor(QPalette::Button, colour);
    p.button->setPalette(palette);
  }
  cmdStop->setEnabled(busy);
  for (QPushButton *b : {cmdParameters, cmdBegin, cmdResultsSave, cmdShowStats, cmdRecalcStats, btnQuickHelp,
                         cmdSearchInReturns, cmdGotoString, cmdTextInWindow})
    b->setEnabled(!busy);
  frameProgress->setVisible(busy);
  if (busy) frameProgress->raise();
  if (!busy) {
    TxtCtrlBox->show();
    lblLeftMargin->show();
  }
}

void frmRetrieve::showProgress(const SearchProgress &p) {
  txtFiles->setText(QString::number(p.textsLoaded));
  txtFinds->setText(QString::number(p.totalFinds));
  lblLookingFor->setText(p.lookingFor);
  lblCurrentFileInSearch->setText(p.currentFile);
  lblNoOfFinds->setText(QString::number(p.totalFinds));
  lblNumberOfFile->setText(p.numberText);
  ProgressBar1->setMaximum(qMax(1, p.textsToSearch));
  ProgressBar1->setValue(qMin(p.textsLoaded, ProgressBar1->maximum()));
  lblCycles->setText(p.cycles > 1 ? QString::number(p.cycle) + QStringLiteral(" of ") + QString::number(p.cycles)
                                  : QString());
  if (p.cycles <= 1 || p.cycle >= 1) {
    txtStr1->setText(p.string1);
    txtStr1->setToolTip(p.string1);
    txtStr2->setText(p.string2);
    txtStr2->setToolTip(p.string2);
  }
  if (!p.currentPath.isEmpty()) {
    const qsizetype slash = p.currentPath.lastIndexOf(QLatin1Char('/'));
    txtCurrentFile->setText(p.currentFile + QStringLiteral(" | ") + p.currentPath.left(slash + 1));
    txtCurrentFile->setToolTip(p.currentPath);
  }
}

void frmRetrieve::reportStoppedSearch(qint64 totalFinds) {
  QApplication::processEvents();
  // The notice comes over a window that can be used again.
  showSearchBusy(false);
  InterruptKind() = 0;
  InterruptFindsText() = outcome_.findsSoFarText.isEmpty()
                             ? QStringLiteral(" Finds thus far:  ") + formatNumber(double(totalFinds), QStringLiteral("###,###"))
                             : outcome_.findsSoFarText;
  QApplication::processEvents();
  showInterruptNotice(this);
}

QString frmRetrieve::statisticsLine() const {
  if (!outcome_.started) return QString();
  return QStringLiteral("Finds: ") + QString::number(outcome_.totalFinds) + QStringLiteral("   Texts searched: ") +
         QString::number(outcome_.textsSearched) + QStringLiteral("   Texts with finds: ") +
         QString::number(outcome_.textsWithFinds) + QStringLiteral("   Seconds: ") +
         QString::number(outcome_.elapsedSeconds, 'f', 2);
}

void frmRetrieve::StartAdvancedSearch() {
  if (search_.isRunning()) {
    // The run asks whether to end the running one and starts nothing.
    search_.run({}, store_, {});
    return;
  }
  if (settings_.number(line::CheckParametersBeforeSearch) == 1) openParameters();
  if (!services_.corpus) return;
  const SearchCorpus corpus = services_.corpus();
  SearchOptions options = services_.searchOptions ? services_.searchOptions() : SearchOptions{};
  options.confirmComplexSearches = settings_.number(line::ConfirmComplexSearches) == 1;
  options.markupWarning = int(settings_.number(line::MarkupWarning));
  options.selectFilesWithFinds = settings_.number(line::SelectFilesWithFinds) == 1;
  options.deselectFilesWithoutFinds = settings_.number(line::DeselectFilesWithoutFinds) == 1;
  options.progress = [this](const SearchProgress &p) { showProgress(p); };
  options.missingText = [this](int node, const QString &) {
    return services_.missingText ? services_.missingText(node) : true;
  };
  options.textTaken = [this](int node, const QString &, const QByteArray &buffer) { showTakenText(node, buffer); };
  options.runEnding = [this] {
    showPendingText();
    showSearchBusy(false);
  };
  lastTextShownAt_ = -1;
  pendingNode_ = 0;
  pendingText_.clear();

  showSearchBusy(true);
  txtFinds->clear();
  lblStatistics->clear();
  const bool emptiesGrid = store_.clearPrevious == 1;
  if (emptiesGrid) returns_->ReturnsGrid->setRowCount(0);
  cmdStop->setFocus();
  clearStopRequest();
  const RunTerms terms = currentTerms();
  SearchOutcome outcome = [&] {
    const SearchInProgress searching;
    return search_.run(corpus, store_, options);
  }();
  if (outcome.started) {
    // A run always counts its texts and matches bytes: the parameters
    // window and the markup codes, which need the fast mode, say so after it.
    settings_.set(line::CollectSearchStatistics, 1);
    settings_.set(line::CountWordsPerText, 1);
    settings_.set(line::FastTextRetrieval, 1);
    // Taken as the settings window's own change, so that a later change
    // there back to off is not mistaken for the value the store has met.
    store_.takeSettingsWindowLines(settings_);
  }
  if (!outcome.started) {
    showSearchBusy(false);
    ResetReturnsFocus();
    return;
  }
  showPendingText();
  settings_.set(line::MarkupWarning, outcome.markupWarning);
  statisticsOfLastRun_ = false;
  outcome_ = std::move(outcome);
  runTerms_ = terms;
  const bool fillsGrid = outcome_.anyFind() && !outcome_.limitExceeded;
  if (emptiesGrid || fillsGrid)
    returnsOrigin_ = {true, terms, outcome_.inputItems, fillsGrid ? int(outcome_.returns.size()) : 0};
  if (!outcome_.stopped) ElapsedSeconds() = outcome_.elapsedSeconds;
  if (outcome_.stopped) {
    reportStoppedSearch(outcome_.totalFinds);
    // After the notice, as at the end of any run without a find.
    if (!outcome_.anyFind())
      msgBox(AdvancedSearch::noMatchText(store_, outcome_.textsSearched), mb::Information, QString(), this);
  }
  showSearchBusy(false);
  if (fillsGrid) {
    returns_->datasetFolder = corpus.datasetFolder;
    returns_->setSearchStrings(store_.searchString1.trimmed(), store_.searchString2.trimmed());
    returns_->MarkupAtSearch = returns_->MarkupShown;
    returns_->ReturnsTransferred = false;
    returns_->fillReturnsGrid(outcome_.returns);
    returns_->applyColumnWidths();
  }
  // The HTML table's statistics are those of the returns it holds, shown
  // or not: a run that emptied the grid and found nothing gives its own,
  // one that emptied it and could not fill it none.
  if (fillsGrid || (emptiesGrid && !outcome_.limitExceeded))
    report_ = reportOfLastRun();
  else if (emptiesGrid)
    report_ = AdvancedReport();
  txtFinds->setText(QString::number(outcome_.totalFinds));
  lblStatistics->setText(statisticsLine());
  if (services_.runFinished) services_.runFinished(outcome_);
  // Only a run with finds has figures to show: after the no-match message
  // the report stays away.  A stopped run shows the figures of its finds.
  if (store_.showStatistics == 1 && outcome_.anyFind() && !outcome_.limitExceeded)
    ShowStatisticsReport();
  ShowRangeText();
  ResetReturnsFocus();
}

frmRetrieve::RunTerms frmRetrieve::currentTerms() const {
  RunTerms t;
  const InputList &list1 = store_.inputList(1);
  const InputList &list2 = store_.inputList(2);
  t.useList1 = list1.use && !list1.items.isEmpty();
  t.useList2 = list2.use && !list2.items.isEmpty();
  t.list1 = list1.items;
  t.list2 = list2.items;
  t.string1 = store_.searchString1;
  t.string2 = store_.searchString2;
  t.doubleSearch = store_.frameSearch == 1;
  t.range = store_.searchRange;
  return t;
}

AdvancedReport frmRetrieve::reportOfLastRun() const {
  AdvancedReportInputs in;
  // Rows reloaded or handed over without a run of this window have only
  // the strings as they stand.
  const RunTerms terms = outcome_.started ? runTerms_ : currentTerms();
  in.doubleSearch = terms.doubleSearch;
  in.strings1 = terms.useList1 ? terms.list1 : QStringList{terms.string1};
  if (in.doubleSearch) in.strings2 = terms.useList2 ? terms.list2 : QStringList{terms.string2};
  in.startingPoint = outcome_.startLabel;
  in.range = terms.range;
  in.totalFinds = outcome_.totalFinds;
  in.totalWords = outcome_.statistics.totalWords;
  in.totalSentences = outcome_.statistics.totalSentences;
  in.textsLoaded = outcome_.textsLoaded;
  in.textsWithFinds = outcome_.textsWithFinds;
  in.wordsSentences = outcome_.statistics.wordsSentences;
  in.findsPerFile = outcome_.statistics.findsPerFile;
  in.seconds = outcome_.elapsedSeconds;
  QStringList firstCells, labels;
  const Grid *grid = returns_->ReturnsGrid;
  for (int r = 1; r <= grid->RowCount(); ++r) {
    firstCells << grid->CellText(r, 1);
    labels << grid->CellText(r, 6);
  }
  return buildAdvancedReport(in, firstCells, labels);
}

void frmRetrieve::ShowStatisticsReport() {
  // A reload or a hand-over fills the grid without a run: the report then
  // counts the grid's rows against what the last run (if any) left.
  if (!outcome_.started && !returns_->searchDone()) {
    msgBox(QStringLiteral("No search carried out yet."), mb::Information, QString(), this);
    ResetReturnsFocus();
    return;
  }
  report_ = reportOfLastRun();
  Host::current().setValue(QStringLiteral("SearchReport"), report_.report);
  Host::current().setValue(QStringLiteral("SearchStringsLine"), report_.searchStringsLine);
  StatisticsHandOver &lists = statisticsHandOver();
  lists = StatisticsHandOver();
  lists.nodeLabels = report_.nodeLabels;
  lists.series = report_.series;
  lists.sentenceSeries = report_.series;
  lists.wordTotals = outcome_.statistics.wordTotals;
  lists.sentenceTotals = outcome_.statistics.sentenceTotals;
  lists.sentencePercents = outcome_.statistics.sentencePercents;
  lists.source = this;
  statisticsOfLastRun_ = true;
  if (services_.showStatistics) services_.showStatistics(this);
  ResetReturnsFocus();
}

bool frmRetrieve::showFindInPanes(const ShownFind &find) {
  QString text;
  if (services_.showFind && services_.showFind(find)) {
    if (find.node > 0) lastNode_ = find.node;
    text = services_.mainPaneText ? services_.mainPaneText() : QString();
  } else {
    // Returns reloaded from a file may name texts the open corpus does not
    // hold: the pane reads such a text itself.
    if (find.path.isEmpty() || !TxtCtrlBox->load(find.path, textControlFormatOfFile(find.path))) return false;
    text = TxtCtrlBox->text();
  }
  // Offsets of a run that removed the markup belong to the text without
  // it: the pane shows the text the same way before the find is selected.
  if (find.markupShown && services_.stripMarkup) text = services_.stripMarkup(text);
  TxtCtrlBox->setText(text);
  // Each string marked yellow; in a pair String 1 is passed on the way, so
  // the pane scrolls past it and String 2 stays selected, as the grid's
  // original position keeps it.
  constexpr long kFindMark = 65535;
  const auto mark = [this](qint64 at, int length) {
    TxtCtrlBox->setSelStart(int(at));
    TxtCtrlBox->setSelLength(length);
    TxtCtrlBox->setTextBkColor(kFindMark);
  };
  mark(find.position, find.length);
  if (find.position2 >= 0) mark(find.position2, find.length2);
  TxtCtrlBox->document()->setModified(false);
  ScrollTextToPosition(*TxtCtrlBox, TxtCtrlBox->selStart());
  TxtCtrlBox->editor()->setFocus();
  txtCurrentFile->setText(find.path);
  txtCurrentFile->setToolTip(find.path);
  return true;
}

void frmRetrieve::showTakenText(int node, const QByteArray &buffer) {
  lastNode_ = node;
  // Showing every text would cost more than matching it: the panes follow
  // the run a few times a second.
  static QElapsedTimer clock;
  if (!clock.isValid()) clock.start();
  constexpr qint64 kShowEveryMs = 400;
  if (lastTextShownAt_ >= 0 && clock.elapsed() - lastTextShownAt_ < kShowEveryMs) {
    pendingNode_ = node;
    pendingText_ = buffer;
    return;
  }
  lastTextShownAt_ = clock.elapsed();
  pendingNode_ = 0;
  pendingText_.clear();
  if (services_.showSearchedNode) services_.showSearchedNode(node);
  TxtCtrlBox->setText(fromAnsi(buffer));
}

void frmRetrieve::showPendingText() {
  if (pendingNode_ == 0) return;
  // The panes end on the run's last text, which the current-file box names.
  if (services_.showSearchedNode) services_.showSearchedNode(pendingNode_);
  TxtCtrlBox->setText(fromAnsi(pendingText_));
  pendingNode_ = 0;
  pendingText_.clear();
}

void frmRetrieve::openCollocates() {
  CollocateOptions o = collocateOptionsOf(settings_);
  o.wordDelimiters = store_.wordDelimiters + store_.sentenceDelimiters;
  o.delimiterLeft = store_.findDelimiterLeft;
  o.delimiterRight = store_.findDelimiterRight;
  const bool onlyTicked = settings_.number(returns_line::RestructureOnlySelected) == 1;
  const Grid &g = *returns_->ReturnsGrid;
  QList<CollocateSource> sources;
  for (int r = 1; r <= g.RowCount(); ++r) {
    if (onlyTicked && g.CellCheckState(r, 1) != 1) continue;
    sources << collocateSourceOfCells(g.CellText(r, 1), g.CellText(r, 2), g.CellText(r, 3), g.CellText(r, 5), o);
  }
  frmCollocates::open(settings_, o, sources, this);
}

void frmRetrieve::popupRetrieveMenu() {
  switch (ClickOptions::popup(QStringLiteral("MnuRetrieve"), this)) {
    case 40: StartAdvancedSearch(); break;
    case 41: returns_->SearchInReturns(); break;
    case 42: returns_->GotoString(); break;
    case 43: openParameters(); break;
    case 44: runMainCommand("Settings"); break;
    case 45: SaveReturnsToDisk(); break;
    case 46: runMainCommand("StorageArea"); break;
    case 47: returns_->ShowTextInWindow(); break;
    case 48: runMainCommand("RunTextEditor"); break;
    case 49: runMainCommand("ContextHelp"); break;
    default: break;
  }
}

void frmRetrieve::toggleViewMode() {
  const bool page = TxtCtrlBox->viewMode() == TextControl::NormalView;
  TxtCtrlBox->setViewMode(page ? TextControl::PageView : TextControl::NormalView);
  lblLeftMargin->setVisible(!page);
}

void frmRetrieve::onPaneKey(int &vkCode, int &shift) {
  bool handled = true;
  if ((vkCode == 'S' && shift == shift::Ctrl + shift::Shift) || (vkCode == 'X' && shift == shift::Alt))
    ResetReturnsFocus();
  else if (vkCode == vk::F8 && shift == 0)
    returns_->ToggleMarkup();
  else if (vkCode == vk::F3 && shift == shift::Ctrl)
    TxtCtrlBox->setControlChars(!TxtCtrlBox->controlChars());
  else if (vkCode == vk::F3 && shift == shift::Alt)
    toggleViewMode();
  else if (vkCode == 'D' && shift == shift::Alt)
    ToggleDesktop();
  else if (vkCode == 'B' && shift == shift::Alt)
    runMainCommand("SetBrowser");
  else
    handled = false;
  if (handled) vkCode = 0;
}

}  // namespace vh::corpus

#include "moc_advanced_search_window.cpp"
