#include "file_manager/two_drive/double_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QKeyEvent>
#include <QMenu>
#include <limits>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QTreeView>
#include <QTimer>
#include <QSet>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/directory_lister.h"
#include "common/core/file_helpers.h"
#include "common/core/folder_tree.h"
#include "common/core/host.h"
#include "common/core/window_keys.h"
#include "common/core/window_placement.h"
#include "common/file_dialogs/favourites_window.h"
#include "common/file_dialogs/todays_folders_window.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "common/platform/system/vb_format.h"
#include "common/core/launcher.h"
#include "common/file_dialogs/current_files.h"
#include "file_manager/core/ext_prog_window.h"
#include "file_manager/core/file_dispatch.h"
#include "file_manager/core/shelver_settings.h"
#include "file_manager/two_drive/double_dialogs.h"

namespace vh::shelver {
namespace {

const QString kPlace = QStringLiteral("Double");
constexpr long kWhite = 16777215, kWhiteStyleButton = 15988973, kListBarFace = 10327187;

QVariant setting(const char *role, const QVariant &fallback = {}) {
  return Host::current().setting(QString::fromLatin1(role), fallback);
}
void setSetting(const char *role, const QVariant &value) { Host::current().setSetting(QString::fromLatin1(role), value); }

QColor fromWindowsColour(long c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }

void paint(QWidget *w, const QColor &c) {
  if (!w) return;
  w->setAutoFillBackground(true);
  QPalette p = w->palette();
  p.setColor(QPalette::Window, c);
  p.setColor(QPalette::Button, c);
  w->setPalette(p);
}

// The width a size column needs for "999,999,999" and its margins.
int sizeColumnLeast(const QTreeView *list) {
  return list->fontMetrics().horizontalAdvance(QStringLiteral("999,999,999")) + 12;
}

// The list's column of a pane's sort key.
int sortColumn(int key) { return key == 1 ? ColSize : key == 2 ? ColModified : ColName; }

}  // namespace

int &ActivePane() {
  static int pane = 1;
  return pane;
}

int &TwoDriveDisplayOpen() {
  static int open = 0;
  return open;
}

PaneSort &paneSort(int number) {
  static PaneSort sorts[2];
  return sorts[number == 1 ? 0 : 1];
}

PaneSort &TopSort() { return paneSort(1); }

PaneSort &BottomSort() { return paneSort(2); }

QString paneName(int number) { return number == 2 ? QStringLiteral("BOTTOM/RIGHT") : QStringLiteral("TOP/LEFT"); }

QString comparedName(const QString &name, const QByteArray &rawName) {
  return rawName.isEmpty() ? name : QLatin1Char('/') + QString::fromLatin1(rawName);
}

namespace {
// Capitals for a name; a name held as bytes only has its ASCII letters
// raised, for its other bytes are no characters.
QString capitalsOfComparedName(const QString &name) {
  if (!name.startsWith(QLatin1Char('/'))) return name.toUpper();
  QString up = name;
  for (QChar &c : up)
    if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) c = QChar(c.unicode() - 'a' + 'A');
  return up;
}
}  // namespace

QList<int> namesNotIn(const QStringList &names, const QStringList &others) {
  QSet<QString> have;
  for (const QString &o : others) have.insert(capitalsOfComparedName(o));
  QList<int> rows;
  for (int i = 0; i < names.size(); ++i)
    if (!have.contains(capitalsOfComparedName(names.at(i)))) rows << i;
  return rows;
}

QList<int> sameNameRows(const QStringList &top, const QStringList &bottom) {
  const QSet<QString> have(bottom.begin(), bottom.end());
  QList<int> rows;
  for (int i = 0; i < top.size(); ++i)
    if (have.contains(top.at(i))) rows << i;
  return rows;
}

QStringList sameNames(const QStringList &top, const QStringList &bottom) {
  QStringList same;
  for (int r : sameNameRows(top, bottom)) same << top.at(r);
  return same;
}

QString compareResultText(int pane, int count, int topTotal, int bottomTotal) {
  return joinLines({QString::number(count) + QStringLiteral(" files found in ") + paneName(pane) +
                        QStringLiteral(" window which are not in ") + paneName(pane == 1 ? 2 : 1) +
                        QStringLiteral(" one.\t"),
                    QString(), QStringLiteral("Total files in TOP/LEFT window: ") + QString::number(topTotal),
                    QStringLiteral("Total files in BOTTOM/RIGHT window: ") + QString::number(bottomTotal)});
}

QString sameFilesText(const QString &topFolder, const QString &bottomFolder, const QStringList &names) {
  QString list;
  for (const QString &n : names) list += n + QStringLiteral("\r\n");
  return joinLines({QStringLiteral("Identical files present in both these directories:"), QString(), topFolder,
                    bottomFolder, QString(), QStringLiteral("Files:"), QString()}) +
         QStringLiteral("\r\n") + list;
}

QString targetFullText(const QString &targetFolder, qint64 total, qint64 free, const QString &source, qint64 size) {
  const auto bytes = [](qint64 n) { return formatNumber(double(n), QStringLiteral("###,###,###")); };
  const std::optional<Drive> drive = driveOfPath(targetFolder);
  const QString root = drive ? drive->letterRoot() + QStringLiteral("  ") + drive->root : targetFolder;
  return joinLines({QStringLiteral("Target is full !"), QString(), QStringLiteral("Target drive\t") + root,
                    QStringLiteral("Total space\t") + bytes(total), QStringLiteral("Free space\t") + bytes(free), QString(),
                    QStringLiteral("Halted at\t") + source.toUpper(), QStringLiteral("Size\t") + bytes(size)});
}

int nextTreeWidthMode(int mode) { return mode >= 5 || mode < 0 ? 0 : mode + 1; }

QStringList doublePatterns() {
  return {QStringLiteral("*.*"),         QStringLiteral("*.rtf"),
          QStringLiteral("*.doc;*.docx"), QStringLiteral("*.rtf;*.doc;*.docx"),
          QStringLiteral("*.htm;*.html;*.xhtml"), QStringLiteral("*.txt;*.asc;*.lst"),
          QStringLiteral("*.jpg;*.jpeg;*.gif;*.bmp;*.png"), QStringLiteral("*.wav;*.mp3"),
          QStringLiteral("*.mpg;*.mpeg"), QStringLiteral("*.dbf"),
          QStringLiteral("*.pdf")};
}

DoubleLayout arrangeDoublePanes(const DoubleLayoutInput &in) {
  DoubleLayout out;
  const int H = in.windowHeight - 360, S = in.innerWidth, P0 = in.stripHeight;
  int W = in.listBarWidthMode >= 1 && in.listBarWidthMode <= 7 ? 2000 + 150 * (in.listBarWidthMode - 1) : in.listBarColumn;
  W += 120;
  const int barTop = P0;
  out.listBar = QRect(60, barTop, W, std::max(0, in.innerHeight - barTop - 40));
  QRect p1, p2;
  int B = 0;
  if (in.sideBySide != 0) {
    const int width1 = (S - W) / 2;
    p1 = QRect(W - 120, P0 - 10, width1, H - 520 - P0);
    p2 = QRect(width1 + W - 160, P0 - 10, (S - W) / 2 + 120, H - 520 - P0);
    B = 240;
  } else {
    p1 = QRect(W - 120, P0, S, (H - 700) / 2 - P0 / 2);
    p2 = QRect(W - 120, H / 2 - 320 + P0 / 2, S, H / 2 - P0 / 2 - 240);
    B = W + 60;
  }
  const double w = p1.width();
  int T = 0;
  switch (in.treeWidthMode) {
    case 1: T = int(w / 24 * 10); break;
    case 2: T = int(w / 3); break;
    case 3: T = int(w / 4); break;
    case 4: T = int(w / 5.5); break;
    case 5: T = int(w / 9.5); break;
    default: T = int(w / 2); break;
  }
  out.treeWidth = T;
  const int treeWidth = T - 140;
  const auto inside = [&](const QRect &pane, int extra) {
    DoublePaneLayout l;
    l.pane = pane;
    l.typeBox = QRect(70, 32, treeWidth / 4, 315);
    l.tree = QRect(70, 450, treeWidth, pane.height() - 520);
    const int pathLeft = l.typeBox.left() + l.typeBox.width() + 80;
    l.pathBox = QRect(pathLeft, 80, treeWidth - pathLeft + 40, 285);
    l.list = QRect(T + 40, 20, pane.width() - T - B + extra, pane.height() - 60);
    return l;
  };
  out.top = inside(p1, 120);
  out.bottom = inside(p2, 180);
  return out;
}

frmDouble::frmDouble(DoubleOptions options, QWidget *parent) : QDialog(parent), options_(std::move(options)) {
  setObjectName(QStringLiteral("frmDouble"));
  setWindowTitle(QStringLiteral("Two drive display"));
  setSizeGripEnabled(true);
  auto *bar = new QMenuBar(this);
  bar->setObjectName(QStringLiteral("OfficeMenu1"));
  auto *outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->setMenuBar(bar);

  auto *body = new QWidget(this);
  outer->addWidget(body, 1);
  Picture0 = objectNamed(new QWidget(body), "Picture0");
  auto button = [this](const char *name, const char *tip, QStyle::StandardPixmap picture) {
    auto *b = objectNamed(new QPushButton(Picture0), name);
    b->setIcon(style()->standardIcon(picture));
    b->setToolTip(QString::fromLatin1(tip));
    b->setAutoDefault(false);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
  };
  cmdTopWindow = button("cmdTopWindow", "Top/left window", QStyle::SP_ArrowUp);
  cmdBottomWindow = button("cmdBottomWindow", "Bottom/right window", QStyle::SP_ArrowDown);
  cmdScreenSplitMode = button("cmdScreenSplitMode", "Toggle screen split", QStyle::SP_TitleBarNormalButton);
  cmdTreeWidth = button("cmdTreeWidth", "Toggle tree/ listing width", QStyle::SP_FileDialogDetailedView);
  cmdCentreOnScreen = button("cmdCentreOnScreen", "Centre screen", QStyle::SP_DesktopIcon);
  cmdCopy = button("cmdCopy", "Copy files", QStyle::SP_DialogSaveButton);
  cmdMove = button("cmdMove", "Move files", QStyle::SP_ArrowForward);
  cmdDelete = button("cmdDelete", "Delete files", QStyle::SP_TrashIcon);
  cmdRename = button("cmdRename", "Rename file", QStyle::SP_FileDialogContentsView);
  cmdDuplicate = button("cmdDuplicate", "Duplicate file", QStyle::SP_FileDialogNewFolder);
  cmdCompareWindows = button("cmdCompareWindows", "Compare windows", QStyle::SP_BrowserReload);
  cmdDirInfo = button("cmdDirInfo", "Directory info", QStyle::SP_MessageBoxInformation);
  cmdExit = button("cmdExit", "Exit this level", QStyle::SP_DialogCloseButton);
  cmdViewFile = button("cmdViewFile", "View file", QStyle::SP_FileIcon);
  cmdEditFile = button("cmdEditFile", "Edit file", QStyle::SP_FileDialogStart);
  cmdOpenFileWith = button("cmdOpenFileWith", "Open file with ...", QStyle::SP_DirLinkIcon);
  cmdNewFile = button("cmdNewFile", "New file", QStyle::SP_FileDialogNewFolder);
  cmdFileInfo = button("cmdFileInfo", "File info", QStyle::SP_FileDialogInfoView);
  cmdDirLister = button("cmdDirLister", "Directory lister", QStyle::SP_DirOpenIcon);
  cmdHunter = button("cmdHunter", "Find files", QStyle::SP_FileDialogListView);
  cmdSeeker = button("cmdSeeker", "Find text", QStyle::SP_FileDialogContentsView);
  cmdExplorer = button("cmdExplorer", "Windows Explorer", QStyle::SP_DirHomeIcon);
  cmdRecycle = button("cmdRecycle", "Recycle Bin", QStyle::SP_TrashIcon);
  cmdTopicalList = button("cmdTopicalList", "Topical list", QStyle::SP_FileDialogToParent);
  cmdTimeAndDate = button("cmdTimeAndDate", "Time and date", QStyle::SP_BrowserReload);
  int x = 4;
  for (QPushButton *b : {cmdTopWindow, cmdBottomWindow, cmdScreenSplitMode, cmdTreeWidth, cmdCentreOnScreen, cmdViewFile,
                         cmdEditFile, cmdOpenFileWith, cmdNewFile, cmdFileInfo, cmdCopy, cmdMove, cmdDelete, cmdRename,
                         cmdDuplicate, cmdCompareWindows, cmdDirInfo, cmdDirLister, cmdHunter, cmdSeeker, cmdExplorer,
                         cmdRecycle, cmdTopicalList, cmdTimeAndDate, cmdExit}) {
    b->setGeometry(x, 2, 28, 26);
    x += 30;
  }
  connect(cmdTopWindow, &QPushButton::clicked, this, [this] { pane1.dirTree->setFocus(); });
  connect(cmdBottomWindow, &QPushButton::clicked, this, [this] { pane2.dirTree->setFocus(); });
  connect(cmdScreenSplitMode, &QPushButton::clicked, this, [this] { ToggleScreenSplit(); });
  connect(cmdTreeWidth, &QPushButton::clicked, this, [this] { ToggleTreeWidth(); });
  connect(cmdCentreOnScreen, &QPushButton::clicked, this, [this] { CentreFormOnMain(this, 1); });
  connect(cmdCopy, &QPushButton::clicked, this, [this] { CopyOrMoveMarkedFiles(1); });
  connect(cmdMove, &QPushButton::clicked, this, [this] { CopyOrMoveMarkedFiles(2); });
  connect(cmdDelete, &QPushButton::clicked, this, [this] { DeleteCheckedFiles(); });
  connect(cmdRename, &QPushButton::clicked, this, [this] { RenameSelected(); });
  connect(cmdDuplicate, &QPushButton::clicked, this, [this] { DuplicateSelected(); });
  connect(cmdCompareWindows, &QPushButton::clicked, this, [this] { CompareWindows(); });
  connect(cmdDirInfo, &QPushButton::clicked, this, [this] { ShowDirectoryInfo(); });
  connect(cmdExit, &QPushButton::clicked, this, [this] { close(); });
  connect(cmdViewFile, &QPushButton::clicked, this, [this] { ViewSelectedFile(false); });
  connect(cmdEditFile, &QPushButton::clicked, this, [this] { OpenSelectedFile(1, 2); });
  connect(cmdOpenFileWith, &QPushButton::clicked, this, [this] { OpenWithChosenProgram(); });
  connect(cmdNewFile, &QPushButton::clicked, this, [this] { NewFile(); });
  connect(cmdFileInfo, &QPushButton::clicked, this, [this] { ShowSelectedFileInfo(); });
  connect(cmdDirLister, &QPushButton::clicked, this, [this] { ShowDirectoryLister(); });
  connect(cmdHunter, &QPushButton::clicked, this, [this] { RunFileFinder(pane1.txtFullPath->text()); });
  connect(cmdSeeker, &QPushButton::clicked, this, [this] { RunTextFinder(pane1.txtFullPath->text()); });
  connect(cmdExplorer, &QPushButton::clicked, this, [this] {
    const QString kept = QDir::currentPath();
    ExploreFolder(pane1.txtFullPath->text(), this);
    QDir::setCurrent(kept);
  });
  connect(cmdRecycle, &QPushButton::clicked, this, [this] { Host::current().showRecycleBinWindow(this); });
  connect(cmdTopicalList, &QPushButton::clicked, this, [this] { ShowTopicalList(); });
  connect(cmdTimeAndDate, &QPushButton::clicked, this, [] { Host::current().showClock(); });

  lblListBar = objectNamed(new QLabel(QStringLiteral(" Commands"), body), "lblListBar");
  iGridListBar = objectNamed(new QListWidget(body), "iGridListBar");
  SetUpListBar();
  connect(iGridListBar, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem *item) { RunListBarEntry(iGridListBar->row(item) + 1); });

  buildPane(pane1, 1);
  buildPane(pane2, 2);
  buildCopyFrame();
  buildMenus();
  ApplyMenuFont(bar);
  ApplyMenuFont(mnuPopup);
  // The menu keys are the window's everywhere, in the type and path boxes
  // too, ahead of the boxes' editing keys: Ctrl+C there copies the checked
  // files.  A key in a list or tree makes its pane active before its
  // command runs.
  keepWindowKeysFirst(this, [this](QWidget *focus, QKeyCombination key) {
    if (running_) return false;
    for (int number : {1, 2}) {
      const Pane &p = pane(number);
      if (focus == p.ListView || focus == p.dirTree) {
        activate(number);
        return false;
      }
      if (focus != p.txtSearchSpec && focus != p.txtSearchSpec->lineEdit() && focus != p.txtFullPath) continue;
      return runWindowMenuKey(this, key);
    }
    return false;
  });
  // The bar's keys, once the panes its focus keys go to are there.
  iGridListBar->installEventFilter(this);
  iGridListBar->setMouseTracking(true);
  iGridListBar->viewport()->installEventFilter(this);
  connect(iGridListBar, &QListWidget::itemEntered, this,
          [this](QListWidgetItem *item) { HoverListBarRow(iGridListBar->row(item)); });

  // Start folders: a saved folder that is gone gives way to the current one.
  const auto startFolder = [](const char *role) {
    const QString saved = setting(role).toString().trimmed();
    if (saved.isEmpty() || !QFileInfo(saved).isDir()) {
      const QString here = QDir::currentPath();
      setSetting(role, here);
      return here;
    }
    return saved;
  };
  const QString topFolder = startFolder("Double.TopFolder");
  const QString bottomFolder = startFolder("Double.BottomFolder");
  TwoDriveDisplayOpen() = 1;
  if (options_.enableMainMenus) options_.enableMainMenus(false);

  SetTreePath1(topFolder);
  SetTreePath2(bottomFolder);
  resize(twipsToPixels(14000), twipsToPixels(9500));
  restoreWindowPlacement(this, kPlace, options_.mainWindow);
  for (int c = 0; c < 3; ++c) {
    const int column = c == 2 ? ColModified : c;
    if (const int w = setting(QByteArray("Double.ColWidth" + QByteArray::number(c + 1)).constData()).toInt(); w > 0)
      pane1.ListView->setColumnWidth(column, twipsToPixels(w));
    if (const int w = setting(QByteArray("Double.ColWidth" + QByteArray::number(c + 4)).constData()).toInt(); w > 0)
      pane2.ListView->setColumnWidth(column, twipsToPixels(w));
  }
  ApplyUserFontToControls(this, 0);
  ApplyColourScheme();
  ApplyListFont();
  // The window starts on the top pane, its label showing it.
  ActivateTopPane();
}

frmDouble::~frmDouble() { saveOnClose(); }

void frmDouble::buildMenus() {
  auto *bar = findChild<QMenuBar *>(QStringLiteral("OfficeMenu1"));
  auto add = [](QMenu *menu, const char *name, const char *caption, const QList<QKeySequence> &keys,
                std::function<void()> run) {
    QAction *a = addWindowMenuCommand(menu, QString::fromLatin1(caption), keys, std::move(run));
    a->setObjectName(QString::fromLatin1(name));
    return a;
  };
  using K = QKeySequence;
  const auto top = [this] { return pane1.txtFullPath->text(); };

  QMenu *file = bar->addMenu(QStringLiteral("&File"));
  add(file, "mnuTopicalList", "&Topical list", {K(Qt::Key_F12)}, [this] { ShowTopicalList(); });
  add(file, "mnuAddToList", "&Add file to list", {K(Qt::SHIFT | Qt::Key_Insert)}, [this] { AddToTopicalList(); });
  add(file, "mnuFileInfo", "File &info", {K(Qt::CTRL | Qt::Key_I)}, [this] { ShowSelectedFileInfo(); });
  add(file, "mnuLoadPrograms", "Load your &program(s)", {K(Qt::Key_F9)},
      [this] { RunMainCommand(QStringLiteral("Load pro&gram(s)")); });
  add(file, "mnuSelectProgram", "&Select a program", {K(Qt::CTRL | Qt::Key_Y)}, [this] { ShowCurrentFiles(); });
  add(file, "mnuSmallExplorer", "&Small Explorer", {K(Qt::CTRL | Qt::Key_F1)}, [top] { RunSmallExplorerOnFolder(top()); });
  add(file, "mnuExplorer", "&Windows Explorer", {K(Qt::CTRL | Qt::SHIFT | Qt::Key_F9)}, [this, top] {
    const QString kept = QDir::currentPath();
    ExploreFolder(top(), this);
    QDir::setCurrent(kept);
  });
  // The menu goes to the documents folder only where there is one; the
  // bar's row says when it is missing.
  add(file, "mnuMyDocuments", "&My documents", {K(Qt::CTRL | Qt::Key_D)}, [this] {
    const QString documents = QDir::cleanPath(userFolder(UserFolder::Documents));
    if (!documents.isEmpty() && QFileInfo(documents).isDir()) GotoFolderInActivePane(documents);
  });
  add(file, "mnuRecycle", "Recycle &Bin", {K(Qt::CTRL | Qt::Key_B)}, [this] { Host::current().showRecycleBinWindow(this); });
  add(file, "mnuDosShell", "DOS s&hell", {}, [this] { RunDosShell(); });
  file->addSeparator();
  add(file, "mnuExit", "E&xit this level    ( Alt-F4 )", {}, [this] { close(); });

  QMenu *folders = bar->addMenu(QStringLiteral("F&olders"));
  add(folders, "mnuDirLister", "Directory &lister", {K(Qt::CTRL | Qt::Key_F5)}, [this] { ShowDirectoryLister(); });
  add(folders, "mnuDirInfo", "&Directory info", {K(Qt::SHIFT | Qt::Key_F9)}, [this] { ShowDirectoryInfo(); });
  add(folders, "mnuMakeFolder", "Ma&ke folder", {K(Qt::Key_F8)}, [this] { MakeFolder(); });
  add(folders, "mnuDeleteFolder", "D&elete folder", {K(Qt::SHIFT | Qt::Key_F8)}, [this] { DeleteFolder(); });
  add(folders, "mnuRenameFolder", "&Rename folder", {K(Qt::CTRL | Qt::SHIFT | Qt::Key_F8)}, [this] { RenameFolder(); });
  add(folders, "mnuShortTerm", "&Goto short term folder", {K(Qt::CTRL | Qt::SHIFT | Qt::Key_F11)},
      [this] { GotoShortTermFolder(); });
  add(folders, "mnuFavourites", "&Favourite locations", {K(Qt::CTRL | Qt::SHIFT | Qt::Key_F12)}, [this] {
    const QString chosen = askFavouriteFolder();
    if (chosen.isEmpty()) return;
    if (!QFileInfo(chosen).isDir()) {
      msgBox(joinLines({QStringLiteral("This directory does not exist:"), QString(), chosen}), mb::OkOnly | mb::Critical);
      return;
    }
    GotoThisLocation(chosen, ActivePane());
  });
  add(folders, "mnuTodaysFolders", "Toda&y's folders    ( Alt-Y )", {K(Qt::ALT | Qt::Key_Y)}, [this] { ShowTodaysFolders(); });

  QMenu *copy = bar->addMenu(QStringLiteral("&Copy"));
  add(copy, "mnuCompare", "Compare &windows", {K(Qt::SHIFT | Qt::Key_F12)}, [this] { CompareWindows(); });
  add(copy, "mnuListSameFiles", "&List same files in windows", {K(Qt::CTRL | Qt::Key_F12)}, [this] { ListSameFiles(); });
  add(copy, "mnuCopy", "&Copy files", {K(Qt::CTRL | Qt::Key_C)}, [this] { CopyOrMoveMarkedFiles(1); });
  add(copy, "mnuMove", "&Move files", {K(Qt::CTRL | Qt::Key_X)}, [this] { CopyOrMoveMarkedFiles(2); });
  add(copy, "mnuDelete", "&Delete files", {K(Qt::SHIFT | Qt::Key_Delete)}, [this] { DeleteCheckedFiles(); });
  add(copy, "mnuDuplicate", "D&uplicate file", {K(Qt::CTRL | Qt::Key_Insert)}, [this] { DuplicateSelected(); });
  add(copy, "mnuRename", "&Rename file", {K(Qt::Key_F2)}, [this] { RenameSelected(); });
  add(copy, "mnuFindFiles", "&Find files", {K(Qt::Key_F4)}, [top] { RunFileFinder(top()); });
  add(copy, "mnuCopyNames", "Copy file &names    ( Ctrl-Sh-F )", {K(Qt::CTRL | Qt::SHIFT | Qt::Key_F)},
      [this] { CopyFileNames(); });

  QMenu *edit = bar->addMenu(QStringLiteral("&Edit"));
  add(edit, "mnuShortcuts", "S&hortcuts", {K(Qt::Key_F5)}, [] { ShowOptionNotAvailable(); });
  add(edit, "mnuViewFile", "&View file    ( Space )", {}, [this] { ViewSelectedFile(false); });
  add(edit, "mnuOpenFileWith", "&Open file with ...    ( Alt-Backspace )", {}, [this] { OpenWithChosenProgram(); });
  add(edit, "mnuProgramsForFiles", "&Programs for files", {}, [this] { frmExt_And_Prog::showModal(options_.programTypes, this); });
  add(edit, "mnuSelectCustom", "&Select custom program    ( Ctrl-Backspace )", {}, [this] { ViewSelectedFile(true); });
  add(edit, "mnuEditFile", "&Edit file", {K(Qt::SHIFT | Qt::Key_F3)}, [this] { OpenSelectedFile(1, 2); });
  add(edit, "mnuNewFile", "&New file    ( Alt-N )", {}, [this] { NewFile(); });
  add(edit, "mnuTextEditor", "&Load text editor", {K(Qt::Key_F3)}, [] {
    // Without a text editor of the user's, the suite's text tool.
    const QString editor = dispatchContext().settings ? dispatchContext().settings->text(line::TextEditor) : QString();
    if (editor.trimmed().isEmpty())
      RunTextEditor(QString());
    else
      RunSuiteProgram(editor);
  });
  add(edit, "mnuFindText", "&Find text", {K(Qt::CTRL | Qt::Key_F)}, [top] { RunTextFinder(top()); });

  QMenu *display = bar->addMenu(QStringLiteral("&Display"));
  add(display, "mnuTopWindow", "Top/&left window    ( Ctrl-Numeric - )",
      {K(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_Minus)}, [this] { pane1.dirTree->setFocus(); });
  add(display, "mnuBottomWindow", "Bottom/&right window    ( Ctrl-Numeric + )",
      {K(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_Plus)}, [this] { pane2.dirTree->setFocus(); });
  add(display, "mnuCentre", "Centre scree&n", {K(Qt::CTRL | Qt::SHIFT | Qt::Key_F2)}, [this] { CentreFormOnMain(this, 1); });
  add(display, "mnuSplit", "Toggle screen &split", {K(Qt::CTRL | Qt::SHIFT | Qt::Key_F5)}, [this] { ToggleScreenSplit(); });
  add(display, "mnuTreeWidth", "&Toggle tree/ listing width    ( Ctrl-Shift-W )", {K(Qt::CTRL | Qt::SHIFT | Qt::Key_W)},
      [this] { ToggleTreeWidth(); });
  add(display, "mnuHoldWidths", "&Hold list column widths", {}, [this] { HoldColumnWidths(); });
  add(display, "mnuBackColour", "&Background colour", {}, [this] { ChooseBackColour(); });
  add(display, "mnuReread", "Reread &directory    ( Insert )", {K(Qt::Key_Insert)}, [this] { RereadList(ActivePane()); });

  QMenu *misc = bar->addMenu(QStringLiteral("&Misc"));
  add(misc, "mnuCalculator", "Load &calculator    ( Ctrl-Shift-5 )", {}, [] { RunCalculator(); });
  add(misc, "mnuCalendar", "&Quick calendar    ( Alt-F9 )", {}, [] { Host::current().showDateFormatChooser(); });
  add(misc, "mnuTimeAndDate", "&Time and date", {}, [] { Host::current().showClock(); });
  add(misc, "mnuWallpaper", "Show wall&paper", {K(Qt::Key_F7)}, [] { Host::current().showWallpaper(); });
  add(misc, "mnuCustomPrograms", "Set of custom programs", {K(Qt::CTRL | Qt::Key_F11)},
      [] { Host::current().showCustomPrograms(); });

  QAction *help = bar->addAction(QStringLiteral("&Help"));
  help->setObjectName(QStringLiteral("mnuHelp"));
  connect(help, &QAction::triggered, this, [this] { ShowBriefHelp(); });

  mnuPopup = new QMenu(this);
  mnuPopup->setObjectName(QStringLiteral("mnuPopup"));
  for (const auto &[caption, run] : std::initializer_list<std::pair<const char *, std::function<void()>>>{
           {"Open file with ...", [this] { OpenWithFromPopup(); }},
           {"Select a program", [this] { ShowCurrentFiles(); }},
           {"Directory lister", [this] { ShowDirectoryLister(); }},
           {"Directory info", [this] { ShowDirectoryInfo(); }},
           {"Small Explorer", [top] { RunSmallExplorerOnFolder(top()); }},
           {"Windows Explorer", [this, top] {
              const QString kept = QDir::currentPath();
              ExploreFolder(top(), this);
              QDir::setCurrent(kept);
            }},
           {"Recycle Bin", [this] { Host::current().showRecycleBinWindow(this); }},
           {nullptr, {}},
           {"View file", [this] { ViewSelectedFile(false); }},
           {"Edit file", [this] { OpenSelectedFile(1, 2); }},
           {"New file", [this] { NewFile(); }},
           {nullptr, {}},
           {"Topical list", [this] { ShowTopicalList(); }},
           {"Add item to list", [this] { AddToTopicalList(); }},
           {nullptr, {}},
           {"Compare windows", [this] { CompareWindows(); }},
           {nullptr, {}},
           {"Copy files", [this] { CopyOrMoveMarkedFiles(1); }},
           {"Move files", [this] { CopyOrMoveMarkedFiles(2); }},
           {"Delete files", [this] { DeleteCheckedFiles(); }},
           {"Duplicate file", [this] { DuplicateSelected(); }},
           {"Rename file", [this] { RenameSelected(); }},
           {nullptr, {}},
           {"Exit this level", [this] { close(); }}}) {
    if (!caption) {
      mnuPopup->addSeparator();
      continue;
    }
    connect(mnuPopup->addAction(QString::fromLatin1(caption)), &QAction::triggered, this, run);
  }
}

void frmDouble::buildPane(Pane &p, int number) {
  const QByteArray n = QByteArray::number(number);
  p.Picture = objectNamed(new QWidget(Picture0->parentWidget()), QByteArray("Picture" + n).constData());
  p.txtSearchSpec = objectNamed(new QComboBox(p.Picture), QByteArray("txtSearchSpec" + n).constData());
  p.txtSearchSpec->setEditable(true);
  p.txtSearchSpec->addItems(doublePatterns());
  p.txtSearchSpec->setCurrentIndex(0);
  p.txtFullPath = objectNamed(new QLineEdit(p.Picture), QByteArray("txtFullPath" + n).constData());
  p.txtFullPath->setReadOnly(true);
  p.dirTree = objectNamed(new FolderTree(p.Picture), QByteArray("dirTree" + n).constData());
  p.dirTree->FillDriveTree();
  // Both trees keep their folder shown when they lose the focus, step 24
  // pixels a level and take no edited labels; the arrow keys walk the tree
  // showing each folder's path, Enter or Space lists it.
  p.dirTree->setIndentation(24);
  p.dirTree->setEditTriggers(QAbstractItemView::NoEditTriggers);
  p.dirTree->setArrowsListOnRelease(false);
  p.ListView = objectNamed(new QTreeView(p.Picture), QByteArray("ListView" + n).constData());
  p.model = new FileListModel(p.ListView);
  p.model->setCheckable(true);
  p.ListView->setModel(p.model);
  p.ListView->setRootIsDecorated(false);
  p.ListView->setUniformRowHeights(true);
  p.ListView->setAllColumnsShowFocus(true);
  p.ListView->setColumnHidden(ColType, true);
  p.ListView->setSelectionMode(QAbstractItemView::ExtendedSelection);
  p.ListView->setSelectionBehavior(QAbstractItemView::SelectRows);
  p.ListView->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Dragged out as file URLs; only copying is offered.
  p.ListView->setDragEnabled(true);
  p.ListView->setDragDropMode(QAbstractItemView::DragOnly);
  p.ListView->setDefaultDropAction(Qt::CopyAction);
  p.ListView->setContextMenuPolicy(Qt::CustomContextMenu);
  p.ListView->header()->setSectionsClickable(true);
  p.ListView->header()->setSortIndicatorShown(false);
  p.ListView->setColumnWidth(ColName, 240);
  p.ListView->setColumnWidth(ColSize, 90);
  p.lblWindow = objectNamed(new QLabel(QLatin1Char(' ') + paneName(number), p.Picture),
                            QByteArray("lblWindow" + n).constData());
  p.lblWindow->setAutoFillBackground(true);
  connect(p.dirTree, &FolderTree::folderChosen, this, [this, number](const QString &path) {
    activate(number);
    // The recycled-files folder is listed but not kept as the pane's path.
    setPaneFolder(number, path);
  });
  connect(p.dirTree, &FolderTree::folderShown, this, [&p](const QString &path) { p.txtFullPath->setText(path); });
  // The user's expansion of a folder lists it too; the tree's own opening
  // along a path does not.
  connect(p.dirTree, &QTreeWidget::itemExpanded, this, [this, number](QTreeWidgetItem *item) {
    const QString key = FolderTree::keyOf(item);
    if (!settingPath_ && !key.isEmpty() && QFileInfo(key).isDir() && QDir::cleanPath(key) != pane(number).folder)
      setPaneFolder(number, key);
  });
  connect(p.ListView, &QTreeView::clicked, this, [this, number] { activate(number); });
  connect(p.ListView, &QTreeView::doubleClicked, this, [this, number] {
    activate(number);
    OpenSelectedFile(1, 3);
  });
  connect(p.ListView, &QWidget::customContextMenuRequested, this, [this, number, &p](const QPoint &at) {
    activate(number);
    // The bottom list shows "Open file with ..." as its default entry.
    mnuPopup->setDefaultAction(number == 2 ? mnuPopup->actions().value(0) : nullptr);
    mnuPopup->popup(p.ListView->viewport()->mapToGlobal(at));
  });
  connect(p.ListView->header(), &QHeaderView::sectionClicked, this,
          [this, number](int column) { SortByColumn(number, column); });
  connect(p.txtSearchSpec, &QComboBox::currentTextChanged, this, [this, number, &p] {
    activate(number);
    FillList(number);
    p.txtSearchSpec->setFocus();
  });
  // A pattern chosen from the box is the program's current pattern.
  connect(p.txtSearchSpec, &QComboBox::activated, this, [&p] {
    Host::current().setValue(QStringLiteral("CurrentPattern"), p.txtSearchSpec->currentText());
  });
  for (QObject *o : {static_cast<QObject *>(p.lblWindow), static_cast<QObject *>(p.dirTree),
                     static_cast<QObject *>(p.ListView), static_cast<QObject *>(p.ListView->viewport()),
                     static_cast<QObject *>(p.txtSearchSpec), static_cast<QObject *>(p.txtSearchSpec->lineEdit())})
    o->installEventFilter(this);
}

bool frmDouble::eventFilter(QObject *watched, QEvent *event) {
  if (watched == iGridListBar->viewport() && event->type() == QEvent::Leave) HoverListBarRow(-1);
  if (watched == iGridListBar && !running_) {
    if (event->type() == QEvent::KeyPress) {
      const auto *k = static_cast<QKeyEvent *>(event);
      const Qt::KeyboardModifiers mods = k->modifiers() & ~Qt::KeypadModifier;
      if ((k->key() == Qt::Key_Space || k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && mods == Qt::NoModifier) {
        RunListBarEntry(iGridListBar->currentRow() + 1);
        return true;
      }
      if ((k->key() == Qt::Key_S && mods == (Qt::ControlModifier | Qt::AltModifier)) ||
          (k->key() == Qt::Key_X && mods == Qt::AltModifier)) {
        CycleFocusInPane();
        return true;
      }
      if ((k->key() == Qt::Key_S || k->key() == Qt::Key_X) && mods == (Qt::ShiftModifier | Qt::AltModifier)) {
        ToggleTypeBoxAndList();
        return true;
      }
    }
  }
  for (int number : {1, 2}) {
    const Pane &p = pane(number);
    const bool label = watched == p.lblWindow && event->type() == QEvent::MouseButtonPress;
    // A key reaches the pane before the command it names runs.
    const bool key = (watched == p.dirTree || watched == p.ListView) &&
                     (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride);
    const bool click = watched == p.ListView->viewport() && event->type() == QEvent::MouseButtonPress;
    const bool typeBox = watched == p.txtSearchSpec && event->type() == QEvent::FocusIn;
    if ((label || key || click || typeBox) && !running_) activate(number);
    // The type box offers its whole pattern for replacing once it has the
    // focus (after the click that gave it has placed the caret).
    if (typeBox && !running_) QTimer::singleShot(0, p.txtSearchSpec->lineEdit(), &QLineEdit::selectAll);
    if (running_) continue;
    if (event->type() == QEvent::KeyPress) {
      const int where = watched == p.ListView                                                     ? 1
                        : watched == p.dirTree                                                    ? 2
                        : watched == p.txtSearchSpec || watched == p.txtSearchSpec->lineEdit() ? 4
                                                                                                  : 0;
      if (where == 1 || where == 2) activate(number);
      if (where && paneKey(number, where, static_cast<QKeyEvent *>(event))) return true;
    }
    if (watched == p.ListView && event->type() == QEvent::KeyPress && listKey(number, static_cast<QKeyEvent *>(event)))
      return true;
    // Del in a tree deletes the pane's folder (Shift+F8 from anywhere).
    if (watched == p.dirTree && event->type() == QEvent::KeyPress) {
      const auto *k = static_cast<QKeyEvent *>(event);
      if (k->key() == Qt::Key_Delete && (k->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        activate(number);
        DeleteFolder();
        return true;
      }
    }
  }
  return QDialog::eventFilter(watched, event);
}

// The list's own keys: the check marks and the sort keys.
bool frmDouble::listKey(int number, QKeyEvent *event) {
  Pane &p = pane(number);
  const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
  const bool keypad = event->modifiers() & Qt::KeypadModifier;
  if (keypad && mods == Qt::NoModifier && (event->key() == Qt::Key_Plus || event->key() == Qt::Key_Minus)) {
    const int row = highlightedRow(number);
    if (row >= 0) p.model->setChecked(row, event->key() == Qt::Key_Plus);
    return true;
  }
  if (event->key() == Qt::Key_A && (mods == Qt::ControlModifier || mods == (Qt::ControlModifier | Qt::ShiftModifier))) {
    CheckAll(number, mods & Qt::ShiftModifier ? 2 : 1);
    return true;
  }
  if (mods == (Qt::ControlModifier | Qt::AltModifier)) {
    const int key = event->key() == Qt::Key_N ? 0 : event->key() == Qt::Key_Z ? 1 : event->key() == Qt::Key_M ? 2 : -1;
    if (key >= 0) {
      if (p.model->rowCount() > 0) SortByKey(number, key);
      return true;
    }
  }
  return false;
}

void frmDouble::keyPressEvent(QKeyEvent *event) {
  // Esc stops a copy run.  It never closes the window: the window is left
  // by its exit commands only, as the program's second main view.
  if (event->key() == Qt::Key_Escape && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    if (running_) StopCode = 27;
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void frmDouble::activate(int number) {
  if (number == 1) ActivateTopPane();
  else ActivateBottomPane();
}

void frmDouble::ActivateTopPane() {
  ActivePane() = 1;
  paint(pane1.lblWindow, palette().color(QPalette::Highlight));
  paint(pane2.lblWindow, palette().color(QPalette::Button));
  pane1.lblWindow->update();
  pane2.lblWindow->update();
  if (QFileInfo(pane1.folder).isDir()) QDir::setCurrent(pane1.folder);
}

void frmDouble::ActivateBottomPane() {
  ActivePane() = 2;
  paint(pane2.lblWindow, palette().color(QPalette::Highlight));
  paint(pane1.lblWindow, palette().color(QPalette::Button));
  pane1.lblWindow->update();
  pane2.lblWindow->update();
  if (QFileInfo(pane2.folder).isDir()) QDir::setCurrent(pane2.folder);
}

void frmDouble::setPaneFolder(int number, const QString &folder) {
  Pane &p = pane(number);
  // A folder that went away meanwhile is said to be gone; the pane keeps
  // what it showed.
  if (!QFileInfo(folder).isDir()) {
    SayCannotChangeTo(folder);
    return;
  }
  p.folder = QDir::cleanPath(folder);
  p.txtFullPath->setText(p.folder);
  FillList(number);
}

void frmDouble::SayCannotChangeTo(const QString &folder) {
  msgBox(joinLines({QStringLiteral("Cannot change to: "), QString(), folder}), mb::OkOnly | mb::Exclamation);
}

void frmDouble::FillList(int number) {
  Pane &p = pane(number);
  activate(number);
  ListingRequest request;
  request.folder = p.folder;
  request.pattern = p.txtSearchSpec->currentText().trimmed().isEmpty() ? QStringLiteral("*.*") : p.txtSearchSpec->currentText();
  request.individualIcons = setting("IndividualIcons", 0).toInt() == 1;
  request.yieldFrom = std::numeric_limits<int>::max();
  ListingResult result = listFolder(request);
  if (result.unreadable)
    msgBox(joinLines({QStringLiteral("This directory cannot be read:"), QString(), p.folder}), mb::OkOnly | mb::Exclamation);
  p.ListTotal = 0;
  for (const FileRow &r : result.rows)
    if (r.size > 0) p.ListTotal += double(r.size);
  const PaneSort sort = paneSort(number);
  p.model->setFolder(p.folder);
  p.model->setIndividualIcons(request.individualIcons);
  p.model->setDateFormat(fullYearListDateFormat(setting("DayFirst", 1).toInt() == 1, setting("TwentyFourHour", 1).toInt() == 1));
  p.model->setRows({});
  p.model->sortBy({sortColumn(sort.key), sort.descending});
  p.model->setRows(std::move(result.rows));
  p.ListView->clearSelection();
  if (p.model->rowCount() > 0) p.ListView->setCurrentIndex(p.model->index(0, ColName));
}

int frmDouble::highlightedRow(int number) const {
  const QModelIndex current = const_cast<frmDouble *>(this)->pane(number).ListView->currentIndex();
  return current.isValid() ? current.row() : -1;
}

void frmDouble::restoreSelection(int number) {
  Pane &p = pane(number);
  if (p.SelectedIndex >= 1 && p.SelectedIndex <= p.model->rowCount()) {
    const QModelIndex at = p.model->index(p.SelectedIndex - 1, ColName);
    p.ListView->setCurrentIndex(at);
    p.ListView->scrollTo(at);
  }
  p.ListView->setFocus();
}

void frmDouble::RereadList(int number) {
  Pane &p = pane(number);
  if (!QFileInfo(p.folder).isDir()) {
    // The folder went away behind the window: an empty list would say it
    // has no files.  It is said to be gone, and the pane goes up to the
    // nearest folder left.
    const QString gone = p.folder;
    const QString up = nearestExistingFolder(gone);
    SayCannotChangeTo(gone);
    delete p.dirTree->itemForKey(gone);
    SetTreePath(number, up);
    p.ListView->setFocus();
    return;
  }
  FillList(number);
  restoreSelection(number);
}

void frmDouble::CheckAll(int number, int mode) {
  Pane &p = pane(number);
  for (int i = 0; i < p.model->rowCount(); ++i) p.model->setChecked(i, mode == 1);
}

void frmDouble::SortByColumn(int number, int column) {
  activate(number);
  PaneSort &sort = paneSort(number);
  sort.key = column == ColSize ? 1 : column == ColModified ? 2 : 0;
  sort.descending = !sort.descending;
  // The rows keep their ticks: they belong to the files, not the places.
  pane(number).model->sortBy({sortColumn(sort.key), sort.descending});
}

void frmDouble::SortByKey(int number, int key) {
  PaneSort &sort = paneSort(number);
  sort.key = key;
  sort.descending = !sort.descending;
  RereadList(number);
}

QStringList frmDouble::checkedNames(int number) const {
  const Pane &p = const_cast<frmDouble *>(this)->pane(number);
  QStringList names;
  for (int i = 0; i < p.model->rowCount(); ++i)
    if (p.model->isChecked(i)) names << p.model->row(i).name;
  return names;
}

void frmDouble::checkedRows(int number, QStringList &reachable, QStringList &unreachable) const {
  const Pane &p = const_cast<frmDouble *>(this)->pane(number);
  for (int i = 0; i < p.model->rowCount(); ++i) {
    if (!p.model->isChecked(i)) continue;
    const FileRow &r = p.model->row(i);
    (r.nameReachable() ? reachable : unreachable) << r.name;
  }
}

QStringList frmDouble::listedNames(int number) const {
  const Pane &p = const_cast<frmDouble *>(this)->pane(number);
  QStringList names;
  for (int i = 0; i < p.model->rowCount(); ++i) names << p.model->row(i).name;
  return names;
}

QStringList frmDouble::comparedNames(int number) const {
  const Pane &p = const_cast<frmDouble *>(this)->pane(number);
  QStringList names;
  for (int i = 0; i < p.model->rowCount(); ++i) names << comparedName(p.model->row(i).name, p.model->row(i).rawName);
  return names;
}

void frmDouble::keepColumnWidths() {
  for (int c = 0; c < 3; ++c) {
    const int column = c == 2 ? ColModified : c;
    setSetting(QByteArray("Double.ColWidth" + QByteArray::number(c + 1)).constData(),
               pixelsToTwips(pane1.ListView->columnWidth(column)));
    setSetting(QByteArray("Double.ColWidth" + QByteArray::number(c + 4)).constData(),
               pixelsToTwips(pane2.ListView->columnWidth(column)));
  }
}

void frmDouble::HoldColumnWidths() {
  keepColumnWidths();
  msgBox(QStringLiteral("List column widths registered."), mb::OkOnly | mb::Information);
}

void frmDouble::ShowDirectoryInfo() {
  Pane &p = activePane();
  frmDDInfo::showModal({int(p.model->rowCount()), p.ListTotal, p.txtSearchSpec->currentText()}, this);
}

void frmDouble::SetTreePath(int number, const QString &path) {
  Pane &p = pane(number);
  // Any depth: the tree opens level by level as far as the path goes.
  settingPath_ = true;
  p.dirTree->SetTreePath(path);
  settingPath_ = false;
  setPaneFolder(number, path);
}

void frmDouble::SetTreePath1(const QString &path) { SetTreePath(1, path); }
void frmDouble::SetTreePath2(const QString &path) { SetTreePath(2, path); }

void frmDouble::GotoThisLocation(const QString &location, int number) {
  if (location.trimmed().isEmpty() || location.startsWith(QLatin1Char('-'))) return;
  // The drive-folder fall-back (X:\Drive_Y\rest and Y:\rest each way) and
  // the "Cannot locate this directory:" box.
  if (!TakeFavouriteFolder(location)) return;
  const QString folder = Host::current().value(QStringLiteral("ChosenFavouriteFolder")).toString();
  SetTreePath(number, folder);
  QApplication::processEvents();
  pane(number).ListView->setFocus();
}

void frmDouble::GotoFolderInActivePane(const QString &folder) {
  if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
    SayCannotChangeTo(folder);
    return;
  }
  SetTreePath(ActivePane(), folder);
}

QString frmDouble::askFavouriteFolder() {
  Host &h = Host::current();
  h.TargetFolder.clear();
  FavouritesOptions fo;
  fo.pathBox = activePane().folder;
  frmFavouriteLocations::showModal(fo, this);
  const QString chosen = h.TargetFolder;
  h.TargetFolder.clear();
  return chosen;
}

void frmDouble::GotoFavouriteLocation() {
  Host::current().DialogResult = 0;
  const QString chosen = askFavouriteFolder();
  if (!chosen.isEmpty() && QFileInfo(chosen).isDir()) GotoFolderInActivePane(chosen);
}

void frmDouble::GotoShortTermFolder() { GotoFolderInActivePane(setting("ShortTermFolder").toString()); }

void frmDouble::GotoDocumentsFolder() { GotoFolderInActivePane(QDir::cleanPath(userFolder(UserFolder::Documents))); }

void frmDouble::GotoDocumentsSibling(int downloads) {
  GotoFolderInActivePane(QDir::cleanPath(userFolder(downloads == 1 ? UserFolder::Downloads : UserFolder::Desktop)));
}

void frmDouble::ShowTodaysFolders() {
  TodaysFoldersOptions to;
  to.pathBox = activePane().folder;
  to.fileManagerForm = true;
  QString chosen;
  const int result = ChooseTodaysFolder(to, this, chosen);
  if (result == 99) {
    GotoThisLocation(askFavouriteFolder(), ActivePane());
    return;
  }
  // A line in Windows form is found through the drive table there, and one
  // gone meanwhile is said so, not passed over.
  if (result == 1 && !chosen.isEmpty()) GotoThisLocation(chosen, ActivePane());
}

void frmDouble::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  if (FirstActivation == 1) {
    FirstActivation = 0;
    ArrangePanes();
    // Without widths of the user's the columns share the list's width, so
    // that the dates show without scrolling.
    for (int number : {1, 2}) {
      if (setting(number == 1 ? "Double.ColWidth1" : "Double.ColWidth4").toInt() > 0) continue;
      QTreeView *list = pane(number).ListView;
      const double width = list->viewport()->width();
      // The size column holds a size in the millions whole; the name
      // gives way for it.
      const int size = std::max(int(width / 10), sizeColumnLeast(list));
      list->setColumnWidth(ColName, std::max(int(width * 30 / 48) - (size - int(width / 10)), 40));
      list->setColumnWidth(ColSize, size);
      list->setColumnWidth(ColModified, int(width / 4.5));
    }
  }
}

void frmDouble::resizeEvent(QResizeEvent *event) {
  QDialog::resizeEvent(event);
  ArrangePanes();
}

void frmDouble::ArrangePanes() {
  DoubleLayoutInput in;
  QWidget *body = Picture0->parentWidget();
  in.windowHeight = pixelsToTwips(height());
  in.innerWidth = pixelsToTwips(body->width());
  in.innerHeight = pixelsToTwips(body->height());
  in.stripHeight = pixelsToTwips(30);
  in.sideBySide = setting("Double.SideBySide", 0).toInt();
  in.treeWidthMode = setting("Double.TreeWidthMode", 0).toInt();
  in.listBarWidthMode = setting("ListBarWidthMode", 0).toInt();
  in.listBarColumn = pixelsToTwips(std::max(iGridListBar->sizeHintForColumn(0), 80));
  layout_ = arrangeDoublePanes(in);
  applyLayout();
}

void frmDouble::applyLayout() {
  QWidget *body = Picture0->parentWidget();
  Picture0->setGeometry(0, 0, body->width(), 30);
  const QRect bar = twipsToPixels(layout_.listBar);
  lblListBar->setGeometry(bar.left(), bar.top(), bar.width(), 20);
  iGridListBar->setGeometry(bar.left(), bar.top() + 20, bar.width(), std::max(0, bar.height() - 20));
  for (int number : {1, 2}) {
    Pane &p = number == 1 ? pane1 : pane2;
    const DoublePaneLayout &l = number == 1 ? layout_.top : layout_.bottom;
    // The panes' twips are the window's; the stacked layout runs to the
    // window's edge, as its list margin allows for.
    QRect pane = twipsToPixels(l.pane);
    pane.setRight(std::min(pane.right(), body->width() - 1));
    p.Picture->setGeometry(pane);
    p.txtSearchSpec->setGeometry(twipsToPixels(l.typeBox));
    p.txtFullPath->setGeometry(twipsToPixels(l.pathBox));
    // The title label takes the top of the tree's place.
    const QRect tree = twipsToPixels(l.tree);
    p.lblWindow->setGeometry(tree.left(), tree.top(), tree.width(), 18);
    p.dirTree->setGeometry(tree.adjusted(0, 20, 0, 0));
    QRect list = twipsToPixels(l.list);
    list.setRight(std::min(list.right(), pane.width() - 1));
    p.ListView->setGeometry(list);
  }
}

void frmDouble::ToggleScreenSplit() {
  setSetting("Double.SideBySide", setting("Double.SideBySide", 0).toInt() != 0 ? 0 : 1);
  ArrangePanes();
}

void frmDouble::ToggleTreeWidth() {
  setSetting("Double.TreeWidthMode", nextTreeWidthMode(setting("Double.TreeWidthMode", 0).toInt()));
  ArrangePanes();
}

void frmDouble::ApplyColourScheme() {
  const long back = setting("BackColour", -1).toLongLong();
  const QList<QWidget *> panes = {this, Picture0, pane1.Picture, pane2.Picture};
  if (setting("Windows10Style", 0).toInt() != 0) {
    const QColor white = fromWindowsColour(kWhite);
    for (QWidget *w : findChildren<QWidget *>())
      if (w != lblListBar) paint(w, white);
    paint(this, white);
    for (QPushButton *b : findChildren<QPushButton *>()) paint(b, fromWindowsColour(kWhiteStyleButton));
    return;
  }
  if (back != -1 && setting("UseButtonColours", 0).toInt() == 1) {
    const QColor c = fromWindowsColour(back);
    for (QWidget *w : panes) paint(w, c);
    for (QLabel *l : findChildren<QLabel *>())
      if (!l->objectName().contains(QLatin1String("lblList"))) paint(l, c);
    for (QPushButton *b : findChildren<QPushButton *>())
      if (!b->objectName().contains(QLatin1String("btn")) && !b->objectName().contains(QLatin1String("cmdExit"))) paint(b, c);
  }
  const QColor barColour = setting("Dockstrip.UsesButtonColour", 0).toInt() == 1 && back != -1
                               ? fromWindowsColour(back)
                               : fromWindowsColour(kListBarFace);
  paint(iGridListBar, barColour);
  QPalette p = iGridListBar->palette();
  p.setColor(QPalette::Base, barColour);
  iGridListBar->setPalette(p);
  paint(lblListBar, barColour);
}

void frmDouble::ApplyListFont() {
  QFont f = pane1.ListView->font();
  if (const QString name = setting("TreeListFont.Name").toString(); !name.isEmpty()) f.setFamily(name);
  if (const int size = setting("TreeListFont.Size", 0).toInt(); size > 0) f.setPointSize(size);
  // The flags are -1 for on; a 1 written by hand counts too.
  f.setBold(setting("TreeListFont.Bold", 0).toInt() != 0);
  f.setItalic(setting("TreeListFont.Italic", 0).toInt() != 0);
  for (Pane *p : {&pane1, &pane2})
    for (QWidget *w : {static_cast<QWidget *>(p->ListView), static_cast<QWidget *>(p->dirTree),
                       static_cast<QWidget *>(p->txtSearchSpec)})
      w->setFont(f);
}

void frmDouble::ChooseBackColour() {
  const long now = setting("BackColour", -1).toLongLong();
  const long chosen = PickColour(this, true, now < 0 ? 0 : now);
  if (chosen < 0) return;  // cancelled: the colour stays
  setSetting("BackColour", qlonglong(chosen));
  ApplyColourScheme();
}

void frmDouble::saveOnClose() {
  if (saved_) return;
  saved_ = true;
  TwoDriveDisplayOpen() = 0;
  if (options_.enableMainMenus) options_.enableMainMenus(true);
  keepColumnWidths();
  saveWindowPlacement(this, kPlace);
  setSetting("Double.TopFolder", pane1.folder);
  setSetting("Double.BottomFolder", pane2.folder);
}

void frmDouble::closeEvent(QCloseEvent *event) {
  // Closing while a copy runs stops the run; the window stays to show it.
  if (running_) {
    StopCode = 27;
    event->ignore();
    return;
  }
  saveOnClose();
  QDialog::closeEvent(event);
}

void frmDouble::open(const DoubleOptions &options, QWidget *parent) {
  if (TwoDriveDisplayOpen() == 1) return;
  const QString kept = QDir::currentPath();
  {
    frmDouble window(options, parent ? parent : options.mainWindow);
    runModal(window);
  }
  QDir::setCurrent(kept);
}

}  // namespace vh::shelver
