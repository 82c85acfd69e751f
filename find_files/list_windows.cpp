#include "find_files/list_windows.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTreeView>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include <sys/stat.h>

#include "common/core/control_helpers.h"
#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/recycle_bin.h"
#include "common/core/window_placement.h"
#include "common/file_dialogs/file_information_window.h"
#include "common/format_dialogs/file_error.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "common/platform/system/vb_format.h"
#include "find_files/checked_lists.h"
#include "find_files/hunter_launch.h"
#include "find_files/hunter_main_window.h"
#include "find_files/hunter_routines.h"

namespace vh::hunter {

namespace {

const QString kCsvFilter = QStringLiteral("CSV files (*.csv)|*.csv|All files (*.*)|*.*");
const QString kTabShown = QStringLiteral("(tab)");

void toClipboard(const QString &text) {
  QGuiApplication::clipboard()->clear();
  QGuiApplication::clipboard()->setText(text);
  TellPasteFromClipboard();
}

// A removed row, or one a list brought without a folder, has no file: its
// bare name would be a file of the folder the program stands in.
qint64 lengthOf(const FoundFilesModel &model, int row) {
  if (model.isRemoved(row)) return 0;
  const QFileInfo info(model.fullPath(row));
  return info.isFile() ? info.size() : 0;
}

// The lengths of the marked rows' files and of all the list's, each file
// looked at once.
std::pair<qint64, qint64> markedAndTotalLength(const FoundFilesModel &model, const QList<int> &markedRows) {
  QList<bool> isMarked(model.rowCount(), false);
  for (int r : markedRows) isMarked[r] = true;
  qint64 marked = 0, total = 0;
  for (int r = 0; r < model.rowCount(); ++r) {
    const qint64 len = lengthOf(model, r);
    total += len;
    if (isMarked[r]) marked += len;
  }
  return {marked, total};
}

// A menu command of a window, its key shown and bound.
QAction *command(QWidget *owner, QMenu *menu, const char *name, const QString &caption, const QString &keys,
                 std::function<void()> run) {
  QAction *a = menu->addAction(caption);
  a->setObjectName(QLatin1String(name));
  if (!keys.isEmpty()) {
    a->setShortcut(QKeySequence(keys));
    a->setShortcutContext(Qt::WindowShortcut);
  }
  QObject::connect(a, &QAction::triggered, owner, std::move(run));
  return a;
}

}  // namespace

// --- CSV settings ---

frmCSVParams::frmCSVParams(frmHunter &main, QWidget *parent) : QDialog(parent ? parent : &main), main_(main) {
  setObjectName(QStringLiteral("frmCSVParams"));
  setWindowTitle(QStringLiteral("CSV file settings"));
  auto *grid = new QGridLayout(this);
  txtDelimiter = objectNamed(new QLineEdit(this), "txtDelimiter");
  txtSeparator = objectNamed(new QLineEdit(this), "txtSeparator");
  cmdUseTab = objectNamed(new QPushButton(QStringLiteral("&Use tab chaacter"), this), "cmdUseTab");
  cmdContinue = objectNamed(new QPushButton(QStringLiteral("&Proceed"), this), "cmdContinue");
  cmdCancel = objectNamed(new QPushButton(QStringLiteral("&Cancel"), this), "cmdCancel");
  cmdContinue->setDefault(true);
  grid->addWidget(new QLabel(QStringLiteral("Field delimiter"), this), 0, 0);
  grid->addWidget(txtDelimiter, 0, 1);
  grid->addWidget(new QLabel(QStringLiteral("Field separator"), this), 1, 0);
  grid->addWidget(txtSeparator, 1, 1);
  grid->addWidget(cmdUseTab, 1, 2);
  int row = 2;
  for (const char *note : {"There must be a field separator, but the field delimiter can be empty.",
                           "However, it is good practice to use double quotes. You only specify",
                           "one character in each text box above (or click Use tab for second one).",
                           "N.B.: To load a CSV file it must have been saved with these values."})
    grid->addWidget(new QLabel(QString::fromLatin1(note), this), row++, 0, 1, 3);
  auto *buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdContinue);
  buttons->addWidget(cmdCancel);
  grid->addLayout(buttons, row, 0, 1, 3);

  const CsvFormat f = csvFormatOf(main_.settings());
  txtDelimiter->setText(f.quote);
  txtSeparator->setText(f.separator == QLatin1Char('\t') ? kTabShown : QString(f.separator));
  // Each box keeps its first character only.
  for (QLineEdit *box : {txtDelimiter, txtSeparator})
    connect(box, &QLineEdit::textEdited, this, [box](const QString &t) {
      if (t.size() > 1 && t != kTabShown) box->setText(t.left(1));
    });
  connect(cmdUseTab, &QPushButton::clicked, this, &frmCSVParams::cmdUseTab_Click);
  connect(cmdContinue, &QPushButton::clicked, this, &frmCSVParams::cmdContinue_Click);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  Host::current().DialogResult = 0;
}

void frmCSVParams::cmdUseTab_Click() { txtSeparator->setText(kTabShown); }

CsvFormat frmCSVParams::chosen() const {
  CsvFormat f;
  f.quote = txtDelimiter->text().left(1);
  const QString sep = txtSeparator->text();
  f.separator = sep == kTabShown ? QLatin1Char('\t') : sep.isEmpty() ? QLatin1Char(',') : sep[0];
  return f;
}

void frmCSVParams::cmdContinue_Click() {
  const CsvFormat f = chosen();
  if (const QString problem = csvFormatProblem(f); !problem.isEmpty()) {
    msgBox(problem, mb::OkOnly | mb::Exclamation);
    return;
  }
  main_.settings().set(line::CsvQuote, f.quote);
  main_.settings().set(line::CsvSeparator, QString(f.separator));
  proceeded_ = true;
  Host::current().DialogResult = 1;
  accept();
}

bool frmCSVParams::showModal(frmHunter &main, QWidget *parent) {
  frmCSVParams w(main, parent);
  runModal(w);
  return w.proceeded();
}

// --- The main list's texts ---

QString clipNamesQuestionText() {
  return QStringLiteral("Copy full information for each file?\r\n\r\n\"No\" = Only copy file name.\r\n");
}

QString clipNamesText(const QList<ListRow> &rows, int mode, bool full) {
  QString first, paths;
  if (mode == 1 && full) paths = QStringLiteral("\r\n+ + + + + + + +\r\n\r\n");
  for (const ListRow &r : rows) {
    if (mode == 1 && !full) {
      first += r.name + QLatin1String("\r\n");
      continue;
    }
    if (mode == 1) first += r.name + u'\t' + r.folder + u'\t' + r.size + u'\t' + r.date + QLatin1String("\r\n");
    paths += joinFolderAndName(r.folder, r.name) + QLatin1String("\r\n");
  }
  return mode == 1 ? first + (full ? paths : QString()) : paths;
}

QString countOrZero(qint64 n) {
  const QString t = digitsInThousands(n);
  return n == 0 || t.isEmpty() ? QStringLiteral("0") : t;
}

QString listInfoText(qint64 marked, qint64 rows, qint64 markedBytes, qint64 totalBytes, bool ticked) {
  return countOrZero(marked) + (ticked ? QLatin1String(" checked") : QLatin1String(" selected")) +
         QLatin1String(" items of ") + countOrZero(rows) + QLatin1String(" in total.\r\nSize: ") +
         countOrZero(markedBytes) + QLatin1String(" bytes of a total of ") + countOrZero(totalBytes) +
         QLatin1String(".\r\n");
}

QString cloneClipText(const QList<ListRow> &rows) {
  QString out;
  for (const ListRow &r : rows)
    out += r.name + QLatin1String(" | ") + r.folder + u'\t' + r.size + u'\t' + r.date + QLatin1String("\r\n");
  return out;
}

// --- frmHunter's list commands ---

QList<int> frmHunter::selectedFoundRows() const {
  QList<int> rows;
  for (const QModelIndex &i : ListView1->selectionModel()->selectedRows()) rows << i.row();
  std::sort(rows.begin(), rows.end());
  return rows;
}

void frmHunter::showTickBoxes(bool on) {
  settings_.set(line::TickBoxes, on ? 1 : 0);
  found_->setTickBoxes(on);
}

int frmHunter::ClipFileNames(int mode) {
  bool full = true;
  if (mode == 1) {
    const int answer = msgBox(clipNamesQuestionText(), mb::YesNoCancel | mb::Question);
    if (answer == mb::Cancel) return 0;
    full = answer == mb::Yes;
  }
  QList<ListRow> rows;
  QStringList refused;
  for (int r : selectedFoundRows()) {
    if (mode == 0) {
      // The hand-over names files to be deleted: a removed row names none,
      // and a line break inside a path would split it into two names,
      // each perhaps another file.
      if (found_->isRemoved(r)) continue;
      const QString path = found_->fullPath(r);
      if (path.contains(QLatin1Char('\r')) || path.contains(QLatin1Char('\n'))) {
        refused << QString(path).replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
        continue;
      }
    }
    rows << found_->listRow(r);
    // VH Eraser is handed the files themselves.
    if (mode == 0) rows.last().folder = found_->nativeFolder(r);
  }
  if (!refused.isEmpty())
    msgBox(QStringLiteral("These names hold a line break and are not handed to VH Eraser:\r\n\r\n") +
               refused.join(QStringLiteral("\r\n")),
           mb::OkOnly | mb::Exclamation);
  // Nothing to hand over: the user's clipboard stays as it was.
  if (mode == 0 && rows.isEmpty()) return 0;
  QGuiApplication::clipboard()->clear();
  QGuiApplication::clipboard()->setText(clipNamesText(rows, mode, full));
  if (mode == 1) TellPasteFromClipboard();
  return int(rows.size());
}

bool frmHunter::chooseCsvPath(bool save) {
  const QString before = QDir::currentPath();
  FileDialogRequest r;
  r.kind = save ? FileDialogRequest::Save : FileDialogRequest::Open;
  r.title = save ? QStringLiteral("Save list to CSV file") : QStringLiteral("Open CSV file");
  r.fileName = csvPath;
  r.filters = dialogFilters(kCsvFilter);
  const std::optional<QString> chosen = RunFileDialog(r);
  QDir::setCurrent(before);
  if (!chosen || chosen->isEmpty()) return false;
  // A link whose target is gone is no file the dialog asks about, but the
  // list would be made wherever it points.
  if (save && !mayWriteThroughDanglingLink(*chosen, this)) return false;
  csvPath = *chosen;
  return true;
}

void frmHunter::mnuSaveAsCSVFile_Click() {
  if (!frmCSVParams::showModal(*this, this)) return;
  if (!chooseCsvPath(true)) return;
  if (SaveListAsCsv(csvPath, found_->listRows())) setWindowTitle(csvPath);
}

bool frmHunter::SaveListAsCsv(const QString &path, const QList<ListRow> &rows) {
  QString reason;
  if (!saveCsvFile(path, rows, csvFormatOf(settings_), &reason)) {
    ReportFailedSave(path, reason);
    return false;
  }
  msgBox(listSavedText(path), mb::OkOnly | mb::Information);
  return true;
}

bool frmHunter::ReadCsvFile(const QString &path, QList<ListRow> *rows) {
  QString reason;
  if (openCsvFile(path, csvFormatOf(settings_), rows, &reason)) return true;
  msgBox(QStringLiteral("Cannot read this file:\r\n\r\n") + path + QLatin1String("\r\n\r\n") + reason,
         mb::OkOnly | mb::Exclamation);
  return false;
}

void frmHunter::mnuOpenCSVFile_Click() {
  if (searching() || !chooseCsvPath(false)) return;
  QList<ListRow> rows;
  if (!ReadCsvFile(csvPath, &rows)) return;
  found_->clear();
  found_->appendListRows(rows);
  lblCount->setText(countText(found_->rowCount()));
  setWindowTitle(csvPath);
}

void frmHunter::mnuListInfo_Click() {
  const bool ticked = found_->tickBoxes();
  QList<int> markedRows = ticked ? QList<int>() : selectedFoundRows();
  if (ticked)
    for (int r = 0; r < found_->rowCount(); ++r)
      if (found_->isTicked(r)) markedRows << r;
  const auto [marked, total] = markedAndTotalLength(*found_, markedRows);
  const QString report = listInfoText(markedRows.size(), found_->rowCount(), marked, total, ticked);
  if (msgBox(report + QLatin1String("\r\nDeposit information in Windows clipboard?"), mb::YesNo | mb::Question) ==
      mb::Yes)
    toClipboard(report);
  ListView1->setFocus();
}

void frmHunter::mnuCloneList_Click() { frmCloneList::open(*this); }

void frmHunter::mnuHighlightDuplicates_Click() { frmFilterDuplicates::open(*this); }

// --- The clone window ---

frmCloneList::frmCloneList(frmHunter &main) : QDialog(&main), main_(main) {
  QVBoxLayout *outer = buildListWindow(this, "frmCloneList", QStringLiteral("Clone of \"Files found\" list"), &menuBar);
  auto *bar = new QHBoxLayout;
  // Each caption names its own command (the two matching buttons, named by
  // their tips' first words, read alike); the tips say it in full.
  const struct {
    const char *name, *caption, *tip;
  } buttons[] = {{"cmdExit", "Exit", "Exit program"},
                 {"cmdViewFile", "View file", "View current file"},
                 {"cmdCopyList", "To clipboard", "Clone \"Files found\" list"},
                 {"cmdSelectAll", "Select all", "Select all items in list"},
                 {"cmdCheckBoxes", "Check boxes", "Check boxes in list of files"},
                 {"cmdListInfo", "List info", "Info on list of files"},
                 {"chkMatchRows", "Matching", "Select files on main level ALSO in clone list"},
                 {"chkNonMatchRows", "Non-matching", "Select files on main level NOT in clone list"}};
  QHash<QString, QPushButton *> made;
  for (const auto &b : buttons) {
    auto *button = objectNamed(new QPushButton(this), b.name);
    button->setToolTip(QString::fromLatin1(b.tip));
    button->setText(QString::fromLatin1(b.caption));
    button->setAutoDefault(false);
    bar->addWidget(button);
    made.insert(QString::fromLatin1(b.name), button);
  }
  bar->addStretch();
  outer->addLayout(bar);
  txtSourceFolder = objectNamed(new QLineEdit(this), "txtSourceFolder");
  txtSourceFolder->setReadOnly(true);
  outer->addWidget(txtSourceFolder);
  clone = new FoundFilesModel(this);
  ListView1 = objectNamed(new QTreeView(this), "ListView1");
  ListView1->setModel(clone);
  ListView1->setRootIsDecorated(false);
  ListView1->setUniformRowHeights(true);
  ListView1->setAllColumnsShowFocus(true);
  ListView1->setSelectionMode(QAbstractItemView::ExtendedSelection);
  ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
  ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  ListView1->header()->setSectionsClickable(true);
  outer->addWidget(ListView1, 1);

  QMenu *file = menuBar->addMenu(QStringLiteral("&File"));
  command(this, file, "mnuOpenCSVFile", QStringLiteral("&Open CSV file"), QStringLiteral("Ctrl+O"),
          [this] { mnuOpenCSVFile_Click(); });
  command(this, file, "mnuSaveAsCSVFile", QStringLiteral("&Save list to CSV file"), QStringLiteral("Ctrl+S"),
          [this] { mnuSaveAsCSVFile_Click(); });
  command(this, file, "mnuListInfo", QStringLiteral("&Info on list of files"), QStringLiteral("Ctrl+I"),
          [this] { mnuListInfo_Click(); });
  command(this, file, "mnuExit", QStringLiteral("E&xit"), QStringLiteral("Ctrl+Q"), [this] { close(); });
  QMenu *edit = menuBar->addMenu(QStringLiteral("&Edit"));
  command(this, edit, "mnuViewFile", QStringLiteral("&View current file"), {}, [this] { mnuViewFile_Click(); });
  command(this, edit, "mnuSelectAll", QStringLiteral("Select &all"), {}, [this] { mnuSelectAll_Click(); });
  command(this, edit, "mnuListToClipboard", QStringLiteral("List to clip&board"), {},
          [this] { ListToClipboard(false); });
  command(this, edit, "mnuCopySelection", QStringLiteral("Copy &only selection"), {},
          [this] { ListToClipboard(true); });
  command(this, edit, "mnuRemoveSelected", QStringLiteral("&Remove selected items"), {},
          [this] { mnuRemoveSelected_Click(); });
  QMenu *check = menuBar->addMenu(QStringLiteral("Chec&k/Match"));
  command(this, check, "mnuCheckBoxes", QStringLiteral("Chec&k boxes in list of files"), QStringLiteral("Ctrl+K"),
          [this] { mnuCheckBoxes_Click(); });
  command(this, check, "mnuSelectChecked", QStringLiteral("Select &all checked items"), QStringLiteral("F7"),
          [this] { mnuSelectChecked_Click(); });
  command(this, check, "mnuRemoveTicks", QStringLiteral("&Remove ticks in check boxes"), QStringLiteral("Shift+F7"),
          [this] { mnuRemoveTicks_Click(); });
  command(this, check, "mnuSelectMatching", QStringLiteral("Select &matching files"), QStringLiteral("F8"),
          [this] { SelectMainRows(true); });
  command(this, check, "mnuSelectNonMatching", QStringLiteral("Select &non-matching files"), QStringLiteral("Shift+F8"),
          [this] { SelectMainRows(false); });

  connect(made.value("cmdExit"), &QPushButton::clicked, this, &QWidget::close);
  connect(made.value("cmdViewFile"), &QPushButton::clicked, this, [this] { mnuViewFile_Click(); });
  connect(made.value("cmdCopyList"), &QPushButton::clicked, this, [this] { ListToClipboard(false); });
  connect(made.value("cmdSelectAll"), &QPushButton::clicked, this, [this] { mnuSelectAll_Click(); });
  connect(made.value("cmdCheckBoxes"), &QPushButton::clicked, this, [this] { mnuCheckBoxes_Click(); });
  connect(made.value("cmdListInfo"), &QPushButton::clicked, this, [this] { mnuListInfo_Click(); });
  connect(made.value("chkMatchRows"), &QPushButton::clicked, this, [this] { SelectMainRows(true); });
  connect(made.value("chkNonMatchRows"), &QPushButton::clicked, this, [this] { SelectMainRows(false); });
  connect(ListView1, &QAbstractItemView::doubleClicked, this, [this] { mnuViewFile_Click(); });
  connect(ListView1->header(), &QHeaderView::sectionClicked, this, &frmCloneList::sortByColumn);
  ListView1->installEventFilter(this);
  // The columns follow the width the list shows, known only once its
  // viewport has its size.
  ListView1->viewport()->installEventFilter(this);

  // The snapshot of the main list as it stands now.
  clone->appendListRows(main_.foundFiles().listRows());
  txtSourceFolder->setText(main_.txtTreeDirectory->text());

  resize(twipsToPixels(9000), twipsToPixels(6000));
  restorePlace(this, main_.settings(), line::CloneLeft, line::CloneTop, line::CloneHeight, line::CloneWidth, &main_);
}

frmCloneList *frmCloneList::open(frmHunter &main) { return openListWindow<frmCloneList>(main, "frmCloneList"); }

QList<int> frmCloneList::selectedRows() const {
  QList<int> rows;
  for (const QModelIndex &i : ListView1->selectionModel()->selectedRows()) rows << i.row();
  std::sort(rows.begin(), rows.end());
  return rows;
}

void frmCloneList::closeEvent(QCloseEvent *event) {
  if (msgBox(QStringLiteral("Exit and close window ?"), mb::YesNo | mb::Question) != mb::Yes) {
    event->ignore();
    return;
  }
  keepPlace(this, main_.settings(), line::CloneLeft, line::CloneTop, line::CloneHeight, line::CloneWidth);
  event->accept();
}

bool frmCloneList::eventFilter(QObject *watched, QEvent *event) {
  if (watched == ListView1->viewport() && event->type() == QEvent::Resize) SetColumnWidths();
  if (watched != ListView1) return QDialog::eventFilter(watched, event);
  // The list's own keys come before the main window's shortcuts.
  if (event->type() == QEvent::ShortcutOverride) {
    const KeyCode o = keyCodeOf(*static_cast<QKeyEvent *>(event));
    if ((o.key == 'A') || (o.key == 'E' && o.shift == shift::Ctrl) ||
        (o.key == vk::F1 && o.shift == (shift::Ctrl | shift::Shift)) ||
        ((o.key == 'D' || o.key == 'X') && o.shift == (shift::Ctrl | shift::Alt))) event->accept();
    return false;
  }
  if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  const KeyCode k = keyCodeOf(*static_cast<QKeyEvent *>(event));
  if (k.key == 'A') return mnuSelectAll_Click(), true;
  if ((k.key == vk::Space || k.key == vk::Enter) && k.shift == 0) return mnuViewFile_Click(), true;
  if (k.key == 'E' && k.shift == shift::Ctrl) return RunTextEditor(), true;
  if (k.key == vk::F1 && k.shift == (shift::Ctrl | shift::Shift))
    return Host::current().runSmallExplorer(txtSourceFolder->text()), true;
  if (k.key == 'D' && k.shift == (shift::Ctrl | shift::Alt)) return ToggleDesktop(), true;
  if (k.key == 'X' && k.shift == (shift::Ctrl | shift::Alt)) return ExploreFolder(txtSourceFolder->text(), this), true;
  return QDialog::eventFilter(watched, event);
}

void frmCloneList::resizeEvent(QResizeEvent *event) {
  QDialog::resizeEvent(event);
  SetColumnWidths();
}

void frmCloneList::SetColumnWidths() {
  // A third, a quarter, a tenth and a sixth of the list's width, each at
  // least as wide as its caption.
  const int w = ListView1->viewport()->width();
  const int parts[] = {3, 4, 10, 6};
  for (int c = 0; c < 4; ++c)
    ListView1->setColumnWidth(c, std::max(ListView1->header()->sectionSizeHint(c), w / parts[c]));
}

void frmCloneList::mnuViewFile_Click() {
  const QModelIndex current = ListView1->currentIndex();
  if (!current.isValid() || clone->text(current.row(), 0).isEmpty() || clone->isRemoved(current.row())) return;
  // With the program for its type, as the main list opens its finds.
  LoadFileByType(clone->fullPath(current.row()), main_.settings());
}

void frmCloneList::mnuSelectAll_Click() { ListView1->selectAll(); }

void frmCloneList::ListToClipboard(bool selectionOnly) {
  QList<ListRow> rows;
  if (selectionOnly)
    for (int r : selectedRows()) rows << clone->listRow(r);
  else
    rows = clone->listRows();
  toClipboard(cloneClipText(rows));
}

void frmCloneList::mnuRemoveSelected_Click() {
  const QList<int> rows = selectedRows();
  if (msgBox(QStringLiteral("Remove ") + QString::number(rows.size()) +
                 QLatin1String(" selected items from list?\r\n\r\nN.B.: The associated files on disk will NOT be deleted."),
             mb::YesNo | mb::Question) != mb::Yes)
    return;
  QList<ListRow> kept;
  QList<bool> ticks;
  const QSet<int> gone(rows.begin(), rows.end());
  for (int r = 0; r < clone->rowCount(); ++r)
    if (!gone.contains(r)) {
      kept << clone->listRow(r);
      ticks << clone->isTicked(r);
    }
  clone->clear();
  clone->appendListRows(kept);
  for (int r = 0; r < ticks.size(); ++r) clone->setTicked(r, ticks[r]);
}

void frmCloneList::mnuCheckBoxes_Click() {
  clone->setTickBoxes(!clone->tickBoxes());
  ListView1->setFocus();
}

void frmCloneList::mnuSelectChecked_Click() {
  if (!clone->tickBoxes()) return;
  if (msgBox(QStringLiteral("Deselect any previously selected rows?"), mb::YesNo | mb::Question) == mb::Yes)
    ListView1->clearSelection();
  for (int r = 0; r < clone->rowCount(); ++r)
    if (clone->isTicked(r))
      ListView1->selectionModel()->select(clone->index(r, 0),
                                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

void frmCloneList::mnuRemoveTicks_Click() {
  if (!clone->tickBoxes()) return;
  int n = 0;
  for (int r = 0; r < clone->rowCount(); ++r) n += clone->isTicked(r) ? 1 : 0;
  if (msgBox(QStringLiteral("Remove  [  ") + QString::number(n) + QLatin1String("  ]  ticks from check boxes?"),
             mb::YesNo | mb::Question) == mb::Yes)
    clone->untickAll();
}

void frmCloneList::mnuListInfo_Click() {
  const bool ticked = clone->tickBoxes();
  QList<int> counted;
  if (ticked) {
    for (int r = 0; r < clone->rowCount(); ++r)
      if (clone->isTicked(r)) counted << r;
  } else {
    counted = selectedRows();
  }
  const auto [s, t] = markedAndTotalLength(*clone, counted);
  const QString report = listInfoText(counted.size(), clone->rowCount(), s, t, ticked);
  if (msgBox(report + QLatin1String("\r\nDeposit information in Windows clipboard?"), mb::YesNo | mb::Question) ==
      mb::Yes)
    toClipboard(report);
  ListView1->setFocus();
}

void frmCloneList::SelectMainRows(bool matching) {
  const QString word = matching ? QStringLiteral("also") : QStringLiteral("but not");
  if (msgBox(QStringLiteral("This operation will select those files on\r\nthe main level ") + word +
                 QLatin1String(" in the clone window.\r\n\r\nContinue?"),
             mb::YesNo | mb::Question) != mb::Yes)
    return;
  const bool fullPath =
      msgBox(QStringLiteral("Check full path or just file name in each case?"), mb::YesNo | mb::Question) == mb::Yes;
  FoundFilesModel &m = main_.foundFiles();
  if (!m.tickBoxes()) main_.showTickBoxes(true);
  main_.ListView1->clearSelection();
  m.untickAll();
  const auto keyOf = [fullPath](const FoundFilesModel &model, int r) {
    return fullPath ? model.fullPath(r) : model.text(r, 0);
  };
  QSet<QString> cloneKeys;
  for (int r = 0; r < clone->rowCount(); ++r) cloneKeys.insert(keyOf(*clone, r));
  // Each main row counts once, however many clone rows it matches.
  int count = 0;
  for (int r = 0; r < m.rowCount(); ++r) {
    const bool inClone = cloneKeys.contains(keyOf(m, r));
    if (matching ? inClone : (!inClone && m.text(r, 0) != QLatin1String("- - -"))) {
      m.setTicked(r, true);
      ++count;
    }
  }
  msgBox(QString::number(count) + QLatin1String(" files selected on main level."), mb::OkOnly | mb::Information);
  ListView1->setFocus();
}

void frmCloneList::mnuSaveAsCSVFile_Click() {
  if (!frmCSVParams::showModal(main_, this)) return;
  if (!main_.chooseCsvPath(true)) return;
  if (main_.SaveListAsCsv(main_.csvPath, clone->listRows())) setWindowTitle(main_.csvPath);
}

void frmCloneList::mnuOpenCSVFile_Click() {
  if (!main_.chooseCsvPath(false)) return;
  QList<ListRow> rows;
  if (!main_.ReadCsvFile(main_.csvPath, &rows)) return;
  clone->clear();
  clone->appendListRows(rows);
  setWindowTitle(main_.csvPath);
}

void frmCloneList::sortByColumn(int column) {
  if (clone->rowCount() < 2) return;
  // The first click sorts descending, each further one turns the order.
  descending_ = sortedColumn_ == column ? !descending_ : true;
  sortedColumn_ = column;
  QList<std::pair<ListRow, bool>> rows;
  for (int r = 0; r < clone->rowCount(); ++r) rows.push_back({clone->listRow(r), clone->isTicked(r)});
  const auto field = [column](const ListRow &l) -> const QString & {
    switch (column) {
      case 0: return l.name;
      case 1: return l.folder;
      case 2: return l.size;
      default: return l.date;
    }
  };
  std::stable_sort(rows.begin(), rows.end(), [&](const auto &a, const auto &b) {
    const int c = QString::compare(field(a.first), field(b.first), Qt::CaseInsensitive);
    return descending_ ? c > 0 : c < 0;
  });
  QList<ListRow> sorted;
  for (const auto &r : rows) sorted << r.first;
  clone->clear();
  clone->appendListRows(sorted);
  for (int r = 0; r < rows.size(); ++r) clone->setTicked(r, rows[r].second);
}

// --- The duplicates window ---

namespace {
constexpr int kEntryPathRole = Qt::UserRole + 1;
// The entry's file as the check found it (entryStampOf).
constexpr int kEntryStampRole = Qt::UserRole + 2;

// The entry itself (a link as a link): which file it is (device and
// inode), its length and its change times.  A file written to since, or
// another put in its place under the same name, gives another stamp even
// with the same length and time.  Empty when there is no such entry.
QString entryStampOf(const QString &path) {
  struct stat st {};
  if (path.isEmpty() || ::lstat(QFile::encodeName(path).constData(), &st) != 0) return QString();
  return QStringLiteral("%1:%2:%3:%4.%5:%6.%7")
      .arg(quint64(st.st_dev))
      .arg(quint64(st.st_ino))
      .arg(qint64(st.st_size))
      .arg(qint64(st.st_mtim.tv_sec))
      .arg(qint64(st.st_mtim.tv_nsec))
      .arg(qint64(st.st_ctim.tv_sec))
      .arg(qint64(st.st_ctim.tv_nsec));
}

// Does the file still match what its row in the main list shows?  The
// user judged the pair by those texts; a file grown or rewritten since the
// search is not the one shown.  A text the row does not carry (a list
// file without sizes or dates) is no test.
bool fileAsItsRowShows(const FoundFilesModel &m, int row, const QString &path) {
  const QFileInfo info(path);
  if (!info.exists() && !info.isSymLink()) return false;
  if (info.isSymLink()) return true;  // the link goes, not what it points to
  const QString size = m.text(row, 2), date = m.text(row, 3);
  if (!size.isEmpty() && sizeFromText(size) != info.size()) return false;
  if (!date.isEmpty() && date != rowDateText(info.lastModified().toSecsSinceEpoch())) return false;
  return true;
}

// The files of the entries that stay: unticked and not trashed, and not
// ticked in another entry (a row of a run stands in two pairs).
QSet<QString> keptEntryFiles(const QListWidget *list, const QStringList &paths) {
  QSet<QString> unticked, ticked;
  for (int i = 0; i < list->count(); ++i) {
    const QListWidgetItem *item = list->item(i);
    if (paths.value(i).isEmpty() || item->text() == QLatin1String(kTrashedEntry)) continue;
    (item->checkState() == Qt::Checked ? ticked : unticked).insert(paths.value(i));
  }
  return unticked - ticked;
}
}  // namespace

QString entryText(const QString &name, const QString &folder) { return name + QLatin1String(" | ") + folder; }

frmFilterDuplicates::frmFilterDuplicates(frmHunter &main) : QDialog(&main), main_(main) {
  QVBoxLayout *outer =
      buildListWindow(this, "frmFilterDuplicates", QStringLiteral("Duplicates in \"Files found\" list"), &menuBar);
  auto *frame1 = objectNamed(new QGroupBox(this), "Frame1");
  auto *bar = new QHBoxLayout(frame1);
  const auto button = [&](const char *name, const char *text, const char *tip = "") {
    return addBarButton(frame1, bar, name, text, tip);
  };
  cmdCheckFiles = button("cmdCheckFiles", "Chec&k lisst", "");
  cmdCheckFiles->setDefault(true);
  cmdDeleteFiles = button("cmdDeleteFiles", "&Delete files", "");
  cmdFileInfo = button("cmdFileInfo", "File &info", "Info on current file in list");
  cmdClose = button("cmdClose", "&Close", "");
  cmdStopSearch = button("cmdStopSearch", "Stop", "Stop search now");
  cmdStopSearch->setEnabled(false);
  chkConfirmDeletion = objectNamed(new QCheckBox(QStringLiteral("Confirm file deletion"), frame1), "chkConfirmDeletion");
  bar->addWidget(chkConfirmDeletion);
  bar->addWidget(new QLabel(QStringLiteral("Matching files"), frame1));
  lblNoOfFiles = objectNamed(new QLabel(frame1), "lblNoOfFiles");
  bar->addWidget(lblNoOfFiles);
  bar->addStretch();
  outer->addWidget(frame1);
  Frame2 = objectNamed(new QGroupBox(this), "Frame2");
  auto *inner = new QVBoxLayout(Frame2);
  lstSourceFiles = objectNamed(new QListWidget(Frame2), "lstSourceFiles");
  inner->addWidget(lstSourceFiles);
  outer->addWidget(Frame2, 1);

  menuBarCommand(this, menuBar, "mnuClose", QStringLiteral("&Close"), [this] { close(); });
  menuBarCommand(this, menuBar, "mnuCheckFiles", QStringLiteral("Check list [f12]"), [this] { mnuCheckFiles_Click(); });
  menuBarCommand(this, menuBar, "mnuDeleteFiles", QStringLiteral("Delete files  [Shift-Del]"),
                 [this] { mnuDeleteFiles_Click(); });
  menuBarCommand(this, menuBar, "mnuFileInfo", QStringLiteral("File info"), [this] { mnuFileInfo_Click(); });
  connect(cmdCheckFiles, &QPushButton::clicked, this, &frmFilterDuplicates::mnuCheckFiles_Click);
  connect(cmdDeleteFiles, &QPushButton::clicked, this, &frmFilterDuplicates::mnuDeleteFiles_Click);
  connect(cmdFileInfo, &QPushButton::clicked, this, &frmFilterDuplicates::mnuFileInfo_Click);
  connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
  connect(cmdStopSearch, &QPushButton::clicked, this, [this] { stop_ = true; });
  connect(chkConfirmDeletion, &QCheckBox::clicked, this,
          [this](bool on) { main_.settings().set(line::ConfirmDeletion, on ? 1 : 0); });
  // A click, a double click or Space on an entry recounts the ticks.
  connect(lstSourceFiles, &QListWidget::itemChanged, this, [this] { UpdateSelectedCount(); });
  lstSourceFiles->installEventFilter(this);

  giveMenuBarItsKeys(this, menuBar);
  chkConfirmDeletion->setChecked(main_.settings().number(line::ConfirmDeletion) == 1);
  setMinimumSize(twipsToPixels(10110), twipsToPixels(6000));
  restorePlace(this, main_.settings(), line::DuplicatesLeft, line::DuplicatesTop, line::DuplicatesHeight,
               line::DuplicatesWidth, &main_);
}

frmFilterDuplicates *frmFilterDuplicates::open(frmHunter &main) { return openListWindow<frmFilterDuplicates>(main, "frmFilterDuplicates"); }

void frmFilterDuplicates::closeEvent(QCloseEvent *event) {
  if (busy_) {
    event->ignore();
    return;
  }
  keepPlace(this, main_.settings(), line::DuplicatesLeft, line::DuplicatesTop, line::DuplicatesHeight,
            line::DuplicatesWidth);
  QApplication::restoreOverrideCursor();
  event->accept();
}

bool frmFilterDuplicates::eventFilter(QObject *watched, QEvent *event) {
  if (watched == lstSourceFiles && tickedListKey(main_, this, event, [this] { mnuFileInfo_Click(); })) return true;
  return QDialog::eventFilter(watched, event);
}

int frmFilterDuplicates::checkedCount() const { return tickedEntries(lstSourceFiles); }

void frmFilterDuplicates::UpdateSelectedCount() {
  if (busy_) return;
  Frame2->setTitle(selectedFilesCaption(checkedCount()));
}

void frmFilterDuplicates::mnuCheckFiles_Click() {
  if (busy_) return;
  if (msgBox(QStringLiteral("Remember to sort main level list by \"Name\"\r\nand to turn Checkboxes \"On\".\r\n\r\n"
                            "Continue with checking for duplicates?"),
             mb::YesNo | mb::Question) != mb::Yes)
    return;
  FoundFilesModel &m = main_.foundFiles();
  if (m.rowCount() == 0) {
    msgBox(QStringLiteral("No files in list on main level."), mb::OkOnly | mb::Information);
    return;
  }
  main_.showTickBoxes(true);
  m.untickAll();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  cmdStopSearch->setEnabled(true);
  stop_ = false;
  busy_ = true;
  lstSourceFiles->clear();
  entryRows.clear();
  int k = 0;
  const auto add = [this, &m](int row, const QString &name, const QString &folder, bool checked) {
    auto *item = new QListWidgetItem(entryText(name, folder), lstSourceFiles);
    // The file itself, as the row named it: a name that holds " | " would
    // not come back whole from the entry's text.
    const QString file = m.fullPath(row);
    item->setData(kEntryPathRole, file);
    // A file that differs already from its row gets no stamp: it is never
    // taken.
    item->setData(kEntryStampRole, fileAsItsRowShows(m, row, file) ? entryStampOf(file) : QString());
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    entryRows << row;
  };
  for (int i = 0; i + 1 < m.rowCount(); ++i) {
    QApplication::processEvents();
    lblNoOfFiles->setText(QString::number(i + 1));
    const QString a = m.text(i, 0), b = m.text(i + 1, 0);
    // A removed row, and a row a list brought without a folder, name no
    // file: joined to nothing its name would stand for a file of whatever
    // folder the program stands in.
    const bool removed = m.isRemoved(i) || m.isRemoved(i + 1);
    // One file listed twice (by two fragments of a list search, or by a
    // list file) is no copy of itself: trashing "one of the two" would take
    // the only one.
    if (!removed && !a.isEmpty() && !b.isEmpty() &&
        (a.contains(b, Qt::CaseInsensitive) || b.contains(a, Qt::CaseInsensitive)) &&
        !pathsReachOneFile(m.fullPath(i), m.fullPath(i + 1))) {
      m.setTicked(i, true);
      main_.ListView1->selectionModel()->select(m.index(i, 0),
                                                QItemSelectionModel::Select | QItemSelectionModel::Rows);
      add(i, a, m.text(i, 1), true);
      add(i + 1, b, m.text(i + 1, 1), false);
      k += 2;
    }
    if (stop_) break;
  }
  cmdStopSearch->setEnabled(false);
  stop_ = busy_ = false;
  Frame2->setTitle(selectedFilesCaption(k));
  QApplication::restoreOverrideCursor();
}

void frmFilterDuplicates::mnuDeleteFiles_Click() {
  if (busy_) return;
  const int count = checkedCount();
  if (count > 0 && deletedAlready_) {
    msgBox(QStringLiteral("You have already carried out a Delete File operation.\r\n\r\n"
                          "To repeat close window and re-read files on main level."),
           mb::OkOnly);
    return;
  }
  if (!agreeToTrash(count)) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  stop_ = false;
  // Busy while the files go: a check or the window's closing meanwhile
  // would empty the list being gone through.
  busy_ = true;
  FoundFilesModel &m = main_.foundFiles();
  // The entries' files, taken before any entry is marked.
  QStringList paths;
  for (int i = 0; i < lstSourceFiles->count(); ++i) paths << lstSourceFiles->item(i)->data(kEntryPathRole).toString();
  // The copy that stays of a run of duplicates may be a link to a ticked
  // one (or another name of it): trashing that one would take the copy
  // kept, and with the others ticked every copy would go.  Such a file
  // stays.
  // One look-up a file: a test of each ticked file against each kept one
  // would take long over a large list.
  QSet<QString> keptFiles = keptEntryFiles(lstSourceFiles, paths);
  // The entries of one run of names (a pair, and pairs that share a row)
  // are copies of one another: at least one of them stays.  A run whose
  // every entry is ticked keeps its last file, the one the check left
  // unticked.
  const int n = lstSourceFiles->count();
  QList<int> runOf(n, -1);
  QHash<QString, int> runOfPath;
  int runs = 0;
  for (int i = 0; i + 1 < n; i += 2) {
    // An entry without a file (a text row of the list) joins no runs.
    int run = paths.value(i).isEmpty() ? -1 : runOfPath.value(paths.value(i), -1);
    if (run < 0) run = runs++;
    runOf[i] = runOf[i + 1] = run;
    for (const QString &path : {paths.value(i), paths.value(i + 1)})
      if (!path.isEmpty()) runOfPath.insert(path, run);
  }
  QList<QStringList> keptOfRun(runs);
  for (int i = 0; i < n; ++i)
    if (runOf[i] >= 0 && keptFiles.contains(paths.value(i))) keptOfRun[runOf[i]] << paths.value(i);
  for (int i = n - 1; i >= 0; --i) {
    const int run = runOf[i];
    if (run < 0 || !keptOfRun[run].isEmpty() || paths.value(i).isEmpty() ||
        lstSourceFiles->item(i)->text() == QLatin1String(kTrashedEntry))
      continue;
    keptOfRun[run] << paths.value(i);
    keptFiles.insert(paths.value(i));
  }
  const FilesReached kept(keptFiles);
  QStringList spared, lastCopies, changed;
  QSet<QString> trashed;
  const auto note = [](QStringList &list, const QString &path) {
    if (!list.contains(path)) list << path;
  };
  const auto fileToTrash = [&](int i) {
    const QString path = paths.value(i);
    if (path.isEmpty()) return QString();
    // The same file in a second entry: it went with the first.
    if (trashed.contains(path)) {
      lstSourceFiles->item(i)->setText(QString::fromLatin1(kTrashedEntry));
      return QString();
    }
    if (keptFiles.contains(path)) {
      note(lastCopies, path);
      return QString();
    }
    if (kept.reaches(path)) {
      note(spared, path);
      return QString();
    }
    const QString stamp = lstSourceFiles->item(i)->data(kEntryStampRole).toString();
    if (stamp.isEmpty() || stamp != entryStampOf(path)) {
      note(changed, path);
      return QString();
    }
    // A copy of the run must still be there, as a file that is not this
    // one: with the kept copies gone meanwhile this is the last.
    bool copyLeft = false;
    for (const QString &other : keptOfRun.value(runOf.value(i, -1)))
      if (QFileInfo(other).isFile() && !pathsReachOneFile(other, path)) copyLeft = true;
    if (!copyLeft) {
      note(lastCopies, path);
      return QString();
    }
    return path;
  };
  // A file the trash took is marked in the main list too.
  trashTickedEntries(
      lstSourceFiles, chkConfirmDeletion->isChecked(), fileToTrash,
      [&](int i) {
        trashed.insert(paths.value(i));
        // The main list may have been sorted or searched anew since the
        // check: its row is the one that still names the file.
        int row = entryRows.value(i, -1);
        if (row < 0 || row >= m.rowCount() || m.fullPath(row) != paths.value(i)) {
          row = -1;
          for (int r = 0; r < m.rowCount() && row < 0; ++r)
            if (!m.isRemoved(r) && m.fullPath(r) == paths.value(i)) row = r;
        }
        if (row >= 0) m.markRemoved(row);
      },
      stop_);
  busy_ = false;
  QStringList said;
  if (!spared.isEmpty())
    said << QStringLiteral("These files stay: each is also the file of an entry that is kept (a link or another "
                           "name of it):\r\n\r\n") +
                spared.join(QStringLiteral("\r\n"));
  if (!lastCopies.isEmpty())
    said << QStringLiteral("These files stay: each is the last copy left of its duplicates:\r\n\r\n") +
                lastCopies.join(QStringLiteral("\r\n"));
  if (!changed.isEmpty())
    said << QStringLiteral("These files stay: each was changed, replaced or removed since the list was "
                           "checked:\r\n\r\n") +
                changed.join(QStringLiteral("\r\n"));
  if (!said.isEmpty()) msgBox(said.join(QStringLiteral("\r\n\r\n")), mb::OkOnly | mb::Information);
  lstSourceFiles->setFocus();
  UpdateSelectedCount();
  QApplication::restoreOverrideCursor();
  deletedAlready_ = true;
}

void frmFilterDuplicates::mnuFileInfo_Click() {
  QListWidgetItem *item = lstSourceFiles->currentItem();
  if (!item || item->text() == QLatin1String(kTrashedEntry)) return;
  const QString path = item->data(kEntryPathRole).toString();
  if (path.isEmpty()) return;
  ShowFileInformationTexts(listFileInfoTexts(path, QDateTime::currentDateTime()), this);
}

}  // namespace vh::hunter
