#include "common/file_dialogs/topical_list_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QSplitter>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/dispatcher.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/window_placement.h"
#include "common/file_dialogs/edit_node_window.h"
#include "common/file_dialogs/file_information_window.h"
#include "common/file_dialogs/list_file_chooser.h"
#include "common/platform/documents/text_document_io.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/suite_paths.h"
#include "common/platform/system/units.h"
#include "common/platform/system/vb_format.h"
#include "common/platform/widgets/text_control.h"

namespace vh {
namespace {

const QString kListPathRole = QStringLiteral("TopicalList.Path");
const QString kPlaceRole = QStringLiteral("TopicalList");
const QString kNameOnlyRole = QStringLiteral("TopicalList.NameOnly");
const QString kFontNameRole = QStringLiteral("TopicalList.FontName");
const QString kFontSizeRole = QStringLiteral("TopicalList.FontSize");
const QString kMaximisedRole = QStringLiteral("TopicalList.Maximised");
const QString kColumnRoles[4] = {QStringLiteral("TopicalList.Column1"), QStringLiteral("TopicalList.Column2"),
                                 QStringLiteral("TopicalList.Column3"), QStringLiteral("TopicalList.Column4")};
const QString kSelectedValue = QStringLiteral("TopicalSelected");
inline constexpr int kTopicalMinWidth = 10308, kTopicalMinHeight = 4000;

// The list's pictures by number: the desktop theme's where it has them.
QIcon topicalPicture(const QWidget *w, int number) {
  const auto themed = [w](const char *name, QStyle::StandardPixmap fallback) {
    return QIcon::fromTheme(QLatin1String(name), w->style()->standardIcon(fallback));
  };
  switch (number) {
    case 2: return w->style()->standardIcon(QStyle::SP_ArrowRight);
    case 3: return w->style()->standardIcon(QStyle::SP_DirIcon);
    case 12: return w->style()->standardIcon(QStyle::SP_MessageBoxWarning);
    case 5:
    case 6:
    case 24: return themed("x-office-document", QStyle::SP_FileIcon);
    case 7: return themed("x-office-presentation", QStyle::SP_FileIcon);
    case 8: return themed("x-office-spreadsheet", QStyle::SP_FileIcon);
    case 9: return themed("text-html", QStyle::SP_FileIcon);
    case 11: return themed("application-pdf", QStyle::SP_FileIcon);
    case 14: return themed("audio-x-generic", QStyle::SP_MediaVolume);
    case 15: return themed("image-x-generic", QStyle::SP_FileIcon);
    case 16: return themed("video-x-generic", QStyle::SP_MediaPlay);
    case 23:
    case 25: return themed("x-office-database", QStyle::SP_FileIcon);
    case 26: return themed("application-x-executable", QStyle::SP_ComputerIcon);
    case 27: return themed("emblem-symbolic-link", QStyle::SP_FileLinkIcon);
    case 4:
    case 10:
    case 13:
    case 17:
    case 18:
    case 19:
    case 20:
    case 21:
    case 22: return themed("text-x-generic", QStyle::SP_FileIcon);
    default: return w->style()->standardIcon(QStyle::SP_FileIcon);
  }
}

// "Copy file reference(s) as ..." : Yes gives folder + name.
std::optional<bool> askPathFirst() {
  const int answer = msgBox(QStringLiteral("Copy file reference(s) as \"Path\" + \"File\" ?\t\r\n\r\nOtherwise reverse order is used."),
                            mb::YesNo | mb::Question);
  return answer == mb::Yes;
}

}  // namespace

frmTopicalList::frmTopicalList(QWidget *parent) : QDialog(parent) {
  Host &host = Host::current();
  setObjectName(QStringLiteral("frmTopicalList"));
  menuBar = new QMenuBar(this);
  ApplyMenuFont(menuBar);
  const auto add = [this](QMenu *menu, const QString &caption, const QKeySequence &key, void (frmTopicalList::*slot)()) {
    QAction *a = menu->addAction(caption);
    if (!key.isEmpty()) a->setShortcut(key);
    connect(a, &QAction::triggered, this, slot);
    return a;
  };
  const auto unavailable = [this](QMenu *menu, const QString &caption, const QKeySequence &key) {
    QAction *a = menu->addAction(caption);
    if (!key.isEmpty()) a->setShortcut(key);
    connect(a, &QAction::triggered, this, [] { Host::current().showOptionUnavailable(); });
    return a;
  };
  QMenu *file = menuBar->addMenu(QStringLiteral("&File"));
  mnuGetList = add(file, QStringLiteral("&Get list file"), QKeySequence(Qt::CTRL | Qt::Key_O), &frmTopicalList::GetListFile);
  mnuSaveList = add(file, QStringLiteral("&Save list file"), QKeySequence(Qt::CTRL | Qt::Key_S), &frmTopicalList::SaveListFileAs);
  file->addSeparator();
  add(file, QStringLiteral("&Info on current file"), QKeySequence(Qt::CTRL | Qt::Key_I), &frmTopicalList::InfoOnCurrentFile);
  mnuDirectoryLister = file->addAction(QStringLiteral("&Directory lister"));
  mnuDirectoryLister->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F2));
  connect(mnuDirectoryLister, &QAction::triggered, this, [] {
    const QString kept = QDir::currentPath();
    Host::current().showDirectoryLister(QString());
    QDir::setCurrent(kept);
  });
  QAction *findFile = file->addAction(QStringLiteral("&Find file on disk"));
  findFile->setShortcut(QKeySequence(Qt::Key_F4));
  connect(findFile, &QAction::triggered, this, [this] { RunListBarCommand(8); });
  mnuRecycleBin = file->addAction(QStringLiteral("Recycle &Bin"));
  mnuRecycleBin->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Y));
  connect(mnuRecycleBin, &QAction::triggered, this, [this] { ShowRecycleBin(this); });
  file->addSeparator();
  mnuExitWithoutSaving = add(file, QStringLiteral("Exit &without saving contents"),
                             QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F4), &frmTopicalList::ExitWithoutSaving);
  mnuExit = file->addAction(QStringLiteral("E&xit"));
  connect(mnuExit, &QAction::triggered, this, &QDialog::reject);

  QMenu *edit = menuBar->addMenu(QStringLiteral("&Edit"));
  mnuInternalEdit = add(edit, QStringLiteral("&Internal edit"), QKeySequence(Qt::Key_F5), &frmTopicalList::InternalEdit);
  mnuExternalEdit = add(edit, QStringLiteral("&External edit"), QKeySequence(Qt::CTRL | Qt::Key_F5), &frmTopicalList::ExternalEdit);
  mnuViewFile = add(edit, QStringLiteral("&View file before loading"), QKeySequence(Qt::CTRL | Qt::Key_F8), &frmTopicalList::ViewFile);
  edit->addSeparator();
  add(edit, QStringLiteral("Edit &grid entry"), QKeySequence(Qt::Key_F2), &frmTopicalList::EditEntry);
  mnuNewEntry = add(edit, QStringLiteral("&New entry"), QKeySequence(Qt::CTRL | Qt::Key_N), &frmTopicalList::NewEntry);
  mnuDuplicate = add(edit, QStringLiteral("D&uplicate entry"), QKeySequence(Qt::CTRL | Qt::Key_Insert), &frmTopicalList::DuplicateEntry);
  edit->addSeparator();
  mnuClipOne = add(edit, QStringLiteral("Item to clip&board"), QKeySequence(Qt::CTRL | Qt::Key_B), &frmTopicalList::ItemToClipboard);
  mnuClipAll = add(edit, QStringLiteral("&List to clipboard"), QKeySequence(Qt::CTRL | Qt::Key_L), &frmTopicalList::ListToClipboard);
  edit->addSeparator();
  mnuRemove = add(edit, QStringLiteral("&Remove item"), QKeySequence(Qt::CTRL | Qt::Key_R), &frmTopicalList::RemoveSelectedEntry);
  mnuRemoveAll = add(edit, QStringLiteral("Remove &all"), QKeySequence(), &frmTopicalList::RemoveAll);

  QMenu *view = menuBar->addMenu(QStringLiteral("&View"));
  unavailable(view, QStringLiteral("Show file pre&view"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F5));
  mnuToggleNote = add(view, QStringLiteral("To&ggle list view / text note"), QKeySequence(Qt::CTRL | Qt::Key_G),
                      &frmTopicalList::ToggleListAndNote);
  mnuFontSize = add(view, QStringLiteral("&Font name and size"), QKeySequence(), &frmTopicalList::FontNameAndSize);
  unavailable(view, QStringLiteral("&Button colour"), QKeySequence());
  unavailable(view, QStringLiteral("Grid colo&ur"), QKeySequence());
  mnuSeparator = add(view, QStringLiteral("Separat&or"), QKeySequence(), &frmTopicalList::AppendSeparator);
  mnuToggleFileFolder = add(view, QStringLiteral("Toggle file/folder"), QKeySequence(Qt::CTRL | Qt::Key_F7),
                            &frmTopicalList::ToggleFileFolder);
  unavailable(view, QStringLiteral("R&eset division of screen"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F7));
  QAction *centre = view->addAction(QStringLiteral("Centre scree&n"));
  centre->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F2));
  connect(centre, &QAction::triggered, this, [this] { CentreFormOnMain(this, 1); });
  // The program's own windows; a program without one says so.
  const auto hostWindow = [this](QMenu *menu, const QString &caption, const QKeySequence &key, void (Host::*show)()) {
    QAction *a = menu->addAction(caption);
    if (!key.isEmpty()) a->setShortcut(key);
    connect(a, &QAction::triggered, this, [show] { (Host::current().*show)(); });
  };
  hostWindow(view, QStringLiteral("&Wallpaper"), QKeySequence(Qt::Key_F7), &Host::showWallpaper);
  hostWindow(view, QStringLiteral("&Time and date"), QKeySequence(Qt::Key_F11), &Host::showClock);
  hostWindow(view, QStringLiteral("Show &calendar"), QKeySequence(Qt::SHIFT | Qt::Key_F11), &Host::showDateFormatChooser);
  hostWindow(view, QStringLiteral("&Websites with custom browser"), QKeySequence(Qt::CTRL | Qt::Key_W),
             &Host::showWebsiteList);
  QAction *left = view->addAction(QStringLiteral("Move to &left    ( Ctrl-Alt-L )"));
  connect(left, &QAction::triggered, this, [this] {
    if (QWidget *main = Host::current().mainWindow()) DockFormLeftOfMain(main, this, 1);
  });
  QAction *right = view->addAction(QStringLiteral("Move to &right    ( Ctrl-Alt-R )"));
  connect(right, &QAction::triggered, this, [this] {
    if (QWidget *main = Host::current().mainWindow()) DockFormRightOfMain(main, this, 1);
  });
  QMenu *programs = menuBar->addMenu(QStringLiteral("&Programs"));
  unavailable(programs, QStringLiteral("&Load your program"), QKeySequence(Qt::Key_F9));
  QAction *small = programs->addAction(QStringLiteral("&Small Explorer"));
  small->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F1));
  connect(small, &QAction::triggered, this, [this] { RunListBarCommand(0); });
  QAction *explorer = programs->addAction(QStringLiteral("&Windows Explorer"));
  explorer->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F9));
  connect(explorer, &QAction::triggered, this, [this] { RunListBarCommand(5); });
  const auto office = [this](QMenu *menu, const QString &caption, const QKeySequence &key, const char *program) {
    QAction *a = menu->addAction(caption);
    a->setShortcut(key);
    connect(a, &QAction::triggered, this, [program] { StartOfficeProgram(QLatin1String(program), QString()); });
  };
  office(programs, QStringLiteral("&Word"), QKeySequence(Qt::Key_F8), "WINWORD.EXE");
  office(programs, QStringLiteral("&Powerpoint"), QKeySequence(Qt::CTRL | Qt::Key_T), "POWERPNT.EXE");
  office(programs, QStringLiteral("Ex&cel"), QKeySequence(Qt::CTRL | Qt::Key_E), "EXCEL.EXE");

  iGridListBar = new QListWidget(this);
  iGridListBar->addItems({QStringLiteral("Small Explorer"), QStringLiteral("Directory Lister"),
                          QStringLiteral("File Preview"), QStringLiteral("Show two months"), QStringLiteral("Text Tool"),
                          QStringLiteral("Windows Explorer"), QStringLiteral("Your Browser"), QStringLiteral("Find Text"),
                          QStringLiteral("Find Files"), QStringLiteral("Folio Lens"), QStringLiteral("Desktop"),
                          QStringLiteral("Exit")});
  iGridListBar->setFixedWidth(twipsToPixels(2000));
  iGridListBar->installEventFilter(this);
  connect(iGridListBar, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem *item) { RunListBarCommand(iGridListBar->row(item)); });

  ListView1 = new QTreeWidget(this);
  ListView1->setRootIsDecorated(false);
  ListView1->setHeaderLabels({QStringLiteral("File"), QStringLiteral("Folder"), QStringLiteral("File Size"),
                              QStringLiteral("Modified")});
  ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
  ListView1->installEventFilter(this);
  connect(ListView1, &QTreeWidget::itemDoubleClicked, this, [this] { InternalEdit(); });
  auto *items = new QLabel(QStringLiteral("Items"), this);
  Label2 = new QLabel(this);
  rtfTextNote = new TextControl(this);
  rtfTextNote->setObjectName(QStringLiteral("rtfTextNote"));
  imgSplitH = new QSplitter(Qt::Vertical, this);
  imgSplitH->addWidget(ListView1);
  imgSplitH->addWidget(rtfTextNote);
  imgSplitH->setStretchFactor(0, 3);
  imgSplitH->setStretchFactor(1, 1);

  // The command buttons, each the menu command of its caption.
  auto *buttons = new QHBoxLayout;
  const auto button = [&](const char *name, const QString &tip, QStyle::StandardPixmap picture, auto run) {
    auto *b = new QToolButton(this);
    b->setObjectName(QLatin1String(name));
    b->setToolTip(tip);
    b->setIcon(style()->standardIcon(picture));
    b->setAutoRaise(true);
    connect(b, &QToolButton::clicked, this, run);
    buttons->addWidget(b);
    return b;
  };
  const auto command = [this](QAction *a) { return [a] { a->trigger(); }; };
  cmdLoad = button("cmdLoad", QStringLiteral("Get list file"), QStyle::SP_DialogOpenButton, command(mnuGetList));
  cmdSave = button("cmdSave", QStringLiteral("Save list file"), QStyle::SP_DialogSaveButton, command(mnuSaveList));
  cmdUpArrow = button("cmdUpArrow", QStringLiteral("Move item up in grid"), QStyle::SP_ArrowUp,
                      [this] { MoveItemUp(selectedRow() + 1); });
  cmdDownArrow = button("cmdDownArrow", QStringLiteral("Move item down in grid"), QStyle::SP_ArrowDown,
                        [this] { MoveItemDown(); });
  cmdInternalEdit = button("cmdInternalEdit", QStringLiteral("Internal edit"), QStyle::SP_FileDialogContentsView,
                           command(mnuInternalEdit));
  cmdExternalEdit = button("cmdExternalEdit", QStringLiteral("External edit"), QStyle::SP_FileDialogDetailedView,
                           command(mnuExternalEdit));
  cmdViewFile = button("cmdViewFile", QStringLiteral("View file before loading"), QStyle::SP_FileDialogInfoView,
                       command(mnuViewFile));
  cmdFileFolder = button("cmdFileFolder", QStringLiteral("Toggle file/folder"), QStyle::SP_FileDialogListView,
                         command(mnuToggleFileFolder));
  cmdExplorer = button("cmdExplorer", QStringLiteral("Windows Explorer"), QStyle::SP_DirOpenIcon, command(explorer));
  cmdCalendar = button("cmdCalendar", QStringLiteral("Show calendar"), QStyle::SP_FileDialogStart,
                       [] { Host::current().showDateFormatChooser(); });
  cmdYourProgram = button("cmdYourProgram", QStringLiteral("Load your program"), QStyle::SP_ComputerIcon,
                          [] { Host::current().showOptionUnavailable(); });
  cmdFindFile = button("cmdFindFile", QStringLiteral("Find file on disk"), QStyle::SP_FileDialogToParent,
                       command(findFile));
  cmdClock = button("cmdClock", QStringLiteral("Time and date"), QStyle::SP_BrowserReload,
                    [] { Host::current().showClock(); });
  cmdInfo = button("cmdInfo", QStringLiteral("Info on current file"), QStyle::SP_MessageBoxInformation,
                   [this] { InfoOnCurrentFile(); });
  cmdWebsites = button("cmdWebsites", QStringLiteral("Websites"), QStyle::SP_DriveNetIcon,
                       [] { Host::current().showWebsiteList(); });
  cmdCentreOnScreen = button("cmdCentreOnScreen", QStringLiteral("Centre screen"), QStyle::SP_TitleBarNormalButton,
                             command(centre));
  cmdResetSplitter = button("cmdResetSplitter", QStringLiteral("Reset division of screen"), QStyle::SP_ToolBarVerticalExtensionButton,
                            [] { Host::current().showOptionUnavailable(); });
  buttons->addStretch();
  cmdExit = button("cmdExit", QStringLiteral("Close this window"), QStyle::SP_DialogCloseButton, command(mnuExit));

  auto *right_side = new QVBoxLayout;
  auto *counts = new QHBoxLayout;
  counts->addWidget(items);
  counts->addWidget(Label2);
  counts->addStretch();
  right_side->addLayout(counts);
  right_side->addWidget(imgSplitH);
  auto *body = new QHBoxLayout;
  body->addWidget(iGridListBar);
  body->addLayout(right_side, 1);
  auto *layout = new QVBoxLayout(this);
  layout->setMenuBar(menuBar);
  layout->addLayout(buttons);
  layout->addLayout(body);

  setMinimumSize(twipsToPixels(kTopicalMinWidth), twipsToPixels(kTopicalMinHeight));
  restoreWindowPlacement(this, kPlaceRole, host.mainWindow());
  ApplyWindowStyle(this);

  // The list font of the settings.
  QFont listFont = ListView1->font();
  if (const QString name = host.setting(kFontNameRole).toString(); !name.isEmpty()) listFont.setFamily(name);
  if (const int size = host.setting(kFontSizeRole, 0).toInt(); size > 0) listFont.setPointSize(size);
  ListView1->setFont(listFont);

  listPath_ = host.keptValue(kListPathRole).toString();
  // Without a list of the user's choosing the list still has a file, so
  // that what is added to it is there at the next opening.
  if (listPath_.isEmpty()) listPath_ = topicalDefaultListPath();
  ReadListFile();
  int remembered = std::max(host.keptValue(kSelectedValue, 0).toInt(), 0);
  if (host.value(QStringLiteral("TopicalAddFlag"), 0).toInt() == 1) {
    const TopicalAddResult added =
        addTopicalPaths(entries_, host.value(QStringLiteral("TopicalAddPaths")).toStringList(), remembered);
    for (const QString &path : added.alreadyListed)
      msgBox(QStringLiteral("This file is already in list:\r\n\r\n") + QDir::toNativeSeparators(path) +
                 QStringLiteral("\t\r\n"),
             mb::OkOnly | mb::Critical);
    for (const QString &path : added.unlistable) {
      const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
      msgBox(topicalEntryProblem({path.mid(slash + 1), path.left(slash + 1)}) + QStringLiteral("\r\n\r\n") +
                 QDir::toNativeSeparators(path),
             mb::OkOnly | mb::Exclamation);
    }
    if (added.added > 0) changed_ = true;
    remembered = added.selected;
    fillList();
  }
  selectRow(remembered);
  ApplyColumnWidths();
  ListView1->setFocus();
}

void frmTopicalList::showModal(QWidget *parent) {
  frmTopicalList window(parent);
  runModal(window);
}

int frmTopicalList::selectedRow() const {
  QTreeWidgetItem *item = ListView1->currentItem();
  return item ? ListView1->indexOfTopLevelItem(item) : -1;
}

void frmTopicalList::selectRow(int row) {
  if (ListView1->topLevelItemCount() == 0) return;
  row = std::clamp(row, 0, ListView1->topLevelItemCount() - 1);
  ListView1->setCurrentItem(ListView1->topLevelItem(row));
}

void frmTopicalList::fillList() {
  ListView1->clear();
  QList<QTreeWidgetItem *> rows;
  for (const TopicalEntry &e : entries_) {
    auto *item = new QTreeWidgetItem({e.name, QDir::toNativeSeparators(e.folder)});
    int picture = 0;
    switch (topicalKind(e)) {
      case TopicalKind::Heading: picture = 2; break;
      case TopicalKind::Folder: picture = 3; break;
      case TopicalKind::File: {
        picture = topicalIconNumber(e.path());
        const QFileInfo info(e.path());
        if (info.size() > 0) item->setText(2, formatNumber(double(info.size()), QStringLiteral("###,###,###")));
        item->setText(3, QLocale::system().toString(info.lastModified(), QLocale::ShortFormat));
        break;
      }
      case TopicalKind::MissingFile:
      case TopicalKind::Separator: picture = 12; break;
      case TopicalKind::Blank: break;
    }
    item->setData(0, Qt::UserRole, picture);
    if (picture > 0) item->setIcon(0, topicalPicture(this, picture));
    rows.append(item);
  }
  ListView1->addTopLevelItems(rows);
  showExistingFileCount();
}

void frmTopicalList::showExistingFileCount() {
  int n = 0;
  for (const TopicalEntry &e : entries_)
    if (!e.name.isEmpty() && !e.folder.isEmpty() && QFileInfo(e.path()).isFile()) ++n;
  Label2->setText(QString::number(n));
}

void frmTopicalList::ReadListFile() {
  Host &host = Host::current();
  if (listPath_.isEmpty() || !QFileInfo(listPath_).isFile()) {
    QString wanted = listPath_;
    const QString located = wanted.isEmpty() ? QString() : LocateFileOnAnyDrive(wanted);
    if (!located.isEmpty() && QFileInfo(located).isFile()) {
      listPath_ = located;
      host.keepValue(kListPathRole, listPath_);
    }
  }
  // A list whose file is not there yet keeps its rows; it is written at
  // the close, with its note.
  if (QFileInfo(listPath_).isFile()) {
    readTopicalListFile(listPath_, entries_);
    changed_ = false;
    fillList();
  }
  setWindowTitle(QDir::toNativeSeparators(listPath_));
  notePath_ = topicalNotePath(listPath_);
  // A list without a note of its own starts with an empty note.
  rtfTextNote->setText(QString());
  if (QFileInfo(notePath_).isFile()) rtfTextNote->load(notePath_, textformat::Rtf);
  rtfTextNote->setDataChanged(false);
}

bool frmTopicalList::SaveListFile() {
  if (listPath_.isEmpty()) return false;
  QString error;
  if (!writeTopicalListFile(listPath_, entries_, &error)) {
    msgBox(QStringLiteral("Cannot save this file :\r\n\r\n") + QDir::toNativeSeparators(listPath_) +
               QStringLiteral("\r\n\r\n") + error,
           mb::OkOnly | mb::Critical);
    return false;
  }
  changed_ = false;
  return true;
}

void frmTopicalList::writeNote() {
  if (notePath_.isEmpty()) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  rtfTextNote->save(notePath_, textformat::Rtf);
  QApplication::restoreOverrideCursor();
}

void frmTopicalList::saveIfChanged() {
  if (!changed_ && !rtfTextNote->dataChanged()) return;
  if (listPath_.isEmpty()) return;
  const int answer = msgBox(QStringLiteral("Save the changes of this list before another is read?"),
                            mb::YesNo | mb::Question);
  if (answer != mb::Yes) return;
  SaveListFile();
  writeNote();
}

void frmTopicalList::GetListFile() {
  const QString kept = QDir::currentPath();
  const QString chosen = chooseListFile(this, QStringLiteral("Load \"Topical List\" file"), kListFilePattern, listPath_, false);
  QDir::setCurrent(kept);
  if (chosen.isEmpty()) return;
  saveIfChanged();
  listPath_ = chosen;
  Host::current().keepValue(kListPathRole, listPath_);
  ReadListFile();
  selectRow(0);
}

void frmTopicalList::SaveListFileAs() {
  const QString kept = QDir::currentPath();
  const QString chosen = chooseListFile(this, QStringLiteral("Save \"Topical List\" file"), kListFilePattern, listPath_, true);
  QDir::setCurrent(kept);
  if (chosen.isEmpty()) return;
  listPath_ = chosen;
  Host::current().keepValue(kListPathRole, listPath_);
  if (!SaveListFile()) return;
  setWindowTitle(QDir::toNativeSeparators(listPath_));
  // The note belongs to the list: it goes with it to its new name.
  notePath_ = topicalNotePath(listPath_);
  writeNote();
}

void frmTopicalList::InternalEdit() {
  const int row = selectedRow();
  if (row < 0) return;
  const TopicalEntry &e = entries_[row];
  if (topicalKind(e) != TopicalKind::File) return;
  QString path = e.path();
  if (path.contains(QLatin1Char(' '))) path = QLatin1Char('"') + path + QLatin1Char('"');
  Host &host = Host::current();
  host.setValue(QStringLiteral("SharedFileName"), path);
  host.DialogResult = 99;
  accept();
}

void frmTopicalList::ExternalEdit() {
  const int row = selectedRow();
  if (row < 0 || topicalKind(entries_[row]) != TopicalKind::File) return;
  Host &host = Host::current();
  const QString path = entries_[row].path();
  host.setValue(QStringLiteral("OpenWithFile"), path);
  host.DialogResult = 0;
  host.showOpenWithDialog();
  // The program gets the file as one argument, never through a shell.
  StartOpenWithChoice(path);
  host.DialogResult = 0;
}

void frmTopicalList::ViewFile() {
  const int row = selectedRow();
  if (row < 0) return;
  const TopicalEntry &e = entries_[row];
  if (e.name.startsWith(QStringLiteral(".   ")) || topicalKind(e) != TopicalKind::File) return;
  Host &host = Host::current();
  host.setValue(QStringLiteral("TextWindowFile"), e.path());
  host.setValue(QStringLiteral("TextWindowMode"), 0);
  host.showTextWindow();
}

bool frmTopicalList::entryRefused(const TopicalEntry &entry) {
  const QString problem = topicalEntryProblem(entry);
  if (problem.isEmpty()) return false;
  msgBox(problem + QStringLiteral("\r\n\r\n") + entry.name, mb::OkOnly | mb::Exclamation);
  return true;
}

void frmTopicalList::NewEntry() {
  const int at = selectedRow() + 1;
  entries_.insert(at, TopicalEntry());
  changed_ = true;
  fillList();
  selectRow(at);
  // The user types the new entry at once; a rejected edit leaves the row
  // empty.
  EditEntry();
}

void frmTopicalList::EditEntry() {
  const int row = selectedRow();
  if (row < 0) return;
  const std::optional<EditNodeEntry> edited =
      frmEditNode::editEntry({entries_[row].name, QDir::toNativeSeparators(entries_[row].folder)}, this);
  if (edited) {
    const TopicalEntry entry{edited->file, topicalFolderForm(QDir::fromNativeSeparators(edited->folder))};
    if (!entryRefused(entry)) {
      entries_[row] = entry;
      changed_ = true;
      fillList();
      selectRow(row);
    }
  }
  ListView1->setFocus();
}

void frmTopicalList::InfoOnCurrentFile() {
  const int row = selectedRow();
  if (row < 0 || entries_[row].folder.isEmpty()) return;
  const QString path = QDir(entries_[row].folder).filePath(entries_[row].name);
  const QFileInfo info(path);
  if (!info.isFile()) {
    ShowCannotLocate(QDir::toNativeSeparators(path));
    return;
  }
  const QDateTime now = QDateTime::currentDateTime();
  Host::current().setValue(
      QStringLiteral("FileInfoTexts"),
      QStringList{info.fileName(), formatDateTime(info.lastModified(), QStringLiteral("dd.mm.yyyy  hh:mm:ss")),
                  formatNumber(double(info.size()), QStringLiteral("###,###,###")),
                  QDir::toNativeSeparators(info.absolutePath()), formatTime(now.time(), QStringLiteral("hh:mm:ss")),
                  formatDate(now.date(), QStringLiteral("dddd, d mmmm yyyy"))});
  frmTxtInfo::showShortForm(this);
}

void frmTopicalList::DuplicateEntry() {
  const int row = selectedRow();
  if (row < 0) return;
  if (!entries_[row].isHeading()) {
    msgBox(QStringLiteral("Only a section heading can be duplicated."), mb::OkOnly | mb::Information);
    return;
  }
  entries_.insert(row + 1, entries_[row]);
  changed_ = true;
  fillList();
  selectRow(row + 1);
}

void frmTopicalList::ItemToClipboard() {
  const int row = selectedRow();
  if (row < 0 || entries_[row].isSeparator()) return;
  const auto pathFirst = askPathFirst();
  QGuiApplication::clipboard()->setText(topicalClipText({entries_[row]}, *pathFirst));
  Host::current().showClipboardViewer();
  ListView1->setFocus();
}

void frmTopicalList::ListToClipboard() {
  if (entries_.isEmpty()) return;
  const auto pathFirst = askPathFirst();
  QGuiApplication::clipboard()->setText(topicalClipText(entries_, *pathFirst));
  Host::current().showClipboardViewer();
  ListView1->setFocus();
}

void frmTopicalList::RemoveSelectedEntry() {
  const int row = selectedRow();
  if (row < 0) return;
  const int answer = msgBox(QStringLiteral("Delete current item from list ? \r\n\r\n") + entries_[row].name +
                                QStringLiteral("\r\n"),
                            mb::YesNo | mb::Question | mb::DefaultButton2);
  if (answer != mb::Yes) return;
  entries_.removeAt(row);
  changed_ = true;
  fillList();
  selectRow(row);
  ListView1->setFocus();
}

void frmTopicalList::RemoveAll() {
  const int answer = msgBox(QStringLiteral("Delete ") + QString::number(entries_.size()) +
                                QStringLiteral(" items from list ?"),
                            mb::YesNo | mb::Question | mb::DefaultButton2);
  if (answer == mb::Yes) {
    entries_.clear();
    changed_ = true;
    fillList();
  }
  showExistingFileCount();
}

void frmTopicalList::AppendSeparator() {
  entries_.append({topicalSeparatorText(), topicalSeparatorText()});
  changed_ = true;
  fillList();
  selectRow(int(entries_.size()) - 1);
}

void frmTopicalList::ToggleFileFolder() {
  Host &h = Host::current();
  h.setSetting(kNameOnlyRole, h.setting(kNameOnlyRole, 0).toInt() == 1 ? 0 : 1);
  ApplyColumnWidths();
}

void frmTopicalList::ApplyColumnWidths() {
  Host &h = Host::current();
  for (int c = 0; c < 4; ++c) {
    const int twips = h.setting(kColumnRoles[c], 0).toInt();
    if (twips > 0) ListView1->setColumnWidth(c, twipsToPixels(twips));
  }
  if (h.setting(kNameOnlyRole, 0).toInt() == 1) ListView1->setColumnWidth(0, ListView1->viewport()->width());
}

void frmTopicalList::MoveItemUp(int index) {
  if (index < 2 || index > entries_.size()) return;
  entries_.swapItemsAt(index - 1, index - 2);
  changed_ = true;
  fillList();
  selectRow(index - 2);
}

void frmTopicalList::MoveItemDown() {
  const int row = selectedRow();
  if (row < 0 || row + 1 >= entries_.size()) return;
  entries_.swapItemsAt(row, row + 1);
  changed_ = true;
  fillList();
  selectRow(row + 1);
}

void frmTopicalList::FontNameAndSize() {
  const std::optional<QFont> chosen = ChooseFont(this, ListView1->font());
  if (!chosen || chosen->family().isEmpty()) return;
  Host &h = Host::current();
  const int size = int(std::lround(chosen->pointSizeF()));
  h.setSetting(kFontNameRole, chosen->family());
  h.setSetting(kFontSizeRole, size);
  QFont font = ListView1->font();
  font.setFamily(chosen->family());
  if (size > 0) font.setPointSize(size);
  ListView1->setFont(font);
}

void frmTopicalList::CycleFocus() { stepFocus({ListView1, nullptr, iGridListBar}); }

void frmTopicalList::ToggleListAndNote() { stepFocus({ListView1, rtfTextNote, nullptr, iGridListBar}); }

void frmTopicalList::stepFocus(const QList<QWidget *> &ring) {
  // The step is shared by both rings; a pane this window lacks (the
  // preview) or does not show only passes its turn.
  const int at = std::min(focusState_, int(ring.size()) - 1);
  QWidget *pane = ring[at];
  if (pane == ListView1) selectRow(selectedRow());
  if (pane && pane->isVisible()) pane->setFocus();
  focusState_ = (at + 1) % int(ring.size());
}

void frmTopicalList::ExitWithoutSaving() {
  const int answer = msgBox(QStringLiteral("Exit without saving grid contents to disk?"), mb::YesNoCancel | mb::Question);
  if (answer == mb::Cancel) return;
  exitWithoutSaving_ = answer == mb::Yes;
  reject();
}

void frmTopicalList::RunListBarCommand(int row) {
  Host &host = Host::current();
  const int selected = selectedRow();
  const QString folder = selected >= 0 ? entries_[selected].folder : QString();
  const int kept = iGridListBar->currentRow();
  switch (row) {
    case 0: host.runSmallExplorer(folder); break;
    case 1: host.showDirectoryLister(QString()); break;
    case 3: host.showDateFormatChooser(); break;
    case 4: RunTextEditor(); break;
    case 5:
      if (!folder.isEmpty()) ExploreFolder(folder);
      break;
    case 7: RunSuiteProgram(suiteProgramPath(QStringLiteral("VH_Seeker")), QDir::cleanPath(folder)); break;
    case 8: RunSuiteProgram(suiteProgramPath(QStringLiteral("VH_Hunter")), QDir::cleanPath(folder)); break;
    case 10: ToggleDesktop(); break;
    case 11: reject(); return;
    default: host.showOptionUnavailable(); break;
  }
  iGridListBar->setCurrentRow(kept);
}

bool frmTopicalList::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  const KeyCode key = keyCodeOf(*static_cast<QKeyEvent *>(event));
  const int shiftKey = shift::Shift, ctrl = shift::Ctrl, alt = shift::Alt;
  QWidget *main = Host::current().mainWindow();
  const bool cycleKey = (key.key == 'S' && key.shift == ctrl + alt) || (key.key == 'X' && key.shift == alt);
  if (watched == iGridListBar) {
    if ((key.key == vk::Space || key.key == vk::Enter) && key.shift == 0) {
      RunListBarCommand(iGridListBar->currentRow());
      return true;
    }
    if (cycleKey) return CycleFocus(), true;
    if (main && (key.key == 'L' || key.key == 'R') && key.shift == ctrl + alt) {
      if (key.key == 'L') DockFormLeftOfMain(main, this, 1);
      else DockFormRightOfMain(main, this, 1);
      return true;
    }
    return QDialog::eventFilter(watched, event);
  }
  if (watched != ListView1) return QDialog::eventFilter(watched, event);
  if (cycleKey) return CycleFocus(), true;
  switch (key.key) {
    case vk::Escape: reject(); return true;
    case vk::Enter:
      if (key.shift == 0) return GetListFile(), true;
      break;
    case vk::Space:
      if (key.shift == 0) return ViewFile(), true;
      break;
    case vk::Delete:
      if (key.shift == 0) return RemoveSelectedEntry(), true;
      break;
    case vk::Backspace:
      if (key.shift == alt) return ExternalEdit(), true;
      break;
    case 'U':
      if (key.shift == ctrl + alt) return MoveItemUp(selectedRow() + 1), true;
      break;
    case 'J':
      if (key.shift == ctrl) return RunTextEditor(), true;
      break;
    case vk::F1:
      if (key.shift == shiftKey || key.shift == ctrl + shiftKey) {
        const int row = selectedRow();
        Host::current().runSmallExplorer(row >= 0 ? entries_[row].folder : QString());
        return true;
      }
      break;
    case vk::F11:
      // F11 and Shift+F11 alone are menu keys.
      if ((key.shift & (ctrl + alt)) != 0) return Host::current().showClock(), true;
      break;
    case 'L':
    case 'R':
      if (main && (key.shift == ctrl + alt || key.shift == ctrl + shiftKey)) {
        const int mode = key.shift == ctrl + alt ? 1 : 0;
        if (key.key == 'L') DockFormLeftOfMain(main, this, mode);
        else DockFormRightOfMain(main, this, mode);
        return true;
      }
      break;
    case 'D':
      if (key.shift == ctrl + alt) return ToggleDesktop(), true;
      break;
    case 'X':
      if (key.shift == ctrl + alt) {
        const int row = selectedRow();
        if (row >= 0 && !entries_[row].folder.isEmpty()) ExploreFolder(entries_[row].folder);
        return true;
      }
      break;
    default: break;
  }
  return QDialog::eventFilter(watched, event);
}

void frmTopicalList::done(int r) {
  if (!closed_) {
    closed_ = true;
    Host &host = Host::current();
    host.keepValue(kSelectedValue, std::max(selectedRow(), 0));
    host.setSetting(kMaximisedRole, isMaximized() ? 1 : 0);
    // A list that has no file yet and holds nothing, without a note, leaves
    // no empty files behind; anything else is written.
    const bool nothingToKeep = !QFileInfo::exists(listPath_) && entries_.isEmpty() &&
                               !QFileInfo::exists(notePath_) && rtfTextNote->text().trimmed().isEmpty();
    if (!exitWithoutSaving_ && !listPath_.isEmpty() && !nothingToKeep) {
      SaveListFile();
      writeNote();
    }
    saveWindowPlacement(this, kPlaceRole);
    for (int c = 0; c < 4; ++c) host.setSetting(kColumnRoles[c], pixelsToTwips(ListView1->columnWidth(c)));
  }
  QDialog::done(r);
}

}  // namespace vh
