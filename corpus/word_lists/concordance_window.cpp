#include "corpus/word_lists/concordance_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTextEdit>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/dispatcher.h"
#include "common/core/file_helpers.h"
#include "common/core/find_string_in_list.h"
#include "common/core/host.h"
#include "common/core/window_placement.h"
#include "common/platform/documents/xlsx_writer.h"
#include "common/platform/system/list_file.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/positional_settings.h"
#include "corpus/frame/ask_excel_window.h"
#include "corpus/frame/clipboard_windows.h"
#include "corpus/frame/corpus_file_dialog.h"
#include "corpus/frame/corpus_main_window.h"
#include "corpus/frame/corpus_messages.h"
#include "corpus/frame/corpus_settings.h"
#include "corpus/frame/hyperlinks_window.h"
#include "corpus/frame/internal_editor.h"
#include "corpus/frame/main_window_commands.h"
#include "corpus/frame/secondary_window_place.h"
#include "corpus/frame/sibling_programs.h"
#include "corpus/frame/snap_editor.h"
#include "corpus/frame/window_keys.h"
#include "corpus/search/quick_returns.h"
#include "corpus/search/search_helpers.h"
#include "corpus/search/search_wiring.h"
#include "corpus/search/stop_words_window.h"
#include "corpus/search/word_delimiters.h"
#include "corpus/word_lists/context_window.h"
#include "corpus/word_lists/list_window_helpers.h"
#include "corpus/word_lists/word_list_dialogs.h"
#include "corpus/word_lists/word_list_table.h"

namespace vh::corpus {

namespace {
const QString kConcCrLf = QStringLiteral("\r\n");
const PlaceLines kConcordPlace{cc_line::WindowLeft, cc_line::WindowTop, cc_line::WindowWidth, cc_line::WindowHeight};
constexpr int kInputEntryLength = 63;
constexpr int kFileModeHtml = 19;
constexpr int kColumnShares[6] = {6, 2, 6, 2, 4, 4};
// The figure of a label: "###,###", zero as nothing.
QString figure(qint64 v) { return groupedNumber(v); }
}  // namespace

// The left flank ends at the word: when it is cut, its start goes.
class LeftElidingDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

 protected:
  void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    option->textElideMode = Qt::ElideLeft;
  }
};

// ---- the model

QVariant ConcordanceModel::data(const QModelIndex &index, int role) const {
  if (!index.isValid()) return {};
  if (role == Qt::DisplayRole) return list_.cell(index.row(), index.column());
  if (role == Qt::CheckStateRole && index.column() == 0)
    return list_.checked(index.row()) ? Qt::Checked : Qt::Unchecked;
  if (role == Qt::TextAlignmentRole && index.column() == LeftFlank)
    return int(Qt::AlignRight | Qt::AlignVCenter);
  return {};
}

bool ConcordanceModel::setData(const QModelIndex &index, const QVariant &value, int role) {
  if (role != Qt::CheckStateRole || index.column() != 0) return false;
  list_.setChecked(index.row(), value.toInt() == Qt::Checked);
  Q_EMIT dataChanged(index, index, {Qt::CheckStateRole});
  return true;
}

Qt::ItemFlags ConcordanceModel::flags(const QModelIndex &index) const {
  Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  if (index.column() == 0) f |= Qt::ItemIsUserCheckable;
  return f;
}

QVariant ConcordanceModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Horizontal && role == Qt::DisplayRole) return concordanceTitles().value(section);
  return QAbstractTableModel::headerData(section, orientation, role);
}

// ---- frmConcordSave

frmConcordSave::frmConcordSave(CorpusSettings &settings, QWidget *parent) : QDialog(parent), settings_(settings) {
  setObjectName(QStringLiteral("frmConcordSave"));
  setWindowTitle(QStringLiteral("Output options for concordance"));
  auto *grid = new QGridLayout(this);
  const auto box = [this](const char *name, const QString &caption, int line) {
    auto *b = new QCheckBox(caption, this);
    b->setObjectName(QString::fromLatin1(name));
    b->setChecked(settings_.number(line) == 1);
    return b;
  };
  chkHTMLoutput = box("chkHTMLoutput", QStringLiteral("Output as HTML file  (otherwise text file is made)"),
                      cc_line::HtmlOutput);
  chkHTMLborder = box("chkHTMLborder", QStringLiteral("Table with border"), cc_line::HtmlBorder);
  chkKeyWordColour = box("chkKeyWordColour", QStringLiteral("Keyword in blue "), cc_line::KeywordBlue);
  chkOnlySelectedFields =
      box("chkOnlySelectedFields", QStringLiteral("Only export selected rows"), cc_line::OnlySelectedRows);
  chkSelectedCols = box("chkSelectedCols", QStringLiteral("Only checked columns"), cc_line::OnlySelectedColumns);
  lstColumns = new QListWidget(this);
  lstColumns->setObjectName(QStringLiteral("lstColumns"));
  lstColumns->setSelectionMode(QAbstractItemView::MultiSelection);
  lstColumns->addItems(concordanceTitles());
  for (int i = 0; i < lstColumns->count(); ++i) lstColumns->item(i)->setSelected(true);
  cmdAccept = new QPushButton(QStringLiteral("&Proceed and save"), this);
  cmdAccept->setObjectName(QStringLiteral("cmdAccept"));
  cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
  cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
  int row = 0;
  for (QCheckBox *b : {chkHTMLoutput, chkHTMLborder, chkKeyWordColour, chkOnlySelectedFields, chkSelectedCols})
    grid->addWidget(b, row++, 0);
  grid->addWidget(lstColumns, 0, 1, row, 1);
  auto *buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(cmdAccept);
  buttons->addWidget(cmdCancel);
  grid->addLayout(buttons, row, 0, 1, 2);
  connect(cmdAccept, &QPushButton::clicked, this, [this] {
    accepted_ = true;
    accept();
  });
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  SharedWindowKeys::install(this);
}

void frmConcordSave::done(int result) {
  const auto store = [this](QCheckBox *b, int line) { settings_.set(line, b->isChecked() ? 1 : 0); };
  store(chkHTMLoutput, cc_line::HtmlOutput);
  store(chkKeyWordColour, cc_line::KeywordBlue);
  store(chkHTMLborder, cc_line::HtmlBorder);
  store(chkOnlySelectedFields, cc_line::OnlySelectedRows);
  store(chkSelectedCols, cc_line::OnlySelectedColumns);
  for (int c = 0; c < 6; ++c) choice_.columns[c] = !chkSelectedCols->isChecked() || lstColumns->item(c)->isSelected();
  choice_.onlySelectedRows = chkOnlySelectedFields->isChecked();
  choice_.border = chkHTMLborder->isChecked() ? 1 : 0;
  choice_.keywordBlue = chkKeyWordColour->isChecked();
  QDialog::done(result);
}

bool frmConcordSave::ask(CorpusSettings &settings, ConcordanceOutputChoice &choice, QWidget *parent) {
  frmConcordSave dialog(settings, parent);
  runModal(dialog);
  if (!dialog.accepted()) return false;
  const ConcordanceOutputChoice chosen = dialog.choice();
  std::copy(std::begin(chosen.columns), std::end(chosen.columns), std::begin(choice.columns));
  choice.onlySelectedRows = chosen.onlySelectedRows;
  choice.border = chosen.border;
  choice.keywordBlue = chosen.keywordBlue;
  return true;
}

// ---- frmConcord

frmConcord::frmConcord(CorpusMainWindow &window, QWidget *parent) : QDialog(parent), window_(window) {
  setObjectName(QStringLiteral("frmConcord"));
  setWindowTitle(QStringLiteral("Concordance generation"));
  auto *layout = new QVBoxLayout(this);
  buildMenus();
  layout->setMenuBar(menuBar);
  auto *top = new QHBoxLayout;
  buildToolbar();
  top->addWidget(concToolbar, 1);
  lblRowTotal = new QLabel(this);
  lblRowTotal->setObjectName(QStringLiteral("lblRowTotal"));
  top->addWidget(lblRowTotal);
  layout->addLayout(top);

  // The parameters float over the window, centred, rather than taking a
  // share of its height: below a finished build's progress and statistics
  // a share leaves them too little room to be read or used.
  buildParameterFrame();
  buildProgressFrame();
  layout->addWidget(Frame3);
  Frame1 = new QGroupBox(this);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  auto *listLayout = new QVBoxLayout(Frame1);
  model = new ConcordanceModel(list_, this);
  ConcordListView = new QTableView(Frame1);
  ConcordListView->setObjectName(QStringLiteral("ConcordListView"));
  ConcordListView->setModel(model);
  ConcordListView->setSelectionBehavior(QAbstractItemView::SelectRows);
  ConcordListView->setSelectionMode(QAbstractItemView::SingleSelection);
  ConcordListView->verticalHeader()->hide();
  ConcordListView->verticalHeader()->setDefaultSectionSize(ConcordListView->fontMetrics().height() + 4);
  ConcordListView->setWordWrap(false);
  ConcordListView->horizontalHeader()->setSectionsClickable(true);
  ConcordListView->setItemDelegateForColumn(LeftFlank, new LeftElidingDelegate(ConcordListView));
  ConcordListView->installEventFilter(this);
  ConcordListView->viewport()->installEventFilter(this);
  listLayout->addWidget(ConcordListView);
  layout->addWidget(Frame1, 1);
  buildStatisticsFrame();
  layout->addWidget(frameStats, 1);
  buildSavingFrame();
  connect(ConcordListView->horizontalHeader(), &QHeaderView::sectionClicked, this,
          [this](int c) { sortByColumn(c); });
  connect(ConcordListView, &QTableView::doubleClicked, this, [this] { ShowWordInText(); });
  applyListFont();
  SharedWindowKeys::install(this);
  // Installed after the shared keys so that it sees Esc first: during a
  // build Esc stops it rather than trying to close the window.
  qApp->installEventFilter(this);
  // At least 9,400 x 7,128 twips.
  setMinimumSize(627, 475);
  placeFromSettings(this, window_.settings, kConcordPlace);

  CorpusSettings &s = window_.settings;
  optScope[std::clamp<qint64>(s.number(cc_line::Scope), 0, 4)]->setChecked(true);
  chkUseInput->setChecked(s.number(cc_line::UseInputList) == 1);
  chkIgnoreNumerals->setChecked(s.number(cc_line::IgnoreNumerals) == 1);
  const qint64 context = s.number(cc_line::ContextSize);
  txtContextSize->setText(QString::number(context == 0 ? 40 : context));
  SetConcordanceColumns();
  if (s.number(line::UseStopWordList) == 1)
    if (SearchState *state = searchState(window_)) loadStopWordList(s, state->stopWords);
  if (s.number(cc_line::UseInputList) == 1) {
    s.set(line::UseStopWordList, 0);
    LoadInputWordList();
  }
  showStopWordState();
}

void frmConcord::open(CorpusMainWindow &window) {
  frmConcord w(window, &window);
  runModal(w);
}

QString frmConcord::commentIndicator() const {
  const QString ci = window_.settings.text(wl_line::CommentIndicator);
  return ci.isEmpty() ? QStringLiteral(";") : ci;
}

void frmConcord::runProgramCommand(const QString &id) { runListWindowCommand(id); }

QString frmConcord::chooseFile(int mode, bool saving, const QString &proposed) {
  return chooseListFile(window_, mode, saving, proposed, this);
}

QAction *frmConcord::menuAction(const QString &caption) const { return menuActionOf(menuBar, caption); }

int frmConcord::selectedRow() const {
  const QModelIndex i = ConcordListView->currentIndex();
  return i.isValid() ? i.row() : -1;
}

void frmConcord::selectRow(int row) {
  if (row < 0 || row >= list_.rowCount()) return;
  ConcordListView->selectRow(row);
  ConcordListView->setCurrentIndex(model->index(row, 0));
  ConcordListView->scrollTo(model->index(row, 0));
}

void frmConcord::buildMenus() {
  menuBar = new QMenuBar(this);
  menuBar->setObjectName(QStringLiteral("menuBar"));
  menuBar->setFont(menuFontOf(window_.settings, menuBar->font()));
  auto item = [this](QMenu *menu, const char *caption, const char *key, std::function<void()> run) {
    return addListMenuItem(menu, this, nullptr, caption, key, std::move(run));
  };
  const auto program = [this](const char *id) { return [this, id] { runProgramCommand(QString::fromLatin1(id)); }; };
  QMenu *file = menuBar->addMenu(QStringLiteral("&File"));
  item(file, "&Open word list from disk", "Ctrl+O", [this] { LoadList(); });
  item(file, "&Directory lister", "F2", program("DirectoryLister"));
  item(file, "&Save word list as text/HTML", "Ctrl+S", [this] { SaveConcordance(false); });
  item(file, "Export &returns to Excel", "Ctrl+Shift+F5", [this] { ExportToSpreadsheet(); });
  item(file, "E&xit this level", "Ctrl+Q", [this] {
    if (!running()) close();
  });
  QMenu *action = menuBar->addMenu(QStringLiteral("&Action"));
  item(action, "&Make concordance", "F12", [this] { MakeConcordance(); });
  item(action, "Show s&tatistics", "Ctrl+Shift+F12", [this] {
    if (!running()) ShowConcordanceStatistics();
  });
  item(action, "&Rows in grid", "Ctrl+R", [this] { RowsInGrid(); });
  item(action, "Check &all rows", "Ctrl+A", [this] { CheckAllRows(true); });
  item(action, "&Uncheck all rows", "Ctrl+U", [this] { CheckAllRows(false); });
  item(action, "&Delete rows", "Del", [this] { DeleteRows(); });
  item(action, "Copy list to clip&board", "Ctrl+L", [this] { SaveConcordance(true); });
  item(action, "Clea&r current list", "Shift+Del", [this] { ClearList(); });
  item(action, "Show &word in text", "Ctrl+W", [this] { ShowWordInText(); });
  item(action, "&Find string in Word field", "Ctrl+F", [this] { FindStringInWord(); });
  item(action, "&Goto storage area", "Ctrl+G", program("StorageArea"));
  QMenu *settings = menuBar->addMenu(QStringLiteral("S&ettings"));
  item(settings, "&Stop word list", "", [this] {
    openStopWords(window_, this);
    showStopWordState();
  });
  item(settings, "&Display and retrieval", "F8", program("Settings"));
  item(settings, "Delimiters, &punctuation", "Ctrl+F9", [this] { openDelimiters(window_, this); });
  item(settings, "&Font for display", "", [this] { FontForList(); });
  item(settings, "&Markup codes", "Ctrl+F6", [this] { openMarkupCodes(window_, this); });
  QMenu *display = menuBar->addMenu(QStringLiteral("&Display"));
  item(display, "Resize to &right    ( Ctrl-Alt-R )", "Ctrl+Alt+R", [this] { DockFormRightOfMain(&window_, this, 1); });
  item(display, "Resize to &left    ( Ctrl-Alt-L )", "Ctrl+Alt+L", [this] { DockFormLeftOfMain(&window_, this, 1); });
  item(display, "&Centre screen", "", [this] { CentreOnScreen(); });
  item(display, "Show wallpaper", "F7", program("ShowWallpaper"));
  item(display, "&Context-sensitive help", "Shift+F1", [] { showProgramPage(contextHelpPage(), kConcordanceHelpAnchor); });
  item(display, "Full &help text", "F1", program("ContextHelp"));
  addListMiscellaneousMenu(menuBar, this, "Load file &manager", "Ctrl+M", "&Miscelleneous");
}

void frmConcord::buildToolbar() {
  concToolbar = listToolBar(this, menuBar,
                            {{"btnLoadList", "&Open word list from disk"},
                             {"btnSaveList", "&Save word list as text/HTML"},
                             {"btnSaveToExcel", "Export &returns to Excel"},
                             {"btnBuildList", "&Make concordance"},
                             {"btnShowStats", "Show s&tatistics"},
                             {"cmdGotoText", "Show &word in text"},
                             {"cmdFind", "&Find string in Word field"},
                             {"btnCopyToClip", "Copy list to clip&board"},
                             {"btnCumCLip", "&Goto storage area"},
                             {"btnFields", "Delimiters, &punctuation"},
                             {"btnMarkup", "&Markup codes"},
                             {"cmdCentreOnScreen", "&Centre screen"},
                             {"btnQuickHelp", "&Context-sensitive help"},
                             {"btnHelp", "Full &help text"},
                             {"btnTextEditor", "Open internal text &editor"}});
  concToolbar->setObjectName(QStringLiteral("concToolbar"));
  // The exit button closes at once (the menu refuses during a build).
  if (const QAction *exit = menuAction(QStringLiteral("E&xit this level"))) {
    QAction *button = concToolbar->addAction(exit->text());
    connect(button, &QAction::triggered, this, &QDialog::close);
    if (QWidget *w = concToolbar->widgetForAction(button)) w->setObjectName(QStringLiteral("btnExit"));
  }
}

void frmConcord::buildParameterFrame() {
  frameParameters = new QGroupBox(QStringLiteral("Parameters"), this);
  frameParameters->setObjectName(QStringLiteral("frameParameters"));
  frameParameters->setAutoFillBackground(true);
  markAsOverlay(frameParameters);
  auto *grid = new QGridLayout(frameParameters);
  auto *left = new QVBoxLayout;
  auto *contextRow = new QHBoxLayout;
  contextRow->addWidget(new QLabel(QStringLiteral("Context size"), frameParameters));
  txtContextSize = new QLineEdit(frameParameters);
  txtContextSize->setObjectName(QStringLiteral("txtContextSize"));
  txtContextSize->setMaximumWidth(80);
  contextRow->addWidget(txtContextSize);
  contextRow->addStretch(1);
  left->addLayout(contextRow);
  static const char *const kNames[5] = {"optOnlyCurrentText", "optOnlyBranch", "optFromFirst", "optFromHereToEnd",
                                        "optCheckedFiles"};
  static const char *const kCaptions[5] = {"Just current text", "Branch only", "From first file", "From here to end",
                                           "Checked files"};
  for (int i = 0; i < 5; ++i) {
    optScope[i] = new QRadioButton(QString::fromLatin1(kCaptions[i]), frameParameters);
    optScope[i]->setObjectName(QString::fromLatin1(kNames[i]));
    left->addWidget(optScope[i]);
  }
  grid->addLayout(left, 0, 0);
  auto *middle = new QVBoxLayout;
  chkIgnoreNumerals = new QCheckBox(QStringLiteral("Ignore numerals"), frameParameters);
  chkIgnoreNumerals->setObjectName(QStringLiteral("chkIgnoreNumerals"));
  cmdGetStopList = new QPushButton(QStringLiteral("Get stop word list"), frameParameters);
  cmdGetStopList->setObjectName(QStringLiteral("cmdGetStopList"));
  lblUseStopWordList = new QLabel(frameParameters);
  lblUseStopWordList->setObjectName(QStringLiteral("lblUseStopWordList"));
  cmdGotoMarkup = new QPushButton(QStringLiteral("&Markup codes"), frameParameters);
  cmdGotoMarkup->setObjectName(QStringLiteral("cmdGotoMarkup"));
  chkUseInput = new QCheckBox(QStringLiteral("Use input word list"), frameParameters);
  chkUseInput->setObjectName(QStringLiteral("chkUseInput"));
  middle->addWidget(chkIgnoreNumerals);
  auto *stopRow = new QHBoxLayout;
  stopRow->addWidget(cmdGetStopList);
  stopRow->addWidget(lblUseStopWordList);
  middle->addLayout(stopRow);
  middle->addWidget(cmdGotoMarkup);
  middle->addWidget(chkUseInput);
  middle->addStretch(1);
  grid->addLayout(middle, 0, 1);
  auto *input = new QVBoxLayout;
  InputWordList = new QListWidget(frameParameters);
  InputWordList->setObjectName(QStringLiteral("InputWordList"));
  input->addWidget(InputWordList);
  auto *inputButtons = new QHBoxLayout;
  cmdLoadWordList = new QPushButton(QStringLiteral("Load"), frameParameters);
  cmdLoadWordList->setObjectName(QStringLiteral("cmdLoadWordList"));
  cmdEditThisWordList = new QPushButton(QStringLiteral("Edit"), frameParameters);
  cmdEditThisWordList->setObjectName(QStringLiteral("cmdEditThisWordList"));
  cmdCopyFromClipboard = new QPushButton(QStringLiteral("Copy from clipboard"), frameParameters);
  cmdCopyFromClipboard->setObjectName(QStringLiteral("cmdCopyFromClipboard"));
  for (QPushButton *b : {cmdLoadWordList, cmdEditThisWordList, cmdCopyFromClipboard}) inputButtons->addWidget(b);
  input->addLayout(inputButtons);
  grid->addLayout(input, 0, 2);
  auto *buttons = new QHBoxLayout;
  cmdAccept = new QPushButton(QStringLiteral("&Proceed"), frameParameters);
  cmdAccept->setObjectName(QStringLiteral("cmdAccept"));
  cmdCancelOp = new QPushButton(QStringLiteral("C&lose"), frameParameters);
  cmdCancelOp->setObjectName(QStringLiteral("cmdCancelOp"));
  cmdHelp = new QPushButton(QStringLiteral("Help"), frameParameters);
  cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
  buttons->addStretch(1);
  for (QPushButton *b : {cmdAccept, cmdCancelOp, cmdHelp}) {
    b->setAutoDefault(false);
    buttons->addWidget(b);
  }
  grid->addLayout(buttons, 1, 0, 1, 3);
  frameParameters->hide();

  CorpusSettings &s = window_.settings;
  connect(chkIgnoreNumerals, &QCheckBox::clicked, this, [this, &s](bool on) {
    if (running()) {
      chkIgnoreNumerals->setChecked(!on);
      return;
    }
    s.set(cc_line::IgnoreNumerals, on ? 1 : 0);
  });
  connect(chkUseInput, &QCheckBox::clicked, this, [this](bool on) {
    if (running()) {
      chkUseInput->setChecked(!on);
      return;
    }
    setInputInUse(on);
  });
  connect(cmdGetStopList, &QPushButton::clicked, this, [this, &s] {
    openStopWords(window_, this);
    if (s.number(line::UseStopWordList) == 1 && s.number(cc_line::UseInputList) == 1) {
      msgBox(QStringLiteral("Stop list not allowed with an input word list."), mb::OkOnly | mb::Information,
             QString(), this);
      s.set(line::UseStopWordList, 0);
    }
    showStopWordState();
  });
  connect(cmdGotoMarkup, &QPushButton::clicked, this, [this] { openMarkupCodes(window_, this); });
  connect(cmdLoadWordList, &QPushButton::clicked, this, [this, &s] {
    if (running()) return;
    const QString path = chooseFile(kFileModeOpenList, false, QString());
    if (path.isEmpty()) return;
    s.set(wl_line::InputWordListPath, path);
    LoadInputWordList();
  });
  connect(cmdEditThisWordList, &QPushButton::clicked, this, [this, &s] {
    const std::optional<QString> saved =
        frmSnapEdit::edit(s.text(wl_line::InputWordListPath), window_.fileDialog, s, this);
    if (!saved) return;
    s.set(wl_line::InputWordListPath, *saved);
    LoadInputWordList();
  });
  connect(cmdCopyFromClipboard, &QPushButton::clicked, this, &frmConcord::CopyInputFromClipboard);
  connect(cmdAccept, &QPushButton::clicked, this, &frmConcord::Proceed);
  connect(cmdCancelOp, &QPushButton::clicked, frameParameters, &QWidget::hide);
  connect(cmdHelp, &QPushButton::clicked, this, [] { showProgramPage(contextHelpPage(), kConcordanceHelpAnchor); });
}

void frmConcord::buildProgressFrame() {
  Frame3 = new QFrame(this);
  Frame3->setObjectName(QStringLiteral("Frame3"));
  Frame3->setFrameShape(QFrame::Box);
  auto *grid = new QGridLayout(Frame3);
  grid->addWidget(new QLabel(QStringLiteral("  Generating concordance  "), Frame3), 0, 0, 1, 2);
  const auto row = [this, grid](int r, const QString &caption, const char *name, QLabel **captionLabel = nullptr) {
    auto *c = new QLabel(caption, Frame3);
    auto *v = new QLabel(Frame3);
    v->setObjectName(QString::fromLatin1(name));
    v->setMinimumWidth(120);
    grid->addWidget(c, r, 0);
    grid->addWidget(v, r, 1);
    if (captionLabel) *captionLabel = c;
    return v;
  };
  lblNumberOfFile = row(1, QStringLiteral("Current file number"), "lblNumberOfFile");
  Label9 = row(2, QStringLiteral("Current file name"), "Label9");
  Label10 = row(3, QStringLiteral("File length"), "Label10");
  lblTotalThisFile = row(4, QStringLiteral("Words in current file"), "lblTotalThisFile", &captionThisFile);
  lblTotalAllFiles = row(5, QStringLiteral("Word total so far"), "lblTotalAllFiles");
  lblUniqueTotal = row(6, QStringLiteral("Unique words total"), "lblUniqueTotal", &captionUnique);
  lblCollectingWords = row(7, QString(), "lblCollectingWords");
  captionUnique->hide();
  lblUniqueTotal->hide();
  ProgressBar1 = new QProgressBar(Frame3);
  ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
  ProgressBar1->setTextVisible(false);
  grid->addWidget(ProgressBar1, 8, 0, 1, 2);
  cmdStop = new QPushButton(QStringLiteral("&Stop (click or press Esc)"), Frame3);
  cmdStop->setObjectName(QStringLiteral("cmdStop"));
  cmdStop->setAutoDefault(false);
  cmdStop->hide();
  grid->addWidget(cmdStop, 9, 0, 1, 2);
  Frame3->hide();
  connect(cmdStop, &QPushButton::clicked, this, &frmConcord::stop);
}

void frmConcord::buildSavingFrame() {
  // Floats over the list while a list is written out.
  frameRunningCount = new QGroupBox(QStringLiteral(" Saving concordance "), this);
  frameRunningCount->setObjectName(QStringLiteral("frameRunningCount"));
  frameRunningCount->setAutoFillBackground(true);
  auto *grid = new QGridLayout(frameRunningCount);
  lblTotalCount = new QLabel(frameRunningCount);
  lblTotalCount->setObjectName(QStringLiteral("lblTotalCount"));
  lblCurrentCount = new QLabel(frameRunningCount);
  lblCurrentCount->setObjectName(QStringLiteral("lblCurrentCount"));
  for (QLabel *l : {lblTotalCount, lblCurrentCount}) l->setMinimumWidth(100);
  grid->addWidget(new QLabel(QStringLiteral("Total"), frameRunningCount), 0, 0);
  grid->addWidget(lblTotalCount, 0, 1);
  grid->addWidget(new QLabel(QStringLiteral("Current"), frameRunningCount), 1, 0);
  grid->addWidget(lblCurrentCount, 1, 1);
  frameRunningCount->hide();
}

void frmConcord::buildStatisticsFrame() {
  const ClipFrame stats = makeStatisticsFrame(this);
  frameStats = stats.frame;
  txtStats = stats.text;
  cmdPutStatsInClip = stats.put;
  cmdStatsClose = stats.close;
  connect(cmdPutStatsInClip, &QPushButton::clicked, this, [this] { putTextOnClipboard(txtStats->toPlainText()); });
  connect(cmdStatsClose, &QPushButton::clicked, this, &frmConcord::closeStatistics);
}

void frmConcord::SetConcordanceColumns() {
  // Once the layout has given the list its width as well.
  QTimer::singleShot(0, this, [this] {
    const int w = ConcordListView->viewport()->width();
    for (int c = 0; c < 6; ++c) ConcordListView->setColumnWidth(c, w * kColumnShares[c] / 26);
  });
  const int w = ConcordListView->viewport()->width();
  for (int c = 0; c < 6; ++c) ConcordListView->setColumnWidth(c, w * kColumnShares[c] / 26);
}

void frmConcord::resizeEvent(QResizeEvent *event) {
  QDialog::resizeEvent(event);
  SetConcordanceColumns();
  if (frameParameters->isVisible()) placeParameterFrame();
}

void frmConcord::applyListFont() {
  const CorpusSettings &s = window_.settings;
  // The concordance keeps no bold setting: the list stays as bold as it is.
  const QFont font = settingsFont(s, cc_line::ListFontName, cc_line::ListFontSize, kNoSettingsLine, ConcordListView->font());
  ConcordListView->setFont(font);
  ConcordListView->verticalHeader()->setDefaultSectionSize(QFontMetrics(font).height() + 4);
}

void frmConcord::showStopWordState() {
  lblUseStopWordList->setText(window_.settings.number(line::UseStopWordList) == 1 ? QStringLiteral("YES")
                                                                                 : QStringLiteral("NO"));
}

void frmConcord::setInputInUse(bool on) {
  CorpusSettings &s = window_.settings;
  s.set(cc_line::UseInputList, on ? 1 : 0);
  chkUseInput->setChecked(on);
  // The input list and the stop list exclude each other.
  if (on) s.set(line::UseStopWordList, 0);
  showStopWordState();
}

void frmConcord::LoadInputWordList() {
  if (running()) return;
  const QString path = window_.settings.text(wl_line::InputWordListPath);
  if (path.isEmpty() || !QFileInfo::exists(path)) return;
  if (refusedOnCdRom(path)) return;
  // One that is no list of lines (a file holding NUL bytes, a pipe, a
  // "Unicode" list cut inside a character) leaves the list as it was: its
  // bytes would become entries that match nothing.  The box says why.
  const InputListRead read = readInputList(path, commentIndicator(), ListLineRule::SkipBlank, kInputEntryLength);
  if (!read.ok) {
    msgBox(QStringLiteral("The input word list could not be read:") + kConcCrLf + kConcCrLf + path + kConcCrLf + kConcCrLf +
               read.why,
           mb::OkOnly | mb::Exclamation, QString(), this);
    return;
  }
  InputWordList->clear();
  InputWordList->addItems(read.items);
}

void frmConcord::CopyInputFromClipboard() {
  const std::optional<QString> text = frmShowClipboard::ask(this);
  if (!text) return;
  InputWordList->clear();
  InputWordList->addItems(itemsFromClipboardText(*text, kInputEntryLength, true));
  setInputInUse(true);
}

// ---- the build

void frmConcord::MakeConcordance() {
  if (running()) {
    stop();
    return;
  }
  showStopWordState();
  frameParameters->show();
  placeParameterFrame();
  frameParameters->raise();
}

void frmConcord::placeParameterFrame() {
  // As large as it asks for, within the window less a margin, centred.
  const QRect inner = rect().adjusted(8, 8, -8, -8);
  const QSize size = frameParameters->sizeHint().boundedTo(inner.size());
  frameParameters->resize(size);
  frameParameters->move(inner.left() + (inner.width() - size.width()) / 2,
                        inner.top() + (inner.height() - size.height()) / 2);
}

void frmConcord::Proceed() {
  frameParameters->hide();
  SetConcordanceColumns();
  Frame3->show();
  QApplication::processEvents();
  BuildConcordance();
}

ConcordanceOptions frmConcord::optionsFromSettings() {
  CorpusSettings &s = window_.settings;
  ConcordanceOptions o;
  int scope = 3;
  static const int kOrder[5] = {2, 1, 0, 4, 3};
  for (int k : kOrder)
    if (optScope[k]->isChecked()) {
      scope = k;
      break;
    }
  o.scope = scope;
  s.set(cc_line::Scope, scope);
  o.contextSize = contextSizeOfText(txtContextSize->text());
  s.set(cc_line::ContextSize, o.contextSize);
  o.useInputWordList = s.number(cc_line::UseInputList) == 1;
  for (int i = 0; i < InputWordList->count(); ++i) o.inputWords << InputWordList->item(i)->text();
  o.ignoreNumerals = chkIgnoreNumerals->isChecked();
  s.set(cc_line::IgnoreNumerals, o.ignoreNumerals ? 1 : 0);
  o.removePunctuation = s.number(cc_line::RemovePunctuation) == 1;
  o.punctuationToSpaces = s.text(line::PunctuationToSpaces);
  o.punctuationToUnderscores = s.text(line::PunctuationToUnderscores);
  if (SearchState *state = searchState(window_)) {
    o.delimiters = state->parameters.delimiterSettings();
    o.comments = state->comments;
    o.useStopWordList = s.number(line::UseStopWordList) == 1;
    o.stopWords = &state->stopWords;
  }
  return o;
}

void frmConcord::BuildConcordance() {
  if (running()) return;
  ConcordanceOptions o = optionsFromSettings();
  const SearchCorpus corpus = searchCorpusOf(window_);
  QPointer<frmConcord> self(this);
  model->reset();
  ConcordListView->hide();
  frameStats->hide();
  for (QLabel *l : {lblNumberOfFile, Label9, Label10, lblTotalThisFile, lblTotalAllFiles, lblCollectingWords})
    l->clear();
  captionThisFile->show();
  lblTotalThisFile->show();
  captionUnique->hide();
  lblUniqueTotal->hide();
  ProgressBar1->setValue(0);
  clearStopRequest();
  const QString scopeText = wordListScopeText(o.scope);
  o.textStarted = [this, scopeText](int k, int count, int node, const QString &fileName, qint64 bytes) {
    if (window_.NodeTable_.valid(node)) {
      selectNodeInViews(window_, node);
      window_.showNodeFile(node);
    }
    Label9->setText(fileName);
    Label10->setText(groupedNumber(bytes));
    ProgressBar1->setRange(0, std::max(1, count));
    ProgressBar1->setValue(std::min(k, ProgressBar1->maximum()));
    lblNumberOfFile->setText(QString::number(k) + QStringLiteral(" of ") + QString::number(count) + scopeText);
  };
  o.textCounted = [this](qint64 words, qint64 total) {
    lblTotalThisFile->setText(figure(words));
    lblTotalAllFiles->setText(figure(total));
    // The words scanned in the text (its scan runs ahead on a worker).
    lblCollectingWords->setText(figure(words));
  };
  o.noMarkupCodes = [this] {
    warnNoMarkupCodes();
    openMarkupCodes(window_, this);
  };
  o.limitReached = [this] {
    msgBox(QStringLiteral("Limit of ") + QString::number(kConcordanceRowLimit) +
               QStringLiteral(" items for output list has been reached !") + kConcCrLf,
           mb::OkOnly | mb::Critical, QString(), this);
  };
  Frame3->show();
  cmdStop->show();
  cmdStop->setFocus();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  ConcordanceOutcome out = [&] {
    const SearchInProgress searching;
    return build_.run(corpus, o, list_);
  }();
  QApplication::restoreOverrideCursor();
  if (!self) return;
  cmdStop->hide();
  lblCollectingWords->clear();
  outcome_ = std::move(out);
  model->reset();
  ConcordListView->show();
  SetConcordanceColumns();
  if (!outcome_.started) {
    Frame3->hide();
    return;
  }
  if (outcome_.stopped) {
    // The lines found so far stay: the caption counts them, not those of
    // an earlier list.
    setWindowTitle(GridRowsCaption());
    InterruptKind() = 3;
    showInterruptNotice(this);
    clearStopRequest();
    return;
  }
  // The program's time of the last completed build, which a stopped one leaves.
  ElapsedSeconds() = outcome_.elapsedSeconds;
  Frame1->setTitle(QStringLiteral(" Click on column to sort; double click to show context of any word "));
  if (list_.rowCount() >= 2) selectRow(0);
  if (window_.NodeTable_.valid(outcome_.startNode)) {
    selectNodeInViews(window_, outcome_.startNode);
    window_.showNodeFile(outcome_.startNode);
  }
  setWindowTitle(GridRowsCaption());
  lblTotalAllFiles->setText(figure(outcome_.lines));
  lblRowTotal->setText(figure(outcome_.lines));
  ShowConcordanceStatistics();
}

void frmConcord::stop() {
  // Only asks the build to stop; the build clears OperationRunning itself
  // once it has ended.
  SetEscapePressed();
  build_.requestStop();
}

QString frmConcord::GridRowsCaption() const {
  return QStringLiteral(" [ grid rows: ") + figure(list_.rowCount()) + QStringLiteral(" ]");
}

void frmConcord::ShowConcordanceStatistics() {
  if (running()) return;
  QStringList words;
  for (int i = 0; i < InputWordList->count(); ++i) words << InputWordList->item(i)->text();
  txtStats->setPlainText(
      concordanceStatisticsText(outcome_, window_.settings.number(cc_line::UseInputList) == 1, words));
  frameStats->show();
  frameStats->raise();
}

void frmConcord::closeStatistics() {
  captionThisFile->show();
  lblTotalThisFile->show();
  captionUnique->hide();
  lblUniqueTotal->hide();
  for (QLabel *l : {lblNumberOfFile, Label9, Label10, lblTotalThisFile, lblTotalAllFiles, lblUniqueTotal}) l->clear();
  frameStats->hide();
  Frame3->hide();
  SetConcordanceColumns();
  ConcordListView->setFocus();
}

// ---- the list commands

void frmConcord::listChanged() {
  model->reset();
  setWindowTitle(GridRowsCaption());
}

void frmConcord::sortByColumn(int column) {
  if (running() || list_.rowCount() == 0) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool descending = sortDescendingNext_;
  sortDescendingNext_ = !sortDescendingNext_;
  sortColumn_ = column;
  list_.sort(column, descending);
  model->reset();
  QApplication::restoreOverrideCursor();
  selectRow(0);
  ConcordListView->setFocus();
}

void frmConcord::CheckAllRows(bool check) {
  if (running()) return;
  ConcordListView->setFocus();
  list_.setAllChecked(check);
  model->rowsChanged();
}

void frmConcord::DeleteRows() {
  if (running()) return;
  int first = -1;
  const int removed = list_.removeChecked(&first);
  if (removed == 0) return;
  outcome_.lines = std::max<qint64>(0, outcome_.lines - removed);
  const int above = std::max(0, first - 1);
  list_.setChecked(above, true);
  listChanged();
  selectRow(std::min(above, list_.rowCount() - 1));
  ConcordListView->setFocus();
}

void frmConcord::ClearList() {
  if (running() || list_.rowCount() == 0) return;
  if (msgBox(QStringLiteral("Clear current list?"), mb::YesNo | mb::Question | mb::DefaultButton2, QString(), this) !=
      mb::Yes)
    return;
  list_.clear();
  listChanged();
}

void frmConcord::RowsInGrid() {
  msgBox(QStringLiteral("No. of rows in grid: ") + figure(list_.rowCount()) + QStringLiteral("\t") + kConcCrLf +
             kConcCrLf + QStringLiteral("Selected rows: ") + figure(list_.checkedCount()) + kConcCrLf,
         mb::OkOnly | mb::Information, QString(), this);
}

void frmConcord::FindStringInWord() {
  if (running()) return;
  const int rows = list_.rowCount();
  if (rows == 0) {
    msgBox(QStringLiteral("No returns present."), mb::OkOnly | mb::Information, QString(), this);
    return;
  }
  const int selected = selectedRow();
  if (selected == rows - 1) {
    msgBox(QStringLiteral("Move to beginning of list for search."), mb::OkOnly | mb::Information, QString(), this);
    return;
  }
  Host &host = Host::current();
  host.DialogResult = 0;
  frmFindStingInList::showModal(this, QStringLiteral("Find file in list"));
  if (host.DialogResult != 1) return;
  const QString text = host.value(QStringLiteral("ListSearchText")).toString();
  // From the row after the selected one, so a repeat finds the next row.
  const int found = list_.findInWord(text, selected);
  ConcordListView->clearSelection();
  if (found < 0)
    msgBox(QStringLiteral("No (further) find for:") + kConcCrLf + kConcCrLf + u'"' + text + u'"',
           mb::OkOnly | mb::Information, QString(), this);
  else
    selectRow(found);
  ConcordListView->setFocus();
}

void frmConcord::ShowWordInText() {
  const int row = selectedRow();
  if (row < 0) return;
  const QString word = list_.cell(row, Word);
  ContextRequest request;
  request.filePath = contextFilePath(window_, list_.cell(row, FileName));
  // A location that is no number, or past the text's end, selects nothing.
  request.position = list_.position(row).value_or(-1);
  request.length = int(word.size());
  request.currentString = word;
  frmClusterContext::open(window_, request, this);
}

void frmConcord::FontForList() {
  CorpusSettings &s = window_.settings;
  const FontSetting current{s.text(cc_line::ListFontName), int(s.number(cc_line::ListFontSize)), false};
  if (const auto chosen = ChooseFontSetting(this, current); chosen && !chosen->name.isEmpty()) {
    s.set(cc_line::ListFontName, chosen->name);
    s.set(cc_line::ListFontSize, chosen->size);
    applyListFont();
  }
}

void frmConcord::CentreOnScreen() {
  if (isMaximized()) showNormal();
  const QRect main = window_.geometry();
  resize(main.width() * 95 / 100, main.height() * 95 / 100);
  move(main.left() + (main.width() - width()) / 2, main.top() + (main.height() - height()) / 2);
}

// ---- outputs

void frmConcord::SaveConcordance(bool toClipboard) {
  if (running()) return;
  CorpusSettings &s = window_.settings;
  ConcordanceOutputChoice choice;
  choice.findDelimiterLeft = s.text(line::FindDelimiterLeft);
  choice.findDelimiterRight = s.text(line::FindDelimiterRight);
  if (!frmConcordSave::ask(s, choice, this)) return;
  const QString ci = commentIndicator();
  // The counter of the text layout: repainted, not yielded to, so that no
  // command can change the list while it is written out.
  const auto counted = [this] {
    return [this](int handled) {
      lblCurrentCount->setText(figure(handled));
      lblCurrentCount->repaint();
    };
  };
  if (toClipboard) {
    showSavingFrame();
    const QString text = concordanceText(list_, choice, ci, false, outcome_.lines, nullptr, counted());
    frameRunningCount->hide();
    putTextOnClipboard(text);
    return;
  }
  const bool html = s.number(cc_line::HtmlOutput) == 1;
  const QString extension = html ? QStringLiteral("html") : QStringLiteral("lst");
  QString proposed = QFileInfo(QString(s.text(cc_line::OutputFileName)).replace(u'\\', u'/')).fileName();
  if (proposed.isEmpty()) proposed = QStringLiteral("Concordance.") + extension;
  if (const qsizetype dot = proposed.lastIndexOf(u'.'); dot >= 0) proposed = proposed.left(dot + 1) + extension;
  const QString path = chooseFile(html ? kFileModeHtml : kFileModeOpenList, true, proposed);
  if (path.isEmpty()) return;
  s.set(cc_line::OutputFileName, path);
  if (!html) showSavingFrame();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const QString text = html ? concordanceHtml(list_, choice, outcome_.lines)
                            : concordanceText(list_, choice, ci, true, outcome_.lines, nullptr, counted());
  QString error;
  // A page is one encoding throughout, which a browser reads whole: ANSI,
  // or UTF-8 with its mark where a character lies beyond ANSI.
  const bool written = writeListOutput(window_, path, html ? keptWhole(text, true) : listFileBytes(text), &error);
  QApplication::restoreOverrideCursor();
  // Hidden once the file is told about (or its failure).
  const struct HideSaving {
    QWidget *frame;
    ~HideSaving() { frame->hide(); }
  } hideSaving{frameRunningCount};
  if (!written) {
    ReportSaveDeleteFailure(path, false, error);
    return;
  }
  if (html) {
    if (msgBox(QStringLiteral("HTML file created:") + kConcCrLf + kConcCrLf + u'"' + path + u'"' + kConcCrLf +
                   kConcCrLf + QStringLiteral("View with supplied browser?"),
               mb::YesNo | mb::Question, QString(), this) == mb::Yes)
      runSiblingProgram(QStringLiteral("VH_Roamer"), path);
  } else if (msgBox(QStringLiteral("Text file created: ") + kConcCrLf + kConcCrLf + u'"' + path + u'"' + kConcCrLf +
                        kConcCrLf + QStringLiteral("View with internal text editor?"),
                    mb::YesNo | mb::Question, QString(), this) == mb::Yes) {
    showInternalEditor(window_, path);
  }
}

void frmConcord::showSavingFrame() {
  lblTotalCount->setText(figure(list_.rowCount()));
  lblCurrentCount->clear();
  frameRunningCount->adjustSize();
  frameRunningCount->move((width() - frameRunningCount->width()) / 2, (height() - frameRunningCount->height()) / 2);
  frameRunningCount->show();
  frameRunningCount->raise();
  frameRunningCount->repaint();
}

void frmConcord::LoadList() {
  if (running()) return;
  QString question = QStringLiteral("This command will load a list from disk which must have been generated with") +
                     QStringLiteral(" the Concordance function.") + kConcCrLf + kConcCrLf;
  if (list_.rowCount() > 0)
    question += QStringLiteral("To save the current list before proceeding choose \"No\" and continue later.") +
                kConcCrLf + kConcCrLf;
  question += QStringLiteral("Do you wish to load an existing list now?");
  CorpusSettings &s = window_.settings;
  if (msgBox(question, mb::YesNo | mb::Question, QString(), this) != mb::Yes) return;
  const QString folder = s.text(wl_line::WordListFolder);
  if (!folder.isEmpty() && QFileInfo(folder).isDir()) window_.fileDialog.FileDialogStartFolder = folder;
  const QString path = chooseFile(kFileModeOpenList, false, QString());
  if (!path.isEmpty() && QFileInfo::exists(path)) {
    if (const std::optional<QByteArray> bytes = readListToLoad(path)) {
      QString text;
      for (const QString &line : splitListLines(*bytes)) text += line + u'\n';
      const LoadedConcordance loaded = readConcordanceText(text, commentIndicator());
      list_.clear();
      for (const QStringList &row : loaded.rows) list_.addLoadedRow(row);
      model->reset();
      SetConcordanceColumns();
      s.set(wl_line::WordListFolder, QFileInfo(path).absolutePath());
      if (list_.rowCount() > 0) selectRow(0);
      if (const QString note = concordanceLoadNote(loaded); !note.isEmpty())
        msgBox(note, mb::OkOnly | mb::Information, QString(), this);
    }
  }
  setWindowTitle(GridRowsCaption());
}

void frmConcord::ExportToSpreadsheet() {
  if (running()) return;
  CorpusSettings &s = window_.settings;
  // The rows the grid holds now: deletions, clearing and a reload change
  // them after the build that set the toolbar's figure.
  msgBox(QStringLiteral("There are [ ") + figure(list_.rowCount()) + QStringLiteral(" ] rows in this grid.") +
             kConcCrLf + kConcCrLf +
             QStringLiteral("It is recommended to export only a selection to Excel. Specify this on the next screen."),
         mb::OkOnly, QString(), this);
  AskExcelState &state = askExcelState();
  if (!frmAskExcel::ask(state, s, excel_kind::Concordance, this)) return;
  ConcordanceXlsxChoice choice;
  for (int c = 0; c < 6; ++c) choice.columns[c] = c >= state.ExcelColumnChosen.size() || state.ExcelColumnChosen[c] == 1;
  choice.onlySelectedRows = s.number(cc_line::ExcelOnlySelectedRows) == 1;
  choice.removeDelimiters = s.number(cc_line::RemoveFindDelimiters) == 1;
  choice.highlightWord = s.number(cc_line::KeywordHighlighting) == 1;
  choice.findDelimiterLeft = s.text(line::FindDelimiterLeft);
  choice.findDelimiterRight = s.text(line::FindDelimiterRight);
  if (const QString why = corpusFileReplacedBy(window_, xlsxFileName(state.ExcelFilePath)); !why.isEmpty()) {
    ReportSaveDeleteFailure(xlsxFileName(state.ExcelFilePath), false, why);
    return;
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const XlsxOutcome out = writeConcordanceXlsx(state.ExcelFilePath, list_, choice);
  QApplication::restoreOverrideCursor();
  if (!out.ok) {
    ReportSaveDeleteFailure(out.path, false, out.error);
    return;
  }
  ShowExportedSpreadsheet(out.path, out.rowsWritten, out.rowLimitReached, out.cutTexts);
}

// ---- window

void frmConcord::popupMenu() {
  switch (ClickOptions::popup(QStringLiteral("MnuConcord"), this)) {
    case 61: MakeConcordance(); break;
    case 62: RowsInGrid(); break;
    case 63: SaveConcordance(true); break;
    case 64: SaveConcordance(false); break;
    case 65: ExportToSpreadsheet(); break;
    case 66: runProgramCommand(QStringLiteral("StorageArea")); break;
    case 67: runProgramCommand(QStringLiteral("RunTextEditor")); break;
    case 68: runProgramCommand(QStringLiteral("DirectoryLister")); break;
    case 69: runProgramCommand(QStringLiteral("Settings")); break;
    case 70: runProgramCommand(QStringLiteral("ContextHelp")); break;
    case 71: close(); break;
    default: break;
  }
}

bool frmConcord::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::KeyPress && running() && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
    auto *w = qobject_cast<QWidget *>(watched);
    if (w && (w == this || isAncestorOf(w))) {
      stop();
      return true;
    }
  }
  if (watched == ConcordListView->viewport() && event->type() == QEvent::Resize) SetConcordanceColumns();
  if (watched == ConcordListView && event->type() == QEvent::KeyPress) {
    auto *key = static_cast<QKeyEvent *>(event);
    if (key->modifiers() == Qt::NoModifier && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
      ShowWordInText();
      return true;
    }
  }
  if (watched == ConcordListView->viewport() && event->type() == QEvent::MouseButtonPress &&
      static_cast<QMouseEvent *>(event)->button() == Qt::RightButton) {
    popupMenu();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void frmConcord::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  SetConcordanceColumns();
  if (firstActivation_) {
    firstActivation_ = false;
    MakeConcordance();
  }
}

void frmConcord::reject() {
  // Esc during a build stops it; the window stays until the build ends.
  // Its place is kept all the same, as at every close attempt.
  if (running()) {
    keepPlaceInSettings(this, window_.settings, kConcordPlace);
    stop();
    return;
  }
  keepPlaceInSettings(this, window_.settings, kConcordPlace);
  QDialog::reject();
}

void frmConcord::closeEvent(QCloseEvent *event) {
  keepPlaceInSettings(this, window_.settings, kConcordPlace);
  if (running()) {
    // Esc stops the build before it gets here; the close box, "E&xit" and
    // the popup's exit are refused with the warning.
    event->ignore();
    msgBox(QStringLiteral("Concordance generation is still in progress.") + kConcCrLf + kConcCrLf +
               QStringLiteral("Wait until completed or cancel\t") + kConcCrLf +
               QStringLiteral("by clicking on Stop button.\t"),
           mb::OkOnly | mb::Exclamation, QString(), this);
    return;
  }
  QDialog::closeEvent(event);
}

void installConcordanceWiring(CorpusMainWindow &window) {
  QPointer<CorpusMainWindow> guard(&window);
  CorpusCommands::shared().provide(QStringLiteral("Concordance"), [guard] {
    if (guard) frmConcord::open(*guard);
  });
}

}  // namespace vh::corpus
