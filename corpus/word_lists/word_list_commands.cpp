// The word-list window's parameter frame, menus, grid commands and outputs.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/datasets/dataset.h"
#include "common/core/dispatcher.h"
#include "common/core/file_helpers.h"
#include "common/core/find_string_in_list.h"
#include "common/core/host.h"
#include "common/core/window_placement.h"
#include "common/platform/documents/dbase_table.h"
#include "common/platform/documents/xlsx_writer.h"
#include "common/platform/system/ansi.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/list_file.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/system/units.h"
#include "corpus/frame/ask_excel_window.h"
#include "corpus/frame/clipboard_windows.h"
#include "corpus/frame/corpus_file_dialog.h"
#include "corpus/frame/corpus_main_window.h"
#include "corpus/frame/corpus_messages.h"
#include "corpus/frame/hyperlinks_window.h"
#include "corpus/frame/internal_editor.h"
#include "corpus/frame/node_viewer.h"
#include "corpus/frame/snap_editor.h"
#include "corpus/frame/main_window_commands.h"
#include "corpus/frame/sibling_programs.h"
#include "corpus/search/search_helpers.h"
#include "corpus/search/quick_returns.h"
#include "corpus/search/search_wiring.h"
#include "corpus/search/word_delimiters.h"
#include "corpus/word_lists/word_list_dialogs.h"
#include "corpus/word_lists/list_window_helpers.h"
#include "corpus/word_lists/word_list_extract.h"
#include "corpus/word_lists/word_list_window.h"
#include "corpus/word_lists/word_tokens_window.h"

namespace vh::corpus {

namespace {
const QString kCommandsCrLf = QStringLiteral("\r\n");
constexpr int kFileModeDatabase = 1;
constexpr int kInputFormLength = 63;

// "Keep punctuation" lasts as long as the program runs; it is never stored.
bool keepPunctuationOn = false;

QCheckBox *optionBox(QWidget *parent, const char *name, const QString &caption) {
  auto *box = newCheckBox(name, caption);
  box->setParent(parent);
  return box;
}
}  // namespace

QString frmWordList::commentIndicator() const {
  const QString ci = window_.settings.text(wl_line::CommentIndicator);
  return ci.isEmpty() ? QStringLiteral(";") : ci;
}

QString frmWordList::dividerLabel() const {
  const auto d = wordDividerOfIndex(window_.settings.number(wl_line::WordDividerIndex));
  return d ? d->label : WordDivider{}.label;
}

void frmWordList::runProgramCommand(const QString &id) { runListWindowCommand(id); }

QString frmWordList::chooseFile(int mode, bool saving, const QString &proposed) {
  return chooseListFile(window_, mode, saving, proposed, this);
}

bool frmWordList::plainInUse() const { return window_.settings.number(wl_line::PlainList) == 1; }

void frmWordList::ShowActiveView() {
  Frame1->show();
  WordListView->setVisible(!plainInUse());
  WordListFindsList->setVisible(plainInUse());
}

void frmWordList::SizeGridColumns() {
  const int w = WordListView->viewport()->width();
  const int widths[8] = {w / 8, w / 11, w / 11, w / 11, w / 6, w / 6, w / 4, w / 4};
  for (int c = 0; c < WordListView->columnCount() && c < 8; ++c) WordListView->setColumnWidth(c, widths[c]);
}

void frmWordList::SetupGridColumns() {
  const QStringList titles = wordListTitles(storedOptions(), dividerLabel());
  WordListView->setColumnCount(int(titles.size()));
  WordListView->setHorizontalHeaderLabels(titles);
  SizeGridColumns();
}

void frmWordList::resizeEvent(QResizeEvent *event) {
  QDialog::resizeEvent(event);
  SizeGridColumns();
  if (frameStats && frameStats->isVisible()) centreStatistics();
  if (frameTokens && frameTokens->isVisible()) placeTokenFrame();
}

void frmWordList::ShowStopWordState() {
  lblStopWords->setText(window_.settings.number(line::UseStopWordList) == 1 ? QStringLiteral("Stop words: YES")
                                                                           : QStringLiteral("Stop words: NO"));
}

// --- The parameter frame -------------------------------------------------------

void frmWordList::buildParameterFrame() {
  frameParameters = new QGroupBox(QStringLiteral("Parameters"), this);
  frameParameters->setObjectName(QStringLiteral("frameParameters"));
  auto *grid = new QGridLayout(frameParameters);
  static const char *const kScopeNames[5] = {"optOnlyCurrentText", "optOnlyBranch", "optFromFirst",
                                             "optFromHereToEnd", "optCheckedFiles"};
  static const char *const kScopeCaptions[5] = {"Just current text", "Branch only", "From first file",
                                                "From here to end", "Checked files"};
  auto *scopes = new QVBoxLayout;
  for (int i = 0; i < 5; ++i) {
    optScope[i] = new QRadioButton(QString::fromLatin1(kScopeCaptions[i]), frameParameters);
    optScope[i]->setObjectName(QString::fromLatin1(kScopeNames[i]));
    scopes->addWidget(optScope[i]);
    connect(optScope[i], &QRadioButton::toggled, this, [this, i](bool on) {
      if (on) window_.settings.set(wl_line::Scope, i);
    });
    if (fileWordListMode_) optScope[i]->hide();
  }
  grid->addLayout(scopes, 0, 0);
  auto *fields = new QGroupBox(QStringLiteral("Field output options ( word form + total are automatic )"),
                               frameParameters);
  fields->setObjectName(QStringLiteral("Frame6"));
  auto *fieldGrid = new QVBoxLayout(fields);
  chkFrequency = optionBox(fields, "chkFrequency", QStringLiteral("Frequency of form(s)"));
  chkRelativeFrequency = optionBox(fields, "chkRelativeFrequency", QStringLiteral("Relative frequency"));
  chkPercentage = optionBox(fields, "chkPercentage", QStringLiteral("Percentage values"));
  chkFile = optionBox(fields, "chkFile", QStringLiteral("File(s) examined"));
  chkNodeLabel = optionBox(fields, "chkNodeLabel", QStringLiteral("Label of tree nodes"));
  chkWordLocation = optionBox(fields, "chkWordLocation", QStringLiteral("Location of word"));
  chkReverseList = optionBox(fields, "chkReverseList", QStringLiteral("Word in reverse"));
  for (QCheckBox *b : {chkFrequency, chkRelativeFrequency, chkPercentage, chkFile, chkNodeLabel, chkWordLocation,
                       chkReverseList})
    fieldGrid->addWidget(b);
  grid->addWidget(fields, 0, 1);
  auto *more = new QVBoxLayout;
  chkRawSearch = optionBox(frameParameters, "chkRawSearch", QStringLiteral("Words and parts of word  (raw search)"));
  chkCombineReturns = optionBox(frameParameters, "chkCombineReturns", QStringLiteral("Combine finds from files"));
  chkUseInput = optionBox(frameParameters, "chkUseInput", QStringLiteral("Use input word list"));
  chkPlainList = optionBox(frameParameters, "chkPlainList", QStringLiteral("Plain list for finds"));
  chkKeepPunctuation = optionBox(frameParameters, "chkKeepPunctuation", QStringLiteral("Keep punctuation"));
  for (QCheckBox *b : {chkRawSearch, chkCombineReturns, chkUseInput, chkPlainList, chkKeepPunctuation})
    more->addWidget(b);
  grid->addLayout(more, 0, 2);
  auto *input = new QGroupBox(QStringLiteral("Input word list"), frameParameters);
  auto *inputLayout = new QVBoxLayout(input);
  InputWordList = new QListWidget(input);
  InputWordList->setObjectName(QStringLiteral("InputWordList"));
  // Wide enough to read a few words of the list beside the option columns.
  InputWordList->setMinimumSize(160, 100);
  inputLayout->addWidget(InputWordList);
  cmdLoadWordList = new QPushButton(QStringLiteral("Load"), input);
  cmdLoadWordList->setObjectName(QStringLiteral("cmdLoadWordList"));
  inputLayout->addWidget(cmdLoadWordList);
  cmdEditThisWordList = new QPushButton(QStringLiteral("Edit"), input);
  cmdEditThisWordList->setObjectName(QStringLiteral("cmdEditThisWordList"));
  inputLayout->addWidget(cmdEditThisWordList);
  lblStopWords = new QLabel(frameParameters);
  lblStopWords->setObjectName(QStringLiteral("lblStopWords"));
  more->addWidget(lblStopWords);
  chkSelectedFiles = optionBox(frameParameters, "chkSelectedFiles", QStringLiteral("Selected files"));
  chkSelectedFiles->setChecked(true);
  chkSelectedFiles->setEnabled(false);
  chkSelectedFiles->hide();
  lblSelectedFiles = new QLabel(frameParameters);
  lblSelectedFiles->setObjectName(QStringLiteral("lblSelectedFiles"));
  lblSelectedFiles->hide();
  scopes->addWidget(chkSelectedFiles);
  scopes->addWidget(lblSelectedFiles);
  grid->addWidget(input, 0, 3);
  grid->setColumnStretch(3, 1);
  auto *buttons = new QHBoxLayout;
  cmdCopyFromClipboard = new QPushButton(QStringLiteral("Copy from clipboard"), frameParameters);
  cmdCopyFromClipboard->setObjectName(QStringLiteral("cmdCopyFromClipboard"));
  cmdDividerValue = new QPushButton(QStringLiteral("Divider value"), frameParameters);
  cmdDividerValue->setObjectName(QStringLiteral("cmdDividerValue"));
  cmdGotoMarkup = new QPushButton(QStringLiteral("&Markup codes"), frameParameters);
  cmdGotoMarkup->setObjectName(QStringLiteral("cmdGotoMarkup"));
  auto *cmdPunctuation = new QPushButton(QStringLiteral("Delimiters, punctuation"), frameParameters);
  cmdPunctuation->setObjectName(QStringLiteral("cmdPunctuation"));
  auto *cmdGetStopList = new QPushButton(QStringLiteral("Get stop word list"), frameParameters);
  cmdGetStopList->setObjectName(QStringLiteral("cmdGetStopList"));
  cmdAccept = new QPushButton(QStringLiteral("&Proceed"), frameParameters);
  cmdAccept->setObjectName(QStringLiteral("cmdAccept"));
  cmdCancelOp = new QPushButton(QStringLiteral("Cance&l"), frameParameters);
  cmdCancelOp->setObjectName(QStringLiteral("cmdCancelOp"));
  for (QPushButton *b : {cmdCopyFromClipboard, cmdGetStopList, cmdPunctuation, cmdGotoMarkup, cmdDividerValue,
                         cmdAccept, cmdCancelOp}) {
    b->setAutoDefault(false);
    buttons->addWidget(b);
  }
  grid->addLayout(buttons, 1, 0, 1, 4);
  frameParameters->hide();

  CorpusSettings &s = window_.settings;
  const auto store = [this, &s](QCheckBox *box, int line) {
    connect(box, &QCheckBox::clicked, this, [&s, line](bool on) { s.set(line, on ? 1 : 0); });
  };
  store(chkPercentage, wl_line::FieldPercentage);
  store(chkFile, wl_line::FieldFiles);
  store(chkNodeLabel, wl_line::FieldNodeLabel);
  store(chkWordLocation, wl_line::FieldLocation);
  store(chkReverseList, wl_line::FieldReverse);
  connect(chkRelativeFrequency, &QCheckBox::clicked, this, [this, &s](bool on) {
    s.set(wl_line::FieldRelative, on ? 1 : 0);
    if (on) {
      chkFrequency->setChecked(true);
      s.set(wl_line::FieldFrequency, 1);
    }
  });
  connect(chkFrequency, &QCheckBox::clicked, this, [this, &s](bool on) {
    if (!on && s.number(wl_line::FieldRelative) == 1) {
      msgBox(QStringLiteral("The frequency field is obligatory if you also choose relative frequency."),
             mb::OkOnly | mb::Information, QString(), this);
      chkFrequency->setChecked(true);
      on = true;
    }
    s.set(wl_line::FieldFrequency, on ? 1 : 0);
  });
  connect(chkRawSearch, &QCheckBox::clicked, this, [this, &s](bool on) {
    s.set(wl_line::RawSearch, on ? QStringLiteral("1") : QStringLiteral("0"));
    if (on) {
      chkUseInput->setChecked(true);
      s.set(wl_line::UseInputWordList, 1);
    }
  });
  // These wait while a build runs.
  const auto guarded = [this, &s](QCheckBox *box, int line) {
    connect(box, &QCheckBox::clicked, this, [this, box, &s, line](bool on) {
      if (running()) {
        box->setChecked(!on);
        return;
      }
      s.set(line, on ? 1 : 0);
      if (box == chkUseInput && on) s.set(line::UseStopWordList, 0);
    });
  };
  guarded(chkUseInput, wl_line::UseInputWordList);
  guarded(chkPlainList, wl_line::PlainList);
  connect(chkPlainList, &QCheckBox::clicked, this, [this] { ShowActiveView(); });
  connect(chkUseInput, &QCheckBox::clicked, this, [this] { ShowStopWordState(); });
  connect(cmdEditThisWordList, &QPushButton::clicked, this, [this] {
    const std::optional<QString> saved = frmSnapEdit::edit(window_.settings.text(wl_line::InputWordListPath),
                                                           window_.fileDialog, window_.settings, this);
    if (!saved) return;
    window_.settings.set(wl_line::InputWordListPath, *saved);
    LoadInputWordList();
  });
  guarded(chkCombineReturns, wl_line::CombineFinds);
  connect(chkKeepPunctuation, &QCheckBox::clicked, this, [this](bool on) {
    if (running()) {
      chkKeepPunctuation->setChecked(!on);
      return;
    }
    keepPunctuationOn = on;
  });
  connect(cmdLoadWordList, &QPushButton::clicked, this, [this] {
    if (running()) return;
    const QString path = chooseFile(kFileModeOpenList, false, QString());
    if (path.isEmpty()) return;
    window_.settings.set(wl_line::InputWordListPath, path);
    LoadInputWordList();
  });
  connect(cmdCopyFromClipboard, &QPushButton::clicked, this, &frmWordList::CopyInputFromClipboard);
  connect(cmdDividerValue, &QPushButton::clicked, this, &frmWordList::DividerValue);
  connect(cmdGotoMarkup, &QPushButton::clicked, this, [this] { openMarkupCodes(window_, this); });
  connect(cmdPunctuation, &QPushButton::clicked, this, [this] { openDelimiters(window_, this); });
  connect(cmdGetStopList, &QPushButton::clicked, this, [this] {
    openStopWords(window_, this);
    if (window_.settings.number(line::UseStopWordList) == 1 && window_.settings.number(wl_line::UseInputWordList) == 1) {
      msgBox(QStringLiteral("Stop list not allowed with an input word list."), mb::OkOnly | mb::Information,
             QString(), this);
      window_.settings.set(line::UseStopWordList, 0);
    }
    ShowStopWordState();
  });
  connect(cmdAccept, &QPushButton::clicked, this, &frmWordList::Proceed);
  connect(cmdCancelOp, &QPushButton::clicked, this, [this] {
    cmdCancelOp->setEnabled(false);
    cmdAccept->setText(QStringLiteral("Close"));
    frameParameters->hide();
  });
}

void frmWordList::showOptions() {
  const CorpusSettings &s = window_.settings;
  const qint64 scope = std::clamp<qint64>(s.number(wl_line::Scope), 0, 4);
  optScope[scope]->setChecked(true);
  chkFrequency->setChecked(s.number(wl_line::FieldFrequency) == 1);
  chkRelativeFrequency->setChecked(s.number(wl_line::FieldRelative) == 1);
  chkPercentage->setChecked(s.number(wl_line::FieldPercentage) == 1);
  chkFile->setChecked(s.number(wl_line::FieldFiles) == 1);
  chkNodeLabel->setChecked(s.number(wl_line::FieldNodeLabel) == 1);
  chkWordLocation->setChecked(s.number(wl_line::FieldLocation) == 1);
  chkReverseList->setChecked(s.number(wl_line::FieldReverse) == 1);
  chkRawSearch->setChecked(s.text(wl_line::RawSearch).trimmed() == QLatin1String("1"));
  chkCombineReturns->setChecked(s.number(wl_line::CombineFinds) == 1);
  chkUseInput->setChecked(s.number(wl_line::UseInputWordList) == 1);
  chkPlainList->setChecked(s.number(wl_line::PlainList) == 1);
  chkKeepPunctuation->setChecked(keepPunctuationOn);
}

bool wordListKeepsPunctuation() { return keepPunctuationOn; }

void frmWordList::ShowParameterFrame() {
  if (running()) {
    build_.requestStop();
    return;
  }
  window_.settings.set(wl_line::UseInputWordList, chkUseInput->isChecked() ? 1 : 0);
  cmdCancelOp->setEnabled(true);
  cmdAccept->setText(QStringLiteral("&Proceed"));
  if (chkUseInput->isChecked()) window_.settings.set(line::UseStopWordList, 0);
  showOptions();
  ShowStopWordState();
  frameParameters->show();
  frameParameters->raise();
}

void frmWordList::Proceed() {
  frameParameters->hide();
  // The titles follow the options; rows of a loaded list keep their own.
  if (WordListView->rowCount() == 0) SetupGridColumns();
  if (!cmdCancelOp->isEnabled()) return;
  cmdCancelOp->setEnabled(false);
  cmdAccept->setText(QStringLiteral("Close"));
  BuildWordList();
}

void frmWordList::LoadInputWordList() {
  if (running()) return;
  const QString path = window_.settings.text(wl_line::InputWordListPath);
  if (path.isEmpty() || !QFileInfo::exists(path)) return;
  if (refusedOnCdRom(path)) return;
  // A file that cannot be read leaves the list as it was, and so does one
  // that is no list of lines (a picture, a pipe, a "Unicode" list cut inside
  // a character): its bytes would become forms that match nothing or, with
  // "?" for each character the code page lacks, the wrong words.  The box
  // says why.
  const std::optional<QByteArray> bytes = readListToLoad(path);
  if (!bytes) return;
  InputWordList->clear();
  InputWordList->addItems(
      listItems(splitListLines(*bytes), commentIndicator(), ListLineRule::SkipBlank, kInputFormLength));
}

void frmWordList::CopyInputFromClipboard() {
  const std::optional<QString> text = frmShowClipboard::ask(this);
  if (!text) return;
  InputWordList->clear();
  InputWordList->addItems(itemsFromClipboardText(*text, kInputFormLength, true));
  chkUseInput->setChecked(true);
  window_.settings.set(wl_line::UseInputWordList, 1);
}

// --- Menus ---------------------------------------------------------------------

QAction *frmWordList::menuAction(const QString &caption) const { return menuActionOf(menuBar, caption); }

void frmWordList::buildMenus() {
  menuBar = new QMenuBar(this);
  menuBar->setObjectName(QStringLiteral("menuBar"));
  menuBar->setFont(menuFontOf(window_.settings, menuBar->font()));
  const auto item = [this](QMenu *menu, const char *caption, const char *key, std::function<void()> run) {
    return addListMenuItem(menu, this, nullptr, caption, key, std::move(run));
  };
  const auto program = [this](const char *id) { return [this, id] { runProgramCommand(QString::fromLatin1(id)); }; };
  QMenu *file = menuBar->addMenu(QStringLiteral("&File"));
  item(file, "&Open word list from disk", "Ctrl+O", [this] { OpenWordListFromDisk(); });
  item(file, "&Directory lister", "F2", program("DirectoryLister"));
  item(file, "&Save word list as text/HTML", "Ctrl+S", [this] { SaveWordListAsText(false); });
  item(file, "Save as &database", "Ctrl+D", [this] { SaveAsDatabase(); });
  item(file, "Export &returns to Excel", "Ctrl+Shift+F5", [this] { ExportToSpreadsheet(); });
  item(file, "E&xit this level", "Ctrl+Q", [this] {
    if (!running()) close();
  });
  QMenu *list = menuBar->addMenu(QStringLiteral("&List"));
  item(list, "&Build word list", "F12", [this] { ShowParameterFrame(); });
  item(list, "Word list via e&xtract", "Shift+F12", [this] { WordListViaExtract(); });
  item(list, "Show s&tatistics", "Ctrl+Shift+F12", [this] {
    if (!running()) ShowWordListStatistics();
  });
  QMenu *grid = menuBar->addMenu(QStringLiteral("&Grid"));
  item(grid, "&Rows in grid", "Ctrl+R", [this] { RowsInGrid(); });
  item(grid, "Divider value", "Ctrl+I", [this] { DividerValue(); });
  item(grid, "View &locations by file", "F4", [this] { ShowLocationHint(); });
  item(grid, "View locations by to&ken", "F6", [this] { ShowTokenLocations(); });
  item(grid, "Check &all rows", "Ctrl+A", [this] { CheckAllRows(true); });
  item(grid, "&Uncheck all rows", "Ctrl+U", [this] { CheckAllRows(false); });
  item(grid, "&Delete rows", "Del", [this] { DeleteMarkedRows(); });
  item(grid, "Clea&r current list", "Shift+Del", [this] { ClearCurrentList(); });
  item(grid, "&Find string in grid", "Ctrl+F", [this] { FindStringInGrid(); });
  item(grid, "Copy list to clip&board", "Ctrl+L", [this] { SaveWordListAsText(true); });
  item(grid, "&Goto storage area", "Ctrl+G", program("StorageArea"));
  QMenu *view = menuBar->addMenu(QStringLiteral("&View"));
  item(view, "&Display and retrieval", "F8", program("Settings"));
  item(view, "Delimiters, &punctuation", "Ctrl+F9", [this] { openDelimiters(window_, this); });
  item(view, "&Markup codes", "Ctrl+M", [this] { openMarkupCodes(window_, this); });
  item(view, "&Font for grid", "Shift+F3", [this] { FontForGrid(); });
  item(view, "Resize to &right    ( Ctrl-Alt-R )", "Ctrl+Alt+R", [this] { DockFormRightOfMain(&window_, this, 1); });
  item(view, "Resize to &left    ( Ctrl-Alt-L )", "Ctrl+Alt+L", [this] { DockFormLeftOfMain(&window_, this, 1); });
  item(view, "&Centre screen", "", [this] { centreOverMainWindow(this, window_, 85); });
  item(view, "Show wallpaper", "F7", program("ShowWallpaper"));
  QMenu *help = menuBar->addMenu(QStringLiteral("&Help"));
  item(help, "&Context-sensitive help", "Shift+F1", [] { showContextHelpAt(kWordListHelpTopic); });
  item(help, "&Sorting lists", "", [] { showContextHelpAt(kSortingHelpTopic); });
  item(help, "&Full help text", "F1", program("ContextHelp"));
  addListMiscellaneousMenu(menuBar, this, "Load file &manager", "Ctrl+F4");
}

void frmWordList::buildToolButtons(QBoxLayout *bar) {
  // The tool bar's buttons are the menu items of the same commands; what
  // the window's width cannot show in one row wraps onto the next.
  ListToolBar *toolBar = listToolBar(this, menuBar, {
      {"btnLoadList", "&Open word list from disk"},
      {"btnSaveList", "&Save word list as text/HTML"},
      {"btnSaveToDb", "Save as &database"},
      {"btnSaveToExcel", "Export &returns to Excel"},
      {"btnBuildViaExtract", "Word list via e&xtract"},
      {"btnViewByFile", "View &locations by file"},
      {"btnViewByToken", "View locations by to&ken"},
      {"cmdFind", "&Find string in grid"},
      {"btnCopyToClip", "Copy list to clip&board"},
      {"btnCumulativeClip", "&Goto storage area"},
      {"btnFields", "Delimiters, &punctuation"},
      {"btnMarkup", "&Markup codes"},
      {"cmdCentreOnScreen", "&Centre screen"},
      {"btnQuickHelp", "&Context-sensitive help"},
      {"btnHelp", "&Full help text"},
      {"btnTextEditor", "Open internal text &editor"},
      {"btnExit", "E&xit this level"}});
  bar->addWidget(toolBar);
}

// --- The grid ------------------------------------------------------------------

WordListTable frmWordList::gridTable() const {
  WordListTable t;
  for (int c = 0; c < WordListView->columnCount(); ++c) {
    const QTableWidgetItem *h = WordListView->horizontalHeaderItem(c);
    t.titles << (h ? h->text() : QString());
  }
  t.rows.reserve(WordListView->rowCount());
  for (int r = 0; r < WordListView->rowCount(); ++r) {
    QStringList cells;
    for (int c = 0; c < WordListView->columnCount(); ++c) {
      const QTableWidgetItem *i = WordListView->item(r, c);
      cells << (i ? i->text() : QString());
    }
    t.rows << cells;
    const QTableWidgetItem *first = WordListView->item(r, 0);
    t.checked << (first && first->checkState() == Qt::Checked);
  }
  return t;
}

void frmWordList::showGridTable(const WordListTable &t) {
  WordListView->clear();
  WordListView->setColumnCount(int(t.titles.size()));
  WordListView->setHorizontalHeaderLabels(t.titles);
  WordListView->setRowCount(int(t.rows.size()));
  for (int r = 0; r < t.rows.size(); ++r) {
    for (int c = 0; c < t.titles.size(); ++c) {
      auto *item = new QTableWidgetItem(t.cell(r, c));
      if (c == 0) {
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(r < t.checked.size() && t.checked[r] ? Qt::Checked : Qt::Unchecked);
      }
      WordListView->setItem(r, c, item);
    }
  }
  SizeGridColumns();
}

void frmWordList::sortByColumn(int column) {
  if (running() || WordListView->rowCount() < 2) return;
  WordListTable t = gridTable();
  int key = sortColumn_;
  const QString title = t.titles.value(column);
  if (column == 0)
    key = 0;
  else
    for (int kind = 1; kind <= 8; ++kind)
      if (findColumnOfKind({QStringLiteral("Word"), title}, kind) == 1) key = column;
  if (findColumnOfKind({QStringLiteral("Word"), title}, wl_kind::Relative) == 1 ||
      findColumnOfKind({QStringLiteral("Word"), title}, wl_kind::Percentage) == 1)
    checkDecimalSymbol();
  sortDescending_ = key == sortColumn_ ? !sortDescending_ : false;
  sortColumn_ = key;
  const QString caption = windowTitle();
  setWindowTitle(QStringLiteral("Sorting ..."));
  QApplication::setOverrideCursor(Qt::WaitCursor);
  sortWordListTable(t, key, sortDescending_);
  showGridTable(t);
  QApplication::restoreOverrideCursor();
  setWindowTitle(caption);
  WordListView->selectRow(0);
  WordListView->setFocus();
}

void frmWordList::CheckAllRows(bool check) {
  if (running()) return;
  if (plainInUse()) {
    if (check)
      WordListFindsList->selectAll();
    else
      WordListFindsList->clearSelection();
    return;
  }
  WordListView->setFocus();
  for (int r = 0; r < WordListView->rowCount(); ++r)
    if (QTableWidgetItem *i = WordListView->item(r, 0)) i->setCheckState(check ? Qt::Checked : Qt::Unchecked);
}

void frmWordList::DeleteMarkedRows() {
  if (running()) return;
  if (plainInUse()) {
    int first = -1;
    for (int i = WordListFindsList->count() - 1; i >= 0; --i) {
      if (!WordListFindsList->item(i)->isSelected()) continue;
      delete WordListFindsList->takeItem(i);
      --outcome_.typeCount;
      first = i;
    }
    if (first < 0) return;
    setWindowTitle(GridRowsCaption());
    const int current = std::max(0, first - 1);
    if (current < WordListFindsList->count()) {
      WordListFindsList->setCurrentRow(current);
      WordListFindsList->item(current)->setSelected(true);
    }
    WordListFindsList->setFocus();
    return;
  }
  WordListTable t = gridTable();
  const int freq = findColumnOfKind(t.titles, wl_kind::Frequency);
  int first = -1, removed = 0;
  qint64 removedTokens = 0;
  for (int r = int(t.rows.size()) - 1; r >= 0; --r) {
    if (!t.checked[r]) continue;
    if (freq >= 0) removedTokens += t.cell(r, freq).trimmed().toLongLong();
    t.rows.removeAt(r);
    t.checked.removeAt(r);
    first = r;
    ++removed;
  }
  if (removed == 0) return;
  outcome_.typeCount -= removed;
  if (freq >= 0)
    outcome_.tokenTotal -= removedTokens;
  else
    outcome_.statisticsNote = QStringLiteral("(word total could not be recalced because") + kCommandsCrLf +
                              QStringLiteral(" frequency field is missing from grid)") + kCommandsCrLf;
  const int current = std::max(0, first - 1);
  if (current < t.checked.size()) t.checked[current] = true;
  showGridTable(t);
  setWindowTitle(GridRowsCaption());
  if (current < WordListView->rowCount()) WordListView->selectRow(current);
  WordListView->setFocus();
}

void frmWordList::ClearCurrentList() {
  if (running() || WordListView->rowCount() == 0) return;
  if (msgBox(QStringLiteral("Clear current list?"), mb::YesNo | mb::Question | mb::DefaultButton2, QString(), this) !=
      mb::Yes)
    return;
  WordListView->setRowCount(0);
  setWindowTitle(GridRowsCaption());
}

void frmWordList::RowsInGrid() {
  int checked = 0;
  for (int r = 0; r < WordListView->rowCount(); ++r)
    if (WordListView->item(r, 0) && WordListView->item(r, 0)->checkState() == Qt::Checked) ++checked;
  msgBox(QStringLiteral("No. of rows in grid: ") + groupedNumber(WordListView->rowCount()) + QStringLiteral("\t") +
             kCommandsCrLf + kCommandsCrLf + QStringLiteral("Selected rows: ") + groupedNumber(checked) + kCommandsCrLf,
         mb::OkOnly | mb::Information, QString(), this);
}

void frmWordList::FindStringInGrid() {
  const int rows = WordListView->rowCount();
  if (rows == 0) {
    msgBox(QStringLiteral("No returns present."), mb::OkOnly | mb::Information, QString(), this);
    return;
  }
  const int selected = WordListView->currentRow();
  if (selected == rows - 1) {
    msgBox(QStringLiteral("Move to beginning of list for search."), mb::OkOnly | mb::Information, QString(), this);
    return;
  }
  Host &host = Host::current();
  host.DialogResult = 0;
  frmFindStingInList::showModal(this, QStringLiteral("Find file in list"));
  if (host.DialogResult != 1) return;
  const QString text = host.value(QStringLiteral("ListSearchText")).toString();
  // From the first row: the row selected after a build, a sort or a load
  // is the first one, and its word is found like any other.
  const int found = findWordInRows(gridTable(), text, -1);
  WordListView->clearSelection();
  if (found < 0) {
    msgBox(QStringLiteral("No (further) find for:") + kCommandsCrLf + kCommandsCrLf + u'"' + text + u'"', mb::OkOnly | mb::Information,
           QString(), this);
  } else {
    WordListView->selectRow(found);
    WordListView->scrollToItem(WordListView->item(found, 0));
  }
  WordListView->setFocus();
}

void frmWordList::DividerValue() {
  // The build fills the column when it ends, by the divider it began with.
  if (running()) return;
  if (!frmNdivider::ask(window_.settings, this)) return;
  if (window_.settings.number(wl_line::FieldRelative) != 1) return;
  const auto divider = wordDividerOfIndex(window_.settings.number(wl_line::WordDividerIndex));
  if (!divider) return;
  WordListTable t = gridTable();
  if (recomputeRelativeFrequency(t, *divider)) showGridTable(t);
}

void frmWordList::ShowLocationHint() {
  const bool locations = findColumnOfKind(gridTable().titles, wl_kind::Location) >= 0;
  if (window_.settings.number(wl_line::PlainList) == 1 || !locations) {
    msgBox(QStringLiteral("You can only jump to a location when returns are") + kCommandsCrLf +
               QStringLiteral("in a grid and a field \"Location\" is also present.") + kCommandsCrLf + kCommandsCrLf +
               QStringLiteral("Alternatively, you can make a concordance of your text(s)") + kCommandsCrLf +
               QStringLiteral("and then click on an entry in the resulting grid.") + QStringLiteral("\t"),
           mb::OkOnly | mb::Information, QString(), this);
    return;
  }
  const WordListTable t = gridTable();
  const int row = WordListView->currentRow();
  if (row < 0) return;
  frmWordTokens::open(window_, {t.cell(row, 0), t.cell(row, findColumnOfKind(t.titles, wl_kind::Location)),
                                fileWordListMode_, chosenFiles_},
                      this);
}

void frmWordList::buildTokenFrame() {
  frameTokens = new QFrame(this);
  frameTokens->setObjectName(QStringLiteral("frameTokens"));
  frameTokens->setFrameShape(QFrame::Box);
  // Over the list, which keeps its height.
  frameTokens->setAutoFillBackground(true);
  auto *layout = new QGridLayout(frameTokens);
  List1 = new QListWidget(frameTokens);
  List1->setObjectName(QStringLiteral("List1"));
  List2 = new QListWidget(frameTokens);
  List2->hide();
  List3 = new QListWidget(frameTokens);
  List3->hide();
  lblTokens = new QLabel(frameTokens);
  lblTokens->setObjectName(QStringLiteral("lblTokens"));
  SectionText = new QTextEdit(frameTokens);
  SectionText->setObjectName(QStringLiteral("SectionText"));
  SectionText->setReadOnly(true);
  auto *close = new QPushButton(QStringLiteral("C&lose"), frameTokens);
  close->setObjectName(QStringLiteral("cmdCloseTokenView"));
  lblTokenCaption = new QLabel(frameTokens);
  lblTokenCaption->setObjectName(QStringLiteral("lblTokenCaption"));
  QFont bold = lblTokenCaption->font();
  bold.setBold(true);
  lblTokenCaption->setFont(bold);
  layout->addWidget(lblTokenCaption, 0, 0, 1, 2);
  layout->addWidget(lblTokens, 1, 0);
  layout->addWidget(close, 1, 1, Qt::AlignRight);
  layout->addWidget(List1, 2, 0);
  layout->addWidget(SectionText, 2, 1);
  layout->setColumnStretch(1, 3);
  frameTokens->hide();
  connect(List1, &QListWidget::currentRowChanged, this, [this] { ShowSelectedToken(); });
  connect(close, &QPushButton::clicked, frameTokens, &QWidget::hide);
}

void frmWordList::ShowTokenLocations() {
  const WordListTable t = gridTable();
  const int loc = findColumnOfKind(t.titles, wl_kind::Location);
  if (window_.settings.number(wl_line::PlainList) == 1 || loc < 0) {
    ShowLocationHint();
    return;
  }
  const int row = WordListView->currentRow();
  List1->blockSignals(true);
  List1->clear();
  List2->clear();
  List3->clear();
  const QString word = t.cell(row, 0);
  const SearchCorpus corpus = searchCorpusOf(window_);
  for (const TokenLocation &l : parseLocationCell(t.cell(row, loc))) {
    // An index that names no text (or file) shows nothing.
    QString path;
    if (fileWordListMode_) {
      if (l.text >= 1 && l.text <= chosenFiles_.size()) path = chosenFiles_[l.text - 1];
    } else if (corpus.nodes.valid(l.text)) {
      path = resolveListedPath(corpus.datasetFolder, corpus.nodes.at(l.text).FileName);
    }
    List1->addItem(word);
    List2->addItem(path);
    List3->addItem(QString::number(l.position));
  }
  List1->blockSignals(false);
  lblTokens->setText(QString::number(List1->count()));
  placeTokenFrame();
  frameTokens->show();
  frameTokens->raise();
  if (List1->count() > 0) List1->setCurrentRow(0);
  ShowSelectedToken();
}

void frmWordList::placeTokenFrame() {
  const int wide = std::max(pixelsToTwips(width()) - 1140, 1500), high = std::max(pixelsToTwips(height()) - 1280, 1500);
  const int left = (pixelsToTwips(width()) - wide) / 2, top = (pixelsToTwips(height()) - high) / 2 + 140;
  frameTokens->setGeometry(twipsToPixels(QRect(left, top, wide, high)));
}

void frmWordList::ShowSelectedToken() {
  const int i = List1->currentRow();
  SectionText->clear();
  if (i < 0 || i >= List2->count()) return;
  const QString path = List2->item(i)->text();
  const qint64 position = List3->item(i)->text().toLongLong();
  lblTokenCaption->setText(QStringLiteral(" ") + path + QStringLiteral(" "));
  lblTokens->setText(QString::number(List1->count()));
  // The arrow keys then walk the occurrences, each shown in its text.
  List1->setFocus();
  if (path.isEmpty()) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The text as the build read it, so that its positions select the word.
  bool ok = false;
  const QByteArray buffer = wordListTextBuffer(path, textControlFormatOfFile(path), storedOptions(), &ok);
  QApplication::restoreOverrideCursor();
  if (!ok) return;
  SectionText->setPlainText(fromAnsi(buffer));
  // A position past the end of the text selects nothing.
  if (position > buffer.size()) return;
  // The build counts a CR LF as two bytes, the box as one line end.
  const qint64 shown = position - buffer.first(position).count("\r\n");
  const qint64 length = SectionText->toPlainText().size();
  QTextCursor c = SectionText->textCursor();
  c.setPosition(int(std::min(shown, length)));
  c.setPosition(int(std::min<qint64>(length, shown + List1->item(i)->text().size())), QTextCursor::KeepAnchor);
  SectionText->setTextCursor(c);
  SectionText->ensureCursorVisible();
}

void frmWordList::FontForGrid() {
  CorpusSettings &s = window_.settings;
  FontSetting current{s.text(wl_line::GridFontName), int(s.number(wl_line::GridFontSize)),
                      s.number(wl_line::GridFontBold) == 1};
  if (const auto chosen = ChooseFontSetting(this, current)) {
    s.set(wl_line::GridFontName, chosen->name);
    s.set(wl_line::GridFontSize, chosen->size);
    s.set(wl_line::GridFontBold, chosen->bold ? 1 : 0);
  }
  WordListView->setFont(
      settingsFont(s, wl_line::GridFontName, wl_line::GridFontSize, wl_line::GridFontBold, WordListView->font()));
}

void frmWordList::applyGridFont() {
  WordListView->setFont(settingsFont(window_.settings, wl_line::ListFontName, wl_line::ListFontSize,
                                     wl_line::ListFontBold, WordListView->font()));
}

// --- Outputs ----------------------------------------------------------------------

void frmWordList::SaveWordListAsText(bool toClipboard) {
  if (running()) return;
  CorpusSettings &s = window_.settings;
  const WordListTable t = gridTable();
  const bool plain = plainInUse();
  if (!frmWordListSave::ask(s, t.titles, plain, frmWordListSave::TextOutput, this)) return;
  QStringList lines;
  QList<bool> selected;
  for (int i = 0; i < WordListFindsList->count(); ++i) {
    lines << WordListFindsList->item(i)->text();
    selected << WordListFindsList->item(i)->isSelected();
  }
  const WordListOutputChoice choice = outputChoiceOf(s);
  WordListSummary summary{outcome_.typeCount, outcome_.tokenTotal, s.number(wl_line::UseInputWordList) == 1, {}};
  for (int i = 0; i < InputWordList->count(); ++i) summary.inputForms << InputWordList->item(i)->text();
  const QString ci = commentIndicator();
  const auto listText = [&](bool forFile) {
    if (plain)
      return countedListText(
          [&](const auto &) { return plainListText(lines, selected, plainTitles_, choice, summary, ci, forFile); },
          int(lines.size()));
    return countedListText(
        [&](const auto &everyHundredRows) {
          return wordListText(t, choice, summary, ci, forFile, nullptr, everyHundredRows);
        },
        int(t.rows.size()));
  };
  if (toClipboard) {
    const QString text = listText(false);
    hideSavingFrame();
    putTextOnClipboard(text);
    return;
  }
  QString proposed = QFileInfo(QString(s.text(wl_line::OutputFile_)).replace(u'\\', u'/')).fileName();
  if (proposed.isEmpty()) proposed = QStringLiteral("WordList.lst");
  if (const qsizetype dot = proposed.lastIndexOf(u'.'); dot >= 0)
    proposed = proposed.left(dot + 1) + (choice.html ? QStringLiteral("htm") : QStringLiteral("lst"));
  // Opened from the file window, the list asks beside it rather than
  // through it.
  const QString path =
      fileWordListMode_ ? askSaveFileName(proposed) : chooseFile(choice.html ? 29 : kFileModeOpenList, true, proposed);
  if (path.isEmpty()) return;
  s.set(wl_line::OutputFile_, path);
  // The plain list is never written as HTML.
  const QString text = choice.html && !plain ? wordListHtml(t, choice, summary) : listText(true);
  QString error;
  // Never over the open dataset or one of its texts, a link to one too.
  if (!writeListOutput(window_, path, listFileBytes(text), &error)) {
    hideSavingFrame();
    ReportSaveDeleteFailure(path, false, error);
    return;
  }
  if (!choice.html || plain) {
    // Reading the file back would leave these rows out without a message.
    QStringList words = lines;
    QList<bool> chosen = selected;
    if (!plain) {
      words.clear();
      for (int r = 0; r < t.rows.size(); ++r) words << t.cell(r, 0);
      chosen = t.checked;
    }
    if (const int comments = linesReadAsComments(words, chosen, choice.onlySelectedRows, ci); comments > 0) {
      const QString rows =
          comments == 1 ? QStringLiteral(" row of the list begins") : QStringLiteral(" rows of the list begin");
      msgBox(groupedNumber(comments) + rows + QStringLiteral(" with the comment indicator \"") + ci +
                 QStringLiteral("\".") + kCommandsCrLf + kCommandsCrLf +
                 QStringLiteral("When the list is read back from the file, such rows are taken for comments and left "
                                "out."),
             mb::OkOnly | mb::Exclamation, QString(), this);
    }
  }
  if (choice.html && !plain) {
    if (msgBox(QStringLiteral("This HTML file created:") + kCommandsCrLf + kCommandsCrLf + path + kCommandsCrLf + kCommandsCrLf +
                   QStringLiteral("View it with the supplied browser?"),
               mb::YesNo | mb::Question, QString(), this) == mb::Yes)
      runSiblingProgram(QStringLiteral("VH_Roamer"), path);
  } else {
    const bool view = msgBox(QStringLiteral("Text file ") + path + QStringLiteral(" created.") + kCommandsCrLf +
                                 kCommandsCrLf + QStringLiteral("View it with the internal text editor?"),
                             mb::YesNo | mb::Question, QString(), this) == mb::Yes;
    if (view) showInternalEditor(window_, path);
    hideSavingFrame();
  }
}

void frmWordList::buildSavingFrame() {
  frameRunningCount = new QFrame(this);
  frameRunningCount->setObjectName(QStringLiteral("frameRunningCount"));
  frameRunningCount->setFrameShape(QFrame::Box);
  frameRunningCount->setAutoFillBackground(true);
  auto *grid = new QGridLayout(frameRunningCount);
  grid->addWidget(new QLabel(QStringLiteral(" Saving word list "), frameRunningCount), 0, 0, 1, 2);
  grid->addWidget(new QLabel(QStringLiteral("Current"), frameRunningCount), 1, 0);
  lblCurrentCount = new QLabel(frameRunningCount);
  lblCurrentCount->setObjectName(QStringLiteral("lblCurrentCount"));
  lblCurrentCount->setMinimumWidth(80);
  grid->addWidget(lblCurrentCount, 1, 1);
  grid->addWidget(new QLabel(QStringLiteral("Total"), frameRunningCount), 2, 0);
  lblTotalCount = new QLabel(frameRunningCount);
  lblTotalCount->setObjectName(QStringLiteral("lblTotalCount"));
  grid->addWidget(lblTotalCount, 2, 1);
  frameRunningCount->hide();
}

QString frmWordList::countedListText(
    const std::function<QString(const std::function<void(int)> &everyHundredRows)> &make, int rows) {
  lblCurrentCount->clear();
  lblTotalCount->setText(groupedNumber(rows));
  frameRunningCount->adjustSize();
  frameRunningCount->move((width() - frameRunningCount->width()) / 2, (height() - frameRunningCount->height()) / 2);
  frameRunningCount->raise();
  frameRunningCount->show();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const QString text = make([this](int row) {
    lblCurrentCount->setText(groupedNumber(row));
    // Repainted only: no command may start on a list half written.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  });
  lblCurrentCount->setText(groupedNumber(rows));
  QApplication::restoreOverrideCursor();
  return text;
}

void frmWordList::hideSavingFrame() { frameRunningCount->hide(); }

void frmWordList::OpenWordListFromDisk() {
  // A build in progress would put its own list over the one read.
  if (running()) return;
  QString question = QStringLiteral("This command will load a list from disk which must have been generated with") +
                     QStringLiteral("the Word List function.") + kCommandsCrLf + kCommandsCrLf;
  if (WordListView->rowCount() > 0)
    question += QStringLiteral("To save the current list before proceeding choose \"No\" and continue later.") + kCommandsCrLf +
                kCommandsCrLf;
  question += QStringLiteral("Do you wish to load a list now?");
  CorpusSettings &s = window_.settings;
  if (msgBox(question, mb::YesNo | mb::Question, QString(), this) == mb::Yes) {
    const QString folder = s.text(wl_line::WordListFolder);
    if (!folder.isEmpty() && QFileInfo(folder).isDir()) window_.fileDialog.FileDialogStartFolder = folder;
    const QString path = chooseFile(kFileModeOpenList, false, QString());
    if (!path.isEmpty() && QFileInfo::exists(path)) {
      const std::optional<QByteArray> bytes = readListToLoad(path);
      if (!bytes) return;
      // A returns file or a text chosen by mistake, or a copy cut short,
      // would take the grid's place with rows that are no word list.
      if (const QString problem = wordListFileProblem(*bytes, commentIndicator()); !problem.isEmpty()) {
        showCannotOpenFile(path, int(QFileDevice::ReadError), problem);
        return;
      }
      QString text;
      // Each line decoded alone, a lone CR ending one too, so that one
      // Windows-1252 line does not turn its UTF-8 neighbours to garbage.
      for (const QString &line : splitListLines(*bytes)) text += line + u'\n';
      const LoadedWordList loaded = readWordListText(text, commentIndicator());
      static const std::pair<const char *, int> kSwitches[] = {
          {"Frequency", wl_line::FieldFrequency}, {"Percentage", wl_line::FieldPercentage},
          {"File", wl_line::FieldFiles},          {"Label", wl_line::FieldNodeLabel},
          {"Location", wl_line::FieldLocation},   {"Reverse", wl_line::FieldReverse}};
      for (const auto &[title, settingLine] : kSwitches)
        if (loaded.titles.contains(QString::fromLatin1(title))) s.set(settingLine, 1);
      WordListTable t;
      t.titles = loaded.titles;
      t.rows = loaded.rows;
      t.checked = QList<bool>(t.rows.size(), false);
      showGridTable(t);
      // The list read goes to the grid: with the plain list in view, the
      // rows shown, counted and saved would still be the old lines.
      if (plainInUse()) {
        s.set(wl_line::PlainList, 0);
        chkPlainList->setChecked(false);
        WordListFindsList->clear();
        ShowActiveView();
      }
      // The figures of the list read: its statistics and a save of it
      // would otherwise tell those of the last build.
      WordListOutcome figures;
      const int frequency = findColumnOfKind(t.titles, wl_kind::Frequency);
      for (int r = 0; r < t.rows.size(); ++r) {
        const int length = int(t.cell(r, 0).size());
        figures.maxWordLength = std::max(figures.maxWordLength, length);
        figures.minWordLength = std::min(figures.minWordLength, length);
        figures.sumWordLength += length;
        if (frequency > 0) figures.tokenTotal += t.cell(r, frequency).trimmed().toLongLong();
      }
      figures.typeCount = t.rows.size();
      outcome_ = std::move(figures);
      if (WordListView->rowCount() > 0) WordListView->selectRow(0);
      s.set(wl_line::WordListFolder, QFileInfo(path).absolutePath());
      loadedPath_ = path;
      if (loaded.truncated)
        msgBox(QStringLiteral("The list holds more than 256,000 rows: only the first 256,000 were loaded."),
               mb::OkOnly | mb::Information, QString(), this);
    }
  }
  setWindowTitle(loadedPath_ + GridRowsCaption());
}

void frmWordList::SaveAsDatabase() {
  if (running()) return;
  CorpusSettings &s = window_.settings;
  if (plainInUse()) {
    msgBox(QStringLiteral("Only possible with returns in grid form."), mb::OkOnly | mb::Information, QString(), this);
    return;
  }
  const WordListTable t = gridTable();
  if (!frmWordListSave::ask(s, t.titles, false, frmWordListSave::DatabaseExport, this)) return;
  const WordListDbf dbf = wordListDbf(t, outputChoiceOf(s));
  // A table whose words lost their ends or letters would pass for the list.
  if (const dbase::CharacterMisfit misfit = dbase::firstCharacterMisfit(dbf.widths, dbf.records); misfit.found()) {
    msgBox(wordListDbfMisfitText(dbf, misfit), mb::OkOnly | mb::Exclamation, QString(), this);
    return;
  }
  const QString path = chooseTableToWrite(window_, kFileModeDatabase, s.text(wl_line::DbFile), this);
  if (path.isEmpty()) return;
  s.set(wl_line::DbFile, path);
  QString error = corpusFileReplacedBy(window_, path);
  if (!error.isEmpty() || !dbase::writeCharacterTable(path, dbf.names, dbf.widths, dbf.records, &error)) {
    ReportSaveDeleteFailure(path, false, error);
    return;
  }
  offerTableInDatabaseWindow(window_, path, this);
}

void frmWordList::ExportToSpreadsheet() {
  if (running()) return;
  CorpusSettings &s = window_.settings;
  const WordListTable t = gridTable();
  const bool plain = plainInUse();
  if (!frmWordListSave::ask(s, t.titles, plain, frmWordListSave::SpreadsheetExport, this)) return;
  AskExcelState &state = askExcelState();
  state.ExcelColumnTitles = QStringList(t.titles.mid(0, 6));
  if (!frmAskExcel::ask(state, s, excel_kind::WordList, this)) return;
  if (const QString why = corpusFileReplacedBy(window_, xlsxFileName(state.ExcelFilePath)); !why.isEmpty()) {
    ReportSaveDeleteFailure(xlsxFileName(state.ExcelFilePath), false, why);
    return;
  }
  const bool onlyChecked = s.number(512) == 1;
  const WordListOutputChoice choice = outputChoiceOf(s);
  XlsxWriter writer(state.ExcelFilePath);
  XlsxStyle header = spreadsheetHeaderStyle();
  header.align = XlsxStyle::Align::Left;
  struct SheetColumn {
    int kind;
    const char *title;
    double width;
  };
  static const SheetColumn kColumns[] = {{wl_kind::Frequency, "Frequency", 10}, {wl_kind::Relative, nullptr, 10},
                                         {wl_kind::Percentage, "Percentage", 10}, {wl_kind::File, "File name", 24},
                                         {wl_kind::Label, "Node label", 24},      {wl_kind::Location, "Location", 16},
                                         {wl_kind::Reverse, "Reverse", 16},       {wl_kind::WordTotal, "Word total", 16}};
  writer.writeText(0, 0, QStringLiteral("Word"), header);
  writer.setColumnWidth(0, 0, 16);
  QList<int> gridColumns{0};
  for (const SheetColumn &c : kColumns) {
    if (plain || !choice.fields[c.kind]) continue;
    const int g = findColumnOfKind(t.titles, c.kind);
    if (g < 0) continue;
    const int sheetColumn = int(gridColumns.size());
    writer.writeText(0, sheetColumn, c.title ? QString::fromLatin1(c.title) : t.titles[g], header);
    writer.setColumnWidth(sheetColumn, sheetColumn, c.width);
    gridColumns << g;
  }
  int sheetRow = 1;
  // The plain list goes whole lines into column A.
  for (int i = 0; plain && i < WordListFindsList->count(); ++i) {
    if (onlyChecked && !WordListFindsList->item(i)->isSelected()) continue;
    writer.writeText(sheetRow++, 0, WordListFindsList->item(i)->text().trimmed());
  }
  for (int r = 0; !plain && r < t.rows.size(); ++r) {
    if (onlyChecked && !t.checked[r]) continue;
    for (int k = 0; k < gridColumns.size(); ++k) writer.writeText(sheetRow, k, t.cell(r, gridColumns[k]).trimmed());
    ++sheetRow;
  }
  finishSpreadsheetExport(writer, sheetRow - 1, writer.rowLimitReached());
}

void frmWordList::WordListViaExtract() {
  if (running()) return;
  frameParameters->hide();
  if (!frmWordlistForSearch::run(window_.settings, window_.fileDialog, true, this)) return;
  ShowParameterFrame();
  CopyInputFromClipboard();
}

bool frmWordList::eventFilter(QObject *watched, QEvent *event) {
  // The columns take their shares once the grid's own area has its size.
  if (watched == WordListView->viewport() && event->type() == QEvent::Resize) SizeGridColumns();
  if ((watched == WordListView || watched == WordListFindsList) && event->type() == QEvent::KeyPress) {
    auto *key = static_cast<QKeyEvent *>(event);
    if (key->modifiers() == Qt::NoModifier && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
      ShowLocationHint();
      return true;
    }
  }
  if (watched == WordListView->viewport() && event->type() == QEvent::MouseButtonPress &&
      static_cast<QMouseEvent *>(event)->button() == Qt::RightButton) {
    switch (ClickOptions::popup(QStringLiteral("MnuWordList"), this)) {
      case 50: ShowParameterFrame(); break;
      case 51: WordListViaExtract(); break;
      case 52: if (!running()) ShowWordListStatistics(); break;
      case 53: SaveWordListAsText(false); break;
      case 54: ExportToSpreadsheet(); break;
      case 55: runProgramCommand(QStringLiteral("StorageArea")); break;
      case 56: runProgramCommand(QStringLiteral("RunTextEditor")); break;
      case 57: runProgramCommand(QStringLiteral("DirectoryLister")); break;
      case 58: runProgramCommand(QStringLiteral("Settings")); break;
      case 59: runProgramCommand(QStringLiteral("ContextHelp")); break;
      case 60: close(); break;
      default: break;
    }
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void frmWordList::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  // The parameter frame comes up at once.
  if (firstActivation_) {
    firstActivation_ = false;
    ShowParameterFrame();
  }
}

}  // namespace vh::corpus
