#include "file_manager/lists/file_list_window.h"

#include <QApplication>
#include <QBoxLayout>
#include <QClipboard>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/window_keys.h"
#include "common/core/window_placement.h"
#include "common/file_dialogs/edit_node_window.h"
#include "common/file_dialogs/file_information_window.h"
#include "common/format_dialogs/file_error.h"
#include "common/platform/system/list_file.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "common/platform/system/vb_format.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/image_view.h"
#include "common/quick_view/quick_view_box.h"
#include "file_manager/core/file_dispatch.h"
#include "file_manager/core/shelver_settings.h"
#include "file_manager/lists/list_commands.h"
#include "file_manager/main_window/shelver_picker.h"
#include "file_manager/main_window/shelver_window.h"

namespace vh::shelver {

namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QString kListPattern = QStringLiteral("*.lst;*.txt;*.asc");

QString folderOf(const QString &path) { return path.left(lastPathSeparator(path) + 1); }

QString nameOf(const QString &path) { return path.mid(lastPathSeparator(path) + 1); }

}  // namespace

// --- frmMaintainFilesClip ---

frmMaintainFilesClip::frmMaintainFilesClip(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmMaintainFilesClip"));
  setWindowTitle(QStringLiteral("Current contents of Windows clipboard"));
  auto *layout = new QVBoxLayout(this);
  Label1 = objectNamed(new QLabel(
      QStringLiteral("Below is the contents of the Windows clipboard which you can edit or just accept."), this), "Label1");
  Label1->setWordWrap(true);
  Text1 = objectNamed(new QPlainTextEdit(this), "Text1");
  auto *buttons = new QHBoxLayout;
  cmdRetrieve = objectNamed(new QPushButton(QStringLiteral("&Retrieve"), this), "cmdRetrieve");
  cmdExit = objectNamed(new QPushButton(QStringLiteral("&Close"), this), "cmdExit");
  buttons->addStretch();
  buttons->addWidget(cmdRetrieve);
  buttons->addWidget(cmdExit);
  layout->addWidget(Label1);
  layout->addWidget(Text1, 1);
  layout->addLayout(buttons);
  // 8400 by 4800 twips at least.
  setMinimumSize(twipsToPixels(8400), twipsToPixels(4800));
  resize(minimumSize());
  const QMimeData *data = QApplication::clipboard()->mimeData();
  if (data && (data->hasText() || data->hasFormat(QStringLiteral("text/rtf")))) {
    Text1->setPlainText(QApplication::clipboard()->text());
    cmdRetrieve->setFocus();
  } else {
    Text1->setPlainText(kCrLf + QStringLiteral("( Windows clipboard does not contain text )") + kCrLf);
    cmdExit->setFocus();
  }
  cmdRetrieve->installEventFilter(this);
  connect(cmdRetrieve, &QPushButton::clicked, this, [this] {
    retrieved = true;
    accept();
  });
  connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);
}

bool frmMaintainFilesClip::eventFilter(QObject *watched, QEvent *event) {
  if (watched == cmdRetrieve && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
    reject();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

std::optional<QString> frmMaintainFilesClip::retrieve(QWidget *parent) {
  frmMaintainFilesClip w(parent);
  runModal(w);
  if (!w.retrieved) return std::nullopt;
  return w.Text1->toPlainText();
}

// --- frmMaintainFiles ---

frmMaintainFiles::frmMaintainFiles(frmFileManager &main, QWidget *parent) : QDialog(parent), main_(main) {
  setObjectName(QStringLiteral("frmMaintainFiles"));
  setWindowFlag(Qt::Window);
  setAttribute(Qt::WA_DeleteOnClose);
  auto *outer = new QVBoxLayout(this);
  outer->setContentsMargins(4, 4, 4, 4);
  buildMenus();
  // The menu keys act wherever the focus is in the window, before the
  // editing keys of the preview text and the find box (Ctrl+A ticks the
  // rows there too).
  keepMenuKeysFirst(this);

  auto *tools = new QHBoxLayout;
  tools->setSpacing(2);
  const auto tool = [&](const char *name, const QString &hover, QStyle::StandardPixmap icon, const QString &text = {}) {
    auto *b = objectNamed(new QToolButton(this), name);
    b->setToolTip(hover);
    b->setIcon(style()->standardIcon(icon));
    if (!text.isEmpty()) b->setText(text);
    b->setAutoRaise(true);
    tools->addWidget(b);
    return b;
  };
  cmdGetList = tool("cmdGetList", QStringLiteral("Open list"), QStyle::SP_DialogOpenButton);
  cmdSaveList = tool("cmdSaveList", QStringLiteral("Save list to disk"), QStyle::SP_DialogSaveButton);
  cmdNewList = tool("cmdNewList", QStringLiteral("Start new list"), QStyle::SP_FileIcon);
  cmdAddItems = tool("cmdAddItems", QStringLiteral("Add item(s) to list from Windows clipboard"), QStyle::SP_FileDialogNewFolder);
  cmdAddBlank = tool("cmdAddBlank", QStringLiteral("Add blank row to list"), QStyle::SP_FileDialogListView);
  cmdEditRow = tool("cmdEditRow", QStringLiteral("Edit heading (left-most field) for blank row"), QStyle::SP_FileDialogDetailedView);
  cmdDelete = tool("cmdDelete", QStringLiteral("Delete checked item from list"), QStyle::SP_TrashIcon);
  cmdSelectAll = tool("cmdSelectAll", QStringLiteral("Select all rows"), QStyle::SP_DialogYesButton);
  cmdDeselectAll = tool("cmdDeselectAll", QStringLiteral("Deselect all rows"), QStyle::SP_DialogNoButton);
  cmdCopytoClip = tool("cmdCopytoClip", QStringLiteral("Copy selected rows to clipboard"), QStyle::SP_DialogApplyButton);
  Image2 = tool("Image2", QStringLiteral("Move current item up in list"), QStyle::SP_ArrowUp);
  Image1 = tool("Image1", QStringLiteral("Move current item down in list"), QStyle::SP_ArrowDown);
  cmdTopOfList = tool("cmdTopOfList", QStringLiteral("Goto top of list"), QStyle::SP_MediaSkipBackward);
  cmdLoadFile = tool("cmdLoadFile", QStringLiteral("View current file"), QStyle::SP_FileDialogContentsView);
  cmdInternalViewer = tool("cmdInternalViewer", QStringLiteral("View current file with the internal editor"), QStyle::SP_FileDialogInfoView);
  cmdOpenFileWith = tool("cmdOpenFileWith", QStringLiteral("Load file with user-selected program"), QStyle::SP_DirOpenIcon);
  cmdQuickView = tool("cmdQuickView", QStringLiteral("Show QuickView box"), QStyle::SP_ComputerIcon);
  cmdCentreOnScreen = tool("cmdCentreOnScreen", QStringLiteral("Centre window on screen  ( Ctrl-F2 )"), QStyle::SP_TitleBarNormalButton);
  tools->addStretch();
  txtFindString = objectNamed(new QLineEdit(this), "txtFindString");
  txtFindString->setMinimumWidth(160);
  tools->addWidget(txtFindString);
  cmdFindString = tool("cmdFindString", QStringLiteral("Find string in list  ( Ctrl-F )"), QStyle::SP_FileDialogToParent);
  cmdExit = tool("cmdExit", QStringLiteral("Close this window"), QStyle::SP_DialogCloseButton);
  outer->addLayout(tools);

  auto *body = new QHBoxLayout;
  auto *bar = new QVBoxLayout;
  lblListBar = objectNamed(new QLabel(QStringLiteral(" Commands"), this), "lblListBar");
  iGridListBar = objectNamed(new QListWidget(this), "iGridListBar");
  bar->addWidget(lblListBar);
  bar->addWidget(iGridListBar, 1);
  body->addLayout(bar);
  auto *right = new QVBoxLayout;
  txtFileInfo = objectNamed(new QPlainTextEdit(this), "txtFileInfo");
  txtFileInfo->setReadOnly(true);
  txtFileInfo->setFixedHeight(fontMetrics().lineSpacing() * 2 + 14);
  txtFileInfo->setLineWrapMode(QPlainTextEdit::NoWrap);
  ListView1 = objectNamed(new QTreeWidget(this), "ListView1");
  ListView1->setRootIsDecorated(false);
  // Every row is one line: a long list is laid out by its count, not by
  // asking each of its rows for its height.
  ListView1->setUniformRowHeights(true);
  ListView1->setColumnCount(5);
  ListView1->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Path"), QStringLiteral("Size"), QStringLiteral("Type"),
                              QStringLiteral("yyyy/mm/dd hh:mm")});
  ListView1->setContextMenuPolicy(Qt::CustomContextMenu);
  ListView1->installEventFilter(this);
  ListView1->viewport()->installEventFilter(this);
  right->addWidget(txtFileInfo);
  right->addWidget(ListView1, 1);
  auto *listSide = new QWidget(this);
  right->setContentsMargins(0, 0, 0, 0);
  listSide->setLayout(right);
  splitter = objectNamed(new QSplitter(Qt::Horizontal, this), "splitter");
  splitter->addWidget(listSide);
  QuickViewFrame = objectNamed(new QuickViewBox(splitter), "QuickViewFrame");
  QuickViewFrame->savePicker = shelverPickerForm();
  QuickViewFrame->kinds = QuickViewKinds::FileList;
  QuickViewFrame->proposesLastName = false;
  // A picture is shown whole in the box: as it is, or made smaller to fit,
  // never stretched.
  QuickViewFrame->ImageKit1->setMode(ImageView::FitWindow);
  QuickViewFrame->setToolTip(QStringLiteral(" Ctrl+Shift-F7=Toggle display "));
  // This window has no width keys, and Ctrl+S is the list's: the caption
  // and hover texts name what works here.
  QuickViewFrame->lblCaption->setText(QuickViewFrame->toolTip());
  QuickViewFrame->cmdTXFind->setToolTip(QStringLiteral("Find string, shortcut: <Alt-F>"));
  QuickViewFrame->cmdTXCumClip->setToolTip(QStringLiteral("Cumulative clipboard"));
  QuickViewFrame->cmdTXViewAndPaste->setToolTip(QStringLiteral("Paste text"));
  QuickViewFrame->cmdTXSaveAs->setToolTip(QStringLiteral("Save file to disk"));
  splitter->addWidget(QuickViewFrame);
  splitter->setStretchFactor(0, 1);
  splitter->setStretchFactor(1, 1);
  body->addWidget(splitter, 1);
  outer->addLayout(body, 1);
  buildListBar();

  const auto wire = [this](QToolButton *b, void (frmMaintainFiles::*run)()) {
    connect(b, &QToolButton::clicked, this, run);
  };
  connect(cmdTopOfList, &QToolButton::clicked, this, [this] {
    if (rows_.isEmpty()) return;
    setCurrentRow(0);
    RowClick();
  });
  wire(cmdFindString, &frmMaintainFiles::FindStringInList);
  wire(cmdCentreOnScreen, &frmMaintainFiles::CentreOnMain);
  wire(cmdEditRow, &frmMaintainFiles::EditRowHeading);
  wire(cmdSelectAll, &frmMaintainFiles::SelectAllRows);
  wire(cmdDeselectAll, &frmMaintainFiles::DeselectAllRows);
  wire(cmdCopytoClip, &frmMaintainFiles::CopyRowsToClipboard);
  wire(cmdNewList, &frmMaintainFiles::NewList);
  wire(cmdQuickView, &frmMaintainFiles::ShowQuickView);
  wire(cmdOpenFileWith, &frmMaintainFiles::OpenFileWith);
  wire(cmdSaveList, &frmMaintainFiles::SaveList);
  wire(cmdLoadFile, &frmMaintainFiles::ViewCurrentFile);
  wire(cmdAddBlank, &frmMaintainFiles::EnterBlankRow);
  wire(cmdInternalViewer, &frmMaintainFiles::InternalViewer);
  wire(cmdGetList, &frmMaintainFiles::OpenList);
  connect(cmdExit, &QToolButton::clicked, this, &QWidget::close);
  wire(cmdDelete, &frmMaintainFiles::DeleteRows);
  wire(cmdAddItems, &frmMaintainFiles::AddItemsFromClipboard);
  connect(Image1, &QToolButton::clicked, this, [this] { MoveRow(1); });
  connect(Image2, &QToolButton::clicked, this, [this] { MoveRow(-1); });
  connect(ListView1, &QTreeWidget::itemClicked, this, [this] { RowClick(); });
  connect(ListView1, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem *item, int column) {
    if (filling_ || column != 0) return;
    const int row = ListView1->indexOfTopLevelItem(item);
    if (row >= 0 && row < rows_.size()) rows_[row].ticked = item->checkState(0) == Qt::Checked;
  });
  // The preview text's keys of this window, beside those the box keeps.
  QuickViewFrame->TXTextControl1->installEventFilter(this);
  for (QWidget *w : QuickViewFrame->TXTextControl1->findChildren<QWidget *>()) w->installEventFilter(this);
  connect(QuickViewFrame, &QuickViewBox::searched, this,
          [this](const QString &text) { main_.setQuickViewFind(text); });
  connect(ListView1, &QWidget::customContextMenuRequested, this,
          [this](const QPoint &at) { contextMenu->popup(ListView1->viewport()->mapToGlobal(at)); });

  ShelverSettings &s = main_.settings;
  // A settings file brought from Windows names the list the Windows way.
  FileListPath = localListPath(s.text(file_list_line::Path).trimmed());
  if (FileListPath.isEmpty()) FileListPath = defaultFileListPath();
  txtFindString->setText(s.text(file_list_line::FindText));
  barStep = int(s.number(file_list_line::BarStep));
  QuickViewFrame->viewMode = s.number(file_list_line::QuickViewMode) == 2 ? 2 : 0;
  QuickViewFrame->setVisible(s.number(file_list_line::QuickViewShown) == 1);
  if (QuickViewFrame->isVisible()) QuickViewFrame->cmdTXFindString->setText(s.text(line::QuickViewFind));
  setWindowTitle(FileListPath);
  // The program's end asks here too: the preview's edited text and the
  // altered list are settled by this window's own close.
  setProperty(kAsksBeforeProgramEnds, true);
  // 8000 by 7000 twips at least; the stored place when there is one.
  setMinimumSize(twipsToPixels(8000), twipsToPixels(7000));
  const int w = twipsToPixels(int(s.number(file_list_line::Width)));
  const int h = twipsToPixels(int(s.number(file_list_line::Height)));
  resize(std::max(w, twipsToPixels(12000)), std::max(h, twipsToPixels(7000)));
  if (w > 0 && h > 0) {
    move(twipsToPixels(int(s.number(file_list_line::Left))), twipsToPixels(int(s.number(file_list_line::Top))));
    FitFormIntoWorkArea(&main_, this);
  }
}

frmMaintainFiles *frmMaintainFiles::showFrom(frmFileManager &main) {
  auto *w = main.findChild<frmMaintainFiles *>(QStringLiteral("frmMaintainFiles"), Qt::FindDirectChildrenOnly);
  if (!w) w = new frmMaintainFiles(main, &main);
  w->show();
  w->raise();
  w->activateWindow();
  return w;
}

void frmMaintainFiles::buildMenus() {
  auto *bar = new QMenuBar(this);
  layout()->setMenuBar(bar);
  const auto item = [this](QMenu *menu, const QString &caption, const QKeySequence &key, std::function<void()> run) {
    QAction *a = menu->addAction(caption);
    a->setShortcut(key);
    // Menu shortcuts act wherever the focus is in the window.
    a->setShortcutContext(Qt::WindowShortcut);
    connect(a, &QAction::triggered, this, std::move(run));
    return a;
  };
  using K = QKeySequence;
  QMenu *file = bar->addMenu(QStringLiteral("&File"));
  item(file, QStringLiteral("&Open list"), K(Qt::CTRL | Qt::Key_O), [this] { OpenList(); });
  item(file, QStringLiteral("&New list"), K(Qt::CTRL | Qt::Key_N), [this] { NewList(); });
  item(file, QStringLiteral("&Save list"), K(Qt::CTRL | Qt::Key_S), [this] { SaveList(); });
  item(file, QStringLiteral("File &info"), K(Qt::CTRL | Qt::Key_I), [this] { FileInfo(); });
  item(file, QStringLiteral("Se&ttings"), K(Qt::Key_F3), [this] { main_.ShowSettings(); });
  item(file, QStringLiteral("E&xit this level"), K(Qt::CTRL | Qt::Key_Q), [this] { close(); });
  QMenu *edit = bar->addMenu(QStringLiteral("&Edit"));
  item(edit, QStringLiteral("&Add items from clipboard"), K(Qt::Key_F12), [this] { AddItemsFromClipboard(); });
  item(edit, QStringLiteral("Enter &blank row"), K(Qt::CTRL | Qt::Key_B), [this] { EnterBlankRow(); });
  item(edit, QStringLiteral("&Edit row heading"), K(Qt::CTRL | Qt::Key_E), [this] { EditRowHeading(); });
  item(edit, QStringLiteral("Copy rows to clipboard"), K(Qt::CTRL | Qt::Key_F12), [this] { CopyRowsToClipboard(); });
  item(edit, QStringLiteral("Select &all rows"), K(Qt::CTRL | Qt::Key_A), [this] { SelectAllRows(); });
  item(edit, QStringLiteral("Deselect all &rows"), K(Qt::CTRL | Qt::Key_R), [this] { DeselectAllRows(); });
  item(edit, QStringLiteral("&Delete row(s) in list"), K(Qt::SHIFT | Qt::Key_Delete), [this] { DeleteRows(); });
  QMenu *view = bar->addMenu(QStringLiteral("&View"));
  item(view, QStringLiteral("&Find string in list"), K(Qt::CTRL | Qt::Key_F), [this] { FindStringInList(); });
  item(view, QStringLiteral("Show &QuickView box"), K(Qt::CTRL | Qt::SHIFT | Qt::Key_F7), [this] { ShowQuickView(); });
  item(view, QStringLiteral("&View current file"), K(Qt::Key_F5), [this] { ViewCurrentFile(); });
  item(view, QStringLiteral("&Internal viewer"), K(Qt::CTRL | Qt::Key_F5), [this] { InternalViewer(); });
  item(view, QStringLiteral("&Open file with ..."), K(Qt::ALT | Qt::Key_Backspace), [this] { OpenFileWith(); });
  item(view, QStringLiteral("&Dockstrip width    ( Alt-Shift-F7 )"), {}, [this] { ToggleDockstripWidth(1); });

  contextMenu = new QMenu(this);
  const auto pop = [this](const QString &caption, std::function<void()> run) {
    connect(contextMenu->addAction(caption), &QAction::triggered, this, std::move(run));
  };
  pop(QStringLiteral("&View current file"), [this] { ViewCurrentFile(); });
  pop(QStringLiteral("&Open file with ..."), [this] { OpenFileWith(); });
  contextMenu->addSeparator();
  pop(QStringLiteral("&Add from clipboard"), [this] { AddItemsFromClipboard(); });
  pop(QStringLiteral("Enter& blank row"), [this] { EnterBlankRow(); });
  pop(QStringLiteral("&Edit row heading"), [this] { EditRowHeading(); });
  contextMenu->addSeparator();
  pop(QStringLiteral("Select &all rows"), [this] { SelectAllRows(); });
  pop(QStringLiteral("Deselect all &rows"), [this] { DeselectAllRows(); });
  pop(QStringLiteral("&Delete row(s) in list"), [this] { DeleteRows(); });
  contextMenu->addSeparator();
  pop(QStringLiteral("Clip selected rows"), [this] { CopyRowsToClipboard(); });
  contextMenu->addSeparator();
  pop(QStringLiteral("&Open list"), [this] { OpenList(); });
  pop(QStringLiteral("&Save list"), [this] { SaveList(); });
  pop(QStringLiteral("&New list"), [this] { NewList(); });
}

void frmMaintainFiles::buildListBar() {
  const struct {
    const char *caption;
    QStyle::StandardPixmap icon;
  } rows[] = {{"Open list", QStyle::SP_DialogOpenButton},   {"New list", QStyle::SP_FileIcon},
              {"Save list", QStyle::SP_DialogSaveButton},   {"List info", QStyle::SP_FileDialogInfoView},
              {"Quick view", QStyle::SP_ComputerIcon},      {"Auto view", QStyle::SP_FileDialogContentsView},
              {"Open with...", QStyle::SP_DirOpenIcon},     {"Add files", QStyle::SP_FileDialogNewFolder},
              {"Small Explorer", QStyle::SP_DirIcon},       {"Windows Explorer", QStyle::SP_DirHomeIcon},
              {"Your Browser", QStyle::SP_DriveNetIcon},    {"Desktop", QStyle::SP_DesktopIcon},
              {"Exit", QStyle::SP_DialogCloseButton}};
  iGridListBar->clear();
  iGridListBar->setViewMode(QListView::IconMode);
  iGridListBar->setFlow(QListView::TopToBottom);
  iGridListBar->setWrapping(false);
  iGridListBar->setMovement(QListView::Static);
  iGridListBar->setIconSize(QSize(24, 24));
  iGridListBar->setGridSize(QSize(140, 52));
  for (const auto &r : rows) new QListWidgetItem(style()->standardIcon(r.icon), QString::fromLatin1(r.caption), iGridListBar);
  iGridListBar->setFixedWidth(146 + iGridListBar->frameWidth() * 2 + 18);
  iGridListBar->installEventFilter(this);
  connect(iGridListBar, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem *item) { RunListBarCommand(iGridListBar->row(item) + 1); });
}

int frmMaintainFiles::currentRow() const {
  QTreeWidgetItem *item = ListView1->currentItem();
  return item ? ListView1->indexOfTopLevelItem(item) : -1;
}

void frmMaintainFiles::setCurrentRow(int row) {
  if (row < 0 || row >= ListView1->topLevelItemCount()) return;
  ListView1->setCurrentItem(ListView1->topLevelItem(row));
  ListView1->scrollToItem(ListView1->currentItem());
}

void frmMaintainFiles::setTicked(int row, bool on) {
  if (row < 0 || row >= rows_.size()) return;
  ListView1->topLevelItem(row)->setCheckState(0, on ? Qt::Checked : Qt::Unchecked);
}

void frmMaintainFiles::refresh() {
  const int current = currentRow();
  filling_ = true;
  ListView1->clear();
  QList<QTreeWidgetItem *> items;
  items.reserve(rows_.size());
  for (const FileListRow &r : rows_) {
    auto *item = new QTreeWidgetItem({r.name, r.folder, r.size, r.type, r.date});
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(0, r.ticked ? Qt::Checked : Qt::Unchecked);
    if (r.icon == FileListRow::Icon::Present) item->setIcon(0, style()->standardIcon(QStyle::SP_FileIcon));
    if (r.icon == FileListRow::Icon::Missing) item->setIcon(0, style()->standardIcon(QStyle::SP_MessageBoxWarning));
    items << item;
  }
  ListView1->addTopLevelItems(items);
  // The highlighted rows by their numbers, runs of them at once: an item
  // selected by itself looks for its own place in the list, which took
  // seconds in a long one.
  QItemSelection highlighted;
  QAbstractItemModel *model = ListView1->model();
  for (int i = 0; i < items.size(); ++i) {
    if (!rows_[i].highlighted) continue;
    int last = i;
    while (last + 1 < items.size() && rows_[last + 1].highlighted) ++last;
    highlighted.select(model->index(i, 0), model->index(last, model->columnCount() - 1));
    i = last;
  }
  if (!highlighted.isEmpty()) ListView1->selectionModel()->select(highlighted, QItemSelectionModel::Select);
  filling_ = false;
  if (current >= 0) setCurrentRow(std::min(current, int(rows_.size()) - 1));
  setColumnWidths();
}

void frmMaintainFiles::setColumnWidths() {
  // 41, 27, 8, 10 and 13 per cent of the list, whatever its width now; a
  // heading cut short takes what it needs from the names' column.
  const int width = ListView1->viewport()->width();
  const int percent[] = {41, 27, 8, 10, 13};
  int widths[5];
  int extra = 0;
  for (int c = 0; c < 5; ++c) {
    widths[c] = width * percent[c] / 100;
    const int heading = ListView1->header()->sectionSizeHint(c);
    if (c > 0 && widths[c] < heading) {
      extra += heading - widths[c];
      widths[c] = heading;
    }
  }
  widths[0] = std::max(widths[0] - extra, ListView1->header()->sectionSizeHint(0));
  for (int c = 0; c < 5; ++c) ListView1->setColumnWidth(c, widths[c]);
}

void frmMaintainFiles::setRows(const QList<FileListRow> &rows, int current) {
  rows_ = rows;
  ListView1->clear();
  refresh();
  setCurrentRow(current);
}

void frmMaintainFiles::touch() { Modified = 1; }

void frmMaintainFiles::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  if (!firstActivation_) return;
  firstActivation_ = false;
  // Once the window is on the screen: a box the reading shows stands
  // over it, not in place of it.
  QTimer::singleShot(0, this, [this] {
    ReadMaintainFilesList(0);
    ToggleDockstripWidth(0);
    if (!rows_.isEmpty()) RowClick();
    // A box the reading showed hands the activation back to the window
    // it stood over, the main window: the keys typed next are this list's.
    activateWindow();
    ListView1->setFocus();
  });
}

bool frmMaintainFiles::ReadMaintainFilesList(int andNotify) {
  if (const QString tooLarge = tooLargeListReason(FileListPath, QStringLiteral("a list of files")); !tooLarge.isEmpty()) {
    // Nothing of it is read, and it is never written over unasked.
    withholdListFile(FileListPath);
    msgBox(tooLarge, mb::OkOnly | mb::Exclamation);
    return false;
  }
  QByteArray bytes;
  QString error;
  const ListFileStatus status = readListFileBytes(FileListPath, &bytes, &error);
  if (status == ListFileStatus::Missing) {
    ShowCannotLocate(FileListPath);
    return false;
  }
  if (status == ListFileStatus::ReadError) {
    // A list the window could not read is not replaced by the rows it shows.
    withholdListFile(FileListPath);
    if (andNotify == 1) msgBox(QStringLiteral("Can't open file: ") + FileListPath, mb::OkOnly);
    return false;
  }
  const FileListRead read = parseFileList(bytes);
  if (!read.problem.isEmpty()) {
    // Nothing of it is shown, and it is never written over unasked.
    withholdListFile(FileListPath);
    msgBox(read.problem + kCrLf + kCrLf + FileListPath, mb::OkOnly | mb::Exclamation);
    return false;
  }
  const int stored = int(main_.settings.number(file_list_line::CurrentRow));
  setRows(read.rows, stored >= 1 && stored <= read.rows.size() ? stored - 1 : 0);
  closingComments_ = read.closingComments;
  Modified = 0;
  listFromItsFile_ = true;
  setWindowTitle(FileListPath);
  return true;
}

bool frmMaintainFiles::WriteMaintainFilesList(int fullInfo) {
  if (rows_.isEmpty()) return true;
  const QString problem = fileListRowsProblem(rows_, fullInfo == 1);
  if (!problem.isEmpty()) {
    msgBox(problem + kCrLf + kCrLf + QStringLiteral("The list is not saved."), mb::OkOnly | mb::Exclamation);
    return false;
  }
  // A new list carries the default name; a list kept under that name is
  // not replaced unasked.  Asked only of rows that can be written.
  if (!listFromItsFile_ && !MayReplaceUnreadFile(FileListPath, QStringLiteral("this list"))) return false;
  QString error;
  if (!writeListFile(FileListPath, fullInfo == 1 ? fullFormLines(rows_, closingComments_)
                                                   : pathFormLines(rows_, closingComments_), &error)) {
    ReportFailedSave(FileListPath, error);
    return false;
  }
  listFromItsFile_ = true;
  Modified = 0;
  setWindowTitle(FileListPath);
  return true;
}

bool frmMaintainFiles::askToDropChanges() {
  if (Modified != 1) return true;
  return msgBox(QStringLiteral("List has been altered. Continue without saving?."),
                mb::YesNo | mb::Question | mb::DefaultButton2) == mb::Yes;
}

void frmMaintainFiles::OpenList() {
  const QString saved = QDir::currentPath();
  const QString chosen = pickShelverFile(main_, QStringLiteral("Get list of files"), kListPattern, FileListPath, false);
  QDir::setCurrent(saved);
  if (chosen.isEmpty()) return;
  // Changed rows are not given up unasked.
  if (!askToDropChanges()) return;
  const QString previous = FileListPath;
  FileListPath = chosen;
  if (!ReadMaintainFilesList(1)) FileListPath = previous;
}

void frmMaintainFiles::NewList() {
  const int answer = Modified == 1 ? msgBox(QStringLiteral("List has been altered. Continue without saving?."),
                                            mb::YesNo | mb::Question | mb::DefaultButton2)
                                   : msgBox(QStringLiteral("Start new list?"), mb::YesNo | mb::Question);
  if (answer != mb::Yes) return;
  setRows({}, -1);
  closingComments_.clear();
  FileListPath = defaultFileListPath();
  listFromItsFile_ = false;
  setWindowTitle(FileListPath);
  Modified = 0;
}

void frmMaintainFiles::SaveList() {
  // No rows write nothing and keep the old file: that is not a saved list.
  if (rows_.isEmpty()) {
    msgBox(QStringLiteral("The list is empty: there is nothing to save."), mb::OkOnly | mb::Information);
    return;
  }
  const QString saved = QDir::currentPath();
  const QString chosen = pickShelverFile(main_, QStringLiteral("Save list to disk"), kListPattern, FileListPath, true);
  if (chosen.isEmpty()) {
    QDir::setCurrent(saved);
    return;
  }
  const int answer = msgBox(QStringLiteral("Save full information on each file?") + kCrLf + kCrLf +
                                QStringLiteral("NO = only Path+FileName"),
                            mb::YesNoCancel | mb::Question);
  if (answer == mb::Cancel) {
    QDir::setCurrent(saved);
    return;
  }
  const QString previous = FileListPath;
  const bool previousFromFile = listFromItsFile_;
  FileListPath = chosen;
  // The user named this file for the list.
  listFromItsFile_ = true;
  const bool written = WriteMaintainFilesList(answer == mb::Yes ? 1 : 0);
  QDir::setCurrent(saved);
  if (!written) {
    // A list that was not written is not the window's list.
    FileListPath = previous;
    listFromItsFile_ = previousFromFile;
    return;
  }
  msgBox(QStringLiteral("List saved to this:") + kCrLf + kCrLf + QStringLiteral("File:    ") + nameOf(chosen) + kCrLf +
             QStringLiteral("Path:  ") + folderOf(chosen),
         mb::OkOnly | mb::Information);
}

void frmMaintainFiles::FileInfo() { ShowFileInformation(FileListPath, this); }

void frmMaintainFiles::AddItemsFromClipboard() {
  const std::optional<QString> text = frmMaintainFilesClip::retrieve(this);
  if (!text) return;
  for (FileListRow &r : rows_) r.highlighted = false;
  for (const QString &entry : clipboardEntries(*text)) {
    FileListRow row = rowForClipboardEntry(entry);
    row.highlighted = true;
    rows_.append(row);
  }
  touch();
  refresh();
}

void frmMaintainFiles::EnterBlankRow() {
  rows_.append(FileListRow{});
  touch();
  refresh();
}

void frmMaintainFiles::EditRowHeading() {
  const int row = currentRow();
  if (row < 0) return;
  const std::optional<QString> text = frmEditNode::edit(rows_[row].name, this, QStringLiteral("Edit item content"));
  if (!text) return;
  FileListRow &r = rows_[row];
  if (r.deleted) {
    // A deleted row is left out when the list is written: the heading
    // typed over it would go with it unseen.  It stands as a heading row.
    FileListRow heading;
    heading.comments = r.comments;
    r = heading;
  }
  r.name = *text;
  touch();
  refresh();
}

void frmMaintainFiles::CopyRowsToClipboard() {
  const QString text = tickedRowsText(rows_);
  QApplication::clipboard()->clear();
  QApplication::clipboard()->setText(text);
  msgBox(QStringLiteral("[ %1 ] files copied to Windows clipboard.").arg(tickedCount(rows_)), mb::OkOnly | mb::Information);
}

void frmMaintainFiles::SelectAllRows() {
  for (FileListRow &r : rows_) r.ticked = true;
  refresh();
}

void frmMaintainFiles::DeselectAllRows() {
  const int n = tickedCount(rows_);
  if (msgBox(QStringLiteral("Deselect [ %1 ] files?").arg(n), mb::YesNo | mb::Question) != mb::Yes) return;
  for (FileListRow &r : rows_) r.ticked = false;
  refresh();
}

void frmMaintainFiles::DeleteRows() {
  if (rows_.isEmpty()) return;
  const int n = tickedCount(rows_);
  if (n == 0) return WarnNoItemsSelected();
  if (msgBox(QStringLiteral("Delete %1 items from list ? ").arg(n), mb::YesNo | mb::Question | mb::DefaultButton2) != mb::Yes)
    return;
  markTickedDeleted(rows_);
  touch();
  refresh();
}

void frmMaintainFiles::FindStringInList() {
  const QString find = txtFindString->text();
  if (find.isEmpty()) {
    msgBox(QStringLiteral("No search string entered."), mb::OkOnly | mb::Information);
    return;
  }
  for (int i = currentRow() + 1; i < rows_.size(); ++i) {
    if (rows_[i].name.contains(find, Qt::CaseInsensitive)) {
      setCurrentRow(i);
      RowClick();
      return;
    }
  }
  msgBox(QStringLiteral("No (further) find for:") + kCrLf + kCrLf + u'"' + find + u'"', mb::OkOnly | mb::Information);
}

void frmMaintainFiles::RowClick() {
  const int row = currentRow();
  if (row < 0) return;
  const FileListRow &r = rows_[row];
  CurrentFilePath = r.localPath();
  const QFileInfo info(CurrentFilePath);
  txtFileInfo->setPlainText(QStringLiteral(" File: \t") + r.name + QStringLiteral("    [ ") +
                            formatCount(double(info.size()), QStringLiteral("###,###,###")) + QStringLiteral(" bytes; ") +
                            formatDateTime(info.lastModified(), QStringLiteral("dd mmm yyyy, hh:mm")) + QStringLiteral(" ]") +
                            kCrLf + QStringLiteral(" Folder:\t") + folderOf(CurrentFilePath));
  ShowCurrentTextFile();
  ListView1->setFocus();
}

void frmMaintainFiles::ShowCurrentTextFile() {
  if (!QuickViewFrame->isVisible()) return;
  const int row = currentRow();
  if (row >= 0 && !rows_[row].name.isEmpty()) {
    const QString shown = rows_[row].localPath();
    // Yes saves the text (under a new name) and stays with it; a save that
    // fails keeps the text marked as changed.
    if (QuickViewFrame->savedAsBeforeMovingOn()) return;
    const FileListRow &r = rows_[row];
    if (r.deleted || r.folder.isEmpty() || !QFileInfo(shown).isFile())
      QuickViewFrame->showNotice(QStringLiteral("Unknown file type or folder"), r.deleted ? QString() : r.name);
    else
      QuickViewFrame->showFile(shown);
    QuickViewFrame->setChanged(false);
  }
  // A blank row leaves the box as it was, an edited text still marked.
  ListView1->setFocus();
}

void frmMaintainFiles::ShowQuickView() {
  ShelverSettings &s = main_.settings;
  if (QuickViewFrame->isVisible()) {
    if (QuickViewFrame->savedAsBeforeMovingOn()) return;
    s.set(file_list_line::QuickViewSplit, splitter->sizes().value(0));
    s.set(file_list_line::QuickViewShown, 0);
    QuickViewFrame->hide();
  } else {
    s.set(file_list_line::QuickViewShown, 1);
    QuickViewFrame->show();
    QuickViewFrame->cmdTXFindString->setText(s.text(line::QuickViewFind));
    const int split = int(s.number(file_list_line::QuickViewSplit));
    if (split > 0 && split < splitter->width()) splitter->setSizes({split, splitter->width() - split});
  }
  setColumnWidths();
  ShowCurrentTextFile();
}

void frmMaintainFiles::ViewCurrentFile() {
  const int row = currentRow();
  if (row < 0) return;
  const FileListRow &r = rows_[row];
  if (r.deleted || r.folder.isEmpty() || !QFileInfo(r.localFolder()).isDir()) return;
  FileOps *ops = dispatchContext().ops;
  if (!ops) return;
  ops->FileOpName = r.localPath();
  ops->FileOpFolder = r.localFolder();
  LoadFileByType(0, 0, 0);
}

void frmMaintainFiles::InternalViewer() {
  const int row = currentRow();
  if (row < 0 || InternalEditorLoaded()) return;
  FileOps *ops = dispatchContext().ops;
  if (!ops) return;
  ops->FileOpName = rows_[row].localPath();
  ops->FileOpFolder = rows_[row].localFolder();
  OpenInInternalEditor();
}

void frmMaintainFiles::OpenFileWith() {
  const int row = currentRow();
  if (row < 0) return;
  const QString saved = QDir::currentPath();
  const QString path = rows_[row].localPath();
  if (OpenFileWithChosenProgram(path)) main_.recentFiles.add(path);
  QDir::setCurrent(saved);
}

void frmMaintainFiles::MoveRow(int by) {
  const int row = currentRow();
  if (!moveRow(rows_, row, by)) return;
  touch();
  refresh();
  setCurrentRow(row + by);
}

void frmMaintainFiles::ToggleDockstripWidth(int changeValue) {
  if (changeValue == 1) barStep = (barStep + 1) % 8;
  // Steps 1 to 7: 2000 to 2900 twips; step 0 the column's own width.
  const int width = barStep == 0 ? 146 + 18 : twipsToPixels(2000 + 150 * (barStep - 1));
  iGridListBar->setFixedWidth(width);
  iGridListBar->setGridSize(QSize(width - 18, 52));
  lblListBar->setFixedWidth(width);
  ListView1->setFocus();
}

void frmMaintainFiles::CycleFocus() {
  switch (focusState_) {
    case 0:
      ListView1->setFocus();
      focusState_ = 1;
      break;
    case 1:
      if (QuickViewFrame->isVisible()) QuickViewFrame->TXTextControl1->setFocus();
      focusState_ = 2;
      break;
    default:
      if (iGridListBar->isVisible()) {
        iGridListBar->setCurrentRow(std::max(0, iGridListBar->currentRow()));
        iGridListBar->setFocus();
      }
      focusState_ = 0;
      break;
  }
}

void frmMaintainFiles::CentreOnMain() {
  if (isMaximized()) showNormal();
  resize(main_.width() * 95 / 100, main_.height() * 95 / 100);
  CentreFormOnMain(this, 0);
}

void frmMaintainFiles::RunListBarCommand(int row) {
  const int current = currentRow();
  const QString folder = current >= 0 ? rows_[current].localFolder() : QString();
  switch (row) {
    case 1: return OpenList();
    case 2: return NewList();
    case 3: return SaveList();
    case 4: return FileInfo();
    case 5: return ShowQuickView();
    case 6: return ViewCurrentFile();
    case 7: return OpenFileWith();
    case 8: return AddItemsFromClipboard();
    case 9: RunSmallExplorerOnFolder(folder); return;
    case 10: ExploreFolder(folder, this); return;
    case 11: RunBrowser(QString()); return;
    case 12: ToggleDesktop(); return;
    case 13: close(); return;
    default: return;
  }
}

bool frmMaintainFiles::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::Resize && watched == ListView1->viewport()) {
    setColumnWidths();
    return false;
  }
  if (event->type() == QEvent::KeyRelease && watched == ListView1) {
    switch (static_cast<QKeyEvent *>(event)->key()) {
      case Qt::Key_Up: case Qt::Key_Down: case Qt::Key_PageUp: case Qt::Key_PageDown: case Qt::Key_Home: case Qt::Key_End:
        RowClick();
        break;
      default:
        break;
    }
    return false;
  }
  if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  auto *key = static_cast<QKeyEvent *>(event);
  const Qt::KeyboardModifiers mods = key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  const int k = key->key();
  const auto is = [&](Qt::KeyboardModifiers m, int code) { return mods == m && k == code; };
  if ((is(Qt::ControlModifier | Qt::AltModifier, Qt::Key_S) || is(Qt::AltModifier, Qt::Key_X))) {
    CycleFocus();
    return true;
  }
  if (watched == QuickViewFrame->TXTextControl1 || QuickViewFrame->TXTextControl1->isAncestorOf(qobject_cast<QWidget *>(watched)))
    return previewTextKey(*key);
  if (watched == iGridListBar) {
    if ((k == Qt::Key_Space || k == Qt::Key_Return || k == Qt::Key_Enter) && mods == Qt::NoModifier) {
      RunListBarCommand(iGridListBar->currentRow() + 1);
      return true;
    }
    if (is(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_F1)) {
      const int row = currentRow();
      RunSmallExplorerOnFolder(row >= 0 ? rows_[row].localFolder() : QString());
      return true;
    }
    return false;
  }
  if (watched != ListView1) return false;
  if ((k == Qt::Key_Return || k == Qt::Key_Enter) && mods == Qt::NoModifier) return ViewCurrentFile(), true;
  if ((k == Qt::Key_Return || k == Qt::Key_Enter) && mods == Qt::ControlModifier) return InternalViewer(), true;
  if (k == Qt::Key_Delete) return DeleteRows(), true;
  if (is(Qt::ControlModifier, Qt::Key_V)) return AddItemsFromClipboard(), true;
  if (is(Qt::ControlModifier, Qt::Key_D)) return MoveRow(1), true;
  if (is(Qt::ControlModifier, Qt::Key_U)) return MoveRow(-1), true;
  if (is(Qt::ControlModifier, Qt::Key_F2)) return CentreOnMain(), true;
  if (is(Qt::AltModifier | Qt::ShiftModifier, Qt::Key_F7)) return ToggleDockstripWidth(1), true;
  if (is(Qt::ControlModifier, Qt::Key_F1)) {
    const int row = currentRow();
    RunSmallExplorerOnFolder(row >= 0 ? rows_[row].localFolder() : QString());
    return true;
  }
  return false;
}

bool frmMaintainFiles::previewTextKey(const QKeyEvent &key) {
  const Qt::KeyboardModifiers mods = key.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  const int k = key.key();
  const auto is = [&](Qt::KeyboardModifiers m, int code) { return mods == m && k == code; };
  TextControl &text = *QuickViewFrame->TXTextControl1;
  if (is(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Return) || is(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Enter)) {
    text.setSelText(QStringLiteral("\r\n") + main_.settings.text(line::ReturnString) + QStringLiteral("\r\n"));
    return true;
  }
  if (is(Qt::NoModifier, Qt::Key_F1)) return main_.HelpKey(false), true;
  if (is(Qt::AltModifier, Qt::Key_F1)) return main_.HelpKey(true), true;
  if (is(Qt::ControlModifier, Qt::Key_F1) || is(Qt::ShiftModifier, Qt::Key_F1)) return main_.ShowHelpText(), true;
  if (is(Qt::ShiftModifier, Qt::Key_F11)) return Host::current().showClock(), true;
  if (is(Qt::ControlModifier, Qt::Key_W)) return Host::current().showWebsiteList(), true;
  if (is(Qt::AltModifier, Qt::Key_F10)) return main_.ShowCustomPrograms(), true;
  if (is(Qt::AltModifier, Qt::Key_B)) return OpenInternetBrowser(), true;
  // Any file through the tree file picker, modally, as the main window's box has it.
  if (is(Qt::AltModifier, Qt::Key_L)) return BrowseFilesFromTree(main_, 1, QString()), true;
  if (is(Qt::ControlModifier | Qt::AltModifier, Qt::Key_D)) return ToggleDesktop(), true;
  if (is(Qt::ControlModifier | Qt::AltModifier, Qt::Key_X)) {
    const int row = currentRow();
    ExploreFolder(row >= 0 ? rows_[row].localFolder() : QString(), this);
    return true;
  }
  if (is(Qt::ControlModifier | Qt::AltModifier, Qt::Key_F5)) return OpenWebmail(), true;
  if (is(Qt::AltModifier | Qt::ShiftModifier, Qt::Key_G)) return main_.RestoreMainWindowRect(), true;
  if (is(Qt::ControlModifier, Qt::Key_F3)) {
    text.setControlChars(!text.controlChars());
    return true;
  }
  return false;
}

void frmMaintainFiles::storePlace() {
  ShelverSettings &s = main_.settings;
  s.set(file_list_line::Path, FileListPath);
  s.set(file_list_line::CurrentRow, currentRow() + 1);
  s.set(file_list_line::Left, pixelsToTwips(x()));
  s.set(file_list_line::Top, pixelsToTwips(y()));
  s.set(file_list_line::Height, pixelsToTwips(height()));
  s.set(file_list_line::Width, pixelsToTwips(width()));
  s.set(file_list_line::BarStep, barStep);
  s.set(file_list_line::QuickViewShown, QuickViewFrame->isVisible() ? 1 : 0);
  s.set(file_list_line::QuickViewMode, QuickViewFrame->viewMode == 0 ? 0 : 2);
  if (QuickViewFrame->isVisible()) {
    s.set(file_list_line::QuickViewSplit, splitter->sizes().value(0));
    main_.setQuickViewFind(QuickViewFrame->cmdTXFindString->text());
  }
  s.set(file_list_line::FindText, txtFindString->text());
}

void frmMaintainFiles::keyPressEvent(QKeyEvent *event) {
  // Escape is no command of this window: a stray one, after a message box
  // say, must not close it.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) return event->accept();
  QDialog::keyPressEvent(event);
}

void frmMaintainFiles::closeEvent(QCloseEvent *event) {
  // An edited text in the box is not lost with the window.
  if (QuickViewFrame->isVisible() && !QuickViewFrame->settleChange()) {
    event->ignore();
    return;
  }
  if (Modified == 1 && !WriteMaintainFilesList(1) &&
      msgBox(QStringLiteral("The list was not saved. Close the window all the same?"),
             mb::YesNo | mb::Question | mb::DefaultButton2) != mb::Yes) {
    event->ignore();
    return;
  }
  storePlace();
  QDialog::closeEvent(event);
}

}  // namespace vh::shelver
