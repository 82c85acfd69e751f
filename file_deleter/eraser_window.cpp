#include "file_deleter/eraser_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/core/command_availability.h"
#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/window_placement.h"
#include "common/file_dialogs/edit_node_window.h"
#include "common/file_dialogs/file_information_window.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/list_file.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "common/platform/system/vb_format.h"
#include "common/text_windows/save_question.h"
#include "common/viewer_dialogs/open_with.h"
#include "common/platform/widgets/item_grid_lines.h"
#include "file_deleter/deletion_run.h"
#include "file_deleter/eraser_dialogs.h"
#include "file_deleter/eraser_settings.h"

namespace vh::eraser {
namespace {

constexpr int kFoundRole = Qt::UserRole + 1;
// A drive row's mount: what the user checks, whatever letter it has by the
// time of the run.
constexpr int kDriveRootRole = Qt::UserRole + 2;
enum Column { NameColumn = 0, InfoColumn = 1, DateColumn = 2, SizeColumn = 3 };

const QString kListFilter = QStringLiteral("\"ToDelete\" files (*.lst)|*.lst|All files (*.*)|*.*");

// The file list keeps its rows in the order of the sort column: names by
// their text ignoring case, sizes by number.
class EntryItem : public QTreeWidgetItem {
 public:
  using QTreeWidgetItem::QTreeWidgetItem;
  bool operator<(const QTreeWidgetItem &other) const override {
    const int column = treeWidget() ? treeWidget()->sortColumn() : 0;
    if (column == SizeColumn) return sizeColumnValue(text(column)) < sizeColumnValue(other.text(column));
    return QString::compare(text(column), other.text(column), Qt::CaseInsensitive) < 0;
  }
};

QString driveSizeText(qint64 bytes) { return formatNumber(double(bytes), QStringLiteral("###,###,###,###")); }

}  // namespace

QString titleText(const QString &listPath) {
  return QStringLiteral("Today:  ") + formatDate(QDate::currentDate(), QStringLiteral("dddd, mmm d yyyy")) +
         QStringLiteral(";  File:  ") + listPath;
}

frmDelete::frmDelete(QWidget *parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("frmDelete"));
  declareEraserSettings(settings);
  Host &host = Host::current();
  host.setSettingsStore(&settings);
  host.setMainWindow(this);
  host.bindSetting(QStringLiteral("ClipWindow.Top"), line::ClipTop);
  host.bindSetting(QStringLiteral("ClipWindow.Left"), line::ClipLeft);
  host.bindSetting(QStringLiteral("ClipWindow.Width"), line::ClipWidth);
  host.bindSetting(QStringLiteral("ClipWindow.Height"), line::ClipHeight);
  host.bindSetting(QStringLiteral("FileInfo.Width"), line::FileInfoWidth);

  // One icon each, shared by every row: the style makes a new one, with its
  // own pictures, at every call, which a list of many thousand rows pays in
  // gigabytes and in its reading time.
  foundIcon_ = style()->standardIcon(QStyle::SP_DialogApplyButton);
  missingIcon_ = style()->standardIcon(QStyle::SP_DialogCancelButton);
  ListView1 = objectNamed(new QTreeWidget(this), "ListView1");
  ListView1->setRootIsDecorated(false);
  ListView1->setHeaderLabels({QStringLiteral("File name"), QStringLiteral("File info"), QStringLiteral("Date"),
                              QStringLiteral("Size")});
  ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
  ListView1->setAllColumnsShowFocus(true);
  // Every row is one line: a check mark changed on many thousand rows (Check
  // all, the end of a run) then does not measure each row anew.
  ListView1->setUniformRowHeights(true);
  // Grid lines between the rows and columns, as the list is drawn in report view.
  showItemGridLines(ListView1, item_lines::Both, QColor(0xd8, 0xd8, 0xd8));
  ListView1->header()->setSectionsClickable(true);
  ListView1->header()->setSortIndicatorShown(true);
  ListView1->header()->setSortIndicator(NameColumn, Qt::AscendingOrder);
  ListView1->installEventFilter(this);
  ListView1->viewport()->installEventFilter(this);
  connect(ListView1->header(), &QHeaderView::sectionClicked, this, &frmDelete::ColumnClick);
  connect(ListView1, &QTreeWidget::itemDoubleClicked, this, [this] { EditFileName(); });

  ListView2 = objectNamed(new QTreeWidget(this), "ListView2");
  ListView2->setRootIsDecorated(false);
  ListView2->installEventFilter(this);
  ListView2->setHeaderLabels({QStringLiteral("Letter"), QStringLiteral("Label"), QStringLiteral("Type"),
                              QStringLiteral("Size"), QStringLiteral("Free")});

  chkFilesOnSelectedDrives = objectNamed(
      new QCheckBox(QStringLiteral("Delete identical files on selected drives in bottom window?"), this),
      "chkFilesOnSelectedDrives");
  chkAutoSaveOnExit = objectNamed(new QCheckBox(QStringLiteral("Auto save list on exit"), this), "chkAutoSaveOnExit");
  connect(chkAutoSaveOnExit, &QCheckBox::clicked, this,
          [this] { settings.setValue(line::AutoSaveOnExit, chkAutoSaveOnExit->isChecked() ? 1 : 0); });

  Frame1 = objectNamed(new QGroupBox(this), "Frame1");
  Text1 = objectNamed(new QPlainTextEdit(Frame1), "Text1");
  Text1->setReadOnly(true);
  Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
  cmdClose = objectNamed(new QPushButton(QStringLiteral("&Close"), Frame1), "cmdClose");
  // The button has the focus when a run ends: Enter presses it, as in a dialog.
  cmdClose->setAutoDefault(true);
  auto *frameLayout = new QVBoxLayout(Frame1);
  frameLayout->addWidget(Text1, 1);
  frameLayout->addWidget(cmdClose, 0, Qt::AlignHCenter);
  connect(cmdClose, &QPushButton::clicked, this, [this] {
    driveArea_->setCurrentWidget(ListView2);
    ListView1->setFocus();
  });
  driveArea_ = new QStackedWidget(this);
  driveArea_->addWidget(ListView2);
  driveArea_->addWidget(Frame1);

  buildCommands();
  layOut();
  setMinimumSize(twipsToPixels(10548), twipsToPixels(8364));
}

frmDelete::~frmDelete() {
  Host &host = Host::current();
  if (host.settingsStore() == &settings) host.setSettingsStore(nullptr);
  if (host.mainWindow() == this) host.setMainWindow(nullptr);
}

void frmDelete::buildCommands() {
  struct Command {
    QAction **action;
    const char *caption, *shortcut, *button, *tooltip;
    QStyle::StandardPixmap icon;
    void (frmDelete::*run)();
    bool listCommand;
  };
  // Each command is one action: its menu item, its tool-bar button and its
  // popup item run the same thing.
  const Command commands[] = {
      {&mnuDeleteFiles, "&Delete files", "F12", "cmdDeleteFiles", "Delete selected files in list from selected drives",
       QStyle::SP_TrashIcon, &frmDelete::DeleteFiles, true},
      {&mnuReread, "&Reread drives", "F9", "cmdReread", "Read drives on computer", QStyle::SP_DriveHDIcon,
       &frmDelete::ReadDrives, true},
      {&mnuOpenList, "&Open list", "Ctrl+O", "cmdLoad", "Load list of files from disk", QStyle::SP_DialogOpenButton,
       &frmDelete::OpenListFile, true},
      {&mnuSaveList, "&Save list", "Ctrl+S", "cmdSave", "Save list of files to disk", QStyle::SP_DialogSaveButton,
       nullptr, true},
      {&mnuInfo, "&Info", "Ctrl+I", "cmdInfo", "Information on current file in list", QStyle::SP_MessageBoxInformation,
       &frmDelete::Info, true},
      {&mnuExit, "E&xit", "", "cmdExit", "Exit program", QStyle::SP_DialogCloseButton, nullptr, false},
      {&mnuFromClip, "Copy from clip&board", "F5", "cmdFromClip", "Copy names of files from Windows clipboard to list",
       QStyle::SP_FileDialogContentsView, &frmDelete::TakeNamesFromClipboard, true},
      {&mnuOpenFileWith, "&Open file with...", "Alt+Backspace", "cmdOpenFileWith", "Open file with custom program",
       QStyle::SP_FileLinkIcon, &frmDelete::OpenFileWith, true},
      {&mnuEdit, "&Edit file name", "Ctrl+E", "cmdEdit", "Edit current item", QStyle::SP_FileDialogDetailedView,
       &frmDelete::EditFileName, true},
      {&mnuFind, "&Find item", "Ctrl+F", "cmdFind", "Find item in list", QStyle::SP_FileDialogInfoView,
       &frmDelete::FindItem, true},
      {&mnuAddItem, "A&dd item", "Ctrl+D", "cmdAddItem", "Select file on disk to enter into list",
       QStyle::SP_FileIcon, &frmDelete::AddFileFromDisk, true},
      {&mnuRemoveChecked, "&Remove checked items", "Ctrl+R", "cmdRemoveItem", "Delete name of file from list",
       QStyle::SP_DialogDiscardButton, &frmDelete::RemoveCheckedItems, true},
      {&mnuDeleteCurr, "Remove current ite&m", "Del", "", "", QStyle::SP_LineEditClearButton,
       &frmDelete::RemoveCurrentItem, true},
      {&mnuSelectAll, "Chec&k all", "Ctrl+K", "cmdSelectAll", "Check all items in list", QStyle::SP_DialogYesButton,
       &frmDelete::CheckAllItems, true},
      {&mnuCheckPresent, "Check  existing fi&les", "Ctrl+L", "cmdSelectExisting", "Check only existing files",
       QStyle::SP_DialogApplyButton, &frmDelete::CheckExistingFiles, true},
      {&mnuUnselectAll, "&Uncheck all", "Ctrl+U", "cmdUnSelectAll", "Uncheck all items in list",
       QStyle::SP_DialogNoButton, &frmDelete::UncheckAll, true},
      {&mnuScreenSize, "&Centre on screen", "Ctrl+F2", "cmdScreenSize", "Centre screen size",
       QStyle::SP_TitleBarNormalButton, &frmDelete::CentreOnScreen, false},
      {&mnuExplorer, "&Windows Explorer", "Ctrl+Shift+F9", "cmdExplorer", "Load Windows Explorer",
       QStyle::SP_DirOpenIcon, &frmDelete::WindowsExplorer, false},
  };
  auto *toolBar = addToolBar(QStringLiteral("Commands"));
  toolBar->setObjectName(QStringLiteral("ToolBar1"));
  toolBar->setMovable(false);
  for (const Command &c : commands) {
    auto *a = new QAction(QString::fromUtf8(c.caption), this);
    *c.action = a;
    if (*c.shortcut) a->setShortcut(QKeySequence(QString::fromLatin1(c.shortcut)));
    a->setIcon(style()->standardIcon(c.icon));
    if (*c.tooltip) a->setToolTip(QString::fromUtf8(c.tooltip));
    if (c.run) connect(a, &QAction::triggered, this, c.run);
    if (c.listCommand) listCommands_ << a;
    if (*c.button) {
      toolBar->addAction(a);
      toolBar->widgetForAction(a)->setObjectName(QString::fromLatin1(c.button));
    }
    addAction(a);
  }
  connect(mnuSaveList, &QAction::triggered, this, [this] { SaveListFileAs(); });
  connect(mnuExit, &QAction::triggered, this, &QWidget::close);

  QMenu *file = menuBar()->addMenu(QStringLiteral("&File"));
  file->addActions({mnuDeleteFiles, mnuReread});
  file->addSeparator();
  file->addActions({mnuOpenList, mnuSaveList, mnuInfo});
  file->addSeparator();
  file->addAction(mnuExit);
  QMenu *edit = menuBar()->addMenu(QStringLiteral("&Edit"));
  edit->addAction(mnuFromClip);
  edit->addSeparator();
  edit->addActions({mnuOpenFileWith, mnuEdit, mnuFind});
  edit->addSeparator();
  edit->addActions({mnuAddItem, mnuRemoveChecked, mnuDeleteCurr});
  edit->addSeparator();
  edit->addActions({mnuSelectAll, mnuCheckPresent, mnuUnselectAll});
  QMenu *misc = menuBar()->addMenu(QStringLiteral("&Miscellaneous"));
  misc->addActions({mnuScreenSize, mnuExplorer});

  mnuPopup = new QMenu(this);
  mnuPopup->setObjectName(QStringLiteral("mnuPopup"));
  mnuPopup->addAction(mnuDeleteFiles);
  mnuPopup->addSeparator();
  mnuPopup->addActions({mnuFromClip, mnuOpenFileWith, mnuFind});
  mnuPopup->addSeparator();
  mnuPopup->addActions({mnuSelectAll, mnuCheckPresent, mnuUnselectAll});
  mnuPopup->addSeparator();
  mnuPopup->addActions({mnuOpenList, mnuSaveList});
  mnuPopup->addSeparator();
  mnuPopup->addAction(mnuExplorer);
  mnuPopup->setDefaultAction(mnuDeleteFiles);

  Image2 = objectNamed(new QToolButton(this), "Image2");
  Image2->setArrowType(Qt::UpArrow);
  Image2->setToolTip(QStringLiteral("Move current item up in list"));
  Image1 = objectNamed(new QToolButton(this), "Image1");
  Image1->setArrowType(Qt::DownArrow);
  Image1->setToolTip(QStringLiteral("Move current item down in list"));
  connect(Image2, &QToolButton::clicked, this, &frmDelete::MoveUp);
  connect(Image1, &QToolButton::clicked, this, &frmDelete::MoveDown);

  // Commands on the list's entries have nothing to act on in an empty list;
  // during a run every list command stays locked.
  availability_ = new CommandAvailability(this);
  availability_->require([this] { return !running_ && ListView1->topLevelItemCount() > 0; },
                         {mnuDeleteFiles, mnuRemoveChecked, mnuSelectAll, mnuCheckPresent});
  availability_->require([this] { return !running_ && ListView1->currentItem() != nullptr; }, {mnuEdit, mnuDeleteCurr});
  availability_->watch(menuBar());
  availability_->watch(mnuPopup);
  QAbstractItemModel *rows = ListView1->model();
  for (auto changed : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
    connect(rows, changed, availability_, [this] { availability_->refresh(); });
  connect(rows, &QAbstractItemModel::modelReset, availability_, [this] { availability_->refresh(); });
  connect(ListView1, &QTreeWidget::currentItemChanged, availability_, [this] { availability_->refresh(); });
  availability_->refresh();
}

void frmDelete::layOut() {
  auto *central = new QWidget(this);
  auto *checks = new QHBoxLayout;
  checks->addWidget(chkFilesOnSelectedDrives);
  checks->addSpacing(24);
  checks->addWidget(chkAutoSaveOnExit);
  checks->addStretch();
  auto *moves = new QVBoxLayout;
  moves->addWidget(Image2);
  moves->addWidget(Image1);
  moves->addStretch();
  auto *files = new QHBoxLayout;
  files->addWidget(ListView1, 1);
  files->addLayout(moves);
  listsLayout_ = new QVBoxLayout(central);
  listsLayout_->addLayout(checks);
  listsLayout_->addLayout(files, 1);
  listsLayout_->addWidget(driveArea_, 1);
  setCentralWidget(central);
}

void frmDelete::SetColumnWidths() {
  const int w1 = ListView1->viewport()->width();
  const int files[] = {40, 16, 5, 4};
  int widths[4];
  for (int i = 0; i < 4; ++i) widths[i] = w1 * files[i] / 72;
  // A date and a size are read whole, also in a narrow window; the file
  // name's column gives up the room they need.
  const QFontMetrics metrics(ListView1->font());
  const int pad = 2 * (ListView1->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, ListView1) + 1) + 6;
  const int least[] = {0, 0, metrics.horizontalAdvance(QStringLiteral("0000-00-00")) + pad,
                       metrics.horizontalAdvance(QStringLiteral("000000000")) + pad};
  for (int i = DateColumn; i <= SizeColumn; ++i) {
    if (widths[i] >= least[i]) continue;
    widths[NameColumn] = std::max(0, widths[NameColumn] - (least[i] - widths[i]));
    widths[i] = least[i];
  }
  for (int i = 0; i < 4; ++i) ListView1->setColumnWidth(i, widths[i]);
  const int w2 = ListView2->viewport()->width();
  const int drives[] = {4, 10, 8, 10, 9};
  for (int i = 0; i < 5; ++i) ListView2->setColumnWidth(i, w2 * drives[i] / 50);
}

void frmDelete::resizeEvent(QResizeEvent *event) {
  QMainWindow::resizeEvent(event);
  // The file list 400 twips higher than the drive list: h/2 + 200 and
  // h/2 - 200 of what the two share.
  const int h = std::max(pixelsToTwips(centralWidget()->height()) - 520, 800);
  listsLayout_->setStretch(1, h / 2 + 200);
  listsLayout_->setStretch(2, h / 2 - 200);
  SetColumnWidths();
}

void frmDelete::startUp() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  ReadDrives();
  QApplication::restoreOverrideCursor();
  settings.readFile(settingsPath());
  restoreMainWindowPlacement(this, TwipsRect{int(settings.number(line::MainLeft)), int(settings.number(line::MainTop)),
                                             int(settings.number(line::MainWidth)),
                                             int(settings.number(line::MainHeight))});
  chkFilesOnSelectedDrives->setChecked(settings.number(line::MirrorDrives) != 0);
  listPath_ = resolveListPath(settings.text(line::ListPath));
  chkAutoSaveOnExit->setChecked(settings.number(line::AutoSaveOnExit) != 0);
  // A saved path that names no list gives way to the default list, read
  // like any other: a save must not put the empty list over its names.
  if (!ReadListFile() && listPath_ != defaultListPath()) {
    listPath_ = defaultListPath();
    ReadListFile();
  }
  ShowTitle();
  changed_ = false;
  SetColumnWidths();
}

void frmDelete::changeEvent(QEvent *event) {
  QMainWindow::changeEvent(event);
  if (event->type() != QEvent::ActivationChange || !isActiveWindow()) return;
  if (firstActivation_) {
    firstActivation_ = false;
    // After the window has shown itself: the clipboard window opens over it.
    QTimer::singleShot(0, this, [this] { firstActivation(); });
    return;
  }
  ListView1->setFocus();
}

void frmDelete::firstActivation() {
  for (int i = 0; i < ListView2->topLevelItemCount(); ++i) {
    QTreeWidgetItem *row = ListView2->topLevelItem(i);
    if (row->text(2) != driveTypeText(DriveType::CdRom)) row->setCheckState(0, Qt::Checked);
  }
  TakeNamesFromClipboard();
  ListView1->setFocus();
}

void frmDelete::ShowTitle() { setWindowTitle(titleText(listPath_)); }

void frmDelete::ReadDrives() {
  QCoreApplication::processEvents();
  ListView2->clear();
  for (const Drive &d : driveTable()) {
    auto *row = new QTreeWidgetItem(ListView2);
    row->setText(0, QStringLiteral("   ") + QString(d.letter) + QLatin1Char(':'));
    // The letter stands for a mount here, so the label names it as well.
    const QString label = d.label.isEmpty() ? QStringLiteral("- - - - -") : d.label;
    row->setText(1, label + QStringLiteral("   ") + d.root);
    row->setText(2, driveTypeText(d.type));
    row->setText(3, driveSizeText(d.totalBytes));
    row->setText(4, driveSizeText(d.freeBytes));
    row->setToolTip(0, d.root);
    row->setData(0, kDriveRootRole, d.root);
    row->setCheckState(0, Qt::Unchecked);
  }
}

// --- Entries ---

void frmDelete::setItem(QTreeWidgetItem *item, const Entry &e) const {
  item->setText(NameColumn, e.path);
  item->setText(InfoColumn, e.info);
  item->setText(DateColumn, e.date);
  item->setText(SizeColumn, e.size);
  item->setData(NameColumn, kFoundRole, e.found);
  item->setIcon(NameColumn, e.found ? foundIcon_ : missingIcon_);
  item->setCheckState(NameColumn, e.checked ? Qt::Checked : Qt::Unchecked);
}

QTreeWidgetItem *frmDelete::makeItem(const Entry &e) const {
  auto *item = new EntryItem;
  item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
  setItem(item, e);
  return item;
}

Entry frmDelete::entryOf(const QTreeWidgetItem *item) const {
  Entry e;
  e.path = item->text(NameColumn);
  e.info = item->text(InfoColumn);
  e.date = item->text(DateColumn);
  e.size = item->text(SizeColumn);
  e.found = item->data(NameColumn, kFoundRole).toBool();
  e.checked = item->checkState(NameColumn) == Qt::Checked;
  return e;
}

QList<Entry> frmDelete::entries() const {
  QList<Entry> out;
  for (int i = 0; i < ListView1->topLevelItemCount(); ++i) out << entryOf(ListView1->topLevelItem(i));
  return out;
}

void frmDelete::sortList() {
  ListView1->sortItems(sortColumn_, sortOrderFlag_ == 1 ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void frmDelete::addEntry(const Entry &e) {
  ListView1->addTopLevelItem(makeItem(e));
  sortList();
}

int frmDelete::currentIndex() const {
  QTreeWidgetItem *item = ListView1->currentItem();
  return item ? ListView1->indexOfTopLevelItem(item) : -1;
}

// --- The list file ---

bool frmDelete::ReadListFile() {
  const QString native = nativePathOf(listPath_);
  // A list of a few thousand names is a few hundred kilobytes; a file far
  // larger is no list and is left unread, like one that cannot be read.
  // Either stays as it is: a save would put the names shown in place of
  // what the file holds.
  constexpr qint64 kLargestList = 256LL * 1024 * 1024;
  if (QFileInfo(native).size() > kLargestList) {
    withholdListFile(native);
    return true;
  }
  QByteArray bytes;
  QString readError;
  const ListFileStatus status = readListFileBytes(native, &bytes, &readError);
  if (status == ListFileStatus::ReadError) withholdListFile(native);
  if (status != ListFileStatus::Ok) return true;
  // A list an editor saved in its "Unicode" form is read by its characters;
  // byte by byte its zero bytes would have it taken for a binary file.  A
  // picture or a program is not read as names, and is never written over
  // as a list.
  if (!wideListAsUtf8(&bytes) || !looksLikeListFile(bytes)) {
    withholdListFile(native);
    msgBox(QStringLiteral("This file is not a list of file names:\r\n\r\n") + listPath_ +
               QStringLiteral("\r\n\r\nNothing was loaded from it."),
           mb::OkOnly | mb::Exclamation, QString(), this);
    return false;
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const QList<Entry> read = parseListFile(bytes);
  ListView1->clear();
  QList<QTreeWidgetItem *> items;
  for (const Entry &e : read) items << makeItem(e);
  ListView1->addTopLevelItems(items);
  sortList();
  if (ListView1->topLevelItemCount() > 0) ListView1->setCurrentItem(ListView1->topLevelItem(0));
  // The list shown is now the file's own: left marked changed after an
  // altered list was let go, the exit's auto save would write the file
  // over itself and drop its comment lines.
  changed_ = false;
  QApplication::restoreOverrideCursor();
  return true;
}

bool frmDelete::WriteListFile() {
  const QList<Entry> list = entries();
  const QString native = nativePathOf(listPath_);
  // Names the file could not give back are not written, nor is a list
  // that could not be read written over.
  QString error = listFileProblem(list);
  if (!error.isEmpty() || !writeListBytes(native, serializeListFile(list, listPath_), &error)) {
    ReportSaveDeleteFailure(listPath_, false, error, FailureWording::ReasonSentence);
    Host::current().DialogResult = 0;
    return false;
  }
  changed_ = false;
  ListView1->setFocus();
  return true;
}

void frmDelete::OpenListFile() {
  if (changed_) {
    saveAnswer_ = frmWarn::ask(QStringLiteral("Please confirm ..."), QStringLiteral("ToDelete list contents altered ?    YES"),
                               false, saveAnswer_, this);
    if (saveAnswer_ == -1) return;
    if (saveAnswer_ == 1 && !SaveListFileAs()) return;
  }
  FileDialogRequest request;
  request.kind = FileDialogRequest::Open;
  request.title = QStringLiteral("Get \"ToDelete\" file as LST file");
  request.filters = dialogFilters(kListFilter);
  request.initialFolder = QFileInfo(nativePathOf(listPath_)).absolutePath();
  const std::optional<QString> chosen = RunFileDialog(request);
  if (!chosen || chosen->isEmpty()) return;
  const QString before = listPath_;
  listPath_ = *chosen;
  if (!ReadListFile()) listPath_ = before;
  ShowTitle();
  ListView1->setFocus();
}

bool frmDelete::SaveListFileAs() {
  Host::current().DialogResult = 1;
  saveCancelled_ = false;
  FileDialogRequest request;
  request.kind = FileDialogRequest::Save;
  request.title = QStringLiteral("Save \"ToDelete\" file as LST file");
  request.filters = dialogFilters(kListFilter);
  request.fileName = nativePathOf(listPath_);
  request.initialFolder = QFileInfo(request.fileName).absolutePath();
  const std::optional<QString> chosen = RunFileDialog(request);
  if (!chosen || chosen->isEmpty()) {
    Host::current().DialogResult = 0;
    saveCancelled_ = true;
    return false;
  }
  listPath_ = *chosen;
  const bool written = WriteListFile();
  ShowTitle();
  ListView1->setFocus();
  return written;
}

bool frmDelete::QuickSaveList() {
  saveCancelled_ = false;
  setWindowTitle(QStringLiteral("Saving :  ") + listPath_);
  const bool written = WriteListFile();
  QTimer::singleShot(1000, this, [this] {
    ShowTitle();
    ListView1->setFocus();
  });
  return written;
}

void frmDelete::AddFileFromDisk() {
  FileDialogRequest request;
  request.kind = FileDialogRequest::Open;
  request.title = QStringLiteral("Get file to add to delete list");
  request.filters = dialogFilters(QStringLiteral("All files (*.*)|*.*"));
  const std::optional<QString> chosen = RunFileDialog(request);
  if (chosen && !chosen->isEmpty()) {
    addEntry(entryFromDisk(*chosen));
    changed_ = true;
  }
  ListView1->setFocus();
}

// --- The clipboard ---

void frmDelete::TakeNamesFromClipboard() {
  Host::current().DialogResult = 0;
  const std::optional<QString> text = retrieveClipboardFileNames(this);
  if (!text) return;
  if (msgBox(QStringLiteral("This operation will uncheck all items and\r\ncheck those copied from the clipboard.\r\n\r\n"
                            "Continue now?"),
             mb::YesNo | mb::Question, QString(), this) != mb::Yes)
    return;
  for (int i = 0; i < ListView1->topLevelItemCount(); ++i)
    ListView1->topLevelItem(i)->setCheckState(NameColumn, Qt::Unchecked);
  QList<QTreeWidgetItem *> items;
  for (const QString &path : clipboardPaths(*text)) {
    Entry e = entryFromDisk(path);
    // A name of no file is checked as well; its found mark tells, and the
    // run finds nothing to delete for it.
    e.checked = true;
    items << makeItem(e);
  }
  ListView1->addTopLevelItems(items);
  sortList();
  ListView1->setFocus();
  if (const int n = ListView1->topLevelItemCount()) {
    ListView1->setCurrentItem(ListView1->topLevelItem(n - 1));
    ListView1->scrollToItem(ListView1->topLevelItem(n - 1));
  }
  changed_ = true;
}

// --- Check marks and list editing ---

void frmDelete::CheckAllItems() {
  for (int i = 0; i < ListView1->topLevelItemCount(); ++i)
    ListView1->topLevelItem(i)->setCheckState(NameColumn, Qt::Checked);
}

void frmDelete::CheckExistingFiles() {
  for (int i = 0; i < ListView1->topLevelItemCount(); ++i) {
    QTreeWidgetItem *item = ListView1->topLevelItem(i);
    item->setCheckState(NameColumn, item->data(NameColumn, kFoundRole).toBool() ? Qt::Checked : Qt::Unchecked);
  }
}

void frmDelete::UncheckAll() {
  int n = 0;
  for (const Entry &e : entries()) n += e.checked ? 1 : 0;
  if (msgBox(QStringLiteral("Uncheck [ ") + QString::number(n) + QStringLiteral(" ] files in list?"),
             mb::YesNo | mb::Question | mb::DefaultButton1, QString(), this) != mb::Yes)
    return;
  for (int i = 0; i < ListView1->topLevelItemCount(); ++i)
    ListView1->topLevelItem(i)->setCheckState(NameColumn, Qt::Unchecked);
}

void frmDelete::RemoveCheckedItems() {
  if (ListView1->topLevelItemCount() > 0) {
    int n = 0;
    for (const Entry &e : entries()) n += e.checked ? 1 : 0;
    if (msgBox(QStringLiteral("Remove [ ") + QString::number(n) + QStringLiteral(" ] checked files from list ? "),
               mb::YesNo | mb::Question | mb::DefaultButton2, QString(), this) == mb::Yes) {
      for (int i = ListView1->topLevelItemCount() - 1; i >= 0; --i)
        if (ListView1->topLevelItem(i)->checkState(NameColumn) == Qt::Checked) delete ListView1->takeTopLevelItem(i);
    }
    changed_ = true;
  }
  ListView1->viewport()->update();
  ListView1->setFocus();
}

void frmDelete::RemoveCurrentItem() {
  const int i = currentIndex();
  if (i < 0) return;
  delete ListView1->takeTopLevelItem(i);
  if (const int n = ListView1->topLevelItemCount()) ListView1->setCurrentItem(ListView1->topLevelItem(std::min(i, n - 1)));
  changed_ = true;
}

void frmDelete::EditFileName() {
  QTreeWidgetItem *item = ListView1->currentItem();
  if (item) {
    const QString path = item->text(NameColumn);
    const std::optional<QString> edited =
        frmEditNode::edit(path == kPlaceholder ? QString() : path, this, QStringLiteral("Edit item content"));
    // A name the list file cannot hold stays out of the list, so that a
    // save never drops it or reads it back as another.
    const QString problem = edited ? entryNameProblem(*edited) : QString();
    if (!problem.isEmpty()) {
      msgBox(problem, mb::OkOnly | mb::Exclamation, QString(), this);
    } else if (edited) {
      item->setText(NameColumn, *edited);
      changed_ = true;
    }
  }
  ListView1->setFocus();
}

void frmDelete::moveCurrent(int step) {
  const int i = currentIndex();
  const int j = i + step;
  if (i >= 0 && j >= 0 && j < ListView1->topLevelItemCount()) {
    QTreeWidgetItem *from = ListView1->topLevelItem(i), *to = ListView1->topLevelItem(j);
    // Each entry keeps its own check mark: the two rows swap everything.
    const Entry moved = entryOf(from), neighbour = entryOf(to);
    setItem(to, moved);
    setItem(from, neighbour);
    ListView1->setCurrentItem(to);
    changed_ = true;
  }
  ListView1->setFocus();
}

void frmDelete::MoveUp() { moveCurrent(-1); }
void frmDelete::MoveDown() { moveCurrent(1); }

void frmDelete::ColumnClick(int column) {
  if (ListView1->topLevelItemCount() < 2) return;
  sortColumn_ = column;
  sortOrderFlag_ = sortOrderFlag_ == 0 ? 1 : 0;
  sortList();
}

void frmDelete::findNext(const QString &text) {
  settings.setValue(line::FindText, text);
  for (int i = currentIndex() + 1; i < ListView1->topLevelItemCount(); ++i) {
    QTreeWidgetItem *item = ListView1->topLevelItem(i);
    if (item->text(NameColumn).contains(text, Qt::CaseInsensitive)) {
      ListView1->setCurrentItem(item);
      ListView1->scrollToItem(item);
      return;
    }
  }
  msgBox(QStringLiteral("No (further) find for: \r\n\r\n\"") + text + QLatin1Char('"'), mb::OkOnly, QString(), this);
}

void frmDelete::FindItem() {
  const QString kept = frmFindStringInList::showModal(
      settings.text(line::FindText), [this](const QString &text) { findNext(text); },
      [this] {
        if (ListView1->topLevelItemCount() == 0) return;
        ListView1->setCurrentItem(ListView1->topLevelItem(0));
        ListView1->scrollToItem(ListView1->topLevelItem(0));
      },
      this);
  settings.setValue(line::FindText, kept);
  ListView1->setFocus();
}

// --- The current entry's file ---

void frmDelete::Info() {
  QTreeWidgetItem *item = ListView1->currentItem();
  const QString path = item ? nativePathOf(item->text(NameColumn)) : QString();
  QStringList texts = fileInformationTexts(path, QDateTime::currentDateTime());
  // The folder is what stands before the file's name, nothing else.
  const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
  texts[3] = slash >= 0 ? path.left(slash) : QString();
  Host::current().setValue(QStringLiteral("FileInfoTexts"), texts);
  ShortFormLayout layout;
  layout.nameAndFolderFirst = true;
  layout.heightTwips = 3300;
  layout.minWidthTwips = 9585;
  frmTxtInfo::showShortForm(this, layout);
  ListView1->setFocus();
}

void frmDelete::OpenFileWith() {
  Host &host = Host::current();
  if (QTreeWidgetItem *item = ListView1->currentItem())
    host.setValue(QStringLiteral("OpenWithFile"), nativePathOf(item->text(NameColumn)));
  OpenWithOptions options;
  options.listPath = settings.text(line::OpenWithList);
  options.keepListPath = [this](const QString &path) { settings.setValue(line::OpenWithList, path); };
  options.keepList = true;
  options.internalViewer = false;
  options.fixedWidthTwips = 11880;
  options.minHeightTwips = 7000;
  options.deleteItems = true;
  // An empty list has nothing to select, so nothing is said there.
  options.noneSelected = [](int rows) {
    if (rows > 0) msgBox(QStringLiteral("No items selected."), mb::OkOnly | mb::Information);
  };
  options.deleteQuestion = [](int count) -> QString {
    return QStringLiteral("Delete ") + QString::number(count) + QStringLiteral(" items from list ? ");
  };
  // A kept height above the least one is taken, and kept again on closing.
  const int kept = int(settings.number(line::OpenWithHeight));
  options.heightTwips = kept > 7000 ? kept : 0;
  options.keepHeight = [this](int height) { settings.setValue(line::OpenWithHeight, height); };
  host.DialogResult = 0;
  frmOpenFileWith::showModal(options, this);
  if (host.DialogResult != 1) return;
  QCoreApplication::processEvents();
  // The file is the program's one argument, whatever characters it holds.
  startProgram(host.value(QStringLiteral("OpenWithCommand")).toString(),
               {host.value(QStringLiteral("OpenWithFile")).toString()});
}

void frmDelete::WindowsExplorer() {
  QTreeWidgetItem *item = ListView1->currentItem();
  const QString path = item ? nativePathOf(item->text(NameColumn)) : QString();
  ExploreFolder(path.left(path.lastIndexOf(QLatin1Char('/')) + 1), this);
}

void frmDelete::CentreOnScreen() {
  if (isMaximized()) showNormal();
  const std::optional<TwipsRect> area = workAreaOf(this);
  if (!area) return;
  TwipsRect place = placementOf(this);
  place.top = area->top + (area->height - place.height) / 2;
  place.left = area->left + (area->width - place.width) / 2;
  applyPlacement(this, place);
}

// --- The deletion run ---

void frmDelete::setCommandsEnabled(bool on) {
  for (QAction *a : listCommands_) a->setEnabled(on);
  ListView1->setEnabled(on);
  ListView2->setEnabled(on);
  Image1->setEnabled(on);
  Image2->setEnabled(on);
  chkFilesOnSelectedDrives->setEnabled(on);
}

void frmDelete::DeleteFiles() {
  if (running_ || ListView1->topLevelItemCount() == 0) return;
  const QList<Entry> list = entries();
  RunInput input;
  for (const Entry &e : list)
    if (e.checked) input.paths << e.path;
  if (msgBox(QStringLiteral("Delete [ ") + QString::number(input.paths.size()) +
                 QStringLiteral(" ] checked files from disk ? \r\n\r\nNote: Files will be sent to the Recycle Bin."),
             mb::YesNo | mb::Question | mb::DefaultButton2, QString(), this) != mb::Yes)
    return;
  // The run works on what was checked when Yes was answered; the lists
  // stay locked until it ends.
  // Letters follow the mounts: a stick pulled or plugged in since the list
  // was read gives the letter of a checked row to another drive.  Each
  // checked drive is taken by its mount, under the letter it has now; one
  // that is gone is not there to delete on.
  const QList<Drive> table = driveTable();
  for (int i = 0; i < ListView2->topLevelItemCount(); ++i) {
    QTreeWidgetItem *row = ListView2->topLevelItem(i);
    if (row->checkState(0) != Qt::Checked) continue;
    const QString root = row->data(0, kDriveRootRole).toString();
    for (const Drive &d : table)
      if (d.root == root) input.driveLetters << d.letter;
  }
  input.drives = table;
  input.mirror = chkFilesOnSelectedDrives->isChecked();

  Frame1->setTitle(QStringLiteral("  Deleting files ...  "));
  cmdClose->hide();
  Text1->clear();
  driveArea_->setCurrentWidget(Frame1);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  running_ = true;
  stopRequested_ = false;
  setCommandsEnabled(false);
  qApp->installEventFilter(this);

  RunHooks hooks;
  hooks.trash = &trashFile;
  hooks.stopRequested = [this] {
    QCoreApplication::processEvents();
    return stopRequested_;
  };
  hooks.log = [this](const QString &line) { Text1->appendPlainText(line); };
  const RunResult result = runDeletion(input, hooks);

  qApp->removeEventFilter(this);
  setCommandsEnabled(true);
  running_ = false;
  availability_->refresh();
  QApplication::restoreOverrideCursor();
  Text1->appendPlainText(QString());
  Text1->appendPlainText(summaryLine(result.deleted));
  // The list shows what is on disk now: a file that went is no longer
  // found, and neither it nor an entry that names nothing stays checked
  // for a second run.
  const QList<Drive> now = driveTable();
  for (int i = 0; i < ListView1->topLevelItemCount(); ++i) {
    QTreeWidgetItem *item = ListView1->topLevelItem(i);
    Entry e = entryOf(item);
    const bool found = namesExistingFile(e.path, now);
    if (found == e.found && (found || !e.checked)) continue;
    e.found = found;
    if (!found) e.checked = false;
    setItem(item, e);
  }
  Frame1->setTitle(QStringLiteral("  Deleted files  "));
  cmdClose->show();
  cmdClose->setFocus();
}

// --- Keys, mouse and closing ---

bool frmDelete::eventFilter(QObject *watched, QEvent *event) {
  if ((watched == ListView1 || watched == ListView2) && event->type() == QEvent::Resize)
    QTimer::singleShot(0, this, [this] { SetColumnWidths(); });
  if (running_) {
    // While the run goes on, Esc stops it after the file in hand.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
      stopRequested_ = true;
      return true;
    }
    return QMainWindow::eventFilter(watched, event);
  }
  if (watched == ListView1->viewport() && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent *>(event)->button() == Qt::RightButton) {
    mnuPopup->popup(static_cast<QMouseEvent *>(event)->globalPosition().toPoint());
    return true;
  }
  if (watched == ListView1 && event->type() == QEvent::KeyPress) {
    const auto *key = static_cast<QKeyEvent *>(event);
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    if (mods == Qt::NoModifier && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
      AddFileFromDisk();
      return true;
    }
    if (mods == Qt::NoModifier && key->key() == Qt::Key_Backspace) {
      EditFileName();
      return true;
    }
    if (mods == Qt::ControlModifier && key->key() == Qt::Key_A) {
      CheckAllItems();
      return true;
    }
    if (mods == Qt::ControlModifier && key->key() == Qt::Key_F12) {
      QuickSaveList();
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

void frmDelete::takeSettings() {
  const TwipsRect place = placementOf(this);
  settings.setValue(line::ListPath, listPath_);
  settings.setValue(line::MainTop, place.top);
  settings.setValue(line::MainLeft, place.left);
  settings.setValue(line::MainWidth, place.width);
  settings.setValue(line::MainHeight, place.height);
  settings.setValue(line::MirrorDrives, chkFilesOnSelectedDrives->isChecked() ? 1 : 0);
}

void frmDelete::closeEvent(QCloseEvent *event) {
  if (running_) {
    stopRequested_ = true;
    event->ignore();
    return;
  }
  if (changed_) {
    if (chkAutoSaveOnExit->isChecked()) {
      // A cancelled save dialog lets the program end; a list that could
      // not be written keeps it open, so that nothing is lost.
      const bool written = !listPath_.isEmpty() && QFileInfo(nativePathOf(listPath_)).isFile()
                               ? QuickSaveList()
                               : SaveListFileAs();
      if (!written && !saveCancelled_) {
        event->ignore();
        return;
      }
    } else {
      saveAnswer_ = frmWarn::ask(QStringLiteral("Please confirm ..."),
                                 QStringLiteral("ToDelete list contents altered ?    YES"), false, saveAnswer_, this);
      if (saveAnswer_ == -1 || (saveAnswer_ == 1 && !SaveListFileAs() && Host::current().DialogResult == 0)) {
        event->ignore();
        return;
      }
    }
  }
  takeSettings();
  QString error;
  if (!settings.writeFile(settingsPath(), &error))
    ReportSaveDeleteFailure(settingsPath(), false, error, FailureWording::ReasonSentence);
  event->accept();
}

}  // namespace vh::eraser
