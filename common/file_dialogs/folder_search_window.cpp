#include "common/file_dialogs/folder_search_window.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "common/core/control_helpers.h"
#include "common/core/folder_copy.h"
#include "common/core/folder_walk.h"
#include "common/core/launcher.h"
#include "common/core/window_placement.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/message_box.h"
#include "common/file_dialogs/tool_row.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "common/platform/system/vb_format.h"

namespace vh {

namespace {

const QString kAllFolders = QStringLiteral("*.*");

bool isAsciiOnly(const QString &s) {
  return std::all_of(s.cbegin(), s.cend(), [](QChar c) { return c.unicode() < 0x80; });
}

struct FolderWalk {
  qint64 foldersVisited = 0;
  QStringList unreadableFolders, unreadableNames;
  // Folders that lead back to a folder above them: listed, not walked.
  QStringList repeatedFolders;
};

// The folders alone, below and with the root, depth-first: a walk that
// reads no file of them (the common folder walk hands every file to its
// visitor).  Links are not followed; a folder that is one of the folders
// above it (a folder mounted inside itself) is listed but not entered
// again, or its copies would fill the finds until the path grew too long
// to open; names beginning with "." are hidden, as the
// desktop shows them.  `step` runs at each folder entered and ends the
// walk with false.  Linux's own directory reading, as the suite runs on it.
class FoldersOnly {
 public:
  FoldersOnly(const QString &text, QStringList *finds, const std::function<bool(const QString &)> &step)
      : all_(text.compare(kAllFolders, Qt::CaseInsensitive) == 0),
        text_(text.normalized(QString::NormalizationForm_C)),
        finds_(finds),
        step_(step) {}

  FolderWalk run(const QString &root) {
    QString start = root;
    if (start.size() > 1 && start.endsWith(QLatin1Char('/'))) start.chop(1);
    const int fd = ::open(QFile::encodeName(start).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
      result_.unreadableFolders << start;
      return result_;
    }
    walk(fd, start);
    return result_;
  }

 private:
  // The kernel's directory records, read straight into a buffer: a walk of
  // folders alone needs no more than each entry's name and type.
  struct LinuxDirent64 {
    quint64 d_ino;
    qint64 d_off;
    unsigned short d_reclen;
    unsigned char d_type;
    char d_name[1];
  };

  // Takes the descriptor and closes it before the subfolders are walked:
  // each is opened by its whole path, so a deep tree holds one folder open
  // at a time, however many levels it has.  A folder mounted inside itself
  // ends where its path grows too long to open, as a folder that cannot be
  // opened.
  void walk(int fd, const QString &path) {
    if (stopped_ || (step_ && !step_(path))) {
      stopped_ = true;
      ::close(fd);
      return;
    }
    ++result_.foldersVisited;
    struct stat st {};
    const bool known = ::fstat(fd, &st) == 0;
    const std::pair<dev_t, ino_t> id{st.st_dev, st.st_ino};
    if (known && std::find(above_.cbegin(), above_.cend(), id) != above_.cend()) {
      ::close(fd);
      result_.repeatedFolders << path;
      found(path);
      return;
    }
    const std::vector<QByteArray> subfolders = readSubfolders(fd, path);
    ::close(fd);
    if (known) above_.push_back(id);
    for (const QByteArray &raw : subfolders) {
      if (stopped_) break;
      enter(path, raw);
    }
    if (known) above_.pop_back();
    found(path);
  }

  // The names of the folder's subfolders; a folder whose list cannot be
  // read is named, with those read before the failure.
  std::vector<QByteArray> readSubfolders(int fd, const QString &path) {
    std::vector<QByteArray> subfolders;
    // The read loop ends before any subfolder is walked, so the one buffer
    // serves every level; a buffer per level would overflow the stack of a
    // deep tree long before its descriptors run out.
    char *const buffer = buffer_.data();
    for (;;) {
      const long n = ::syscall(SYS_getdents64, fd, buffer, buffer_.size());
      if (n < 0) {
        result_.unreadableFolders << path;
        break;
      }
      if (n == 0) break;
      for (long at = 0; at < n;) {
        const auto *e = reinterpret_cast<const LinuxDirent64 *>(buffer + at);
        at += e->d_reclen;
        const char *raw = e->d_name;
        if (raw[0] == '.') continue;  // ".", ".." and hidden names
        unsigned char type = e->d_type;
        if (type == DT_UNKNOWN) {
          struct stat st {};
          if (::fstatat(fd, raw, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
          type = S_ISDIR(st.st_mode) ? DT_DIR : DT_REG;
        }
        if (type == DT_DIR) subfolders.emplace_back(raw);
      }
    }
    return subfolders;
  }

  // The subfolder `raw` of the folder at `parent`, walked.
  void enter(const QString &parent, const QByteArray &raw) {
    const QString prefix = parent == QLatin1String("/") ? parent : parent + QLatin1Char('/');
    // ASCII reads the same in every encoding; only other names need the
    // check that they come back unchanged.
    const bool ascii = std::all_of(raw.cbegin(), raw.cend(), [](char c) { return uchar(c) < 0x80; });
    const QString name = ascii ? QString::fromLatin1(raw) : QFile::decodeName(raw);
    if (!ascii && QFile::encodeName(name) != raw) {
      result_.unreadableNames << prefix + name;
      return;
    }
    const QByteArray whole = QFile::encodeName(parent == QLatin1String("/") ? QString() : parent) + '/' + raw;
    const int child = ::open(whole.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (child < 0) {
      result_.unreadableFolders << prefix + name;
      return;
    }
    walk(child, prefix + name);
  }

  // A folder comes after its own subfolders, the root last.
  void found(const QString &path) {
    // A name written with a letter and its accent apart ("u" and U+0308, as
    // some systems store it) is the same name as the typed "\u00fc".
    if (all_ || path.contains(text_, Qt::CaseInsensitive) ||
        (!isAsciiOnly(path) && path.normalized(QString::NormalizationForm_C).contains(text_, Qt::CaseInsensitive)))
      finds_->push_back(path);
  }

  const bool all_;
  const QString text_;
  QStringList *finds_;
  const std::function<bool(const QString &)> &step_;
  FolderWalk result_;
  bool stopped_ = false;
  // The folders on the way from the root to the one in hand.
  std::vector<std::pair<dev_t, ino_t>> above_;
  std::vector<char> buffer_ = std::vector<char>(32768);
};

FolderWalk walkFolders(const QString &root, const QString &text, QStringList *finds,
                       const std::function<bool(const QString &folder)> &step) {
  return FoldersOnly(text, finds, step).run(root);
}

QString listed(const QStringList &entries) {
  return entries.mid(0, 20).join(QStringLiteral("\r\n")) +
         (entries.size() > 20 ? QStringLiteral("\r\n... (%1 in all)").arg(entries.size()) : QString());
}

// The folders the walk passed over: those it could not enter and those
// whose names are no text of the file system's encoding.
QString passedOverText(const FolderWalk &r) {
  QString text;
  if (!r.unreadableFolders.isEmpty())
    text += QStringLiteral("These folders could not be entered and were passed over:\r\n\r\n") +
            listed(r.unreadableFolders);
  if (!r.unreadableNames.isEmpty()) {
    if (!text.isEmpty()) text += QLatin1String("\r\n\r\n");
    text += QStringLiteral("These names cannot be read as text and were passed over:\r\n\r\n") +
            listed(r.unreadableNames);
  }
  if (!r.repeatedFolders.isEmpty()) {
    if (!text.isEmpty()) text += QLatin1String("\r\n\r\n");
    text += QStringLiteral("These folders are a folder above them again (mounted inside it) and were not searched "
                           "a second time:\r\n\r\n") +
            listed(r.repeatedFolders);
  }
  return text;
}

}  // namespace

QString folderOutline(const QStringList &finds) {
  if (finds.isEmpty()) return QString();
  const QString &first = finds.first();
  QString out = first.left(first.lastIndexOf(QLatin1Char('/')) + 1) + QLatin1Char('\n');
  for (const QString &f : finds) {
    const int slashes = int(f.count(QLatin1Char('/')));
    out += QString(std::max(0, slashes - 1), QLatin1Char('\t')) + f.mid(f.lastIndexOf(QLatin1Char('/')) + 1) +
           QLatin1Char('\n');
  }
  return out;
}

QString folderElementsOutline(const QStringList &finds) {
  QString out;
  for (const QString &f : finds) {
    const QString folder = QDir::cleanPath(f);
    const std::optional<QString> below = pathBelowDrive(folder);
    const QStringList parts = (below ? *below : folder).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (int i = 0; i < parts.size(); ++i) out += QString(i, QLatin1Char('\t')) + parts.at(i) + QLatin1Char('\n');
  }
  return out;
}

QString folderFindsInfo(int finds, qint64 folders) {
  return QLatin1Char(' ') + digitsInThousands(finds) + QLatin1String("  finds among  ") + digitsInThousands(folders) +
         QLatin1String("  folders");
}

QString folderWithPathDestination(const QString &source, const QString &target) {
  const QString from = QDir::cleanPath(source);
  const std::optional<QString> below = pathBelowDrive(from);
  // A path no drive holds keeps all of itself below the target.
  const QString rest = below ? *below : from.mid(1);
  if (rest.isEmpty() || from == QLatin1String("/")) return QString();
  return joinDrivePath(QDir::cleanPath(target), rest);
}

QString folderWithPathProblem(const QString &source, const QString &target) {
  const auto real = [](const QString &path) {
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(path) : canonical;
  };
  const QString from = real(source);
  if (from.compare(real(target), Qt::CaseInsensitive) == 0) return sameSourceAndTargetText(target, source);
  // The destination's folders that exist already say where it really is;
  // the rest of it follows them.
  QString destination = folderWithPathDestination(source, target);
  if (destination.isEmpty()) return QString();
  QString existing = destination, missing;
  while (!QFileInfo(existing).exists() && existing.size() > 1) {
    missing = QFileInfo(existing).fileName() + (missing.isEmpty() ? QString() : QLatin1Char('/') + missing);
    existing = QFileInfo(existing).path();
  }
  destination = real(existing) + (missing.isEmpty() ? QString() : QLatin1Char('/') + missing);
  const QString prefix = from == QLatin1String("/") ? from : from + QLatin1Char('/');
  if (destination == from) return sameSourceAndTargetText(destination, source);
  if (destination.startsWith(prefix)) return targetInsideSourceText(target, source);
  return QString();
}

QStringList findFolders(const QString &root, const QString &text, QStringList *unreadable, qint64 *walked) {
  QStringList finds;
  const FolderWalk r = walkFolders(root, text, &finds, {});
  std::sort(finds.begin(), finds.end(), folderListLess);
  if (unreadable) *unreadable = r.unreadableFolders + r.unreadableNames;
  if (walked) *walked = r.foldersVisited;
  return finds;
}

frmDirSearch::frmDirSearch(FolderSearchOptions options, QWidget *parent)
    : QDialog(parent), options_(std::move(options)) {
  setObjectName(QStringLiteral("frmDirSearch"));
  setWindowTitle(QStringLiteral("Branch:  ") + options_.branchRoot);
  auto *outer = new QVBoxLayout(this);
  menuBar = objectNamed(new QMenuBar(this), "menuBar");
  outer->setMenuBar(menuBar);

  auto *search = new QHBoxLayout;
  cmdSearchForString = objectNamed(new QPushButton(QStringLiteral("Search"), this), "cmdSearchForString");
  cmdSearchForString->setToolTip(QStringLiteral("Start search for string"));
  cmdSearchForString->setAutoDefault(false);
  txtFindString = objectNamed(new QLineEdit(this), "txtFindString");
  search->addWidget(new QLabel(QStringLiteral("Enter string to find in folder name(s);  *.*  =  list all folders. "), this));
  search->addWidget(txtFindString, 1);
  search->addWidget(cmdSearchForString);
  outer->addLayout(search);
  ThisTxt = objectNamed(new QLabel(this), "ThisTxt");
  Txt1 = objectNamed(new QLabel(this), "Txt1");
  ThisDirectory = objectNamed(new QLabel(this), "ThisDirectory");
  for (QLabel *l : {ThisTxt, Txt1, ThisDirectory}) outer->addWidget(l);

  auto *tools = new QHBoxLayout;
  const auto tool = [&](const char *name, const char *text, const char *tip) {
    return addToolRowButton(this, tools, name, text, tip);
  };
  cmdExit = tool("cmdExit", "Exit", "Exit this level");
  cmdRecycleBin = tool("cmdRecycleBin", "Bin", "View Recycle Bin");
  cmdExplorer = tool("cmdExplorer", "Explorer", "Open Windows Explorer at current folder");
  cmdFind = tool("cmdFind", "Find", "Find string in list of entries");
  cmdNext = tool("cmdNext", "Next", "Next find for string");
  cmdSelectAll = tool("cmdSelectAll", "All", "Select all entries");
  cmdDeSelectAll = tool("cmdDeSelectAll", "None", "Deselect all entries");
  cmdClip = tool("cmdClip", "Clip", "Copy selected entries to clipboard");
  cmdListText = tool("cmdListText", "List/Text", "Toggle display of finds as list or text");
  cmdGotoFolder = tool("cmdGotoFolder", "Go to", "Goto folder");
  tools->addStretch();
  outer->addLayout(tools);
  // The folder commands in a row of their own, so every caption shows.
  auto *folderTools = new QHBoxLayout;
  const auto folderTool = [&](const char *name, const char *text, const char *tip) {
    return addToolRowButton(this, folderTools, name, text, tip);
  };
  cmdFiles = folderTool("cmdFiles", "Files", "Files in folder");
  if (options_.chooseCopyTarget) {
    cmdCopyFolders = folderTool("cmdCopyFolders", "Copy", "Copy selected folders (with their paths) to a target");
    cmdTarget = folderTool("cmdTarget", "Target", "Explore target for copy");
  }
  if (options_.findFiles) cmdFindFile = folderTool("cmdFindFile", "Find files", "Find files in selected folder");
  folderTools->addStretch();
  outer->addLayout(folderTools);
  lblInfo = objectNamed(new QLabel(this), "lblInfo");
  outer->addWidget(lblInfo);

  List1 = objectNamed(new QListWidget(this), "List1");
  List1->setSelectionMode(QAbstractItemView::MultiSelection);
  List1->setFont(QFont(QStringLiteral("Cambria"), 11));
  List1->setContextMenuPolicy(Qt::CustomContextMenu);
  rtfBox = objectNamed(new QTextEdit(this), "rtfBox");
  rtfBox->setReadOnly(true);
  rtfBox->setTabStopDistance(twipsToPixels(520));
  rtfBox->hide();
  outer->addWidget(List1, 1);
  outer->addWidget(rtfBox, 1);

  auto *op = new QWidget(this);
  frameFolderOp = objectNamed(op, "frameFolderOp");
  auto *opRow = new QHBoxLayout(op);
  opRow->setContentsMargins(0, 0, 0, 0);
  lblTypeOfOp = objectNamed(new QLabel(op), "lblTypeOfOp");
  lblFolderName = objectNamed(new QLabel(op), "lblFolderName");
  auto *toTarget = objectNamed(new QLabel(QStringLiteral("to Target"), op), "lblTargetFolder");
  lblTargetFolderName = objectNamed(new QLabel(op), "lblTargetFolderName");
  for (QLabel *l : {lblFolderName, lblTargetFolderName}) l->setTextInteractionFlags(Qt::TextSelectableByMouse);
  opRow->addWidget(lblTypeOfOp);
  opRow->addWidget(lblFolderName, 1);
  opRow->addWidget(toTarget);
  opRow->addWidget(lblTargetFolderName, 1);
  op->hide();
  outer->addWidget(op);

  const auto item = [this](QMenu *menu, const char *name, const char *caption, const char *keys,
                           void (frmDirSearch::*run)()) {
    QAction *a = menu->addAction(QString::fromLatin1(caption));
    a->setObjectName(QLatin1String(name));
    if (*keys) a->setShortcut(QKeySequence(QString::fromLatin1(keys)));
    connect(a, &QAction::triggered, this, run);
    return a;
  };
  QMenu *file = menuBar->addMenu(QStringLiteral("&File"));
  item(file, "mnuFile_GotoFolder", "&Goto folder", "Ctrl+G", &frmDirSearch::mnuFile_GotoFolder_Click);
  if (options_.chooseCopyTarget)
    item(file, "mnuEdit_CopyDirs", "&Copy folders", "Ctrl+C", &frmDirSearch::mnuEdit_CopyDirs_Click);
  item(file, "mnuFile_Explorer", "&Open Explorer with folder", "Ctrl+Shift+F9", &frmDirSearch::mnuFile_Explorer_Click);
  if (options_.chooseCopyTarget)
    item(file, "mnuFile_ExploreTarget", "E&xplore target for copy", "Ctrl+F9",
         &frmDirSearch::mnuFile_ExploreTarget_Click);
  item(file, "mnuFile_Files", "&Files in folder", "F5", &frmDirSearch::FilesInFolder);
  QAction *exit = file->addAction(QStringLiteral("E&xit this level"));
  exit->setObjectName(QStringLiteral("mnuFile_Exit"));
  exit->setShortcut(QKeySequence(QStringLiteral("Ctrl+Q")));
  connect(exit, &QAction::triggered, this, &QDialog::reject);
  QMenu *edit = menuBar->addMenu(QStringLiteral("&Edit"));
  item(edit, "mnuEdit_Find", "&Find string", "Ctrl+F", &frmDirSearch::mnuEdit_Find_Click);
  item(edit, "mnuEdit_Next", "&Next find", "Ctrl+N", &frmDirSearch::mnuEdit_Next_Click);
  item(edit, "mnuEdit_CopyToClip", "Copy entries to clip&board", "Ctrl+B", &frmDirSearch::mnuEdit_CopyToClip_Click);
  item(edit, "mnuEdit_SelectAll", "Select &all entries", "Ctrl+A", &frmDirSearch::mnuEdit_SelectAll_Click);
  item(edit, "mnuEdit_DeSelectAll", "&Deselect all entries", "Ctrl+D", &frmDirSearch::mnuEdit_DeSelectAll_Click);
  QMenu *view = menuBar->addMenu(QStringLiteral("&View"));
  item(view, "mnuView_ListText", "&Toggle list/text view", "F12", &frmDirSearch::mnuView_ListText_Click);

  mnuPopup = new QMenu(this);
  mnuPopup->setObjectName(QStringLiteral("mnuPopup"));
  const auto popup = [this](const char *caption, std::function<void()> run) {
    connect(mnuPopup->addAction(QString::fromLatin1(caption)), &QAction::triggered, this, std::move(run));
  };
  popup("Goto folder", [this] { mnuFile_GotoFolder_Click(); });
  if (options_.chooseCopyTarget) popup("Copy folder(s)", [this] { mnuEdit_CopyDirs_Click(); });
  popup("Explorer", [this] { mnuFile_Explorer_Click(); });
  popup("List / Text", [this] { mnuView_ListText_Click(); });
  mnuPopup->addSeparator();
  popup("Files in folder", [this] { FilesInFolder(); });
  popup("Entries to clipboard", [this] { mnuEdit_CopyToClip_Click(); });
  if (!options_.findFilesForm) mnuPopup->addSeparator();
  popup("Find string", [this] { mnuEdit_Find_Click(); });
  if (options_.findFilesForm) mnuPopup->addSeparator();
  popup("Next find", [this] { mnuEdit_Next_Click(); });
  if (!options_.findFilesForm) mnuPopup->addSeparator();
  popup("Exit this level", [this] { reject(); });
  if (options_.findFilesForm) mnuPopup->addSeparator();
  connect(List1, &QWidget::customContextMenuRequested, this,
          [this](const QPoint &at) { mnuPopup->popup(List1->viewport()->mapToGlobal(at)); });

  connect(cmdSearchForString, &QPushButton::clicked, this, &frmDirSearch::cmdSearchForString_Click);
  connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);
  connect(cmdRecycleBin, &QPushButton::clicked, this, [this] { ShowRecycleBin(this); });
  connect(cmdExplorer, &QPushButton::clicked, this, &frmDirSearch::mnuFile_Explorer_Click);
  connect(cmdFind, &QPushButton::clicked, this, &frmDirSearch::mnuEdit_Find_Click);
  connect(cmdNext, &QPushButton::clicked, this, &frmDirSearch::mnuEdit_Next_Click);
  connect(cmdSelectAll, &QPushButton::clicked, this, &frmDirSearch::mnuEdit_SelectAll_Click);
  connect(cmdDeSelectAll, &QPushButton::clicked, this, &frmDirSearch::mnuEdit_DeSelectAll_Click);
  connect(cmdClip, &QPushButton::clicked, this, &frmDirSearch::mnuEdit_CopyToClip_Click);
  connect(cmdListText, &QPushButton::clicked, this, &frmDirSearch::mnuView_ListText_Click);
  connect(cmdGotoFolder, &QPushButton::clicked, this, &frmDirSearch::mnuFile_GotoFolder_Click);
  connect(cmdFiles, &QPushButton::clicked, this, &frmDirSearch::FilesInFolder);
  if (cmdCopyFolders) connect(cmdCopyFolders, &QPushButton::clicked, this, &frmDirSearch::mnuEdit_CopyDirs_Click);
  if (cmdTarget) connect(cmdTarget, &QPushButton::clicked, this, &frmDirSearch::mnuFile_ExploreTarget_Click);
  if (cmdFindFile) connect(cmdFindFile, &QPushButton::clicked, this, &frmDirSearch::FindFileInFolder);
  connect(List1, &QListWidget::itemDoubleClicked, this, [this] { mnuFile_GotoFolder_Click(); });
  // An entry's tick is its selection, whichever of the two changes.
  connect(List1, &QListWidget::itemSelectionChanged, this, [this] {
    if (syncingTicks_) return;
    syncingTicks_ = true;
    for (int i = 0; i < List1->count(); ++i) {
      QListWidgetItem *item = List1->item(i);
      const Qt::CheckState tick = item->isSelected() ? Qt::Checked : Qt::Unchecked;
      if (item->checkState() != tick) item->setCheckState(tick);
    }
    syncingTicks_ = false;
  });
  connect(List1, &QListWidget::itemChanged, this, [this](QListWidgetItem *item) {
    if (syncingTicks_) return;
    syncingTicks_ = true;
    item->setSelected(item->checkState() == Qt::Checked);
    syncingTicks_ = false;
  });
  for (QObject *o : {static_cast<QObject *>(txtFindString), static_cast<QObject *>(List1),
                     static_cast<QObject *>(rtfBox)})
    o->installEventFilter(this);

  if (!options_.searchText.isEmpty()) txtFindString->setText(options_.searchText);
  setMinimumWidth(twipsToPixels(10140));
  resize(twipsToPixels(10140), twipsToPixels(7000));
  if (!options_.placeRole.isEmpty()) restoreWindowPlacement(this, options_.placeRole, options_.mainWindow);
}

void frmDirSearch::done(int result) {
  if (!options_.placeRole.isEmpty()) saveWindowPlacement(this, options_.placeRole);
  QDialog::done(result);
}

QString frmDirSearch::showModal(FolderSearchOptions options, QWidget *parent) {
  frmDirSearch w(std::move(options), parent);
  runModal(w);
  return w.options().searchText;
}

QStringList frmDirSearch::finds() const {
  QStringList out;
  for (int i = 0; i < List1->count(); ++i) out << List1->item(i)->text();
  return out;
}

void frmDirSearch::reject() {
  if (running_) {
    stopCode_ = 27;
    closedWhileRunning_ = true;
  }
  QDialog::reject();
}

void frmDirSearch::keyPressEvent(QKeyEvent *event) {
  // Escape stops a walk; it does not close the window, "E&xit this level"
  // does.
  if (event->key() == Qt::Key_Escape) {
    stopCode_ = 27;
    return;
  }
  QDialog::keyPressEvent(event);
}

bool frmDirSearch::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  const KeyCode k = keyCodeOf(*static_cast<QKeyEvent *>(event));
  if (watched == txtFindString && k.key == vk::Enter && k.shift == 0) return cmdSearchForString_Click(), true;
  if (watched == List1) {
    if (k.key == vk::Enter && k.shift == 0) return mnuFile_GotoFolder_Click(), true;
    if (k.key == vk::Escape) {
      stopCode_ = 27;
      return true;
    }
    if ((k.key == 'L' || k.key == 'R') && options_.mainWindow &&
        (k.shift == shift::Ctrl || k.shift == (shift::Ctrl | shift::Alt) || k.shift == (shift::Ctrl | shift::Shift))) {
      const int mode = k.shift == (shift::Ctrl | shift::Shift) ? 0 : 1;
      if (k.key == 'L')
        DockFormLeftOfMain(options_.mainWindow, this, mode);
      else
        DockFormRightOfMain(options_.mainWindow, this, mode);
      return true;
    }
  }
  if ((watched == List1 || watched == rtfBox) && k.key == 'F' && k.shift == shift::Ctrl)
    return mnuEdit_Find_Click(), true;
  return QDialog::eventFilter(watched, event);
}

void frmDirSearch::cmdSearchForString_Click() {
  if (running_) return;
  const QString text = txtFindString->text();
  if (text.trimmed().isEmpty()) {
    msgBox(QStringLiteral("No search string entered."), mb::OkOnly | mb::Exclamation, QString(), this);
    return;
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  List1->clear();
  rtfBox->clear();
  // The two programs word the search line each in its own way.
  const bool hunter = options_.findFilesForm;
  ThisTxt->setText((hunter ? QStringLiteral("Scanning branch:  ") : QStringLiteral("Scanning this branch:  ")) +
                   options_.branchRoot);
  Txt1->setText((hunter ? QStringLiteral("Looking for string:  \"") : QStringLiteral("Looking for this string:  \"")) +
                text + u'"');
  running_ = true;
  stopCode_ = 0;
  QStringList found;
  int step = 0;
  const FolderWalk r = walkFolders(options_.branchRoot, text, &found, [this, &step](const QString &folder) {
    // The window's own events (Escape) every few folders; the folder shown
    // as it is entered.
    if (++step % 16 == 0) {
      ThisDirectory->setText(folder);
      QApplication::processEvents();
    }
    return stopCode_ != 27;
  });
  running_ = false;
  std::sort(found.begin(), found.end(), folderListLess);
  syncingTicks_ = true;
  for (const QString &folder : found) {
    auto *item = new QListWidgetItem(folder, List1);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
  }
  syncingTicks_ = false;
  lastFind_ = -1;
  QApplication::restoreOverrideCursor();
  options_.searchText = text;
  if (closedWhileRunning_) return;
  if (stopCode_ == 27) {
    if (options_.interruptNotice)
      options_.interruptNotice(this);
    else
      msgBox(QStringLiteral("User pressed Escape! Process cancelled."), mb::OkOnly | mb::Information, QString(), this);
  }
  setWindowTitle(QStringLiteral("Branch:  ") + options_.branchRoot);
  if (const QString passed = passedOverText(r); !passed.isEmpty())
    msgBox(passed, mb::OkOnly | mb::Exclamation, QString(), this);
  if (found.isEmpty()) {
    msgBox(QStringLiteral("No find for \r\n\r\n\"") + text + QLatin1String("\"\r\n"), mb::OkOnly | mb::Information,
           QString(), this);
    reject();
    return;
  }
  if (options_.findFilesForm) {
    rtfBox->setPlainText(folderOutline(found));
  } else {
    rtfBox->setPlainText(folderElementsOutline(found));
    // The search text stands out wherever it is in the outline.
    QTextCharFormat marked;
    marked.setFontWeight(QFont::Bold);
    marked.setFontItalic(true);
    QTextCursor at(rtfBox->document());
    while (!(at = rtfBox->document()->find(text, at)).isNull()) at.mergeCharFormat(marked);
    rtfBox->moveCursor(QTextCursor::Start);
  }
  lblInfo->setText(folderFindsInfo(int(found.size()), r.foldersVisited));
  List1->setFocus();
}

QString frmDirSearch::selectedFolder() const {
  QListWidgetItem *item = List1->currentItem();
  if (!item) {
    const QList<QListWidgetItem *> selected = List1->selectedItems();
    if (selected.isEmpty()) return QString();
    item = selected.first();
  }
  QString folder = item->text();
  if (folder.size() > 1 && folder.endsWith(QLatin1Char('/'))) folder.chop(1);
  return folder;
}

void frmDirSearch::mnuFile_GotoFolder_Click() {
  const QString folder = selectedFolder();
  if (folder.isEmpty() || !QFileInfo(folder).isDir()) return;
  if (options_.goToFolder) options_.goToFolder(folder);
}

void frmDirSearch::mnuFile_Explorer_Click() {
  const QString folder = selectedFolder();
  if (!folder.isEmpty()) ExploreFolder(folder, this);
}

void frmDirSearch::FilesInFolder() {
  const QString folder = selectedFolder();
  if (folder.isEmpty() || !QFileInfo(folder).isDir() || !options_.filesInFolder) return;
  const QString before = QDir::currentPath();
  options_.filesInFolder(folder);
  QDir::setCurrent(before);
}

void frmDirSearch::mnuEdit_Find_Click() {
  if (options_.findFilesForm) {
    const std::optional<QString> text = inputBox(
        QStringLiteral("Enter string to find in folders of tree\r\n\r\nSearch is not sensitive to case"), QString(),
        findText_, this);
    if (!text || text->isEmpty()) return;
    findText_ = *text;
    FindNextInList();
    return;
  }
  const std::optional<QString> answer =
      inputBox(QStringLiteral("Enter (caseinsensitive) string to find in folders of tree."), QString(), QString(), this);
  if (!answer || answer->isEmpty()) return;
  findText_ = *answer;
  // A new find begins with the first entry; the marks may stay, so finds
  // can be gathered on top of them.
  lastFind_ = -1;
  if (const int marked = int(List1->selectedItems().size()); marked > 0 &&
      msgBox(QStringLiteral("Remove marking for ") + QString::number(marked) + QStringLiteral(" items before search?\t"),
             mb::YesNo | mb::Question, QString(), this) == mb::Yes)
    List1->clearSelection();
  FindNextInList();
}

void frmDirSearch::FindNextInList() {
  bool found = false;
  if (view_ == 0) {
    for (int i = lastFind_ + 1; i < List1->count(); ++i)
      if (List1->item(i)->text().contains(findText_, Qt::CaseInsensitive)) {
        List1->setCurrentRow(i, QItemSelectionModel::Select);
        lastFind_ = i;
        found = true;
        break;
      }
    List1->setFocus();
  } else {
    found = rtfBox->find(findText_);
    rtfBox->setFocus();
  }
  if (!found)
    msgBox(QStringLiteral("No (further) find for this string:\r\n\r\n\"") + findText_ + u'"',
           mb::OkOnly | mb::Exclamation, QString(), this);
}

void frmDirSearch::mnuEdit_Next_Click() {
  if (findText_.isEmpty())
    mnuEdit_Find_Click();
  else
    FindNextInList();
}

void frmDirSearch::mnuEdit_CopyToClip_Click() {
  QString text;
  for (int i = 0; i < List1->count(); ++i)
    if (List1->item(i)->isSelected()) text += List1->item(i)->text() + QLatin1String("\r\n");
  QGuiApplication::clipboard()->setText(text);
  TellPasteFromClipboard();
}

void frmDirSearch::mnuEdit_SelectAll_Click() { List1->selectAll(); }

void frmDirSearch::mnuEdit_DeSelectAll_Click() { List1->clearSelection(); }

void frmDirSearch::mnuView_ListText_Click() {
  const bool toOutline = view_ == 0;
  view_ = toOutline ? 1 : 0;
  rtfBox->setVisible(toOutline);
  List1->setVisible(!toOutline);
  cmdGotoFolder->setEnabled(!toOutline);
  cmdClip->setEnabled(!toOutline);
  cmdFiles->setEnabled(!toOutline);
  (toOutline ? static_cast<QWidget *>(rtfBox) : List1)->setFocus();
}

void frmDirSearch::FindFileInFolder() {
  const QString folder = selectedFolder();
  if (!folder.isEmpty() && options_.findFiles) options_.findFiles(folder);
}

void frmDirSearch::mnuFile_ExploreTarget_Click() {
  if (copyTarget_.isEmpty()) {
    msgBox(QStringLiteral("No target chosen yet."), mb::OkOnly | mb::Exclamation, QString(), this);
    return;
  }
  ExploreFolder(copyTarget_, this);
}

void frmDirSearch::mnuEdit_CopyDirs_Click() {
  if (!options_.chooseCopyTarget || running_) return;
  if (view_ == 1) {
    msgBox(QStringLiteral("Option only available in list mode."), mb::OkOnly | mb::Exclamation, QString(), this);
    return;
  }
  QStringList sources;
  for (int i = 0; i < List1->count(); ++i)
    if (List1->item(i)->isSelected()) sources << List1->item(i)->text();
  if (sources.isEmpty()) {
    msgBox(QStringLiteral("No folders selected yet."), mb::OkOnly | mb::Exclamation, QString(), this);
    return;
  }
  const QString target = options_.chooseCopyTarget(this);
  if (target.isEmpty()) return;
  copyTarget_ = target;
  int copied = 0;
  // A target inside any of the sources would copy a folder into itself:
  // nothing is begun.
  for (const QString &source : sources)
    if (const QString problem = folderWithPathProblem(source, target); !problem.isEmpty()) {
      msgBox(problem, mb::OkOnly | mb::Critical, QString(), this);
      return;
    }
  running_ = true;
  stopCode_ = 0;
  QStringList notCopied;
  bool stopped = false;
  for (const QString &source : sources) {
    const QString destination = folderWithPathDestination(source, target);
    if (destination.isEmpty()) continue;  // a drive's root
    if (QFileInfo(destination).isDir() &&
        msgBox(QStringLiteral("The following folder already exists. Overwrite it ?\r\n\r\n") +
                   QDir::toNativeSeparators(destination) + QStringLiteral("\r\n"),
               mb::YesNo | mb::Question | mb::DefaultButton2, QStringLiteral("COPYING folders"), this) != mb::Yes)
      break;
    lblTypeOfOp->setText(QStringLiteral("Copying"));
    lblFolderName->setText(QDir::toNativeSeparators(source));
    lblTargetFolderName->setText(QDir::toNativeSeparators(target));
    frameFolderOp->show();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QString parent = QFileInfo(destination).path();
    QString problem;
    if (!QDir().mkpath(parent) || !QFileInfo(parent).isDir())
      problem = QStringLiteral("The folder could not be made:\r\n\r\n") + QDir::toNativeSeparators(parent);
    else
      problem = folderCopyProblem(source, parent, FolderOpKind::Copy);
    FolderCopyOutcome outcome;
    if (problem.isEmpty()) {
      FolderCopyCallbacks callbacks;
      int step = 0;
      callbacks.keepGoing = [this, &step] {
        if (++step % 32 == 0) QApplication::processEvents();
        return stopCode_ != 27;
      };
      outcome = copyFolderTree(source, parent, FolderOpKind::Copy, callbacks);
    }
    QApplication::restoreOverrideCursor();
    if (!problem.isEmpty() || !outcome.notCopied.isEmpty()) {
      frameFolderOp->hide();
      running_ = false;
      msgBox(QStringLiteral("Error copying folder:\r\n\r\n") +
                 (problem.isEmpty() ? folderCopyFailuresText(outcome, FolderOpKind::Copy) : problem),
             mb::OkOnly | mb::Critical, QString(), this);
      return;
    }
    if (outcome.stopped) {
      stopped = true;
      break;
    }
    ++copied;
  }
  running_ = false;
  frameFolderOp->hide();
  if (stopped) {
    if (options_.interruptNotice)
      options_.interruptNotice(this);
    else
      msgBox(QStringLiteral("User pressed Escape! Process cancelled."), mb::OkOnly | mb::Information, QString(), this);
  }
  msgBox(QString::number(copied) + QStringLiteral(" selected folders copied to this target:\t\r\n\r\n") +
             QDir::toNativeSeparators(target) + QStringLiteral("\r\n"),
         mb::OkOnly | mb::Information, QString(), this);
}

}  // namespace vh
