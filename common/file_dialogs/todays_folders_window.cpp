#include "common/file_dialogs/todays_folders_window.h"

#include <algorithm>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>
#include <QStyle>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/window_placement.h"
#include "common/file_dialogs/favourites.h"
#include "common/file_dialogs/file_dialog_settings.h"
#include "common/file_dialogs/list_file_chooser.h"
#include "common/file_dialogs/todays_folders.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/suite_paths.h"
#include "common/platform/widgets/flow_layout.h"

namespace vh {

namespace {
const char *const kTodayBarRows[] = {"Small Explorer",   "Load list",    "Save list",        "Goto folder",
                                     "Favourite Locations", "Short term folder", "My Documents", "Downloads folder",
                                     "Desktop folder",   "Close window"};
}  // namespace

frmFoldersToday::frmFoldersToday(TodaysFoldersOptions options, QWidget *parent)
    : QDialog(parent), options_(std::move(options)) {
  if (Host::current().value(QStringLiteral("TodaysFoldersListerForm")).toInt() == 1) options_.listerForm = true;
  setObjectName(QStringLiteral("frmFoldersToday"));
  setWindowTitle(QStringLiteral("Folders of today"));
  setSizeGripEnabled(true);
  auto *layout = new QVBoxLayout(this);
  menuBar = new QMenuBar(this);
  layout->setMenuBar(menuBar);
  auto menu = [this](const char *name, const char *caption, std::function<void()> run) {
    QAction *a = menuBar->addAction(QString::fromLatin1(caption));
    a->setObjectName(QString::fromLatin1(name));
    connect(a, &QAction::triggered, this, std::move(run));
  };
  menu("mnuExit", "&Close", [this] { CloseWindow(); });
  menu("mnuDesktop", "Des&ktop", [] { ToggleDesktop(); });
  menu("mnuExplorer", "&Explorer", [this] { ExploreFolder(options_.pathBox, this); });
  menu("mnuDelete", "&Delete", [this] { DeleteEntry(); });
  menu("mnuSmall", options_.listerForm ? "&File Scanner" : options_.fileManagerForm ? "&Small explorer" : "&Small Explorer",
       [this] { Host::current().runSmallExplorer(options_.pathBox); });
  if (options_.fileManagerForm) menu("mnuScanner", "&File scanner", [this] { OpenInSmallExplorer(); });
  menu("mnuLoadList", "&Load list", [this] { LoadList(); });
  menu("mnuSaveList", "&Save list", [this] { SaveList(); });
  if (options_.listFolder) {
    menu("mnuAddFromTree", "&Add folder from tree", [this] { AddCurrentFolder(); });
    menu("mnuAddFromList", "&Add folder from list", [this] { AddFolderFromList(); });
  } else {
    menu("mnuAddCurrentFolder", "&Add current folder", [this] { AddCurrentFolder(); });
  }
  menu("mnuGoto", "&Goto folder", [this] { GotoFolder(); });
  ApplyMenuFont(menuBar);

  auto *body = new QHBoxLayout;
  auto *barColumn = new QVBoxLayout;
  lblListBar = objectNamed(new QLabel(this), "lblListBar");
  lblListBar->setAutoFillBackground(true);
  iGridListBar = objectNamed(new QListWidget(this), "iGridListBar");
  iGridListBar->setFixedWidth(160);  // as wide as the file dialog's command bar
  iGridListBar->setIconSize(QSize(32, 32));
  iGridListBar->setMouseTracking(true);
  iGridListBar->setWordWrap(true);
  iGridListBar->setStyleSheet(QStringLiteral("QListWidget { background: #93949D; color: white; }"
                                             "QListWidget::item:hover { background: #FFFFF7; color: black; }"));
  static const QStyle::StandardPixmap pictures[] = {
      QStyle::SP_DirLinkIcon, QStyle::SP_DialogOpenButton, QStyle::SP_DialogSaveButton, QStyle::SP_DialogYesButton,
      QStyle::SP_DirIcon,     QStyle::SP_DirOpenIcon,      QStyle::SP_DirHomeIcon,      QStyle::SP_ArrowDown,
      QStyle::SP_DesktopIcon, QStyle::SP_DialogCloseButton};
  iGridListBar->setFont(fd::listBarFont(iGridListBar->font()));
  barCommands_ = options_.listerForm     ? QList<int>{2, 3, 4, 5, 7, 8, 9, 10}
                 : options_.listFolder ? QList<int>{1, 2, 3, 4, 5, 7, 8, 9, 10}
                                       : QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  for (const int command : std::as_const(barCommands_)) {
    const int i = command - 1;
    auto *row = new QListWidgetItem(style()->standardIcon(pictures[i]), QString::fromLatin1(kTodayBarRows[i]), iGridListBar);
    row->setSizeHint(QSize(0, 64));
    row->setTextAlignment(Qt::AlignHCenter | Qt::AlignBottom);
  }
  const QString hand = QDir(programFolder()).filePath(QStringLiteral("HandOpen.ico"));
  iGridListBar->viewport()->setCursor(QFileInfo(hand).isFile() ? QCursor(QPixmap(hand)) : QCursor(Qt::PointingHandCursor));
  iGridListBar->setCurrentRow(0);
  iGridListBar->installEventFilter(this);
  connect(iGridListBar, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem *item) { RunListBarCommand(barCommands_.value(iGridListBar->row(item))); });
  barColumn->addWidget(lblListBar);
  barColumn->addWidget(iGridListBar, 1);
  body->addLayout(barColumn);

  auto *listColumn = new QVBoxLayout;
  auto *buttons = new QWidget(this);
  auto *flow = new FlowLayout(buttons);
  auto button = [&](const char *name, const char *caption, std::function<void()> run) {
    auto *b = new QPushButton(QString::fromLatin1(caption), buttons);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    // The button shows the Alt letter of its menu item, which owns the key:
    // a letter two controls share would only move the focus between them.
    b->setShortcut(QKeySequence());
    flow->addWidget(b);
    connect(b, &QPushButton::clicked, this, std::move(run));
    return b;
  };
  cmdGoto = button("cmdGoto", "&Goto folder", [this] { GotoFolder(); });
  cmdAddCurrentFolder = button("cmdAddCurrentFolder", "&Add current folder", [this] { AddCurrentFolder(); });
  cmdDelete = button("cmdDelete", "&Delete", [this] { DeleteEntry(); });
  cmdExplorer = button("cmdExplorer", "&Explorer", [this] { ExploreFolder(options_.pathBox, this); });
  cmdSmall = button("cmdSmall", "&Small Explorer", [this] { Host::current().runSmallExplorer(options_.pathBox); });
  cmdDesktop = button("cmdDesktop", "Des&ktop", [] { ToggleDesktop(); });
  if (options_.fileManagerForm) cmdScanner = button("cmdScanner", "&File scanner", [this] { OpenInSmallExplorer(); });
  cmdExit = button("cmdExit", "&Close", [this] { CloseWindow(); });
  // Picture buttons, told by their tips, in the order given (the bar's own
  // order when `reorder`).
  struct Picture {
    QPushButton *button;
    QStyle::StandardPixmap picture;
    const char *tip;
  };
  const auto asPictures = [this, flow](const QList<Picture> &pictures, bool reorder) {
    for (const Picture &p : pictures) {
      if (reorder) flow->removeWidget(p.button);
      p.button->setText(QString());
      p.button->setIcon(style()->standardIcon(p.picture));
      p.button->setToolTip(QString::fromLatin1(p.tip));
    }
    if (reorder)
      for (const Picture &p : pictures) flow->addWidget(p.button);
  };
  const Picture close{cmdExit, QStyle::SP_DialogCloseButton, "Close window"},
      remove{cmdDelete, QStyle::SP_TrashIcon, "Delete item from list"},
      desktop{cmdDesktop, QStyle::SP_DesktopIcon, "Show desktop"},
      explorer{cmdExplorer, QStyle::SP_DirOpenIcon, "Windows Explorer"},
      go{cmdGoto, QStyle::SP_ArrowForward, "Goto selected folder"};
  if (options_.listFolder) {
    cmdAddCurrentFolder->hide();
    cmdAddFromTree = button("cmdAddFromTree", "", [this] { AddCurrentFolder(); });
    cmdAddFromList = button("cmdAddFromList", "", [this] { AddFolderFromList(); });
    asPictures({close, remove, desktop, explorer, {cmdSmall, QStyle::SP_DirLinkIcon, "File Scanner"},
                {cmdAddFromTree, QStyle::SP_FileDialogNewFolder, "Add folder from tree on main level"},
                {cmdAddFromList, QStyle::SP_FileDialogDetailedView, "Add folder from list on main level"}, go},
               true);
  }
  if (options_.listerForm) {
    cmdSmall->hide();
    asPictures({close, remove, desktop, explorer,
                {cmdAddCurrentFolder, QStyle::SP_FileDialogNewFolder, "Add current folder to list"}, go},
               false);
  }
  listColumn->addWidget(buttons);
  if (options_.fileManagerForm) {
    auto *arrows = new QHBoxLayout;
    auto arrow = [this, arrows](const char *name, Qt::ArrowType type, const char *tip, std::function<void()> run) {
      auto *b = objectNamed(new QToolButton(this), name);
      b->setArrowType(type);
      b->setToolTip(QString::fromLatin1(tip));
      b->setAutoRaise(true);
      arrows->addWidget(b);
      connect(b, &QToolButton::clicked, this, std::move(run));
      return b;
    };
    ImageUp = arrow("ImageUp", Qt::UpArrow, "Move up", [this] { MoveEntryUp(); });
    ImageDown = arrow("ImageDown", Qt::DownArrow, "Move down", [this] { MoveEntryDown(); });
    Label4 = objectNamed(new QLabel(QStringLiteral("Ctrl-U; Ctrl-D"), this), "Label4");
    arrows->addWidget(Label4);
    arrows->addStretch(1);
    listColumn->addLayout(arrows);
  }
  lstFoldersToday = objectNamed(new QListWidget(this), "lstFoldersToday");
  lstFoldersToday->installEventFilter(this);
  connect(lstFoldersToday, &QListWidget::itemDoubleClicked, this, [this] { GotoFolder(); });
  listColumn->addWidget(lstFoldersToday, 1);
  body->addLayout(listColumn, 1);
  layout->addLayout(body, 1);

  setMinimumSize(480, 5000 / 15);
  TwipsRect place{fd::intSetting("FoldersToday.Left"), fd::intSetting("FoldersToday.Top"),
                  fd::intSetting("FoldersToday.Width"), fd::intSetting("FoldersToday.Height")};
  // The lister's form opens tall enough for its eight bar rows, and every
  // form wide enough for its whole menu bar (the file manager's is longer).
  if (place.width <= 0 || place.height <= 0) {
    const QMargins margins = layout->contentsMargins();
    const int menuWidth = menuBar->sizeHint().width() + margins.left() + margins.right();
    place = TwipsRect{0, 0, std::max(11250, pixelsToTwips(menuWidth)), options_.listerForm ? 9000 : 7500};
  }
  restoreWindowPlacement(this, place, Host::current().mainWindow());
  if (place.left == 0 && place.top == 0) CentreFormOnScreen(this, parent);
  ApplyWindowStyle(this);
}

void frmFoldersToday::showModal(const TodaysFoldersOptions &options, QWidget *parent) {
  frmFoldersToday w(options, parent);
  runModal(w);
}

int ChooseTodaysFolder(const TodaysFoldersOptions &options, QWidget *parent, QString &chosen) {
  Host &h = Host::current();
  h.setValue(QStringLiteral("ChosenTodaysFolder"), QString());
  h.DialogResult = 0;
  frmFoldersToday::showModal(options, parent);
  const int result = h.DialogResult;
  h.DialogResult = 0;
  chosen = h.value(QStringLiteral("ChosenTodaysFolder")).toString();
  return result;
}

void frmFoldersToday::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  if (!firstActivationDone_) {
    ReadFoldersList();
    // A folder the list file would read as two lines cannot be kept in it.
    QStringList visited;
    for (const QString &folder : options_.visited)
      if (listEntryProblem(folder).isEmpty()) visited << folder;
    const QStringList merged = mergeVisitedFolders(entries(), visited);
    lstFoldersToday->clear();
    lstFoldersToday->addItems(merged);
    const int index = fd::intSetting("FoldersListIndex", 0);
    if (index >= 0 && index < lstFoldersToday->count()) lstFoldersToday->setCurrentRow(index);
    firstActivationDone_ = true;
  }
  QCoreApplication::processEvents();
  lstFoldersToday->setFocus();
}

QStringList frmFoldersToday::entries() const {
  QStringList out;
  for (int i = 0; i < lstFoldersToday->count(); ++i) out.append(lstFoldersToday->item(i)->text());
  return out;
}

QString frmFoldersToday::listFilePath() {
  const QString kept = fd::textSetting("FoldersListPath");
  return kept.isEmpty() ? kept : nativeFormPath(kept);
}

void frmFoldersToday::ReadFoldersList() {
  const QString path = listFilePath();
  // Only a file not there yet is no list; a folder, a pipe or a dangling
  // link there is said so by the reader, and is then never written over.
  const QFileInfo info(path);
  if (path.isEmpty() || (!info.exists() && !info.isSymLink())) return;
  const FoldersListRead read = readFoldersList(path);
  lstFoldersToday->clear();
  listUnread_ = read.status == ListFileStatus::ReadError;
  if (listUnread_) {
    msgBox(unreadListFileText(path, read.error), mb::OkOnly | mb::Exclamation);
    return;
  }
  asRead_ = read.entries;
  missing_ = read.missing;
  lstFoldersToday->addItems(read.entries);
  setWindowTitle(QStringLiteral("Folders list: ") + path);
}

bool frmFoldersToday::SaveFoldersListText() {
  const QString path = listFilePath();
  if (path.isEmpty()) return true;
  QString error;
  if (!writeFoldersListText(path, entries() + missing_, &error)) {
    ReportSaveDeleteFailure(path, false, error, FailureWording::PossibleReason);
    return false;
  }
  asRead_ = entries();
  listUnread_ = false;
  return true;
}

bool frmFoldersToday::SaveFoldersListOnClose() {
  const QString path = listFilePath();
  if (path.isEmpty() && options_.askNameForUnsavedList && !listUnread_) {
    bool any = false;
    for (const QString &e : entries()) any = any || !e.isEmpty();
    // The entries go into a file the user names; without a name they are
    // given up by the user's own choice.  A file that cannot be written
    // keeps the window open unless the user gives the entries up.
    if (!any) return true;
    const std::optional<QString> chosen =
        askListFileName(true, QStringLiteral("Save list of work session folders"), QString());
    if (!chosen) return true;
    fd::setSetting("FoldersListPath", *chosen);
    QString error;
    if (writeFoldersListOnClose(*chosen, entries() + missing_, &error)) {
      asRead_ = entries();
      return true;
    }
    return closeWithoutSavingList(*chosen, error, FailureWording::PossibleReason);
  }
  if (path.isEmpty() || listUnread_) return true;
  QStringList kept;
  for (const QString &e : entries())
    if (!e.isEmpty()) kept.append(e);
  // Only a list that differs from its file is written.
  if (kept == asRead_) return true;
  QString error;
  if (writeFoldersListOnClose(path, kept + missing_, &error)) return true;
  return closeWithoutSavingList(path, error, FailureWording::PossibleReason);
}

void frmFoldersToday::InsertFolderAtSelection(const QString &path) {
  // Without a selected entry the folder goes to the top.
  const int s = std::max(0, lstFoldersToday->currentRow());
  lstFoldersToday->insertItem(s, path);
  lstFoldersToday->setCurrentRow(s);
}

void frmFoldersToday::MoveEntryUp() {
  const int i = lstFoldersToday->currentRow();
  if (i <= 0) return;
  QListWidgetItem *item = lstFoldersToday->takeItem(i);
  lstFoldersToday->insertItem(i - 1, item);
  lstFoldersToday->setCurrentRow(i - 1);
}

void frmFoldersToday::MoveEntryDown() {
  const int i = lstFoldersToday->currentRow();
  if (i < 0 || i >= lstFoldersToday->count() - 1) return;
  QListWidgetItem *item = lstFoldersToday->takeItem(i);
  lstFoldersToday->insertItem(i + 1, item);
  lstFoldersToday->setCurrentRow(i + 1);
}

void frmFoldersToday::choose(const QString &folder) {
  Host &h = Host::current();
  h.setValue(QStringLiteral("ChosenTodaysFolder"), folder);
  h.DialogResult = 1;
  done(QDialog::Accepted);
}

void frmFoldersToday::RunListBarCommand(int row) {
  const int current = iGridListBar->currentRow();
  Host &h = Host::current();
  switch (row) {
    case 1: OpenInSmallExplorer(); break;
    case 2: LoadList(); break;
    case 3: SaveList(); break;
    case 4: GotoFolder(); break;
    case 5:
      h.DialogResult = 99;
      done(QDialog::Accepted);
      return;
    case 6: choose(fd::textSetting("ShortTermFolder")); return;
    case 7: choose(userFolder(UserFolder::Documents)); return;
    case 8: ChooseDownloadsOrDesktop(1); return;
    case 9: ChooseDownloadsOrDesktop(0); return;
    case 10: CloseWindow(); return;
    default: return;
  }
  if (isVisible()) iGridListBar->setCurrentRow(current);
}

void frmFoldersToday::ToggleFocusListBar() {
  if (focusToggle_ == 0) {
    lstFoldersToday->setFocus();
    focusToggle_ = 1;
    return;
  }
  if (iGridListBar->isVisible()) {
    iGridListBar->setCurrentRow(std::max(0, iGridListBar->currentRow()));
    iGridListBar->setFocus();
  }
  focusToggle_ = 0;
}

void frmFoldersToday::ChooseDownloadsOrDesktop(int flag) {
  const QString folder = userFolder(flag == 1 ? UserFolder::Downloads : UserFolder::Desktop);
  if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
    msgBox(cannotChangeToText(folder), mb::OkOnly | mb::Critical);
    return;
  }
  choose(folder);
}

void frmFoldersToday::OpenInSmallExplorer() {
  Host &h = Host::current();
  h.DialogResult = 77;
  QListWidgetItem *item = lstFoldersToday->currentItem();
  h.runSmallExplorer(item ? item->text() : QString());
  h.DialogResult = 0;
}

void frmFoldersToday::GotoFolder() {
  QListWidgetItem *item = lstFoldersToday->currentItem();
  // The window closes on Goto even with no entry selected; the caller then
  // stays where it is, for an empty folder names none.
  choose(item ? item->text() : QString());
}

void frmFoldersToday::AddCurrentFolder() { addFolder(options_.pathBox); }

void frmFoldersToday::addFolder(const QString &folder) {
  if (const QString problem = listEntryProblem(folder); !problem.isEmpty()) {
    msgBox(problem, mb::OkOnly | mb::Exclamation);
    return;
  }
  if (entries().contains(folder)) {
    msgBox(folderListedText(folder), mb::OkOnly | mb::Exclamation);
    return;
  }
  InsertFolderAtSelection(folder);
}

void frmFoldersToday::AddFolderFromList() {
  if (!options_.listFolder) return;
  if (const QString folder = options_.listFolder(); !folder.isEmpty()) addFolder(folder);
}

void frmFoldersToday::DeleteEntry() {
  const int i = lstFoldersToday->currentRow();
  if (i < 0) return;
  delete lstFoldersToday->takeItem(i);
  if (i < lstFoldersToday->count()) {
    lstFoldersToday->setCurrentRow(i);
    lstFoldersToday->setFocus();
  } else {
    lstFoldersToday->setCurrentRow(-1);
  }
}

void frmFoldersToday::LoadList() {
  const std::optional<QString> chosen =
      askListFileName(false, QStringLiteral("Get list of work session folders"), listFilePath());
  if (!chosen) return;
  // The list in hand goes to its own file first, when it changed.
  QStringList now = entries();
  if (!listUnread_ && now != asRead_ && !fd::textSetting("FoldersListPath").isEmpty() && !SaveFoldersListText()) return;
  fd::setSetting("FoldersListPath", *chosen);
  asRead_.clear();
  listUnread_ = false;
  ReadFoldersList();
}

void frmFoldersToday::SaveList() {
  const std::optional<QString> chosen =
      askListFileName(true, QStringLiteral("Save list of work session folders"), listFilePath());
  if (!chosen) return;
  fd::setSetting("FoldersListPath", *chosen);
  SaveFoldersListText();
}

void frmFoldersToday::CloseWindow() {
  Host::current().DialogResult = 0;
  done(QDialog::Rejected);
}

bool frmFoldersToday::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  const KeyCode k = keyCodeOf(*static_cast<QKeyEvent *>(event));
  auto is = [&k](int key, int mods) { return k.key == key && k.shift == mods; };
  const bool toggle = is('S', shift::Ctrl + shift::Alt) || is('X', shift::Alt);
  if (watched == iGridListBar) {
    if (toggle) ToggleFocusListBar();
    else if (is(vk::Enter, 0) || is(vk::Space, 0)) RunListBarCommand(barCommands_.value(iGridListBar->currentRow()));
    else return QDialog::eventFilter(watched, event);
    return true;
  }
  if (watched != lstFoldersToday) return QDialog::eventFilter(watched, event);
  if (toggle) ToggleFocusListBar();
  else if (is(vk::Enter, 0)) GotoFolder();
  else if (is(vk::Delete, 0)) DeleteEntry();
  else if (is('U', shift::Ctrl)) MoveEntryUp();
  else if (is('D', shift::Ctrl)) MoveEntryDown();
  else if (is('S', shift::Ctrl)) SaveList();
  else if (is('L', shift::Ctrl)) LoadList();
  else return QDialog::eventFilter(watched, event);
  return true;
}

void frmFoldersToday::done(int result) {
  if (!closed_) {
    if (!SaveFoldersListOnClose()) {
      // The window stays with its list; nothing is chosen meanwhile.
      Host &h = Host::current();
      h.DialogResult = 0;
      h.setValue(QStringLiteral("ChosenTodaysFolder"), QString());
      return;
    }
    closed_ = true;
    fd::setSetting("FoldersListIndex", lstFoldersToday->currentRow());
    const TwipsRect place = placementOf(this);
    fd::setSetting("FoldersToday.Left", place.left);
    fd::setSetting("FoldersToday.Top", place.top);
    fd::setSetting("FoldersToday.Width", place.width);
    fd::setSetting("FoldersToday.Height", place.height);
  }
  QDialog::done(result);
}

}  // namespace vh
