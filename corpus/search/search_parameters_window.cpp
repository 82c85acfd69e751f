#include "corpus/search/search_parameters_window.h"

#include "common/core/control_helpers.h"
#include "common/platform/system/object_names.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QAction>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "corpus/frame/corpus_file_dialog.h"
#include "corpus/frame/corpus_messages.h"
#include "corpus/frame/main_window_commands.h"
#include "corpus/frame/window_keys.h"
#include "corpus/frame/corpus_settings.h"
#include "corpus/search/search_configuration.h"
#include "common/core/file_helpers.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/positional_settings.h"
#include <QDir>
#include <QFile>

namespace vh::corpus {

namespace {

constexpr int kInterveningMax = 255;
constexpr int kFlankingMax = 64;
// The context help's topics of the strings and of the search range.
constexpr int kStringsHelpTopic = 8, kRangeHelpTopic = 9;

QLineEdit *lineEdit(const char *name) { return objectNamed(new QLineEdit, name); }

void setChecked(QCheckBox *box, int value) { box->setChecked(value == 1); }

QString fileNameOnly(const QString &path) { return QFileInfo(path).fileName(); }

}  // namespace

frmParams::frmParams(SearchParameters &store, CorpusSettings &settings, ParamsWindowServices services,
                     QWidget *parent)
    : QDialog(parent), store_(store), settings_(settings), services_(std::move(services)) {
  setObjectName(QStringLiteral("frmParams"));
  setModal(true);
  buildControls();
  loading_ = true;
  frameHistory->hide();
  fillParametersWindow();
  fillHistoryList();
  setWindowTitle(parametersCaption(store_.fastTextRetrieval, store_.parametersFileName));
  updateHistoryCaption(false);
  loading_ = false;
  connectControls();
  SharedWindowKeys::install(this);
}

void frmParams::buildControls() {
  auto *menu = new QMenuBar(this);
  menu->addAction(QStringLiteral("&History"), this, &frmParams::showHistory);
  // The program's windows and tools that the menu bar reaches.
  const std::pair<const char *, const char *> programMenus[] = {{"&Browser", "SetBrowser"},
                                                                {"E&xplorer", "ExploreCurrentFolder"},
                                                                {"&Dir lister", "DirectoryLister"},
                                                                {"&Your program", "SetMyProgram"},
                                                                {"Hel&p", "ContextHelp"}};
  for (const auto &[caption, command] : programMenus) {
    QAction *a = menu->addAction(QString::fromLatin1(caption));
    a->setObjectName(QStringLiteral("mnu") + QString::fromLatin1(command));
    connect(a, &QAction::triggered, this, [command = command] { CorpusCommands::shared().run(QString::fromLatin1(command)); });
  }
  menu->addAction(QStringLiteral("&Exit"), this, &QDialog::reject);

  auto *grid = new QGridLayout;
  int row = 0;
  auto addRow = [&](const QString &caption, QWidget *w, QWidget *extra = nullptr) {
    grid->addWidget(new QLabel(caption), row, 0);
    grid->addWidget(w, row, 1);
    if (extra)
      grid->addWidget(extra, row, 2);
    ++row;
  };

  LocString1 = lineEdit("LocString1");
  LocString2 = lineEdit("LocString2");
  auto symbolButtons = [&](int n) {
    auto *box = new QWidget;
    auto *h = new QHBoxLayout(box);
    h->setContentsMargins(0, 0, 0, 0);
    auto *symbols = new QPushButton(QStringLiteral("Symbols %1").arg(n));
    symbols->setObjectName(QStringLiteral("cmdFont%1").arg(n));
    auto *special = new QPushButton(QStringLiteral("Special %1").arg(n));
    special->setObjectName(QStringLiteral("cmdQFont%1").arg(n));
    connect(symbols, &QPushButton::clicked, this, [this, n] { insertSymbol(n, false); });
    connect(special, &QPushButton::clicked, this, [this, n] { insertSymbol(n, true); });
    h->addWidget(symbols);
    h->addWidget(special);
    return box;
  };
  addRow(QStringLiteral("String 1"), LocString1, symbolButtons(1));
  // Each part of the window has its own page of the context help.
  auto helpButton = [this](const char *name, int topic) {
    auto *help = objectNamed(new QToolButton, name);
    help->setText(QStringLiteral("?"));
    connect(help, &QToolButton::clicked, this, [this, topic] {
      if (services_.showContextHelp)
        services_.showContextHelp(topic);
    });
    return help;
  };
  grid->addWidget(helpButton("imgQuickHelp", kStringsHelpTopic), 0, 3);
  cboSearchPos_1 = objectNamed(new QComboBox, "cboSearchPos_1");
  addRow(QStringLiteral("Position of String 1 in word"), cboSearchPos_1);
  addRow(QStringLiteral("String 2"), LocString2, symbolButtons(2));
  cboSearchPos_2 = objectNamed(new QComboBox, "cboSearchPos_2");
  addRow(QStringLiteral("Position of String 2 in word"), cboSearchPos_2);

  chkFrameSearch = newCheckBox("chkFrameSearch", QStringLiteral("Double string search (syntactic frame/word parts)"));
  grid->addWidget(chkFrameSearch, row++, 0, 1, 3);
  chkInterveningSpaces = newCheckBox("chkInterveningSpaces", QStringLiteral("Allow spaces/words between strings 1 and 2 ?"));
  grid->addWidget(chkInterveningSpaces, row, 0, 1, 2);
  grid->addWidget(new QLabel(QStringLiteral("\"Yes\" = Syntactic frame; \"No\" = Parts of a word")), row++, 2);

  // The number box with its spin buttons right beside it.
  auto spinPair = [this](QLineEdit *number, const char *name, void (frmParams::*step)(int)) {
    auto *box = new QWidget;
    auto *h = new QHBoxLayout(box);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(2);
    number->setMaximumWidth(60);
    h->addWidget(number);
    auto *up = objectNamed(new QToolButton, name);
    up->setArrowType(Qt::UpArrow);
    auto *down = new QToolButton;
    down->setObjectName(QLatin1String(name) + QStringLiteral("Down"));
    down->setArrowType(Qt::DownArrow);
    connect(up, &QToolButton::clicked, this, [this, step] { (this->*step)(1); });
    connect(down, &QToolButton::clicked, this, [this, step] { (this->*step)(-1); });
    h->addWidget(up);
    h->addWidget(down);
    h->addStretch(1);
    return box;
  };
  auto addWideRow = [&](const QString &caption, QWidget *w) {
    grid->addWidget(new QLabel(caption), row, 0);
    grid->addWidget(w, row++, 1, 1, 2);
  };
  // Controls that share a row, so the window keeps within a small screen.
  auto rowOf = [](std::initializer_list<QWidget *> widgets) {
    auto *box = new QWidget;
    auto *h = new QHBoxLayout(box);
    h->setContentsMargins(0, 0, 0, 0);
    for (QWidget *w : widgets) h->addWidget(w);
    h->addStretch(1);
    return box;
  };
  txtInterveningItems = lineEdit("txtInterveningItems");
  cboTypeOfItems = objectNamed(new QComboBox, "cboTypeOfItems");
  addWideRow(QStringLiteral("Maximum of"),
             rowOf({spinPair(txtInterveningItems, "UpDown1", &frmParams::stepInterveningItems),
                    new QLabel(QStringLiteral("intervening items")), new QLabel(QStringLiteral("Type")),
                    cboTypeOfItems}));
  chkSentenceBoundary = newCheckBox("chkSentenceBoundary", QStringLiteral("Finds across sentences"));
  grid->addWidget(chkSentenceBoundary, row++, 0, 1, 3);
  txtFlankingWords = lineEdit("txtFlankingWords");
  addRow(QStringLiteral("Number of words flanking finds"),
         spinPair(txtFlankingWords, "UpDown2", &frmParams::stepFlankingWords));
  chkReturnSentences = newCheckBox("chkReturnSentences", QStringLiteral("Return whole sentences"));
  grid->addWidget(chkReturnSentences, row++, 0, 1, 3);

  txtWordDelimiters = lineEdit("txtWordDelimiters");
  txtSentenceDelimiters = lineEdit("txtSentenceDelimiters");
  addWideRow(QStringLiteral("Word delimiters"),
             rowOf({txtWordDelimiters, new QLabel(QStringLiteral("Sentence delimiters")), txtSentenceDelimiters}));
  txtPunctuation = lineEdit("txtPunctuation");
  txtLineDelimiter = lineEdit("txtLineDelimiter");
  addWideRow(QStringLiteral("Punctuation"),
             rowOf({txtPunctuation, new QLabel(QStringLiteral("End-of-line character")), txtLineDelimiter}));
  for (QLineEdit *e : {txtWordDelimiters, txtSentenceDelimiters, txtPunctuation, txtLineDelimiter})
    e->setMaximumWidth(120);
  txtFindDelimiterLeft = lineEdit("txtFindDelimiterLeft");
  txtFindDelimiterRight = lineEdit("txtFindDelimiterRight");
  // A label shows its text as it stands: one "&" where a caption has "&&".
  addRow(QStringLiteral("Find delimiters, left & right"), txtFindDelimiterLeft, txtFindDelimiterRight);

  auto *checks = new QGridLayout;
  chkUseDelimiters = newCheckBox("chkUseDelimiters", QStringLiteral("Use delimiters"));
  chkCaseSensitive = newCheckBox("chkCaseSensitive", QStringLiteral("Heed case during search"));
  chkKeepLineBreaks = newCheckBox("chkKeepLineBreaks", QStringLiteral("Keep line breaks in text(s)"));
  chkListNoFinds = newCheckBox("chkListNoFinds", QStringLiteral("List texts with no finds"));
  chkClearPrevious = newCheckBox("chkClearPrevious", QStringLiteral("Delete previous returns"));
  chkShowStatistics = newCheckBox("chkShowStatistics", QStringLiteral("Show statistics at end"));
  chkCocoa = newCheckBox("chkCocoa", QStringLiteral("Consult Cocoa settings during searches"));
  chkConfirmParameters = newCheckBox("chkConfirmParameters", QStringLiteral("Confirm parameters"));
  chkCheckFilesWithFinds = newCheckBox("chkCheckFilesWithFinds", QStringLiteral("Select desktop files with finds"));
  chkUseFileNameSection = newCheckBox("chkUseFileNameSection", QStringLiteral("Check file name section"));
  txtFileNameSection = lineEdit("txtFileNameSection");
  int c = 0;
  for (QWidget *w : std::initializer_list<QWidget *>{chkUseDelimiters, chkCaseSensitive, chkKeepLineBreaks,
                                                     chkListNoFinds, chkClearPrevious, chkShowStatistics,
                                                     chkCocoa, chkConfirmParameters, chkCheckFilesWithFinds,
                                                     chkUseFileNameSection, txtFileNameSection}) {
    checks->addWidget(w, c / 2, c % 2);
    ++c;
  }

  auto *lists = new QHBoxLayout;
  for (int i = 0; i < 2; ++i) {
    const int n = i + 1;
    auto *box = new QVBoxLayout;
    chkUseInputList[size_t(i)] = new QCheckBox(QStringLiteral("Use input list %1").arg(n));
    chkUseInputList[size_t(i)]->setObjectName(QStringLiteral("chkUseInputList%1").arg(n));
    filWordList[size_t(i)] = new QLineEdit;
    filWordList[size_t(i)]->setObjectName(QStringLiteral("filWordList%1").arg(n));
    InputWordList[size_t(i)] = new QListWidget;
    InputWordList[size_t(i)]->setObjectName(QStringLiteral("InputWordList%1").arg(n));
    auto *get = new QPushButton(QStringLiteral("Get input list &%1").arg(n));
    get->setObjectName(QStringLiteral("cmdGetWordList%1").arg(n));
    auto *edit = new QPushButton(QStringLiteral("Edit"));
    edit->setObjectName(QStringLiteral("cmdEditList%1").arg(n));
    auto *clip = new QPushButton(n == 1 ? QStringLiteral("&Fill from clipboard") : QStringLiteral("Fill from clipboard"));
    clip->setObjectName(QStringLiteral("cmdFillFromClipboard%1").arg(n));
    connect(get, &QPushButton::clicked, this, [this, n] { getInputList(n); });
    connect(edit, &QPushButton::clicked, this, [this, n] { editInputList(n); });
    connect(clip, &QPushButton::clicked, this, [this, n] { fillFromClipboard(n); });
    InputWordList[size_t(i)]->setMinimumHeight(100);
    for (QWidget *w : std::initializer_list<QWidget *>{chkUseInputList[size_t(i)], filWordList[size_t(i)],
                                                       InputWordList[size_t(i)]})
      box->addWidget(w);
    auto *listButtons = new QHBoxLayout;
    for (QWidget *w : std::initializer_list<QWidget *>{get, edit, clip})
      listButtons->addWidget(w);
    box->addLayout(listButtons);
    lists->addLayout(box);
  }

  auto *range = objectNamed(new QGroupBox(QStringLiteral("Search range")), "frameSearchRange");
  auto *rangeLayout = new QVBoxLayout(range);
  const std::array<std::pair<const char *, const char *>, 5> rangeNames{{
      {"optOnlyCurrentText", "Just current text"},
      {"optOnlyBranch", "Branch only"},
      {"optFromFirst", "From first file"},
      {"optFromHereToEnd", "From here to end"},
      {"optCheckedFiles", "Checked files"},
  }};
  for (size_t i = 0; i < rangeNames.size(); ++i) {
    rangeButtons[i] = objectNamed(new QRadioButton(QLatin1String(rangeNames[i].second)), rangeNames[i].first);
    rangeLayout->addWidget(rangeButtons[i]);
  }
  rangeLayout->addWidget(helpButton("imgQuickHelp2", kRangeHelpTopic), 0, Qt::AlignRight);

  auto *buttons = new QHBoxLayout;
  cmdConclude = objectNamed(new QPushButton(QStringLiteral("&Conclude")), "cmdConclude");
  connect(cmdConclude, &QPushButton::clicked, this, &frmParams::conclude);
  auto *markup = objectNamed(new QPushButton(QStringLiteral("&Markup codes")), "cmdCommentCodes");
  connect(markup, &QPushButton::clicked, this, &frmParams::markupCodes);
  auto *cocoa = objectNamed(new QPushButton(QStringLiteral("C&ocoa settings")), "cmdCocoa");
  connect(cocoa, &QPushButton::clicked, this, [this] {
    if (services_.openCocoaWindow)
      services_.openCocoaWindow();
    // The COCOA window's "&Ok" switches the filter on in the store; the
    // box must follow, or concluding would switch it off again.
    chkCocoa->setChecked(store_.useCocoa == 1);
  });
  auto *gridOptions = objectNamed(new QPushButton(QStringLiteral("Settings")), "cmdGridOptions");
  connect(gridOptions, &QPushButton::clicked, this, &frmParams::openSettings);
  auto *retrievalMode = objectNamed(new QToolButton, "imgRetrievalMode");
  retrievalMode->setText(QStringLiteral("Retrieval mode"));
  connect(retrievalMode, &QToolButton::clicked, this, [this] {
    openSettings();
  });
  auto *saveConfig = objectNamed(new QPushButton(QStringLiteral("&Save configuration")), "cmdSaveConfig");
  auto *loadConfig = objectNamed(new QPushButton(QStringLiteral("&Load configuration")), "cmdLoadConfig");
  connect(saveConfig, &QPushButton::clicked, this, &frmParams::saveConfiguration);
  connect(loadConfig, &QPushButton::clicked, this, &frmParams::loadConfiguration);
  for (QPushButton *b : {cmdConclude, markup, cocoa, gridOptions, saveConfig, loadConfig})
    buttons->addWidget(b);
  buttons->addWidget(retrievalMode);

  // The history frame stands over the window's middle when shown, outside
  // the layout, so showing it leaves the window's size as it is.
  frameHistory = objectNamed(new QGroupBox(this), "frameHistory");
  frameHistory->setAutoFillBackground(true);
  markAsOverlay(frameHistory);
  auto *historyLayout = new QVBoxLayout(frameHistory);
  UserHistory = objectNamed(new QListWidget, "UserHistory");
  historyLayout->addWidget(UserHistory);
  auto *historyButtons = new QHBoxLayout;
  auto addHistoryButton = [&](const char *name, const QString &caption, auto slot) {
    auto *b = objectNamed(new QPushButton(caption), name);
    connect(b, &QPushButton::clicked, this, slot);
    historyButtons->addWidget(b);
  };
  addHistoryButton("cmdCopyTo1", QStringLiteral("Copy to String 1"), [this] { copyHistoryTo(1); });
  addHistoryButton("cmdCopyTo2", QStringLiteral("Copy to String 2"), [this] { copyHistoryTo(2); });
  addHistoryButton("cmdSaveHistory", QStringLiteral("Save list"), [this] { saveHistoryList(); });
  addHistoryButton("cmdLoadHistory", QStringLiteral("Load list"), [this] { loadHistoryList(); });
  addHistoryButton("cmdHistoryCancel", QStringLiteral("Cancel"), [this] { frameHistory->hide(); });
  historyLayout->addLayout(historyButtons);

  auto *main = new QVBoxLayout(this);
  main->setMenuBar(menu);
  auto *top = new QHBoxLayout;
  top->addLayout(grid);
  auto *side = new QVBoxLayout;
  side->addWidget(range);
  side->addLayout(checks);
  top->addLayout(side);
  main->addLayout(top);
  main->addLayout(lists);
  main->addLayout(buttons);
}

void frmParams::connectControls() {
  // These keep their value in the store at once, so closing the window by
  // its frame keeps them too.
  connect(LocString1, &QLineEdit::textChanged, this, [this](const QString &t) { store_.searchString1 = t; });
  connect(LocString2, &QLineEdit::textChanged, this, [this](const QString &t) { store_.searchString2 = t; });
  connect(txtFindDelimiterLeft, &QLineEdit::textChanged, this,
          [this](const QString &t) { store_.findDelimiterLeft = t; });
  connect(txtFindDelimiterRight, &QLineEdit::textChanged, this,
          [this](const QString &t) { store_.findDelimiterRight = t; });
  connect(txtFileNameSection, &QLineEdit::textChanged, this, [this](const QString &t) { store_.fileNameSection = t; });
  for (const auto &[box, member] : boxesStoredAtOnce())
    connect(box, &QCheckBox::clicked, this, [this, box = box, member = member] { store_.*member = checkFlag(box); });
  // A click ends the grey state a configuration may have left.
  connect(chkCocoa, &QCheckBox::clicked, this, [this] { chkCocoa->setTristate(false); });
  connect(chkCaseSensitive, &QCheckBox::clicked, this,
          [this] { store_.ignoreCase = chkCaseSensitive->isChecked() ? 0 : 1; });
  connect(chkCheckFilesWithFinds, &QCheckBox::clicked, this, [this] {
    if (loading_)
      return;
    store_.selectFilesWithFinds = selectFilesWithFindsQuestion(store_.selectFilesWithFinds);
    setChecked(chkCheckFilesWithFinds, store_.selectFilesWithFinds);
  });
  for (int n = 1; n <= 2; ++n)
    connect(chkUseInputList[size_t(n - 1)], &QCheckBox::clicked, this, [this, n] { useInputListClicked(n); });
}

std::vector<std::pair<QCheckBox *, int SearchParameters::*>> frmParams::boxesStoredAtOnce() const {
  return {
      {chkKeepLineBreaks, &SearchParameters::keepLineBreaks},
      {chkFrameSearch, &SearchParameters::frameSearch},
      {chkSentenceBoundary, &SearchParameters::sentenceBoundary},
      {chkListNoFinds, &SearchParameters::listNoFinds},
      {chkReturnSentences, &SearchParameters::returnSentences},
      {chkConfirmParameters, &SearchParameters::confirmParameters},
      {chkUseFileNameSection, &SearchParameters::checkFileNameSection},
      {chkCocoa, &SearchParameters::useCocoa},
  };
}

QString frmParams::commentIndicator() const { return settings_.text(line::CommentIndicator); }

void frmParams::fillParametersWindow() {
  const bool wasLoading = loading_;
  loading_ = true;
  LocString1->setText(store_.searchString1);
  LocString2->setText(store_.searchString2);
  for (QComboBox *box : {cboSearchPos_1, cboSearchPos_2}) {
    box->clear();
    box->addItems(searchPositionNames());
  }
  cboTypeOfItems->clear();
  cboTypeOfItems->addItems(interveningItemTypeNames());
  cboSearchPos_1->setCurrentIndex(store_.searchPosition1);
  cboSearchPos_2->setCurrentIndex(store_.searchPosition2);
  cboTypeOfItems->setCurrentIndex(store_.interveningItemType);
  setChecked(chkFrameSearch, store_.frameSearch);
  setChecked(chkInterveningSpaces, store_.allowIntervening);
  setChecked(chkSentenceBoundary, store_.sentenceBoundary);
  setChecked(chkReturnSentences, store_.returnSentences);
  interveningCounter_ = std::clamp(store_.interveningItems, 0, kInterveningMax);
  flankingCounter_ = std::clamp(store_.flankingWords, 1, kFlankingMax);
  txtInterveningItems->setText(QString::number(store_.interveningItems));
  txtFlankingWords->setText(QString::number(store_.flankingWords));
  txtWordDelimiters->setText(store_.wordDelimiters);
  txtSentenceDelimiters->setText(store_.sentenceDelimiters);
  txtPunctuation->setText(store_.punctuation);
  txtLineDelimiter->setText(store_.endOfLineCharacter);
  txtFindDelimiterLeft->setText(store_.findDelimiterLeft);
  txtFindDelimiterRight->setText(store_.findDelimiterRight);
  setChecked(chkUseDelimiters, store_.useDelimiters);
  chkCaseSensitive->setChecked(store_.ignoreCase != 1);
  setChecked(chkKeepLineBreaks, store_.keepLineBreaks);
  setChecked(chkListNoFinds, store_.listNoFinds);
  setChecked(chkClearPrevious, store_.clearPrevious);
  setChecked(chkShowStatistics, store_.showStatistics);
  setChecked(chkCocoa, store_.useCocoa);
  setChecked(chkConfirmParameters, store_.confirmParameters);
  setChecked(chkCheckFilesWithFinds, store_.selectFilesWithFinds);
  setChecked(chkUseFileNameSection, store_.checkFileNameSection);
  txtFileNameSection->setText(store_.fileNameSection);
  for (QRadioButton *b : rangeButtons) b->setAutoExclusive(false), b->setChecked(false), b->setAutoExclusive(true);
  rangeButtons[size_t(std::clamp(store_.searchRange, 0, 4))]->setChecked(true);
  for (int n = 1; n <= 2; ++n) {
    InputList &list = store_.inputList(n);
    chkUseInputList[size_t(n - 1)]->setChecked(list.use);
    filWordList[size_t(n - 1)]->setText(list.file);
    filWordList[size_t(n - 1)]->setToolTip(list.file);
    if (list.use && !list.fromClipboard)
      loadInputList(list, commentIndicator());
    showInputList(n);
  }
  if (settings_.number(65) == 1 && services_.reloadStopWords)  // UseStopWordList
    services_.reloadStopWords();
  loading_ = wasLoading;
}

void frmParams::showInputList(int n) {
  QListWidget *box = InputWordList[size_t(n - 1)];
  box->clear();
  box->addItems(store_.inputList(n).items);
}

void frmParams::storeParameters() {
  store_.searchString1 = LocString1->text().trimmed();
  store_.searchString2 = LocString2->text().trimmed();
  store_.searchPosition1 = std::max(0, cboSearchPos_1->currentIndex());
  store_.searchPosition2 = std::max(0, cboSearchPos_2->currentIndex());
  store_.interveningItemType = std::max(0, cboTypeOfItems->currentIndex());
  store_.frameSearch = checkFlag(chkFrameSearch);
  store_.allowIntervening = checkFlag(chkInterveningSpaces);
  store_.sentenceBoundary = checkFlag(chkSentenceBoundary);
  store_.returnSentences = checkFlag(chkReturnSentences);
  store_.interveningItems = storedInterveningItems(txtInterveningItems->text());
  store_.flankingWords = storedFlankingWords(txtFlankingWords->text());
  store_.wordDelimiters = txtWordDelimiters->text().trimmed();
  store_.sentenceDelimiters = txtSentenceDelimiters->text().trimmed();
  store_.punctuation = txtPunctuation->text().trimmed();
  store_.endOfLineCharacter = txtLineDelimiter->text().trimmed();
  store_.findDelimiterLeft = txtFindDelimiterLeft->text().trimmed();
  store_.findDelimiterRight = txtFindDelimiterRight->text().trimmed();
  store_.useDelimiters = checkFlag(chkUseDelimiters);
  store_.ignoreCase = chkCaseSensitive->isChecked() ? 0 : 1;
  store_.keepLineBreaks = checkFlag(chkKeepLineBreaks);
  store_.listNoFinds = checkFlag(chkListNoFinds);
  store_.clearPrevious = checkFlag(chkClearPrevious);
  store_.showStatistics = checkFlag(chkShowStatistics);
  // A grey box (a configuration's value other than "YES") counts as off.
  store_.useCocoa = chkCocoa->checkState() == Qt::Checked ? 1 : 0;
  store_.confirmParameters = checkFlag(chkConfirmParameters);
  store_.selectFilesWithFinds = checkFlag(chkCheckFilesWithFinds);
  store_.checkFileNameSection = checkFlag(chkUseFileNameSection);
  store_.fileNameSection = txtFileNameSection->text().trimmed();
  for (int n = 1; n <= 2; ++n) {
    // The items stay those of the store: the list box only shows them.
    store_.inputList(n).use = chkUseInputList[size_t(n - 1)]->isChecked();
    store_.inputList(n).file = filWordList[size_t(n - 1)]->text().trimmed();
  }
  std::array<bool, 5> ticked{};
  for (size_t i = 0; i < ticked.size(); ++i) ticked[i] = rangeButtons[i]->isChecked();
  store_.searchRange = searchRangeFromButtons(ticked);
  if (services_.buildCharacterTables)
    services_.buildCharacterTables(store_);
}

bool frmParams::conclude() {
  if (store_.confirmParameters == 1 && services_.confirmParameters && !services_.confirmParameters())
    return false;
  if (!concludeParameters(store_, settings_.searchHistory))
    return false;
  storeParameters();
  fillHistoryList();
  accept();
  return true;
}

void frmParams::getInputList(int n) {
  if (!services_.chooseFile)
    return;
  const QString path = services_.chooseFile(kFileModeOpenList, QString());
  if (path.isEmpty())
    return;
  InputList &list = store_.inputList(n);
  list.file = path;
  QLineEdit *box = filWordList[size_t(n - 1)];
  box->setText(path);
  box->setCursorPosition(int(path.size()));
  box->setToolTip(path);
  loadInputList(list, commentIndicator());
  showInputList(n);
}

void frmParams::editInputList(int n) {
  if (!services_.editListFile)
    return;
  InputList &list = store_.inputList(n);
  const auto saved = services_.editListFile(list.file);
  if (!saved)
    return;
  list.file = *saved;
  filWordList[size_t(n - 1)]->setText(list.file);
  filWordList[size_t(n - 1)]->setToolTip(list.file);
  loadInputList(list, commentIndicator());
  showInputList(n);
}

void frmParams::fillFromClipboard(int n) {
  if (!services_.showClipboard)
    return;
  const auto text = services_.showClipboard();
  if (!text)
    return;
  fillInputListFromClipboard(store_.inputList(n), *text);
  showInputList(n);
  chkUseInputList[size_t(n - 1)]->setChecked(true);
}

void frmParams::useInputListClicked(int n) {
  QCheckBox *box = chkUseInputList[size_t(n - 1)];
  if (box->isChecked() && !checkInputListUsable(store_, n))
    box->setChecked(false);
  store_.inputList(n).use = box->isChecked();
}

void frmParams::stepInterveningItems(int delta) {
  interveningCounter_ = std::clamp(interveningCounter_ + delta, 0, kInterveningMax);
  txtInterveningItems->setText(QString::number(interveningCounter_));
}

void frmParams::stepFlankingWords(int delta) {
  flankingCounter_ = std::clamp(flankingCounter_ + delta, 1, kFlankingMax);
  txtFlankingWords->setText(QString::number(flankingCounter_));
}

void frmParams::insertSymbol(int n, bool special) {
  QString chosen;
  if (special) {
    frmOEME picker(this);
    if (services_.driveSpecialCharacters)
      services_.driveSpecialCharacters(picker);
    else
      picker.exec();
    chosen = picker.result();
  } else if (services_.pickSymbol) {
    chosen = services_.pickSymbol();
  }
  if (chosen.isEmpty())
    return;
  QLineEdit *box = n == 1 ? LocString1 : LocString2;
  box->insert(chosen);
  box->setFocus();
}

void frmParams::fillHistoryList() {
  UserHistory->clear();
  UserHistory->addItems(historyItems(settings_.searchHistory));
}

void frmParams::updateHistoryCaption(bool wholePath) {
  const QString file = settings_.text(line::SearchHistoryFile);
  frameHistory->setTitle(wholePath ? file : fileNameOnly(file));
}

void frmParams::showHistory() {
  QRect place(QPoint(), frameHistory->sizeHint().expandedTo(QSize(360, 240)).boundedTo(size()));
  place.moveCenter(rect().center());
  frameHistory->setGeometry(place);
  frameHistory->raise();
  frameHistory->show();
  UserHistory->setFocus();
  if (UserHistory->count() > 0)
    UserHistory->setCurrentRow(0);
}

void frmParams::copyHistoryTo(int n) {
  QListWidgetItem *item = UserHistory->currentItem();
  if (item) {
    QLineEdit *box = n == 1 ? LocString1 : LocString2;
    box->setText(item->text());
    box->setToolTip(item->text());
  }
  frameHistory->hide();
}

void frmParams::saveHistoryList() {
  if (!services_.chooseFile)
    return;
  const QString path =
      services_.chooseFile(kFileModeSaveHistory, fileNameOnly(settings_.text(line::SearchHistoryFile)));
  if (path.isEmpty())
    return;
  settings_.set(line::SearchHistoryFile, path);
  updateHistoryCaption(false);
  // Written whole, so the old file stays should the write fail.
  if (!settings_.saveSearchHistory())
    reportSaveDeleteFailure(path, false, QString());
}

void frmParams::loadHistoryList() {
  if (!services_.chooseFile)
    return;
  const QString path = services_.chooseFile(kFileModeOpenList, QString());
  if (path.isEmpty())
    return;
  settings_.set(line::SearchHistoryFile, path);
  updateHistoryCaption(true);
  settings_.loadSearchHistory();
  fillHistoryList();
}

void frmParams::openSettings() {
  if (!services_.openSettings)
    return;
  services_.openSettings();
  // The settings window may have switched the Fast Retrieval Mode or
  // "Confirm parameters", which this window shows and uses.
  store_.takeSettingsWindowLines(settings_);
  setChecked(chkConfirmParameters, store_.confirmParameters);
  setWindowTitle(parametersCaption(store_.fastTextRetrieval, store_.parametersFileName));
}

void frmParams::markupCodes() {
  if (store_.fastTextRetrieval == 1) {
    if (services_.openMarkupCodes)
      services_.openMarkupCodes();
  } else {
    warnFastRetrievalOnly();
    openSettings();
  }
  for (auto [box, text] : {std::pair{txtWordDelimiters, store_.wordDelimiters},
                           std::pair{txtSentenceDelimiters, store_.sentenceDelimiters},
                           std::pair{txtPunctuation, store_.punctuation}}) {
    box->setText(text);
    box->setToolTip(text);
  }
}

void frmParams::keyPressEvent(QKeyEvent *event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    reject();
    return;
  }
  QDialog::keyPressEvent(event);
}

// ---------------------------------------------------------------- frmOEME

frmOEME::frmOEME(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmOEME"));
  setModal(true);
  lstSymbols = objectNamed(new QListWidget, "lstSymbols");
  const QString pad(5, QLatin1Char(' '));
  for (const char16_t code : {u'\u00fe', u'\u00de', u'\u00f0', u'\u00d0', u'\u00e6', u'\u00c6'})
    lstSymbols->addItem(pad + QChar(code) + pad);
  lstSymbols->setCurrentRow(0);
  auto *accept = objectNamed(new QPushButton(QStringLiteral("&Accept")), "cmdAccept");
  auto *cancel = objectNamed(new QPushButton(QStringLiteral("&Cancel")), "cmdCancel");
  connect(accept, &QPushButton::clicked, this, &frmOEME::acceptSelection);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(lstSymbols, &QListWidget::itemDoubleClicked, this, &frmOEME::acceptSelection);
  // The list has the focus and would take "-" for a search among its items.
  lstSymbols->installEventFilter(this);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(lstSymbols);
  auto *buttons = new QHBoxLayout;
  buttons->addWidget(accept);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  SharedWindowKeys::install(this, false);
}

void frmOEME::acceptSelection() {
  const QListWidgetItem *item = lstSymbols->currentItem();
  result_ = item ? item->text().mid(5, 1) : QString();
  accept();
}

bool frmOEME::eventFilter(QObject *watched, QEvent *event) {
  if (watched == lstSymbols && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent *>(event)->key() == Qt::Key_Minus) {
    acceptSelection();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void frmOEME::keyPressEvent(QKeyEvent *event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Minus:
      acceptSelection();
      return;
    case Qt::Key_Escape:
      result_.clear();
      reject();
      return;
    default:
      QDialog::keyPressEvent(event);
  }
}


// ---------------------------------------------------------------- configurations

namespace {

QString yesNo(bool on) { return on ? QStringLiteral("YES") : QStringLiteral("NO"); }
constexpr int kConfigSaveMode = 21;
constexpr int kQuickDisplayLine = 54;

}  // namespace

QStringList frmParams::configurationValues() const {
  int range = 0;
  for (int i = 0; i < 5; ++i)
    if (rangeButtons[size_t(i)]->isChecked()) range = i;
  return {configurationRangeText(range),
          LocString1->text(),
          configurationPositionText(cboSearchPos_1->currentIndex()),
          LocString2->text(),
          configurationPositionText(cboSearchPos_2->currentIndex()),
          yesNo(chkFrameSearch->isChecked()),
          yesNo(chkUseDelimiters->isChecked()),
          txtFindDelimiterLeft->text(),
          txtFindDelimiterRight->text(),
          yesNo(chkCaseSensitive->isChecked()),
          yesNo(chkReturnSentences->isChecked()),
          yesNo(chkSentenceBoundary->isChecked()),
          txtFlankingWords->text(),
          yesNo(chkInterveningSpaces->isChecked()),
          cboTypeOfItems->currentText(),
          txtInterveningItems->text(),
          yesNo(chkUseInputList[0]->isChecked()),
          filWordList[0]->text(),
          yesNo(chkUseInputList[1]->isChecked()),
          filWordList[1]->text(),
          yesNo(chkKeepLineBreaks->isChecked()),
          yesNo(chkCheckFilesWithFinds->isChecked()),
          yesNo(store_.fastTextRetrieval == 1),
          yesNo(settings_.number(kQuickDisplayLine) == 1),
          yesNo(chkListNoFinds->isChecked()),
          yesNo(chkCocoa->checkState() == Qt::Checked)};
}

void frmParams::applyConfiguration(const QStringList &values) {
  const auto box = [&values](int i, QCheckBox *b) {
    if (i < values.size()) b->setChecked(values[i] == QLatin1String("YES"));
  };
  const auto text = [&values](int i, QLineEdit *e) {
    if (i < values.size()) e->setText(values[i]);
  };
  if (const int range = configurationRange(values.value(0)); range >= 0 && !values.isEmpty())
    rangeButtons[size_t(range)]->setChecked(true);
  if (values.size() > 1) {
    store_.searchString1 = values[1].trimmed();
    LocString1->setText(store_.searchString1);
  }
  if (const int p = configurationPosition(values.value(2)); p >= 0 && values.size() > 2) {
    store_.searchPosition1 = p;
    cboSearchPos_1->setCurrentIndex(p);
  }
  if (values.size() > 3) {
    store_.searchString2 = values[3].trimmed();
    LocString2->setText(store_.searchString2);
  }
  if (const int p = configurationPosition(values.value(4)); p >= 0 && values.size() > 4) {
    store_.searchPosition2 = p;
    cboSearchPos_2->setCurrentIndex(p);
  }
  box(5, chkFrameSearch);
  box(6, chkUseDelimiters);
  text(7, txtFindDelimiterLeft);
  text(8, txtFindDelimiterRight);
  box(9, chkCaseSensitive);
  box(10, chkReturnSentences);
  box(11, chkSentenceBoundary);
  text(12, txtFlankingWords);
  box(13, chkInterveningSpaces);
  if (values.size() > 14) cboTypeOfItems->setCurrentText(values[14]);
  text(15, txtInterveningItems);
  // A configuration made on Windows names its lists "C:\\...": they are
  // looked up where the drive table puts that drive.
  const auto listPath = [](const QString &value) {
    return hasWindowsDriveForm(value) ? nativeFormPath(value) : value;
  };
  box(16, chkUseInputList[0]);
  if (values.size() > 17) {
    store_.inputList(1).file = listPath(values[17]);
    filWordList[0]->setText(store_.inputList(1).file);
  }
  box(18, chkUseInputList[1]);
  if (values.size() > 19) {
    store_.inputList(2).file = listPath(values[19]);
    filWordList[1]->setText(store_.inputList(2).file);
  }
  box(20, chkKeepLineBreaks);
  box(21, chkCheckFilesWithFinds);
  if (values.size() > 22) store_.fastTextRetrieval = values[22] == QLatin1String("YES") ? 1 : 0;
  if (values.size() > 23) settings_.set(kQuickDisplayLine, values[23] == QLatin1String("YES") ? 1 : 0);
  box(24, chkListNoFinds);
  if (values.size() > 25) {
    if (values[25] == QLatin1String("YES")) {
      chkCocoa->setTristate(false);
      chkCocoa->setCheckState(Qt::Checked);
    } else {
      chkCocoa->setTristate(true);
      chkCocoa->setCheckState(Qt::PartiallyChecked);
    }
    store_.useCocoa = chkCocoa->checkState() == Qt::Checked ? 1 : 0;
  }
  // The boxes a click stores at once keep what the configuration set, as
  // the find delimiters do, when the window is left without concluding.
  for (const auto &[box, member] : boxesStoredAtOnce())
    store_.*member = box == chkCocoa ? store_.useCocoa : checkFlag(box);
  store_.ignoreCase = chkCaseSensitive->isChecked() ? 0 : 1;
  for (int n = 1; n <= 2; ++n) {
    InputList &list = store_.inputList(n);
    list.use = chkUseInputList[size_t(n - 1)]->isChecked();
    if (list.use) loadInputList(list, commentIndicator());
    showInputList(n);
  }
}

bool frmParams::writeConfigurationFile(const QString &path) {
  QString error;
  if (!writeWholeFile(path, writeConfiguration(configurationValues()), &error)) {
    ReportSaveDeleteFailure(path, false, error);
    return false;
  }
  return true;
}

void frmParams::readConfigurationFile(const QString &path) {
  QByteArray bytes;
  QString reason;
  // A pipe or a device would hang the window, a picture would set every
  // box from garbage: such a file is said, and the parameters stay.
  if (!vh::corpus::readConfigurationFile(path, &bytes, &reason)) {
    showCannotLoadFile(path, reason);
    return;
  }
  applyConfiguration(readConfigurationValues(bytes));
}

void frmParams::saveConfiguration() {
  const QString folder = QDir::currentPath();
  const auto choose = services_.chooseSaveFile ? services_.chooseSaveFile : services_.chooseFile;
  const QString chosen = choose ? choose(kConfigSaveMode, settings_.text(config_line::ConfigurationFile)) : QString();
  QDir::setCurrent(folder);
  if (chosen.isEmpty()) return;
  const QString path = withConfigurationExtension(chosen);
  // The chooser asked about the name as typed, not about the one with
  // ".cfg" put on.
  if (!mayReplaceRenamed(chosen, path, this)) return;
  settings_.set(config_line::ConfigurationFile, path);
  if (!writeConfigurationFile(path)) return;
  if (msgBox(QStringLiteral("Configuration file saved:\r\n\r\n\"") + path +
                 QStringLiteral("\"\r\n\r\nExplore this folder now?"),
             mb::YesNo + mb::Question, QString(), this) == mb::Yes &&
      services_.exploreFolder)
    services_.exploreFolder(QFileInfo(path).absolutePath());
}

void frmParams::loadConfiguration() {
  const QString folder = QDir::currentPath();
  const bool chosen = frmConfigGetFile::ask(settings_, services_.chooseFile, this);
  QDir::setCurrent(folder);
  const QString path = settings_.text(config_line::ConfigurationFile);
  if (!chosen || path.isEmpty() || !QFile::exists(path)) return;
  readConfigurationFile(path);
}

}  // namespace vh::corpus

#include "moc_search_parameters_window.cpp"
