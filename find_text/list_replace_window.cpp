#include "find_text/list_replace_window.h"

#include <QAction>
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
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QTextCursor>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "find_text/seeker_routines.h"
#include "find_text/seeker_settings.h"

namespace vh::seeker {

namespace {

constexpr PlaceLines kReplacePlace{line::ListReplaceLeft, line::ListReplaceTop, line::ListReplaceWidth,
                                   line::ListReplaceHeight};

QListWidget *formsList(const char *name, QWidget *parent) {
  auto *list = objectNamed(new QListWidget(parent), name);
  list->setSelectionMode(QAbstractItemView::MultiSelection);
  // The splitter below the lists never squeezes them under a few lines.
  list->setMinimumHeight(100);
  return list;
}

// Where a control position (a CR LF counting 2, a surrogate pair 1)
// stands in the text box, which holds a CR LF as one line end.
int boxIndexOf(const QString &control, qint64 position) {
  qint64 at = 0;
  int box = 0;
  for (qsizetype i = 0; i < control.size(); ++i) {
    const bool secondHalf = i > 0 && control[i].isLowSurrogate() && control[i - 1].isHighSurrogate();
    if (!secondHalf && at >= position) break;
    if (!secondHalf) ++at;
    if (!(control[i] == QLatin1Char('\n') && i > 0 && control[i - 1] == QLatin1Char('\r'))) ++box;
  }
  return box;
}

}  // namespace

// The run's questions, answered here on the window's thread.
class frmReplace::Questions : public ListReplaceQuestions {
 public:
  explicit Questions(frmReplace &w) : w_(w) {}
  void collecting(const QString &folder) override {
    // Painted and asked for Stop now and then, not for each of many folders.
    if (sinceEvents_.isValid() && sinceEvents_.elapsed() < 100) return;
    w_.txtCurrentFile->setText(QDir::toNativeSeparators(folder));
    QCoreApplication::processEvents();
    sinceEvents_.start();
  }
  void currentFile(const QString &path, const QString &text) override {
    const QFileInfo info(path);
    w_.txtCurrentFile->setText(QDir::toNativeSeparators(info.path()) + QDir::separator() + info.fileName());
    w_.setWindowTitle(QStringLiteral("File :  ") + info.fileName());
    if (w_.chkTextVisibleInSearch->isChecked()) w_.rtfTextBox->setPlainText(text);
    // Stop takes effect between occurrences and files.
    QCoreApplication::processEvents();
  }
  // The find stands selected in its text while the question is open.
  void showFind(const QString &controlText, qint64 position, qint64 length) override {
    QString box = controlText;
    box.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (w_.rtfTextBox->toPlainText() != box) w_.rtfTextBox->setPlainText(box);
    QTextCursor find(w_.rtfTextBox->document());
    find.setPosition(boxIndexOf(controlText, position));
    find.setPosition(boxIndexOf(controlText, position + length), QTextCursor::KeepAnchor);
    w_.rtfTextBox->setTextCursor(find);
    w_.rtfTextBox->ensureCursorVisible();
  }
  int confirm(const QString &path, const ReplacePair &pair, qint64, qint64) override {
    QApplication::beep();
    const int r = msgBox(QStringLiteral("Replace this form\r\n\r\n\"") + pair.find +
                             QStringLiteral("\"\r\n\r\nwith this one ?\r\n\r\n\"") + pair.replace +
                             QStringLiteral("\"\r\n"),
                         mb::YesNoCancel | mb::Question | mb::DefaultButton2, QFileInfo(path).fileName(), &w_);
    QCoreApplication::processEvents();
    return r == mb::Yes ? listanswer::Yes : r == mb::No ? listanswer::No : listanswer::Cancel;
  }
  bool terminate() override {
    const bool end = msgBox(QStringLiteral("Terminate the Find / Replace operation ?"), mb::YesNo | mb::Question,
                            QString(), &w_) == mb::Yes;
    w_.stopRequest_ = false;
    return end;
  }
  bool saveFile(const QString &path) override {
    const QString name = QFileInfo(path).fileName();
    return msgBox(QStringLiteral("Save this altered file to disk ?\r\n\r\n") + name + QStringLiteral("\r\n"),
                  mb::YesNo | mb::Question | mb::DefaultButton2, name, &w_) == mb::Yes;
  }
  void progress(qint64 replacements) override {
    w_.lblNoOfReplacements->setText(QString::number(replacements));
  }

 private:
  frmReplace &w_;
  QElapsedTimer sinceEvents_;
};

frmReplace::frmReplace(SeekerSettings &settings, const QString &startFolder, const QString &templates,
                       QWidget *parent)
    : QDialog(parent), settings_(settings), startFolder_(startFolder), templates_(templates) {
  setObjectName(QStringLiteral("frmReplace"));
  setSizeGripEnabled(true);
  buildWindow();
  buildMenus();
  setMinimumSize(twipsToPixels(7935), twipsToPixels(6000));
  resize(twipsToPixels(10500), twipsToPixels(8000));
  restorePlace(this, settings_, kReplacePlace);

  chkAutoSaveFiles->setChecked(settings_.number(line::ListAutoSave) == 1);
  chkAutoReplace->setChecked(settings_.number(line::ListAutoReplace) == 1);
  chkCombinedInputList->setChecked(settings_.number(line::ListCombined) == 1);
  chkCaseSensitiveSearch->setChecked(settings_.number(line::CaseSensitive) == 1);
  chkTextVisibleInSearch->setChecked(settings_.number(line::ListTextVisible) == 1);
  chkStringIsWord->setChecked(settings_.number(line::WholeWord) == 1);
  txtWordDelimiters->setText(settings_.text(line::WordDelimiters));
  txtFindReplaceTemplate->setText(settings_.text(line::ListTemplate));
  ReadFindList(settings_.text(line::FindListFile));
  ReadReplaceList(settings_.text(line::ReplaceListFile));
  chkCombinedInputList_Click();
  applyListFont();
  setWindowTitle(QStringLiteral("Start directory: ") + QDir::toNativeSeparators(startFolder_));
  const int split = int(settings_.number(line::ListSplitter));
  const int inner = std::max(300, height() - 120);
  const int top = std::clamp(split > 0 ? split : inner / 2, 80, std::max(80, inner - 200));
  imgSplitH->setSizes({top, std::max(60, inner - top)});

  auto keep = [this](QCheckBox *box, int n) {
    connect(box, &QCheckBox::toggled, this, [this, n](bool on) { settings_.set(n, on ? 1 : 0); });
  };
  keep(chkAutoSaveFiles, line::ListAutoSave);
  keep(chkAutoReplace, line::ListAutoReplace);
  keep(chkCaseSensitiveSearch, line::CaseSensitive);
  keep(chkTextVisibleInSearch, line::ListTextVisible);
  keep(chkStringIsWord, line::WholeWord);
  keep(chkCombinedInputList, line::ListCombined);
  connect(chkCombinedInputList, &QCheckBox::toggled, this, &frmReplace::chkCombinedInputList_Click);
  connect(txtWordDelimiters, &QLineEdit::textChanged, this,
          [this](const QString &t) { settings_.set(line::WordDelimiters, t); });
  connect(txtFindReplaceTemplate, &QLineEdit::textChanged, this,
          [this](const QString &t) { settings_.set(line::ListTemplate, t); });
}

frmReplace::~frmReplace() = default;

void frmReplace::showWindow(SeekerSettings &settings, const QString &startFolder, const QString &templates,
                            QWidget *parent) {
  frmReplace window(settings, startFolder, templates, parent ? parent : Host::current().mainWindow());
  runModal(window);
}

void frmReplace::buildWindow() {
  auto *layout = new QVBoxLayout(this);
  auto *bar = new QHBoxLayout;
  layout->addLayout(bar);
  auto tool = [&](const char *name, const QString &face, const QString &tip) {
    return addToolButton(this, bar, name, face, tip);
  };
  cmdExit = tool("cmdExit", QStringLiteral("X"), QStringLiteral("Exit this window"));
  cmdHelp = tool("cmdHelp", QStringLiteral("?"), QStringLiteral("Show help text"));
  cmdStandardFont = tool("cmdStandardFont", QStringLiteral("F"), QStringLiteral("Set standard font"));
  cmdDeselectAll = tool("cmdDeselectAll", QStringLiteral("-"), QStringLiteral("Deselect all find list items"));
  cmdSelectAll = tool("cmdSelectAll", QStringLiteral("+"), QStringLiteral("Select all input list items"));
  cmdGetInputList = tool("cmdGetInputList", QStringLiteral("L1"), QStringLiteral("Get input list"));
  cmdGetOutputList = tool("cmdGetOutputList", QStringLiteral("L2"), QStringLiteral("Get input list"));
  cmdProceed = tool("cmdProceed", QStringLiteral("Go"), QStringLiteral("Proceed with find/replace"));
  cmdStop = tool("cmdStop", QStringLiteral("Stop"), QStringLiteral("Stop running process"));
  cmdStop->hide();
  bar->addStretch();

  auto *options = new QGroupBox(this);
  auto *grid = new QGridLayout(options);
  auto check = [&](const char *name, const QString &caption, int row, int column) {
    auto *c = objectNamed(new QCheckBox(caption, options), name);
    grid->addWidget(c, row, column);
    return c;
  };
  chkAutoSaveFiles = check("chkAutoSaveFiles",
                           QStringLiteral("Save files automatically (always applies to auto replacement)"), 0, 0);
  grid->addWidget(chkAutoSaveFiles, 0, 0, 1, 4);
  chkAutoReplace = check("chkAutoReplace", QStringLiteral("Automatically replace strings ?"), 1, 0);
  chkCombinedInputList = check("chkCombinedInputList", QStringLiteral("Use combined input list (> consult help)"), 2, 0);
  chkCaseSensitiveSearch = check("chkCaseSensitiveSearch", QStringLiteral("Case-sensitive search"), 3, 0);
  chkTextVisibleInSearch = check("chkTextVisibleInSearch", QStringLiteral("Text visible during search"), 1, 1);
  chkStringIsWord = check("chkStringIsWord", QStringLiteral("String is whole word"), 2, 1);
  auto labelled = [&](const char *name, const QString &caption, int row) {
    grid->addWidget(new QLabel(caption, options), row, 2);
    auto *box = objectNamed(new QLineEdit(options), name);
    grid->addWidget(box, row, 3);
    return box;
  };
  txtWordDelimiters = labelled("txtWordDelimiters", QStringLiteral("Word delimiters"), 1);
  txtFindReplaceTemplate = labelled("txtFindReplaceTemplate", QStringLiteral("File template"), 2);
  lblNoOfReplacements = labelled("lblNoOfReplacements", QStringLiteral("Replacements"), 3);
  lblNoOfReplacements->setReadOnly(true);
  layout->addWidget(options);

  imgSplitH = objectNamed(new QSplitter(Qt::Vertical, this), "imgSplitH");
  imgSplitH->setChildrenCollapsible(false);
  imgSplitH->setHandleWidth(6);
  auto *lists = new QGroupBox(imgSplitH);
  auto *listGrid = new QGridLayout(lists);
  listGrid->addWidget(new QLabel(QStringLiteral("Find list"), lists), 0, 0);
  txtFindListFile = objectNamed(new QLineEdit(lists), "txtFindListFile");
  txtFindListFile->setReadOnly(true);
  listGrid->addWidget(txtFindListFile, 0, 1);
  lblReplaceList = new QLabel(QStringLiteral("Replace list"), lists);
  listGrid->addWidget(lblReplaceList, 0, 2);
  txtReplaceListFile = objectNamed(new QLineEdit(lists), "txtReplaceListFile");
  txtReplaceListFile->setReadOnly(true);
  listGrid->addWidget(txtReplaceListFile, 0, 3);
  lstFindForms = formsList("lstFindForms", lists);
  lstReplaceForms = formsList("lstReplaceForms", lists);
  listGrid->addWidget(lstFindForms, 1, 0, 1, 2);
  listGrid->addWidget(lstReplaceForms, 1, 2, 1, 2);

  runFrame = objectNamed(new QStackedWidget(imgSplitH), "runFrame");
  auto *runView = new QGroupBox(runFrame);
  auto *runLayout = new QGridLayout(runView);
  runLayout->addWidget(new QLabel(QStringLiteral("Current file"), runView), 0, 0);
  txtCurrentFile = objectNamed(new QLineEdit(runView), "txtCurrentFile");
  txtCurrentFile->setReadOnly(true);
  runLayout->addWidget(txtCurrentFile, 0, 1);
  rtfTextBox = objectNamed(new QPlainTextEdit(runView), "rtfTextBox");
  rtfTextBox->setReadOnly(true);
  runLayout->addWidget(rtfTextBox, 1, 0, 1, 2);
  runFrame->addWidget(runView);
  auto *results = new QGroupBox(runFrame);
  auto *resultsLayout = new QGridLayout(results);
  cmdSelectAllFinds = objectNamed(new QPushButton(QStringLiteral("+"), results), "cmdSelectAllFinds");
  cmdSelectAllFinds->setToolTip(QStringLiteral("Select all items in list of files"));
  cmdDeselectAllFinds = objectNamed(new QPushButton(QStringLiteral("-"), results), "cmdDeselectAllFinds");
  cmdDeselectAllFinds->setToolTip(QStringLiteral("Deselect all items in list of files"));
  cmdCopyToClip = objectNamed(new QPushButton(QStringLiteral("Copy"), results), "cmdCopyToClip");
  cmdCopyToClip->setToolTip(QStringLiteral("Copy selected items to Windows clipboard"));
  resultsLayout->addWidget(cmdSelectAllFinds, 0, 0);
  resultsLayout->addWidget(cmdDeselectAllFinds, 0, 1);
  resultsLayout->addWidget(cmdCopyToClip, 0, 2);
  resultsLayout->addWidget(new QLabel(QStringLiteral("Results"), results), 0, 3);
  txtResults = objectNamed(new QLineEdit(results), "txtResults");
  txtResults->setReadOnly(true);
  resultsLayout->addWidget(txtResults, 0, 4);
  lstFilesFound = objectNamed(new QListWidget(results), "lstFilesFound");
  lstFilesFound->setSelectionMode(QAbstractItemView::MultiSelection);
  resultsLayout->addWidget(lstFilesFound, 1, 0, 1, 5);
  runFrame->addWidget(results);
  layout->addWidget(imgSplitH, 1);

  connect(cmdExit, &QToolButton::clicked, this, &QDialog::reject);
  connect(cmdHelp, &QToolButton::clicked, this, [this] { ShowHelpTree(this); });
  connect(cmdStandardFont, &QToolButton::clicked, this, &frmReplace::cmdStandardFont_Click);
  connect(cmdSelectAll, &QToolButton::clicked, this, [this] { selectAllFinds(true); });
  connect(cmdDeselectAll, &QToolButton::clicked, this, [this] { selectAllFinds(false); });
  connect(cmdGetInputList, &QToolButton::clicked, this, &frmReplace::mnuInputList_Click);
  connect(cmdGetOutputList, &QToolButton::clicked, this, &frmReplace::mnuOutputList_Click);
  connect(cmdProceed, &QToolButton::clicked, this, &frmReplace::cmdProceed_Click);
  connect(cmdStop, &QToolButton::clicked, this, &frmReplace::cmdStop_Click);
  connect(cmdCopyToClip, &QPushButton::clicked, this, &frmReplace::cmdCopyToClip_Click);
  connect(cmdSelectAllFinds, &QPushButton::clicked, lstFilesFound, &QListWidget::selectAll);
  connect(cmdDeselectAllFinds, &QPushButton::clicked, lstFilesFound, &QListWidget::clearSelection);
}

void frmReplace::buildMenus() {
  auto *menus = new QMenuBar(this);
  layout()->setMenuBar(menus);
  auto item = [this](QMenu *menu, const char *name, const QString &caption, const QKeySequence &keys, auto fn) {
    QAction *a = menu->addAction(caption);
    a->setObjectName(QLatin1String(name));
    if (!keys.isEmpty()) a->setShortcut(keys);
    a->setShortcutContext(Qt::WindowShortcut);
    addAction(a);
    connect(a, &QAction::triggered, this, fn);
    return a;
  };
  QMenu *file = menus->addMenu(QStringLiteral("&File"));
  mnuProceed = item(file, "mnuProceed", QStringLiteral("&Proceed"), QKeySequence(Qt::Key_F12),
                    [this] { cmdProceed_Click(); });
  mnuExit = item(file, "mnuExit", QStringLiteral("E&xit"), QKeySequence(Qt::CTRL | Qt::Key_Q), [this] {
    if (!running_) reject();
  });
  QMenu *edit = menus->addMenu(QStringLiteral("&Edit"));
  mnuGetFindList = item(edit, "mnuGetFindList", QStringLiteral("Get &find list"), QKeySequence(Qt::CTRL | Qt::Key_F),
                        [this] { mnuInputList_Click(); });
  mnuGetReplaceList = item(edit, "mnuGetReplaceList", QStringLiteral("Get &replace list"),
                           QKeySequence(Qt::CTRL | Qt::Key_R), [this] { mnuOutputList_Click(); });
  mnuSelectAll = item(edit, "mnuSelectAll", QStringLiteral("&Select all"), QKeySequence(Qt::CTRL | Qt::Key_A),
                      [this] { selectAllFinds(true); });
  mnuDeselectAll = item(edit, "mnuDeselectAll", QStringLiteral("&Deselect all"), QKeySequence(),
                        [this] { selectAllFinds(false); });
  mnuStandardFont = item(edit, "mnuStandardFont", QStringLiteral("Standard fon&t"), QKeySequence(),
                         [this] { cmdStandardFont_Click(); });
  QMenu *misc = menus->addMenu(QStringLiteral("Misc"));
  mnuHelpText = item(misc, "mnuHelpText", QStringLiteral("&Help text"), QKeySequence(Qt::Key_F1),
                     [this] { ShowHelpTree(this); });
  mnuSmallExplorer = item(misc, "mnuSmallExplorer", QStringLiteral("&Small Explorer"),
                          QKeySequence(Qt::CTRL | Qt::Key_F1), [] { RunSmallExplorer(QString()); });
  mnuDesktop = item(misc, "mnuDesktop", QStringLiteral("Goto &desktop"), QKeySequence(Qt::CTRL | Qt::Key_D),
                    [] { ToggleDesktop(); });
}

void frmReplace::ReadFindList(const QString &path) {
  QStringList items;
  if (path.isEmpty() || !readStringList(path, &items)) return;
  txtFindListFile->setText(path);
  txtFindListFile->setCursorPosition(int(path.size()));
  lstFindForms->clear();
  lstFindForms->addItems(items);
}

void frmReplace::ReadReplaceList(const QString &path) {
  QStringList items;
  if (path.isEmpty() || !readStringList(path, &items)) return;
  txtReplaceListFile->setText(path);
  txtReplaceListFile->setCursorPosition(int(path.size()));
  lstReplaceForms->clear();
  lstReplaceForms->addItems(items);
}

void frmReplace::mnuInputList_Click() {
  if (running_) return;
  const auto chosen = askListFile(false, QStringLiteral("Get list of strings to find"), QString(),
                                  QStringLiteral("List files (*.lst *.txt)"));
  if (!chosen) return;
  settings_.set(line::FindListFile, *chosen);
  ReadFindList(*chosen);
}

void frmReplace::mnuOutputList_Click() {
  if (running_ || chkCombinedInputList->isChecked()) return;
  const auto chosen = askListFile(false, QStringLiteral("Get list of strings for replace function"),
                                  settings_.text(line::ReplaceListFile), QStringLiteral("List files (*.lst *.txt)"));
  if (!chosen) return;
  settings_.set(line::ReplaceListFile, *chosen);
  ReadReplaceList(*chosen);
}

void frmReplace::chkCombinedInputList_Click() {
  const bool combined = chkCombinedInputList->isChecked();
  lstReplaceForms->setVisible(!combined);
  lblReplaceList->setVisible(!combined);
  txtReplaceListFile->setVisible(!combined);
  QFont font(combined ? QStringLiteral("Courier New") : QStringLiteral("Calibri"));
  font.setPointSizeF(lstFindForms->font().pointSizeF());
  lstFindForms->setFont(font);
}

void frmReplace::selectAllFinds(bool choose) {
  if (choose)
    lstFindForms->selectAll();
  else
    lstFindForms->clearSelection();
  if (lstFindForms->count() > 0) lstFindForms->setCurrentRow(0, QItemSelectionModel::NoUpdate);
}

void frmReplace::applyListFont() {
  const QString name = settings_.text(line::StandardFontName);
  const double size = settings_.text(line::StandardFontSize).toDouble();
  if (name.isEmpty() || size <= 0) return;
  QFont font(name);
  font.setPointSizeF(size);
  rtfTextBox->setFont(font);
}

void frmReplace::cmdStandardFont_Click() {
  if (ChooseQuickFontLines(settings_, line::StandardFontName, line::StandardFontSize, this)) applyListFont();
}

void frmReplace::ShowRunView(bool run) { runFrame->setCurrentIndex(run ? 0 : 1); }

void frmReplace::cmdProceed_Click() {
  if (running_) return;
  ShowRunView(true);
  QList<int> chosen;
  lstReplaceForms->clearSelection();
  for (int i = 0; i < lstFindForms->count(); ++i) {
    if (!lstFindForms->item(i)->isSelected()) continue;
    chosen << i;
    if (i < lstReplaceForms->count()) lstReplaceForms->item(i)->setSelected(true);
  }
  if (chosen.isEmpty()) {
    msgBox(QStringLiteral("No items chosen for Find / Replace !"), mb::OkOnly | mb::Exclamation, QString(), this);
    return;
  }
  if (lstFindForms->count() > 0) lstFindForms->setCurrentRow(0, QItemSelectionModel::NoUpdate);
  if (msgBox(QStringLiteral("Find [ ") + QString::number(chosen.size()) +
                 QStringLiteral(" ] items in left list\r\nand replace with strings in right list?"),
             mb::YesNo | mb::Question | mb::DefaultButton2, QString(), this) != mb::Yes)
    return;

  QStringList replaceItems;
  for (int i = 0; i < lstReplaceForms->count(); ++i) replaceItems << lstReplaceForms->item(i)->text();
  QStringList findItems;
  for (int i = 0; i < lstFindForms->count(); ++i) findItems << lstFindForms->item(i)->text();
  const QList<ReplacePair> pairs =
      chosenPairs(findItems, replaceItems, chosen, chkCombinedInputList->isChecked());

  ListReplaceOptions options;
  options.startFolder = startFolder_;
  options.templates = templates_;
  options.caseSensitive = chkCaseSensitiveSearch->isChecked();
  options.wholeWord = chkStringIsWord->isChecked();
  options.wordDelimiters = txtWordDelimiters->text();
  options.autoReplace = chkAutoReplace->isChecked();
  options.autoSave = chkAutoSaveFiles->isChecked();
  options.listFiles = {txtFindListFile->text(), txtReplaceListFile->text()};

  running_ = true;
  stopRequest_ = false;
  cmdExit->setEnabled(false);
  cmdProceed->hide();
  cmdStop->show();
  lblNoOfReplacements->clear();
  lstFilesFound->clear();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  Questions questions(*this);
  outcome_ = runListReplace(options, pairs, questions, &stopRequest_);
  QApplication::restoreOverrideCursor();

  setWindowTitle(QDir::toNativeSeparators(startFolder_));
  lblNoOfReplacements->setText(QString::number(outcome_.replacements));
  // A terminated run has changed the files before it for good: the user
  // is shown which, as after a whole run.
  ShowRunView(false);
  lstFilesFound->addItems(outcome_.saved);
  txtResults->setText(listReplaceResultText(outcome_));
  // The counts stand at the line's start, where a narrow box shows them.
  txtResults->setCursorPosition(0);
  EndRun();
  // What was not written is named, once, after the run.
  QStringList lines;
  if (!outcome_.notSaved.isEmpty())
    lines << QStringLiteral("These altered files could not be saved and are as they were:") << outcome_.notSaved
          << QString();
  if (!outcome_.unreadable.isEmpty())
    lines << QStringLiteral("These files could not be read as they stand and were left alone:")
          << outcome_.unreadable;
  if (!lines.isEmpty()) msgBox(lines.join(QStringLiteral("\r\n")), mb::OkOnly | mb::Information, QString(), this);
}

void frmReplace::EndRun() {
  stopRequest_ = false;
  running_ = false;
  cmdProceed->show();
  cmdStop->hide();
  cmdExit->setEnabled(true);
}

void frmReplace::cmdStop_Click() {
  QCoreApplication::processEvents();
  stopRequest_ = true;
}

void frmReplace::cmdCopyToClip_Click() {
  QString text = QStringLiteral("\r\nResults: ") + txtResults->text() + QStringLiteral("\r\n\r\n");
  for (int i = 0; i < lstFilesFound->count(); ++i) text += lstFilesFound->item(i)->text() + QStringLiteral("\r\n");
  QApplication::clipboard()->setText(text);
  TellPasteFromClipboard();
}

void frmReplace::closeEvent(QCloseEvent *event) {
  if (running_) {
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

void frmReplace::reject() {
  // Esc during a run stops it, as Stop does; the window stays.
  if (running_) {
    cmdStop_Click();
    return;
  }
  QDialog::reject();
}

void frmReplace::done(int result) {
  if (running_) return;
  storePlace(this, settings_, kReplacePlace);
  const QList<int> sizes = imgSplitH->sizes();
  if (!sizes.isEmpty()) settings_.set(line::ListSplitter, sizes.first());
  settings_.set(line::ListTemplate, txtFindReplaceTemplate->text());
  QDialog::done(result);
}

}  // namespace vh::seeker

#include "moc_list_replace_window.cpp"
