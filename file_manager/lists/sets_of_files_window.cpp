#include "file_manager/lists/sets_of_files_window.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenuBar>
#include <QTableWidget>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

#include "common/core/control_helpers.h"
#include "common/core/dispatcher.h"
#include "common/core/launcher.h"
#include "common/core/window_placement.h"
#include "common/file_dialogs/file_information_window.h"
#include "common/format_dialogs/file_error.h"
#include "common/platform/system/list_file.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/suite_paths.h"
#include "common/platform/system/units.h"
#include "common/text_windows/clipboard_viewer.h"
#include "file_manager/core/file_dispatch.h"
#include "file_manager/core/shelver_settings.h"
#include "file_manager/lists/file_list.h"
#include "file_manager/lists/grid_colours_window.h"
#include "file_manager/lists/list_commands.h"
#include "file_manager/main_window/shelver_picker.h"
#include "file_manager/main_window/shelver_window.h"

namespace vh::shelver {

namespace {

const QString kGridCrLf = QStringLiteral("\r\n");
constexpr int kGridFontName = 244, kGridFontSize = 170, kGridFontBold = 171;
constexpr int kEvenRowColour = 430, kOddRowColour = 431, kSameRowColours = 432;
constexpr int kTextWindowButtonColour = 500, kButtonColour = 502, kButtonsInColour = 705, kWindows10Style = 706;

QStyle::StandardPixmap buttonIcon(const char *button) {
  static const QHash<QString, QStyle::StandardPixmap> icons{
      {QStringLiteral("cmdLoad"), QStyle::SP_DialogOpenButton},
      {QStringLiteral("cmdSave"), QStyle::SP_DialogSaveButton},
      {QStringLiteral("cmdSaveAs"), QStyle::SP_DriveFDIcon},
      {QStringLiteral("cmdSaveAsPlainList"), QStyle::SP_FileDialogListView},
      {QStringLiteral("cmdInfo"), QStyle::SP_FileDialogInfoView},
      {QStringLiteral("cmdExit"), QStyle::SP_DialogCloseButton},
      {QStringLiteral("cmdLoadFiles"), QStyle::SP_MediaPlay},
      {QStringLiteral("cmdTitle"), QStyle::SP_FileDialogDetailedView},
      {QStringLiteral("cmdAddFile"), QStyle::SP_FileIcon},
      {QStringLiteral("cmdToClipboard"), QStyle::SP_ArrowUp},
      {QStringLiteral("cmdFromClip"), QStyle::SP_ArrowDown},
      {QStringLiteral("cmdAddProg"), QStyle::SP_ComputerIcon},
      {QStringLiteral("cmdProgFromList"), QStyle::SP_FileDialogContentsView},
      {QStringLiteral("cmdAddRow"), QStyle::SP_FileDialogNewFolder},
      {QStringLiteral("cmdDelete"), QStyle::SP_TrashIcon},
      {QStringLiteral("cmdEmptyRow"), QStyle::SP_DialogResetButton},
      {QStringLiteral("cmdColours"), QStyle::SP_DesktopIcon},
      {QStringLiteral("cmdFont"), QStyle::SP_FileDialogToParent},
  };
  return icons.value(QString::fromLatin1(button), QStyle::SP_FileIcon);
}

QString untitledPath() { return QDir(programFolder()).filePath(QStringLiteral("Untitled.sof")); }

}  // namespace

void OpenFileOfSet(const QString &given, const QString &program) {
  QString path = given;
  if (!QFileInfo::exists(path)) path = LocateFileOnAnyDrive(path);
  if (program.trimmed().isEmpty()) {
    FileOps *ops = dispatchContext().ops;
    if (!ops) return;
    const qsizetype cut = lastPathSeparator(path);
    ops->FileOpFolder = path.left(cut + 1);
    ops->FileOpName = path;
    LoadFileByType(11, 0, 0);
    return;
  }
  // Only a path from the root names a file: a bare name is the suite's
  // program of that name below, never a file of the current folder.
  if (QDir::isAbsolutePath(program) && QFileInfo(program).isFile()) {
    // The program and the path as its one argument: no shell in between.
    if (startProgramOrTell({program, {path}, {}})) {
      if (DispatchContext &c = dispatchContext(); c.recordOpened) c.recordOpened(path);
    }
    return;
  }
  const struct {
    const char *part, *exe;
  } office[] = {{"winword", "WINWORD.EXE"}, {"excel", "EXCEL.EXE"}, {"powerpnt", "POWERPNT.EXE"}, {"msaccess", "MSACCESS.EXE"}};
  for (const auto &o : office) {
    if (program.contains(QLatin1String(o.part), Qt::CaseInsensitive)) {
      vh::StartOfficeProgram(QString::fromLatin1(o.exe), path);
      return;
    }
  }
  // A bare name of one of the suite's programs, as the program-choice list
  // gives it ("VH_Scribe.exe"), is that program in its own folder of the
  // suite: the programs carry no ".exe" and do not stand in one folder.
  QString title = program.trimmed();
  if (title.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive)) title.chop(4);
  bool inSuite = false;
  suiteProgramFolder(title, &inSuite);
  if (lastPathSeparator(program) < 0 && inSuite && QFileInfo(suiteProgramPath(title)).isFile()) {
    RunSuiteProgram(suiteProgramPath(title), path);
    return;
  }
  RunSuiteProgram(program, path);
}

frmSetsOfFiles::frmSetsOfFiles(frmFileManager &main, QWidget *parent) : QDialog(parent), main_(main) {
  setObjectName(QStringLiteral("frmSetsOfFiles"));
  setWindowFlag(Qt::Window);
  setAttribute(Qt::WA_DeleteOnClose);
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  toolStrip = objectNamed(new QToolBar(this), "toolStrip");
  layout->addWidget(toolStrip);
  gridSetsOfFiles = objectNamed(new QTableWidget(this), "gridSetsOfFiles");
  gridSetsOfFiles->setSelectionBehavior(QAbstractItemView::SelectRows);
  gridSetsOfFiles->setSelectionMode(QAbstractItemView::SingleSelection);
  gridSetsOfFiles->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // One line of a cell is one file: a long path is cut, never wrapped.
  gridSetsOfFiles->setWordWrap(false);
  gridSetsOfFiles->setTextElideMode(Qt::ElideMiddle);
  gridSetsOfFiles->installEventFilter(this);
  layout->addWidget(gridSetsOfFiles, 1);
  buildCommands();
  // The program's end closes this window first, so that a grid its auto
  // save cannot write keeps the program running when the user says so.
  setProperty(kAsksBeforeProgramEnds, true);
  connect(gridSetsOfFiles, &QTableWidget::cellDoubleClicked, this, [this] { LoadSetOfFiles(); });

  ShelverSettings &s = main_.settings;
  SetsOfFilesAutoSave = s.number(sets_line::AutoSave) == 1 ? 1 : 0;
  const QString font = s.text(kGridFontName).trimmed();
  if (!font.isEmpty()) {
    QFont f(font, std::max<int>(6, int(s.number(kGridFontSize))));
    f.setBold(s.number(kGridFontBold) != 0);
    gridSetsOfFiles->setFont(f);
  }
  // A settings file brought from Windows names the set the Windows way.
  SetsOfFilesPath = localListPath(s.text(sets_line::Path).trimmed());
  if (!SetsOfFilesPath.isEmpty() && QFileInfo(SetsOfFilesPath).isFile()) {
    if (!ReadSetsOfFilesFile()) SetUpGrid(1);
  } else {
    SetUpGrid(1);
  }
  showCaption();
  ApplyButtonColours();
  for (int c = 0; c < 4; ++c) {
    const int stored = int(s.number(sets_line::Column1Width + c));
    gridSetsOfFiles->setColumnWidth(c, stored <= 100 ? 180 : stored);
  }
  // 8680 by 4000 twips at least.
  setMinimumSize(twipsToPixels(8680), twipsToPixels(4000));
  const int w = twipsToPixels(int(s.number(sets_line::Width)));
  const int h = twipsToPixels(int(s.number(sets_line::Height)));
  resize(std::max(w, 800), std::max(h, 420));
  if (w > 0 && h > 0) {
    move(twipsToPixels(int(s.number(sets_line::Left))), twipsToPixels(int(s.number(sets_line::Top))));
    FitFormIntoWorkArea(&main_, this);
  }
}

frmSetsOfFiles *frmSetsOfFiles::showFrom(frmFileManager &main) {
  auto *w = main.findChild<frmSetsOfFiles *>(QStringLiteral("frmSetsOfFiles"), Qt::FindDirectChildrenOnly);
  if (!w) w = new frmSetsOfFiles(main, &main);
  w->show();
  w->raise();
  w->activateWindow();
  w->gridSetsOfFiles->setFocus();
  return w;
}

void frmSetsOfFiles::buildCommands() {
  auto *bar = new QMenuBar(this);
  this->layout()->setMenuBar(bar);
  QMenu *file = bar->addMenu(QStringLiteral("&File"));
  QMenu *edit = bar->addMenu(QStringLiteral("&Edit"));
  QMenu *misc = bar->addMenu(QStringLiteral("Miscellaneous"));
  using K = QKeySequence;
  const auto command = [this](QMenu *menu, const QString &caption, const QKeySequence &key, const char *button,
                              const QString &hover, std::function<void()> run) {
    QAction *a = menu->addAction(caption);
    a->setShortcut(key);
    a->setShortcutContext(Qt::WindowShortcut);
    connect(a, &QAction::triggered, this, run);
    if (button) {
      QAction *b = toolStrip->addAction(QString(caption).remove(u'&').remove(QLatin1String("...")));
      b->setObjectName(QString::fromLatin1(button));
      b->setIcon(style()->standardIcon(buttonIcon(button)));
      b->setToolTip(hover);
      connect(b, &QAction::triggered, this, std::move(run));
    }
  };
  command(file, QStringLiteral("&Open grid"), K(Qt::CTRL | Qt::Key_O), "cmdLoad", QStringLiteral("Load data from file"),
          [this] { OpenGrid(); });
  command(file, QStringLiteral("&Save grid"), K(Qt::CTRL | Qt::Key_S), "cmdSave", QStringLiteral("Save grid data to file"),
          [this] { SaveGrid(); });
  command(file, QStringLiteral("Sa&ve grid as..."), K(Qt::CTRL | Qt::Key_F12), "cmdSaveAs",
          QStringLiteral("Save grid data as ..."), [this] { SaveGridAs(); });
  command(file, QStringLiteral("Save as plain &list"), K(Qt::CTRL | Qt::SHIFT | Qt::Key_F12), "cmdSaveAsPlainList",
          QStringLiteral("Save as plain list for use in other programs"), [this] { SaveAsPlainList(); });
  command(file, QStringLiteral("Set &auto save"), K(Qt::Key_F3), nullptr, {}, [this] { SetAutoSave(); });
  command(file, QStringLiteral("&Info"), K(Qt::CTRL | Qt::Key_I), "cmdInfo", QStringLiteral("Information about grid data"),
          [this] { Info(); });
  command(file, QStringLiteral("&Close"), K(Qt::CTRL | Qt::Key_Q), "cmdExit", QStringLiteral("Close window"),
          [this] { close(); });
  command(edit, QStringLiteral("&Load set of files"), K(Qt::Key_F12), "cmdLoadFiles",
          QStringLiteral("Load files from current row"), [this] { LoadSetOfFiles(); });
  command(edit, QStringLiteral("Enter &title for set"), K(Qt::CTRL | Qt::Key_T), "cmdTitle",
          QStringLiteral("Enter title for set of files"), [this] { EnterTitle(); });
  command(edit, QStringLiteral("Add &file name to row"), K(Qt::Key_F8), "cmdAddFile", QStringLiteral("Add file name to cell"),
          [this] { AddFileName(); });
  command(edit, QStringLiteral("Copy t&o clipboard"), K(Qt::SHIFT | Qt::Key_F8), "cmdToClipboard",
          QStringLiteral("Copy File(s) and Path for current row to Windows clipboard"), [this] { CopyToClipboard(); });
  command(edit, QStringLiteral("Copy from clip&board"), K(Qt::CTRL | Qt::Key_F8), "cmdFromClip",
          QStringLiteral("Fill file/path cells from clipboard"), [this] { CopyFromClipboard(); });
  command(edit, QStringLiteral("&Get program for row"), K(Qt::Key_F5), "cmdAddProg", QStringLiteral("Specify program for files"),
          [this] { GetProgram(); });
  command(edit, QStringLiteral("C&hoose from list"), K(Qt::CTRL | Qt::Key_F5), "cmdProgFromList",
          QStringLiteral("Choose program from list"), [this] { ChooseFromList(); });
  command(edit, QStringLiteral("Add &row"), K(Qt::CTRL | Qt::Key_R), "cmdAddRow", QStringLiteral("Add row to grid"),
          [this] { AddRow(); });
  command(edit, QStringLiteral("&Delete row"), K(Qt::CTRL | Qt::Key_D), "cmdDelete", QStringLiteral("Delete row from grid"),
          [this] { DeleteRow(); });
  command(edit, QStringLiteral("Empt&y row"), K(Qt::CTRL | Qt::Key_Y), "cmdEmptyRow", QStringLiteral("Empty row of contents"),
          [this] { EmptyRow(); });
  command(edit, QStringLiteral("&Clear grid"), K(Qt::CTRL | Qt::Key_G), nullptr, {}, [this] { ClearGrid(); });
  command(misc, QStringLiteral("Set b&utton colour"), {}, nullptr, {}, [this] { SetButtonColour(); });
  command(misc, QStringLiteral("&Colours for grid"), K(Qt::Key_F2), "cmdColours", QStringLiteral("Set colours for grid"),
          [this] {
            if (frmColoursForGrid::ask(main_.settings, this)) SetUpGrid(0);
          });
  command(misc, QStringLiteral("Font for grid"), K(Qt::CTRL | Qt::Key_F2), "cmdFont", QStringLiteral("Set font for grid"),
          [this] { FontForGrid(); });
  toolStrip->setToolButtonStyle(Qt::ToolButtonIconOnly);
  // The button that opens the set stands out with its caption.
  if (auto *load = qobject_cast<QToolButton *>(toolStrip->widgetForAction(toolStrip->findChild<QAction *>(QStringLiteral("cmdLoadFiles")))))
    load->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  command(misc, QStringLiteral("Centre scree&n"), K(Qt::CTRL | Qt::SHIFT | Qt::Key_F2), nullptr, {},
          [this] { CentreFormOnMain(this, 0); });
}

void frmSetsOfFiles::showCaption() {
  setWindowTitle(QStringLiteral("Sets of files  |  ") + SetsOfFilesPath);
  // The stored file is the grid's own while the window is open: a ".sof"
  // file opened from the list is told from it (and bringing the window to
  // the front again offers no other file).
  main_.settings.set(sets_line::Path, SetsOfFilesPath);
}

int frmSetsOfFiles::currentRow() const { return gridSetsOfFiles->currentRow(); }

void frmSetsOfFiles::setCurrentRow(int row) {
  if (row < 0 || row >= gridSetsOfFiles->rowCount()) return;
  gridSetsOfFiles->setCurrentCell(row, 0);
}

void frmSetsOfFiles::refresh() {
  const int current = currentRow();
  gridSetsOfFiles->setRowCount(int(rows_.size()));
  for (int r = 0; r < rows_.size(); ++r) {
    const FileSet &set = rows_[r];
    const QString cells[] = {set.title, set.files, set.paths, set.program};
    for (int c = 0; c < 4; ++c) {
      auto *item = new QTableWidgetItem(QString(cells[c]).replace(kGridCrLf, QStringLiteral("\n")));
      item->setTextAlignment(c == 0 ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
      gridSetsOfFiles->setItem(r, c, item);
    }
  }
  gridSetsOfFiles->resizeRowsToContents();
  // Every row as high as its contents and 16 pixels more.
  for (int r = 0; r < rows_.size(); ++r) gridSetsOfFiles->setRowHeight(r, gridSetsOfFiles->rowHeight(r) + 16);
  setCurrentRow(std::clamp(current, 0, int(rows_.size()) - 1));
}

void frmSetsOfFiles::SetUpGrid(int newGrid) {
  gridSetsOfFiles->setColumnCount(4);
  gridSetsOfFiles->setHorizontalHeaderLabels({QStringLiteral("Set name"), QStringLiteral("File"), QStringLiteral("Path"),
                                              QStringLiteral("Program")});
  QFont heading(QStringLiteral("Calibri"), 11);
  gridSetsOfFiles->horizontalHeader()->setFont(heading);
  // Even and odd rows in their colours (lines 430 and 431) unless line 432
  // keeps them alike; the background is the odd rows' colour.
  const ShelverSettings &s = main_.settings;
  const long even = long(s.number(kEvenRowColour)), odd = long(s.number(kOddRowColour));
  if (odd > 0 || even > 0) {
    QPalette palette = gridSetsOfFiles->palette();
    palette.setColor(QPalette::Base, colourFromValue(odd));
    palette.setColor(QPalette::AlternateBase, colourFromValue(even));
    gridSetsOfFiles->setPalette(palette);
    gridSetsOfFiles->setAlternatingRowColors(s.number(kSameRowColours) != 1);
  }
  if (newGrid != 1) return;
  rows_ = {FileSet{}};
  refresh();
  setCurrentRow(0);
  gridSetsOfFiles->setFocus();
  SetsOfFilesPath = untitledPath();
  gridFromItsFile_ = false;
}

bool frmSetsOfFiles::ReadSetsOfFilesFile() {
  if (const QString tooLarge = tooLargeListReason(SetsOfFilesPath, QStringLiteral("a set-of-files file")); !tooLarge.isEmpty()) {
    withholdListFile(SetsOfFilesPath);
    msgBox(tooLarge, mb::OkOnly | mb::Exclamation);
    return false;
  }
  QByteArray bytes;
  QString error;
  if (readListFileBytes(SetsOfFilesPath, &bytes, &error) != ListFileStatus::Ok) {
    msgBox(QStringLiteral("Error opening: ") + kGridCrLf + kGridCrLf + SetsOfFilesPath, mb::OkOnly | mb::Critical);
    return false;
  }
  const SetsOfFilesRead read = parseSetsOfFiles(bytes);
  if (!read.problem.isEmpty()) {
    withholdListFile(SetsOfFilesPath);
    msgBox(read.problem + kGridCrLf + kGridCrLf + SetsOfFilesPath, mb::OkOnly | mb::Exclamation);
    return false;
  }
  SetUpGrid(0);
  rows_ = read.rows;
  gridFromItsFile_ = true;
  rowsAsInFile_ = rows_;
  refresh();
  gridSetsOfFiles->resizeColumnsToContents();
  setCurrentRow(0);
  gridSetsOfFiles->setFocus();
  return true;
}

bool frmSetsOfFiles::WriteSetsOfFilesFile() {
  const QString problem = setsOfFilesProblem(rows_);
  if (!problem.isEmpty()) {
    msgBox(problem + kGridCrLf + kGridCrLf + QStringLiteral("The grid is not saved."), mb::OkOnly | mb::Exclamation);
    return false;
  }
  // A new grid carries the default name; a set saved under that name
  // earlier is not replaced unasked.
  if (!gridFromItsFile_ && !MayReplaceUnreadFile(SetsOfFilesPath, QStringLiteral("this grid"))) return false;
  QString error;
  if (!writeListFile(SetsOfFilesPath, setsOfFilesLines(rows_), &error)) {
    ReportFailedSave(SetsOfFilesPath, error);
    return false;
  }
  gridFromItsFile_ = true;
  rowsAsInFile_ = rows_;
  return true;
}

QString frmSetsOfFiles::pickFile(const QString &title, const QString &pattern, const QString &start, bool save) {
  const QString saved = QDir::currentPath();
  const QString chosen = pickShelverFile(main_, title, pattern, start, save);
  QDir::setCurrent(saved);
  return chosen;
}

void frmSetsOfFiles::OpenGrid() {
  const QString chosen = pickFile(QStringLiteral("Get file with lists of files"), QStringLiteral("*.*"), QString(), false);
  if (chosen.isEmpty()) return;
  OpenSetsFile(chosen);
}

void frmSetsOfFiles::OpenSetsFile(const QString &path) {
  if (msgBox(QStringLiteral("Loading a new file will empty any current contents. Continue?"), mb::YesNo | mb::Question) != mb::Yes)
    return;
  const QString previous = SetsOfFilesPath;
  SetsOfFilesPath = path;
  // A file that cannot be read leaves the grid and its file as they were.
  if (!ReadSetsOfFilesFile()) SetsOfFilesPath = previous;
  showCaption();
  gridSetsOfFiles->resizeColumnsToContents();
}

void frmSetsOfFiles::SaveGrid() { WriteSetsOfFilesFile(); }

void frmSetsOfFiles::SaveGridAs() {
  const QString chosen =
      pickFile(QStringLiteral("Name of \"SetOfFiles\" file to save"), QStringLiteral("*.sof"), SetsOfFilesPath, true);
  if (chosen.isEmpty()) return;
  const QString previous = SetsOfFilesPath;
  const bool previousFromFile = gridFromItsFile_;
  SetsOfFilesPath = chosen;
  // The user named this file for the grid.
  gridFromItsFile_ = true;
  if (!WriteSetsOfFilesFile()) {
    SetsOfFilesPath = previous;
    gridFromItsFile_ = previousFromFile;
  }
  showCaption();
}

void frmSetsOfFiles::SaveAsPlainList() {
  const QString chosen = pickFile(QStringLiteral("Name for plain list to save"), QStringLiteral("*.lst;*.txt;*.asc"),
                                  QStringLiteral("MyPlainList.lst"), true);
  if (chosen.isEmpty()) return;
  // The grid as it stands, changes since the file was read included.
  QString error;
  if (!writeListFile(chosen, plainListLines(rows_), &error)) ReportFailedSave(chosen, error);
}

void frmSetsOfFiles::SetAutoSave() {
  const int answer = msgBox(QStringLiteral("Auto save grid on closing window ?") + u'\t' + kGridCrLf + kGridCrLf +
                                QStringLiteral("Current value: ") +
                                (SetsOfFilesAutoSave == 1 ? QStringLiteral("YES") : QStringLiteral("NO")) + kGridCrLf,
                            mb::YesNo | mb::Question);
  SetsOfFilesAutoSave = answer == mb::Yes ? 1 : 0;
  main_.settings.set(sets_line::AutoSave, SetsOfFilesAutoSave);
}

void frmSetsOfFiles::Info() { ShowFileInformation(SetsOfFilesPath, this); }

void frmSetsOfFiles::LoadSetOfFiles() {
  const int row = currentRow();
  if (row < 0) return;
  const FileSet &set = rows_[row];
  if (set.files.trimmed().isEmpty() || set.paths.isEmpty()) {
    msgBox(QStringLiteral("No file name in cell."), mb::OkOnly | mb::Exclamation);
    return;
  }
  const FileSet copy = set;
  for (const QString &path : pairedPaths(copy, true)) OpenFileOfSet(path, copy.program);
}

void frmSetsOfFiles::EnterTitle() {
  const int row = currentRow();
  if (row < 0) return;
  const std::optional<QString> title =
      inputBox(QStringLiteral("Enter title for set of files."), QString(), rows_[row].title);
  if (!title || title->isEmpty()) return;
  rows_[row].title = *title;
  refresh();
}

void frmSetsOfFiles::AddFileName() {
  const QString chosen = pickFile(QStringLiteral("Get file name to add to cell"), QStringLiteral("*.*"), QString(), false);
  if (chosen.isEmpty()) return;
  if (rows_.isEmpty()) AddRow();
  const int row = std::max(0, currentRow());
  addFileToRow(rows_[row], chosen);
  refresh();
  setCurrentRow(row);
}

void frmSetsOfFiles::CopyToClipboard() {
  const int row = currentRow();
  if (row < 0) return;
  QString text;
  for (const QString &path : pairedPaths(rows_[row], false)) text += path + kGridCrLf;
  QApplication::clipboard()->setText(text);
  TellPasteFromClipboard();
}

void frmSetsOfFiles::CopyFromClipboard() {
  // The clipboard view hands back the plain text retrieved in this run
  // only: a text left from an earlier run must not fill the row.
  std::optional<QString> retrieved;
  ViewAndPasteForm form = ViewAndPasteForm::fileManager(QStringLiteral("ViewAndPaste"));
  form.handOver = [&retrieved](const QString &plain, const QByteArray &) { retrieved = plain; };
  ClipboardViewerWindow::showForReceivers(form, this);
  if (!retrieved) return;
  const int answer = msgBox(QStringLiteral("Empty current grid before copying clipboard contents?"), mb::YesNoCancel | mb::Question);
  if (answer == mb::Cancel) return;
  if (rows_.isEmpty()) AddRow();
  const int row = std::max(0, currentRow());
  if (answer == mb::Yes) {
    rows_[row].files.clear();
    rows_[row].paths.clear();
  }
  setCurrentRow(row);
  AddPathsToCurrentRow(*retrieved);
}

void frmSetsOfFiles::AddPathsToCurrentRow(const QString &text) {
  const int row = currentRow();
  if (row < 0) return;
  addPathsToRow(rows_[row], text);
  refresh();
}

void frmSetsOfFiles::GetProgram() {
  const int row = currentRow();
  if (row < 0) return;
  const QString chosen = pickFile(QStringLiteral("Set program row of grid"), QStringLiteral("*.exe"), rows_[row].program, false);
  if (chosen.isEmpty()) return;
  rows_[row].program = chosen;
  refresh();
}

void frmSetsOfFiles::ChooseFromList() {
  const int row = currentRow();
  if (row < 0) return;
  if (!chooseProgram) return ShowOptionNotAvailable();
  const std::optional<QString> name = chooseProgram();
  // A choice given up keeps the program the row had.
  if (!name || name->isEmpty()) return;
  rows_[row].program = *name;
  refresh();
}

void frmSetsOfFiles::AddRow() {
  rows_.append(FileSet{});
  refresh();
  setCurrentRow(int(rows_.size()) - 1);
  gridSetsOfFiles->setFocus();
}

void frmSetsOfFiles::DeleteRow() {
  const int row = currentRow();
  if (row < 0) return;
  rows_.removeAt(row);
  refresh();
  setCurrentRow(std::min(row, int(rows_.size()) - 1));
}

void frmSetsOfFiles::EmptyRow() {
  const int row = currentRow();
  if (row < 0) return;
  if (msgBox(QStringLiteral("Delete contents of current row?"), mb::YesNo | mb::Question) != mb::Yes) return;
  rows_[row] = FileSet{QString(), QString(), QString(), QString()};
  refresh();
}

void frmSetsOfFiles::ClearGrid() {
  if (msgBox(QStringLiteral("Clear temp grid of all data ?") + kGridCrLf + kGridCrLf + QStringLiteral("Warning! This step cannot be undone."),
             mb::YesNo | mb::Question | mb::DefaultButton2) != mb::Yes)
    return;
  rows_.clear();
  AddRow();
}

void frmSetsOfFiles::FontForGrid() {
  const QFont shown = gridSetsOfFiles->font();
  const std::optional<FontSetting> chosen =
      ChooseFontSetting(this, FontSetting{shown.family(), qRound(shown.pointSizeF()), shown.bold()});
  if (!chosen || chosen->name.isEmpty()) return;
  QFont font(chosen->name, std::max(1, chosen->size));
  font.setBold(chosen->bold);
  gridSetsOfFiles->setFont(font);
  main_.settings.set(kGridFontName, chosen->name);
  main_.settings.set(kGridFontSize, chosen->size);
  main_.settings.set(kGridFontBold, chosen->bold ? 1 : 0);
  refresh();
}

void frmSetsOfFiles::SetButtonColour() {
  long colour = long(main_.settings.number(kButtonColour));
  // A cancelled choice leaves the window without a button colour.
  if (!ChooseColourSetting(this, true, colour)) colour = -1;
  main_.settings.set(kButtonColour, qint64(colour));
  if (colour != -1) ApplyButtonColours();
}

void frmSetsOfFiles::ApplyButtonColours() {
  const ShelverSettings &s = main_.settings;
  if (s.number(kTextWindowButtonColour) == -1 || s.number(kWindows10Style) == 1 || s.number(kButtonsInColour) != 1) return;
  const long colour = long(s.number(kButtonColour));
  if (colour == -1) return;
  toolStrip->setStyleSheet(QStringLiteral("QToolBar, QToolButton { background-color: %1; }").arg(colourFromValue(colour).name()));
}

bool frmSetsOfFiles::eventFilter(QObject *watched, QEvent *event) {
  if (watched != gridSetsOfFiles || event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  auto *key = static_cast<QKeyEvent *>(event);
  const Qt::KeyboardModifiers mods = key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  const int k = key->key();
  if ((k == Qt::Key_Return || k == Qt::Key_Enter) && mods == Qt::NoModifier) return LoadSetOfFiles(), true;
  if (k == Qt::Key_E && mods == Qt::ControlModifier) return RunTextEditor(), true;
  if (k == Qt::Key_F10 && mods == Qt::AltModifier) return main_.ShowCustomPrograms(), true;
  if (k == Qt::Key_F1 && mods == Qt::ControlModifier) return RunSmallExplorerOnFolder(main_.txtFullPath->text()), true;
  if (k == Qt::Key_L && (mods == Qt::ControlModifier || mods == (Qt::ControlModifier | Qt::AltModifier)))
    return DockFormLeftOfMain(&main_, this, 1), true;
  if (k == Qt::Key_R && mods == (Qt::ControlModifier | Qt::AltModifier)) return DockFormRightOfMain(&main_, this, 1), true;
  if (k == Qt::Key_L && mods == (Qt::ControlModifier | Qt::ShiftModifier)) return DockFormLeftOfMain(&main_, this, 0), true;
  if (k == Qt::Key_R && mods == (Qt::ControlModifier | Qt::ShiftModifier)) return DockFormRightOfMain(&main_, this, 0), true;
  return false;
}

void frmSetsOfFiles::keyPressEvent(QKeyEvent *event) {
  // Escape is no command of this window: a stray one would close it and,
  // without auto save, drop the grid.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) return event->accept();
  QDialog::keyPressEvent(event);
}

void frmSetsOfFiles::closeEvent(QCloseEvent *event) {
  const bool asInFile = gridFromItsFile_ && rows_ == rowsAsInFile_ && QFileInfo::exists(SetsOfFilesPath);
  if (SetsOfFilesAutoSave == 1 && !asInFile && !WriteSetsOfFilesFile() &&
      msgBox(QStringLiteral("The grid was not saved. Close the window all the same?"),
             mb::YesNo | mb::Question | mb::DefaultButton2) != mb::Yes) {
    event->ignore();
    return;
  }
  ShelverSettings &s = main_.settings;
  s.set(sets_line::Path, SetsOfFilesPath);
  for (int c = 0; c < 4; ++c) s.set(sets_line::Column1Width + c, gridSetsOfFiles->columnWidth(c));
  s.set(sets_line::Left, pixelsToTwips(x()));
  s.set(sets_line::Top, pixelsToTwips(y()));
  s.set(sets_line::Width, pixelsToTwips(width()));
  s.set(sets_line::Height, pixelsToTwips(height()));
  QDialog::closeEvent(event);
}

}  // namespace vh::shelver
