#include "corpus/word_lists/word_list_window.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTextEdit>
#include <QVBoxLayout>

#include "common/core/host.h"
#include "common/platform/system/message_box.h"
#include "corpus/frame/corpus_main_window.h"
#include "corpus/frame/corpus_messages.h"
#include "corpus/frame/corpus_settings.h"
#include "corpus/frame/main_window_commands.h"
#include "corpus/frame/window_keys.h"
#include "corpus/search/search_helpers.h"
#include "corpus/search/search_wiring.h"
#include "corpus/search/stop_words_window.h"
#include "corpus/search/quick_search_wiring.h"
#include "corpus/frame/secondary_window_place.h"
#include "corpus/word_lists/list_window_helpers.h"
#include "corpus/word_lists/word_list_dialogs.h"
#include "corpus/word_lists/word_list_extract.h"
#include "corpus/word_lists/text_statistics_window.h"

namespace vh::corpus {

namespace {


// The figure beside a caption of the progress frame.
QLabel *figureRow(QGridLayout *grid, int row, const QString &caption, const char *name, QLabel **captionLabel = nullptr) {
  auto *c = new QLabel(caption);
  auto *figure = new QLabel;
  figure->setObjectName(QString::fromLatin1(name));
  figure->setMinimumWidth(120);
  grid->addWidget(c, row, 0);
  grid->addWidget(figure, row, 1);
  if (captionLabel) *captionLabel = c;
  return figure;
}

// How a whole number shows in the progress frame and the row total: with
// thousands separators, and "0" rather than nothing.
QString countText(qint64 value) { return value == 0 ? QStringLiteral("0") : groupedNumber(value); }

}  // namespace

frmWordList::frmWordList(CorpusMainWindow &window, QWidget *parent) : QDialog(parent), window_(window) {
  setObjectName(QStringLiteral("frmWordList"));
  setWindowTitle(QStringLiteral("Word list generation"));
  auto *layout = new QVBoxLayout(this);
  buildMenus();
  layout->setMenuBar(menuBar);

  auto *bar = new QHBoxLayout;
  cmdBuild = new QPushButton(QStringLiteral("&Build word list"), this);
  cmdBuild->setObjectName(QStringLiteral("cmdBuild"));
  btnShowStats = new QPushButton(QStringLiteral("Show s&tatistics"), this);
  btnShowStats->setObjectName(QStringLiteral("btnShowStats"));
  cmdStop = new QPushButton(QStringLiteral("&Stop (click or press Esc)"), this);
  cmdStop->setObjectName(QStringLiteral("cmdStop"));
  cmdStop->hide();
  lblRowTotal = new QLabel(this);
  lblRowTotal->setObjectName(QStringLiteral("lblRowTotal"));
  for (QPushButton *b : {cmdBuild, btnShowStats, cmdStop}) {
    b->setAutoDefault(false);
    bar->addWidget(b);
  }
  bar->addStretch(1);
  bar->addWidget(lblRowTotal);
  auto *tools = new QHBoxLayout;
  buildToolButtons(tools);
  layout->addLayout(tools);
  layout->addLayout(bar);

  frameProgress = new QFrame(this);
  frameProgress->setObjectName(QStringLiteral("frameProgress"));
  frameProgress->setFrameShape(QFrame::Box);
  auto *figures = new QGridLayout(frameProgress);
  auto *title = new QLabel(QStringLiteral("  Generating unique word list  "));
  figures->addWidget(title, 0, 0, 1, 2);
  lblFileNumber = figureRow(figures, 1, QStringLiteral("Current file number"), "lblFileNumber");
  lblFileName = figureRow(figures, 2, QStringLiteral("Current file name"), "lblFileName");
  lblFileLength = figureRow(figures, 3, QStringLiteral("File length"), "lblFileLength");
  lblScanPosition = figureRow(figures, 4, QStringLiteral("Scan position"), "lblScanPosition");
  lblWordsInFile = figureRow(figures, 5, QStringLiteral("Words in current file"), "lblWordsInFile", &captionWordsInFile);
  lblWordTotal = figureRow(figures, 6, QStringLiteral("Word total so far"), "lblWordTotal");
  lblCalculating = figureRow(figures, 7, QStringLiteral("Calculating words"), "lblCalculating", &captionCalculating);
  lblUniqueWords = figureRow(figures, 8, QStringLiteral("Unique words total"), "lblUniqueWords", &captionUniqueWords);
  ProgressBar1 = new QProgressBar(frameProgress);
  ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
  ProgressBar1->setTextVisible(false);
  figures->addWidget(ProgressBar1, 9, 0, 1, 2);
  captionUniqueWords->hide();
  lblUniqueWords->hide();
  frameProgress->hide();

  Frame1 = new QGroupBox(this);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  auto *listLayout = new QVBoxLayout(Frame1);
  listLayout->setContentsMargins(4, 4, 4, 4);
  layout->addWidget(Frame1, 1);
  // The figures of a build run along the bottom, under the list.
  layout->addWidget(frameProgress);
  WordListView = new QTableWidget(Frame1);
  WordListView->setObjectName(QStringLiteral("WordListView"));
  WordListView->setEditTriggers(QAbstractItemView::NoEditTriggers);
  WordListView->setSelectionBehavior(QAbstractItemView::SelectRows);
  WordListView->verticalHeader()->hide();
  WordListView->installEventFilter(this);
  WordListView->viewport()->installEventFilter(this);
  listLayout->addWidget(WordListView, 1);
  WordListFindsList = new QListWidget(Frame1);
  WordListFindsList->setObjectName(QStringLiteral("WordListFindsList"));
  WordListFindsList->setSelectionMode(QAbstractItemView::ExtendedSelection);
  WordListFindsList->installEventFilter(this);
  WordListFindsList->hide();
  listLayout->addWidget(WordListFindsList, 1);
  connect(WordListFindsList, &QListWidget::itemDoubleClicked, this, [this] { ShowLocationHint(); });
  connect(WordListView->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) { sortByColumn(c); });
  connect(WordListView, &QTableWidget::cellDoubleClicked, this, [this] { ShowLocationHint(); });
  applyGridFont();
  buildParameterFrame();
  layout->addWidget(frameParameters);
  buildTokenFrame();
  buildSavingFrame();
  showOptions();
  SetupGridColumns();
  if (window_.settings.number(wl_line::UseInputWordList) == 1) LoadInputWordList();
  // The stop list as its file now stands (it may have been edited since).
  if (window_.settings.number(line::UseStopWordList) == 1)
    if (SearchState *state = searchState(window_)) loadStopWordList(window_.settings, state->stopWords);
  ShowActiveView();
  // At least 9,400 x 8,964 twips.
  setMinimumSize(627, 598);

  const ClipFrame stats = makeStatisticsFrame(this);
  frameStats = stats.frame;
  txtStats = stats.text;
  cmdPutStatsInClip = stats.put;
  cmdStatsClose = stats.close;
  // The report stands over the middle of the window, not in the row of the
  // list, which keeps its height.
  frameStats->setAutoFillBackground(true);
  frameStats->hide();

  connect(cmdBuild, &QPushButton::clicked, this, [this] { ShowParameterFrame(); });
  connect(cmdStop, &QPushButton::clicked, this, [this] { stop(); });
  connect(btnShowStats, &QPushButton::clicked, this, [this] {
    if (!running()) ShowWordListStatistics();
  });
  connect(cmdPutStatsInClip, &QPushButton::clicked, this, [this] {
    putTextOnClipboard(txtStats->toPlainText());
  });
  connect(cmdStatsClose, &QPushButton::clicked, this, [this] { closeStatistics(); });
  SharedWindowKeys::install(this);
  placeFromSettings(this, window_.settings,
                    {wl_line::WindowLeft, wl_line::WindowTop, wl_line::WindowWidth, wl_line::WindowHeight},
                    frameParameters);
}

void frmWordList::open(CorpusMainWindow &window) {
  frmWordList w(window, &window);
  w.run();
}

void frmWordList::openForFiles(CorpusMainWindow &window, const QStringList &files) {
  frmWordList w(window, QApplication::activeModalWidget() ? QApplication::activeModalWidget() : &window);
  w.fileWordListMode_ = true;
  w.chosenFiles_ = files;
  for (QRadioButton *o : w.optScope) o->hide();
  w.chkSelectedFiles->show();
  w.lblSelectedFiles->setText(QString::number(files.size()) + QStringLiteral(" file(s)"));
  w.lblSelectedFiles->show();
  w.run();
}

WordListOptions frmWordList::storedOptions() const {
  const CorpusSettings &s = window_.settings;
  WordListOptions o;
  o.scope = int(std::clamp<qint64>(s.number(wl_line::Scope), 0, 4));
  o.fileWordListMode = fileWordListMode_;
  o.chosenFiles = chosenFiles_;
  o.useInputWordList = s.number(wl_line::UseInputWordList) == 1;
  o.rawSearch = s.text(wl_line::RawSearch).trimmed() == QLatin1String("1");
  o.combineFinds = s.number(wl_line::CombineFinds) == 1;
  o.plainList = s.number(wl_line::PlainList) == 1;
  o.fieldFrequency = s.number(wl_line::FieldFrequency) == 1;
  o.fieldRelativeFrequency = s.number(wl_line::FieldRelative) == 1;
  o.fieldPercentage = s.number(wl_line::FieldPercentage) == 1;
  o.fieldFiles = s.number(wl_line::FieldFiles) == 1;
  o.fieldNodeLabel = s.number(wl_line::FieldNodeLabel) == 1;
  o.fieldLocation = s.number(wl_line::FieldLocation) == 1;
  o.fieldReverse = s.number(wl_line::FieldReverse) == 1;
  o.keepPunctuation = wordListKeepsPunctuation();
  // "Remove the following characters from all words" of the delimiter window.
  o.rawStrip = s.number(line::RawStrip) == 1;
  o.rawStripCharacters = s.text(line::RawStripCharacters);
  if (const auto d = wordDividerOfIndex(s.number(wl_line::WordDividerIndex))) o.wordDivider = d->value;
  if (InputWordList)
    for (int i = 0; i < InputWordList->count(); ++i) o.inputForms << InputWordList->item(i)->text();
  if (SearchState *state = searchState(window_)) {
    o.delimiters = state->parameters.delimiterSettings();
    o.comments = state->comments;
    o.useStopWordList = s.number(line::UseStopWordList) == 1;
    o.stopWords = &state->stopWords;
  }
  return o;
}

void frmWordList::BuildWordList() {
  if (build_.isRunning()) {
    build_.requestStop();
    return;
  }
  WordListOptions o = storedOptions();
  const SearchCorpus corpus = searchCorpusOf(window_);
  const int startNode = corpus.selectedNode;
  QPointer<frmWordList> self(this);
  o.progress = [this](const QString &figure) { lblScanPosition->setText(figure); };
  o.noMarkupCodes = [this] {
    warnNoMarkupCodes();
    openMarkupCodes(window_, this);
  };
  o.textStarted = [this, &o](int k, int count, int n, const QString &fileName, qint64 length) {
    // The main window shows the text being counted.
    if (!o.fileWordListMode && window_.NodeTable_.valid(n)) {
      selectNodeInViews(window_, n);
      window_.showNodeFile(n);
    }
    ProgressBar1->setRange(0, qMax(1, count));
    ProgressBar1->setValue(qMin(k, ProgressBar1->maximum()));
    lblFileNumber->setText(QString::number(k) + QStringLiteral(" of ") + QString::number(count) +
                           outcome_.scopeText);
    lblFileName->setText(fileName);
    lblFileLength->setText(countText(length));
    lblUniqueWords->clear();
  };
  o.textCounted = [this](qint64 wordsInText, qint64 tokenTotal) {
    lblWordsInFile->setText(countText(wordsInText));
    lblWordTotal->setText(countText(tokenTotal));
  };
  bool walkEnded = false;
  o.walkEnded = [this, &walkEnded] {
    walkEnded = true;
    showUniqueWordsFigure();
  };
  o.rowsAdded = [this, &walkEnded](qint64 row, qint64 rowsInList) {
    if (walkEnded)
      lblUniqueWords->setText(countText(rowsInList));
    else
      lblCalculating->setText(countText(row));
  };

  frameStats->hide();
  resetFigures();
  // A build the user declines leaves the list in view with its figures.
  WordListOutcome previous = std::move(outcome_);
  const QString previousTitle = Frame1->title();
  outcome_ = WordListOutcome();
  outcome_.scopeText = wordListScopeText(o.scope);
  frameProgress->show();
  Frame1->setTitle(QString());
  Frame1->hide();
  WordListView->hide();
  WordListFindsList->hide();
  cmdStop->show();
  cmdStop->setFocus();
  clearStopRequest();

  WordListOutcome out = [&] {
    const SearchInProgress searching;
    return build_.run(corpus, o);
  }();
  if (!self) return;
  cmdStop->hide();
  ShowActiveView();
  if (!out.started) {
    outcome_ = std::move(previous);
    Frame1->setTitle(previousTitle);
    frameProgress->hide();
    return;
  }
  outcome_ = std::move(out);
  if (!outcome_.stopped) ElapsedSeconds() = outcome_.elapsedSeconds;
  fillList();
  if (outcome_.stopped) {
    InterruptKind() = 1;
    showInterruptNotice(this);
    clearStopRequest();
    return;
  }
  showUniqueWordsFigure();
  lblUniqueWords->setText(countText(outcome_.typeCount));
  lblRowTotal->setText(countText(outcome_.typeCount));
  if (!plainInUse())
    Frame1->setTitle(QStringLiteral(" Click on column to sort ") +
                     (storedOptions().fieldLocation ? QStringLiteral("; double click to show find locations from grid ")
                                                    : QString()));
  if (WordListView->rowCount() >= 2) {
    WordListView->selectRow(0);
    WordListView->scrollToTop();
  }
  // Back to where the build started.
  if (window_.NodeTable_.valid(startNode)) selectNodeInViews(window_, startNode);
  setWindowTitle(GridRowsCaption());
  outcome_.statisticsNote.clear();
  ShowWordListStatistics();
}

void frmWordList::fillList() {
  const WordListOptions o = storedOptions();
  WordListTable t;
  t.titles = wordListTitles(o, dividerLabel());
  t.rows.reserve(outcome_.rows.size());
  for (const WordListRow &row : outcome_.rows) t.rows << wordListCells(row, o);
  t.checked = QList<bool>(t.rows.size(), false);
  WordListFindsList->clear();
  if (o.plainList) {
    plainTitles_ = plainListTitles(o);
    for (const WordListRow &row : outcome_.rows) WordListFindsList->addItem(row.plainLine);
    t.rows.clear();
    t.checked.clear();
  }
  showGridTable(t);
}

QString frmWordList::GridRowsCaption() const {
  const int rows = plainInUse() ? WordListFindsList->count() : WordListView->rowCount();
  return QStringLiteral(" [ grid rows: ") + groupedNumber(rows) + QStringLiteral(" ]");
}

void frmWordList::ShowWordListStatistics() {
  txtStats->setPlainText(WordListBuild::statisticsText(outcome_));
  centreStatistics();
  frameStats->show();
  frameStats->raise();
}

void frmWordList::centreStatistics() {
  const QSize size(std::min(width() - 40, 640), std::min(height() - 40, 460));
  frameStats->setGeometry(QRect(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size));
}

void frmWordList::showUniqueWordsFigure() {
  captionCalculating->hide();
  lblCalculating->hide();
  captionWordsInFile->hide();
  lblWordsInFile->hide();
  captionUniqueWords->show();
  lblUniqueWords->show();
}

void frmWordList::resetFigures() {
  captionCalculating->show();
  lblCalculating->show();
  captionWordsInFile->show();
  lblWordsInFile->show();
  captionUniqueWords->hide();
  lblUniqueWords->hide();
  for (QLabel *l : {lblFileNumber, lblFileName, lblFileLength, lblScanPosition, lblWordsInFile, lblWordTotal,
                    lblCalculating, lblUniqueWords})
    l->clear();
  ProgressBar1->setValue(0);
}

void frmWordList::closeStatistics() {
  resetFigures();
  frameStats->hide();
  frameProgress->hide();
  if (plainInUse())
    WordListFindsList->setFocus();
  else
    WordListView->setFocus();
}

void frmWordList::stop() {
  SetEscapePressed();
  build_.requestStop();
}

void frmWordList::reject() {
  // Esc during a build stops it; the window stays.
  if (running()) {
    stop();
    return;
  }
  keepPlaceInSettings(this, window_.settings,
                      {wl_line::WindowLeft, wl_line::WindowTop, wl_line::WindowWidth, wl_line::WindowHeight});
  QDialog::reject();
}

void frmWordList::closeEvent(QCloseEvent *event) {
  // The place is kept whether the window closes or stays.
  keepPlaceInSettings(this, window_.settings,
                      {wl_line::WindowLeft, wl_line::WindowTop, wl_line::WindowWidth, wl_line::WindowHeight});
  // The window stays while a build runs; Stop (or Esc) ends the build.
  if (running()) {
    event->ignore();
    msgBox(QStringLiteral("List generation is still in progress.\r\n\r\nWait until completed or cancel\t\r\n"
                          "by clicking on Stop button.\t"),
           mb::OkOnly | mb::Exclamation, QString(), this);
    return;
  }
  QDialog::closeEvent(event);
}

void installWordListWiring(CorpusMainWindow &window) {
  QPointer<CorpusMainWindow> guard(&window);
  CorpusCommands::shared().provide(QStringLiteral("WordList"), [guard] {
    if (guard) frmWordList::open(*guard);
  });
  CorpusCommands::shared().provide(QStringLiteral("WordListForChosenFiles"), [guard] {
    if (guard) frmWordList::openForFiles(*guard, guard->fileDialog.ChosenFiles);
  });
  CorpusCommands::shared().provide(QStringLiteral("TextStatisticsForChosenFiles"), [guard] {
    if (guard) frmWordsLines::open(guard->fileDialog.ChosenFiles, guard->settings, QApplication::activeModalWidget());
  });
  CorpusCommands::shared().provide(QStringLiteral("WordListExtract"), [guard] {
    if (!guard) return;
    QStringList forms;
    if (frmWordlistForSearch::run(guard->settings, guard->fileDialog, false, guard, &forms))
      openQuickSearch(*guard, forms);
  });
}

}  // namespace vh::corpus
