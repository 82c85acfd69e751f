#include "find_files/search_aid_windows.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QTreeView>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/core/file_helpers.h"
#include "common/core/find_string_in_list.h"
#include "common/core/host.h"
#include "common/core/window_placement.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/list_file.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "find_files/checked_lists.h"
#include "find_files/fragment_history.h"
#include "find_files/found_files_model.h"
#include "find_files/hunter_main_window.h"
#include "find_files/hunter_settings.h"

namespace vh::hunter {

namespace {

constexpr int kFirstYear = 2000, kLastYear = 2050;
// A list of name fragments is a few kilobytes; a file far larger is some
// other file, which is not read whole into the window.
constexpr qint64 kMaxFragmentListBytes = 16 << 20;

const QStringList &monthNames() {
  static const QStringList names = {"January", "February", "March",     "April",   "May",      "June",
                                    "July",    "August",   "September", "October", "November", "December"};
  return names;
}

QPushButton *plainButton(QWidget *parent, const char *name, const QString &text, const char *tip = "") {
  auto *b = objectNamed(new QPushButton(text, parent), name);
  if (*tip) b->setToolTip(QString::fromLatin1(tip));
  b->setAutoDefault(false);
  return b;
}

QAction *barCommand(QMenuBar *bar, const char *name, const char *caption, const char *keys = "") {
  QAction *a = bar->addAction(QString::fromLatin1(caption));
  a->setObjectName(QLatin1String(name));
  if (*keys) a->setShortcut(QKeySequence(QString::fromLatin1(keys)));
  return a;
}

// A position kept in the settings that lies outside its list stands for
// the list's first entry.
int listPosition(const HunterSettings &s, int line, int count) {
  const qint64 v = s.number(line);
  return v >= 0 && v < count ? int(v) : 0;
}

}  // namespace

// --- The rules ---

const QStringList &customTemplatePresets() {
  static const QStringList presets = {
      "*.*", "*.pdf", "*.rtf", "*.doc;*.docx", "*.rtf;*.doc;*.docx", "*.txt;*.asc;*.lst", "*.htm;*.html;*.xhtml",
      "*.pdf;*.epub;*.mobi", "*.pdf;*.rtf;*.doc;*.docx;*.txt;*.asc;*.lst;*.htm;*.html;*.xhtml",
      "*.jpg;*.jpeg;*.gif;*.bmp;*.png", "*.wav;*.mp3", "*.mp4;*.flv;*.avi;*.mpg;*.mpeg;*.wmv", "*.dbf;*.mdb",
      "*.exe;*.com", "*.ppt;*.pptx", "*.xls;*.xlsx"};
  return presets;
}

SectionAdded addTemplateSection(const QString &text) {
  const QString added = text + (text.isEmpty() ? QStringLiteral("*X*.*") : QStringLiteral(";*X*.*"));
  return {added, int(added.size()) - 4};
}

int monthForFilter(const QString &name) { return int(monthNames().indexOf(name)) + 1; }

QString dateFilterText(int year, int month, int day) {
  return QStringLiteral("%1%2%3")
      .arg(year, 4, 10, QLatin1Char('0'))
      .arg(month, 2, 10, QLatin1Char('0'))
      .arg(day, 2, 10, QLatin1Char('0'));
}

QStringList fragmentsOfListFile(const QByteArray &bytes) {
  ListFileOptions options;
  options.skipComments = true;
  options.dropEmptyLines = true;
  return splitListLines(bytes, options);
}

QString checkedFragmentsQuestion(int ticked) {
  return QString::number(ticked) + QStringLiteral(" item(s) checked in list. Proceed with search?");
}

QList<int> rowsHoldingText(const QStringList &names, const QString &text, int start, bool all) {
  QList<int> rows;
  for (int r = std::max(0, start); r < names.size(); ++r)
    if (names[r].contains(text, Qt::CaseInsensitive)) {
      rows << r;
      if (!all) break;
    }
  return rows;
}

QString allFindsText(int count, const QString &text) {
  return QString::number(count) + QStringLiteral(" finds for: \"") + text + QLatin1Char('"');
}

QString noFurtherFindText(const QString &text) { return QStringLiteral("No (further) find for: ") + text; }

// --- frmCustomTemplate ---

frmCustomTemplate::frmCustomTemplate(HunterSettings &settings, const QStringList &fragmentEntries, QWidget *parent)
    : QDialog(parent), settings_(settings) {
  setObjectName(QStringLiteral("frmCustomTemplate"));
  setWindowTitle(QStringLiteral("Specify part of file name and file template"));
  auto *outer = new QVBoxLayout(this);
  outer->setContentsMargins(8, 4, 8, 8);
  menuBar = new QMenuBar(this);
  outer->setMenuBar(menuBar);
  connect(barCommand(menuBar, "mnuCancel", "&Cancel"), &QAction::triggered, this, &frmCustomTemplate::cmdClose_Click);
  connect(barCommand(menuBar, "mnuProceed", "&Proceed"), &QAction::triggered, this,
          &frmCustomTemplate::cmdProceed_Click);

  Frame1 = objectNamed(new QGroupBox(this), "Frame1");
  auto *grid = new QGridLayout(Frame1);
  grid->setVerticalSpacing(3);
  grid->addWidget(new QLabel(QStringLiteral("Enter template to be used"), Frame1), 0, 0, 1, 3);
  txtCustomTemplate = objectNamed(new QLineEdit(Frame1), "txtCustomTemplate");
  cmdClear = plainButton(Frame1, "cmdClear", QStringLiteral("Clea&r"));
  grid->addWidget(txtCustomTemplate, 1, 0, 1, 2);
  grid->addWidget(cmdClear, 1, 2);
  cmdAddSection = plainButton(Frame1, "cmdAddSection", QStringLiteral("Add template &section"));
  auto *hint = new QLabel(QStringLiteral(" ;*X*.*"), Frame1);
  txtFilePattern = objectNamed(new QComboBox(Frame1), "txtFilePattern");
  txtFilePattern->addItems(customTemplatePresets());
  txtFilePattern->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  txtFilePattern->setMinimumContentsLength(12);
  grid->addWidget(cmdAddSection, 2, 0);
  grid->addWidget(hint, 2, 1);
  grid->addWidget(txtFilePattern, 3, 0, 1, 3);
  grid->addWidget(new QLabel(QStringLiteral("Enter string from file name(s) to be found"), Frame1), 4, 0, 1, 3);
  txtFileNameString = objectNamed(new QComboBox(Frame1), "txtFileNameString");
  txtFileNameString->setEditable(true);
  txtFileNameString->setInsertPolicy(QComboBox::NoInsert);
  txtFileNameString->setCompleter(nullptr);
  cmdEmptyList = plainButton(Frame1, "cmdEmptyList", QStringLiteral("&Empty"));
  grid->addWidget(txtFileNameString, 5, 0, 1, 2);
  grid->addWidget(cmdEmptyList, 5, 2);
  chkCase = objectNamed(new QCheckBox(QStringLiteral("&Case-sensitive search?"), Frame1), "chkCase");
  chkAutoStartSearch =
      objectNamed(new QCheckBox(QStringLiteral("&Automatically begin search"), Frame1), "chkAutoStartSearch");
  grid->addWidget(chkCase, 6, 0);
  grid->addWidget(chkAutoStartSearch, 6, 1, 1, 2);
  grid->setColumnStretch(1, 1);
  outer->addWidget(Frame1);

  auto *date = new QGroupBox(QStringLiteral("Date filter"), this);
  date->setObjectName(QStringLiteral("fraDateFilter"));
  auto *dateGrid = new QGridLayout(date);
  dateGrid->setVerticalSpacing(3);
  lstDays = objectNamed(new QComboBox(date), "lstDays");
  for (int d = 1; d <= 31; ++d) lstDays->addItem(QString::number(d));
  lstMonths = objectNamed(new QComboBox(date), "lstMonths");
  lstMonths->addItems(monthNames());
  lstYears = objectNamed(new QComboBox(date), "lstYears");
  for (int y = kFirstYear; y <= kLastYear; ++y) lstYears->addItem(QString::number(y));
  chkUseDateFilter =
      objectNamed(new QCheckBox(QStringLiteral("&Use date filter for searches"), date), "chkUseDateFilter");
  chkDateDirection =
      objectNamed(new QCheckBox(QStringLiteral("Register files &BEFORE this date"), date), "chkDateDirection");
  dateGrid->addWidget(lstDays, 0, 0);
  dateGrid->addWidget(lstMonths, 0, 1);
  dateGrid->addWidget(lstYears, 0, 2);
  dateGrid->addWidget(chkUseDateFilter, 1, 0, 1, 2);
  dateGrid->addWidget(chkDateDirection, 1, 2, 1, 2);
  dateGrid->setColumnStretch(3, 1);
  outer->addWidget(date);

  auto *buttons = new QHBoxLayout;
  cmdClose = plainButton(this, "cmdClose", QStringLiteral("Cancel"), "Cancel and close window");
  cmdClose->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
  cmdProceed = plainButton(this, "cmdProceed", QStringLiteral("Proceed"), "Proceed");
  cmdProceed->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
  buttons->addStretch();
  buttons->addWidget(cmdClose);
  buttons->addWidget(cmdProceed);
  outer->addLayout(buttons);

  // Opening: the template and fragment handed over, the offered template
  // of the main window's box, the options and the date lists.
  txtCustomTemplate->setText(settings_.text(line::CustomTemplate));
  const QString shown = settings_.text(line::Template).isEmpty() ? QStringLiteral("*.*") : settings_.text(line::Template);
  const int preset = int(txtFilePattern->findText(shown, Qt::MatchExactly));
  if (preset >= 0) {
    txtFilePattern->setCurrentIndex(preset);
  } else {
    // A template of the user's own is shown as it is, above the presets.
    txtFilePattern->insertItem(0, shown);
    txtFilePattern->setCurrentIndex(0);
  }
  txtFileNameString->addItems(fragmentEntries);
  txtFileNameString->setEditText(settings_.text(line::CustomFragment));
  chkCase->setChecked(settings_.flag(line::CaseSensitive));
  chkAutoStartSearch->setChecked(settings_.flag(line::StartAfterTemplateWindow));
  chkUseDateFilter->setChecked(settings_.flag(line::DateFilterOn));
  chkDateDirection->setChecked(settings_.flag(line::DateFilterBefore));
  lstDays->setCurrentIndex(listPosition(settings_, line::DateFilterDay, lstDays->count()));
  lstMonths->setCurrentIndex(listPosition(settings_, line::DateFilterMonth, lstMonths->count()));
  lstYears->setCurrentIndex(listPosition(settings_, line::DateFilterYear, lstYears->count()));
  fragmentListEdited_ = false;

  connect(txtFilePattern, &QComboBox::activated, this, &frmCustomTemplate::txtFilePattern_Click);
  connect(cmdClear, &QPushButton::clicked, this, &frmCustomTemplate::cmdClear_Click);
  connect(cmdAddSection, &QPushButton::clicked, this, &frmCustomTemplate::cmdAddSection_Click);
  connect(cmdEmptyList, &QPushButton::clicked, this, &frmCustomTemplate::cmdEmptyList_Click);
  connect(cmdClose, &QPushButton::clicked, this, &frmCustomTemplate::cmdClose_Click);
  connect(cmdProceed, &QPushButton::clicked, this, &frmCustomTemplate::cmdProceed_Click);
  // Each option reaches its settings line at once.
  const auto keep = [this](QCheckBox *box, int line) {
    connect(box, &QCheckBox::toggled, this, [this, line](bool on) { settings_.set(line, on ? 1 : 0); });
  };
  keep(chkCase, line::CaseSensitive);
  keep(chkAutoStartSearch, line::StartAfterTemplateWindow);
  keep(chkUseDateFilter, line::DateFilterOn);
  keep(chkDateDirection, line::DateFilterBefore);
  connect(chkAutoStartSearch, &QCheckBox::toggled, this, [this] { txtFileNameString->setFocus(); });
  for (QObject *o : std::initializer_list<QObject *>{txtCustomTemplate, txtFileNameString, txtFileNameString->lineEdit()})
    o->installEventFilter(this);

  giveMenuBarItsKeys(this, menuBar);
  setFixedHeight(twipsToPixels(kCustomTemplateHeightTwips));
  setMinimumWidth(twipsToPixels(kCustomTemplateMinWidthTwips));
  resize(std::max(minimumWidth(), sizeHint().width()), height());
}

void frmCustomTemplate::showModal(frmCustomTemplate &window) { runModal(window); }

int frmCustomTemplate::GetMonthForFilter() const { return monthForFilter(lstMonths->currentText()); }

void frmCustomTemplate::txtFilePattern_Click() { txtCustomTemplate->setText(txtFilePattern->currentText()); }

void frmCustomTemplate::cmdClear_Click() { txtCustomTemplate->clear(); }

void frmCustomTemplate::cmdAddSection_Click() {
  const SectionAdded added = addTemplateSection(txtCustomTemplate->text());
  txtCustomTemplate->setText(added.text);
  txtCustomTemplate->setCursorPosition(added.caret);
  txtCustomTemplate->setFocus();
}

void frmCustomTemplate::cmdEmptyList_Click() {
  if (msgBox(QStringLiteral("Empty drop-down list of all entries?"), mb::YesNo | mb::Question, QString(), this) !=
      mb::Yes)
    return;
  txtFileNameString->clear();
  txtFileNameString->setEditText(QString());
  // The main window's history goes with it when the window proceeds, as
  // after a removed entry: an emptied list that came back would undo what
  // was asked.
  fragmentListEdited_ = true;
}

QStringList frmCustomTemplate::fragmentEntries() const {
  QStringList entries;
  for (int i = 0; i < txtFileNameString->count(); ++i) entries << txtFileNameString->itemText(i);
  return entries;
}

void frmCustomTemplate::cmdProceed_Click() {
  if (chkUseDateFilter->isChecked())
    dateLimit_ = dateFilterText(lstYears->currentText().toInt(), GetMonthForFilter(), lstDays->currentText().toInt())
                     .toLongLong();
  if (!txtCustomTemplate->text().trimmed().isEmpty()) settings_.set(line::CustomTemplate, txtCustomTemplate->text());
  if (!txtFileNameString->currentText().trimmed().isEmpty())
    settings_.set(line::CustomFragment, txtFileNameString->currentText());
  Host::current().DialogResult = 1;
  accept();
}

void frmCustomTemplate::cmdClose_Click() {
  Host::current().DialogResult = -1;
  reject();
}

void frmCustomTemplate::done(int result) {
  if (result != QDialog::Accepted) Host::current().DialogResult = -1;
  settings_.set(line::DateFilterDay, lstDays->currentIndex());
  settings_.set(line::DateFilterMonth, lstMonths->currentIndex());
  settings_.set(line::DateFilterYear, lstYears->currentIndex());
  QDialog::done(result);
}

bool frmCustomTemplate::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  const KeyCode code = keyCodeOf(*static_cast<QKeyEvent *>(event));
  if (code.key == vk::Enter && code.shift == 0) {
    cmdProceed_Click();
    return true;
  }
  if (code.key == vk::Escape && code.shift == 0) {
    cmdClose_Click();
    return true;
  }
  if (watched == txtCustomTemplate) return false;
  QLineEdit *edit = txtFileNameString->lineEdit();
  if (code.key == 'U' && (code.shift & (shift::Ctrl | shift::Alt))) {
    const int at = edit->cursorPosition();
    edit->setText(SpacesToUnderscores(edit->text()));
    edit->setCursorPosition(at);
    return true;
  }
  if (code.key == vk::Delete && code.shift == shift::Ctrl) {
    const QAbstractItemView *view = txtFileNameString->view();
    const int row = view->isVisible() && view->currentIndex().isValid()
                        ? view->currentIndex().row()
                        : int(txtFileNameString->findText(edit->text(), Qt::MatchExactly));
    if (row >= 0) {
      const QString text = edit->text();
      txtFileNameString->removeItem(row);
      txtFileNameString->setEditText(text);
      fragmentListEdited_ = true;
    }
    return true;
  }
  return false;
}

// --- frmListForSearch ---

frmListForSearch::frmListForSearch(HunterSettings &settings, QStringList &fragments, QWidget *parent)
    : QDialog(parent), settings_(settings), fragments_(fragments) {
  setObjectName(QStringLiteral("frmListForSearch"));
  setWindowTitle(QStringLiteral("Find files using list of name fragments"));
  auto *outer = new QVBoxLayout(this);
  outer->setContentsMargins(8, 4, 8, 8);
  menuBar = new QMenuBar(this);
  outer->setMenuBar(menuBar);
  connect(barCommand(menuBar, "mnuExit", "E&xit"), &QAction::triggered, this, &QDialog::reject);
  connect(barCommand(menuBar, "mnuDeselectAll", "&Deselect all", "Ctrl+Shift+A"), &QAction::triggered, this,
          &frmListForSearch::cmdDeSelectAll_Click);
  connect(barCommand(menuBar, "mnuSelectAll", "&Select all", "Ctrl+A"), &QAction::triggered, this,
          &frmListForSearch::cmdSelectAll_Click);
  connect(barCommand(menuBar, "mnuLoadList", "&Load file with names", "Ctrl+O"), &QAction::triggered, this,
          &frmListForSearch::cmdLoadList_Click);
  connect(barCommand(menuBar, "mnuProceed", "&Proceed with search"), &QAction::triggered, this,
          &frmListForSearch::cmdProceed_Click);

  auto *bar = new QHBoxLayout;
  const auto tool = [&](const char *name, const char *tip, QStyle::StandardPixmap icon) {
    auto *b = plainButton(this, name, QString(), tip);
    b->setIcon(style()->standardIcon(icon));
    bar->addWidget(b);
    return b;
  };
  cmdExit = tool("cmdExit", "Exit program", QStyle::SP_DialogCloseButton);
  cmdDeSelectAll = tool("cmdDeSelectAll", "Remove all checks from list items", QStyle::SP_DialogResetButton);
  cmdSelectAll = tool("cmdSelectAll", "Check all items in list", QStyle::SP_DialogApplyButton);
  cmdLoadList = tool("cmdLoadList", "Load list of file fragments for search", QStyle::SP_DialogOpenButton);
  cmdProceed = tool("cmdProceed", "Proceed with search using checked files in list", QStyle::SP_MediaPlay);
  bar->addStretch();
  outer->addLayout(bar);
  txtListFileForSearch = objectNamed(new QLineEdit(this), "txtListFileForSearch");
  txtListFileForSearch->setReadOnly(true);
  outer->addWidget(txtListFileForSearch);
  Frame1 = objectNamed(new QGroupBox(this), "Frame1");
  auto *frame = new QVBoxLayout(Frame1);
  ListView1 = objectNamed(new QTreeWidget(Frame1), "ListView1");
  ListView1->setColumnCount(1);
  ListView1->setHeaderLabels({QStringLiteral("File name fragment")});
  ListView1->setRootIsDecorated(false);
  ListView1->setUniformRowHeights(true);
  ListView1->header()->setStretchLastSection(false);
  frame->addWidget(ListView1);
  outer->addWidget(Frame1, 1);

  connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);
  connect(cmdDeSelectAll, &QPushButton::clicked, this, &frmListForSearch::cmdDeSelectAll_Click);
  connect(cmdSelectAll, &QPushButton::clicked, this, &frmListForSearch::cmdSelectAll_Click);
  connect(cmdLoadList, &QPushButton::clicked, this, &frmListForSearch::cmdLoadList_Click);
  connect(cmdProceed, &QPushButton::clicked, this, &frmListForSearch::cmdProceed_Click);
  ListView1->installEventFilter(this);

  txtListFileForSearch->setText(settings_.text(line::FragmentListFile));
  Host::current().DialogResult = 0;
  // Wide enough for every command of its menu bar.
  setMinimumWidth(std::max(twipsToPixels(4800), menuBar->sizeHint().width() + 24));
  resize(std::max(minimumWidth(), twipsToPixels(6000)), twipsToPixels(5400));
  if (settings_.number(line::FragmentsWidth) > 0 && settings_.number(line::FragmentsHeight) > 0)
    restorePlace(this, settings_, line::FragmentsLeft, line::FragmentsTop, line::FragmentsHeight, line::FragmentsWidth, parent ? parent->window() : nullptr);
  ListView1->setColumnWidth(
      0, std::max(ListView1->viewport()->width() * 1925 / 2000, ListView1->header()->sectionSizeHint(0)));
}

void frmListForSearch::showModal(frmListForSearch &window) { runModal(window); }

bool frmListForSearch::loadListFile(const QString &path) {
  const auto cannotOpen = [&](const QString &why) {
    msgBox(QStringLiteral("Can't open file: ") + path + why, mb::OkOnly, QString(), this);
    return false;
  };
  // A list an editor saved as UTF-16 or UTF-32 comes by its characters;
  // pipes, devices, binary files and files far larger than a list are
  // refused with the reason.
  ListReadRules rules;
  rules.notAList = QStringLiteral("It is not a text file.");
  rules.limit = kMaxFragmentListBytes + 1;
  rules.tooLarge = QStringLiteral("The file is too large for a list of name fragments.");
  QByteArray bytes;
  QString error;
  switch (readListBytes(path, &bytes, &error, rules)) {
    case ListFileStatus::Ok: break;
    case ListFileStatus::Missing: return cannotOpen(QString());
    case ListFileStatus::ReadError:
      return cannotOpen(error.isEmpty() ? QString() : QStringLiteral("\r\n\r\n") + error);
  }
  txtListFileForSearch->setText(path);
  for (const QString &fragment : fragmentsOfListFile(bytes)) {
    auto *item = new QTreeWidgetItem(ListView1, {fragment});
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(0, Qt::Unchecked);
  }
  if (QTreeWidgetItem *first = ListView1->topLevelItem(0)) {
    ListView1->setCurrentItem(first);
    first->setSelected(true);
  }
  return true;
}

void frmListForSearch::cmdLoadList_Click() {
  const QString before = QDir::currentPath();
  FileDialogRequest r;
  r.kind = FileDialogRequest::Open;
  r.title = QStringLiteral("Open list of file fragments");
  r.fileName = settings_.text(line::FragmentListFile);
  r.filters = dialogFilters(QStringLiteral("Text files (*.txt)|*.txt|All files (*.*)|*.*"));
  const std::optional<QString> chosen = RunFileDialog(r);
  if (!chosen || chosen->isEmpty()) {
    QDir::setCurrent(before);
    return;
  }
  settings_.set(line::FragmentListFile, *chosen);
  loadListFile(*chosen);
  ListView1->setFocus();
}

void frmListForSearch::cmdSelectAll_Click() {
  for (int i = 0; i < ListView1->topLevelItemCount(); ++i) ListView1->topLevelItem(i)->setCheckState(0, Qt::Checked);
}

void frmListForSearch::cmdDeSelectAll_Click() {
  for (int i = 0; i < ListView1->topLevelItemCount(); ++i)
    ListView1->topLevelItem(i)->setCheckState(0, Qt::Unchecked);
}

void frmListForSearch::cmdProceed_Click() {
  fragments_.clear();
  for (int i = 0; i < ListView1->topLevelItemCount(); ++i)
    if (ListView1->topLevelItem(i)->checkState(0) == Qt::Checked) fragments_ << ListView1->topLevelItem(i)->text(0);
  if (fragments_.isEmpty()) {
    msgBox(QStringLiteral("No items checked in list."), mb::OkOnly | mb::Information, QString(), this);
    return;
  }
  if (msgBox(checkedFragmentsQuestion(int(fragments_.size())), mb::YesNo | mb::Question, QString(), this) != mb::Yes)
    return;
  Host::current().DialogResult = 1;
  accept();
}

bool frmListForSearch::eventFilter(QObject *watched, QEvent *event) {
  if (watched == ListView1 && event->type() == QEvent::KeyPress) {
    const KeyCode code = keyCodeOf(*static_cast<QKeyEvent *>(event));
    if (code.key == vk::Enter && code.shift == 0) {
      cmdProceed_Click();
      return true;
    }
    if (code.key == vk::Escape && code.shift == 0) {
      reject();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void frmListForSearch::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  // The menu bar knows its width only once it is polished for the screen.
  const int menuWidth = menuBar->sizeHint().width() + layout()->contentsMargins().left() +
                        layout()->contentsMargins().right();
  if (minimumWidth() < menuWidth) setMinimumWidth(menuWidth);
  if (width() < menuWidth) resize(menuWidth, height());
  ListView1->setColumnWidth(
      0, std::max(ListView1->viewport()->width() * 1925 / 2000, ListView1->header()->sectionSizeHint(0)));
}

void frmListForSearch::resizeEvent(QResizeEvent *event) {
  QDialog::resizeEvent(event);
  // Never narrower than its header, however small the window is made.
  ListView1->setColumnWidth(
      0, std::max(ListView1->viewport()->width() * 192 / 200, ListView1->header()->sectionSizeHint(0)));
}

void frmListForSearch::done(int result) {
  keepPlace(this, settings_, line::FragmentsLeft, line::FragmentsTop, line::FragmentsHeight, line::FragmentsWidth);
  QDialog::done(result);
}

// --- frmFindStingInList ---

frmFindStingInList::frmFindStingInList(frmHunter &main) : QDialog(&main), main_(main) {
  setObjectName(QStringLiteral("frmFindStingInList"));
  setWindowTitle(QStringLiteral("Find file in list"));
  auto *outer = new QVBoxLayout(this);
  outer->setContentsMargins(8, 4, 8, 8);
  Frame1 = objectNamed(new QGroupBox(this), "Frame1");
  auto *frame = new QVBoxLayout(Frame1);
  frame->setContentsMargins(6, 4, 6, 4);
  txtStrToFind = objectNamed(new QLineEdit(Frame1), "txtStrToFind");
  frame->addWidget(txtStrToFind);
  outer->addWidget(Frame1);
  auto *buttons = new QHBoxLayout;
  cmdSearch = objectNamed(new QPushButton(QStringLiteral("&Search"), this), "cmdSearch");
  cmdAllFinds = plainButton(this, "cmdAllFinds", QStringLiteral("&All finds"));
  cmdRemoveChecks = plainButton(this, "cmdRemoveChecks", QStringLiteral("&Remove checks"));
  cmdClose = plainButton(this, "cmdClose", QStringLiteral("&Close"));
  // Enter in the text box runs "&Search", the default button; Esc closes,
  // as in the suite's find-in-list window.
  cmdSearch->setDefault(true);
  for (QPushButton *b : {cmdSearch, cmdAllFinds, cmdRemoveChecks, cmdClose}) buttons->addWidget(b);
  outer->addLayout(buttons);
  connect(cmdSearch, &QPushButton::clicked, this, &frmFindStingInList::cmdSearch_Click);
  connect(cmdAllFinds, &QPushButton::clicked, this, &frmFindStingInList::cmdAllFinds_Click);
  connect(cmdRemoveChecks, &QPushButton::clicked, this, &frmFindStingInList::cmdRemoveChecks_Click);
  connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);

  HunterSettings &s = main_.settings();
  txtStrToFind->setText(s.text(line::ListFindText));
  txtStrToFind->selectAll();
  Host::current().DialogResult = 0;
  setFixedHeight(std::max(twipsToPixels(kFindInListHeightTwips), sizeHint().height()));
  setMinimumWidth(std::max(twipsToPixels(kFindInListMinWidthTwips), sizeHint().width()));
  resize(minimumWidth(), height());
  const int width = int(s.number(line::ListFindWidth));
  if (width > 0)
    restoreWindowPlacement(
        this, TwipsRect{int(s.number(line::ListFindLeft)), int(s.number(line::ListFindTop)), width, pixelsToTwips(height())},
        &main_);
}

void frmFindStingInList::showModal(frmHunter &main) {
  frmFindStingInList window(main);
  runModal(window);
}

void frmFindStingInList::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  txtStrToFind->setFocus();
}

void frmFindStingInList::cmdSearch_Click() { find(false); }

void frmFindStingInList::cmdAllFinds_Click() { find(true); }

void frmFindStingInList::cmdRemoveChecks_Click() {
  if (QAction *a = main_.action(QStringLiteral("mnuView_RemoveChecking"))) a->trigger();
}

void frmFindStingInList::find(bool all) {
  const QString text = txtStrToFind->text();
  main_.settings().set(line::ListFindText, text);
  FoundFilesModel &m = main_.foundFiles();
  QTreeView *list = main_.ListView1;
  const QModelIndex current = list->currentIndex();
  const int selected = current.isValid() && list->selectionModel()->isRowSelected(current.row()) ? current.row() : -1;
  // Only the row the find starts from gives up its selection: rows the user
  // selected besides stay selected, as finds are added to them.
  if (selected >= 0)
    list->selectionModel()->select(m.index(selected, 0), QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
  if (all && !m.tickBoxes()) main_.showTickBoxes(true);
  const int start = all ? 0 : selected + 1;
  QStringList names;
  names.reserve(m.rowCount());
  for (int r = 0; r < m.rowCount(); ++r) names << m.text(r, FoundFilesModel::NameColumn);
  const QList<int> finds = rowsHoldingText(names, text, start, all);
  for (int r : finds) {
    list->selectionModel()->select(m.index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    if (all) m.setTicked(r, true);
  }
  if (!finds.isEmpty()) {
    list->selectionModel()->setCurrentIndex(m.index(finds.first(), 0), QItemSelectionModel::NoUpdate);
    list->scrollTo(m.index(finds.first(), 0));
  }
  if (all) {
    msgBox(allFindsText(int(finds.size()), text), mb::OkOnly | mb::Information, QString(), this);
    if (finds.isEmpty() && start < m.rowCount()) list->scrollTo(m.index(start, 0));
    return;
  }
  if (!finds.isEmpty()) return;
  msgBox(noFurtherFindText(text), mb::OkOnly | mb::Exclamation, QString(), this);
  const int after = selected + 1;
  if (after < m.rowCount()) {
    list->selectionModel()->setCurrentIndex(m.index(after, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    list->scrollTo(m.index(after, 0));
  }
}

void frmFindStingInList::done(int result) {
  const TwipsRect p = placementOf(this);
  HunterSettings &s = main_.settings();
  s.set(line::ListFindTop, p.top);
  s.set(line::ListFindLeft, p.left);
  s.set(line::ListFindWidth, p.width);
  QDialog::done(result);
}

// --- The main window's commands ---

void frmHunter::mnuFindInList_Click() {
  frmFindStingInList::showModal(*this);
  ListView1->setFocus();
}

void frmHunter::FindInFileList(int code) {
  // The picker's list has its own search (the tree picker's Alt+S).
  if (code != kFoundListCode) return;
  Host &h = Host::current();
  const QModelIndex current = ListView1->currentIndex();
  int start = current.isValid() ? current.row() + 1 : 0;
  for (;;) {
    frmFindStingInList::showModal(*this);
    const QString text = settings_.text(line::ListFindText);
    // This program's find window searches the list itself and answers
    // nothing; a window that confirms a text leaves the search to this.
    if (text.isEmpty() || h.DialogResult != 1) break;
    h.DialogResult = 0;
    QStringList names;
    for (int r = 0; r < found_->rowCount(); ++r) names << found_->text(r, FoundFilesModel::NameColumn);
    const QList<int> hit = rowsHoldingText(names, text, start, false);
    QItemSelectionModel *selection = ListView1->selectionModel();
    for (int r = 0; r < std::min(start, int(names.size())); ++r)
      selection->select(found_->index(r, 0), QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
    const int end = hit.isEmpty() ? int(names.size()) : hit.first();
    for (int r = start; r < end; ++r)
      selection->select(found_->index(r, 0), QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
    if (!hit.isEmpty()) {
      selection->setCurrentIndex(found_->index(hit.first(), 0),
                                 QItemSelectionModel::Select | QItemSelectionModel::Rows);
      ListView1->scrollTo(found_->index(hit.first(), 0));
      break;
    }
    if (msgBox(noFindText(text), mb::YesNo | mb::Information, QString(), this) != mb::Yes) break;
    start = 0;
  }
  ListView1->setFocus();
}

}  // namespace vh::hunter
