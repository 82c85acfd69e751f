#include "common/viewer_dialogs/open_with.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QStandardPaths>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/custom_program_list.h"
#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/window_keys.h"
#include "common/core/window_placement.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/list_file.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/not_a_file.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/system/suite_paths.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/item_grid_lines.h"

namespace vh {
namespace {

struct TypeRule {
  QStringList types;
  QString program;
  bool ignoreCase;
};

const QList<TypeRule> &typeRules() {
  static const QList<TypeRule> rules = {
      {{"doc", "docx"}, "WINWORD.EXE", true},
      {{"ppt", "pptx"}, "POWERPNT.EXE", true},
      {{"xls", "xlsx"}, "EXCEL.EXE", true},
      {{"odp"}, "soffice.exe", true},
      {{"rtf"}, "VH_Scribe.exe", false},
      {{"htm", "html", "xhtml"}, "VH_Pagewright.exe", false},
      {{"pdf"}, "Folio_Lens.exe", false},
      {{"jpg", "jpeg", "gif", "png", "bmp"}, "PixelGlance.exe", false},
      // Icons, archives and mail boxes have programs of their own outside
      // the suite: without one of them in the list the row chosen before
      // stays, and the text tool is not offered for them.
      {{"ico"}, "IconEditor.exe", false},
      {{"wav", "mp3"}, "ToneCue.exe", true},
      {{"mov", "flv", "mp4"}, "GOM.EXE", true},
      {{"zip"}, "ArchiveManager.exe", false},
      {{"dbf"}, "VH_Vault.exe", false},
      {{"mdb"}, "VH_Cabinet.exe", false},
      {{"ibx"}, "MailReader.exe", false},
  };
  return rules;
}

bool sameProgram(const QString &row, const QString &wanted, bool ignoreCase) {
  const Qt::CaseSensitivity cs = ignoreCase ? Qt::CaseInsensitive : Qt::CaseSensitive;
  if (QString::compare(row, wanted, cs) == 0) return true;
  QString bare = wanted;
  if (bare.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive)) bare.chop(4);
  return QString::compare(row, bare, cs) == 0;
}

// The one selected row, whatever keys are held: the window is opened and
// a program added by keys with Ctrl, which would otherwise add the row to
// the rows selected before.
void selectOnly(QTreeWidget *list, QTreeWidgetItem *item) {
  list->setCurrentItem(item, 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

bool runnable(const QString &path) {
  const QFileInfo info(path);
  return info.isFile() && info.isExecutable();
}

}  // namespace

QList<OpenWithProgram> parseOpenWithPrograms(const QByteArray &bytes) {
  ListFileOptions options;
  options.skipComments = true;
  options.dropEmptyLines = true;
  const QStringList lines = splitListLines(bytes, options);
  QList<OpenWithProgram> programs;
  // A blank line holds an empty value's place (the writer puts one for an
  // empty folder), so it keeps the pairing; a record whose name is blank
  // names no program and is left out.
  for (qsizetype i = 0; i < lines.size(); i += 2) {
    const QString name = lines[i].trimmed();
    if (!name.isEmpty()) programs.append({name, i + 1 < lines.size() ? lines[i + 1].trimmed() : QString()});
  }
  return programs;
}

QStringList openWithListComments(const QByteArray &bytes) {
  QStringList comments = listFileComments(bytes);
  comments.removeIf([](const QString &line) { return line.trimmed() == QLatin1String(";"); });
  return comments;
}

OpenWithListRead readOpenWithList(const QString &listPath, QList<OpenWithProgram> &programs, QString *error,
                                  QStringList *comments) {
  programs.clear();
  if (comments) comments->clear();
  const QFileInfo info(listPath);
  if (listPath.isEmpty() || !info.exists()) return OpenWithListRead::Missing;
  // A pipe, a device or a folder is there but is no list: named as such,
  // not as missing, and never written over by the programs added to it.
  if (!info.isFile()) {
    if (error) *error = notAFileReason(info);
    return OpenWithListRead::Unreadable;
  }
  QFile file(listPath);
  if (!file.open(QIODevice::ReadOnly)) {
    if (error) *error = file.errorString();
    return OpenWithListRead::Unreadable;
  }
  if (file.size() > kOpenWithListMaxBytes) return OpenWithListRead::Damaged;
  QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) {
    if (error) *error = file.errorString();
    return OpenWithListRead::Unreadable;
  }
  // An editor's "Unicode" form holds the list's characters.
  if (!wideListAsUtf8(&bytes) || !isListFileBytes(bytes)) return OpenWithListRead::Damaged;
  programs = parseOpenWithPrograms(bytes);
  if (comments) *comments = openWithListComments(bytes);
  return OpenWithListRead::Read;
}

QList<OpenWithProgram> readOpenWithPrograms(const QString &listPath) {
  QList<OpenWithProgram> programs;
  readOpenWithList(listPath, programs);
  return programs;
}

namespace {
// The rows whose program is the one the file's type asks for, in order.
QList<int> programsForType(const QString &file, const QList<OpenWithProgram> &programs, OpenWithTypeTable table) {
  const QString name = file.mid(file.lastIndexOf(QLatin1Char('/')) + 1);
  // A name without "." has no type ("doc" is no Word file): the text tool's.
  const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
  const QString type = dot < 0 ? QString() : name.mid(dot + 1).toLower();
  QString wanted = QStringLiteral("VH_Workbench.exe");
  bool ignoreCase = false;
  const bool textTool = table == OpenWithTypeTable::TextDatabase && type == QLatin1String("xhtml");
  for (const TypeRule &r : textTool ? QList<TypeRule>() : typeRules()) {
    if (r.types.contains(type)) {
      wanted = r.program;
      ignoreCase = r.ignoreCase && table == OpenWithTypeTable::Suite;
      break;
    }
  }
  QList<int> rows;
  for (int i = 0; i < programs.size(); ++i)
    if (sameProgram(programs[i].name, wanted, ignoreCase)) rows.append(i);
  return rows;
}
}  // namespace

int preselectProgramForType(const QString &file, const QList<OpenWithProgram> &programs, int current,
                            OpenWithTypeTable table) {
  const QList<int> rows = programsForType(file, programs, table);
  return rows.isEmpty() ? current : rows.last();
}

QByteArray serializeOpenWithPrograms(const QList<OpenWithProgram> &programs, QString *problem, bool separatorLines,
                                     const QStringList &comments) {
  QStringList lines = comments;
  for (const OpenWithProgram &p : programs) {
    if (p.name == QLatin1String("---")) continue;
    for (const QString &value : {p.name, p.folder}) {
      if (const QString why = listEntryProblem(value); !why.isEmpty()) {
        if (problem) *problem = why + QStringLiteral("\r\n\r\n") + value;
        return QByteArray();
      }
    }
    // An empty line would be skipped when read and the next line taken in
    // its place; a blank reads back as empty.
    const auto line = [](const QString &value) { return value.isEmpty() ? QStringLiteral(" ") : value; };
    lines << line(p.name) << line(p.folder);
    if (separatorLines) lines << QStringLiteral(";");
  }
  if (problem) problem->clear();
  return joinListLines(lines);
}

bool writeOpenWithPrograms(const QString &listPath, const QList<OpenWithProgram> &programs, QString *error,
                           bool separatorLines, const QStringList &comments) {
  QString problem;
  const QByteArray bytes = serializeOpenWithPrograms(programs, &problem, separatorLines, comments);
  if (!problem.isEmpty()) {
    if (error) *error = problem;
    return false;
  }
  return writeWholeFile(listPath, bytes, error);
}

namespace {
// A program as its list names it: its folder and its name joined once, in
// the folder's own form (native or Windows).
QString listedProgramPath(const QString &folder, const QString &name) {
  if (folder.isEmpty()) return name;
  QString joined = folder;
  if (!joined.endsWith(QLatin1Char('/')) && !joined.endsWith(QLatin1Char('\\')))
    joined += folder.contains(QLatin1Char('\\')) ? QLatin1Char('\\') : QLatin1Char('/');
  return joined + name;
}
}  // namespace

QString programFileOf(const QString &folder, const QString &name) {
  const QString joined = listedProgramPath(folder, name);
  return folder.contains(QLatin1Char('\\')) ? nativeListPath(joined) : joined;
}

QString resolveOpenWithProgram(const OpenWithProgram &program) {
  if (program.name.isEmpty() || program.name.contains(QLatin1Char('/'))) {
    return runnable(program.name) ? program.name : QString();
  }
  // The program's folder, the own folder, the other program-files folder,
  // then the drive-folder forms of the first.
  QStringList candidates;
  if (!program.folder.isEmpty()) candidates << programFileOf(program.folder, program.name);
  candidates << QDir(programFolder()).filePath(program.name);
  if (program.folder.contains(QLatin1String("Program Files")))
    candidates << programFileOf(switchedX86Path(program.folder), program.name);
  if (!program.folder.isEmpty()) candidates << MapDriveFolderPath(programFileOf(program.folder, program.name));
  for (const QString &path : candidates)
    if (runnable(path)) return path;
  return QStandardPaths::findExecutable(program.name);
}

void frmOpenFileWith::showProgram(QTreeWidgetItem *item, const OpenWithProgram &program, bool markFound) {
  item->setText(0, program.name);
  item->setText(1, QDir::toNativeSeparators(program.folder));
  if (markFound) markWhetherFound(item, program);
}

void frmOpenFileWith::markWhetherFound(QTreeWidgetItem *item, const OpenWithProgram &program) {
  // An entry without its folder names no place: a file of its name in the
  // current folder is not it.
  item->setIcon(0, style()->standardIcon(!program.folder.isEmpty() &&
                                                 QFileInfo(programFileOf(program.folder, program.name)).isFile()
                                             ? QStyle::SP_DialogApplyButton
                                             : QStyle::SP_DialogCancelButton));
}

void frmOpenFileWith::ReadOpenFilesWithList() {
  ListView1->clear();
  programs_.clear();
  damaged_ = false;
  if (options_.keepList) {
    // The columns are laid out for every list read, also one that is
    // missing or cannot be read, so that the programs added to it show.
    // The list's own width: before the window is shown its viewport has
    // not yet taken the size the layout gives.
    if (layout()) layout()->activate();
    const int w = ListView1->width() - 2 * ListView1->frameWidth();
    ListView1->setColumnWidth(0, w / 3);
    ListView1->setColumnWidth(1, w * 17 / 30);
  }
  QString error;
  const OpenWithListRead read = readOpenWithList(listPath_, programs_, &error, &listComments_);
  if (options_.keepList && read == OpenWithListRead::Missing) {
    ShowCannotLocate(QDir::toNativeSeparators(listPath_));
    return;
  }
  if (options_.keepList && read == OpenWithListRead::Unreadable) {
    // The programs added to the empty list shown are not the file's list:
    // it is written over only when the user says so.
    damaged_ = true;
    // A pipe, a device or a folder is told as such; a file that failed to
    // read keeps the plain message.
    const QFileInfo info(listPath_);
    msgBox(QStringLiteral("Can't open file: ") + QDir::toNativeSeparators(listPath_) +
               (info.exists() && !info.isFile() ? QStringLiteral("\r\n\r\n") + notAFileReason(info) : QString()),
           mb::OkOnly, QString(), this);
    return;
  }
  if (read == OpenWithListRead::Damaged) {
    // Whatever the window then holds is not this file's list.
    damaged_ = true;
    msgBox(notAProgramListText(listPath_), mb::OkOnly | mb::Exclamation, QString(), this);
    return;
  }
  for (OpenWithProgram &p : programs_) {
    auto *item = new QTreeWidgetItem(ListView1);
    const OpenWithProgram asRead = p;
    // A program missing below one program-files folder may lie below the
    // other; the file keeps the old folder unless the list is written.
    if (options_.keepList && options_.twinFolders && !QFileInfo(programFileOf(p.folder, p.name)).isFile() &&
        p.folder.contains(QLatin1String("Program Files"))) {
      const QString twin = switchedX86Path(p.folder);
      if (!QDir(programFileOf(twin, QString())).entryList(QDir::Files).isEmpty()) p.folder = twin;
    }
    showProgram(item, p, false);
    // The mark tells whether the program is where the list says.
    if (options_.keepList) markWhetherFound(item, asRead);
  }
  if (ListView1->topLevelItemCount() > 0) selectOnly(ListView1, ListView1->topLevelItem(0));
}

frmOpenFileWith::frmOpenFileWith(QWidget *parent, OpenWithOptions options)
    : QDialog(parent), options_(std::move(options)) {
  Host &host = Host::current();
  const QString listPath = options_.listPath.isEmpty() && !options_.emptyListPathMissing
                               ? QDir(programFolder()).filePath(kOpenWithListName)
                               : options_.listPath;
  listPath_ = listPath;
  setWindowTitle(QDir::toNativeSeparators(listPath));
  auto *bar = new QMenuBar(this);
  ApplyMenuFont(bar);
  const auto addMenu = [this, bar](const QString &caption, void (frmOpenFileWith::*run)()) {
    QAction *a = bar->addAction(caption);
    connect(a, &QAction::triggered, this, run);
    return a;
  };
  const auto close = [this] { reject(); };
  // The menu that takes the program's own commands (the bar itself when
  // the commands stand in one row), and the entry they go before.
  QWidget *extrasMenu = bar;
  QAction *extrasBefore = nullptr;
  if (options_.keepList && options_.groupedMenus) {
    const auto item = [this](QMenu *menu, const QString &caption, const QKeySequence &key,
                             void (frmOpenFileWith::*run)()) {
      return addWindowMenuCommand(menu, caption, key.isEmpty() ? QList<QKeySequence>{} : QList<QKeySequence>{key},
                                  [this, run] { (this->*run)(); });
    };
    QMenu *file = bar->addMenu(QStringLiteral("&File"));
    mnuLoadFile = item(file, options_.loadCaption.isEmpty() ? QStringLiteral("&Load file") : options_.loadCaption,
                       QKeySequence(Qt::Key_F12), &frmOpenFileWith::LoadFile);
    extrasBefore = file->addSeparator();
    mnuExit = file->addAction(QStringLiteral("&Close"));
    extrasMenu = file;
    QMenu *edit = bar->addMenu(QStringLiteral("&Edit"));
    if (options_.editListCommand)
      mnuEditList = item(edit, QStringLiteral("&Edit list"), QKeySequence(Qt::Key_F2), &frmOpenFileWith::EditList);
    mnuGetList = item(edit, QStringLiteral("&Get list"), QKeySequence(Qt::CTRL | Qt::Key_G), &frmOpenFileWith::GetList);
    mnuAddProgram =
        item(edit, QStringLiteral("&Add program"), QKeySequence(Qt::CTRL | Qt::Key_A), &frmOpenFileWith::AddProgram);
    if (options_.deleteItems)
      mnuDeleteItem = item(edit, QStringLiteral("&Delete item"), QKeySequence(Qt::SHIFT | Qt::Key_Delete),
                           &frmOpenFileWith::DeleteItems);
    if (options_.toggleCommand)
      mnuToggle = item(edit, QStringLiteral("&Toggle \"x86\""), QKeySequence(Qt::CTRL | Qt::Key_X), &frmOpenFileWith::Toggle);
    // Space is the list's own key for it.
    mnuInternalViewer = options_.internalViewer
                            ? item(bar->addMenu(QStringLiteral("&View")), QStringLiteral("&Internal viewer    ( SpaceBar )"),
                                   QKeySequence(), &frmOpenFileWith::InternalViewer)
                            : nullptr;
    // A modal window's keys are its own; a window the main window's menu
    // keys could reach is kept from them too.
    keepWindowKeysFirst(this);
  } else if (options_.keepList) {
    // The menu in the order the window's users know it.
    mnuExit = bar->addAction(QStringLiteral("&Close"));
    mnuGetList = addMenu(QStringLiteral("&Get list"), &frmOpenFileWith::GetList);
    if (options_.editListCommand) mnuEditList = addMenu(QStringLiteral("&Edit list"), &frmOpenFileWith::EditList);
    if (options_.toggleCommand) mnuToggle = addMenu(QStringLiteral("&Toggle \"x86\""), &frmOpenFileWith::Toggle);
    if (options_.deleteItems) mnuDeleteItem = addMenu(QStringLiteral("&Delete item"), &frmOpenFileWith::DeleteItems);
    mnuAddProgram = addMenu(QStringLiteral("&Add program"), &frmOpenFileWith::AddProgram);
    mnuInternalViewer = options_.internalViewer
                            ? addMenu(QStringLiteral("&Internal viewer"), &frmOpenFileWith::InternalViewer)
                            : nullptr;
    mnuLoadFile = addMenu(options_.loadCaption.isEmpty() ? QStringLiteral("&Load file") : options_.loadCaption,
                          &frmOpenFileWith::LoadFile);
  } else {
    mnuLoadFile = addMenu(QStringLiteral("&Load file"), &frmOpenFileWith::LoadFile);
    mnuInternalViewer = options_.internalViewer
                            ? addMenu(QStringLiteral("&Internal viewer"), &frmOpenFileWith::InternalViewer)
                            : nullptr;
    mnuExit = bar->addAction(QStringLiteral("E&xit"));
    if (options_.deleteItems) mnuDeleteItem = addMenu(QStringLiteral("&Delete item"), &frmOpenFileWith::DeleteItems);
  }
  connect(mnuExit, &QAction::triggered, this, close);
  QList<QPushButton *> extraButtons;
  for (const OpenWithOptions::ExtraCommand &c : options_.extraCommands) {
    auto *a = new QAction(c.caption, extrasMenu);
    extrasMenu->insertAction(extrasBefore, a);
    if (!c.key.isEmpty()) {
      a->setShortcut(c.key);
      a->setShortcutContext(Qt::WindowShortcut);
      addAction(a);
    }
    const auto run = c.run;
    connect(a, &QAction::triggered, this, [this, run] {
      if (run) run(*this);
    });
    if (!c.button.isEmpty()) {
      auto *b = new QPushButton(c.button, this);
      b->setFocusPolicy(Qt::NoFocus);
      b->setAutoDefault(false);
      connect(b, &QPushButton::clicked, a, &QAction::trigger);
      extraButtons << b;
    }
  }
  if (mnuDeleteItem) {
    mnuDeleteItem->setToolTip(QStringLiteral("Delete item from list"));
    cmdDelete = new QPushButton(QStringLiteral("Delete"), this);
    cmdDelete->setObjectName(QStringLiteral("cmdDelete"));
    cmdDelete->setToolTip(QStringLiteral("Delete item from list"));
    // Enter is the list's load key: a button that took the keys, or became
    // the window's default, would delete the entry instead.
    cmdDelete->setAutoDefault(false);
    cmdDelete->setFocusPolicy(Qt::NoFocus);
    connect(cmdDelete, &QPushButton::clicked, this, &frmOpenFileWith::DeleteItems);
  }

  const QString file = host.value(QStringLiteral("OpenWithFile")).toString();
  const qsizetype slash = file.lastIndexOf(QLatin1Char('/'));
  lblFiletoLoad = new QLabel(options_.fullPathAndCurrentFolder ? file : file.mid(slash + 1), this);
  lblDirectory = new QLabel(options_.fullPathAndCurrentFolder ? QDir::currentPath()
                            : slash <= 0                      ? QStringLiteral("/")
                                                              : file.left(slash),
                            this);
  ListView1 = new QTreeWidget(this);
  ListView1->setRootIsDecorated(false);
  ListView1->setHeaderLabels(
      {QStringLiteral("Program"), options_.keepList ? QStringLiteral("Location") : QStringLiteral("Folder")});
  ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
  ListView1->setAllColumnsShowFocus(true);
  if (options_.keepList) showItemGridLines(ListView1, item_lines::Both, QColor(0xd8, 0xd8, 0xd8));
  ListView1->installEventFilter(this);
  connect(ListView1, &QTreeWidget::itemDoubleClicked, this, [this] { LoadFile(); });
  auto *layout = new QVBoxLayout(this);
  layout->setMenuBar(bar);
  if (options_.keepList) {
    // A button for each menu item, and the arrows that move a program.
    auto *buttons = new QHBoxLayout;
    const auto button = [this, buttons](const char *name, const QString &caption, const QString &tip,
                                        QAction *action) {
      auto *b = new QPushButton(caption, this);
      b->setObjectName(QString::fromLatin1(name));
      b->setToolTip(tip);
      b->setFocusPolicy(Qt::NoFocus);
      connect(b, &QPushButton::clicked, action, &QAction::trigger);
      buttons->addWidget(b);
      return b;
    };
    cmdExit = button("cmdExit", QStringLiteral("Close"), QStringLiteral("Close this window"), mnuExit);
    cmdGetList = button("cmdGetList", QStringLiteral("Get list"), QStringLiteral("Get list on disk"), mnuGetList);
    if (mnuEditList)
      cmdEditList = button("cmdEditList", QStringLiteral("Edit list"), QStringLiteral("Edit list as text file"), mnuEditList);
    if (mnuToggle)
      cmdToggle = button("cmdToggle", QStringLiteral("x86"),
                         QStringLiteral("Toggle \"Program Files\" and \"Program Files (x86)\" as source"), mnuToggle);
    if (cmdDelete) buttons->addWidget(cmdDelete);
    cmdAddProgram =
        button("cmdAddProgram", QStringLiteral("Add program"), QStringLiteral("Add program to list"), mnuAddProgram);
    if (mnuInternalViewer)
      cmdInternalViewer = button("cmdInternalViewer", QStringLiteral("Internal viewer"),
                                 QStringLiteral("Use internal viewer for file"), mnuInternalViewer);
    cmdLoadFile = button("cmdLoadFile", QStringLiteral("Load file"), QStringLiteral("Load current file with selected program"),
                         mnuLoadFile);
    buttons->addStretch();
    const auto arrow = [this, buttons](const char *name, Qt::ArrowType type, const QString &tip, int step) {
      auto *b = new QToolButton(this);
      b->setObjectName(QString::fromLatin1(name));
      b->setArrowType(type);
      b->setToolTip(tip);
      b->setFocusPolicy(Qt::NoFocus);
      connect(b, &QToolButton::clicked, this, [this, step] { MoveItem(step); });
      buttons->addWidget(b);
    };
    arrow("Image2", Qt::UpArrow, QStringLiteral("Move current item up in list"), -1);
    arrow("Image1", Qt::DownArrow, QStringLiteral("Move current item down in list"), 1);
    buttons->addWidget(new QLabel(QStringLiteral("Ctrl-U; Ctrl-D"), this));
    for (auto tip = options_.buttonTips.cbegin(); tip != options_.buttonTips.cend(); ++tip)
      for (QAbstractButton *b : findChildren<QAbstractButton *>(tip.key())) b->setToolTip(tip.value());
    // Eight buttons share the window's fixed width: each may narrow to its
    // caption so that none is cut.
    letButtonsNarrowToCaptions(
        {cmdExit, cmdGetList, cmdEditList, cmdToggle, cmdDelete, cmdAddProgram, cmdInternalViewer, cmdLoadFile});
    layout->addLayout(buttons);
  }
  // The file to load: its name and its folder, each under its caption.
  auto *fileLines = new QGridLayout;
  fileLines->addWidget(new QLabel(QStringLiteral("File to load"), this), 0, 0);
  fileLines->addWidget(lblFiletoLoad, 0, 1);
  fileLines->addWidget(new QLabel(QStringLiteral("Directory"), this), 1, 0);
  fileLines->addWidget(lblDirectory, 1, 1);
  fileLines->setColumnStretch(1, 1);
  if (options_.deleteItems) {
    // Several entries can be marked for deleting; the file to load stands
    // below the list.
    ListView1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    layout->addWidget(ListView1, 1);
    layout->addLayout(fileLines);
    if (!options_.keepList) layout->addWidget(cmdDelete, 0, Qt::AlignRight);
  } else {
    layout->addLayout(fileLines);
    layout->addWidget(ListView1);
  }
  if (!extraButtons.isEmpty()) {
    auto *row = new QHBoxLayout;
    for (QPushButton *b : extraButtons) row->addWidget(b);
    row->addStretch();
    layout->addLayout(row);
  }
  resize(twipsToPixels(6000), twipsToPixels(7000));
  if (options_.minHeightTwips > 0) setMinimumHeight(twipsToPixels(options_.minHeightTwips));
  if (options_.fixedWidthTwips > 0) setFixedWidth(twipsToPixels(options_.fixedWidthTwips));
  if (options_.heightTwips > 0) {
    // A kept height the screen cannot hold (a larger screen's, or a line
    // edited by hand) would open the window out of reach and be kept so.
    int height = std::max(twipsToPixels(options_.heightTwips), minimumHeight());
    if (const std::optional<TwipsRect> work = workAreaOf(this, host.mainWindow()))
      height = std::min(height, twipsToPixels(work->height));
    resize(width(), height);
  }
  ReadOpenFilesWithList();
  ListView1->setFocus();
  const QVariant lastRow = host.value(QStringLiteral("OpenWithLastRow"));
  const int kept = lastRow.toInt();
  // A program's own rule comes first; the suite's rule after it.
  int row = options_.preselect ? options_.preselect(file, programs_) : -1;
  // Where the window opens on the row it was left at, the type's program
  // serves only until it first closes.
  if (options_.lastRowFirst && lastRow.isValid() && kept >= 0 && kept < programs_.size()) row = kept;
  // A row kept from a longer list names no entry of this one: the first
  // stays selected.
  const bool bySuiteRule = row < 0;
  if (row < 0)
    row = preselectProgramForType(
        file, programs_, !options_.firstRowForOtherTypes && kept >= 0 && kept < programs_.size() ? kept : 0,
        options_.typeTable);
  if (row >= 0 && row < ListView1->topLevelItemCount()) {
    selectOnly(ListView1, ListView1->topLevelItem(row));
    // Every entry of the type's program is selected where the list takes
    // several; the last of them is the one loaded.
    if (bySuiteRule && ListView1->selectionMode() == QAbstractItemView::ExtendedSelection)
      for (const int other : programsForType(file, programs_, options_.typeTable))
        if (other < ListView1->topLevelItemCount()) ListView1->topLevelItem(other)->setSelected(true);
    ListView1->scrollToItem(ListView1->topLevelItem(row));
  }
  ApplyWindowStyle(this);
}

void frmOpenFileWith::showModal(const OpenWithOptions &options, QWidget *parent) {
  frmOpenFileWith w(parent, options);
  runModal(w);
}

void frmOpenFileWith::DeleteItems() {
  QList<QTreeWidgetItem *> selected = ListView1->selectedItems();
  if (selected.isEmpty()) {
    // A program's own rule decides about an empty list; the suite's says
    // nothing there.
    if (options_.noneSelected) options_.noneSelected(ListView1->topLevelItemCount());
    else if (ListView1->topLevelItemCount() > 0) WarnNoItemsSelected();
    return;
  }
  if (options_.deleteQuestion &&
      msgBox(options_.deleteQuestion(int(selected.size())), mb::YesNo | mb::Question | mb::DefaultButton2) != mb::Yes)
    return;
  const QString mark = QStringLiteral("---");
  for (QTreeWidgetItem *item : selected) {
    const int row = ListView1->indexOfTopLevelItem(item);
    item->setText(0, mark);
    item->setText(1, mark);
    if (row >= 0 && row < programs_.size()) programs_[row] = {mark, mark};
  }
  altered_ = true;
  ListView1->viewport()->update();
}

void frmOpenFileWith::done(int result) {
  if (options_.keepHeight) {
    options_.keepHeight(pixelsToTwips(height()));
    if (QTreeWidgetItem *item = ListView1->currentItem())
      Host::current().setValue(QStringLiteral("OpenWithLastRow"), ListView1->indexOfTopLevelItem(item));
  }
  // A list that was read as damaged is written over it only when the user
  // says so.
  if (altered_ && damaged_ &&
      msgBox(QStringLiteral("The list file on disk could not be read:\r\n\r\n") + QDir::toNativeSeparators(listPath_) +
                 QStringLiteral("\r\n\r\nWrite the list shown here over it?"),
             mb::YesNo | mb::Question | mb::DefaultButton2, QString(), this) != mb::Yes)
    altered_ = false;
  if (altered_) {
    QString error;
    if (!writeOpenWithPrograms(listPath_, programs_, &error, options_.separatorLines, listComments_))
      ReportSaveDeleteFailure(listPath_, false, error);
    altered_ = false;
  }
  QDialog::done(result);
}

void frmOpenFileWith::showModal(QWidget *parent) {
  frmOpenFileWith w(parent);
  runModal(w);
}

OpenWithOptions standardOpenWithOptions(OpenWithEdition edition) {
  Host &host = Host::current();
  OpenWithOptions o;
  o.keepList = true;
  o.deleteItems = true;
  o.deleteQuestion = [](int count) -> QString {
    return QStringLiteral("Delete ") + QString::number(count) + QStringLiteral(" items from list ? ");
  };
  o.twinFolders = edition == OpenWithEdition::Standard;
  o.listPath = host.setting(openwithrole::ListFile).toString();
  // A program that keeps no list file of its own uses the one beside it;
  // one whose kept path was emptied is told that no list is there.
  o.emptyListPathMissing = edition == OpenWithEdition::NoTwinUnsetMissing && host.hasSetting(openwithrole::ListFile);
  o.keepListPath = [](const QString &path) { Host::current().setSetting(openwithrole::ListFile, path); };
  o.fixedWidthTwips = 11880;
  o.minHeightTwips = 7000;
  const int kept = host.setting(openwithrole::Height, 0).toInt();
  o.heightTwips = kept > 7000 ? kept : 0;
  o.keepHeight = [](int height) { Host::current().setSetting(openwithrole::Height, height); };
  return o;
}

void ShowOpenWithWindow(QWidget *parent, OpenWithEdition edition, const std::function<void(OpenWithOptions &)> &adjust) {
  Host &host = Host::current();
  // The row chosen last comes back from the settings where they keep it.
  if (host.hasSetting(openwithrole::LastIndex))
    host.setValue(QStringLiteral("OpenWithLastRow"), host.setting(openwithrole::LastIndex, 0).toInt());
  OpenWithOptions options = standardOpenWithOptions(edition);
  if (adjust) adjust(options);
  frmOpenFileWith::showModal(options, parent);
  if (host.hasSetting(openwithrole::LastIndex))
    host.setSetting(openwithrole::LastIndex, host.value(QStringLiteral("OpenWithLastRow"), 0).toInt());
}


void frmOpenFileWith::LoadFile() {
  QTreeWidgetItem *item = ListView1->currentItem();
  if (!item) return;
  const int row = ListView1->indexOfTopLevelItem(item);
  if (row < 0 || row >= programs_.size() || programs_[row].name == QLatin1String("---")) return;
  Host &host = Host::current();
  if (programs_[row].name.contains(QLatin1String("rundll32.exe"))) {
    // An entry that carries its own argument line instead of a folder.
    host.setValue(QStringLiteral("OpenWithLastRow"), row);
    host.setValue(QStringLiteral("OpenWithCommand"), QString(programs_[row].name + QLatin1Char(' ') + programs_[row].folder));
    host.DialogResult = 2;
    accept();
    return;
  }
  const QString program = resolveOpenWithProgram(programs_[row]);
  if (program.isEmpty()) {
    ShowCannotLocate(listedProgramPath(programs_[row].folder, programs_[row].name));
    return;
  }
  host.setValue(QStringLiteral("OpenWithLastRow"), row);
  host.setValue(QStringLiteral("OpenWithCommand"), program);
  host.DialogResult =
      options_.outlookRule && programs_[row].name.contains(QLatin1String("outlook"), Qt::CaseInsensitive) ? 3 : 1;
  accept();
}

void frmOpenFileWith::InternalViewer() {
  // One internal editor at a time: also when the open-with window was
  // asked for from an editor already open.
  if (viewerOpen_) return;
  for (const QWidget *w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->objectName() == QLatin1String("frm_RTF_HTM")) return;
  Host &host = Host::current();
  host.setValue(QStringLiteral("TextWindowFile"), QDir(lblDirectory->text()).filePath(lblFiletoLoad->text()));
  host.setValue(QStringLiteral("TextWindowMode"), 0);
  viewerOpen_ = true;
  host.showTextWindow();
  viewerOpen_ = false;
}

namespace {
// The program's own file question, the current folder as it was after it.
std::optional<QString> pickedFile(const OpenWithOptions &options, const QString &title, const QString &pattern,
                                  const QString &start) {
  const QString kept = QDir::currentPath();
  const QString chosen = options.pickFile(title, pattern, start);
  QDir::setCurrent(kept);
  if (chosen.isEmpty()) return std::nullopt;
  return chosen;
}
}  // namespace

void frmOpenFileWith::GetList() {
  std::optional<QString> chosen;
  if (options_.pickFile) {
    chosen = pickedFile(options_, QStringLiteral("Get list of programs"), QStringLiteral("*.lst;*.txt;*.asc"), listPath_);
  } else {
    FileDialogRequest request;
    request.kind = FileDialogRequest::Open;
    request.title = QStringLiteral("Get list of programs");
    request.fileName = listPath_;
    request.initialFolder = QFileInfo(listPath_).absolutePath();
    request.filters = dialogFilters(QStringLiteral("List files (*.lst)|*.lst|All files (*.*)|*.*"));
    chosen = RunFileDialog(request);
  }
  if (!chosen || chosen->isEmpty()) return;
  // Another list replaces this one; changes to this one are not saved.
  listPath_ = *chosen;
  ReadOpenFilesWithList();
  altered_ = false;
  setWindowTitle(QDir::toNativeSeparators(listPath_));
  if (options_.keepListPath) options_.keepListPath(listPath_);
}

void frmOpenFileWith::EditList() {
  options_.editList ? options_.editList(listPath_) : void(RunTextEditor(listPath_));
  // The editor runs on its own; the user says when the list is ready.
  if (msgBox(QStringLiteral("Reload list of programs from file?"), mb::YesNo | mb::Question, QString(), this) == mb::Yes)
    ReadOpenFilesWithList();
}

void frmOpenFileWith::Toggle() {
  QTreeWidgetItem *item = ListView1->currentItem();
  const int row = item ? ListView1->indexOfTopLevelItem(item) : -1;
  if (row < 0 || row >= programs_.size() || !programs_[row].folder.contains(QLatin1String("Program Files"))) return;
  programs_[row].folder = switchedX86Path(programs_[row].folder);
  showProgram(item, programs_[row], true);
  altered_ = true;
}

void frmOpenFileWith::AddProgram() {
  std::optional<QString> chosen;
  if (options_.pickProgram) {
    OpenWithOptions asked;
    asked.pickFile = options_.pickProgram;
    chosen = pickedFile(asked, QStringLiteral("Add program to list"), QStringLiteral("*.*"), QString());
  } else if (options_.pickFile) {
    // Programs here carry no ".exe": every file is offered.
    chosen = pickedFile(options_, QStringLiteral("Add program to list"), QStringLiteral("*.*"), QString());
  } else {
    FileDialogRequest request;
    request.kind = FileDialogRequest::Open;
    request.title = QStringLiteral("Add program to list");
    request.filters = dialogFilters(QStringLiteral("Programs (*)|*"));
    chosen = RunFileDialog(request);
  }
  if (!chosen || chosen->isEmpty()) return;
  const qsizetype slash = chosen->lastIndexOf(QLatin1Char('/'));
  const OpenWithProgram program{chosen->mid(slash + 1), chosen->left(slash + 1)};
  programs_.append(program);
  auto *item = new QTreeWidgetItem(ListView1);
  showProgram(item, program, false);
  selectOnly(ListView1, item);
  ListView1->scrollToItem(item);
  ListView1->setFocus();
  altered_ = true;
}

void frmOpenFileWith::MoveItem(int step) {
  QTreeWidgetItem *item = ListView1->currentItem();
  const int row = item ? ListView1->indexOfTopLevelItem(item) : -1;
  const int other = row + step;
  if (row < 0 || other < 0 || other >= ListView1->topLevelItemCount() || other >= programs_.size()) return;
  std::swap(programs_[row], programs_[other]);
  QTreeWidgetItem *to = ListView1->topLevelItem(other);
  for (int c = 0; c < 2; ++c) {
    const QString t = item->text(c);
    item->setText(c, to->text(c));
    to->setText(c, t);
  }
  const QIcon icon = item->icon(0);
  item->setIcon(0, to->icon(0));
  to->setIcon(0, icon);
  ListView1->clearSelection();
  ListView1->setCurrentItem(to);
  altered_ = true;
}

bool frmOpenFileWith::eventFilter(QObject *watched, QEvent *event) {
  if (watched == ListView1 && event->type() == QEvent::ShortcutOverride && options_.keepList) {
    // The list's own moves win over a shortcut of the window below.
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->modifiers() == Qt::ControlModifier && (key->key() == Qt::Key_D || key->key() == Qt::Key_U)) {
      event->accept();
      return true;
    }
  }
  if (watched == ListView1 && event->type() == QEvent::KeyPress) {
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->modifiers() == Qt::NoModifier && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
      LoadFile();
      return true;
    }
    if (options_.deleteItems && key->modifiers() == Qt::NoModifier && key->key() == Qt::Key_Delete) {
      DeleteItems();
      return true;
    }
    if (options_.keepList && key->modifiers() == Qt::NoModifier && key->key() == Qt::Key_Insert) {
      AddProgram();
      return true;
    }
    if (options_.keepList && key->modifiers() == Qt::ControlModifier &&
        (key->key() == Qt::Key_D || key->key() == Qt::Key_U)) {
      MoveItem(key->key() == Qt::Key_D ? 1 : -1);
      return true;
    }
    if (options_.internalViewer && key->modifiers() == Qt::NoModifier && key->key() == Qt::Key_Space) {
      InternalViewer();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace vh
