#include "file_manager/two_drive/branch_files_window.h"

#include <QApplication>
#include <algorithm>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/date_stamp_window.h"
#include "common/text_windows/clock_window.h"
#include "file_manager/core/file_dispatch.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/window_placement.h"
#include "common/file_dialogs/file_dialog_settings.h"
#include "common/file_dialogs/templates_window.h"
#include "common/format_dialogs/file_error.h"
#include "common/platform/system/list_file.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/suite_paths.h"
#include "common/platform/system/units.h"

namespace vh::shelver {

namespace {
// The window is never smaller than this (twips).
constexpr int kMinWidth = 10000, kMinHeight = 5028;
// Rows found are shown and the message loop runs about this often
// (milliseconds): often enough for Stop and Esc, seldom enough that a
// branch of many small files is listed at the speed of the walk.
constexpr int kScanYieldInterval = 50;
const char *const kColumnRoles[6] = {"BranchFiles.Column1", "BranchFiles.Column2", "BranchFiles.Column3",
                                     "BranchFiles.Column4", "BranchFiles.Column5", "BranchFiles.Column6"};
}  // namespace

frmBranchFiles::frmBranchFiles(BranchFilesServices services, QWidget *parent)
    : QDialog(parent), services_(std::move(services)) {
  setObjectName(QStringLiteral("frmBranchFiles"));
  setSizeGripEnabled(true);
  top_ = services_.topFolder.isEmpty() ? QDir::currentPath() : services_.topFolder;
  setWindowTitle(QStringLiteral("Top folder: ") + top_);

  menuBar = objectNamed(new QMenuBar(this), "menuBar");
  auto button = [this](const char *name, const char *caption, const char *tip) {
    auto *b = objectNamed(new QPushButton(QString::fromLatin1(caption), this), name);
    b->setAutoDefault(false);
    b->setToolTip(QString::fromLatin1(tip));
    return b;
  };
  GetStartFolder = button("GetStartFolder", "...", "Choose the top folder");
  cmdTemplate = button("cmdTemplate", "Te&mplate", "Enter template (Ctrl+F8)");
  cmdRereadBranch = button("cmdRereadBranch", "&Scan", "Scan branch (F8)");
  cmdStop = button("cmdStop", "Sto&p", "Stop the scan (Esc)");
  cmdOpenList = button("cmdOpenList", "&Open list", "Open list (Ctrl+O)");
  cmdSaveList = button("cmdSaveList", "Sa&ve list", "Save list (Ctrl+S)");
  cmdExit = button("cmdExit", "E&xit", "Close (Ctrl+Q)");
  cmdStop->hide();
  txtTopFolder = objectNamed(new QLineEdit(top_, this), "txtTopFolder");
  txtTopFolder->setReadOnly(true);
  lblStart = objectNamed(new QLabel(QStringLiteral("Start"), this), "lblStart");
  txtSearchSpec = objectNamed(new QComboBox(this), "txtSearchSpec");
  txtSearchSpec->setEditable(true);
  txtSearchSpec->addItems(branchTemplates());
  const QString savedTemplate = fd::textSetting("BranchFiles.Template");
  txtSearchSpec->setEditText(savedTemplate.trimmed().isEmpty() ? QStringLiteral("*.*") : savedTemplate);
  txtSearchSpec->setMinimumContentsLength(16);
  txtSearchString = objectNamed(new QLineEdit(fd::textSetting("BranchFiles.SearchString"), this), "txtSearchString");
  txtScanInfo = objectNamed(new QLineEdit(this), "txtScanInfo");
  txtScanInfo->setReadOnly(true);
  ProgressBar1 = objectNamed(new QProgressBar(this), "ProgressBar1");
  ProgressBar1->setRange(0, 0);  // the number of files is known only at the end
  ProgressBar1->hide();
  lblRunningCount = objectNamed(new QLabel(this), "lblRunningCount");
  lblRunningCount->hide();

  model = new BranchFilesModel(this);
  igFiles = objectNamed(new QTableView(this), "igFiles");
  igFiles->setModel(model);
  igFiles->setEditTriggers(QAbstractItemView::NoEditTriggers);
  igFiles->setSelectionBehavior(QAbstractItemView::SelectRows);
  igFiles->setSelectionMode(QAbstractItemView::ExtendedSelection);
  igFiles->setShowGrid(true);
  igFiles->setStyleSheet(QStringLiteral("QTableView { gridline-color: #0000C0; }"));
  igFiles->verticalHeader()->hide();
  igFiles->verticalHeader()->setDefaultSectionSize(igFiles->fontMetrics().height() + 6);
  QFont headerFont = igFiles->horizontalHeader()->font();
  headerFont.setBold(true);
  igFiles->horizontalHeader()->setFont(headerFont);
  igFiles->setFont(QFont(QStringLiteral("Cambria"), 12));

  auto *strip = new QHBoxLayout;
  strip->addWidget(lblStart);
  strip->addWidget(txtTopFolder, 1);
  strip->addWidget(GetStartFolder);
  auto *strip2 = new QHBoxLayout;
  for (QWidget *w : std::initializer_list<QWidget *>{txtSearchSpec, cmdTemplate, cmdRereadBranch, cmdStop, cmdOpenList,
                                                     cmdSaveList, txtSearchString, cmdExit})
    strip2->addWidget(w);
  auto *commandStrip = new QHBoxLayout;
  auto *strip3 = new QHBoxLayout;
  strip3->addWidget(txtScanInfo, 1);
  strip3->addWidget(lblRunningCount);
  strip3->addWidget(ProgressBar1, 1);
  auto *layout = new QVBoxLayout(this);
  layout->setMenuBar(menuBar);
  layout->addLayout(strip);
  layout->addLayout(strip2);
  layout->addLayout(commandStrip);
  layout->addLayout(strip3);
  layout->addWidget(igFiles, 1);

  connect(GetStartFolder, &QPushButton::clicked, this, &frmBranchFiles::ChooseStartFolder);
  connect(cmdTemplate, &QPushButton::clicked, this, &frmBranchFiles::EditTemplate);
  connect(cmdRereadBranch, &QPushButton::clicked, this, &frmBranchFiles::ScanBranch);
  connect(cmdStop, &QPushButton::clicked, this, &frmBranchFiles::StopScan);
  connect(cmdOpenList, &QPushButton::clicked, this, &frmBranchFiles::OpenListFile);
  connect(cmdSaveList, &QPushButton::clicked, this, &frmBranchFiles::SaveListFile);
  connect(cmdExit, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
  // Enter in the search box finds the item in the list.
  connect(txtSearchString, &QLineEdit::returnPressed, this, [this] {
    if (!scanning_) FindItemInList();
  });
  buildMenus();
  buildCommandStrip(commandStrip);
  commandStrip->addStretch(1);
  buildPopupMenu();
  igFiles->installEventFilter(this);
  igFiles->viewport()->installEventFilter(this);
  connect(igFiles, &QTableView::doubleClicked, this, [this] {
    if (!scanning_) ViewCurrentFile();
  });

  setMinimumSize(twipsToPixels(kMinWidth), twipsToPixels(kMinHeight));
  TwipsRect place{fd::intSetting("BranchFiles.Left"), fd::intSetting("BranchFiles.Top"),
                  fd::intSetting("BranchFiles.Width"), fd::intSetting("BranchFiles.Height")};
  if (place.width < kMinWidth || place.height < kMinHeight) {
    place.width = std::max(place.width, kMinWidth + 1200);
    place.height = std::max(place.height, kMinHeight + 2400);
  }
  restoreWindowPlacement(this, place, Host::current().mainWindow());
  ApplyUserFontToControls(this, 0);
  ApplyWindowStyle(this);
}

void frmBranchFiles::showModal(const BranchFilesServices &services, QWidget *parent) {
  frmBranchFiles w(services, parent);
  runModal(w);
}

void frmBranchFiles::buildMenus() {
  using K = QKeySequence;
  auto add = [this](QMenu *menu, const char *caption, const QKeySequence &key, std::function<void()> run) {
    QAction *a = menu->addAction(QString::fromLatin1(caption));
    a->setObjectName(QString::fromLatin1(caption));
    if (!key.isEmpty()) {
      a->setShortcut(key);
      a->setShortcutContext(Qt::WindowShortcut);
    }
    connect(a, &QAction::triggered, this, [this, run = std::move(run)] {
      if (!scanning_) run();
    });
    addAction(a);
    return a;
  };
  const auto mainPath = [this] { return services_.topFolder.isEmpty() ? top_ : services_.topFolder; };
  QMenu *file = menuBar->addMenu(QStringLiteral("&File"));
  add(file, "&Scan branch", K(Qt::Key_F8), [this] { ScanBranch(); });
  add(file, "Enter te&mplate", K(Qt::CTRL | Qt::Key_F8), [this] { EditTemplate(); });
  add(file, "&Open list", K(Qt::CTRL | Qt::Key_O), [this] { OpenListFile(); });
  add(file, "Sa&ve list", K(Qt::CTRL | Qt::Key_S), [this] { SaveListFile(); });
  file->addSeparator();
  add(file, "Directory &lister", K(Qt::CTRL | Qt::Key_F5), [this] { DirectoryLister(); });
  add(file, "&Info on branch of files", K(Qt::CTRL | Qt::Key_B), [this] {
    const QString kept = QDir::currentPath();
    QDir::setCurrent(top_);
    if (services_.branchInfo) services_.branchInfo(top_);
    QDir::setCurrent(kept);
  });
  add(file, "Info on &current file", K(Qt::CTRL | Qt::Key_I), [this] { InfoOnCurrentFile(); });
  add(file, "&Find item in list", K(Qt::CTRL | Qt::Key_F), [this] { FindItemInList(); });
  add(file, "Fin&d file", K(Qt::Key_F4), [mainPath] { RunFileFinder(mainPath()); });
  add(file, "File Scanne&r", K(Qt::CTRL | Qt::Key_R), [mainPath] { RunSmallExplorerOnFolder(mainPath()); });
  add(file, "&Windows Explorer", K(Qt::CTRL | Qt::SHIFT | Qt::Key_F9), [this, mainPath] { ExploreFolder(mainPath(), this); });
  add(file, "Recycle &Bin", {}, [this] {
    if (services_.recycleBin) services_.recycleBin(this);
  });
  add(file, "Rename c&urrent file", K(Qt::Key_F2), [this] { RenameCurrentFile(); });
  add(file, "Delete curren&t file", K(Qt::SHIFT | Qt::Key_Delete), [this] { DeleteSelectedFiles(); });
  file->addSeparator();
  add(file, "E&xit", K(Qt::CTRL | Qt::Key_Q), [this] { done(QDialog::Accepted); });
  QMenu *edit = menuBar->addMenu(QStringLiteral("&Edit"));
  add(edit, "&Custom edit current file", K(Qt::ALT | Qt::Key_Backspace), [this] { OpenCurrentWith(); });
  add(edit, "&Load your program", K(Qt::Key_F9), [this] {
    if (services_.programGroups) services_.programGroups(this);
  });
  add(edit, "&Topical list", K(Qt::Key_F12), [this] { ShowTopicalList(); });
  add(edit, "&Add file to topical list", K(Qt::SHIFT | Qt::Key_Insert), [this] { AddToTopicalList(); });
  edit->addSeparator();
  add(edit, "C&opy checked files    ( Ctrl-C )", {}, [this] { CopyOrMoveCheckedFiles(1); });
  add(edit, "&Move checked files    ( Ctrl-X )", {}, [this] { CopyOrMoveCheckedFiles(2); });
  add(edit, "Toggle chec&k for file", K(Qt::CTRL | Qt::Key_K), [this] { ToggleCheck(); });
  edit->addSeparator();
  add(edit, "Copy file names &to clipboard", K(Qt::CTRL | Qt::Key_T), [this] { CopyNamesToClipboard(1); });
  add(edit, "Copy names and load VH &Eraser", K(Qt::CTRL | Qt::Key_D), [this] { CopyNamesToClipboard(0); });
  add(edit, "Info on s&elected items to clipboard", K(Qt::CTRL | Qt::Key_E), [this] { InfoToClipboard(); });
  QMenu *view = menuBar->addMenu(QStringLiteral("&View"));
  add(view, "&View current file", K(Qt::Key_F5), [this] { ViewCurrentFile(); });
  add(view, "&Hold column widths", K(Qt::CTRL | Qt::Key_H), [this] { HoldColumnWidths(); });
  add(view, "&Select all", K(Qt::CTRL | Qt::Key_A), [this] { CheckAll(true); });
  add(view, "&Deselect all    ( Ctrl-Shift-A )", {}, [this] { CheckAll(false); });
  view->addSeparator();
  add(view, "&Time and date", K(Qt::Key_F11), [this] { frmShowTimer::showModal(this); });
  add(view, "Show &calendar", {}, [this] { frmDateType::showModal(this); });
}

QAction *frmBranchFiles::action(const QString &caption) const {
  for (QAction *a : actions())
    if (a->objectName() == caption) return a;
  return nullptr;
}

void frmBranchFiles::buildCommandStrip(QLayout *into) {
  // Picture buttons without captions, each running its menu command.
  struct Button {
    QPushButton **slot;
    const char *name, *command, *tip;
    QStyle::StandardPixmap picture;
  };
  const Button buttons[] = {
      {&cmdView, "cmdView", "&View current file", "View current file (F5)", QStyle::SP_FileDialogContentsView},
      {&cmdCustomEdit, "cmdCustomEdit", "&Custom edit current file", "Custom edit file (Alt+Backspace)",
       QStyle::SP_FileDialogDetailedView},
      {&cmdInfo, "cmdInfo", "Info on &current file", "Info on current file (Ctrl+I)", QStyle::SP_FileDialogInfoView},
      {&cmdRenameItem, "cmdRenameItem", "Rename c&urrent file", "Rename current file (F2)", QStyle::SP_FileLinkIcon},
      {&cmdRemoveItem, "cmdRemoveItem", "Delete curren&t file", "Delete selected files (Shift+Del)", QStyle::SP_TrashIcon},
      {&cmdFind, "cmdFind", "&Find item in list", "Find item in list (Ctrl+F)", QStyle::SP_FileDialogListView},
      {&cmdClipOne, "cmdClipOne", "Copy file names &to clipboard", "Copy file names to clipboard (Ctrl+T)",
       QStyle::SP_DialogSaveButton},
      {&cmdClipList, "cmdClipList", "Info on s&elected items to clipboard", "Info on checked items to clipboard (Ctrl+E)",
       QStyle::SP_DialogApplyButton},
      {&cmdTopicalList, "cmdTopicalList", "&Topical list", "Topical list (F12)", QStyle::SP_DirIcon},
      {&cmdAddToTopicalList, "cmdAddToTopicalList", "&Add file to topical list", "Add file to topical list (Shift+Ins)",
       QStyle::SP_FileDialogNewFolder},
      {&cmdYourProgram, "cmdYourProgram", "&Load your program", "Load your program (F9)", QStyle::SP_ComputerIcon},
      {&cmdDirLister, "cmdDirLister", "Directory &lister", "Directory lister (Ctrl+F5)", QStyle::SP_DirOpenIcon},
      {&cmdFindFile, "cmdFindFile", "Fin&d file", "Find file (F4)", QStyle::SP_FileDialogStart},
      {&cmdMyExplorer, "cmdMyExplorer", "File Scanne&r", "File Scanner (Ctrl+R)", QStyle::SP_DriveHDIcon},
      {&cmdClock, "cmdClock", "&Time and date", "Time and date (F11)", QStyle::SP_BrowserReload},
      {&cmdCalendar, "cmdCalendar", "Show &calendar", "Show calendar", QStyle::SP_FileDialogBack},
  };
  for (const Button &b : buttons) {
    auto *button = objectNamed(new QPushButton(this), b.name);
    button->setIcon(style()->standardIcon(b.picture));
    button->setToolTip(QString::fromLatin1(b.tip));
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::NoFocus);
    *b.slot = button;
    QAction *a = action(QString::fromLatin1(b.command));
    connect(button, &QPushButton::clicked, this, [a] { if (a) a->trigger(); });
    into->addWidget(button);
  }
  // The window's top folder (the menu's entry takes the main window's path).
  cmdExplorer = objectNamed(new QPushButton(this), "cmdExplorer");
  cmdExplorer->setIcon(style()->standardIcon(QStyle::SP_DirHomeIcon));
  cmdExplorer->setToolTip(QStringLiteral("Windows Explorer on the top folder"));
  cmdExplorer->setAutoDefault(false);
  cmdExplorer->setFocusPolicy(Qt::NoFocus);
  connect(cmdExplorer, &QPushButton::clicked, this, [this] { ExploreFolder(top_, this); });
  into->addWidget(cmdExplorer);
}

void frmBranchFiles::buildPopupMenu() {
  mnuPopupMenu = objectNamed(new QMenu(this), "mnuPopupMenu");
  const std::pair<const char *, const char *> entries[] = {
      {"View current file", "&View current file"},
      {"Custom edit file", "&Custom edit current file"},
      {nullptr, nullptr},
      {"Scan branch", "&Scan branch"},
      {"Load your program", "&Load your program"},
      {nullptr, nullptr},
      {"Topical list", "&Topical list"},
      {"File to topical list", "&Add file to topical list"},
      {nullptr, nullptr},
      {"Info on current file", "Info on &current file"},
      {"Hold column widths", "&Hold column widths"},
      {"Find item in list", "&Find item in list"},
      {nullptr, nullptr},
      {"Copy files", "C&opy checked files    ( Ctrl-C )"},
      {"Move files", "&Move checked files    ( Ctrl-X )"},
      {"Rename file", "Rename c&urrent file"},
      {"Delete file", "Delete curren&t file"},
      {"Find file", "Fin&d file"},
      {nullptr, nullptr},
      {"Directory lister", "Directory &lister"},
      {"Windows Explorer", "&Windows Explorer"},
      {nullptr, nullptr},
      {"Clip file names", "Copy file names &to clipboard"},
      {"Info on items", "Info on s&elected items to clipboard"},
  };
  for (const auto &[caption, command] : entries) {
    if (!caption) {
      mnuPopupMenu->addSeparator();
      continue;
    }
    QAction *target = action(QString::fromLatin1(command));
    QAction *entry = mnuPopupMenu->addAction(QString::fromLatin1(caption));
    entry->setObjectName(QStringLiteral("popup ") + QString::fromLatin1(caption));
    connect(entry, &QAction::triggered, this, [target] { if (target) target->trigger(); });
  }
}

void frmBranchFiles::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  if (!firstActivation_) return;
  firstActivation_ = false;
  applyColumnWidths();
}

void frmBranchFiles::applyColumnWidths() {
  // Never saved: shares of the grid's width (3, 12, 12, 5, 7, 7 of 46).
  static const int shares[6] = {3, 12, 12, 5, 7, 7};
  const bool saved = fd::intSetting(kColumnRoles[0]) > 0;
  // Shares alone leave the check box no room for a number of two digits,
  // and cut the date short: those two columns take at least what they show.
  const QFontMetrics metrics(igFiles->font());
  const int least[6] = {style()->pixelMetric(QStyle::PM_IndicatorWidth) + metrics.horizontalAdvance(QStringLiteral("99999")) + 20,
                        24, 24, 24, 24, metrics.horizontalAdvance(QStringLiteral("8888/88/88 88:88")) + 16};
  for (int c = 0; c < 6; ++c) {
    const int pixels = saved ? fd::intSetting(kColumnRoles[c])
                             : std::max(least[c], pixelsToTwips(igFiles->viewport()->width()) / 800 * shares[c]);
    igFiles->setColumnWidth(c, std::max(24, pixels));
  }
}

void frmBranchFiles::HoldColumnWidths() {
  for (int c = 0; c < 6; ++c) fd::setSetting(kColumnRoles[c], igFiles->columnWidth(c));
  msgBox(QStringLiteral("Column widths saved. These will be used in future."), mb::OkOnly | mb::Information);
}

void frmBranchFiles::ChooseStartFolder() {
  if (scanning_ || !services_.pickFile) return;
  Host::current().setValue(QStringLiteral("PickerFolderMode"), 0);
  const QString picked = services_.pickFile(QStringLiteral("Select startup folder"), QStringLiteral("*.*"), QString(), false);
  if (picked.isEmpty()) return;
  const QFileInfo info(picked);
  const QString folder = info.isDir() ? picked : info.absolutePath();
  if (!QFileInfo(folder).isDir()) return;
  top_ = QDir::cleanPath(folder);
  txtTopFolder->setText(top_);
}

void frmBranchFiles::EditTemplate() {
  if (scanning_) return;
  const QString listPath = QDir(programFolder()).filePath(QStringLiteral("VH_SH-CustomTemplates.lst"));
  Host::current().DialogResult = -1;
  const std::optional<QString> chosen = frmCustomTemplate::ask(listPath, txtSearchSpec->currentText(), this);
  if (chosen) txtSearchSpec->setEditText(*chosen);
}

void frmBranchFiles::ScanBranch() {
  if (scanning_) return;
  const QString top = txtTopFolder->text();
  if (!QFileInfo(top).isDir()) {
    msgBox(QStringLiteral("Cannot locate this directory:\r\n\r\n") + top, mb::OkOnly | mb::Exclamation);
    return;
  }
  scanning_ = true;
  stopRequested_ = false;
  Host &h = Host::current();
  h.setValue(QStringLiteral("ScanRunning"), true);
  model->clear();
  cmdStop->show();
  cmdStop->setFocus();
  txtScanInfo->hide();
  txtTopFolder->hide();
  lblStart->hide();
  lblRunningCount->setText(QString());
  lblRunningCount->show();
  ProgressBar1->show();
  QCoreApplication::processEvents();

  // The walk runs beside the window: the window shows the rows found so
  // far and answers Stop and Esc while the next folders are read, so the
  // scan takes the time of the walk alone.  Rows found between two turns
  // of the message loop could not be drawn before the next one anyway, so
  // they are taken then, in one step.
  const QString templates = txtSearchSpec->currentText();
  const BranchScanResult result = runBranchScan(
      [&](const std::function<bool()> &keepGoing, const std::function<void(QList<BranchRow> &&)> &add) {
        return scanBranch(top, templates, keepGoing, add);
      },
      kScanYieldInterval,
      [&](QList<BranchRow> &&rows) {
        model->append(std::move(rows));
        lblRunningCount->setText(QStringLiteral(" ") + QString::number(model->rowCount()) + QStringLiteral(" files"));
      },
      [&] {
        QCoreApplication::processEvents();
        return !stopRequested_ && h.value(QStringLiteral("ScanRunning")).toBool();
      });
  h.setValue(QStringLiteral("ScanRunning"), false);
  lblRunningCount->hide();
  ProgressBar1->hide();
  QString summary = branchSummaryText(model->rowCount(), result.folders);
  if (result.stopped) summary += QStringLiteral("  (stopped)");
  if (!result.unreadableFolders.isEmpty())
    summary += QStringLiteral("  (") + QString::number(result.unreadableFolders.size()) +
               QStringLiteral(" folder(s) could not be read)");
  if (!result.unreadableNames.isEmpty())
    summary += QStringLiteral("  (") + QString::number(result.unreadableNames.size()) +
               QStringLiteral(" name(s) not listed: the system cannot read them as text)");
  txtScanInfo->setText(summary);
  txtScanInfo->setToolTip(result.unreadableNames.join(QLatin1Char('\n')));
  txtScanInfo->show();
  lblStart->show();
  txtTopFolder->show();
  cmdStop->hide();
  scanning_ = false;
  if (model->rowCount() > 0) igFiles->setCurrentIndex(model->index(0, 0));
  igFiles->setFocus();
  if (closeAfterScan_) done(QDialog::Accepted);
}

void frmBranchFiles::StopScan() {
  stopRequested_ = true;
  Host::current().setValue(QStringLiteral("ScanRunning"), false);
}

void frmBranchFiles::keyPressEvent(QKeyEvent *event) {
  if (event->key() == Qt::Key_Escape) {
    // Esc stops a scan and never closes the window under it.
    if (scanning_) StopScan();
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void frmBranchFiles::OpenListFile() {
  if (scanning_ || !services_.pickFile) return;
  Host &h = Host::current();
  const QString picked = services_.pickFile(QStringLiteral("Get \"Branch files\" list"), QStringLiteral("*.lst;*.txt;*.asc"),
                                            h.value(QStringLiteral("BranchListFile")).toString(), false);
  if (picked.isEmpty()) return;
  h.setValue(QStringLiteral("BranchListFile"), picked);
  LoadListFile(picked);
}

void frmBranchFiles::LoadListFile(const QString &path) {
  // The file is read before the grid may be cleared: a file that is no
  // list leaves the rows shown as they were.  A list an editor saved as
  // "Unicode" (UTF-16 or UTF-32) is read by its characters.
  QByteArray bytes;
  QString error;
  ListReadRules rules;
  rules.notAList = QStringLiteral("It holds a zero byte: it is no list of file names.");
  if (readListBytes(path, &bytes, &error, rules) != ListFileStatus::Ok) {
    msgBox(QStringLiteral("This file cannot be read as a list of file names:\r\n\r\n") + path +
               (error.isEmpty() ? QString() : QStringLiteral("\r\n\r\n") + error),
           mb::OkOnly | mb::Exclamation);
    return;
  }
  if (model->rowCount() > 0) {
    const int answer = msgBox(QStringLiteral("First clear list of [ ") + QString::number(model->rowCount()) +
                                  QStringLiteral(" ] file names?"),
                              mb::YesNoCancel | mb::Question);
    if (answer == mb::Cancel) return;
    if (answer == mb::Yes) model->clear();
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  igFiles->setUpdatesEnabled(false);
  QList<BranchRow> rows;
  for (const QString &line : parseBranchList(bytes).paths) rows.push_back(branchRowOfLine(line));
  // The files the lines name now are the files listed.
  noteListedInodes(rows);
  model->append(std::move(rows));
  igFiles->setUpdatesEnabled(true);
  setWindowTitle(path);
  txtScanInfo->setText(branchSummaryText(model->rowCount()));
  if (model->rowCount() > 0) igFiles->setCurrentIndex(model->index(0, 0));
  QApplication::restoreOverrideCursor();
}

void frmBranchFiles::SaveListFile() {
  if (scanning_ || !services_.pickFile) return;
  Host &h = Host::current();
  h.DialogResult = 1;
  const QString picked = services_.pickFile(QStringLiteral("Save \"Branch files\" to list"),
                                            QStringLiteral("*.lst;*.txt;*.asc"),
                                            h.value(QStringLiteral("BranchListFile")).toString(), true);
  if (picked.isEmpty()) {
    igFiles->setFocus();
    return;
  }
  h.setValue(QStringLiteral("BranchListFile"), picked);
  WriteListFile(picked);
}

bool frmBranchFiles::WriteListFile(const QString &path) {
  // A row whose file was deleted or moved from the window names no file
  // any more: it is neither counted nor written.
  const auto names = [](const BranchRow &r) { return r.mark == BranchRow::Mark::None; };
  bool onlyChecked = false;
  if (model->rowCount() > 0) {
    const auto checked = std::count_if(model->rows().cbegin(), model->rows().cend(),
                                       [&](const BranchRow &r) { return r.checked && names(r); });
    const int answer = msgBox(QStringLiteral("Only save names of [ ") + QString::number(checked) +
                                  QStringLiteral(" ] checked files?"),
                              mb::YesNoCancel | mb::Question);
    if (answer == mb::Cancel) return false;
    onlyChecked = answer == mb::Yes;
  }
  QStringList lines;
  for (const BranchRow &r : model->rows())
    if (names(r) && (!onlyChecked || r.checked)) lines << r.path();
  if (const QString problem = branchListProblem(lines); !problem.isEmpty()) {
    msgBox(problem + QStringLiteral("\r\n\r\nNothing was written."), mb::OkOnly | mb::Exclamation);
    Host::current().DialogResult = 0;
    return false;
  }
  QString error;
  if (!writeListFile(path, lines, &error)) {
    ReportFailedSave(path, error);
    Host::current().DialogResult = 0;
    igFiles->setFocus();
    return false;
  }
  setWindowTitle(path);
  if (msgBox(QStringLiteral("[ ") + QString::number(lines.size()) + QStringLiteral(" ] file names saved to this file:\r\n\r\n\"") +
                 path + QStringLiteral("\"\r\n\r\nView with text editor?"),
             mb::YesNo | mb::Question) == mb::Yes)
    RunTextEditor(path);
  else
    igFiles->setFocus();
  return true;
}

void frmBranchFiles::done(int result) {
  if (scanning_) {
    // Closing stops the scan first; the window goes once the walk is back.
    closeAfterScan_ = true;
    StopScan();
    return;
  }
  fd::setSetting("BranchFiles.Template", txtSearchSpec->currentText());
  fd::setSetting("BranchFiles.SearchString", txtSearchString->text());
  const TwipsRect place = placementOf(this);
  fd::setSetting("BranchFiles.Left", place.left);
  fd::setSetting("BranchFiles.Top", place.top);
  fd::setSetting("BranchFiles.Width", place.width);
  fd::setSetting("BranchFiles.Height", place.height);
  for (int c = 0; c < 6; ++c) fd::setSetting(kColumnRoles[c], igFiles->columnWidth(c));
  QDialog::done(result);
}

}  // namespace vh::shelver
