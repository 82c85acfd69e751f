#include "corpus/search/quick_search_window.h"

#include <algorithm>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QMouseEvent>
#include <QSplitter>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/core/file_helpers.h"
#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/window_placement.h"
#include "common/core/dispatcher.h"
#include "common/platform/system/positional_settings.h"
#include "corpus/frame/corpus_messages.h"
#include <QFile>
#include "common/platform/system/ansi.h"
#include "common/platform/system/message_box.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/documents/xlsx_writer.h"
#include "common/text_windows/text_format_helpers.h"
#include "corpus/frame/ask_excel_window.h"
#include "corpus/frame/corpus_settings.h"
#include "corpus/frame/hyperlinks_window.h"
#include "corpus/frame/text_utilities.h"
#include "corpus/frame/main_window_commands.h"
#include "corpus/frame/node_viewer.h"
#include "corpus/frame/text_viewer.h"
#include "corpus/frame/window_keys.h"
#include "corpus/search/markup_codes.h"
#include "corpus/search/quick_returns.h"
#include "corpus/search/returns_dialogs.h"
#include "corpus/search/statistics_figures.h"
#include "corpus/search/collocates_window.h"
#include "corpus/search/r_workspace_window.h"
#include "corpus/search/returns_files.h"
#include "corpus/search/search_parameters_window.h"
#include "corpus/frame/clipboard_windows.h"
#include "corpus/frame/window_keys.h"
#include "common/core/window_placement.h"
#include "common/platform/system/keys.h"
#include <QSplitter>
#include "corpus/search/search_helpers.h"
#include "corpus/search/search_menus.h"
#include "corpus/search/search_wiring.h"
#include "corpus/frame/secondary_window_place.h"
#include "corpus/frame/main_window_layout.h"
#include "common/platform/system/units.h"
#include "common/platform/system/vb_format.h"
#include <QShowEvent>

namespace vh::corpus {

namespace {

const QString kQfCrLf = QStringLiteral("\r\n");
constexpr int kKeptRowsLimit = 500;
constexpr int kFileModeList = 6, kFileModeHtml = 19;
constexpr int kQuickCtrlAlt = shift::Ctrl + shift::Alt;
constexpr int kQuickMinWidthTwips = 12360, kQuickMinHeightTwips = 8424;
// The quick search's part of the program's help page.
constexpr int kQuickSearchHelpTopic = 5;

void warnLongSearchString(const QString &text, QWidget *owner) {
  msgBox(QStringLiteral("The search string (") + QString::number(text.size()) +
             QStringLiteral(" chars.) is longer than the maximum of 64 characters\r\n\r\n") + text +
             QStringLiteral("\r\n\r\nIt will now be truncated to this maximum.\r\n"),
         mb::Exclamation, QString(), owner);
}

void gridEmpty() { msgBox(QStringLiteral("Grid does not contain any items."), mb::Information); }
void noReturns() { msgBox(QStringLiteral("No returns present."), mb::Information); }

}  // namespace

KeptReturns &keptQuickReturns() {
  static KeptReturns kept;
  return kept;
}

// ---------------------------------------------------------------- frmQuickFindOptions

frmQuickFindOptions::frmQuickFindOptions(CorpusSettings &settings, SearchParameters &parameters, QString &searchHistory,
                                         QuickSearchServices &services, frmQuickFind *owner)
    : QDialog(owner), settings_(settings), parameters_(parameters), history_(searchHistory), services_(services),
      owner_(owner) {
  setObjectName(QStringLiteral("frmQuickFindOptions"));
  setWindowTitle(QStringLiteral("Parameters for searches"));
  Check5 = new QCheckBox(QStringLiteral("Use word list"), this);
  txtInputListFile = new QLineEdit(this);
  txtInputListFile->setReadOnly(true);
  cmdOpenList = new QPushButton(QStringLiteral("..."), this);
  cmdEditWordList = new QPushButton(QStringLiteral("&Edit word list"), this);
  lstInputForms = new QListWidget(this);
  optOnlyCount = new QRadioButton(QStringLiteral("Frequency count"), this);
  optCollectInList = new QRadioButton(QStringLiteral("Collect finds in list"), this);
  chkFindsAcrossLineBreaks = new QCheckBox(QStringLiteral("Finds allowed across line breaks"), this);
  Check6 = new QCheckBox(QStringLiteral("Check settings at start"), this);
  txtFlankChars = new QLineEdit(this);
  txtLineAdvance = new QLineEdit(this);
  txtWordDelimiters = new QLineEdit(this);
  txtDelimLeft = new QLineEdit(this);
  txtDelimRight = new QLineEdit(this);
  chkUseFileNameSection = new QCheckBox(QStringLiteral("Check file names"), this);
  txtFileNameSection = new QLineEdit(this);
  chkCocoa = new QCheckBox(QStringLiteral("Use Cocoa headers"), this);
  cmdCocoa = new QPushButton(QStringLiteral("C&ocoa settings"), this);
  UserHistory = new QListWidget(this);
  cmdCopyItem = new QPushButton(QStringLiteral("Copy &item"), this);
  cmdDeleteItem = new QPushButton(QStringLiteral("&Delete"), this);
  cmdClearHist = new QPushButton(QStringLiteral("Clear &history"), this);
  cmdRetrievalMode = new QPushButton(QStringLiteral("&Retrieval mode"), this);
  cmdStorage = new QPushButton(QStringLiteral("&Storage"), this);
  cmdClose = new QPushButton(QStringLiteral("&Close"), this);

  auto *grid = new QGridLayout(this);
  int r = 0;
  grid->addWidget(Check5, r, 0);
  grid->addWidget(txtInputListFile, r, 1);
  grid->addWidget(cmdOpenList, r, 2);
  grid->addWidget(cmdEditWordList, r++, 3);
  grid->addWidget(new QLabel(QStringLiteral("Forms for search"), this), r, 0);
  grid->addWidget(new QLabel(QStringLiteral("History"), this), r++, 2);
  grid->addWidget(lstInputForms, r, 0, 4, 2);
  grid->addWidget(UserHistory, r, 2, 4, 2);
  r += 4;
  grid->addWidget(cmdCopyItem, r, 2);
  grid->addWidget(cmdDeleteItem, r, 3);
  grid->addWidget(cmdClearHist, ++r, 3);
  auto *mode = new QGroupBox(this);
  auto *modeLayout = new QVBoxLayout(mode);
  modeLayout->addWidget(optOnlyCount);
  modeLayout->addWidget(optCollectInList);
  grid->addWidget(mode, r++, 0, 1, 2);
  grid->addWidget(chkFindsAcrossLineBreaks, r, 0);
  grid->addWidget(Check6, r++, 1);
  grid->addWidget(new QLabel(QStringLiteral("Flanks"), this), r, 0);
  grid->addWidget(txtFlankChars, r, 1);
  grid->addWidget(new QLabel(QStringLiteral("Lines to advance keyword in text"), this), r, 2);
  grid->addWidget(txtLineAdvance, r++, 3);
  grid->addWidget(new QLabel(QStringLiteral("Word delimiters"), this), r, 0);
  grid->addWidget(txtWordDelimiters, r, 1);
  grid->addWidget(new QLabel(QStringLiteral("Delimiters"), this), r, 2);
  auto *delims = new QHBoxLayout;
  delims->addWidget(txtDelimLeft);
  delims->addWidget(txtDelimRight);
  grid->addLayout(delims, r++, 3);
  grid->addWidget(chkUseFileNameSection, r, 0);
  grid->addWidget(new QLabel(QStringLiteral("File name section"), this), r, 2);
  grid->addWidget(txtFileNameSection, r++, 3);
  grid->addWidget(chkCocoa, r, 0);
  grid->addWidget(cmdCocoa, r++, 1);
  auto *buttons = new QHBoxLayout;
  buttons->addWidget(cmdRetrievalMode);
  buttons->addWidget(cmdStorage);
  buttons->addStretch();
  buttons->addWidget(cmdClose);
  grid->addLayout(buttons, r, 0, 1, 4);

  // The controls show their settings.
  txtFlankChars->setText(QString::number(settings_.number(quick_line::FlankCharacters)));
  txtLineAdvance->setText(QString::number(settings_.number(quick_line::LineAdvance)));
  txtWordDelimiters->setText(parameters_.wordDelimiters);
  txtWordDelimiters->setToolTip(parameters_.wordDelimiters);
  txtDelimLeft->setText(parameters_.findDelimiterLeft);
  txtDelimRight->setText(parameters_.findDelimiterRight);
  chkUseFileNameSection->setChecked(parameters_.checkFileNameSection == 1);
  txtFileNameSection->setText(parameters_.fileNameSection);
  chkCocoa->setChecked(parameters_.useCocoa == 1);
  chkFindsAcrossLineBreaks->setChecked(settings_.number(quick_line::FindsAcrossLineBreaks) == 1);
  Check6->setChecked(settings_.number(quick_line::QuickCheckSettingsAtStart) == 1);
  (settings_.number(quick_line::QuickFindMode) == 1 ? optOnlyCount : optCollectInList)->setChecked(true);
  if (settings_.number(quick_line::QuickUseWordList) == 1) {
    lstInputForms->addItems(owner_ ? owner_->inputForms : QStringList());
    if (lstInputForms->count() == 0) loadWordList();
    Check5->setChecked(true);
  }
  txtInputListFile->setText(QFileInfo(settings_.text(quick_line::QuickWordListFile)).fileName());
  txtInputListFile->setToolTip(settings_.text(quick_line::QuickWordListFile));
  for (const QString &item : historyItems(history_)) UserHistory->addItem(item);
  UserHistory->installEventFilter(this);

  connect(cmdOpenList, &QPushButton::clicked, this, &frmQuickFindOptions::openList);
  connect(cmdEditWordList, &QPushButton::clicked, this, &frmQuickFindOptions::editWordList);
  connect(Check5, &QCheckBox::clicked, this, &frmQuickFindOptions::useWordListClicked);
  connect(lstInputForms, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *item) {
    if (owner_ && item && !item->text().isEmpty()) owner_->LocString->setText(item->text());
  });
  connect(UserHistory, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *item) {
    if (owner_ && item) owner_->LocString->setText(item->text());
  });
  connect(cmdCopyItem, &QPushButton::clicked, this, &frmQuickFindOptions::copyItem);
  connect(cmdDeleteItem, &QPushButton::clicked, this, &frmQuickFindOptions::deleteItem);
  connect(cmdClearHist, &QPushButton::clicked, this, &frmQuickFindOptions::clearHistory);
  connect(chkFindsAcrossLineBreaks, &QCheckBox::toggled, this,
          [this](bool on) { settings_.set(quick_line::FindsAcrossLineBreaks, on ? 1 : 0); });
  connect(Check6, &QCheckBox::toggled, this,
          [this](bool on) { settings_.set(quick_line::QuickCheckSettingsAtStart, on ? 1 : 0); });
  connect(chkUseFileNameSection, &QCheckBox::toggled, this, [this](bool on) { parameters_.checkFileNameSection = on ? 1 : 0; });
  connect(chkCocoa, &QCheckBox::toggled, this, [this](bool on) { parameters_.useCocoa = on ? 1 : 0; });
  connect(txtWordDelimiters, &QLineEdit::textChanged, this, [this](const QString &t) { parameters_.wordDelimiters = t; });
  connect(txtDelimLeft, &QLineEdit::textChanged, this, [this](const QString &t) { parameters_.findDelimiterLeft = t; });
  connect(txtDelimRight, &QLineEdit::textChanged, this, [this](const QString &t) { parameters_.findDelimiterRight = t; });
  connect(txtFileNameSection, &QLineEdit::textChanged, this, [this](const QString &t) { parameters_.fileNameSection = t; });
  // Both lines hold 16-bit numbers: a larger typed number is kept at the
  // line's limit, so the settings file still reads back whole.
  const auto lineNumber = [](const QString &t) { return std::clamp(typedNumber(t), -32768, 32767); };
  connect(txtFlankChars, &QLineEdit::textChanged, this,
          [this, lineNumber](const QString &t) { settings_.set(quick_line::FlankCharacters, lineNumber(t)); });
  connect(txtLineAdvance, &QLineEdit::textChanged, this,
          [this, lineNumber](const QString &t) { settings_.set(quick_line::LineAdvance, lineNumber(t)); });
  connect(cmdCocoa, &QPushButton::clicked, this, [this] {
    if (services_.openCocoa) services_.openCocoa(this);
    // "&Ok" there switches the filter on: the box shows it.
    chkCocoa->setChecked(parameters_.useCocoa == 1);
  });
  connect(cmdRetrievalMode, &QPushButton::clicked, this, [] { CorpusCommands::shared().run(QStringLiteral("Settings")); });
  connect(cmdStorage, &QPushButton::clicked, this, [] {
    Host::current().setValue(QStringLiteral("StorageAreaMode"), 9);
    CorpusCommands::shared().run(QStringLiteral("StorageArea"));
  });
  connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
  SharedWindowKeys::install(this, false);
  adjustSize();
  CentreFormOnScreen(this, owner);
}

void frmQuickFindOptions::loadWordList() {
  const QString path = settings_.text(quick_line::QuickWordListFile);
  if (path.isEmpty() || !QFileInfo::exists(path)) return;
  InputList list;
  list.file = path;
  const QString indicator = settings_.text(line::CommentIndicator).isEmpty() ? QStringLiteral(";")
                                                                           : settings_.text(line::CommentIndicator);
  // Unlike the other lists, the forms file compares its comment marker with
  // capitals counting.
  if (loadInputList(list, QString()) != InputListLoad::Loaded) return;
  list.items.removeIf([&indicator](const QString &item) { return item.startsWith(indicator, Qt::CaseSensitive); });
  txtInputListFile->setText(QFileInfo(path).fileName());
  txtInputListFile->setToolTip(path);
  lstInputForms->clear();
  lstInputForms->addItems(list.items);
}

void frmQuickFindOptions::openList() {
  if (!services_.chooseFile) return;
  const QString path = services_.chooseFile(kFileModeList, {}, false);
  if (path.isEmpty()) return;
  settings_.set(quick_line::QuickWordListFile, path);
  loadWordList();
}

void frmQuickFindOptions::editWordList() {
  if (!services_.editListFile) return;
  const QString saved = services_.editListFile(settings_.text(quick_line::QuickWordListFile), this);
  if (saved.isEmpty()) return;
  settings_.set(quick_line::QuickWordListFile, saved);
  loadWordList();
}

void frmQuickFindOptions::useWordListClicked() {
  if (Check5->isChecked() && lstInputForms->count() == 0) {
    msgBox(QStringLiteral("No items in word list! Check \"Search Options\"\r\nin \"Search\" menu or press F8."),
           mb::Information, QString(), this);
    Check5->setChecked(false);
  }
  settings_.set(quick_line::QuickUseWordList, Check5->isChecked() ? 1 : 0);
}

void frmQuickFindOptions::copyItem() {
  QListWidgetItem *item = UserHistory->currentItem();
  if (owner_ && item && !item->text().isEmpty()) owner_->LocString->setText(item->text());
}

void frmQuickFindOptions::deleteItem() { delete UserHistory->takeItem(UserHistory->currentRow()); }

void frmQuickFindOptions::clearHistory() {
  if (msgBox(QStringLiteral("Clear history list now?"), mb::YesNo + mb::Information, QStringLiteral(" "), this) == mb::Yes)
    UserHistory->clear();
}

void frmQuickFindOptions::writeHistory() {
  QStringList items;
  for (int i = 0; i < UserHistory->count(); ++i) items << UserHistory->item(i)->text();
  history_ = historyText(items);
}

QStringList frmQuickFindOptions::forms() const {
  QStringList out;
  for (int i = 0; i < lstInputForms->count(); ++i) out << lstInputForms->item(i)->text();
  return out;
}

bool frmQuickFindOptions::eventFilter(QObject *watched, QEvent *event) {
  if (watched == UserHistory && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Minus) {
      copyItem();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void frmQuickFindOptions::done(int result) {
  if (Check5->isChecked() && lstInputForms->count() == 0) {
    msgBox(QStringLiteral("No items in word list! Check \"Search Options\"\r\nin \"Search\" menu or press F8."),
           mb::Information, QString(), this);
    return;
  }
  writeHistory();
  if (optOnlyCount->isChecked()) settings_.set(quick_line::QuickFindMode, 1);
  if (optCollectInList->isChecked()) settings_.set(quick_line::QuickFindMode, 2);
  if (owner_) owner_->inputForms = forms();
  QDialog::done(result);
}

// ---------------------------------------------------------------- frmQuickFindSave

frmQuickFindSave::frmQuickFindSave(CorpusSettings &settings, QWidget *parent) : QDialog(parent), settings_(settings) {
  setObjectName(QStringLiteral("frmQuickFindSave"));
  setWindowTitle(QStringLiteral("Please confirm ..."));
  chkOnlySaveRows = new QCheckBox(QStringLiteral("Only save the selected rows in returns  grid"), this);
  chkSaveSelectionInfo = new QCheckBox(QStringLiteral("Save general info file with extension \"_(stats)\" ?"), this);
  cmdProceed = new QPushButton(QStringLiteral("&Proceed"), this);
  cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
  chkOnlySaveRows->setChecked(settings_.number(quick_line::OnlySaveSelectedRows) == 1);
  chkSaveSelectionInfo->setChecked(settings_.number(quick_line::SaveReportFile) == 1);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(chkOnlySaveRows);
  layout->addWidget(chkSaveSelectionInfo);
  auto *buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdProceed);
  buttons->addWidget(cmdCancel);
  layout->addLayout(buttons);
  connect(cmdProceed, &QPushButton::clicked, this, [this] {
    DialogAccepted = 1;
    accept();
  });
  connect(cmdCancel, &QPushButton::clicked, this, [this] {
    DialogAccepted = 0;
    reject();
  });
  SharedWindowKeys::install(this);
}

bool frmQuickFindSave::confirm(CorpusSettings &settings, QWidget *parent) {
  frmQuickFindSave window(settings, parent);
  runModal(window);
  return window.DialogAccepted == 1;
}

void frmQuickFindSave::done(int result) {
  settings_.set(quick_line::OnlySaveSelectedRows, chkOnlySaveRows->isChecked() ? 1 : 0);
  settings_.set(quick_line::SaveReportFile, chkSaveSelectionInfo->isChecked() ? 1 : 0);
  QDialog::done(result);
}

// ---------------------------------------------------------------- frmQuickFind_Help

namespace {
int &lastQuickCommand() {
  static int last = 1;
  return last;
}
}  // namespace

QStringList frmQuickFind_Help::entries() {
  return {QStringLiteral("  Find string       Ctrl-F"),  QStringLiteral("  Copy find           F4"),
          QStringLiteral("  Split screen        F5"),    QStringLiteral("  Show text         Ctrl-F5"),
          QStringLiteral("  Original selection  F7"),    QStringLiteral("  Show/hide markup    F8"),
          QStringLiteral("  Edit markup codes   F9"),    QStringLiteral("  Rows selected       F6"),
          QStringLiteral("  Cumulative clipb. Ctrl-Y")};
}

frmQuickFind_Help::frmQuickFind_Help(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmQuickFind_Help"));
  setWindowTitle(QStringLiteral("Commands"));
  lstCommands = new QListWidget(this);
  lstCommands->addItems(entries());
  QFont fixed(QStringLiteral("Monospace"));
  fixed.setStyleHint(QFont::TypeWriter);
  lstCommands->setFont(fixed);
  lstCommands->setCurrentRow(std::clamp(lastQuickCommand(), 1, 9) - 1);
  cmdProceed = new QPushButton(QStringLiteral("&Proceed"), this);
  cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(lstCommands);
  auto *buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdProceed);
  buttons->addWidget(cmdCancel);
  layout->addLayout(buttons);
  connect(cmdProceed, &QPushButton::clicked, this, &frmQuickFind_Help::proceed);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(lstCommands, &QListWidget::itemDoubleClicked, this, &frmQuickFind_Help::proceed);
  lstCommands->installEventFilter(this);
  SharedWindowKeys::install(this);
}

void frmQuickFind_Help::proceed() {
  if (lstCommands->currentRow() < 0) return;
  choice = lstCommands->currentRow() + 1;
  lastQuickCommand() = choice;
  accept();
}

bool frmQuickFind_Help::eventFilter(QObject *watched, QEvent *event) {
  if (watched == lstCommands && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      proceed();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

int frmQuickFind_Help::choose(QWidget *parent) {
  frmQuickFind_Help window(parent);
  runModal(window);
  return window.choice;
}

// ---------------------------------------------------------------- frmQuickFind

frmQuickFind::frmQuickFind(CorpusSettings &settings, SearchParameters &parameters, CommentSettings &comments,
                           QString &searchHistory, QuickSearchServices services, QWidget *parent)
    : QDialog(parent), settings_(settings), parameters_(parameters), comments_(comments), history_(searchHistory),
      services_(std::move(services)) {
  setObjectName(QStringLiteral("frmQuickFind"));
  setWindowTitle(QStringLiteral("Quick search"));

  // The search frame.
  auto *searchFrame = new QGroupBox(this);
  LocString = new QLineEdit(this);
  LocString->setMaxLength(256);
  Check1 = new QCheckBox(QStringLiteral("Case-sensitive search"), this);
  Check2 = new QCheckBox(QStringLiteral("Use delimiters with finds"), this);
  Check3 = new QCheckBox(QStringLiteral("String is whole word"), this);
  Check4 = new QCheckBox(QStringLiteral("Add numbering to finds"), this);
  Check5 = new QCheckBox(QStringLiteral("Spaces match wildcards"), this);
  lblYesNo = new QLabel(this);
  lblLocateString = new QLabel(this);
  auto *sf = new QGridLayout(searchFrame);
  sf->addWidget(new QLabel(QStringLiteral("Enter string to be found"), this), 0, 0);
  sf->addWidget(LocString, 1, 0, 1, 2);
  sf->addWidget(Check1, 2, 0);
  sf->addWidget(Check2, 2, 1);
  sf->addWidget(Check3, 3, 0);
  sf->addWidget(Check4, 3, 1);
  sf->addWidget(Check5, 4, 0);
  auto *yesNo = new QHBoxLayout;
  yesNo->addWidget(new QLabel(QStringLiteral("Use word list for search ?"), this));
  yesNo->addWidget(lblYesNo);
  sf->addLayout(yesNo, 4, 1);

  auto *Frame4 = new QGroupBox(this);
  auto *rangeLayout = new QVBoxLayout(Frame4);
  static const char *const ranges[] = {"Just current text", "Branch only", "From first file", "From here to end",
                                       "Checked files"};
  for (int i = 0; i < 5; ++i) {
    optRange[i] = new QRadioButton(QString::fromLatin1(ranges[i]), Frame4);
    rangeLayout->addWidget(optRange[i]);
  }

  cmdLocate = new QPushButton(QStringLiteral("&Locate"), this);
  cmdStop = new QPushButton(QStringLiteral("S&top"), this);
  cmdStop->hide();
  cmdOptions = new QPushButton(QStringLiteral("&Parameters"), this);
  cmdSave = new QPushButton(QStringLiteral("&Save"), this);
  cmdLoad = new QPushButton(QStringLiteral("L&oad"), this);
  btnSaveToExcel = new QPushButton(QStringLiteral("E&xcel"), this);
  cmdHtml = new QPushButton(QStringLiteral("&HTML"), this);
  cmdShowStats = new QPushButton(QStringLiteral("St&atistics"), this);
  cmdRecalcStats = new QPushButton(QStringLiteral("Reca&lc"), this);
  cmdTransfer = new QPushButton(QStringLiteral("T&ransfer"), this);
  cmdCollocation = new QPushButton(QStringLiteral("Colloc&ates"), this);
  cmdDeleteItems = new QPushButton(QStringLiteral("&Delete selected items"), this);
  chkSelectChecked = new QPushButton(QStringLiteral("&Select all checked items"), this);
  cndUnCheck = new QPushButton(QStringLiteral("&Remove ticks in check boxes"), this);
  btnPutInStorage = new QPushButton(QStringLiteral("Put selected ro&ws into storage"), this);
  cmdSearchReturns = new QPushButton(QStringLiteral("&Find string in returns"), this);
  cmdCopyFind = new QPushButton(QStringLiteral("Text section with fi&nd"), this);
  cmdShowText = new QPushButton(QStringLiteral("&View file in text window"), this);
  cmdOriginalPosition = new QPushButton(QStringLiteral("Original position a&gain"), this);
  cmdFindString = new QPushButton(QStringLiteral("Find string in &text"), this);
  cmdCumulativeClip = new QPushButton(QStringLiteral("Cumulative clip&board"), this);
  cmdExportResults = new QPushButton(QStringLiteral("E&xport results"), this);
  cmdExportResults->setObjectName(QStringLiteral("cmdExportResults"));
  cmdRworkspace = new QPushButton(QStringLiteral("R workspace"), this);
  cmdRworkspace->setObjectName(QStringLiteral("cmdRworkspace"));
  cmdClose = new QPushButton(QStringLiteral("&Close"), this);
  for (QPushButton *b : {cmdShowStats, cmdRecalcStats, cmdTransfer, cmdCollocation}) b->setEnabled(false);

  lblFinds = new QLabel(this);
  lblSelectedItems = new QLabel(this);
  lblNoOfFinds = new QLabel(this);
  lblNumberOfFile = new QLabel(this);
  lblCurrentFileInSearch = new QLabel(this);
  frameProgress = new QGroupBox(this);
  ProgressBar1 = new QProgressBar(frameProgress);
  lblLookingFor = new QLabel(frameProgress);
  auto *pl = new QGridLayout(frameProgress);
  lblLookingForTitle = new QLabel(QStringLiteral("Looking for"), frameProgress);
  pl->addWidget(lblLookingForTitle, 0, 0);
  pl->addWidget(lblLookingFor, 0, 1);
  pl->addWidget(new QLabel(QStringLiteral("No. of finds"), frameProgress), 1, 0);
  pl->addWidget(lblNoOfFinds, 1, 1);
  pl->addWidget(new QLabel(QStringLiteral("Current file number"), frameProgress), 2, 0);
  pl->addWidget(lblNumberOfFile, 2, 1);
  pl->addWidget(new QLabel(QStringLiteral("Current file name"), frameProgress), 3, 0);
  pl->addWidget(lblCurrentFileInSearch, 3, 1);
  lblWordCount = new QLabel(frameProgress);
  lblWordCount->setObjectName(QStringLiteral("lblWordCount"));
  pl->addWidget(new QLabel(QStringLiteral("Counting words"), frameProgress), 4, 0);
  pl->addWidget(lblWordCount, 4, 1);
  pl->addWidget(ProgressBar1, 5, 0, 1, 2);
  pl->setColumnStretch(1, 1);
  frameProgress->hide();

  ListView1 = new QuickReturnsList(rows_, this);
  ListView1->setObjectName(QStringLiteral("ListView1"));
  ListView1->setSelectionMode(QAbstractItemView::ExtendedSelection);
  ListView1->installEventFilter(this);
  // A click in an empty list is told so (a list with rows has its clicked()).
  ListView1->viewport()->installEventFilter(this);
  frameCurrentText = new QGroupBox(this);
  tmpRTFbox = new TextControl(frameCurrentText);
  tmpRTFbox->setObjectName(QStringLiteral("tmpRTFbox"));
  lblLeftMargin = new QLabel(frameCurrentText);
  lblLeftMargin->setObjectName(QStringLiteral("lblLeftMargin"));
  lblLeftMargin->setFixedWidth(8);
  auto *tl = new QHBoxLayout(frameCurrentText);
  tl->addWidget(lblLeftMargin);
  tl->addWidget(tmpRTFbox, 1);
  imgSplitH = new QSplitter(Qt::Vertical, this);
  imgSplitH->setObjectName(QStringLiteral("imgSplitH"));
  imgSplitH->addWidget(ListView1);
  imgSplitH->addWidget(frameCurrentText);
  // Room for a few returns and a few lines of their text when the window
  // opens divided in the middle; the divider itself goes where it is dragged.
  imgSplitH->setMinimumHeight(2 * 100 + imgSplitH->handleWidth());

  auto *top = new QHBoxLayout;
  top->addWidget(searchFrame, 2);
  top->addWidget(Frame4, 1);
  auto *runButtons = new QVBoxLayout;
  for (QPushButton *b : {cmdLocate, cmdStop, cmdOptions, cmdClose}) runButtons->addWidget(b);
  runButtons->addStretch();
  top->addLayout(runButtons);
  auto *commands = new QGridLayout;
  const QList<QPushButton *> all = {cmdSave,        cmdLoad,          btnSaveToExcel,   cmdHtml,         cmdShowStats,
                                    cmdRecalcStats, cmdTransfer,      cmdCollocation,   cmdDeleteItems,  chkSelectChecked,
                                    cndUnCheck,     btnPutInStorage,  cmdSearchReturns, cmdCopyFind,     cmdShowText,
                                    cmdOriginalPosition, cmdFindString, cmdCumulativeClip, cmdExportResults,
                                    cmdRworkspace};
  // Four to a row: six would not show the longer captions whole at the
  // window's least width.
  for (int i = 0; i < all.size(); ++i) commands->addWidget(all[i], i / 4, i % 4);
  auto *counts = new QHBoxLayout;
  counts->addWidget(new QLabel(QStringLiteral("Finds"), this));
  counts->addWidget(lblFinds);
  counts->addWidget(new QLabel(QStringLiteral("Selected"), this));
  counts->addWidget(lblSelectedItems);
  counts->addWidget(lblLocateString, 1);
  concToolbar = new QToolBar(this);
  concToolbar->setObjectName(QStringLiteral("concToolbar"));
  const auto tool = [this](const char *name, const QString &caption, const QString &tip, auto &&run) {
    QAction *a = concToolbar->addAction(caption, this, std::forward<decltype(run)>(run));
    a->setToolTip(tip);
    concToolbar->widgetForAction(a)->setObjectName(QString::fromLatin1(name));
  };
  tool("cmdFont1", QStringLiteral("Symbols"), QStringLiteral("Symbols for search string"), [this] { insertSymbol(false); });
  tool("cmdQFont1", QStringLiteral("Special"), QStringLiteral("Special symbols"), [this] { insertSymbol(true); });
  tool("cmdEditor", QStringLiteral("Editor"), QStringLiteral("Internal text editor"),
       [] { CorpusCommands::shared().run(QStringLiteral("InternalEditor")); });
  tool("cmdResetSplitter", QStringLiteral("Division"), QStringLiteral("Reset division of screen"),
       [this] { resetDivision(); });
  tool("cmdCentreOnScreen", QStringLiteral("Centre"), QStringLiteral("Centre screen"), [this] { centreOnMain(); });
  tool("btnHelp", QStringLiteral("Help"), QStringLiteral("Help"), [] { CorpusCommands::shared().run(QStringLiteral("ContextHelp")); });
  tool("imgQuickHelp", QStringLiteral("?"), QStringLiteral("Help on the quick search"),
       [] { showProgramPage(contextHelpPage(), kQuickSearchHelpTopic); });
  // In the menu bar's corner: the tool bar takes no height of the window.
  concToolbar->setContentsMargins(0, 0, 0, 0);
  concToolbar->layout()->setContentsMargins(0, 0, 0, 0);
  concToolbar->layout()->setSpacing(2);
  auto *layout = new QVBoxLayout(this);
  buildMenus();
  // No taller than the menu bar it stands in.
  const int barHeight = menuBar->sizeHint().height();
  concToolbar->setMaximumHeight(barHeight);
  for (QWidget *b : concToolbar->findChildren<QToolButton *>()) b->setMaximumHeight(barHeight);
  menuBar->setCornerWidget(concToolbar, Qt::TopRightCorner);
  layout->setMenuBar(menuBar);
  layout->addLayout(top);
  layout->addWidget(frameProgress);
  layout->addLayout(counts);
  layout->addWidget(imgSplitH, 1);
  layout->addLayout(commands);

  readOptions();
  applyListFont();
  menuBar->setFont(menuFontOf(settings_, menuBar->font()));
  // Never smaller than its controls need, so that every caption shows whole;
  // the place is taken after, so that the grown window is fitted too.
  const QSize least = layout->totalMinimumSize();
  setMinimumSize(std::max(twipsToPixels(kQuickMinWidthTwips), least.width()),
                 std::max(twipsToPixels(kQuickMinHeightTwips), least.height()));
  placeFromSettings(this, settings_, {quick_line::WindowLeft, quick_line::WindowTop, quick_line::WindowWidth,
                                      quick_line::WindowHeight});
  connect(cmdLocate, &QPushButton::clicked, this, &frmQuickFind::startSearch);
  connect(cmdStop, &QPushButton::pressed, this, &frmQuickFind::stop);
  connect(cmdOptions, &QPushButton::clicked, this, &frmQuickFind::openOptions);
  connect(cmdSave, &QPushButton::clicked, this, &frmQuickFind::saveReturns);
  connect(cmdLoad, &QPushButton::clicked, this, &frmQuickFind::loadReturns);
  connect(btnSaveToExcel, &QPushButton::clicked, this, &frmQuickFind::exportExcel);
  connect(cmdHtml, &QPushButton::clicked, this, &frmQuickFind::exportHtml);
  connect(cmdShowStats, &QPushButton::clicked, this, [this] { showStatistics(0, 1); });
  connect(cmdRecalcStats, &QPushButton::clicked, this, [this] { showStatistics(2, 1); });
  connect(cmdTransfer, &QPushButton::clicked, this, [this] {
    if (!operationRunning_) transferReturns();
  });
  connect(cmdCollocation, &QPushButton::clicked, this, [this] {
    if (!operationRunning_) determineCollocations();
  });
  connect(cmdExportResults, &QPushButton::clicked, this, [this] {
    if (!operationRunning_) exportResults();
  });
  connect(cmdRworkspace, &QPushButton::clicked, this, &frmQuickFind::openRWorkspace);
  connect(cmdDeleteItems, &QPushButton::clicked, this, &frmQuickFind::deleteTickedRows);
  connect(chkSelectChecked, &QPushButton::clicked, this, [this] {
    if (rows_.isEmpty()) return gridEmpty();
    if (msgBox(QStringLiteral("Check all rows in current grid?"), mb::YesNo + mb::Question, QString(), this) != mb::Yes)
      return;
    tickAllRows();
    msgBox(QStringLiteral("[ ") + QString::number(rows_.size()) + QStringLiteral(" ] checked items selected in grid."),
           mb::Information, QString(), this);
  });
  connect(cndUnCheck, &QPushButton::clicked, this, &frmQuickFind::removeTicks);
  connect(btnPutInStorage, &QPushButton::clicked, this, &frmQuickFind::putRowsInStorage);
  connect(cmdSearchReturns, &QPushButton::clicked, this, &frmQuickFind::findInReturns);
  connect(cmdCopyFind, &QPushButton::clicked, this, &frmQuickFind::copyFindSection);
  connect(cmdShowText, &QPushButton::clicked, this, &frmQuickFind::viewFileInTextWindow);
  connect(cmdOriginalPosition, &QPushButton::clicked, this, &frmQuickFind::originalPosition);
  connect(cmdFindString, &QPushButton::clicked, this, &frmQuickFind::findStringInText);
  connect(cmdCumulativeClip, &QPushButton::clicked, this, [] {
    Host::current().setValue(QStringLiteral("StorageAreaMode"), 9);
    CorpusCommands::shared().run(QStringLiteral("StorageArea"));
  });
  connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
  connect(ListView1, &QAbstractItemView::clicked, this, [this](const QModelIndex &item) { rowClicked(item.row()); });
  connect(ListView1, &QAbstractItemView::doubleClicked, this,
          [this](const QModelIndex &item) { showFindInText(item.row()); });
  connect(LocString, &QLineEdit::textChanged, this, [this] {
    cmdLocate->setEnabled(!LocString->text().isEmpty() || settings_.number(quick_line::QuickUseWordList) == 1);
  });
  connect(Check3, &QCheckBox::clicked, this, [this](bool on) {
    if (on) Check5->setChecked(false);
  });
  connect(Check5, &QCheckBox::clicked, this, [this](bool on) {
    if (on) Check3->setChecked(false);
  });
  // The boxes and the range are the settings themselves: the parameters
  // and settings windows opened from here show them as ticked.
  connect(Check1, &QCheckBox::toggled, this, [this](bool on) { parameters_.ignoreCase = on ? 0 : 1; });
  connect(Check2, &QCheckBox::toggled, this,
          [this](bool on) { settings_.set(quick_line::MarkFindsWithDelimiters, on ? 1 : 0); });
  connect(Check3, &QCheckBox::toggled, this,
          [this](bool on) { settings_.set(quick_line::WildcardWholeWord, on ? 1 : 0); });
  connect(Check4, &QCheckBox::toggled, this, [this](bool on) { settings_.set(quick_line::NumberFinds, on ? 1 : 0); });
  connect(Check5, &QCheckBox::toggled, this,
          [this](bool on) { settings_.set(quick_line::SpacesMatchWildcards, on ? 1 : 0); });
  for (int i = 0; i < 5; ++i)
    connect(optRange[i], &QRadioButton::toggled, this, [this, i](bool on) {
      if (on) settings_.set(quick_line::QuickSearchRange, i);
    });
  // Only a drag of the divider moves the kept division.
  imgSplitH->handle(1)->installEventFilter(this);
  connect(imgSplitH, &QSplitter::splitterMoved, this, &frmQuickFind::dividerDragged);
  // The pop-up menus of the list and the pane.
  ListView1->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(ListView1, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
    QMenu popup(this);
    popup.setObjectName(QStringLiteral("Popup1"));
    popup.addAction(QStringLiteral("Find in returns"), this, &frmQuickFind::findInReturns);
    popup.addAction(QStringLiteral("Find in text"), this, &frmQuickFind::findStringInText);
    popup.addAction(QStringLiteral("Select all"), this, &frmQuickFind::tickAllRows);
    popup.addAction(QStringLiteral("Copy rows"), this, &frmQuickFind::putRowsInStorage);
    popup.addAction(QStringLiteral("Export to HTML"), this, &frmQuickFind::exportHtml);
    popup.addAction(QStringLiteral("Export to Excel"), this, &frmQuickFind::exportExcel);
    popup.addAction(QStringLiteral("View file info"), this, &frmQuickFind::infoOnCurrentFile);
    popup.addAction(QStringLiteral("Statistics"), this, [this] { showStatistics(0, 1); });
    popup.addAction(QStringLiteral("Parameters"), this, &frmQuickFind::openOptions);
    popup.addSeparator();
    popup.addAction(QStringLiteral("Screen division"));
    popup.exec(ListView1->viewport()->mapToGlobal(at));
  });
  tmpRTFbox->editor()->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(tmpRTFbox->editor(), &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
    QMenu popup(this);
    popup.setObjectName(QStringLiteral("Popup2"));
    popup.addAction(QStringLiteral("Find string"), this, &frmQuickFind::findStringInText);
    popup.addAction(QStringLiteral("Original position"), this, &frmQuickFind::originalPosition);
    popup.addAction(QStringLiteral("Copy to box"), this, &frmQuickFind::copyFindSection);
    popup.addAction(QStringLiteral("View file info"), this, &frmQuickFind::infoOnCurrentFile);
    popup.addAction(QStringLiteral("Statistics"), this, [this] { showStatistics(0, 1); });
    popup.addAction(QStringLiteral("Parameters"), this, &frmQuickFind::openOptions);
    popup.addSeparator();
    popup.addAction(QStringLiteral("Screen division"));
    popup.exec(tmpRTFbox->editor()->viewport()->mapToGlobal(at));
  });
  LocString->installEventFilter(this);
  tmpRTFbox->installEventFilter(this);
  tmpRTFbox->editor()->installEventFilter(this);
  // Escape is the window's own: during a run it stops the run rather than
  // ask to close.
  SharedWindowKeys::installOnly(this, sharedWindowKeysButClose());

  // The report of the last quick search outlives a closing: "Statistics"
  // shows it until the next run.  (The program's report may be the
  // advanced search's since.)
  searchReport = keptQuickReturns().report;
  searchStringsLine = keptQuickReturns().stringsLine;
  reportFinds = keptQuickReturns().reportFinds;
  // The returns of the last closing come back, while the dataset they name
  // by their node numbers is the one on show.
  if (!keptQuickReturns().rows.isEmpty() && keptQuickReturns().dataset == shownDataset()) {
    setRows(keptQuickReturns().rows);
    rowsForm_ = keptQuickReturns().form;
    cmdTransfer->setEnabled(true);
    cmdCollocation->setEnabled(true);
  }
}

// The list reads rows_, which goes before the widgets the dialog deletes.
frmQuickFind::~frmQuickFind() { delete ListView1; }

void frmQuickFind::buildMenus() {
  menuBar = new QMenuBar(this);
  menuBar->setObjectName(QStringLiteral("menuBar"));
  using Item = SearchMenuItem;
  auto add = [this](const QString &title, const char *menuName, const QList<Item> &items) {
    return addSearchMenu(menuBar, this, title, menuName, items, actions_);
  };
  // The commands that change the returns do nothing while a run goes on.
  auto idle = [this](void (frmQuickFind::*command)()) {
    return [this, command] {
      if (!operationRunning_) (this->*command)();
    };
  };
  add(QStringLiteral("&Search"), "mnuSearch",
      {{"mnuStartSearch", QStringLiteral("&Start search"), "F12", [this] { startSearch(); }},
       {"mnuSaveReturns", QStringLiteral("&Save returns"), "Ctrl+S", idle(&frmQuickFind::saveReturns)},
       {"mnuLoadReturns", QStringLiteral("&Load returns"), "Ctrl+L", idle(&frmQuickFind::loadReturns)},
       {"mnuExportExcel", QStringLiteral("Export to &Excel table"), "Ctrl+Shift+F5", idle(&frmQuickFind::exportExcel)},
       {"mnuExportHtml", QStringLiteral("Export rows to &HTML table"), "Ctrl+H", idle(&frmQuickFind::exportHtml)},
       {"mnuStatistics", QStringLiteral("&Statistics"), "Ctrl+Shift+F12", [this] { showStatistics(0, 1); }},
       {"mnuRecalcStats", QStringLiteral("&Recalc stats"), "Shift+F2", [this] { showStatistics(2, 1); }},
       {"mnuParameters", QStringLiteral("&Parameters"), "F5", idle(&frmQuickFind::openOptions)},
       {"mnuMarkupCodes", QStringLiteral("&Markup codes"), "Shift+F8",
        [this] {
          if (services_.openMarkupCodes) services_.openMarkupCodes(this);
        }},
       {"mnuSymbols", QStringLiteral("S&ymbols for search string"), "F6", [this] { insertSymbol(false); }},
       {"mnuSpecialSymbols", QStringLiteral("Special sym&bols"), "Ctrl+F6", [this] { insertSymbol(true); }},
       {"mnuSettings", QStringLiteral("Settings"), "F3", [] { CorpusCommands::shared().run(QStringLiteral("Settings")); }},
       // The lister has its own key (Alt+L); this item runs nothing.
       {"mnuDirLister", QStringLiteral("&Directory lister"), "F2", [] {}},
       {"mnuExit", QStringLiteral("E&xit this level"), "", [this] { close(); }}});
  QMenu *returns = add(
      QStringLiteral("&Returns"), "mnuReturns",
      {{"mnuSelectAll", QStringLiteral("Select &all rows"), "Ctrl+A", idle(&frmQuickFind::tickAllRows)},
       {"mnuDeleteItems", QStringLiteral("&Delete selected items"), "Shift+Del", idle(&frmQuickFind::deleteTickedRows)},
       {"mnuClearGrid", QStringLiteral("&Clear returns grid"), "", idle(&frmQuickFind::clearReturns)},
       {"mnuRowsToClipboard", QStringLiteral("Checked &rows to clipboard"), "Ctrl+B", [this] { copyRowsToClipboard(); }},
       {"mnuRowsToStorage", QStringLiteral("Put selected ro&ws into storage"), "Ctrl+Shift+F11",
        [this] { putRowsInStorage(); }},
       {"mnuFindInReturns", QStringLiteral("&Find string in returns"), "Ctrl+F", [this] { findInReturns(); }},
       {"mnuSelectFilesWithFinds", QStringLiteral("Select &files with finds"), "Ctrl+Shift+F1",
        [this] { selectFilesWithFinds(); }},
       {"mnuStorage", QStringLiteral("&Goto storage area"), "Ctrl+G",
        [] {
          Host::current().setValue(QStringLiteral("StorageAreaMode"), 9);
          CorpusCommands::shared().run(QStringLiteral("StorageArea"));
        }},
       {"mnuCumulativeClip", QStringLiteral("Cumulative clip&board"), "Ctrl+Y",
        [] {
          Host::current().setValue(QStringLiteral("StorageAreaMode"), 9);
          CorpusCommands::shared().run(QStringLiteral("StorageArea"));
        }},
       {"mnuTransfer", QStringLiteral("Copy ret&urns to advanced search"), "Ctrl+U", idle(&frmQuickFind::transferReturns)},
       {"mnuCollocations", QStringLiteral("&Determine collocations"), "Ctrl+F11",
        idle(&frmQuickFind::determineCollocations)},
       {"mnuRworkspace", QStringLiteral("R &workspace"), "Ctrl+F5", [this] { openRWorkspace(); }}});
  add(QStringLiteral("&Text"), "mnuText",
      {{"mnuFindInText", QStringLiteral("Find string in &text"), "Ctrl+T", [this] { findStringInText(); }},
       {"mnuCopyFind", QStringLiteral("Text &section with fi&nd"), "F4", [this] { copyFindSection(); }},
       {"mnuShowText", QStringLiteral("&View file in text window"), "Ctrl+F9", [this] { viewFileInTextWindow(); }},
       {"mnuOriginalPosition", QStringLiteral("Original position a&gain"), "Ctrl+Shift+F2", [this] { originalPosition(); }},
       {"mnuShowMarkup", QStringLiteral("Show &markup"), "", [this] { toggleMarkup(); }},
       {"mnuFileInfo", QStringLiteral("&Info on current file"), "Shift+F9", [this] { infoOnCurrentFile(); }}});
  const auto command = programCommand;
  add(QStringLiteral("&Window"), "mnuWindow",
      {{"mnuResetSplitter", QStringLiteral("&Reset division of screen"), "", [this] { resetDivision(); }},
       {"mnuCentreScreen", QStringLiteral("&Centre screen"), "", [this] { centreOnMain(); }},
       {"mnuMoveLeft", QStringLiteral("Resize to &left    ( Ctrl-Alt-L )"), "",
        [this] { DockFormLeftOfMain(Host::current().mainWindow(), this, 1); }},
       {"mnuMoveRight", QStringLiteral("Resize to &right    ( Ctrl-Alt-R )"), "",
        [this] { DockFormRightOfMain(Host::current().mainWindow(), this, 1); }},
       {"mnuTogglePanes", QStringLiteral("Switc&h grid <> text    ( Ctrl-Shift-S )"), "", [this] { toggleListTextFocus(); }}});
  QList<Item> misc = {{"mnuHelp", QStringLiteral("&Help"), "F1", command("ContextHelp")},
                      {"mnuEditor", QStringLiteral("Open internal text &editor"), "Ctrl+E", command("InternalEditor")}};
  misc << suiteProgramItems(QStringLiteral("&Calculation options"));
  misc << Item{"mnuWallpaper", QStringLiteral("Show wallpaper"), "F7", command("ShowWallpaper")};
  add(QStringLiteral("&Miscellaneous"), "mnuMisc", misc);
  // Ticking the file list needs the file list on show.
  connect(returns, &QMenu::aboutToShow, this, [this] {
    const bool list = services_.corpus && services_.corpus().listDisplay;
    action(QStringLiteral("mnuSelectFilesWithFinds"))->setEnabled(list);
  });
}

QAction *frmQuickFind::action(const QString &name) const {
  for (QAction *a : actions_)
    if (a->objectName() == name) return a;
  return nullptr;
}

void frmQuickFind::selectFilesWithFinds() {
  if (!services_.corpus || !services_.corpus().listDisplay) return;
  parameters_.selectFilesWithFinds = selectFilesWithFindsQuestion(parameters_.selectFilesWithFinds);
}

void frmQuickFind::infoOnCurrentFile() {
  const int row = currentRow();
  if (rows_.isEmpty() || row < 0) return gridEmpty();
  if (services_.showFileInfo) services_.showFileInfo(rowTextPath(row));
}

void frmQuickFind::toggleTextViewMode() {
  // Page view needs no margin; normal view shows it left of the pane.
  const bool toNormal = tmpRTFbox->viewMode() == 2;
  tmpRTFbox->setViewMode(toNormal ? 0 : 2);
  lblLeftMargin->setVisible(toNormal);
}

void frmQuickFind::showCommandList(bool fromList) {
  const int choice = frmQuickFind_Help::choose(this);
  if (choice > 0) runChosenCommand(choice, fromList);
}

void frmQuickFind::runChosenCommand(int choice, bool fromList) {
  switch (choice) {
    case 1:
      if (fromList)
        findInReturns();
      else
        findStringInText();
      break;
    case 2: copyFindSection(); break;
    case 3:
      // The division between list and pane: the list gets back the focus.
      ListView1->setFocus();
      break;
    case 4: viewFileInTextWindow(); break;
    case 5: originalPosition(); break;
    case 6:
    case 7:
      if (services_.openMarkupCodes) services_.openMarkupCodes(this);
      break;
    case 8: showHowManySelected(); break;
    case 9: CorpusCommands::shared().run(QStringLiteral("StorageArea")); break;
    default: break;
  }
}

bool frmQuickFind::runDialog(QDialog &dialog) {
  if (services_.runDialog) return services_.runDialog(dialog);
  return dialog.exec() == QDialog::Accepted;
}

void frmQuickFind::readOptions() {
  const CorpusSettings &s = settings_;
  LocString->setText(s.text(quick_line::QuickSearchString));
  Check1->setChecked(parameters_.ignoreCase != 1);
  Check2->setChecked(s.number(quick_line::MarkFindsWithDelimiters) == 1);
  Check3->setChecked(s.number(quick_line::WildcardWholeWord) == 1);
  Check4->setChecked(s.number(quick_line::NumberFinds) == 1);
  Check5->setChecked(s.number(quick_line::SpacesMatchWildcards) == 1);
  const qint64 range = s.number(quick_line::QuickSearchRange);
  optRange[range >= 0 && range <= 4 ? range : 3]->setChecked(true);
  if (s.number(quick_line::QuickUseWordList) == 1 && inputForms.isEmpty()) {
    InputList list;
    list.file = s.text(quick_line::QuickWordListFile);
    if (!list.file.isEmpty() && QFileInfo::exists(list.file) &&
        loadInputList(list, comments_.commentIndicator) == InputListLoad::Loaded)
      inputForms = list.items;
  }
  showWordListState();
}

void frmQuickFind::storeOptions() {
  settings_.set(quick_line::QuickSearchString, LocString->text());
  parameters_.ignoreCase = Check1->isChecked() ? 0 : 1;
  settings_.set(quick_line::MarkFindsWithDelimiters, Check2->isChecked() ? 1 : 0);
  settings_.set(quick_line::WildcardWholeWord, Check3->isChecked() ? 1 : 0);
  settings_.set(quick_line::NumberFinds, Check4->isChecked() ? 1 : 0);
  settings_.set(quick_line::SpacesMatchWildcards, Check5->isChecked() ? 1 : 0);
  for (int i = 0; i < 5; ++i)
    if (optRange[i]->isChecked()) settings_.set(quick_line::QuickSearchRange, i);
}

void frmQuickFind::showWordListState() {
  if (inputForms.isEmpty()) settings_.set(quick_line::QuickUseWordList, 0);
  const bool on = settings_.number(quick_line::QuickUseWordList) == 1;
  lblYesNo->setText(on ? QStringLiteral("YES") : QStringLiteral("NO"));
  if (on) LocString->setText(QStringLiteral("(word list)"));
  cmdLocate->setEnabled(!LocString->text().isEmpty() || on);
}

void frmQuickFind::setSearchingState(bool on) {
  cmdStop->setVisible(on);
  cmdStop->setEnabled(on);
  cmdLocate->setVisible(!on);
  ListView1->setVisible(!on);
  frameCurrentText->setVisible(!on);
  frameProgress->setVisible(on);
}

void frmQuickFind::openOptions() {
  frmQuickFindOptions options(settings_, parameters_, history_, services_, this);
  if (services_.runDialog)
    services_.runDialog(options);
  else
    options.exec();
  showWordListState();
  applyListFont();
}

void frmQuickFind::stop() {
  if (operationRunning_) {
    stopPending_ = true;
    search_.requestStop();
  }
}

void frmQuickFind::startSearch() {
  if (operationRunning_) return;
  storeOptions();
  const bool wordList = settings_.number(quick_line::QuickUseWordList) == 1 && !inputForms.isEmpty();
  parameterSummary = quickParameterSummary(settings_.number(quick_line::WildcardWholeWord) == 1,
                                           parameters_.ignoreCase == 1, wordList,
                                           settings_.number(quick_line::FindsAcrossLineBreaks) == 1,
                                           comments_.checkCommentCodes, comments_.checkCommentLines);
  startingNodeLabel = services_.startingLabel ? services_.startingLabel() : QString();
  static const char *const rangeNames[] = {"Only search current file", "Search current branch", "Search from first file",
                                           "Search from current file to end", "Only search checked files"};
  const int range = int(settings_.number(quick_line::QuickSearchRange));
  const QString rangeLine = kQfCrLf + QStringLiteral("Initial node :  ") + startingNodeLabel + kQfCrLf +
                            QStringLiteral("Search range :  ") + QString::fromLatin1(rangeNames[std::clamp(range, 0, 4)]);
  if (settings_.number(quick_line::QuickCheckSettingsAtStart) == 1 &&
      msgBox(parameterSummary + rangeLine + kQfCrLf + QStringLiteral("Start search now?"), mb::YesNo + mb::Question,
             QString(), this) != mb::Yes)
    return;

  QuickSearchOptions o;
  o.searchString = wordList ? QString() : LocString->text();
  if (!wordList && o.searchString.size() > kQuickStringLimit) {
    warnLongSearchString(o.searchString, this);
    o.searchString = o.searchString.left(kQuickStringLimit);
    LocString->setText(o.searchString);
    settings_.set(quick_line::QuickSearchString, o.searchString);
  }
  QStringList forms = inputForms;
  if (wordList)
    for (QString &form : forms)
      if (form.size() > kQuickStringLimit) {
        warnLongSearchString(form, this);
        form = form.left(kQuickStringLimit);
      }
  const QuickStringCheck check = checkQuickSearchString(o.searchString, wordList);
  if (!check.ok) {
    if (!check.refusal.isEmpty()) msgBox(check.refusal, mb::Critical, QString(), this);
    return;
  }
  if (wordList) {
    if (const QString refusal = searchStringsRefusal(forms); !refusal.isEmpty()) {
      msgBox(refusal, mb::Critical, QString(), this);
      return;
    }
  }
  if (check.forceWholeWord) Check3->setChecked(true);
  if (check.spacesOff) Check5->setChecked(false);
  o.useWordList = wordList;
  o.forms = forms;
  o.ignoreCase = parameters_.ignoreCase == 1;
  o.wholeWord = Check3->isChecked();
  o.spacesMatchWildcards = Check5->isChecked();
  o.markFinds = Check2->isChecked();
  o.delimiterLeft = parameters_.findDelimiterLeft;
  o.delimiterRight = parameters_.findDelimiterRight;
  o.numberFinds = Check4->isChecked();
  o.range = range;
  o.mode = settings_.number(quick_line::QuickFindMode) == 1 ? 1 : 2;
  o.flanks = int(std::clamp<qint64>(settings_.number(quick_line::FlankCharacters), 0, 10000));
  o.acrossLineBreaks = settings_.number(quick_line::FindsAcrossLineBreaks) == 1;
  o.checkFileNameSection = parameters_.checkFileNameSection == 1;
  o.fileNameSection = parameters_.fileNameSection;
  o.useCocoa = parameters_.useCocoa == 1;
  const QStringList &cocoa = settings_.cocoaHeaders;
  for (int i = 0; i < kCocoaParameterCount && i < cocoa.size(); ++i) o.cocoaValues[size_t(i)] = cocoa[i];
  o.comments = comments_;
  o.delimiters = parameters_.delimiterSettings();
  SearchCorpus corpus = services_.corpus ? services_.corpus() : SearchCorpus{};
  // Ticks go to the file list only while the main window shows it.
  o.selectFilesWithFinds = parameters_.selectFilesWithFinds == 1 && corpus.listDisplay;
  o.deselectFilesWithoutFinds = settings_.number(line::DeselectFilesWithoutFinds) == 1;
  if (originalNodeIndex < 0) originalNodeIndex = corpus.selectedNode;
  o.originalNode = originalNodeIndex;
  if (continueFromSelection && services_.mainSelection) {
    const auto sel = services_.mainSelection();
    o.continueFrom = sel.first + sel.second > 0 ? sel.first + sel.second : -1;
  }
  o.progress = [this, range](int searched, int inRange, qint64 finds, const QString &file) {
    lblCurrentFileInSearch->setText(file);
    ProgressBar1->setMaximum(inRange);
    ProgressBar1->setValue(std::min(searched, inRange));
    lblNumberOfFile->setText(QString::number(searched) + QStringLiteral(" of ") + QString::number(inRange) +
                             quickRangeSuffix(range));
    lblNoOfFinds->setText(groupedNumber(finds));
  };
  o.wordsCounted = [this](qint64 words) { lblWordCount->setText(formatNumber(double(words), QStringLiteral("###,###,###"))); };
  o.stopRequested = [this] { return stopPending_; };
  o.warnNoMarkupCodes = [this] {
    warnNoMarkupCodes();
    comments_.checkCommentCodes = false;
    comments_.checkCommentLines = false;
  };
  o.wholeWordReversed = [this] {
    msgBox(QStringLiteral("You specified that the search string is a whole word.\r\n\r\nBut there are spaces in the search "
                          "string so this setting is being reversed."),
           mb::Information, QString(), this);
    Check3->setChecked(false);
  };
  if (settings_.number(line::MarkupWarning) == 1)
    settings_.set(line::MarkupWarning, confirmMarkupChecks(comments_.checkCommentCodes, comments_.checkCommentLines, 1));
  if (corpus.nodes.isEmpty()) {
    showEndOfTree();
    return;
  }
  // History: the search box's text, while there is room and it is new.
  QStringList items = historyItems(history_);
  if (items.size() < kSearchHistoryLines && !LocString->text().isEmpty() && !items.contains(LocString->text())) {
    items << LocString->text();
    history_ = historyText(items);
  }

  // The program's report too: the statistics of a search that finds
  // nothing must not show the last one's.
  searchReport.clear();
  reportFinds.clear();
  keepReport();
  // The figures per text and per form go with it.
  statisticsHandOver() = StatisticsHandOver();
  keptQuickReturns().lists = StatisticsHandOver();
  findSeries = FindSeries();
  rows_.clear();
  ListView1->rowsReplaced();
  lblFinds->clear();
  lblSelectedItems->clear();
  lblWordCount->clear();
  lblLocateString->setText(u'"' + (wordList ? QStringLiteral("(word list)") : o.searchString) + u'"');
  lblLookingFor->setText(lblLocateString->text());
  runCommentCodes_ = comments_.checkCommentCodes;
  setSearchingState(true);
  operationRunning_ = true;
  stopPending_ = false;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  outcome_ = search_.run(corpus, o);
  QApplication::restoreOverrideCursor();
  // Only the run, once it has ended, lets the window close again.
  operationRunning_ = false;
  if (outcome_.started && !outcome_.stopped) ElapsedSeconds() = outcome_.seconds;
  // Comments turned off part-way leave the texts searched in two ways.
  rowsForm_ = ReturnsTextForm{!outcome_.commentsTurnedOff, o.comments.checkCommentCodes, o.comments.checkCommentLines,
                              outcome_.acrossLineBreaks, o.ignoreCase};
  settings_.set(quick_line::WildcardWholeWord, outcome_.wholeWord ? 1 : 0);
  settings_.set(quick_line::FindsAcrossLineBreaks, outcome_.acrossLineBreaks ? 1 : 0);
  settings_.set(quick_line::SpacesMatchWildcards, outcome_.spacesMatchWildcards ? 1 : 0);
  Check3->setChecked(outcome_.wholeWord);
  continueFromSelection = false;
  if (services_.giveBack && outcome_.started) services_.giveBack(outcome_.checked, originalNodeIndex);
  setRows(outcome_.rows);
  setSearchingState(false);
  if (!outcome_.unreadable.isEmpty())
    msgBox(QStringLiteral("These texts could not be loaded and were not searched:\r\n\r\n") +
               outcome_.unreadable.join(kQfCrLf),
           mb::Exclamation, QString(), this);
  if (outcome_.stopped) {
    InterruptKind() = 0;
    InterruptFindsText() = QStringLiteral(" Finds thus far: ") + groupedNumber(outcome_.totalFinds);
    showInterruptNotice(this);
    cmdShowStats->setEnabled(false);
    cmdRecalcStats->setEnabled(false);
    stopPending_ = false;
    return;
  }
  if (!outcome_.started) return;
  if (outcome_.totalFinds > 0) {
    const bool collect = o.mode == 2;
    cmdTransfer->setEnabled(collect);
    cmdCollocation->setEnabled(collect);
    cmdShowStats->setEnabled(true);
    cmdRecalcStats->setEnabled(true);
    showStatistics(1, 1);
  } else {
    const int answer = msgBox(QStringLiteral("No (further) match for this input string :\r\n\r\n\"") +
                                  (wordList ? QStringLiteral("(word list)") : o.searchString) +
                                  QStringLiteral("\"\r\n\r\nTexts searched :  ") + QString::number(outcome_.textsInRange) +
                                  QStringLiteral("\r\n\r\nView help on unsuccessful searches ?"),
                              mb::YesNo + mb::Information + mb::DefaultButton2, QString(), this);
    if (answer == mb::Yes && services_.showHelpOnUnsuccessfulSearches) services_.showHelpOnUnsuccessfulSearches();
  }
  lblFinds->setText(outcome_.totalFinds > 0 ? reportFinds : QString());
  if (ListView1->count() > 0) {
    ListView1->setCurrentRow(0);
    rowClicked(0);
  }
}

void frmQuickFind::rowClicked(int row) {
  showMarkup_ = comments_.checkCommentCodes;
  lblSelectedItems->setText(groupedNumber(ListView1->selectedCount()));
  showFindInText(row);
}

void frmQuickFind::showStatistics(int mode, int show) {
  // A report built from a run still going on would stand for that run once
  // it ends, since a built report is never built again.
  if (operationRunning_) return;
  // A report that stands keeps the figures it was built with: a later load
  // or deletion changes neither.
  const bool build = searchReport.isEmpty();
  if (build) {
    QuickReportInputs in;
    in.datasetPath = services_.datasetPath ? services_.datasetPath() : QString();
    // The folder of the texts, which the dataset's header may name apart
    // from the dataset file's own folder.
    in.datasetFolder = services_.corpus ? services_.corpus().datasetFolder : QFileInfo(in.datasetPath).absolutePath();
    in.startingLabel = startingNodeLabel;
    in.range = int(settings_.number(quick_line::QuickSearchRange));
    in.useWordList = outcome_.started && !inputForms.isEmpty() && settings_.number(quick_line::QuickUseWordList) == 1;
    in.forms = inputForms;
    // The string of the returns: the run's, or a load's first find.
    in.searchString = settings_.text(quick_line::QuickSearchString);
    in.formsFound = outcome_.formsFound;
    // In frequency-count mode the list is empty: the run's own total counts.
    in.finds = rows_.isEmpty() ? outcome_.totalFinds : rows_.size();
    in.textsInRange = outcome_.textsInRange;
    in.seconds = outcome_.seconds;
    in.parameterSummary = parameterSummary;
    in.wordsSentences = outcome_.wordsSentences;
    in.appendSummary = mode == 0 || mode == 1;
    const QuickReport report = buildQuickReport(in);
    if (mode == 1 || mode == 2) {
      QList<int> rowNodes;
      for (qsizetype i = 0; i < rows_.size(); ++i) rowNodes << rows_.nodeAt(i);
      findSeries = buildFindSeries(rowNodes, services_.corpus ? services_.corpus().nodes : NodeTable());
    }
    searchReport = report.report;
    searchStringsLine = report.searchStringsLine;
    reportFinds = QString::number(in.finds);
  }
  // The program shows one report and one set of series lists, which the
  // advanced search may have taken since: they are the quick search's again.
  keepReport();
  if (!build || (mode != 1 && mode != 2)) {
    if (statisticsHandOver().source != &keptQuickReturns()) statisticsHandOver() = keptQuickReturns().lists;
  } else {
    StatisticsHandOver &lists = statisticsHandOver();
    lists = StatisticsHandOver();
    lists.source = &keptQuickReturns();
    lists.nodeLabels = findSeries.labels;
    lists.fileNames = findSeries.fileNames;
    lists.series = findSeries.counts;
    lists.wordTotals = outcome_.wordTotals;
    lists.inputFormsFound = outcome_.inputFormsFound;
    lists.nodesWithInputForm = outcome_.nodesWithInputForm;
    lists.inputFormsStats = outcome_.inputFormsStats;
    lists.inputFormWordTotal = outcome_.inputFormWordTotal;
    lists.inputFormStatsAvailable = !outcome_.inputFormsFound.isEmpty();
    keptQuickReturns().lists = lists;
  }
  if (show == 1) CorpusCommands::shared().run(QStringLiteral("FindStatistics"));
}

void frmQuickFind::keepReport() {
  KeptReturns &kept = keptQuickReturns();
  kept.report = searchReport;
  kept.stringsLine = searchStringsLine;
  kept.reportFinds = reportFinds;
  Host::current().setValue(QStringLiteral("SearchReport"), searchReport);
  Host::current().setValue(QStringLiteral("SearchStringsLine"), searchStringsLine);
}

// ---------------------------------------------------------------- the list

void frmQuickFind::setRows(const QuickReturns &rows, const QList<bool> &ticked) {
  rows_ = rows;
  ListView1->rowsReplaced();
  for (int i = 0; i < ticked.size() && i < ListView1->count(); ++i)
    if (ticked[i]) ListView1->setTicked(i, true);
}

QList<int> frmQuickFind::tickedRows() const { return ListView1->tickedRows(); }

QList<int> frmQuickFind::selectedRows() const {
  QList<int> out;
  for (int i = 0; i < ListView1->count(); ++i)
    if (ListView1->isRowSelected(i) || ListView1->isTicked(i)) out << i;
  return out;
}

QList<int> frmQuickFind::selectTickedRows() {
  for (int i : tickedRows()) ListView1->setRowSelected(i, true);
  return selectedRows();
}

int frmQuickFind::currentRow() const { return ListView1->currentRow(); }

QString frmQuickFind::rowTextPath(int row) const {
  if (row < 0 || row >= rows_.size()) return {};
  const SearchCorpus corpus = services_.corpus ? services_.corpus() : SearchCorpus{};
  const QuickReturn &r = rows_[row];
  const QString name = r.node > 0 && corpus.nodes.valid(r.node) ? corpus.nodes.at(r.node).FileName : r.fileName;
  return resolveListedPath(corpus.datasetFolder, name);
}

void frmQuickFind::showFindInText(int row) {
  if (rows_.isEmpty()) return gridEmpty();
  if (row < 0 || row >= rows_.size()) return;
  const QuickReturn &r = rows_[row];
  const SearchCorpus corpus = services_.corpus ? services_.corpus() : SearchCorpus{};
  if (r.node <= 0 || !corpus.nodes.valid(r.node)) {
    tmpRTFbox->setText(QString());
    frameCurrentText->setTitle(QString());
    msgBox(QStringLiteral("This return names no text of the open dataset:\r\n\r\n") + r.text, mb::Information,
           QString(), this);
    return;
  }
  const QString path = rowTextPath(row);
  setWindowTitle(QStringLiteral("Text with find: ") + corpus.nodes.at(r.node).FileName);
  tmpRTFbox->setText(QString());
  // The emptied pane takes the returns text font before the file comes in.
  QFont font = tmpRTFbox->editor()->document()->defaultFont();
  if (const QString name = settings_.text(quick_line::ReturnsTextFontName).trimmed(); !name.isEmpty())
    font.setFamily(name);
  if (const qint64 size = settings_.number(quick_line::ReturnsTextFontSize); size > 0 && size < 200)
    font.setPointSize(int(size));
  font.setBold(settings_.number(quick_line::ReturnsTextFontBold) == 1);
  tmpRTFbox->editor()->document()->setDefaultFont(font);
  tmpRTFbox->load(path, textControlFormatOfFile(path));
  frameCurrentText->setTitle(QFileInfo(path).fileName() + QStringLiteral("  [ F1 = Help ]  "));
  // The pane shows the text as the run searched it: lines joined, markup
  // removed, so that the row's position fits.
  if (settings_.number(quick_line::FindsAcrossLineBreaks) == 1)
    tmpRTFbox->setText(fromAnsi(joinLines(toAnsi(tmpRTFbox->text()))));
  // Two empty lines after the text let its last line scroll up.
  tmpRTFbox->setSelStart(tmpRTFbox->textLength());
  tmpRTFbox->setSelLength(0);
  tmpRTFbox->setSelText(QStringLiteral("\r\n\r\n"));
  if (showMarkup_) tmpRTFbox->setText(textWithoutMarkup(tmpRTFbox->text(), comments_));
  int start = int(r.position);
  int length = r.length > 0 ? r.length : int(r.find.size());
  // Kept returns were searched as their form says, not as the last run.
  const bool searchedWithoutMarkup = rowsForm_.known ? rowsForm_.commentCodes : runCommentCodes_;
  if (showMarkup_ != searchedWithoutMarkup && r.findInText > 0 && !r.find.isEmpty()) {
    // Counted as the run compared: a search that ignored case counted "The"
    // for "the" too.
    const bool ignoreCase = rowsForm_.known ? rowsForm_.ignoreCase : parameters_.ignoreCase == 1;
    const QByteArray text = ansiBytes(tmpRTFbox->text()), find = ansiBytes(r.find);
    qsizetype at = -find.size();
    for (qint64 n = 0; n < r.findInText && at != -1; ++n)
      at = findBytes(text.constData(), text.size(), at + find.size(), find, ignoreCase, false);
    if (at >= 0) {
      start = int(at);
      length = int(r.find.size());
    }
  }
  findStart_ = start;
  findLength_ = length;
  tmpRTFbox->setSelStart(start);
  tmpRTFbox->setSelLength(length);
  shownFindText_ = tmpRTFbox->selText();
  tmpRTFbox->setFontSize(tmpRTFbox->fontSize() + 2);
  tmpRTFbox->setTextBkColor(0xFFFF);
  tmpRTFbox->setFontBold(1);
  shownFindLength_ = tmpRTFbox->selLength();
  tmpRTFbox->setSelLength(0);
  tmpRTFbox->setViewMode(0);
  lblLeftMargin->show();
  // A first close may have folded the pane away: the find shows in it again.
  frameCurrentText->show();
  ScrollTextToPosition(*tmpRTFbox, start);
  tmpRTFbox->setSelStart(start);
}

void frmQuickFind::originalPosition() {
  tmpRTFbox->setSelStart(findStart_);
  tmpRTFbox->setSelLength(findLength_);
  tmpRTFbox->setFocus();
}

void frmQuickFind::toggleMarkup() {
  showMarkup_ = !showMarkup_;
  showFindInText(currentRow());
}

void frmQuickFind::tickAllRows() {
  ListView1->setAllTicked(true);
  lblSelectedItems->setText(groupedNumber(ListView1->count()));
  ListView1->setFocus();
}

void frmQuickFind::removeTicks() {
  const int n = int(tickedRows().size());
  if (msgBox(QStringLiteral("Remove [ ") + QString::number(n) + QStringLiteral(" ] ticks from check boxes?"),
             mb::YesNo + mb::Question, QString(), this) != mb::Yes)
    return;
  ListView1->setAllTicked(false);
}

void frmQuickFind::deleteTickedRows() {
  if (operationRunning_) return;
  const QList<int> ticked = tickedRows();
  if (settings_.number(quick_line::AlwaysConfirmDelete) == 1 &&
      msgBox(QStringLiteral("Remove [ ") + QString::number(ticked.size()) + QStringLiteral(" ] items from returns grid?"),
             mb::YesNo + mb::Question, QString(), this) != mb::Yes)
    return;
  ListView1->removeRowsAt(ticked);
}

void frmQuickFind::clearReturns() {
  if (rows_.isEmpty()) return gridEmpty();
  if (msgBox(QStringLiteral("Clear grid of ") + QString::number(rows_.size()) + QStringLiteral(" items ?"),
             mb::YesNo + mb::Question, QString(), this) != mb::Yes)
    return;
  rows_.clear();
  ListView1->rowsReplaced();
  lblFinds->clear();
  lblSelectedItems->clear();
}

void frmQuickFind::copyRowsToClipboard() {
  if (rows_.isEmpty()) return gridEmpty();
  QString text;
  const QList<int> rows = selectTickedRows();
  for (int i : rows) text += rows_.textAt(i) + kQfCrLf;
  text += kQfCrLf + QStringLiteral("No. of items: ") + groupedNumber(rows.size()) + kQfCrLf;
  QApplication::clipboard()->setText(text);
  tellHowToPasteStoredText();
}

void frmQuickFind::putRowsInStorage() {
  if (rows_.isEmpty()) return gridEmpty();
  QString text = kQfCrLf;
  for (int i : selectTickedRows()) text += rows_.textAt(i) + kQfCrLf;
  if (services_.depositInStorage) services_.depositInStorage(text);
}

void frmQuickFind::findInReturns() {
  if (rows_.isEmpty()) return noReturns();
  if (currentRow() == rows_.size() - 1) {
    msgBox(QStringLiteral("Move to beginning of list for search."), mb::Information, QString(), this);
    return;
  }
  ReturnsHandOver &values = returnsHandOver();
  frmReturnsSearch dialog(values, settings_, this);
  if (!runDialog(dialog) || values.DialogAccepted != 1) return;
  const QString s = settings_.text(returns_line::ReturnsSearchString);
  if (values.ReturnsSearchClearTicks == 1) ListView1->clearSelection();
  const int from = values.ReturnsSearchAll == 1 ? 0 : currentRow() + 1;
  int first = -1;
  QString deposit;
  int matches = 0;
  for (int i = from; i < rows_.size(); ++i) {
    if (!rows_.textAt(i).contains(s, Qt::CaseSensitive)) continue;
    ListView1->setRowSelected(i, true);
    ListView1->scrollToRow(i);
    if (first < 0) first = i;
    ++matches;
    deposit += rows_.textAt(i) + kQfCrLf;
    if (values.ReturnsSearchAll != 1) break;
  }
  if (first < 0) {
    msgBox(QStringLiteral("No (further) find for:\r\n\r\n\"") + s + u'"', mb::Information, QString(), this);
    return;
  }
  if (values.ReturnsSearchAll == 1 && values.ReturnsSearchDeposit == 1) {
    msgBox(QStringLiteral("[ ") + QString::number(matches) + QStringLiteral(" ] finds deposited in storage area."),
           mb::Information, QString(), this);
    if (services_.depositInStorage)
      services_.depositInStorage(kQfCrLf + deposit + kQfCrLf + QStringLiteral("[ ") + QString::number(matches) +
                                 QStringLiteral(" ] finds for: \"") + s + QStringLiteral("\", returns total: ") +
                                 groupedNumber(rows_.size()) + kQfCrLf);
  }
  ListView1->setCurrentRow(first, QItemSelectionModel::NoUpdate);
  ListView1->setFocus();
}

void frmQuickFind::copyFindSection() {
  const QString text = tmpRTFbox->text();
  const int start = tmpRTFbox->selStart();
  const int before = std::min(start, 120);
  const QString caption = frameCurrentText->title();
  ShowTextRequest request;
  request.direct = true;
  request.body = kQfCrLf + QStringLiteral("Text: ") + caption + kQfCrLf + kQfCrLf + QStringLiteral(" ... ") +
                            text.mid(start - before, before) + parameters_.findDelimiterLeft +
                            text.mid(start, shownFindLength_) + parameters_.findDelimiterRight +
                            text.mid(start + shownFindLength_, 120) + QStringLiteral(" ... ") + kQfCrLf;
  if (services_.showText) services_.showText(request, this);
}

void frmQuickFind::showHowManySelected() {
  if (rows_.isEmpty()) return gridEmpty();
  const qsizetype n = ListView1->selectedCount();
  if (n == 0) {
    msgBox(QStringLiteral("No items selected in returns list."), mb::Information, QString(), this);
    return;
  }
  ReturnsHandOver &values = returnsHandOver();
  values.HowManySelectedText = groupedNumber(n) + QStringLiteral(" items (") +
                               formatNumber(100.0 * double(n) / double(rows_.size()), QStringLiteral(".0")) +
                               QStringLiteral("%) selected from a total of ") + groupedNumber(rows_.size());
  frmHowManySelected dialog(values, this);
  runDialog(dialog);
}

void frmQuickFind::viewFileInTextWindow() {
  const int row = currentRow();
  if (row < 0 || row >= rows_.size()) return gridEmpty();
  ShowTextRequest request;
  request.file = rowTextPath(row);
  request.findString = rows_[row].find;
  request.findOccurrence = int(rows_[row].findInText);
  request.findLength = int(rows_[row].find.size());
  // The viewer shows the file with the comment options as they are now: as
  // the run searched it, the row's own place is the find.  Counted by its
  // string, the find of a search that ignored case would be some other
  // occurrence, the string's exact spelling.
  // (It cuts commented passages only with the comment codes option on.)
  const bool codes = comments_.checkCommentCodes;
  const ReturnsTextForm shown{true, codes, codes && comments_.checkCommentLines, false, rowsForm_.ignoreCase};
  if (rowsForm_ == shown && rows_[row].position >= 0) {
    request.findPosition = rows_[row].position;
    request.findLength = rows_[row].length > 0 ? rows_[row].length : int(rows_[row].find.size());
  }
  if (services_.showText) services_.showText(request, this);
}

void frmQuickFind::findStringInText() {
  if (services_.findString) services_.findString(*tmpRTFbox, this);
}

// ---------------------------------------------------------------- files and tables

void frmQuickFind::saveReturns() {
  if (rows_.isEmpty()) return noReturns();
  if (!frmQuickFindSave::confirm(settings_, this)) return;
  const QString path = services_.chooseFile ? services_.chooseFile(kFileModeList, QStringLiteral("Quick_Search_Returns.lst"), true)
                                            : QString();
  if (path.isEmpty() || !outputAllowed(path)) return;
  QStringList texts;
  // Only the highlighted rows: unlike the tables, the save does not count
  // a tick as a selection.
  const bool only = settings_.number(quick_line::OnlySaveSelectedRows) == 1;
  for (int i = 0; i < rows_.size(); ++i)
    if (!only || ListView1->isRowSelected(i)) texts << rows_.textAt(i);
  QString error;
  if (!saveReturnsFile(path, texts, comments_.commentIndicator, &error)) {
    reportSaveDeleteFailure(path, false, error);
    return;
  }
  if (settings_.number(quick_line::SaveReportFile) == 1) {
    showStatistics(0, 0);
    // The report's name is made, not chosen: a file of that name (the
    // dataset or a text, through a link too) is the user's until asked, and
    // the returns just saved are never replaced by their own report.
    const QString report = reportFileName(path);
    if (pathsReachOneFile(report, path)) {
      msgBox(QStringLiteral("The report file is the returns file itself (through a link):\r\n\r\n") + report +
                 QStringLiteral("\r\n\r\nThe returns are saved; the report is not."),
             mb::Exclamation, QString(), this);
      return;
    }
    if (!mayReplaceRenamed(path, report, this) || !outputAllowed(report)) return;
    // The rows are saved; a report that could not be written beside them
    // must not pass for written.
    if (!saveReportFile(report, searchReport, &error)) reportSaveDeleteFailure(report, false, error);
  }
}

void frmQuickFind::loadReturns() {
  // The run's rows and report take the list when it ends.
  if (operationRunning_) return;
  if (!rows_.isEmpty() && msgBox(QStringLiteral("Discard current returns and load others from disk ?"),
                                 mb::YesNo + mb::Question + mb::DefaultButton2, QString(), this) != mb::Yes)
    return;
  const QString path = services_.chooseFile ? services_.chooseFile(kFileModeList, {}, false) : QString();
  if (path.isEmpty() || !QFileInfo::exists(path)) return;
  if (refusedOnCdRom(path)) return;
  // Opened first: a file that cannot be read leaves the returns as they are.
  const LoadedReturns loaded =
      loadReturnsFile(path, comments_.commentIndicator, parameters_.findDelimiterLeft, parameters_.findDelimiterRight);
  if (!loaded.ok) {
    msgBox(QStringLiteral("Cannot open this file :\r\n\r\n") + path + kQfCrLf + kQfCrLf + loaded.error,
           mb::Exclamation, QString(), this);
    return;
  }
  // The run's figures stay: the page's summary and a report built later
  // quote the last run, as the report that stands does.
  setRows(loaded.rows, loaded.ticked);
  rowsForm_ = ReturnsTextForm();
  QString first;
  for (const QuickReturn &r : loaded.rows)
    if (!r.find.isEmpty()) {
      first = r.find;
      break;
    }
  settings_.set(quick_line::QuickSearchString, first);
  const QString report = reportFileName(path);
  if (loadReportFile(report, &searchReport)) {
    keepReport();
    // The loaded report is that of the loaded rows, the run's series not.
    keptQuickReturns().lists = StatisticsHandOver();
    statisticsHandOver().source = nullptr;
  }
  lblFinds->setText(groupedNumber(rows_.size()));
}

void frmQuickFind::exportHtml() {
  ReturnsHandOver &values = returnsHandOver();
  values.ExportCaller = 0;
  frmHTMLoutput options(values, settings_, this);
  if (!runDialog(options) || values.DialogAccepted != 1) return;
  if (rows_.isEmpty()) return gridEmpty();
  const QList<int> selected = selectTickedRows();
  const QString path = services_.chooseFile ? services_.chooseFile(kFileModeHtml, QStringLiteral("Quick_Search_Returns.htm"), true)
                                            : QString();
  if (path.isEmpty() || !outputAllowed(path)) return;
  QuickReturns rows;
  if (settings_.number(quick_line::HtmlAllRows) == 1)
    rows = rows_;
  else
    for (int i : selected) rows << rows_[i];
  if (reportFinds.isEmpty()) showStatistics(0, 0);
  QuickHtmlOptions o;
  o.border = int(settings_.number(quick_line::HtmlBorder));
  o.findColour = colourToHtmlHex(long(settings_.number(quick_line::HtmlFindColour)));
  o.textColumn = settings_.number(quick_line::HtmlTextColumn) == 1;
  o.delimiterLeft = parameters_.findDelimiterLeft;
  o.delimiterRight = parameters_.findDelimiterRight;
  o.useWordList = settings_.number(quick_line::QuickUseWordList) == 1 && !inputForms.isEmpty();
  o.formsFound = outcome_.formsFound;
  o.searchText = LocString->text();
  o.totalFinds = reportFinds;
  o.parameterSummary = parameterSummary;
  o.wordsSentences = outcome_.wordsSentences;
  QString error;
  // A file name or search string Windows-1252 cannot hold makes the page UTF-8.
  if (!writeWholeFile(path, keptWhole(quickReturnsHtml(rows, o), true), &error)) {
    reportSaveDeleteFailure(path, false, error);
    return;
  }
  if (services_.openHtml) services_.openHtml(path);
}

void frmQuickFind::exportExcel() {
  // An empty list still gives a workbook: its row of titles.
  AskExcelState &state = askExcelState();
  if (!frmAskExcel::ask(state, settings_, excel_kind::QuickSearch, this)) return;
  if (!outputAllowed(xlsxFileName(state.ExcelFilePath))) return;
  QuickXlsxOptions o;
  for (int k = 0; k < 6; ++k) o.columns[size_t(k)] = k < state.ExcelColumnChosen.size() && state.ExcelColumnChosen[k] == 1;
  o.removeDelimiters = settings_.number(quick_line::RemoveFindDelimiters) == 1;
  o.highlightFind = settings_.number(quick_line::KeywordHighlighting) == 1;
  o.delimiterLeft = parameters_.findDelimiterLeft;
  o.delimiterRight = parameters_.findDelimiterRight;
  QuickReturns rows;
  const QList<int> selected = selectTickedRows();
  if (settings_.number(quick_line::ExcelOnlySelectedRows) == 1)
    for (int i : selected) rows << rows_[i];
  else
    rows = rows_;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const XlsxOutcome out = writeQuickReturnsXlsx(state.ExcelFilePath, rows, o);
  QApplication::restoreOverrideCursor();
  if (!out.ok) {
    reportSaveDeleteFailure(out.path, false, out.error);
    return;
  }
  ShowExportedSpreadsheet(out.path, out.rowsWritten, out.rowLimitReached, out.cutTexts);
}

// ---------------------------------------------------------------- hand-overs

void frmQuickFind::transferReturns() {
  if (rows_.size() > kMaxTransferredRows) {
    msgBox(QStringLiteral("Too many returns for transfer (more than 8,000 lines)."), mb::Exclamation, QString(), this);
    return;
  }
  if (rows_.isEmpty()) return gridEmpty();
  // Ticked rows count as selected; with none, the first row is offered.
  QList<int> chosen = selectTickedRows();
  if (chosen.isEmpty()) {
    ListView1->setRowSelected(0, true);
    chosen = {0};
  }
  ReturnsHandOver &values = returnsHandOver();
  values.TransferRowCount = qint32(chosen.size());
  values.DialogAccepted = 0;
  if (chosen.size() > 1) settings_.set(returns_line::RestructureOnlySelected, 1);
  {
    frmTransferReturns dialog(values, settings_, this);
    if (!runDialog(dialog) || values.DialogAccepted != 1) return;
  }
  if (settings_.number(returns_line::RestructureOnlySelected) != 1) {
    chosen.clear();
    for (int i = 0; i < rows_.size(); ++i) chosen << i;
  }
  values.TransferRowCount = qint32(chosen.size());
  const bool numbered = settings_.number(quick_line::NumberFinds) == 1;
  values.TransferredRows.clear();
  frameProgress->setTitle(QStringLiteral("Transferring returns to retrieval level"));
  lblLookingForTitle->hide();
  lblLookingFor->hide();
  frameProgress->show();
  for (qsizetype k = 0; k < chosen.size(); ++k) {
    lblNoOfFinds->setText(QString::number(k + 1));
    values.TransferredRows << transferredCells(rows_[chosen[k]], numbered, values.TransferWithDelimiters == 1,
                                               parameters_.findDelimiterLeft, parameters_.findDelimiterRight);
  }
  lblLookingForTitle->show();
  lblLookingFor->show();
  ListView1->show();
  frameProgress->hide();
  // The string of the returns: the run's, or a load's first find.
  values.TransferredString = settings_.text(quick_line::QuickSearchString);
  values.ReturnsTransferred = true;
  // The hand-over closes the window whatever the text pane shows.
  closeAtOnce_ = true;
  close();
}

void frmQuickFind::determineCollocations() {
  if (rows_.isEmpty()) return gridEmpty();
  settings_.set(returns_line::CollocateFlanks, 0);
  settings_.set(returns_line::CollocateSpan, 3);
  ReturnsHandOver &values = returnsHandOver();
  values.DialogAccepted = 0;
  {
    frmRestructure dialog(values, settings_, this);
    if (!runDialog(dialog) || values.DialogAccepted != 1) return;
  }
  CollocateOptions o = collocateOptionsOf(settings_);
  o.wordDelimiters = parameters_.wordDelimiters + parameters_.sentenceDelimiters;
  o.delimiterLeft = parameters_.findDelimiterLeft;
  o.delimiterRight = parameters_.findDelimiterRight;
  const bool onlyTicked = settings_.number(returns_line::RestructureOnlySelected) == 1;
  const bool numbered = settings_.number(quick_line::NumberFinds) == 1;
  QList<CollocateSource> sources;
  for (int i = 0; i < rows_.size(); ++i) {
    if (onlyTicked && !ListView1->isTicked(i)) continue;
    const QStringList cells = transferredCells(rows_[i], numbered, false, o.delimiterLeft, o.delimiterRight);
    CollocateSource source = collocateSourceOfCells(cells[0], cells[1], cells[2], cells[4], o);
    // The find stands as it was found between its delimiters: only the
    // words of the contexts lose their word delimiters.
    source.find = cells[1].trimmed();
    sources << source;
  }
  frmCollocates::open(settings_, o, sources, this);
  ListView1->setFocus();
}

void frmQuickFind::insertSymbol(bool special) {
  QString chosen;
  if (special) {
    frmOEME picker(this);
    if (runDialog(picker) || !picker.result().isEmpty()) chosen = picker.result();
  } else {
    chosen = askCharacter(settings_, this);
  }
  if (chosen.isEmpty()) return;
  LocString->insert(chosen);
  LocString->setFocus();
}

void frmQuickFind::toggleListTextFocus() {
  if (ListView1->hasFocus())
    tmpRTFbox->setFocus();
  else
    ListView1->setFocus();
}

void frmQuickFind::resetDivision() {
  // The arranged window has its text pane below the list, also after a
  // first close folded it away.
  frameCurrentText->show();
  const int h = imgSplitH->height();
  imgSplitH->setSizes({h / 2, h - h / 2});
  dividerSizes_ = imgSplitH->sizes();
}

int frmQuickFind::dividerTop() const {
  const QList<int> sizes = imgSplitH->sizes();
  return imgSplitH->mapTo(this, QPoint(0, 0)).y() + (sizes.isEmpty() ? 0 : sizes.first());
}

void frmQuickFind::setDividerTop(int top) {
  // Not closer than 40 pixels to the top or the bottom of the window.
  if (top < 40 || top > height() - 40) return;
  const int list = top - imgSplitH->mapTo(this, QPoint(0, 0)).y();
  const int all = imgSplitH->height() - imgSplitH->handleWidth();
  if (list <= 0 || list >= all) return;
  imgSplitH->setSizes({list, all - list});
  dividerSizes_ = imgSplitH->sizes();
  settings_.set(quick_line::SplitterTop, dividerTop());
}

void frmQuickFind::dividerDragged() {
  // A drag closer than 40 pixels to the top or the bottom leaves the
  // divider where it was last accepted.
  const int top = dividerTop();
  if (top < 40 || top > height() - 40) {
    if (!dividerSizes_.isEmpty()) imgSplitH->setSizes(dividerSizes_);
    return;
  }
  dividerSizes_ = imgSplitH->sizes();
  settings_.set(quick_line::SplitterTop, top);
}

void frmQuickFind::applyListFont() {
  QFont font = ListView1->font();
  if (const QString name = settings_.text(quick_line::ListFontName); !name.isEmpty()) font.setFamily(name);
  if (const qint64 size = settings_.number(quick_line::ListFontSize); size > 0 && size < 200)
    font.setPointSize(int(size));
  ListView1->setFont(font);
}

void frmQuickFind::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  if (!firstShow_) return;
  firstShow_ = false;
  // Forms handed over after the window was made (a word list's extract)
  // show in the word-list state only now.
  LocString->setText(settings_.text(quick_line::QuickSearchString));
  showWordListState();
  if (layout()) layout()->activate();
  const qint64 kept = settings_.number(quick_line::SplitterTop);
  dividerSizes_ = imgSplitH->sizes();
  if (kept >= 40 && kept <= height() - 40)
    setDividerTop(int(kept));
  else
    resetDivision();  // the list and the text pane share the height
}

void frmQuickFind::keepPlace() {
  keepPlaceInSettings(this, settings_, {quick_line::WindowLeft, quick_line::WindowTop, quick_line::WindowWidth,
                                        quick_line::WindowHeight});
}

QString frmQuickFind::shownDataset() const {
  const QString path = services_.datasetPath ? services_.datasetPath() : QString();
  return path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
}

bool frmQuickFind::outputAllowed(const QString &path) {
  const QString why = services_.outputRefusal ? services_.outputRefusal(path) : QString();
  if (why.isEmpty()) return true;
  reportSaveDeleteFailure(path, false, why);
  return false;
}

void frmQuickFind::centreOnMain() { centreWindowOn(this, Host::current().mainWindow()); }

void frmQuickFind::openRWorkspace() { frmRworkspace::open(settings_, QString(), this); }

void frmQuickFind::exportResults() {
  ReturnsHandOver &values = returnsHandOver();
  values.ExportCaller = 0;
  ExportRowAccess access{[this] { return int(tickedRows().size()); }, [this] { tickAllRows(); },
                         [this] { return int(rows_.size()); }};
  {
    frmRetrieveExport dialog(values, std::move(access), this);
    if (!runDialog(dialog)) return;
  }
  switch (values.DialogAccepted) {
    case 0: saveReturns(); break;
    case 1: copyRowsToClipboard(); break;
    case 2: transferReturns(); break;
    case 3: exportHtml(); break;
    case 4: exportExcel(); break;
    default: break;
  }
}

// ---------------------------------------------------------------- keys and closing

bool frmQuickFind::eventFilter(QObject *watched, QEvent *event) {
  if (watched == ListView1->viewport() && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton && ListView1->count() == 0) {
    gridEmpty();
    return false;
  }
  if (watched == imgSplitH->handle(1)) {
    if (event->type() == QEvent::MouseButtonPress) dividerSizes_ = imgSplitH->sizes();
    // The divider follows the pointer only while it stays 40 pixels away
    // from the window's top and bottom.
    if (event->type() == QEvent::MouseMove) {
      const int y = mapFromGlobal(static_cast<QMouseEvent *>(event)->globalPosition().toPoint()).y();
      if (y < 40 || y > height() - 40) return true;
    }
  }
  // The search box, the list and the pane keep their own keys (F1 the
  // command list, F6 the count, F7 the original position, F3 the case
  // switch ...): the menu's same keys must not take them first.
  if (event->type() == QEvent::ShortcutOverride && ownsKey(watched, *static_cast<QKeyEvent *>(event))) {
    event->accept();
    return true;
  }
  if (event->type() == QEvent::KeyPress) {
    auto *key = static_cast<QKeyEvent *>(event);
    const bool ctrl = key->modifiers() == Qt::ControlModifier;
    if (watched == LocString) {
      if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_F12) {
        startSearch();
        return true;
      }
      if (key->key() == Qt::Key_F3) {
        Check1->setChecked(!Check1->isChecked());
        return true;
      }
      const Qt::KeyboardModifiers mods = key->modifiers();
      if (key->key() == Qt::Key_F6 && mods == Qt::ShiftModifier) {
        insertSymbol(false);
        return true;
      }
      if (key->key() == Qt::Key_S && mods == (Qt::ControlModifier | Qt::AltModifier)) {
        toggleListTextFocus();
        return true;
      }
      if (key->key() == Qt::Key_B && mods == Qt::AltModifier) {
        CorpusCommands::shared().run(QStringLiteral("SetBrowser"));
        return true;
      }
    }
    const bool inList = watched == ListView1;
    const bool inPane = watched == tmpRTFbox || watched == tmpRTFbox->editor();
    if (inList || inPane) {
      const Qt::KeyboardModifiers mods = key->modifiers();
      switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
          if (!inList) break;
          showFindInText(currentRow());
          return true;
        // These keys are theirs alone: with Ctrl, Shift or Alt they are
        // other commands, or none.
        case Qt::Key_F1:
          if (mods != Qt::NoModifier) break;
          showCommandList(inList);
          return true;
        case Qt::Key_F4:
          if (mods != Qt::NoModifier) break;
          copyFindSection();
          return true;
        case Qt::Key_F6:
          if (mods != Qt::NoModifier) break;
          showHowManySelected();
          return true;
        case Qt::Key_F7:
          if (mods != Qt::NoModifier) break;
          originalPosition();
          return true;
        case Qt::Key_F8:
        case Qt::Key_F9:
          if (key->key() == Qt::Key_F9 && mods == (Qt::ControlModifier | Qt::ShiftModifier)) {
            CorpusCommands::shared().run(QStringLiteral("ExploreCurrentFolder"));
            return true;
          }
          if (mods != Qt::NoModifier) break;
          if (services_.openMarkupCodes) services_.openMarkupCodes(this);
          return true;
        case Qt::Key_F:
          if (ctrl && inList) {
            findInReturns();
            return true;
          }
          break;
        case Qt::Key_Y:
          if (ctrl) {
            CorpusCommands::shared().run(QStringLiteral("StorageArea"));
            return true;
          }
          break;
        case Qt::Key_S:
          if (mods == (Qt::ControlModifier | Qt::AltModifier)) {
            // Alternately the pane and the list.
            if (inList)
              tmpRTFbox->setFocus();
            else
              ListView1->setFocus();
            return true;
          }
          break;
        case Qt::Key_D:
          if (mods == Qt::AltModifier) {
            CorpusCommands::shared().run(QStringLiteral("ToggleDesktop"));
            return true;
          }
          break;
        case Qt::Key_B:
          if (mods == Qt::AltModifier) {
            CorpusCommands::shared().run(QStringLiteral("SetBrowser"));
            return true;
          }
          break;
        case Qt::Key_F3:
          if (!inPane) break;
          if (mods == Qt::ControlModifier) {
            tmpRTFbox->setControlChars(!tmpRTFbox->controlChars());
            return true;
          }
          if (mods == Qt::AltModifier) {
            toggleTextViewMode();
            return true;
          }
          break;
        default: break;
      }
    }
  }
  if (event->type() == QEvent::KeyRelease && watched == ListView1) {
    const int k = static_cast<QKeyEvent *>(event)->key();
    if ((k == Qt::Key_Up || k == Qt::Key_Down || k == Qt::Key_PageUp || k == Qt::Key_PageDown) && currentRow() >= 0)
      rowClicked(currentRow());
  }
  return QDialog::eventFilter(watched, event);
}

bool frmQuickFind::ownsKey(QObject *watched, const QKeyEvent &key) const {
  const Qt::KeyboardModifiers mods = key.modifiers() & ~Qt::KeypadModifier;
  const int k = key.key();
  if (watched == LocString)
    return (mods == Qt::NoModifier && (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_F12 || k == Qt::Key_F3)) ||
           (mods == Qt::ShiftModifier && k == Qt::Key_F6) ||
           (mods == (Qt::ControlModifier | Qt::AltModifier) && k == Qt::Key_S) || (mods == Qt::AltModifier && k == Qt::Key_B);
  const bool inList = watched == ListView1;
  const bool inPane = watched == tmpRTFbox || watched == tmpRTFbox->editor();
  if (!inList && !inPane) return false;
  switch (k) {
    case Qt::Key_F1:
    case Qt::Key_F4:
    case Qt::Key_F6:
    case Qt::Key_F7:
    case Qt::Key_F8:
      return mods == Qt::NoModifier;
    case Qt::Key_F9: return mods == Qt::NoModifier || mods == (Qt::ControlModifier | Qt::ShiftModifier);
    case Qt::Key_F: return inList && mods == Qt::ControlModifier;
    case Qt::Key_Y: return mods == Qt::ControlModifier;
    case Qt::Key_F3: return inPane && (mods == Qt::ControlModifier || mods == Qt::AltModifier);
    // Before the mnemonic of "Cumulative clip&board", which would open the
    // storage area instead.
    case Qt::Key_B: return mods == Qt::AltModifier;
    default: return false;
  }
}

void frmQuickFind::keyPressEvent(QKeyEvent *event) {
  if (event->key() == Qt::Key_Escape && operationRunning_) {
    stop();
    return;
  }
  // Once: a second request would close past the folded text pane.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  const KeyCode code = keyCodeOf(*event);
  if (code.shift == kQuickCtrlAlt && (code.key == 'L' || code.key == 'R')) {
    if (code.key == 'L')
      DockFormLeftOfMain(Host::current().mainWindow(), this, 1);
    else
      DockFormRightOfMain(Host::current().mainWindow(), this, 1);
    return;
  }
  // The key that "Switch grid <> text" names in its caption.
  if (code.shift == shift::Ctrl + shift::Shift && code.key == 'S') {
    toggleListTextFocus();
    return;
  }
  if (code.key != vk::Escape && handleSharedWindowKey(this, code)) return;
  QDialog::keyPressEvent(event);
}

void frmQuickFind::done(int result) {
  // The place is kept also when the window stays open.
  keepPlace();
  // A run in progress keeps the window open and goes on; Esc stops it.
  if (operationRunning_) {
    msgBox(QStringLiteral("Search is still in progress.") + kQfCrLf + kQfCrLf +
               QStringLiteral("Wait until completed or cancel.") + kQfCrLf +
               QStringLiteral("(press Escape or click on button)\t"),
           mb::Exclamation, QString(), this);
    return;
  }
  // Unless the settings say otherwise, a first close only folds the text
  // pane away.
  if (!closeAtOnce_ && frameCurrentText->isVisible() && settings_.number(quick_line::CloseDespiteTextPane) == 0) {
    frameCurrentText->hide();
    return;
  }
  // A long list is not kept; what an earlier closing kept stays for the
  // next opening.
  if (rows_.size() < kKeptRowsLimit) {
    keptQuickReturns().rows = rows_;
    keptQuickReturns().form = rowsForm_;
    keptQuickReturns().dataset = shownDataset();
  }
  QDialog::done(result);
}

}  // namespace vh::corpus

#include "moc_quick_search_window.cpp"
