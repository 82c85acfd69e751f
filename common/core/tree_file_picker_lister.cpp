// The tree file picker as a program's directory lister: its bar, menus and
// keys, the listing through the directory lister with progress and Stop,
// sorting by number and time, and the lister's Proceed rules.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSet>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStyle>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

#include "common/core/control_helpers.h"
#include "common/core/dispatcher.h"
#include "common/core/find_string_in_list.h"
#include "common/core/folder_tree.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/rename_window.h"
#include "common/core/text_helpers.h"
#include "common/core/tree_file_picker.h"
#include "common/core/window_placement.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "common/platform/system/local_time.h"
#include "common/platform/system/vb_format.h"

namespace vh {

namespace {

const QString kListSortColumn = QStringLiteral("ListSortColumn");
const QString kListSortDescending = QStringLiteral("ListSortDescending");
// The icon list keeps its own sort.
const QString kFileListSortColumn = QStringLiteral("FileListSortColumn");
const QString kFileListSortDescending = QStringLiteral("FileListSortDescending");
const QString kListerDateFormat = QStringLiteral("mm/dd/yyyy  hh:mm");
// A long listing draws its progress and lets Stop in every this many names.
constexpr int kListerProgressStep = 32;

int listerSortColumn(int shownColumn) {
  return shownColumn == 1 ? ColSize : shownColumn == 2 ? ColModified : ColName;
}

// A row of the lister.  Its size and date texts, its picture and its tip
// are made when the list first asks for them (for the rows it paints),
// not for every file of a long listing up front; a value set on the item
// itself still comes first.
class ListerItem : public QTreeWidgetItem {
 public:
  ListerItem(const FileRow &row, const QString &folder, bool individualIcons, bool zeroSizeShown)
      : row_(row), folder_(folder), individualIcons_(individualIcons), zeroSizeShown_(zeroSizeShown) {
    setText(0, row.name);
  }

  QVariant data(int column, int role) const override {
    QVariant own = QTreeWidgetItem::data(column, role);
    if (own.isValid()) return own;
    switch (role) {
      case Qt::DisplayRole:
      case Qt::EditRole:
        if (column == 1) return sizeText();
        if (column == 2) return dateText();
        break;
      case Qt::DecorationRole:
        if (column == 0) {
          if (!iconMade_) {
            icon_ = fileRowIcon(row_, folder_, individualIcons_);
            iconMade_ = true;
          }
          return icon_;
        }
        break;
      case Qt::TextAlignmentRole:
        if (column == 1) return int(Qt::AlignRight | Qt::AlignVCenter);
        break;
      case Qt::ToolTipRole:
        if (column == 0 && row_.unicodeName) return QStringLiteral("Unicode name");
        break;
      default: break;
    }
    return own;
  }

 private:
  QString sizeText() const {
    return row_.size == 0 && zeroSizeShown_ ? QStringLiteral("0") : listSizeText(row_.size);
  }
  const QString &dateText() const {
    if (!dateMade_) {
      date_ = row_.modified.isValid() ? formatDateTime(localDateTime(row_.modified), kListerDateFormat) : QString();
      dateMade_ = true;
    }
    return date_;
  }

  FileRow row_;
  QString folder_;
  bool individualIcons_;
  bool zeroSizeShown_;
  mutable QString date_;
  mutable QIcon icon_;
  mutable bool dateMade_ = false;
  mutable bool iconMade_ = false;
};

}  // namespace

bool isNonTextFile(const QString &path) {
  static const char *const endings[] = {".ASP", ".CGI", ".PHP", ".DBF", ".MDB", ".ACCDB", ".DOX", ".XLS",
                                        ".XLSX", ".PPT", ".PPTX", ".PUB", ".JPG", ".JPEG", ".BMP", ".GIF",
                                        ".TIF", ".WMF", ".ICO", ".WAV", ".MP3", ".PDF"};
  const QString upper = path.toUpper();
  return std::any_of(std::begin(endings), std::end(endings),
                     [&](const char *e) { return upper.endsWith(QLatin1String(e)); });
}

QString cyclePattern(const QString &pattern) {
  static const char *const cycle[][2] = {{"*.*", "*.rtf"},
                                         {"*.rtf", "*.docx"},
                                         {"*.docx", "*.rtf;*.doc;*.docx"},
                                         {"*.rtf;*.doc;*.docx", "*.txt;*.lst"},
                                         {"*.txt;*.lst", "*.*"}};
  const QString lower = pattern.toLower();
  for (const auto &step : cycle)
    if (lower == QLatin1String(step[0])) return QString::fromLatin1(step[1]);
  return pattern;
}

QString cycleFileNameExtension(const QString &name) {
  const QString lower = name.toLower();
  if (!name.contains(QLatin1Char('.'))) return name + QStringLiteral(".txt");
  static const char *const cycle[][2] = {{".docx", ".txt"}, {".txt", ".rtf"}, {".rtf", ".docx"}};
  for (const auto &step : cycle)
    if (lower.endsWith(QLatin1String(step[0])))
      return name.left(name.size() - qsizetype(qstrlen(step[0]))) + QString::fromLatin1(step[1]);
  return name;
}

QString makeDocxName(const QString &name) {
  QString text = name;
  QString converted = UnderscoreAndTitleCase(text, 1);
  const qsizetype dot = converted.indexOf(QLatin1Char('.'));
  if (dot >= 0) converted.truncate(dot);
  return converted + QStringLiteral(".docx");
}

QString listingStoppedText(int entries, int names) {
  return QStringLiteral("Only ") + formatNumber(entries, QStringLiteral("###,###")) + QStringLiteral(" of the ") +
         formatNumber(names, QStringLiteral("###,###")) + QStringLiteral(" files in this directory were read.");
}

QString namedPath(const QString &folder, const QString &nameLine) {
  if (!nameLine.contains(QLatin1Char('/'))) return joinFolder(folder, nameLine);
  // Left relative, a name with folders in it would mean the folder the
  // caller stands in when it opens or writes, which is not the one shown.
  return QDir::isAbsolutePath(nameLine) ? nameLine : QDir::cleanPath(joinFolder(folder, nameLine));
}

QString saveNameProblem(const QString &nameLine) {
  static const QString forbidden = QStringLiteral("\\/?:*\"><|");
  for (const QChar c : forbidden)
    if (nameLine.contains(c)) return forbiddenCharacterText(c);
  const QString trimmed = nameLine.trimmed();
  // "." and ".." name folders, never a file to write.
  if (trimmed.isEmpty() || trimmed == QLatin1String(".") || trimmed == QLatin1String(".."))
    return QStringLiteral("No file specified yet.");
  return QString();
}

// --- Bar, menus ---

void frmGetFileFromTree::buildListerControls(QHBoxLayout *bar) {
  cmdEscape = barButton("cmdEscape", "Stop", "Stop");
  cmdEscape->hide();
  cmdEnterFileName = barButton("cmdEnterFileName", "F1", "Enter file name");
  cmdEnterFileName->setFixedWidth(cmdEnterFileName->fontMetrics().horizontalAdvance(QStringLiteral("F1")) + 24);
  ProgressBar1 = objectNamed(new QProgressBar(Picture1), "ProgressBar1");
  ProgressBar1->hide();
  cmdOk->setToolTip(QStringLiteral("Proceed (load/save file)"));
  addFileCommandButtons(bar);
  connect(cmdDirInfo, &QPushButton::clicked, this, &frmGetFileFromTree::DirectoryInfo);
  connect(cmdEscape, &QPushButton::clicked, this, [this] { stopRequested_ = true; });
  cmdEscape->installEventFilter(this);
  connect(cmdEnterFileName, &QPushButton::clicked, this, &frmGetFileFromTree::EnterFileName);

  struct Item {
    const char *menu, *name, *caption, *shortcut;
    std::function<void()> run;
  };
  const QList<Item> items = {
      {"&File", "mnuAccept", "&Proceed", "F12", [this] { Accept(); }},
      {"&File", "mnuRecent", "Recent &files", "F5", [this] { RecentFiles(); }},
      {"&File", "mnuRefresh", "Refres&h", "Ctrl+F9", [this] { RefreshTreeAndList(); }},
      {"&File", "mnuFindText", "Find te&xt", "Ctrl+F", [this] { runListerProgram(options_.programs.findText); }},
      {"&File", "mnuFindFiles", "&Find file(s)", "F4", [this] { runListerProgram(options_.programs.findFiles); }},
      {"&File", "mnuClose", "&Cancel", "Ctrl+Q", [this] { Cancel(); }},
      {"&Edit", "mnuView", "&View file", "", [this] { ViewFile(); }},
      {"&Edit", "mnuViewWith", "View &with user program", "Alt+Backspace", [this] { ViewFileWith(); }},
      {"&Edit", "mnuInfo", "&File info", "Ctrl+I", [this] { FileInfo(); }},
      {"&Edit", "mnuCopy", "&Copy file(s)    ( Ctrl-C )", "", [this] { CopyOrMoveFiles(1); }},
      {"&Edit", "mnuMove", "&Move file(s)    ( Ctrl-X )", "", [this] { CopyOrMoveFiles(2); }},
      {"&Edit", "mnuRename", "Re&name file", "", [this] { RenameFile(); }},
      {"&Edit", "mnuEdit_Duplicate", "&Duplicate file", "", [this] { DuplicateFile(); }},
      {"&Edit", "mnuDelete", "&Delete file(s)", "Shift+Del", [this] { DeleteFile(); }},
      {"&Folders", "mnuNewDir", "&New folder", "F8", [this] { NewFolder(); }},
      {"&Folders", "mnuDeleteDir", "&Delete folder", "Shift+F8", [this] { DeleteFolder(); }},
      {"&Folders", "mnuRenameDir", "&Rename folder", "Ctrl+F8", [this] { RenameFolder(); }},
      {"&Folders", "mnuTodaysFolders", "&Todays folders    ( Alt-X )", "", [this] { GoToTodaysFolder(); }},
      {"&Folders", "mnuGetTargetFromList", "&Get target from list", "Ctrl+Shift+F12",
       [this] { GoToFavouriteFolder(); }},
      {"&Misc", "mnuExplorer", "&Explorer", "Ctrl+Shift+F9", [this] { cmdExplorer->click(); }},
      {"&Misc", "mnuMisc_Colours", "&Background colour", "Ctrl+Shift+F8", [this] { ChooseBackColour(); }},
      {"&Misc", "mnuCentreOnScreen", "&Centre on screen", "Ctrl+Shift+F2", [this] { CentreOnScreen(); }},
      {"&Misc", "mnuMoveToLeft", "Move window to &Left", "Ctrl+L", [this] { MoveToLeft(1); }},
      {"&Misc", "mnuMoveToRight", "Move window to &Right", "Ctrl+R", [this] { MoveToRight(1); }},
  };
  if (!options_.menuCommands.isEmpty()) {
    buildProgramMenu();
    return;
  }
  QMenu *menu = nullptr;
  for (const Item &i : items) {
    if (!menu || menu->title() != QLatin1String(i.menu)) menu = menuBar->addMenu(QString::fromLatin1(i.menu));
    addMenuCommand(menu, i.name, QString::fromLatin1(i.caption), QString::fromLatin1(i.shortcut), i.run);
  }
}

void frmGetFileFromTree::buildProgramMenu() {
  QMenu *menu = nullptr;
  for (const TreePickerOptions::MenuCommand &c : options_.menuCommands) {
    auto run = [this, go = c.run] {
      if (go) go(*this);
    };
    if (c.caption.isEmpty()) {
      QAction *item = menuBar->addAction(c.menu);
      item->setObjectName(QString::fromLatin1(c.name));
      connect(item, &QAction::triggered, this, run);
      menu = nullptr;
      continue;
    }
    if (!menu || menu->title() != c.menu) menu = menuBar->addMenu(c.menu);
    addMenuCommand(menu, c.name, c.caption, c.shortcut, run);
  }
}

QWidget *frmGetFileFromTree::buildSideBar() {
  auto *column = new QWidget(this);
  auto *box = new QVBoxLayout(column);
  box->setContentsMargins(0, 0, 0, 0);
  box->setSpacing(0);
  lblListBar = objectNamed(new QLabel(column), "lblListBar");
  iGridListBar = objectNamed(new QListWidget(column), "iGridListBar");
  iGridListBar->setWordWrap(true);
  iGridListBar->setUniformItemSizes(true);
  iGridListBar->setSelectionMode(QAbstractItemView::SingleSelection);
  iGridListBar->setMouseTracking(true);
  constexpr int kRowHeight = 64, kColumnWidth = 146;
  for (const TreePickerOptions::SideBarRow &row : options_.sideBar) {
    auto *item = new QListWidgetItem(row.caption, iGridListBar);
    item->setTextAlignment(Qt::AlignCenter);
    item->setSizeHint(QSize(kColumnWidth, kRowHeight));
    if (!row.toolTip.isEmpty()) item->setToolTip(row.toolTip);
  }
  iGridListBar->setFixedWidth(kColumnWidth + iGridListBar->frameWidth() * 2 +
                              iGridListBar->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
  lblListBar->setFixedWidth(iGridListBar->width());
  lblListBar->setFixedHeight(twipsToPixels(240));
  QPalette bar = iGridListBar->palette();
  bar.setColor(QPalette::Base, QColor(147, 148, 157));
  bar.setColor(QPalette::Text, Qt::white);
  iGridListBar->setPalette(bar);
  box->addWidget(lblListBar);
  box->addWidget(iGridListBar, 1);
  iGridListBar->setCurrentRow(0);
  iGridListBar->installEventFilter(this);
  connect(iGridListBar, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem *item) { RunListBarCommand(iGridListBar->row(item)); });
  return column;
}

void frmGetFileFromTree::RunListBarCommand(int row) {
  if (!iGridListBar || row < 0 || row >= options_.sideBar.size()) return;
  const int current = iGridListBar->currentRow();
  // The row's command may close the window; what it needs is copied first.
  const auto run = options_.sideBar[row].run;
  QPointer<frmGetFileFromTree> alive(this);
  if (run) run(*this);
  if (!alive || !iGridListBar) return;
  iGridListBar->setCurrentRow(current);
}

// --- Listing ---

void frmGetFileFromTree::RefreshTreeAndList() {
  lastListed_.clear();
  RefreshPicker();
}

void frmGetFileFromTree::ReadFolderAnew() {
  lastListed_.clear();
  listerListFolder(currentFolder_);
}

void frmGetFileFromTree::listerListFolder(const QString &folder) {
  // One listing at a time: a click or key while a long listing yields
  // waits for it.
  if (listing_) return;
  if (!folder.isEmpty()) currentFolder_ = folder;
  txtFullPath->setText(currentFolder_);
  // A folder already listed is not read again by navigation.
  if (!lastListed_.isEmpty() && lastListed_ == currentFolder_) return;
  const QFileInfo info(currentFolder_);
  if (info.isDir() && info.isReadable()) QDir::setCurrent(currentFolder_);

  listing_ = true;
  stopRequested_ = false;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  ListItems->clear();
  rows_.clear();
  bool yielding = false;
  ListingRequest request;
  request.folder = currentFolder_;
  request.pattern = txtSearchSpec->currentText();
  request.individualIcons = individualIcons_;
  request.includeDanglingLinks = options_.danglingLinksListed;
  ListingResult result = listFolder(request, [&](int index, int count) {
    if (!yielding) {
      yielding = true;
      ProgressBar1->setRange(0, count - 1);
      ProgressBar1->setValue(0);
      ProgressBar1->show();
      cmdEscape->show();
      cmdEscape->setFocus();
      ListItems->hide();
    }
    // Stop and the progress get their turn every few names: often enough
    // for Stop to answer at once, seldom enough not to slow the listing.
    if (index % kListerProgressStep == 0) {
      ProgressBar1->setValue(index);
      QCoreApplication::processEvents();
    }
    return !stopRequested_;
  });
  rows_ = std::move(result.rows);
  fillListerRows();
  ListItems->show();
  QApplication::restoreOverrideCursor();
  listing_ = false;
  if (pendingClose_ >= 0) {
    // The window was closed while it listed: nothing more is said.
    const int r = pendingClose_;
    pendingClose_ = -1;
    done(r);
    return;
  }
  ListItems->setFocus();
  if (result.unreadable && unreadableSaid_ != currentFolder_) {
    // Said once for the folder; it is listed empty.
    unreadableSaid_ = currentFolder_;
    msgBox(QStringLiteral("This folder cannot be read:\r\n\r\n") + currentFolder_, mb::OkOnly | mb::Exclamation,
           QString(), this);
  }
  if (result.stopped)
    msgBox(listingStoppedText(int(rows_.size()), result.entryCount), mb::OkOnly | mb::Exclamation, QString(), this);
  else if (yielding)
    ProgressBar1->setValue(ProgressBar1->maximum());
  if (ListItems->topLevelItemCount() > 0) {
    // Selected, not taken: the name line keeps what it holds until the
    // user picks an entry.
    const QSignalBlocker quiet(ListView1);
    ListItems->setCurrentItem(ListItems->topLevelItem(0));
    ListItems->topLevelItem(0)->setSelected(true);
  }
  ProgressBar1->hide();
  cmdEscape->hide();
  lastListed_ = currentFolder_;
  if (result.suspicious && options_.unicodeNamesAfterListing && options_.unicodeNamesAfterListing())
    offerUnicodeNames();
}

int frmGetFileFromTree::sortColumn() const {
  return std::clamp(Host::current().keptValue(iconList() ? kFileListSortColumn : kListSortColumn, 0).toInt(), 0, 2);
}

bool frmGetFileFromTree::sortDescending() const {
  return Host::current().keptValue(iconList() ? kFileListSortDescending : kListSortDescending, false).toBool();
}

void frmGetFileFromTree::fillListerRows() {
  sortRows(rows_, {listerSortColumn(sortColumn()), sortDescending()});
  QList<QTreeWidgetItem *> items;
  items.reserve(rows_.size());
  for (const FileRow &row : std::as_const(rows_))
    items.push_back(new ListerItem(row, currentFolder_, individualIcons_, options_.zeroSizeShown));
  ListItems->addTopLevelItems(items);
  ListItems->header()->setSortIndicatorShown(true);
  ListItems->header()->setSortIndicator(sortColumn(), sortDescending() ? Qt::DescendingOrder : Qt::AscendingOrder);
  setListerColumnWidths();
}

void frmGetFileFromTree::setListerColumnWidths() {
  // Name 27/48 of the list, size a tenth, date a fifth.
  const int w = ListItems->viewport()->width();
  ListItems->setColumnWidth(0, w / 48 * 27);
  // The size column holds at least a size of a gigabyte and more.
  ListItems->setColumnWidth(1, std::max(w / 10, ListItems->fontMetrics().horizontalAdvance(QStringLiteral("0,000,000,000 "))));
  ListItems->setColumnWidth(2, w / 5);
}

void frmGetFileFromTree::SortByColumn(int column) {
  if (listing_ || !ListItems || ListItems->topLevelItemCount() < 2) return;
  Host &h = Host::current();
  h.keepValue(iconList() ? kFileListSortColumn : kListSortColumn, std::clamp(column, 0, 2));
  h.keepValue(iconList() ? kFileListSortDescending : kListSortDescending, !sortDescending());
  QSet<QString> selected;
  for (QTreeWidgetItem *item : ListItems->selectedItems()) selected.insert(item->text(0));
  const QString current = currentName();
  ListItems->clear();
  fillListerRows();
  const QSignalBlocker quiet(ListView1);
  // The marks go back as one selection of runs of rows: marking item by
  // item took minutes on a folder of 20,000 marked files.
  QItemSelection marks;
  const int count = ListItems->topLevelItemCount();
  int runStart = -1;
  for (int i = 0; i <= count; ++i) {
    const QString name = i < count ? ListItems->topLevelItem(i)->text(0) : QString();
    if (i < count && name == current)
      ListItems->setCurrentItem(ListItems->topLevelItem(i), 0, QItemSelectionModel::NoUpdate);
    const bool marked = i < count && selected.contains(name);
    if (marked && runStart < 0) runStart = i;
    if (!marked && runStart >= 0) {
      marks.select(ListItems->model()->index(runStart, 0), ListItems->model()->index(i - 1, 0));
      runStart = -1;
    }
  }
  ListItems->selectionModel()->select(marks, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

// --- Proceed ---

void frmGetFileFromTree::RecentFiles() {
  Host &h = Host::current();
  h.DialogResult = 0;
  h.setValue(QStringLiteral("RecentChosenFolder"), QString());
  h.setValue(QStringLiteral("RecentChosenName"), QString());
  h.setValue(QStringLiteral("FilesToLoad"), QStringList());
  if (!h.showSharedWindow(QStringLiteral("RecentFiles"))) {
    ShowOptionNotAvailable();
    return;
  }
  const int result = h.DialogResult;
  h.DialogResult = 0;
  const QString folder = h.value(QStringLiteral("RecentChosenFolder")).toString();
  if (result == 99) {
    // The tree goes along, so that the folder shown is the one a refresh
    // reads again; one gone meanwhile leaves the lister where it is.
    const QString there = nativeFormPath(folder);
    if (!there.isEmpty() && QFileInfo(there).isDir()) SetTreePath(there);
    return;
  }
  if (result == 11) {
    Cancel();
    return;
  }
  if (result != 1) return;
  const QString name = h.value(QStringLiteral("RecentChosenName")).toString();
  if (name.isEmpty()) return;
  const QString path = joinFolder(folder, name);
  txtFileName->setText(name);
  // A recent file taken to be written over is asked about like any other,
  // and it alone is the choice, whatever the list here has selected.
  h.setValue(options_.pathValue, path);
  if (!overwriteAgreed(path)) return;
  h.setValue(options_.chosenPathsValue, QStringList{path});
  if (!options_.chosenCountValue.isEmpty()) h.setValue(options_.chosenCountValue, 1);
  h.keepValue(QStringLiteral("PickerFolder"), folder);
  h.DialogResult = 1;
  accept();
}

void frmGetFileFromTree::listerProceed() {
  Host &h = Host::current();
  const QString name = txtFileName->text();
  const QString folder = currentFolder_;
  const QString lower = name.toLower();
  if (lower.endsWith(QLatin1String(".lnk")) || lower.endsWith(QLatin1String(".url")) ||
      lower.endsWith(QLatin1String(".pbk"))) {
    // A shortcut goes to the desktop's opener; the lister stays.
    openWithDesktop(QUrl::fromLocalFile(namedPath(folder, name.trimmed())));
    return;
  }
  if (!options_.folderModeValue.isEmpty() && h.value(options_.folderModeValue, 0).toInt() == 89) {
    // A folder is asked for: the one shown, whatever the name line holds.
    QString shown = txtFullPath->text().isEmpty() ? folder : txtFullPath->text();
    if (shown.size() > 1 && shown.endsWith(QLatin1Char('/')) && !isDriveRoot(shown)) shown.chop(1);
    if (refusedAsNoFolder(shown)) return;
    h.setValue(options_.pathValue, shown);
    h.setValue(options_.chosenPathsValue, QStringList());
    h.keepValue(QStringLiteral("PickerFolder"), folder);
    h.DialogResult = 1;
    accept();
    return;
  }
  if (name.trimmed().isEmpty()) {
    msgBox(options_.emptyNameWarning.isEmpty() ? QStringLiteral("No file specified yet.") : options_.emptyNameWarning,
           mb::OkOnly | mb::Exclamation, QString(), this);
    return;
  }
  if (saveMode_) {
    const QString problem = saveNameProblem(name);
    if (!problem.isEmpty()) {
      const bool forbidden = problem != QLatin1String("No file specified yet.");
      msgBox(problem, forbidden ? mb::OkOnly | mb::Critical : mb::OkOnly | mb::Exclamation, QString(), this);
      return;
    }
  }
  const QString path = savedUnder(namedPath(folder, name));
  if (refusedUnreachableName(path)) return;
  h.setValue(options_.pathValue, path);
  if (!overwriteAgreed(path)) return;
  QStringList chosen;
  if (!saveMode_) {
    if (QFileInfo(folder).isDir()) QDir::setCurrent(folder);
    for (int i = 0; i < ListItems->topLevelItemCount(); ++i) {
      QTreeWidgetItem *item = ListItems->topLevelItem(i);
      if (!item->isSelected() || item->text(0).trimmed().isEmpty()) continue;
      const QString file = joinFolder(folder, item->text(0));
      if (refusedUnreachableName(file)) {
        h.setValue(options_.pathValue, QString());
        return;
      }
      if (options_.foreignFilesToTheirProgram && isNonTextFile(file)) {
        // A file of another program goes to that program; the caller gets
        // nothing, so it opens no empty window for it.
        h.setValue(QStringLiteral("SelectedFolder"), joinFolder(folder, QString()));
        h.SelectedFileName = file;
        if (options_.openForeignFile) {
          options_.openForeignFile(file);
        } else if (OpenByExtension(file) == 0) {
          openWithDesktop(QUrl::fromLocalFile(file));
        }
        h.keepValue(QStringLiteral("PickerFolder"), folder);
        h.setValue(options_.pathValue, QString());
        h.setValue(options_.chosenPathsValue, QStringList());
        if (!options_.chosenCountValue.isEmpty()) h.setValue(options_.chosenCountValue, 0);
        h.DialogResult = 0;
        reject();
        return;
      }
      chosen << file;
    }
  }
  h.setValue(options_.chosenPathsValue, chosen);
  if (!options_.chosenCountValue.isEmpty()) h.setValue(options_.chosenCountValue, int(chosen.size()));
  h.keepValue(QStringLiteral("PickerFolder"), folder);
  h.DialogResult = 1;
  accept();
}

// --- Window commands ---

void frmGetFileFromTree::SelectAllFiles() {
  if (!ListItems) return;  // the plain list holds one selected name at most
  // One selection of every row: marking item by item took minutes on a
  // folder of 20,000 files.
  ListItems->selectAll();
}

void frmGetFileFromTree::CentreOnScreen() {
  if (isMaximized()) showNormal();
  WindowSize();
}

void frmGetFileFromTree::MoveToLeft(int mode) {
  if (QWidget *main = Host::current().mainWindow()) DockFormLeftOfMain(main, this, mode);
}

void frmGetFileFromTree::MoveToRight(int mode) {
  if (QWidget *main = Host::current().mainWindow()) DockFormRightOfMain(main, this, mode);
}

void frmGetFileFromTree::ChooseBackColour() {
  Host &h = Host::current();
  long colour = h.setting(QStringLiteral("Picker.BackColour"), -1).toLongLong();
  if (colour < 0) colour = 0;
  if (!ChooseColourSetting(this, true, colour) || colour == 0) return;
  h.setSetting(QStringLiteral("Picker.BackColour"), qlonglong(colour));
  if (options_.backColourShown && !options_.backColourShown()) return;
  applyBackColour(colour);
}

QString directoryInfoText(const QString &folder, const QString &pattern, int files, double bytes) {
  return QStringLiteral("Directory:   ") + folder + QStringLiteral("\r\n\r\nFiles matching ") + pattern +
         QStringLiteral(":   ") + (files > 0 ? formatNumber(files, QStringLiteral("###,###")) : QStringLiteral("0")) +
         QStringLiteral("\r\nTotal size:   ") +
         (bytes > 0 ? formatNumber(bytes, QStringLiteral("###,###,###,###")) : QStringLiteral("0")) +
         QStringLiteral(" bytes");
}

void frmGetFileFromTree::DirectoryInfo() {
  // What the list shows: a stopped listing counts the files it read.
  double bytes = 0;
  for (const FileRow &row : std::as_const(rows_))
    if (row.size > 0) bytes += double(row.size);
  msgBox(directoryInfoText(currentFolder_, txtSearchSpec->currentText(), int(rows_.size()), bytes),
         mb::OkOnly | mb::Information, QString(), this);
  ListItems->setFocus();
}

void frmGetFileFromTree::EnterFileName() {
  if (!saveMode_) {
    msgBox(QStringLiteral("Only available when saving files."), mb::OkOnly | mb::Information, QString(), this);
    return;
  }
  // The name window edits a copy of the name line and the pattern, which
  // come back into the lister whatever the answer (a rejection brings the
  // opening name back).
  Host &h = Host::current();
  h.DialogResult = 0;
  h.setValue(QStringLiteral("EnterFileNameText"), txtFileName->text());
  h.setValue(QStringLiteral("EnterFileNamePattern"), txtSearchSpec->currentText());
  h.setValue(QStringLiteral("EnterFileNameFolder"), currentFolder_);
  if (!h.showSharedWindow(QStringLiteral("EnterFileName"))) {
    ShowOptionNotAvailable();
    txtFileName->setFocus();
    return;
  }
  const int result = h.DialogResult;
  txtFileName->setText(h.value(QStringLiteral("EnterFileNameText")).toString());
  const QString pattern = h.value(QStringLiteral("EnterFileNamePattern")).toString();
  if (!pattern.isEmpty() && pattern != txtSearchSpec->currentText()) txtSearchSpec->setCurrentText(pattern);
  txtFileName->setFocus();
  if (result == 9) Accept();
}

// A start the program gives the lister none of says it is not available.
void frmGetFileFromTree::runListerProgram(const std::function<void()> &run) {
  if (run)
    run();
  else
    ShowOptionNotAvailable();
}

void frmGetFileFromTree::ShowClock() { Host::current().showClock(); }

void frmGetFileFromTree::RunSmallExplorerHere() { Host::current().runSmallExplorer(currentFolder_); }

void frmGetFileFromTree::FindInFileList() {
  // The search starts after the selected entry; with none selected (the
  // current one clicked off) from the first.
  const int row = currentRow();
  const bool selected = row >= 0 && ListView1->selectionModel()->isRowSelected(row, QModelIndex());
  const int found = vh::FindInFileList(listedNames(), selected ? row : -1, this);
  if (found < 0) return;
  // The match is selected and shown in the visible list.
  ListView1->clearSelection();
  selectRow(found);
  const QModelIndex match = ListView1->model()->index(found, 0);
  ListView1->selectionModel()->select(match, QItemSelectionModel::Select | QItemSelectionModel::Rows);
  ListView1->scrollTo(match);
  ListView1->setFocus();
  File1_Click();
}

// --- Keys ---

bool frmGetFileFromTree::listerKey(QObject *watched, QKeyEvent *event) {
  const KeyCode k = keyCodeOf(*event);
  const int ctrlAlt = shift::Ctrl | shift::Alt, ctrlShift = shift::Ctrl | shift::Shift,
            shiftAlt = shift::Shift | shift::Alt;
  if (watched == cmdEscape) {
    if ((k.key == vk::Escape || k.key == vk::Space) && k.shift == 0) return stopRequested_ = true, true;
    return false;
  }
  if (options_.extraKeys && options_.extraKeys(*this, watched, event)) return true;
  if (iGridListBar && watched == iGridListBar) {
    if ((k.key == vk::Space || k.key == vk::Enter) && k.shift == 0) return RunListBarCommand(iGridListBar->currentRow()), true;
    return false;
  }
  const bool inTree = watched == TreeView1, inList = watched == ListView1, inName = watched == txtFileName,
             inPattern = watched == txtSearchSpec;
  if (!inTree && !inList && !inName && !inPattern) return false;
  if ((k.key == 'X' && k.shift == shift::Alt) || (k.key == 'S' && k.shift == ctrlAlt)) return CycleFocus(), true;
  if ((k.key == 'X' || k.key == 'S') && k.shift == shiftAlt) return ToggleTemplateFocus(), true;
  if (inPattern) {
    if (k.key == vk::Enter && k.shift == 0) return ReadFolderAnew(), true;
    return false;
  }
  if (inName) {
    if (k.key == vk::F3 && k.shift == 0) return txtFileName->setText(cycleFileNameExtension(txtFileName->text())), true;
    if (k.key == 'T' && k.shift == shift::Ctrl) return DateStamp(), true;
    if (k.key == vk::F1 && k.shift == 0) return EnterFileName(), true;
    if (k.key == vk::Escape && k.shift == 0) return Cancel(), true;
    if (k.key == vk::F3 && k.shift == shift::Ctrl) {
      txtFileName->setText(makeDocxName(txtFileName->text()));
      txtSearchSpec->setCurrentText(QStringLiteral("*.docx"));
      return true;
    }
    if (k.key == 'U' && (k.shift == shift::Ctrl || k.shift == ctrlShift)) {
      QString text = txtFileName->text();
      txtFileName->setText(UnderscoreAndTitleCase(text, k.shift == ctrlShift ? 1 : 0));
      return true;
    }
    if (k.key == vk::Enter && k.shift == 0) return Accept(), true;
    if (k.key == vk::F1 && k.shift == ctrlShift) return RunSmallExplorerHere(), true;
    return false;
  }
  // Tree and list.
  if (k.key == vk::F3 && k.shift == 0) return txtSearchSpec->setCurrentText(cyclePattern(txtSearchSpec->currentText())), true;
  if (k.key == vk::F1 && k.shift == 0) return EnterFileName(), true;
  if (k.key == 'L' && k.shift == ctrlShift) return MoveToLeft(0), true;
  if (k.key == 'R' && k.shift == ctrlShift) return MoveToRight(0), true;
  if (k.key == 'L' && k.shift == ctrlAlt) return MoveToLeft(1), true;
  if (k.key == 'R' && k.shift == ctrlAlt) return MoveToRight(1), true;
  if (k.key == 'U' && k.shift == shift::Alt) return RunUnicodeFileExplorer(currentFolder_), true;
  if (k.key == 'D' && k.shift == ctrlAlt) return ToggleDesktop(), true;
  if (k.key == vk::F1 && k.shift == ctrlShift) return RunSmallExplorerHere(), true;
  if (k.key == vk::F5 && k.shift == ctrlAlt) return runListerProgram(options_.programs.webmail), true;
  if (k.key == 'B' && k.shift == shift::Alt) return runListerProgram(options_.programs.browser), true;
  if (k.key == vk::F11 && k.shift == 0) return runListerProgram(options_.programs.launcher), true;
  if (k.key == vk::F11 && (k.shift == shift::Shift || k.shift == shift::Ctrl || k.shift == shift::Alt))
    return ShowClock(), true;
  if (inTree) {
    if (k.key == vk::Enter && k.shift == 0) {
      ReadFolderAnew();
      TreeView1->setFocus();
      return true;
    }
    if (k.key == 'X' && k.shift == ctrlAlt) {
      GoToTodaysFolder(true);
      ListItems->setFocus();
      return true;
    }
    if (k.key == vk::F2 && k.shift == 0) return RenameFolder(), true;
    if (k.key == vk::Delete && k.shift == 0) return DeleteFolder(), true;
    return false;
  }
  // The list.
  if (k.key == vk::Enter && k.shift == 0) {
    File1_Click();
    if (!saveMode_) Accept();
    return true;
  }
  if (k.key == 'A' && k.shift == shift::Ctrl) return SelectAllFiles(), true;
  if (k.key == 'S' && k.shift == shift::Alt) return FindInFileList(), true;
  if (k.key == 'X' && k.shift == ctrlAlt) return ExploreFolder(currentFolder_), true;
  if (k.key == vk::Space && k.shift == 0) return ViewFile(), true;
  if (k.key == vk::F2 && k.shift == 0) return RenameFile(), true;
  if (k.key == vk::Delete && k.shift == 0) return DeleteFile(), true;
  if (k.key == 'C' && k.shift == shift::Ctrl) return CopyOrMoveFiles(1), true;
  if (k.key == 'X' && k.shift == shift::Ctrl) return CopyOrMoveFiles(2), true;
  if (k.key == 'Y' && k.shift == shift::Alt) return GoToTodaysFolder(false), true;
  if (k.key == 'Y' && k.shift == ctrlAlt) return GoToTodaysFolder(true), true;
  return false;
}

}  // namespace vh
