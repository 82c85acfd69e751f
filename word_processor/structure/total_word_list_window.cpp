#include "word_processor/structure/total_word_list_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QShowEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/overwrite_prompt.h"
#include "common/core/text_statistics.h"
#include "common/platform/documents/dbase_table.h"
#include "common/platform/system/ansi.h"
#include "common/platform/system/list_file.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/system/units.h"
#include "common/platform/system/vb_format.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_positions.h"
#include "word_processor/core/file_dialogs.h"
#include "word_processor/core/scribe_globals.h"
#include "word_processor/core/scribe_messages.h"

namespace vh::scribe {

namespace {

// The settings lines of the window.
constexpr int kInputListPath = 78, kTablePath = 79, kWordListPath = 80, kStopListPath = 81, kUseStopList = 82,
              kUseInputList = 83, kStoreFileName = 84, kKeepPunctuation = 85, kHeedCase = 86, kCommentChar = 87,
              kPunctuation = 88;

// Larger list files are refused rather than read into a list box.
constexpr qint64 kLargestListFile = 64LL * 1024 * 1024;

const QString kHint = QStringLiteral(" Click on column to sort in ascending or descending order ");

// Frequencies sort as numbers, also above 9999.
class WordListItem : public QTreeWidgetItem {
 public:
  using QTreeWidgetItem::QTreeWidgetItem;
  bool operator<(const QTreeWidgetItem &other) const override {
    const int column = treeWidget() ? treeWidget()->sortColumn() : 0;
    if (column == 1) return text(1).toLongLong() < other.text(1).toLongLong();
    return text(column).compare(other.text(column), Qt::CaseInsensitive) < 0;
  }
};

QString withoutTrailingBlanks(QString s) {
  while (s.endsWith(QLatin1Char(' '))) s.chop(1);
  return s;
}

}  // namespace

frmTotalWordList::frmTotalWordList(TextControl *document, const QString &caption, QWidget *parent)
    : QDialog(parent), document_(document), caption_(caption) {
  setObjectName(QStringLiteral("frmTotalWordList"));
  setWindowTitle(QStringLiteral("Word list generation"));
  auto button = [this](const char *name, const QString &text) {
    auto *b = objectNamed(new QPushButton(text, this), name);
    b->setAutoDefault(false);
    return b;
  };
  cmdBegin = button("cmdBegin", QStringLiteral("&Build word list"));
  cmdStop = button("cmdStop", QStringLiteral("&Stop"));
  cmdStatistics = button("cmdStatistics", QStringLiteral("St&atistics"));
  cmdWindow = button("cmdWindow", QStringLiteral("&Window"));
  cmdSaveSelectedRows = button("cmdSaveSelectedRows", QStringLiteral("Copy selected &rows"));
  cmdSaveAsList = button("cmdSaveAsList", QStringLiteral("Sa&ve as word list"));
  cmdSaveAsDb = button("cmdSaveAsDb", QStringLiteral("Save as &database"));
  cmdGetWordList = button("cmdGetWordList", QStringLiteral("&Get input word list"));
  cmdGetStopWordList = button("cmdGetStopWordList", QStringLiteral("Get stop word &list"));
  cmdExit = button("cmdExit", QStringLiteral("E&xit"));
  cmdHelp = button("cmdHelp", QStringLiteral("&Help"));
  frameOptions = objectNamed(new QGroupBox(this), "frameOptions");
  auto check = [this](const char *name, const QString &text) {
    return objectNamed(new QCheckBox(text, frameOptions), name);
  };
  chkStoreFilename = check("chkStoreFilename", QStringLiteral("Put file name in grid"));
  chkCaseSensitive = check("chkCaseSensitive", QStringLiteral("Heed case of words"));
  chkKeepPunctuation = check("chkKeepPunctuation", QStringLiteral("Keep punctuation"));
  chkUseStopWordList = check("chkUseStopWordList", QStringLiteral("Use stop word list"));
  chkUseInput = check("chkUseInput", QStringLiteral("Use input word list"));
  txtCommentChar = objectNamed(new QLineEdit(this), "txtCommentChar");
  txtPunctuation = objectNamed(new QLineEdit(this), "txtPunctuation");
  InputWordList = objectNamed(new QListWidget(this), "InputWordList");
  StopWordList = objectNamed(new QListWidget(this), "StopWordList");
  for (QListWidget *l : {InputWordList, StopWordList}) l->setMinimumSize(160, 120);
  Frame1 = objectNamed(new QGroupBox(this), "Frame1");
  WordListView = objectNamed(new QTreeWidget(Frame1), "WordListView");
  WordListView->setRootIsDecorated(false);
  WordListView->setSelectionMode(QAbstractItemView::ExtendedSelection);
  WordListView->setAllColumnsShowFocus(true);
  WordListView->setHeaderLabels({QStringLiteral("Word"), QStringLiteral("Frequency"), QStringLiteral("File")});
  WordListView->header()->setSectionsClickable(true);
  Frame3 = objectNamed(new QFrame(this), "Frame3");
  Frame3->setFrameShape(QFrame::StyledPanel);
  Label9 = objectNamed(new QLabel(Frame3), "Label9");
  Label10 = objectNamed(new QLabel(Frame3), "Label10");
  Label11 = objectNamed(new QLabel(Frame3), "Label11");
  frameArrangingList = objectNamed(new QFrame(this), "frameArrangingList");
  frameArrangingList->setFrameShape(QFrame::StyledPanel);
  Label13 = objectNamed(new QLabel(frameArrangingList), "Label13");
  Label16 = objectNamed(new QLabel(frameArrangingList), "Label16");

  auto *options = new QVBoxLayout(frameOptions);
  for (QCheckBox *c : {chkStoreFilename, chkCaseSensitive, chkKeepPunctuation, chkUseStopWordList, chkUseInput})
    options->addWidget(c);
  auto *progress = new QGridLayout(Frame3);
  progress->addWidget(new QLabel(QStringLiteral("Current file"), Frame3), 0, 0);
  progress->addWidget(Label9, 0, 1);
  progress->addWidget(new QLabel(QStringLiteral("File length"), Frame3), 1, 0);
  progress->addWidget(Label10, 1, 1);
  progress->addWidget(new QLabel(QStringLiteral("Current position"), Frame3), 2, 0);
  progress->addWidget(Label11, 2, 1);
  auto *arranging = new QGridLayout(frameArrangingList);
  arranging->addWidget(new QLabel(QStringLiteral("Arranging word finds  . . . "), frameArrangingList), 0, 0, 1, 2);
  arranging->addWidget(new QLabel(QStringLiteral("( Generating unique word list )"), frameArrangingList), 1, 0, 1, 2);
  arranging->addWidget(new QLabel(QStringLiteral("Words in file"), frameArrangingList), 2, 0);
  arranging->addWidget(Label16, 2, 1);
  arranging->addWidget(Label13, 3, 0, 1, 2);
  frameArrangingList->hide();

  auto *lists = new QGridLayout;
  lists->addWidget(new QLabel(QStringLiteral("Input word list"), this), 0, 0);
  lists->addWidget(new QLabel(QStringLiteral("Stop word list"), this), 0, 1);
  lists->addWidget(InputWordList, 1, 0);
  lists->addWidget(StopWordList, 1, 1);
  lists->addWidget(cmdGetWordList, 2, 0);
  lists->addWidget(cmdGetStopWordList, 2, 1);
  auto *boxes = new QGridLayout;
  boxes->addWidget(new QLabel(QStringLiteral("Comment\ncharacter"), this), 0, 0);
  boxes->addWidget(txtCommentChar, 0, 1);
  boxes->addWidget(new QLabel(QStringLiteral("Punctuation"), this), 1, 0);
  boxes->addWidget(txtPunctuation, 1, 1);
  auto *left = new QVBoxLayout;
  left->addLayout(lists, 1);
  left->addLayout(boxes);
  left->addWidget(frameOptions);
  left->addWidget(Frame3);
  left->addWidget(frameArrangingList);
  auto *leftWidget = objectNamed(new QWidget(this), "LeftColumn");
  leftWidget->setLayout(left);
  auto *grid = new QVBoxLayout(Frame1);
  grid->addWidget(WordListView);
  auto *commands = new QHBoxLayout;
  for (QPushButton *b : {cmdHelp, cmdBegin, cmdStop, cmdStatistics, cmdWindow, cmdSaveSelectedRows, cmdSaveAsList,
                         cmdSaveAsDb, cmdExit})
    commands->addWidget(b);
  auto *top = new QHBoxLayout;
  top->addWidget(leftWidget, 2);
  top->addWidget(Frame1, 3);
  auto *layout = new QVBoxLayout(this);
  layout->addLayout(top, 1);
  layout->addLayout(commands);

  connect(cmdBegin, &QPushButton::clicked, this, &frmTotalWordList::cmdBegin_Click);
  connect(cmdStop, &QPushButton::clicked, this, &frmTotalWordList::cmdStop_Click);
  connect(cmdStatistics, &QPushButton::clicked, this, &frmTotalWordList::cmdStatistics_Click);
  connect(cmdWindow, &QPushButton::clicked, this, &frmTotalWordList::cmdWindow_Click);
  connect(cmdSaveSelectedRows, &QPushButton::clicked, this, &frmTotalWordList::cmdSaveSelectedRows_Click);
  connect(cmdSaveAsList, &QPushButton::clicked, this, &frmTotalWordList::cmdSaveAsList_Click);
  connect(cmdSaveAsDb, &QPushButton::clicked, this, &frmTotalWordList::cmdSaveAsDb_Click);
  connect(cmdGetWordList, &QPushButton::clicked, this, &frmTotalWordList::cmdGetWordList_Click);
  connect(cmdGetStopWordList, &QPushButton::clicked, this, &frmTotalWordList::cmdGetStopWordList_Click);
  connect(cmdExit, &QPushButton::clicked, this, &frmTotalWordList::cmdExit_Click);
  connect(cmdHelp, &QPushButton::clicked, this, &frmTotalWordList::cmdHelp_Click);
  connect(WordListView->header(), &QHeaderView::sectionClicked, this, &frmTotalWordList::SortByColumn);

  // Load: the boxes from the settings, written back as the user changes
  // them; the punctuation box marks its characters in the program's table.
  ScribeSettings &s = G().settings;
  connect(txtPunctuation, &QLineEdit::textChanged, this, [](const QString &t) {
    G().settings.set(kPunctuation, t);
    MarkPunctuation(t);
  });
  connect(txtCommentChar, &QLineEdit::textChanged, this,
          [](const QString &t) { G().settings.set(kCommentChar, withoutTrailingBlanks(t)); });
  txtCommentChar->setText(s.text(kCommentChar));
  txtPunctuation->setText(s.text(kPunctuation));
  MarkPunctuation(txtPunctuation->text());
  const std::pair<QCheckBox *, int> flags[] = {{chkStoreFilename, kStoreFileName},
                                               {chkCaseSensitive, kHeedCase},
                                               {chkKeepPunctuation, kKeepPunctuation},
                                               {chkUseStopWordList, kUseStopList},
                                               {chkUseInput, kUseInputList}};
  for (const auto &[box, line] : flags) {
    box->setChecked(s.number(line) == 1);
    connect(box, &QCheckBox::clicked, this, [this, box = box, line = line](bool on) {
      if (Building) {
        box->setChecked(!on);
        return;
      }
      if (box == chkUseStopWordList && on && chkUseInput->isChecked()) {
        msgBox(QStringLiteral("Not valid when using an input word list !"), mb::OkOnly);
        box->setChecked(false);
        on = false;
      }
      G().settings.set(line, on ? 1 : 0);
    });
  }
  ReadListFile(kInputListPath, InputWordList);
  ReadListFile(kStopListPath, StopWordList);
  cmdStop->setEnabled(false);
  ApplyLayout();
  resize(twipsToPixels(12000), twipsToPixels(7600));
  ApplyUserFontToControls(this, 0);
  ApplyWindowStyle(this);
}

void frmTotalWordList::showModal(TextControl *document, const QString &caption, QWidget *parent) {
  frmTotalWordList w(document, caption, parent ? parent : Host::current().mainWindow());
  runModal(w);
}

void frmTotalWordList::ReadListFile(int line, QListWidget *list) {
  if (Building) return;
  const QString path = G().settings.text(line);
  if (path.isEmpty() || !QFileInfo(path).isFile()) return;
  // A list far beyond any word list, bytes that are no text, or a
  // "Unicode" list whose characters cannot be read are named and left
  // alone: the box keeps what it held.  A list saved as UTF-16 or UTF-32 is
  // read by its characters.
  ListReadRules rules;
  rules.notAList = QStringLiteral("This file is not a word list and cannot be read:\r\n\r\n") + path +
                   QStringLiteral("\r\n\r\nIt is left as it is.");
  rules.limit = kLargestListFile;
  rules.tooLarge = QStringLiteral("This file is too large for a word list and is not read:\r\n\r\n") + path;
  rules.notText = QStringLiteral("This file cannot be read as a word list:\r\n\r\n") + path + QStringLiteral("\r\n\r\n") +
                  wideListFileText();
  QByteArray bytes;
  QString reason;
  if (readListBytes(path, &bytes, &reason, rules) != ListFileStatus::Ok) {
    // A file that merely could not be opened leaves the box as it was.
    if (reason == rules.notAList || reason == rules.tooLarge || reason == rules.notText) msgBox(reason, mb::Exclamation);
    return;
  }
  list->clear();
  list->addItems(splitListLines(bytes));
}

void frmTotalWordList::ChooseListFile(int kind, int line, QListWidget *list) {
  if (Building) return;
  const QString current = QDir::currentPath();
  const QString chosen = ChooseFileInDialog(kind, false, G().settings.text(line));
  if (!chosen.isEmpty()) {
    G().settings.set(line, chosen);
    ReadListFile(line, list);
  }
  QDir::setCurrent(current);
}

void frmTotalWordList::cmdGetWordList_Click() { ChooseListFile(6, kInputListPath, InputWordList); }
void frmTotalWordList::cmdGetStopWordList_Click() { ChooseListFile(7, kStopListPath, StopWordList); }

int frmTotalWordList::BigWarning() {
  return msgBox(QStringLiteral("Unless you use an input word list, all words\r\nin files found will be registered.\r\n\r\n"
                               "This may take a considerable length of time.\r\n\r\nAre you sure you wish to continue ? "),
                mb::YesNo + mb::Question + mb::DefaultButton2);
}

void frmTotalWordList::cmdBegin_Click() {
  if (Building) return;
  const bool useInput = chkUseInput->isChecked();
  const int answer = useInput ? msgBox(QStringLiteral("Do you wish to begin now ? "), mb::YesNo + mb::Question)
                              : BigWarning();
  if (answer != mb::Yes) return;
  WordListView->clear();
  ScribeSettings &s = G().settings;
  s.set(kCommentChar, withoutTrailingBlanks(txtCommentChar->text()));
  s.set(kPunctuation, txtPunctuation->text());
  s.set(kStoreFileName, chkStoreFilename->isChecked() ? 1 : 0);
  s.set(kHeedCase, chkCaseSensitive->isChecked() ? 1 : 0);
  s.set(kKeepPunctuation, chkKeepPunctuation->isChecked() ? 1 : 0);
  s.set(kUseStopList, chkUseStopWordList->isChecked() ? 1 : 0);
  s.set(kUseInputList, useInput ? 1 : 0);
  TotalWords = 0;
  UniqueWords = 0;
  ContinueFlag = -1;
  Building = 1;
  // The settings the build took stay as they are until it ends.
  txtCommentChar->setReadOnly(true);
  txtPunctuation->setReadOnly(true);
  Frame1->setTitle(QString());
  cmdStop->setEnabled(true);
  QElapsedTimer clock;
  clock.start();
  // The note numbers glued to words are no letters of them.
  const QString text = document_ ? document_->textForWordCount() : QString();
  const QString picture = QStringLiteral("###,###,###");
  Label9->setText(caption_);
  // In characters, as the text control counts them.
  const int length = StringPositions::length(text);
  Label10->setText(formatNumber(double(length), picture));
  QApplication::setOverrideCursor(Qt::WaitCursor);

  TotalWordListOptions o;
  o.commentChar = withoutTrailingBlanks(txtCommentChar->text());
  o.keepPunctuation = chkKeepPunctuation->isChecked();
  o.heedCase = chkCaseSensitive->isChecked();
  o.useInputList = useInput;
  o.useStopList = chkUseStopWordList->isChecked();
  for (int i = 0; i < InputWordList->count(); ++i) o.inputWords << InputWordList->item(i)->text();
  for (int i = 0; i < StopWordList->count(); ++i) o.stopWords << StopWordList->item(i)->text();
  MarkPunctuation(txtPunctuation->text());
  qint64 reached = 0;
  // The place reached is shown as the text's position.
  const StringPositions places(text);
  const TotalWordList list = BuildTotalWordList(text, o, [this, picture, &reached, &places](qint64 position) {
    reached = places.position(position);
    Label11->setText(formatNumber(double(position), picture));
    QCoreApplication::processEvents();
    return ContinueFlag == 0;
  });

  Label11->setText(formatNumber(double(list.stopped ? reached : length), picture));
  // Arranging: the grid in sorted order.
  frameArrangingList->show();
  Label16->setText(formatNumber(double(list.totalWords), QStringLiteral("###,###")));
  TotalWords = list.totalWords;
  const bool withName = chkStoreFilename->isChecked();
  WordListView->setSortingEnabled(false);
  WordListView->setUpdatesEnabled(false);
  QList<QTreeWidgetItem *> items;
  items.reserve(list.rows.size());
  for (const WordListRow &row : list.rows)
    items << new WordListItem(QStringList{row.word, FrequencyText(row.frequency), withName ? caption_ : QString()});
  WordListView->addTopLevelItems(items);
  WordListView->setUpdatesEnabled(true);
  UniqueWords = int(list.rows.size());
  if (list.limitReached) msgBox(QStringLiteral("Number of unique words has exceeded limit of 8,000 !"), mb::Exclamation);
  frameArrangingList->hide();
  QApplication::restoreOverrideCursor();
  Seconds = double(clock.elapsed()) / 1000.0;
  cmdStop->setEnabled(false);
  Frame1->setTitle(kHint);
  if (WordListView->topLevelItemCount() >= 2) {
    WordListView->setCurrentItem(WordListView->topLevelItem(0));
    WordListView->setFocus();
  }
  Building = 0;
  txtCommentChar->setReadOnly(false);
  txtPunctuation->setReadOnly(false);
  cmdStatistics_Click();
}

void frmTotalWordList::cmdStop_Click() { ContinueFlag = 0; }

void frmTotalWordList::cmdStatistics_Click() {
  if (Building) return;
  const QString picture = QStringLiteral("###,###");
  msgBox(QStringLiteral("Total of unique words    ") + formatNumber(double(UniqueWords), picture) +
             QStringLiteral("     \r\n\r\nTotal number of words   ") + formatNumber(double(TotalWords), picture) +
             QStringLiteral("     \r\n\r\nTime taken for search  =  ") +
             formatNumber(Seconds, QStringLiteral("####.##")) + QStringLiteral(" secs.\r\n"),
         mb::Information);
}

void frmTotalWordList::ApplyLayout() {
  const bool wide = WideLayout == 1;
  if (QWidget *left = findChild<QWidget *>(QStringLiteral("LeftColumn"))) left->setVisible(!wide);
  for (QPushButton *b : {cmdHelp, cmdBegin, cmdExit, cmdGetWordList, cmdGetStopWordList, cmdSaveSelectedRows})
    b->setVisible(!wide);
  // The column widths follow the grid's width.
  const int w = WordListView->viewport()->width();
  if (wide) {
    WordListView->setColumnWidth(0, 4 * w / 18);
    WordListView->setColumnWidth(1, 2 * w / 20);
    WordListView->setColumnWidth(2, 3 * w / 20);
  } else {
    WordListView->setColumnWidth(0, w / 3);
    WordListView->setColumnWidth(1, w / 5);
    WordListView->setColumnWidth(2, w / 4);
  }
}

void frmTotalWordList::resizeEvent(QResizeEvent *event) {
  QDialog::resizeEvent(event);
  ApplyLayout();
}

void frmTotalWordList::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  ApplyLayout();
}

void frmTotalWordList::cmdWindow_Click() {
  if (Building) return;
  WideLayout = WideLayout == 1 ? 0 : 1;
  ApplyLayout();
  // The grid's new width is known once the layout has run.
  QCoreApplication::processEvents();
  ApplyLayout();
}

void frmTotalWordList::SortByColumn(int column) {
  if (Building || WordListView->topLevelItemCount() < 2) return;
  // The order flips with every click, whichever column: the grid comes
  // sorted ascending by word.
  SortOrder = SortOrder == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
  SortColumn = column;
  WordListView->sortItems(column, SortOrder);
  WordListView->setCurrentItem(WordListView->topLevelItem(0));
  WordListView->setFocus();
}

void frmTotalWordList::cmdSaveSelectedRows_Click() {
  if (Building) return;
  const QList<QTreeWidgetItem *> selected = WordListView->selectedItems();
  const int answer = msgBox(QStringLiteral("Copy keyword column only ?\r\n\r\n\"No\" = All columns will be copied\r\n\r\n"
                                           "Rows selected  ") +
                                QLatin1Char(' ') + QString::number(selected.size()) + kCrLf,
                            mb::YesNoCancel + mb::Question);
  if (answer == mb::Cancel) return;
  QString out;
  for (int i = 0; i < WordListView->topLevelItemCount(); ++i) {
    QTreeWidgetItem *item = WordListView->topLevelItem(i);
    if (!item->isSelected()) continue;
    if (answer == mb::Yes)
      out += item->text(0).trimmed() + kCrLf;
    else
      out += item->text(0).trimmed() + QLatin1Char('\t') + item->text(1).trimmed() + QLatin1Char('\t') +
             item->text(2).trimmed() + kCrLf;
  }
  QApplication::clipboard()->setText(out);
  ShowClipboardContents();
}

bool frmTotalWordList::PrepareSave(int pathLine, QList<QStringList> *rows, bool *selectedOnly, QString *path) {
  if (Building) return false;
  const int answer = msgBox(QStringLiteral("Save only selected rows of grid ?\r\n\r\n( \"No\" means all rows are saved )"),
                            mb::YesNoCancel + mb::Question + mb::DefaultButton2);
  if (answer == mb::Cancel) return false;
  const QString current = QDir::currentPath();
  const QString chosen = ChooseFileInDialog(0, true, G().settings.text(pathLine));
  QDir::setCurrent(current);
  if (chosen.isEmpty()) return false;
  // A text open here stays that window's to save: a list written over its
  // file would leave the text on disk lost until that window saves again.
  if (SayIfDocumentWindowHolds(QFileInfo(chosen).absoluteFilePath(), this)) return false;
  G().settings.set(pathLine, chosen);
  *selectedOnly = answer == mb::Yes;
  for (int i = 0; i < WordListView->topLevelItemCount(); ++i) {
    QTreeWidgetItem *item = WordListView->topLevelItem(i);
    if (*selectedOnly && !item->isSelected()) continue;
    *rows << QStringList{item->text(0), item->text(1), item->text(2)};
  }
  *path = chosen;
  return true;
}

void frmTotalWordList::cmdSaveAsList_Click() {
  QList<QStringList> rows;
  bool selectedOnly = false;
  QString path;
  if (!PrepareSave(kWordListPath, &rows, &selectedOnly, &path)) return;
  QStringList input;
  for (int i = 0; i < InputWordList->count(); ++i) input << InputWordList->item(i)->text();
  const QByteArray bytes = TotalWordListFileBytes(rows, UniqueWords, TotalWords, selectedOnly ? rows.size() : -1,
                                                  G().settings.number(kUseInputList) == 1 ? &input : nullptr);
  // Whole or not at all: the old file stays until the new one is complete.
  QString reason;
  if (!writeWholeFile(path, bytes, &reason)) ReportFileError(path, false, reason, true);
}

void frmTotalWordList::cmdSaveAsDb_Click() {
  QList<QStringList> rows;
  bool selectedOnly = false;
  QString path;
  if (!PrepareSave(kTablePath, &rows, &selectedOnly, &path)) return;
  QString reason;
  if (!dbase::writeCharacterTable(path, TotalWordListFieldNames(), TotalWordListFieldWidths(), rows, &reason)) {
    ReportFileError(path, false, reason, true);
    return;
  }
  // The table cannot keep every letter: the user hears which rows lost some.
  if (const qsizetype lost = RowsTheTableCannotHold(rows); lost > 0)
    msgBox(dbase::characterTableLostLettersText(lost, path), mb::Exclamation);
}

void frmTotalWordList::cmdExit_Click() {
  if (Building) return;
  done(QDialog::Rejected);
}

void frmTotalWordList::cmdHelp_Click() {
  if (Building) return;
  ShowHelp(1);
}

void frmTotalWordList::keyPressEvent(QKeyEvent *event) {
  if (event->key() == Qt::Key_Escape && Building) {
    ContinueFlag = 0;
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void frmTotalWordList::reject() {
  if (Building) {
    ContinueFlag = 0;
    return;
  }
  QDialog::reject();
}

void frmTotalWordList::closeEvent(QCloseEvent *event) {
  if (Building) {
    ContinueFlag = 0;
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

}  // namespace vh::scribe

#include "moc_total_word_list_window.cpp"
