#include "text_tool/analysis/word_list_window.h"

#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QScreen>
#include <QHeaderView>
#include <QTableView>
#include <QTextEdit>
#include <algorithm>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/platform/documents/dbase_table.h"
#include "common/platform/system/list_file.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/units.h"
#include "common/platform/system/vb_format.h"
#include "common/platform/widgets/grid.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/show_text_window.h"
#include "text_tool/frame/document_window.h"
#include "text_tool/frame/file_question.h"
#include "text_tool/frame/workbench.h"
#include "text_tool/analysis/word_list_outputs.h"
#include "text_tool/frame/workbench_routines.h"

namespace vh::workbench {

namespace {

const QString kSortCaption = QStringLiteral(" Click on column to sort in ascending or descending order ");

QCheckBox *makeBox(QWidget *parent, const char *name, const QString &caption) {
  auto *b = new QCheckBox(caption, parent);
  b->setObjectName(QLatin1String(name));
  return b;
}

QPushButton *makeButton(QWidget *parent, const char *name, const QString &caption) {
  auto *b = new QPushButton(caption, parent);
  b->setObjectName(QLatin1String(name));
  b->setAutoDefault(false);
  return b;
}

// A list file of the word list: one entry per line, exactly as it reads.
QStringList readWordListFile(const QString &path) {
  if (path.trimmed().isEmpty()) return {};
  const ListFileContents contents = readListFile(path);
  return contents.ok() ? contents.lines : QStringList();
}

}  // namespace

frmWordList::frmWordList(Workbench &wb, QWidget *parent) : QDialog(parent), wb_(wb) {
  setObjectName(QStringLiteral("frmWordList"));
  setWindowTitle(QStringLiteral("Word list generation"));
  auto *layout = new QVBoxLayout(this);

  auto *options = new QGridLayout;
  options->addWidget(new QLabel(QStringLiteral("Comment character"), this), 0, 0);
  txtCommentChar = new QLineEdit(this);
  txtCommentChar->setObjectName(QStringLiteral("txtCommentChar"));
  options->addWidget(txtCommentChar, 0, 1);
  options->addWidget(new QLabel(QStringLiteral("Punctuation"), this), 1, 0);
  txtPunctuation = new QLineEdit(this);
  txtPunctuation->setObjectName(QStringLiteral("txtPunctuation"));
  options->addWidget(txtPunctuation, 1, 1);
  chkKeepPunctuation = makeBox(this, "chkKeepPunctuation", QStringLiteral("Keep punctuation"));
  chkUseInput = makeBox(this, "chkUseInput", QStringLiteral("Use input word list"));
  chkUseStopWordList = makeBox(this, "chkUseStopWordList", QStringLiteral("Use stop word list"));
  chkCaseSensitive = makeBox(this, "chkCaseSensitive", QStringLiteral("Heed case of words"));
  chkStoreFilename = makeBox(this, "chkStoreFilename", QStringLiteral("Put file name in grid"));
  options->addWidget(chkKeepPunctuation, 0, 2);
  options->addWidget(chkCaseSensitive, 1, 2);
  options->addWidget(chkUseInput, 0, 3);
  options->addWidget(chkUseStopWordList, 1, 3);
  options->addWidget(chkStoreFilename, 0, 4);
  layout->addLayout(options);

  frameGrid = new QGroupBox(kSortCaption, this);
  frameGrid->setObjectName(QStringLiteral("frameGrid"));
  auto *gridBox = new QVBoxLayout(frameGrid);
  WordListView = new Grid(frameGrid);
  WordListView->setObjectName(QStringLiteral("WordListView"));
  WordListView->AddCol(QStringLiteral("Word"), QStringLiteral("Word"), 220);
  WordListView->AddCol(QStringLiteral("Frequency"), QStringLiteral("Frequency"), 90);
  WordListView->AddCol(QStringLiteral("File"), QStringLiteral("File"), 300);
  gridBox->addWidget(WordListView);
  layout->addWidget(frameGrid, 1);

  auto *status = new QGridLayout;
  auto value = [this](const char *name) {
    auto *l = new QLabel(this);
    l->setObjectName(QLatin1String(name));
    return l;
  };
  status->addWidget(new QLabel(QStringLiteral("Current file"), this), 0, 0);
  status->addWidget(lblCurrentFile = value("lblCurrentFile"), 0, 1);
  status->addWidget(new QLabel(QStringLiteral("File length"), this), 1, 0);
  status->addWidget(lblFileLength = value("lblFileLength"), 1, 1);
  status->addWidget(new QLabel(QStringLiteral("Current position"), this), 0, 2);
  status->addWidget(lblPosition = value("lblPosition"), 0, 3);
  layout->addLayout(status);

  frameArrangingList = new QFrame(this);
  frameArrangingList->setObjectName(QStringLiteral("frameArrangingList"));
  frameArrangingList->setFrameShape(QFrame::Box);
  frameArrangingList->setAutoFillBackground(true);
  auto *arranging = new QGridLayout(frameArrangingList);
  arranging->addWidget(new QLabel(QStringLiteral("Arranging word finds  . . . "), frameArrangingList), 0, 0, 1, 2);
  arranging->addWidget(new QLabel(QStringLiteral("( Generating unique word list )"), frameArrangingList), 1, 0, 1, 2);
  arranging->addWidget(new QLabel(QStringLiteral("Words in file"), frameArrangingList), 2, 0);
  arranging->addWidget(lblWordsInFile = value("lblWordsInFile"), 2, 1);
  arranging->addWidget(lblArrangeProgress = value("lblArrangeProgress"), 3, 0, 1, 2);
  frameArrangingList->hide();

  auto *buttons = new QHBoxLayout;
  cmdBegin = makeButton(this, "cmdBegin", QStringLiteral("&Build word list"));
  cmdStop = makeButton(this, "cmdStop", QStringLiteral("&Stop"));
  cmdStatistics = makeButton(this, "cmdStatistics", QStringLiteral("St&atistics"));
  cmdGetInput = makeButton(this, "cmdGetInput", QStringLiteral("&Get input word list"));
  cmdGetStop = makeButton(this, "cmdGetStop", QStringLiteral("Get stop word &list"));
  cmdSaveList = makeButton(this, "cmdSaveAsList", QStringLiteral("Sa&ve as word list"));
  cmdSaveTable = makeButton(this, "cmdSaveAsDb", QStringLiteral("Save as &database"));
  cmdCopy = makeButton(this, "cmdSaveSelectedRows", QStringLiteral("Copy selected &rows"));
  cmdFind = makeButton(this, "cmdFindWord", QStringLiteral("&Find word in text"));
  cmdWindow = makeButton(this, "cmdWindow", QStringLiteral("&Expand"));
  cmdHelp = makeButton(this, "cmdHelp", QStringLiteral("&Help"));
  cmdExit = makeButton(this, "cmdExit", QStringLiteral("E&xit"));
  for (QPushButton *b : {cmdBegin, cmdStop, cmdStatistics, cmdGetInput, cmdGetStop, cmdSaveList, cmdSaveTable, cmdCopy,
                         cmdFind, cmdWindow, cmdHelp, cmdExit})
    buttons->addWidget(b);
  layout->addLayout(buttons);

  frameTextBox = new QFrame(this);
  frameTextBox->setObjectName(QStringLiteral("frameTextBox"));
  frameTextBox->setFrameShape(QFrame::Box);
  frameTextBox->setAutoFillBackground(true);
  auto *pane = new QVBoxLayout(frameTextBox);
  WordListText = new QTextEdit(frameTextBox);
  WordListText->setObjectName(QStringLiteral("WordListText"));
  WordListText->setReadOnly(true);
  pane->addWidget(WordListText, 1);
  auto *paneButtons = new QHBoxLayout;
  lblKeyWord = value("lblKeyWord");
  lblKeyWord->setParent(frameTextBox);
  cmdFindNextString = makeButton(frameTextBox, "cmdFindNextString", QStringLiteral("Fi&nd next string"));
  cmdHideTextBox = makeButton(frameTextBox, "cmdHideTextBox", QStringLiteral("Cl&ose text window"));
  paneButtons->addWidget(lblKeyWord, 1);
  paneButtons->addWidget(cmdFindNextString);
  paneButtons->addWidget(cmdHideTextBox);
  pane->addLayout(paneButtons);
  frameTextBox->hide();

  connect(cmdBegin, &QPushButton::clicked, this, [this] { cmdBegin_Click(); });
  connect(cmdStop, &QPushButton::clicked, this, [this] {
    QApplication::beep();
    continue_ = false;
  });
  connect(cmdStatistics, &QPushButton::clicked, this, [this] {
    if (!busy_) ShowWordListStatistics();
  });
  connect(cmdExit, &QPushButton::clicked, this, [this] {
    if (!busy_) accept();
  });
  connect(cmdHelp, &QPushButton::clicked, this, [this] {
    if (!busy_) ShowHelpTree();
  });
  connect(cmdSaveList, &QPushButton::clicked, this, [this] { SaveAsList(); });
  connect(cmdSaveTable, &QPushButton::clicked, this, [this] { SaveAsTable(); });
  connect(cmdCopy, &QPushButton::clicked, this, [this] { CopySelectedRows(); });
  connect(cmdFind, &QPushButton::clicked, this, [this] { FindWord(); });
  connect(cmdFindNextString, &QPushButton::clicked, this, [this] { FindNextString(); });
  connect(cmdHideTextBox, &QPushButton::clicked, frameTextBox, &QWidget::hide);
  connect(cmdWindow, &QPushButton::clicked, this, [this] { ToggleWindowSize(); });
  connect(cmdGetInput, &QPushButton::clicked, this, [this] { GetInputWordList(); });
  connect(cmdGetStop, &QPushButton::clicked, this, [this] { GetStopWordList(); });
  WordListView->setMultiSelect(true);
  WordListView->setRowMode(true);
  connect(WordListView, &Grid::ColHeaderClick, this, [this](int col) { SortByColumn(col); });
  connect(chkUseStopWordList, &QCheckBox::clicked, this, [this] { chkUseStopWordList_Click(); });
  for (QCheckBox *b : {chkKeepPunctuation, chkUseInput, chkCaseSensitive, chkStoreFilename})
    connect(b, &QCheckBox::clicked, this, [this] {
      if (!busy_) storeOptions();
    });
  connect(txtPunctuation, &QLineEdit::textChanged, this, [this](const QString &text) {
    if (!loading_) wb_.settings.set(line::WordListPunctuation, text);
  });

  // Load: the stored options, then the stored lists.
  cmdStop->setEnabled(false);
  WorkbenchSettings &s = wb_.settings;
  txtCommentChar->setText(s.text(line::CommentMark));
  txtPunctuation->setText(s.text(line::WordListPunctuation));
  chkStoreFilename->setChecked(s.number(line::WordListFileName) == 1);
  chkCaseSensitive->setChecked(s.number(line::HeedCase) == 1);
  chkUseInput->setChecked(s.number(line::UseInputWordList) == 1);
  chkUseStopWordList->setChecked(s.number(line::UseStopWordList) == 1);
  chkKeepPunctuation->setChecked(s.number(line::KeepPunctuation) == 1);
  loading_ = false;
  if (chkUseInput->isChecked() && chkUseStopWordList->isChecked()) chkUseStopWordList_Click();
  LoadInputWordList();
  LoadStopWordList();
  resize(820, 560);
}

void frmWordList::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  // The grid has its width only once the window is laid out on screen.
  SetWordListColumnWidths();
}

void frmWordList::SetWordListColumnWidths() {
  layout()->activate();
  const int w = WordListView->width();
  const int shares[2][3] = {{w / 3, w / 5, w / 4}, {8 * w / 18, 2 * w / 20, 13 * w / 40}};
  const QHeaderView *header = WordListView->view()->horizontalHeader();
  // A column never gets narrower than its caption.
  for (int c = 0; c < 3; ++c)
    {
    const QString caption = header->model()->headerData(c, Qt::Horizontal).toString();
    WordListView->setColWidth(c + 1, std::max(shares[expanded_ ? 1 : 0][c], header->fontMetrics().horizontalAdvance(caption) + 32));
  }
}

void frmWordList::LoadInputWordList() {
  const QString path = wb_.settings.text(line::InputWordListFile);
  if (busy_ || path.trimmed().isEmpty() || !QFileInfo(path).isFile()) return;
  InputWordList = readWordListFile(path);
}

void frmWordList::LoadStopWordList() {
  const QString path = wb_.settings.text(line::StopWordListFile);
  if (busy_ || path.trimmed().isEmpty() || !QFileInfo(path).isFile()) return;
  StopWordList = readWordListFile(path);
}

QString frmWordList::askListFile(const QString &title) {
  const QString folder = QDir::currentPath();
  wb_.DialogKind = dialogkind::ListFileToo;
  wb_.FilePattern = kListWindowsPattern;
  wb_.SaveMode = 0;
  wb_.DialogTitle = title;
  wb_.ChooseFiles(1);
  QDir::setCurrent(folder);
  return Host::current().DialogResult == 1 && wb_.ChosenCount > 0 ? wb_.ChosenFiles.value(0) : QString();
}

void frmWordList::GetInputWordList() {
  if (busy_) return;
  const QString path = askListFile(QStringLiteral("Select an input word list file"));
  if (path.isEmpty()) return;
  wb_.settings.set(line::InputWordListFile, path);
  LoadInputWordList();
}

void frmWordList::GetStopWordList() {
  if (busy_) return;
  const QString path = askListFile(QStringLiteral("Select a stop word list file"));
  if (path.isEmpty()) return;
  wb_.settings.set(line::StopWordListFile, path);
  LoadStopWordList();
}

QList<WordListOutputRow> frmWordList::gridRows(bool selectedOnly) const {
  QList<WordListOutputRow> rows;
  for (int r = 1; r <= WordListView->RowCount(); ++r) {
    if (selectedOnly && !WordListView->CellSelected(r, 1)) continue;
    rows.append({WordListView->CellValue(r, 1).toString(), WordListView->CellValue(r, 2).toString(),
                 WordListView->CellValue(r, 3).toString()});
  }
  return rows;
}

int frmWordList::AskSelectedRowsOnly() {
  return msgBox(QStringLiteral("Save only selected rows of grid ?\r\n\r\n( \"No\" means all rows are saved )"),
                mb::YesNoCancel | mb::Question | mb::DefaultButton2);
}

QString frmWordList::askSavePath(int settingsLine) {
  const QString kept = QDir::currentPath();
  Host &h = Host::current();
  const QString stored = wb_.settings.text(settingsLine);
  wb_.ProposedName = QFileInfo(stored).fileName();
  wb_.SaveFolder = stored.contains(QLatin1Char('/')) ? stored.left(stored.lastIndexOf(QLatin1Char('/')) + 1) : QString();
  wb_.DialogTitle = QStringLiteral("Specify a name for the file to be saved");
  wb_.DialogKind = dialogkind::Texts;
  wb_.SaveMode = 1;
  wb_.FilePattern = QStringLiteral("*.*");
  wb_.ChooseFiles(1);
  wb_.SaveFolder.clear();
  QDir::setCurrent(kept);
  if (h.DialogResult == 0 || wb_.ProposedName.isEmpty()) return QString();
  wb_.settings.set(settingsLine, wb_.ProposedName);
  return wb_.ProposedName;
}

void frmWordList::SaveAsList() {
  if (busy_) return;
  const int answer = AskSelectedRowsOnly();
  if (answer == mb::Cancel) return;
  const QString path = askSavePath(line::WordListFile);
  if (path.isEmpty()) return;
  WordListFileTotals totals;
  totals.types = result_.types;
  totals.tokens = result_.tokens;
  totals.selectedOnly = answer == mb::Yes;
  totals.withInputList = chkUseInput->isChecked();
  totals.inputList = InputWordList;
  // Written whole or not at all: the file saved before stays when the new
  // one cannot be made.
  QString error;
  if (!writeWholeFile(path, wordListFileBytes(gridRows(totals.selectedOnly), totals), &error)) {
    ReportSaveDeleteFailure(path, false, error);
    return;
  }
  QApplication::beep();
  msgBox(QStringLiteral("Text file ") + path + QStringLiteral(" created !\r\rTo view it, load the supplied text editor."),
         mb::OkOnly | mb::Information);
}

void frmWordList::SaveAsTable() {
  if (busy_) return;
  const int answer = AskSelectedRowsOnly();
  if (answer == mb::Cancel) return;
  const QString path = askSavePath(line::WordListTableFile);
  if (path.isEmpty()) return;
  QList<QStringList> records;
  for (const WordListOutputRow &r : gridRows(answer == mb::Yes)) records.append(wordListTableRecord(r));
  QString error;
  if (!dbase::writeCharacterTable(path, wordListTableFields(), wordListTableWidths(), records, &error)) {
    ReportSaveDeleteFailure(path, false, error);
    return;
  }
  QApplication::beep();
  msgBox(QStringLiteral("Database ") + path +
             QStringLiteral(" created !\r\rTo view it, go to the \"Database\" menu."),
         mb::OkOnly | mb::Information);
  // The table cannot keep every letter: the user hears which rows lost some.
  if (const qsizetype lost = dbase::recordsCharacterTableCannotHold(wordListTableWidths(), records); lost > 0)
    msgBox(dbase::characterTableLostLettersText(lost, path), mb::OkOnly | mb::Exclamation);
}

void frmWordList::CopySelectedRows() {
  if (busy_) return;
  const QList<WordListOutputRow> rows = gridRows(true);
  QApplication::beep();
  const int answer = msgBox(QStringLiteral("Copy keyword column only ?\r\n\r\n\"No\" = All columns will be copied\r\n\r\n"
                                           "Rows selected   ") + QString::number(rows.size()) + kCrLf,
                            mb::YesNoCancel | mb::Question);
  if (answer == mb::Cancel) return;
  QApplication::clipboard()->clear();
  QApplication::clipboard()->setText(copiedWordListRows(rows, answer == mb::Yes));
  ShowPasteHint();
}

void frmWordList::FindWord() {
  const int w = width(), h = height();
  const int paneWidth = std::max(200, w - twipsToPixels(800)), paneHeight = std::max(150, h - twipsToPixels(1000));
  frameTextBox->setGeometry((w - paneWidth) / 2, (h - paneHeight) / 2, paneWidth, paneHeight);
  DocumentWindow *doc = wb_.activeDocument();
  WordListText->setPlainText(doc && doc->rtfRichTextBox1 ? doc->rtfRichTextBox1->text() : QString());
  const int row = WordListView->CurRow();
  const QString word = row > 0 ? WordListView->CellValue(row, 1).toString() : QString();
  lblKeyWord->setText(word);
  frameTextBox->show();
  frameTextBox->raise();
  const qsizetype at = findWordInText(WordListText->toPlainText(), word, 0);
  if (at < 0) return;
  QTextCursor c = WordListText->textCursor();
  c.setPosition(int(at));
  c.setPosition(int(at + word.size()), QTextCursor::KeepAnchor);
  WordListText->setTextCursor(c);
}

void frmWordList::FindNextString() {
  const QString word = lblKeyWord->text();
  const QTextCursor current = WordListText->textCursor();
  // From the character after the first of the present find: finds may overlap.
  const qsizetype at = findWordInText(WordListText->toPlainText(), word, current.selectionStart() + 1);
  if (at < 0) return;
  QTextCursor c = current;
  c.setPosition(int(at));
  c.setPosition(int(at + word.size()), QTextCursor::KeepAnchor);
  WordListText->setTextCursor(c);
}

void frmWordList::SortByColumn(int col) {
  if (busy_ || WordListView->RowCount() < 2 || col < 1 || col > 3) return;
  QList<WordListOutputRow> rows = gridRows(false);
  // Every click turns the order round, whichever column it is on.
  sortAscending_ = !sortAscending_;
  const auto key = [col](const WordListOutputRow &r) { return col == 1 ? r.word : col == 2 ? r.frequency : r.file; };
  std::stable_sort(rows.begin(), rows.end(), [&](const WordListOutputRow &a, const WordListOutputRow &b) {
    const int c = QString::compare(key(a), key(b), Qt::CaseInsensitive);
    return sortAscending_ ? c < 0 : c > 0;
  });
  WordListView->BeginUpdate();
  for (int r = 0; r < rows.size(); ++r) {
    WordListView->setCellValue(r + 1, 1, rows[r].word);
    WordListView->setCellValue(r + 1, 2, rows[r].frequency);
    WordListView->setCellValue(r + 1, 3, rows[r].file);
  }
  WordListView->EndUpdate();
  WordListView->setCurRow(1);
  WordListView->setFocus();
}

void frmWordList::ToggleWindowSize() {
  if (busy_) return;
  const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
  const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
  if (!expanded_) {
    normalSize_ = size();
    setGeometry(area);
    cmdWindow->setText(QStringLiteral("R&educe"));
  } else {
    resize(normalSize_);
    move(area.left() + (area.width() - width()) / 2, area.top() + (area.height() - height()) / 2);
    cmdWindow->setText(QStringLiteral("&Expand"));
  }
  expanded_ = !expanded_;
  SetWordListColumnWidths();
}

void frmWordList::chkUseStopWordList_Click() {
  if (chkUseInput->isChecked() && chkUseStopWordList->isChecked()) {
    QApplication::beep();
    msgBox(QStringLiteral("Not valid when using an input word list !"), mb::OkOnly);
    chkUseStopWordList->setChecked(false);
    wb_.settings.set(line::UseStopWordList, 0);
    return;
  }
  if (!busy_) storeOptions();
}

void frmWordList::storeOptions() {
  WorkbenchSettings &s = wb_.settings;
  QString mark = txtCommentChar->text();
  while (mark.endsWith(QLatin1Char(' '))) mark.chop(1);
  s.set(line::CommentMark, mark);
  s.set(line::WordListPunctuation, txtPunctuation->text());
  s.set(line::KeepPunctuation, chkKeepPunctuation->isChecked() ? 1 : 0);
  s.set(line::UseInputWordList, chkUseInput->isChecked() ? 1 : 0);
  s.set(line::UseStopWordList, chkUseStopWordList->isChecked() ? 1 : 0);
  s.set(line::HeedCase, chkCaseSensitive->isChecked() ? 1 : 0);
  s.set(line::WordListFileName, chkStoreFilename->isChecked() ? 1 : 0);
}

void frmWordList::cmdBegin_Click() {
  if (busy_) return;
  QApplication::beep();
  int answer;
  if (chkUseInput->isChecked()) {
    answer = msgBox(QStringLiteral("Do you wish to begin now ? "), mb::YesNo | mb::Question);
  } else {
    answer = msgBox(QStringLiteral("Unless you use an input word list, all words\r\nin files found will be registered.\r\n\r\n"
                                   "This may take a considerable length of time.\r\n\r\nAre you sure you wish to continue ? "),
                    mb::YesNo | mb::Question | mb::DefaultButton2);
  }
  if (answer == mb::Yes) BuildWordList();
}

void frmWordList::BuildWordList() {
  if (busy_) return;
  WordListView->Clear();
  storeOptions();
  continue_ = true;
  busy_ = true;
  frameGrid->setTitle(QString());
  cmdStop->setEnabled(true);
  QElapsedTimer clock;
  clock.start();

  DocumentWindow *doc = wb_.activeDocument();
  const QString text = doc && doc->rtfRichTextBox1 ? doc->rtfRichTextBox1->text() : QString();
  const QString caption = doc ? doc->Caption() : QString();
  QApplication::processEvents();
  lblCurrentFile->setText(caption);
  lblFileLength->setText(formatNumber(double(text.size()), QStringLiteral("###,###,###")));
  QApplication::setOverrideCursor(Qt::WaitCursor);

  WordListOptions o;
  o.commentMark = wb_.settings.text(line::CommentMark);
  o.punctuation = txtPunctuation->text();
  o.keepPunctuation = chkKeepPunctuation->isChecked();
  o.heedCase = chkCaseSensitive->isChecked();
  o.useInputWordList = chkUseInput->isChecked();
  o.useStopWordList = chkUseStopWordList->isChecked();
  o.inputWords = InputWordList;
  o.stopWords = StopWordList;
  qsizetype position = 0;
  o.position = &position;
  // The position shown is the last thousand the scan has passed.
  const auto showPosition = [this, &position] {
    lblPosition->setText(formatNumber(double(position / 1000 * 1000), QStringLiteral("###,###,###")));
  };
  result_ = buildWordList(text, o, [this, &showPosition] {
    showPosition();
    QApplication::processEvents();
    return continue_;
  });
  showPosition();
  fillGrid(caption);
  QApplication::restoreOverrideCursor();
  if (result_.limitReached) {
    QApplication::beep();
    msgBox(QStringLiteral("Number of unique words has exceeded limit of 64,000\r\n\r\n"), mb::OkOnly | mb::Critical);
  }
  elapsed_ = clock.elapsed() / 1000.0;
  cmdStop->setEnabled(false);
  frameGrid->setTitle(kSortCaption);
  if (WordListView->RowCount() >= 2) {
    WordListView->setCurRow(1);
    WordListView->setFocus();
  }
  QApplication::beep();
  ShowWordListStatistics();
  busy_ = false;
}

void frmWordList::fillGrid(const QString &caption) {
  frameArrangingList->adjustSize();
  frameArrangingList->move((width() - frameArrangingList->width()) / 2, (height() - frameArrangingList->height()) / 2);
  lblWordsInFile->setText(formatNumber(double(result_.tokens), QStringLiteral("###,###")));
  lblArrangeProgress->clear();
  frameArrangingList->show();
  frameArrangingList->raise();
  frameArrangingList->repaint();

  const bool withFile = chkStoreFilename->isChecked();
  const int every = chkUseInput->isChecked() ? 10 : 100;
  QElapsedTimer shown;
  shown.start();
  WordListView->BeginUpdate();
  WordListView->setRowCount(int(result_.rows.size()));
  // The grid counts rows and columns from 1.
  for (int r = 0; r < result_.rows.size(); ++r) {
    if (r % every == 0 && shown.elapsed() >= 30) {
      // The label is repainted on a time budget, not at every step.
      lblArrangeProgress->setText(QStringLiteral("[ ") + formatNumber(double(r), QStringLiteral("###,###")) +
                                  QStringLiteral(" ]"));
      lblArrangeProgress->repaint();
      shown.restart();
    }
    WordListView->setCellValue(r + 1, 1, result_.rows[r].word);
    WordListView->setCellValue(r + 1, 2, paddedCount(result_.rows[r].frequency));
    if (withFile) WordListView->setCellValue(r + 1, 3, caption);
  }
  WordListView->EndUpdate();
  frameArrangingList->hide();
}

void frmWordList::ShowWordListStatistics() {
  const QString text = QStringLiteral("\r\nTotal of unique words (types)   ") +
                       formatNumber(double(result_.types), QStringLiteral("###,###")) +
                       QStringLiteral("     \r\n\r\nTotal number of words (tokens)  ") +
                       formatNumber(double(result_.tokens), QStringLiteral("###,###")) +
                       QStringLiteral("     \r\n\r\nTime taken for search  =  ") +
                       formatNumber(elapsed_, QStringLiteral("####.##")) + QStringLiteral(" secs.");
  frmShowText::showModal(QStringLiteral("Word list statistics"), text, this);
}

void frmWordList::keyPressEvent(QKeyEvent *event) {
  if (event->key() == Qt::Key_Escape && busy_) {
    continue_ = false;
    return;
  }
  QDialog::keyPressEvent(event);
}

void frmWordList::reject() {
  // Closing during a build only stops it.
  if (busy_) {
    continue_ = false;
    return;
  }
  QDialog::reject();
}

}  // namespace vh::workbench

#include "moc_word_list_window.cpp"
