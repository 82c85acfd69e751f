#include "common/file_dialogs/copy_move_window.h"

#include <algorithm>

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QSplitter>
#include <QStorageInfo>
#include <QStyle>
#include <QThread>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/file_helpers.h"
#include "common/core/folder_tree.h"
#include "common/core/folder_walk.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/name_dialogs.h"
#include "common/core/rename_window.h"
#include "common/core/text_helpers.h"
#include "common/core/window_placement.h"
#include "common/file_dialogs/copy_overwrite_prompt.h"
#include "common/file_dialogs/favourites_window.h"
#include "common/file_dialogs/file_dialog_settings.h"
#include "common/file_dialogs/file_dialog_form.h"
#include "common/file_dialogs/file_information_window.h"
#include "common/file_dialogs/file_operations.h"
#include "common/file_dialogs/todays_folders_window.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"

namespace vh {

namespace {
std::function<void(QWidget *, const QString &)> &stopNoticeSlot() {
  static std::function<void(QWidget *, const QString &)> notice;
  return notice;
}
CopyMoveProgramCommands &programCommandsSlot() {
  static CopyMoveProgramCommands commands;
  return commands;
}
// The least size of the window (6576 x 6000 twips).
constexpr int kCopyMoveMinWidth = 6576 / 15, kCopyMoveMinHeight = 6000 / 15;
// A run lets the message loop run about this often (milliseconds), so
// the stop key is seen without costing each small file a round of it.
constexpr int kCopyYieldInterval = 40;
}  // namespace

frmCopyMove::frmCopyMove(CopyMoveOptions options, QWidget *parent) : QDialog(parent), options_(std::move(options)) {
  if (Host::current().value(QStringLiteral("CopyMoveListerForm")).toInt() == 1) options_.listerForm = true;
  // The text tool's copy, from whichever of its windows it is opened.
  if (Host::current().value(QStringLiteral("CopyMoveTextToolForm")).toInt() == 1)
    options_.beeps = options_.deleteTreeFolder = true;
  setObjectName(QStringLiteral("frmCopyMove"));
  setSizeGripEnabled(true);
  Host &h = Host::current();
  startFolder_ = QDir::currentPath();

  TreeView1 = new FolderTree(this);
  TreeView1->setObjectName(QStringLiteral("TreeView1"));
  TreeView1->installEventFilter(this);
  TreeView1->viewport()->installEventFilter(this);
  filList = objectNamed(new QListWidget(this), "filList");
  filList->installEventFilter(this);
  filList->setContextMenuPolicy(Qt::CustomContextMenu);
  imgSplitV = objectNamed(new QSplitter(Qt::Horizontal, this), "imgSplitV");
  imgSplitV->addWidget(TreeView1);
  imgSplitV->addWidget(filList);
  imgSplitV->setChildrenCollapsible(false);
  txtFullPath = objectNamed(new QLineEdit(this), "txtFullPath");
  frmCopying = objectNamed(new QGroupBox(this), "frmCopying");
  chkUpdateOnly = objectNamed(new QCheckBox(QStringLiteral("Only copy newer files or those not on target"), frmCopying),
                              "chkUpdateOnly");
  lblNewName = objectNamed(new QLabel(QStringLiteral("New name for file to copy"), frmCopying), "lblNewName");
  txtTargetName = objectNamed(new QLineEdit(frmCopying), "txtTargetName");
  txtTargetName->installEventFilter(this);
  auto *copying = new QGridLayout(frmCopying);
  copying->addWidget(chkUpdateOnly, 0, 0, 1, 2);
  copying->addWidget(lblNewName, 1, 0);
  copying->addWidget(txtTargetName, 1, 1);
  copying->setColumnStretch(1, 1);
  if (options_.fileManagerForm) {
    chkUpdateOnly->setText(QStringLiteral("Only copy ne&wer files or those not on target"));
    chkSetFileStamp = objectNamed(new QCheckBox(QStringLiteral("Set file stamp to today's &date"), frmCopying),
                                  "chkSetFileStamp");
    chkAutoRenameIfTargetExists = objectNamed(
        new QCheckBox(QStringLiteral("Auto rename file if on target (adds  _[#]  to end of name)"), frmCopying),
        "chkAutoRenameIfTargetExists");
    cboTargets = objectNamed(new QComboBox(frmCopying), "cboTargets");
    cboTargets->installEventFilter(this);
    copying->addWidget(chkSetFileStamp, 2, 0, 1, 2);
    copying->addWidget(chkAutoRenameIfTargetExists, 3, 0, 1, 2);
    copying->addWidget(cboTargets, 1, 2);
    connect(chkSetFileStamp, &QCheckBox::clicked, this,
            [](bool on) { fd::setSetting("CopyMove.SetFileStamp", on ? 1 : 0); });
    connect(chkAutoRenameIfTargetExists, &QCheckBox::clicked, this,
            [](bool on) { fd::setSetting("CopyMove.AutoRename", on ? 1 : 0); });
    connect(cboTargets, &QComboBox::activated, this, [this](int index) {
      txtTargetName->setText(cboTargets->itemText(index));
      txtTargetName->setFocus();
    });
    // The progress frame: the files taken so far, their count, "O&k" and
    // "Sto&p" (which stops the run after its current file).
    frameCopy = objectNamed(new QGroupBox(this), "frameCopy");
    lblWhichTypeOfOp = objectNamed(new QLabel(frameCopy), "lblWhichTypeOfOp");
    FC_SourceFiles = objectNamed(new QListWidget(frameCopy), "FC_SourceFiles");
    FC_MarkedTotal = objectNamed(new QLabel(frameCopy), "FC_MarkedTotal");
    FC_RunningCount = objectNamed(new QLabel(frameCopy), "FC_RunningCount");
    cmdFrameCopyOk = objectNamed(new QPushButton(QStringLiteral("O&k"), frameCopy), "cmdFrameCopyOk");
    cmdFrameCopyStop = objectNamed(new QPushButton(QStringLiteral("Sto&p"), frameCopy), "cmdFrameCopyStop");
    for (QPushButton *b : {cmdFrameCopyOk, cmdFrameCopyStop}) b->setAutoDefault(false);
    auto *frame = new QGridLayout(frameCopy);
    frame->addWidget(lblWhichTypeOfOp, 0, 0, 1, 4);
    frame->addWidget(FC_SourceFiles, 1, 0, 1, 4);
    frame->addWidget(new QLabel(QStringLiteral("Marked files"), frameCopy), 2, 0);
    frame->addWidget(FC_MarkedTotal, 2, 1);
    frame->addWidget(cmdFrameCopyOk, 2, 2);
    frame->addWidget(cmdFrameCopyStop, 2, 3);
    lblFilesAffected = objectNamed(new QLabel(QStringLiteral("Files affected"), frameCopy), "lblFilesAffected");
    frame->addWidget(lblFilesAffected, 3, 0);
    frame->addWidget(FC_RunningCount, 3, 1);
    frameCopy->hide();
    connect(cmdFrameCopyStop, &QPushButton::clicked, this, [] { Host::current().setValue(QStringLiteral("BreakKey"), 27); });
    connect(cmdFrameCopyOk, &QPushButton::clicked, this, [this] {
      QCoreApplication::processEvents();
      frameCopy->hide();
      if (running_)
        CancelRun();
      else
        done(QDialog::Accepted);
    });
  }

  auto button = [this](const char *name, const char *caption) {
    auto *b = objectNamed(new QPushButton(QString::fromLatin1(caption), this), name);
    b->setAutoDefault(false);
    return b;
  };
  cmdOk = button("cmdOk", "&Ok");
  cmdCancel = button("cmdCancel", "&Cancel");
  cmdNewDir = button("cmdNewDir", "&New folder");
  cmdDelDir = button("cmdDelDir", "&Delete");
  cmdFavLocs = button("cmdFavLocs", "&Favourites");
  cmdTodaysFolders = button("cmdTodaysFolders", "Fo&lders");
  cmdOk->installEventFilter(this);
  cmdCancel->installEventFilter(this);
  auto *buttons = new QHBoxLayout;
  for (QPushButton *b : {cmdOk, cmdCancel, cmdNewDir, cmdDelDir, cmdFavLocs, cmdTodaysFolders}) buttons->addWidget(b);
  if (!options_.deleteFolderCaption.isEmpty()) cmdDelDir->setText(options_.deleteFolderCaption);
  // The program's own file picker serves the file manager's form unless the
  // caller brings its own window on the target's files.
  if (options_.fileManagerForm && !options_.filesAtTarget) options_.filesAtTarget = programCommandsSlot().filesAtTarget;
  if (options_.filesAtTarget) {
    cmdFilesAtTarget = button("cmdFilesAtTarget", "&Files at target");
    buttons->addWidget(cmdFilesAtTarget);
    connect(cmdFilesAtTarget, &QPushButton::clicked, this, [this] {
      if (!running_) options_.filesAtTarget(treeFolder_, this);
      TreeView1->setFocus();
    });
  }
  if (options_.fileInterfaceForm) {
    cmdFavLocs->hide();
    cmdTodaysFolders->hide();
    cmdDelDir->setText(QStringLiteral("&Delete folder"));
    cmdExplorer = button("cmdExplorer", "E&xplorer");
    buttons->addWidget(cmdExplorer);
    // The folder the files come from, not the target chosen in the tree.
    connect(cmdExplorer, &QPushButton::clicked, this, [this] {
      const QString source = Host::current().value(QStringLiteral("CopyMoveSourceFolder")).toString();
      ExploreFolder(source.isEmpty() ? treeFolder_ : source, this);
    });
  }
  if (options_.listerForm) {
    cmdTodaysFolders->hide();
    // Picture buttons, told by their tips; Ok is the default button, so
    // Enter in a typed path line starts the pass, and Enter on another
    // button that has the focus runs that button.
    const struct {
      QPushButton *button;
      QStyle::StandardPixmap picture;
      const char *tip;
    } pictures[] = {{cmdOk, QStyle::SP_DialogApplyButton, "Proceed"},
                    {cmdCancel, QStyle::SP_DialogCancelButton, "Exit"},
                    {cmdNewDir, QStyle::SP_FileDialogNewFolder, "New folder"},
                    {cmdDelDir, QStyle::SP_TrashIcon, "Delete folder"},
                    {cmdFavLocs, QStyle::SP_FileDialogListView, "Get target folder from list"}};
    for (const auto &p : pictures) {
      p.button->setText(QString());
      p.button->setIcon(style()->standardIcon(p.picture));
      p.button->setToolTip(QString::fromLatin1(p.tip));
      p.button->setAutoDefault(true);
    }
    cmdOk->setDefault(true);
    cmdExploreSource = button("cmdExploreSource", "");
    cmdExploreSource->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    cmdExploreSource->setToolTip(QStringLiteral("Explore source folder"));
    cmdExploreTarget = button("cmdExploreTarget", "");
    cmdExploreTarget->setIcon(style()->standardIcon(QStyle::SP_DirLinkIcon));
    cmdExploreTarget->setToolTip(QStringLiteral("Explore target folder"));
    cmdExploreSource->setAutoDefault(true);
    cmdExploreTarget->setAutoDefault(true);
    buttons->addWidget(cmdExploreSource);
    buttons->addWidget(cmdExploreTarget);
    connect(cmdExploreSource, &QPushButton::clicked, this, &frmCopyMove::ExploreSource);
    connect(cmdExploreTarget, &QPushButton::clicked, this, &frmCopyMove::ExploreTarget);
  }
  if (options_.foundFilesForm) {
    // Its own eight commands, the menu's captions holding the keys; no
    // favourites or today's folders here.
    cmdFavLocs->hide();
    cmdTodaysFolders->hide();
    cmdExploreSource = button("cmdExploreSource", "");
    cmdExploreTarget = button("cmdExploreTarget", "");
    cmdRenameDir = button("cmdRenameDir", "");
    const struct {
      QPushButton *button;
      QStyle::StandardPixmap picture;
      const char *tip;
    } pictures[] = {{cmdOk, QStyle::SP_DialogApplyButton, "Ok"},
                    {cmdCancel, QStyle::SP_DialogCancelButton, "Cancel"},
                    {cmdExploreSource, QStyle::SP_DirOpenIcon, "Explore source"},
                    {cmdExploreTarget, QStyle::SP_DirLinkIcon, "Explore target"},
                    {cmdFilesAtTarget, QStyle::SP_FileDialogContentsView, "Files at target"},
                    {cmdNewDir, QStyle::SP_FileDialogNewFolder, "New folder"},
                    {cmdDelDir, QStyle::SP_TrashIcon, "Delete folder"},
                    {cmdRenameDir, QStyle::SP_FileDialogDetailedView, "Rename folder"}};
    for (const auto &p : pictures) {
      if (!p.button) continue;
      p.button->setText(QString());
      p.button->setIcon(style()->standardIcon(p.picture));
      p.button->setToolTip(QString::fromLatin1(p.tip));
      buttons->addWidget(p.button);
    }
    connect(cmdExploreSource, &QPushButton::clicked, this, [this] {
      const QString folder = txtFullPath->text().trimmed();
      if (QFileInfo(folder).isDir()) ExploreFolder(folder, this);
      TreeView1->setFocus();
    });
    connect(cmdExploreTarget, &QPushButton::clicked, this, [this] {
      ExploreTarget();
      TreeView1->setFocus();
    });
    connect(cmdRenameDir, &QPushButton::clicked, this, &frmCopyMove::RenameFolder);
  }
  buttons->addStretch();
  auto *layout = new QVBoxLayout(this);
  if (options_.foundFilesForm) {
    menuBar = new QMenuBar(this);
    menuBar->setObjectName(QStringLiteral("menuBar"));
    const struct {
      const char *caption;
      QPushButton *button;
    } items[] = {{"Ok", cmdOk},
                 {"C&ancel", cmdCancel},
                 {"Explore &source", cmdExploreSource},
                 {"Explore &target", cmdExploreTarget},
                 {"&Files at target", cmdFilesAtTarget},
                 {"&New folder", cmdNewDir},
                 {"&Delete", cmdDelDir},
                 {"&Rename", cmdRenameDir}};
    for (const auto &i : items) {
      if (!i.button) continue;
      QAction *a = menuBar->addAction(QString::fromLatin1(i.caption));
      a->setObjectName(i.button->objectName());
      connect(a, &QAction::triggered, i.button, &QPushButton::click);
    }
    ApplyMenuFont(menuBar);
    layout->setMenuBar(menuBar);
  }
  if (options_.listerForm) {
    menuBar = new QMenuBar(this);
    const struct {
      const char *caption;
      std::function<void()> run;
    } items[] = {{"E&xit", [this] { CancelRun(); }},
                 {"&Delete", [this] { DeleteFolder(); }},
                 {"&New folder", [this] { NewFolder(); }},
                 {"&Source", [this] { ExploreSource(); }},
                 {"&Target", [this] { ExploreTarget(); }},
                 {"&Get from target list", [this] { GotoFavouriteByResult(); }},
                 {"&Proceed", [this] { CopyOrMoveMarkedFiles(); }}};
    for (const auto &i : items) connect(menuBar->addAction(QString::fromLatin1(i.caption)), &QAction::triggered, this, i.run);
    ApplyMenuFont(menuBar);
    layout->setMenuBar(menuBar);
  }
  if (options_.fileManagerForm && !options_.foundFilesForm) {
    menuBar = new QMenuBar(this);
    menuBar->setObjectName(QStringLiteral("menuBar"));
    const auto item = [this](QMenu *menu, const char *name, const char *caption, const char *keys,
                             std::function<void()> run) {
      addWindowMenuCommand(menu, name, QString::fromLatin1(caption), QKeySequence(QString::fromLatin1(keys)),
                           [this, run = std::move(run)] {
                             if (!running_ && !searching_) run();
                           });
    };
    const auto program = [] { return programCommandsSlot(); };
    QMenu *file = menuBar->addMenu(QStringLiteral("&File"));
    item(file, "mnuProceed", "&Proceed", "F12", [this] { CopyOrMoveMarkedFiles(); });
    item(file, "mnuSettings", "S&ettings", "F3", [this, program] {
      if (program().settings) program().settings(this);
    });
    item(file, "mnuCancel", "&Cancel", "Ctrl+Q", [this] { CancelRun(); });
    QMenu *edit = menuBar->addMenu(QStringLiteral("&Edit"));
    item(edit, "mnuFindString", "Find &string", "Ctrl+S", [this] { FindString(); });
    item(edit, "mnuOpenWith", "&Open file with ...", "Alt+Backspace", [this] { OpenSelectedFileWith(); });
    item(edit, "mnuRename", "&Rename", "F2", [this] { RenameFolder(); });
    item(edit, "mnuDelete", "&Delete", "Shift+Del", [this] { DeleteFolder(); });
    QMenu *folders = menuBar->addMenu(QStringLiteral("Fol&ders"));
    item(folders, "mnuExploreSource", "Explore &source", "F8", [this] {
      const QString source = Host::current().value(QStringLiteral("CopyMoveSourceFolder")).toString();
      ExploreFolder(source.isEmpty() ? startFolder_ : source, this);
    });
    item(folders, "mnuExploreTarget", "Explore &target", "Ctrl+F8", [this] { ExploreTarget(); });
    item(folders, "mnuFilesAtTarget", "&Files at target", "Ctrl+F5", [this] {
      if (options_.filesAtTarget) options_.filesAtTarget(treeFolder_, this);
    });
    item(folders, "mnuNewFolder", "&New folder", "Ctrl+N", [this] { NewFolder(); });
    item(folders, "mnuTodaysFolders", "T&odays folders", "Ctrl+T", [this] { GotoTodaysFolder(); });
    item(folders, "mnuGetFromTarget", "Get from t&arget list", "Ctrl+L", [this] { GotoFavouriteByResult(); });
    item(folders, "mnuGotoFolderFound", "&Goto folder found", "Ctrl+G", [this] { GotoTypedFolder(); });
    QMenu *misc = menuBar->addMenu(QStringLiteral("&Misc"));
    item(misc, "mnuDirectorySearch", "&Directory search", "Ctrl+D", [this, program] {
      if (program().directorySearch) program().directorySearch(treeFolder_, this);
    });
    item(misc, "mnuFindText", "Find Te&xt", "Ctrl+F", [this, program] {
      if (program().findText) program().findText(txtFullPath->text());
    });
    item(misc, "mnuFindFiles", "Find Fi&les", "F4", [this, program] {
      if (program().findFiles) program().findFiles(txtFullPath->text());
    });
    ApplyMenuFont(menuBar);
    layout->setMenuBar(menuBar);

    // The menu commands that have no captioned button take a picture
    // button of their own, which runs the menu's item; they make a strip
    // under the menus.
    auto *strip = new QHBoxLayout;
    const struct {
      const char *name, *item;
      QStyle::StandardPixmap picture;
      const char *tip;
    } pictures[] = {{"cmdSettings", "mnuSettings", QStyle::SP_FileDialogDetailedView, "Settings"},
                    {"ExploreSource", "mnuExploreSource", QStyle::SP_DirOpenIcon, "Explore source"},
                    {"ExploreTarget", "mnuExploreTarget", QStyle::SP_DirLinkIcon, "Explore target"},
                    {"cmdRenameFolder", "mnuRename", QStyle::SP_FileDialogContentsView, "Rename folder"},
                    {"cmdSeeker", "mnuFindText", QStyle::SP_FileDialogInfoView, "Find text"},
                    {"cmdHunter", "mnuFindFiles", QStyle::SP_FileDialogListView, "Find files"},
                    {"cmdOpenfileWith", "mnuOpenWith", QStyle::SP_FileLinkIcon, "Open file with ..."}};
    for (const auto &p : pictures) {
      QPushButton *b = button(p.name, "");
      b->setIcon(style()->standardIcon(p.picture));
      b->setToolTip(QString::fromLatin1(p.tip));
      strip->addWidget(b);
      QAction *a = menuBar->findChild<QAction *>(QString::fromLatin1(p.item));
      if (a) connect(b, &QPushButton::clicked, a, &QAction::trigger);
    }
    QPushButton *centre = button("cmdCentreOnScreen", "");
    centre->setIcon(style()->standardIcon(QStyle::SP_DesktopIcon));
    centre->setToolTip(QStringLiteral("Centre screen"));
    strip->addWidget(centre);
    strip->addStretch();
    layout->addLayout(strip);
    connect(centre, &QPushButton::clicked, this, [this] { CentreFormOnMain(this, 1); });

    auto *search = new QHBoxLayout;
    txtFindString = objectNamed(new QLineEdit(this), "txtFindString");
    txtFindString->setPlaceholderText(QStringLiteral("Part of a folder's path"));
    // The last search string comes back with the window.
    txtFindString->setText(fd::textSetting("CopyMove.FindString"));
    cmdFindString = button("cmdFindString", "Find");
    cmdFindString->setToolTip(QStringLiteral("Find string in folder path"));
    cmdStopSearch = button("cmdStopSearch", "Stop");
    cmdStopSearch->hide();
    txtFolderResult = objectNamed(new QLineEdit(this), "txtFolderResult");
    txtFolderResult->setPlaceholderText(QStringLiteral("Folder found or typed"));
    cmdGoto = button("cmdGoto", "Go to");
    cmdGoto->setToolTip(QStringLiteral("Goto folder found"));
    search->addWidget(txtFindString, 1);
    search->addWidget(cmdFindString);
    search->addWidget(cmdStopSearch);
    search->addWidget(txtFolderResult, 1);
    search->addWidget(cmdGoto);
    layout->addLayout(search);
    connect(cmdFindString, &QPushButton::clicked, this, &frmCopyMove::FindString);
    connect(cmdStopSearch, &QPushButton::clicked, this, [this] { searchStop_ = 27; });
    connect(cmdGoto, &QPushButton::clicked, this, &frmCopyMove::GotoTypedFolder);
    txtFindString->installEventFilter(this);
    txtFolderResult->installEventFilter(this);
  }
  layout->addWidget(imgSplitV, 1);
  layout->addWidget(txtFullPath);
  layout->addLayout(buttons);
  layout->addWidget(frmCopying);
  if (frameCopy) layout->addWidget(frameCopy);

  connect(cmdOk, &QPushButton::clicked, this, [this] { CopyOrMoveMarkedFiles(); });
  connect(cmdCancel, &QPushButton::clicked, this, &frmCopyMove::CancelRun);
  connect(cmdNewDir, &QPushButton::clicked, this, &frmCopyMove::NewFolder);
  connect(cmdDelDir, &QPushButton::clicked, this, &frmCopyMove::DeleteFolder);
  connect(cmdFavLocs, &QPushButton::clicked, this, &frmCopyMove::GotoFavouriteByResult);
  connect(cmdTodaysFolders, &QPushButton::clicked, this, &frmCopyMove::GotoTodaysFolder);
  connect(TreeView1, &FolderTree::folderChosen, this, &frmCopyMove::nodeChosen);
  connect(filList, &QWidget::customContextMenuRequested, this, [this] { OpenSelectedFileWith(); });
  connect(imgSplitV, &QSplitter::splitterMoved, this, [](int pos) { fd::setSetting("CopyMove.Splitter", pos); });

  // The lister's form shows the folders alone.
  if (options_.listerForm) filList->hide();
  if (options_.fileManagerForm)
    setMinimumSize(twipsToPixels(7572), twipsToPixels(6000));
  else if (options_.finderForm)
    setMinimumSize(twipsToPixels(6600), twipsToPixels(8200));
  else
    setMinimumSize(kCopyMoveMinWidth, kCopyMoveMinHeight);
  TwipsRect place{fd::intSetting("CopyMove.Left"), fd::intSetting("CopyMove.Top"), fd::intSetting("CopyMove.Width"),
                  fd::intSetting("CopyMove.Height")};
  if (options_.listerForm) {
    // The lister's form opens at least 6612 x 8148 twips, where it was
    // left; the work area keeps it on the screen.
    place.width = std::max(place.width, 6612);
    place.height = std::max(place.height, 8148);
    restoreWindowPlacement(this, place, h.mainWindow());
  } else {
    if (place.width <= 0 || place.height <= 0) place = TwipsRect{0, 0, 10500, 8400};
    restoreWindowPlacement(this, place, h.mainWindow());
    if (place.left == 0 && place.top == 0) CentreFormOnScreen(this, parent);
  }

  TreeView1->FillDriveTree();
  const QString last = fd::textSetting("CopyMove.LastTarget");
  const QString start = !last.isEmpty() && QFileInfo(last).isDir() ? last : QDir::currentPath();
  SetTreePath(start);
  chkUpdateOnly->setChecked(options_.fileManagerForm ? fd::intSetting("UpdateOnly") == 1
                                                     : h.value(QStringLiteral("CopyMoveUpdateOnly"), false).toBool());
  names_ = h.value(QStringLiteral("MarkedFileNames")).toStringList();
  const int count = h.MarkedFileCount;
  QString suffix;
  const QStringList markedPaths = h.value(QStringLiteral("MarkedFilePaths")).toStringList();
  if (count == 1 && !names_.isEmpty()) {
    // The branch files window's one file is named by its whole path.
    suffix = options_.fileManagerForm && h.value(QStringLiteral("CallingWindow")).toInt() == 7 && markedPaths.size() == 1
                 ? markedPaths.first()
                 : QStringLiteral(" Target for: ") + names_.first();
    lblNewName->setVisible(true);
    txtTargetName->setText(names_.first());
  } else {
    suffix = QStringLiteral(" Target for: ") + QLatin1Char(' ') + QString::number(count) + QStringLiteral(" file(s)");
    lblNewName->setVisible(false);
    txtTargetName->setVisible(false);
  }
  if (options_.fileManagerForm) {
    chkSetFileStamp->setChecked(fd::intSetting("CopyMove.SetFileStamp") == 1);
    chkAutoRenameIfTargetExists->setChecked(fd::intSetting("CopyMove.AutoRename") == 1);
    // Each name of the history ends in "|"; a piece without one is dropped.
    const QString history = h.value(QStringLiteral("CopyTargetNames")).toString();
    const QStringList pieces = history.split(QLatin1Char('|'));
    for (qsizetype i = 0; i + 1 < pieces.size(); ++i) cboTargets->addItem(pieces.at(i));
    cboTargets->setVisible(count == 1);
  }
  if (options_.chooseTargetOnly) chkUpdateOnly->setEnabled(false);
  if (options_.finderForm) {
    setWindowTitle(QStringLiteral(" Choose target for :  ") + QString::number(count) + QStringLiteral(" file(s)"));
    lblNewName->setText(QStringLiteral("Name for file copy"));
    cmdDelDir->setText(QStringLiteral("&Delete folder"));
  } else {
    setWindowTitle((h.value(QStringLiteral("CopyMoveMode"), 1).toInt() == 1 ? QStringLiteral(" [ Copy ] ")
                                                                            : QStringLiteral(" [ Move ] ")) +
                   suffix);
  }
  txtFullPath->setText(treeFolder_);
  const QString fontName = fd::textSetting("FileListFontName");
  if (!fontName.isEmpty()) {
    QFont f(fontName);
    if (const int size = fd::intSetting("FileListFontSize"); size > 0) f.setPointSize(size);
    for (QWidget *w : std::initializer_list<QWidget *>{TreeView1, txtFullPath, txtTargetName}) w->setFont(f);
  }
  ApplyUserFontToControls(this, 0);
  ApplyWindowStyle(this);
  if (options_.listerForm) {
    // Wide enough that its menu bar shows every item, "&Proceed" last.
    const QMargins margins = layout->contentsMargins();
    const int needed = menuBar->sizeHint().width() + margins.left() + margins.right();
    if (width() < needed) {
      TwipsRect wider = placementOf(this);
      wider.width = pixelsToTwips(needed);
      restoreWindowPlacement(this, wider, h.mainWindow());
    }
  }
}

void setCopyMoveProgramCommands(CopyMoveProgramCommands commands) { programCommandsSlot() = std::move(commands); }

QString searchFolderBranch(const QString &start, const QString &text, const std::function<int(const QString &)> &offer,
                           const std::function<bool()> &keepGoing, QStringList *passedOver) {
  QString taken;
  bool ended = false;
  std::function<void(const QString &)> search = [&](const QString &folder) {
    if (ended || (keepGoing && !keepGoing())) {
      ended = true;
      return;
    }
    const QDir dir(folder);
    if (!dir.isReadable()) {
      // A folder that cannot be read ends nothing but its own branch.
      if (passedOver) *passedOver << folder;
    } else {
      const QStringList subfolders = readSubfolders(folder, false);
      for (qsizetype i = subfolders.size() - 1; i >= 0 && !ended; --i) {
        const QString sub = dir.filePath(subfolders.at(i));
        // Links to folders are not followed: a loop would never end.
        if (QFileInfo(sub).isSymLink()) continue;
        search(sub);
      }
    }
    if (ended || !folder.contains(text, Qt::CaseInsensitive)) return;
    const int answer = offer(folder);
    if (answer == mb::Yes) taken = folder;
    if (answer == mb::Yes || answer == mb::Cancel) ended = true;
  };
  search(QDir::cleanPath(start));
  return taken;
}

void setCopyMoveStopNotice(std::function<void(QWidget *parent, const QString &text)> notice) {
  stopNoticeSlot() = std::move(notice);
}

void frmCopyMove::showModal(const CopyMoveOptions &options, QWidget *parent) {
  frmCopyMove w(options, parent);
  runModal(w);
}

void frmCopyMove::showForPaths(int mode, const QStringList &paths, const QString &pathBox, QWidget *parent) {
  Host &h = Host::current();
  QStringList names;
  for (const QString &p : paths) names << QFileInfo(p).fileName();
  h.MarkedFileCount = int(paths.size());
  h.setValue(QStringLiteral("CopyMoveMode"), mode);
  // No one source folder stands against the target.
  h.setValue(QStringLiteral("CopyMoveSourceFolder"), QString());
  h.setValue(QStringLiteral("CopyMoveFromTreePicker"), 0);
  h.setValue(QStringLiteral("MarkedFileNames"), names);
  h.setValue(QStringLiteral("MarkedFilePaths"), paths);
  h.setValue(QStringLiteral("CopyMoveRan"), 0);
  h.setValue(QStringLiteral("CopyMoveTargetFolder"), QString());
  CopyMoveOptions options;
  options.fileManagerForm = true;
  options.pathBox = pathBox;
  showModal(options, parent);
  h.setValue(QStringLiteral("MarkedFilePaths"), QStringList());
}

QString frmCopyMove::chooseTarget(CopyMoveOptions options, QWidget *parent) {
  options.chooseTargetOnly = true;
  Host::current().DialogResult = 0;
  frmCopyMove w(std::move(options), parent);
  runModal(w);
  return w.chosenTarget_;
}

void frmCopyMove::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  if (firstActivation_) {
    firstActivation_ = false;
    listFiles(treeFolder_);
    const int splitter = fd::intSetting("CopyMove.Splitter");
    const int width = imgSplitV->width();
    const int left = splitter > 0 ? qBound(120, splitter, std::max(120, width - 40)) : width / 2;
    imgSplitV->setSizes({left, std::max(1, width - left)});
  }
  TreeView1->setFocus();
}

void frmCopyMove::listFiles(const QString &folder) {
  filList->clear();
  if (!QFileInfo(folder).isDir()) return;
  filList->addItems(QDir(folder).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase));
}

void frmCopyMove::nodeChosen(const QString &path) {
  treeFolder_ = path;
  txtFullPath->setText(path);
  listFiles(path);
}

void frmCopyMove::SetTreePath(const QString &path) {
  // No limit of levels: the tree opens down to any folder.
  TreeView1->SetTreePath(path);
  treeFolder_ = QDir::cleanPath(path);
}

void frmCopyMove::warn(const QString &text, int style) {
  if (options_.beeps) QApplication::beep();
  msgBox(text, style);
}

bool frmCopyMove::CopyOrMoveMarkedFiles() {
  if (running_) return false;
  Host &h = Host::current();
  if (options_.chooseTargetOnly) {
    const QString folder = QDir::cleanPath(txtFullPath->text().trimmed());
    if (txtFullPath->text().trimmed().isEmpty() || !QFileInfo(folder).isDir()) {
      warn(QStringLiteral("Field is empty or not a valid directory!"), mb::OkOnly | mb::Exclamation);
      return false;
    }
    chosenTarget_ = folder;
    fd::setSetting("CopyMove.LastTarget", folder);
    h.DialogResult = 1;
    done(QDialog::Accepted);
    return true;
  }
  h.setValue(QStringLiteral("CopyMoveUpdateOnly"), chkUpdateOnly->isChecked());
  const QString target = QDir::cleanPath(txtFullPath->text().trimmed());
  const QString source = h.value(QStringLiteral("CopyMoveSourceFolder")).toString();
  if (const QString problem = targetFolderProblem(source, target); !problem.isEmpty()) {
    warn(problem, mb::OkOnly | mb::Exclamation);
    return false;
  }
  CopyMoveJob job;
  job.mode = h.value(QStringLiteral("CopyMoveMode"), 1).toInt();
  job.sourceFolder = source;
  job.names = names_;
  job.targetFolder = target;
  job.updateOnly = chkUpdateOnly->isChecked();
  if (names_.size() == 1 && !txtTargetName->text().trimmed().isEmpty()) {
    QString typed = txtTargetName->text();
    // The file manager's form takes a whole path typed there as the copy's
    // place, whatever folder the tree shows.
    if (options_.fileManagerForm && (typed.contains(QLatin1Char('/')) || hasWindowsDriveForm(typed))) {
      const QString whole = hasWindowsDriveForm(typed) ? nativeFormPath(typed) : typed;
      if (!whole.startsWith(QLatin1Char('/'))) {
        warn(QStringLiteral("A path typed as the target must be whole, from \"/\":\r\n\r\n") + typed,
             mb::OkOnly | mb::Exclamation);
        txtTargetName->setFocus();
        return false;
      }
      const QFileInfo place(whole);
      const QString folder = QDir::cleanPath(place.absolutePath());
      if (!QFileInfo(folder).isDir()) {
        warn(joinLines({QStringLiteral("Cannot locate this directory:"), QString(), folder}), mb::OkOnly | mb::Exclamation);
        txtTargetName->setFocus();
        return false;
      }
      job.targetFolder = folder;
      typed = place.fileName();
    }
    if (const QString problem = typedNameProblem(typed); !problem.isEmpty()) {
      warn(problem, mb::OkOnly | mb::Exclamation);
      txtTargetName->setFocus();
      return false;
    }
    // A new name typed in the lister's form keeps to the characters every
    // name window of the program allows; the file's own name, left as it
    // stands, is copied whatever it holds.
    if (options_.listerForm && typed != names_.first() && !CheckFileNameCharacters(typed)) {
      txtTargetName->setFocus();
      return false;
    }
    job.singleTargetName = typed;
  }
  // Where the files go: the tree's folder, or the folder of a typed path.
  const QString copyTarget = job.targetFolder;
  if (options_.fileManagerForm) {
    // The program's own newer-only setting, shared with its other copies.
    fd::setSetting("UpdateOnly", job.updateOnly ? 1 : 0);
    job.autoRename = chkAutoRenameIfTargetExists->isChecked();
    job.stampNow = chkSetFileStamp->isChecked();
    job.cancelStops = true;
    FC_SourceFiles->clear();
    const bool copy = job.mode == 1;
    lblWhichTypeOfOp->setText(copy ? QStringLiteral("Files copied") : QStringLiteral("Files moved"));
    // The count's label says what it counts.
    lblFilesAffected->setText(lblWhichTypeOfOp->text());
    FC_MarkedTotal->setText(QLatin1Char(' ') + QString::number(names_.isEmpty() ? h.value(QStringLiteral("MarkedFilePaths")).toStringList().size()
                                                                                  : names_.size()));
    FC_RunningCount->setText(QStringLiteral(" 0"));
    cmdFrameCopyStop->setEnabled(true);
    frameCopy->show();
  }
  // The room of the file system that holds the target, as it is now.
  const QStorageInfo storage(copyTarget);
  job.totalSpace = storage.bytesTotal();
  job.freeSpace = storage.bytesAvailable();
  h.setValue(QStringLiteral("DriveTotalSize"), job.totalSpace);
  h.setValue(QStringLiteral("DriveFreeSpace"), job.freeSpace);

  running_ = true;
  cancelled_ = false;
  h.setValue(QStringLiteral("BreakKey"), -1);
  const QString cancelCaption = cmdCancel->text();
  cmdCancel->setText(options_.fileManagerForm ? QStringLiteral("Esc = &Stop") : QStringLiteral("Escape = Stop"));
  cmdCancel->setFocus();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  QElapsedTimer sinceYield;
  sinceYield.start();
  QStringList paths = h.value(QStringLiteral("MarkedFilePaths")).toStringList();
  // A caller that listed its files tells which file each path led to then
  // (host value "MarkedFileInodes", the inode numbers its folder's listing
  // gave): one whose name another file has taken since is left and named,
  // however long the window stood open.
  QStringList leftOut;
  const QVariantList inodes = h.value(QStringLiteral("MarkedFileInodes")).toList();
  if (!paths.isEmpty() && inodes.size() == paths.size()) {
    FolderListingInodes listing;
    QStringList kept;
    for (qsizetype i = 0; i < paths.size(); ++i) {
      const QFileInfo file(paths.at(i));
      const quint64 was = inodes.at(i).toULongLong(), now = listing.inodeOf(file.absolutePath(), file.fileName());
      if (was != 0 && now != 0 && was != now)
        leftOut << file.fileName() + QStringLiteral(": another file has taken its name since it was listed");
      else
        kept << paths.at(i);
    }
    paths = kept;
  }
  CopyMoveCallbacks cb;
  if (const FileDialogForm *form = fileDialogForm(); form && form->fileInUse) cb.targetHeld = form->fileInUse;
  cb.keepGoing = [&] {
    if (sinceYield.elapsed() >= kCopyYieldInterval) {
      QCoreApplication::processEvents();
      sinceYield.restart();
    }
    return !cancelled_ && h.value(QStringLiteral("BreakKey")).toInt() != 27;
  };
  cb.reached = [&](int) { fd::setSetting("CopyMove.LastTarget", target); };
  // The progress list names the files taken for writing, not the ones
  // the rules or the answers left.
  if (FC_SourceFiles)
    cb.taken = [&](const QString &from) {
      FC_SourceFiles->addItem(from);
      FC_RunningCount->setText(QLatin1Char(' ') + QString::number(FC_SourceFiles->count()));
    };
  cb.ask = [&](const QString &from, QString &to) {
    if (options_.beeps) QApplication::beep();
    QApplication::restoreOverrideCursor();
    const OverwriteChoice choice = frmAskCopyMove::ask(from, to, this, options_.fileManagerForm);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    return choice;
  };
  if (paths.isEmpty() && !leftOut.isEmpty()) {
    outcome_ = CopyMoveOutcome{};
  } else if (paths.size() == 1) {
    // One file of a folder of its own: a typed name may put its copy
    // beside it.
    const QFileInfo one(paths.first());
    job.sourceFolder = one.absolutePath();
    job.names = {one.fileName()};
    outcome_ = runCopyMove(job, cb);
  } else if (paths.isEmpty()) {
    outcome_ = runCopyMove(job, cb);
  } else {
    // Files of many folders in one run, in list order of the folders'
    // first files; an answer "to all" holds for every later file.
    std::optional<OverwriteChoice> toAll;
    const auto ask = cb.ask;
    cb.ask = [&](const QString &from, QString &to) {
      if (toAll) return *toAll;
      const OverwriteChoice c = ask(from, to);
      if (c == OverwriteChoice::YesToAll || c == OverwriteChoice::NoToAll) toAll = c;
      return c;
    };
    outcome_ = runCopyMoveOfPaths(job, paths, cb);
  }
  outcome_.notWritten = leftOut + outcome_.notWritten;
  QApplication::restoreOverrideCursor();
  cmdCancel->setText(cancelCaption);
  running_ = false;
  if (cmdFrameCopyStop) cmdFrameCopyStop->setEnabled(false);
  if (outcome_.driveFull) warn(driveFullText(copyTarget, outcome_), mb::OkOnly | mb::Exclamation);
  // A stop asked for (Sto&p, Esc, "&Cancel") is told; the overwrite
  // question's "&Cancel" is an answer, not a stop.
  const bool stopAsked = (outcome_.stopped && !outcome_.cancelled) || cancelled_;
  if (options_.fileManagerForm && stopAsked)
    if (const auto &notice = stopNoticeSlot()) notice(this, QStringLiteral("Key pressed / mouse clicked -- process cancelled."));
  if (options_.fileManagerForm && names_.size() == 1 && !txtTargetName->text().trimmed().isEmpty()) {
    cboTargets->addItem(txtTargetName->text());
    StoreTargetNames();
  }
  if (frameCopy) {
    // "Manually close file copy window": the progress frame stays a
    // second longer on screen.
    if (fd::intSetting("CopyMove.ManualClose") == 1) {
      frameCopy->repaint();
      QThread::msleep(1000);
    } else {
      frameCopy->hide();
    }
  }
  if (!cancelled_) {
    if (options_.beeps) QApplication::beep();
    if (msgBox(copyMoveSummaryText(outcome_, copyTarget), mb::YesNo | mb::Question) == mb::Yes)
      ExploreFolder(copyTarget, this);
  }
  // What a caller that offers a further copy or goes to the target reads.
  h.setValue(QStringLiteral("CopyMoveRan"), 1);
  h.setValue(QStringLiteral("CopyMoveTargetFolder"), copyTarget);
  h.setValue(QStringLiteral("CopyMoveStopped"), outcome_.stopped || cancelled_ ? 1 : 0);
  done(QDialog::Accepted);
  return true;
}

void frmCopyMove::StoreTargetNames() {
  if (!cboTargets) return;
  QString history;
  for (int i = 0; i < cboTargets->count(); ++i) history += cboTargets->itemText(i) + QLatin1Char('|');
  Host::current().setValue(QStringLiteral("CopyTargetNames"), history);
}

void frmCopyMove::CancelRun() {
  Host::current().setValue(QStringLiteral("BreakKey"), 27);
  cancelled_ = true;
  // A run in progress ends after its current file and then closes the
  // window itself.
  if (!running_) done(QDialog::Rejected);
}

void frmCopyMove::NewFolder() {
  Host &h = Host::current();
  const QString kept = QDir::currentPath();
  if (QFileInfo(treeFolder_).isDir()) QDir::setCurrent(treeFolder_);
  h.DialogResult = 0;
  h.setValue(QStringLiteral("NewFolderBase"), treeFolder_);
  frmNewDir::showModal(this, options_.finderForm        ? NameDialogForm::Finder
                             : options_.foundFilesForm  ? NameDialogForm::FindFiles
                             : options_.fileManagerForm ? NameDialogForm::FileManager
                                                        : NameDialogForm::Suite);
  const int result = h.DialogResult;
  h.DialogResult = 0;
  QDir::setCurrent(kept);
  TreeView1->FillDriveTree();
  if (result == 1) {
    SetTreePath(h.value(QStringLiteral("NewFolderPath")).toString());
    TreeView1->setFocus();
  } else {
    SetTreePath(treeFolder_);
  }
  // The target box follows the tree, or a run would go to the folder
  // shown before.  The lister's form keeps the target the user chose: the
  // new folder becomes it only by a click in the tree.
  if (!options_.listerForm) txtFullPath->setText(treeFolder_);
  listFiles(treeFolder_);
}

void frmCopyMove::DeleteFolder() {
  // The lister's form deletes the folder the tree shows, which after a new
  // folder is not the target typed or chosen before: that one stays.
  const QString folder = QDir::cleanPath(options_.deleteTreeFolder || options_.listerForm ? treeFolder_
                                                                                          : txtFullPath->text().trimmed());
  if (folder.isEmpty() || folder == QLatin1String("/") || isDriveRoot(folder)) {
    warn(QStringLiteral("You cannot delete the root directory!"), mb::OkOnly | mb::Exclamation);
    return;
  }
  if (FolderHasEntries(folder)) {
    warn(options_.fileInterfaceForm ? QStringLiteral("You can only delete an empty directory.")
                                    : QStringLiteral("You can only delete an empty directory!"),
         mb::OkOnly | mb::Exclamation);
    return;
  }
  if (options_.beeps) QApplication::beep();
  if (msgBox(joinLines({QStringLiteral("Do you wish to delete this directory ?"), QString(), folder}) + QStringLiteral("\r\n"),
             mb::YesNo | mb::Exclamation | mb::DefaultButton2) != mb::Yes)
    return;
  const QString parent = parentFolderOf(folder);
  QDir::setCurrent(parent);
  if (const QString reason = removeEmptyFolder(folder); !reason.isEmpty()) {
    const QString question = options_.fileInterfaceForm ? QStringLiteral("Maybe it is not a terminal node in the drive tree?")
                                                        : QStringLiteral("Maybe it is not a terminal node in the drive tree ?");
    warn(joinLines({QStringLiteral("There was an error attempting to remove the following directory."), QString(), folder,
                    QString(), reason, QString(), question}) +
             QStringLiteral("\r\n"),
         mb::OkOnly | mb::Exclamation);
    return;
  }
  if (!options_.listerForm) txtFullPath->setText(parent);
  TreeView1->FillDriveTree();
  SetTreePath(parent);
  listFiles(parent);
  TreeView1->setFocus();
}

// The tree's folder renamed; the tree shows it under its new name.
void frmCopyMove::RenameFolder() {
  if (running_) return;
  const QString folder = treeFolder_;
  const std::optional<QString> renamed =
      askRenameFolder(this, folder,
                      options_.foundFilesForm    ? NameDialogForm::FindFiles
                      : options_.fileManagerForm ? NameDialogForm::FileManager
                                                 : NameDialogForm::Suite);
  TreeView1->FillDriveTree();
  SetTreePath(renamed ? *renamed : folder);
  txtFullPath->setText(treeFolder_);
  TreeView1->setFocus();
}

// The folder the lister showed when the window opened, and the folder the
// tree shows.
void frmCopyMove::ExploreSource() { ExploreFolder(startFolder_, this); }
void frmCopyMove::ExploreTarget() {
  if (QFileInfo(treeFolder_).isDir()) ExploreFolder(treeFolder_, this);
}

void frmCopyMove::GotoFavouriteByResult() {
  Host &h = Host::current();
  const QString kept = h.TargetFolder;
  h.TargetFolder.clear();
  FavouritesOptions options;
  options.pathBox = txtFullPath->text();
  options.dialog = this;
  frmFavouriteLocations::showModal(options, this);
  const QString chosen = h.TargetFolder;
  h.TargetFolder = kept;
  if (chosen.isEmpty()) return;
  SetTreePath(chosen);
  txtFullPath->setText(treeFolder_);
  listFiles(treeFolder_);
}

void frmCopyMove::GotoTodaysFolder() {
  Host &h = Host::current();
  h.setValue(QStringLiteral("ChosenTodaysFolder"), QString());
  h.DialogResult = 0;
  TodaysFoldersOptions options;
  options.visited = options_.visited;
  options.pathBox = options_.pathBox.isEmpty() ? txtFullPath->text() : options_.pathBox;
  frmFoldersToday::showModal(options, this);
  const QString chosen = h.value(QStringLiteral("ChosenTodaysFolder")).toString();
  // The drive-folder fall-back finds a line in Windows form; a folder gone
  // meanwhile is said so and the tree stays.
  if (h.DialogResult == 1 && !chosen.isEmpty() && TakeFavouriteFolder(chosen)) {
    SetTreePath(h.value(QStringLiteral("ChosenFavouriteFolder")).toString());
    txtFullPath->setText(treeFolder_);
    listFiles(treeFolder_);
  }
  h.DialogResult = 0;
}

void frmCopyMove::OpenSelectedFileWith() {
  const QListWidgetItem *item = filList->currentItem();
  if (!item) return;
  const QString folder = txtFullPath->text();
  const QString file = EnsureTrailingBackslash(folder) + item->text();
  OpenFileWithChosenProgram(file);
  if (QFileInfo(folder).isDir()) QDir::setCurrent(folder);
}

void frmCopyMove::ShowSelectedFileInfo() {
  const QListWidgetItem *item = filList->currentItem();
  if (!item) return;
  // A file gone meanwhile reads "(not yet saved / not present on disk)".
  ShowFileInformationTexts(listFileInfoTexts(EnsureTrailingBackslash(txtFullPath->text()) + item->text(),
                                             QDateTime::currentDateTime()),
                           this);
}

bool frmCopyMove::eventFilter(QObject *watched, QEvent *event) {
  Host &h = Host::current();
  // Ctrl+U is taken on its press: the box's own Ctrl+U would empty the
  // name before its release came.
  if (watched == txtTargetName && nameBoxKey(txtTargetName, event, false)) return true;
  if (event->type() == QEvent::ShortcutOverride && watched == TreeView1 && options_.foundFilesForm) {
    // The tree's own keys before any shortcut of the calling window.
    const KeyCode k = keyCodeOf(*static_cast<QKeyEvent *>(event));
    if ((k.key == vk::F8 && (k.shift == shift::Ctrl || k.shift == shift::Shift)) || (k.key == 'V' && k.shift == shift::Ctrl))
      event->accept();
    return false;
  }
  if (event->type() == QEvent::ShortcutOverride && watched == TreeView1 && options_.fileManagerForm) {
    const KeyCode k = keyCodeOf(*static_cast<QKeyEvent *>(event));
    if ((k.key == 'V' && k.shift == shift::Ctrl) || (k.key == vk::F8 && k.shift == shift::Shift) ||
        (k.key == 'D' && k.shift == shift::Ctrl + shift::Alt) || (k.key == vk::F2 && k.shift == shift::Ctrl + shift::Shift))
      event->accept();
    return false;
  }
  if (event->type() == QEvent::MouseButtonRelease && watched == TreeView1->viewport() && options_.fileManagerForm &&
      !options_.foundFilesForm && static_cast<QMouseEvent *>(event)->button() == Qt::RightButton) {
    if (!running_ && !searching_ && options_.filesAtTarget) options_.filesAtTarget(treeFolder_, this);
    return true;
  }
  if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  const KeyCode k = keyCodeOf(*static_cast<QKeyEvent *>(event));
  auto is = [&k](int key, int mods) { return k.key == key && k.shift == mods; };
  if (watched == cmdCancel && running_) {
    h.setValue(QStringLiteral("BreakKey"), 27);
    return true;
  }
  // During a run Esc on the button stops it; otherwise Esc closes the
  // window as it does from every other control.
  if (watched == cmdOk && running_ && is(vk::Escape, 0)) {
    h.setValue(QStringLiteral("BreakKey"), 27);
    return true;
  }
  if (searching_) {
    if (is(vk::Escape, 0)) searchStop_ = 27;
    return true;
  }
  if (watched == txtFindString && is(vk::Enter, 0)) {
    FindString();
    return true;
  }
  if (watched == txtFolderResult && is(vk::Enter, 0)) {
    GotoTypedFolder();
    return true;
  }
  if (running_) return QDialog::eventFilter(watched, event);
  if (cboTargets && watched == cboTargets && is(vk::Enter, 0)) {
    txtTargetName->setText(cboTargets->currentText());
    txtTargetName->setFocus();
    return true;
  }
  if (watched == TreeView1 && options_.fileManagerForm && !options_.foundFilesForm) {
    // The file manager's form: keys its menus do not claim.
    if (is(vk::F2, shift::Ctrl + shift::Shift)) {
      CentreFormOnMain(this, 1);
      return false;
    }
    if (is('V', shift::Ctrl)) CopyOrMoveMarkedFiles();
    else if (is(vk::Space, 0)) {
      if (options_.filesAtTarget) options_.filesAtTarget(treeFolder_, this);
    } else if (is(vk::Insert, 0)) NewFolder();
    else if (is(vk::F8, shift::Shift)) DeleteFolder();
    else if (is('D', shift::Ctrl + shift::Alt)) ToggleDesktop();
    else if (is(vk::Escape, 0)) CancelRun();
    else if (is(vk::F12, shift::Ctrl + shift::Shift)) GotoFavouriteByResult();
    else if (is('Y', shift::Alt)) GotoTodaysFolder();
    else if (is(vk::Enter, 0)) CopyOrMoveMarkedFiles();
    else return QDialog::eventFilter(watched, event);
    return true;
  }
  if (watched == TreeView1) {
    if (is(vk::F8, 0)) NewFolder();
    else if (is(vk::Escape, 0)) CancelRun();
    else if (is(vk::Enter, 0)) CopyOrMoveMarkedFiles();
    else if ((options_.foundFilesForm || options_.finderForm) && is('V', shift::Ctrl)) CopyOrMoveMarkedFiles();
    else if (options_.foundFilesForm && is(vk::Space, 0) && cmdFilesAtTarget) cmdFilesAtTarget->click();
    else if (options_.foundFilesForm && is(vk::F8, shift::Shift)) DeleteFolder();
    else if (options_.foundFilesForm && is(vk::F8, shift::Ctrl)) RenameFolder();
    else if (is(vk::F12, shift::Ctrl + shift::Shift)) GotoFavouriteByResult();
    else if (is('Y', shift::Alt) && !options_.listerForm && !options_.foundFilesForm) GotoTodaysFolder();
    else return QDialog::eventFilter(watched, event);
    return true;
  }
  if (watched == filList) {
    if (is(vk::Escape, 0)) CancelRun();
    else if (is('I', shift::Ctrl) || is(vk::F9, 0)) ShowSelectedFileInfo();
    else if (is(vk::Backspace, shift::Alt)) OpenSelectedFileWith();
    else return QDialog::eventFilter(watched, event);
    return true;
  }
  if (watched == txtTargetName && is(vk::Enter, 0)) {
    CopyOrMoveMarkedFiles();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void frmCopyMove::done(int result) {
  if (running_) {
    // The close box during a run asks it to stop; the run closes the window.
    cancelled_ = true;
    Host::current().setValue(QStringLiteral("BreakKey"), 27);
    return;
  }
  if (!closed_) {
    closed_ = true;
    const TwipsRect place = placementOf(this);
    fd::setSetting("CopyMove.Left", place.left);
    fd::setSetting("CopyMove.Top", place.top);
    fd::setSetting("CopyMove.Width", place.width);
    fd::setSetting("CopyMove.Height", place.height);
    if (txtFindString) fd::setSetting("CopyMove.FindString", txtFindString->text());
    QDir::setCurrent(startFolder_);
  }
  QDialog::done(result);
}

void frmCopyMove::FindString() {
  if (!txtFindString || searching_ || running_) return;
  const QString text = txtFindString->text();
  if (text.trimmed().isEmpty()) {
    msgBox(QStringLiteral("No search string entered."), mb::OkOnly | mb::Information, QString(), this);
    return;
  }
  cmdFindString->hide();
  cmdStopSearch->show();
  cmdStopSearch->setFocus();
  searching_ = true;
  searchStop_ = 0;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  QStringList passedOver;
  const QString start = TreeView1->currentKey().isEmpty() ? treeFolder_ : TreeView1->currentKey();
  const QString found = searchFolderBranch(
      start, text,
      [this, &text](const QString &folder) {
        QApplication::restoreOverrideCursor();
        const int answer = msgBox(QStringLiteral("Is this the folder you are looking for?\r\n\r\n") +
                                      QDir::toNativeSeparators(folder) + QStringLiteral("\r\n\r\nSearch string:  \"") +
                                      text + u'"',
                                  mb::YesNoCancel | mb::Question, QString(), this);
        QApplication::setOverrideCursor(Qt::WaitCursor);
        return answer;
      },
      [this] {
        QApplication::processEvents();
        return searchStop_ != 27;
      },
      &passedOver);
  QApplication::restoreOverrideCursor();
  searching_ = false;
  cmdStopSearch->hide();
  cmdFindString->show();
  cmdFindString->setFocus();
  if (!found.isEmpty()) {
    txtFolderResult->setText(found);
    SetTreePath(found);
    txtFullPath->setText(found);
    listFiles(found);
  }
  if (!passedOver.isEmpty())
    msgBox(QStringLiteral("These folders could not be entered and were passed over:\r\n\r\n") +
               passedOver.mid(0, 20).join(QStringLiteral("\r\n")),
           mb::OkOnly | mb::Exclamation, QString(), this);
  if (found.isEmpty())
    msgBox(QStringLiteral("No (accepted) find for this string: \r\n\r\n\"") + text +
               QStringLiteral("\"\r\n\r\n(try from a higher position in the tree)"),
           mb::OkOnly | mb::Information, QString(), this);
}

void frmCopyMove::GotoTypedFolder() {
  if (!txtFolderResult) return;
  const QString folder = QDir::cleanPath(txtFolderResult->text().trimmed());
  if (txtFolderResult->text().trimmed().isEmpty() || !QFileInfo(folder).isDir()) {
    msgBox(QStringLiteral("Field is empty or not a valid directory!"), mb::OkOnly | mb::Exclamation, QString(), this);
    return;
  }
  SetTreePath(folder);
  txtFullPath->setText(folder);
  listFiles(folder);
}

}  // namespace vh
