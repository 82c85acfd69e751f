#include "file_manager/two_drive/branch_files_window.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "common/core/control_helpers.h"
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
  auto *strip3 = new QHBoxLayout;
  strip3->addWidget(txtScanInfo, 1);
  strip3->addWidget(lblRunningCount);
  strip3->addWidget(ProgressBar1, 1);
  auto *layout = new QVBoxLayout(this);
  layout->setMenuBar(menuBar);
  layout->addLayout(strip);
  layout->addLayout(strip2);
  layout->addLayout(strip3);
  layout->addWidget(igFiles, 1);

  connect(GetStartFolder, &QPushButton::clicked, this, &frmBranchFiles::ChooseStartFolder);
  connect(cmdTemplate, &QPushButton::clicked, this, &frmBranchFiles::EditTemplate);
  connect(cmdRereadBranch, &QPushButton::clicked, this, &frmBranchFiles::ScanBranch);
  connect(cmdStop, &QPushButton::clicked, this, &frmBranchFiles::StopScan);
  connect(cmdOpenList, &QPushButton::clicked, this, &frmBranchFiles::OpenListFile);
  connect(cmdSaveList, &QPushButton::clicked, this, &frmBranchFiles::SaveListFile);
  connect(cmdExit, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
  // Enter in the search box finds the item in the list (a command on the
  // listed files, not part of this installation).
  connect(txtSearchString, &QLineEdit::returnPressed, this, [] { ShowOptionNotAvailable(); });
  buildMenus();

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
    if (!key.isEmpty()) {
      a->setShortcut(key);
      a->setShortcutContext(Qt::WindowShortcut);
    }
    connect(a, &QAction::triggered, this, [run = std::move(run)] { run(); });
    addAction(a);
    return a;
  };
  const auto notHere = [] { ShowOptionNotAvailable(); };
  QMenu *file = menuBar->addMenu(QStringLiteral("&File"));
  add(file, "&Scan branch", K(Qt::Key_F8), [this] { ScanBranch(); });
  add(file, "Enter te&mplate", K(Qt::CTRL | Qt::Key_F8), [this] { EditTemplate(); });
  add(file, "&Open list", K(Qt::CTRL | Qt::Key_O), [this] { OpenListFile(); });
  add(file, "Sa&ve list", K(Qt::CTRL | Qt::Key_S), [this] { SaveListFile(); });
  file->addSeparator();
  add(file, "Directory &lister", K(Qt::CTRL | Qt::Key_F5), notHere);
  add(file, "&Info on branch of files", K(Qt::CTRL | Qt::Key_B), [this] {
    if (services_.branchInfo) services_.branchInfo(top_);
  });
  add(file, "Info on &current file", K(Qt::CTRL | Qt::Key_I), notHere);
  add(file, "&Find item in list", K(Qt::CTRL | Qt::Key_F), notHere);
  add(file, "Fin&d file", K(Qt::Key_F4), notHere);
  add(file, "File Scanne&r", K(Qt::CTRL | Qt::Key_R), notHere);
  add(file, "&Windows Explorer", K(Qt::CTRL | Qt::SHIFT | Qt::Key_F9), notHere);
  add(file, "Recycle &Bin", {}, notHere);
  add(file, "Rename c&urrent file", K(Qt::Key_F2), notHere);
  add(file, "Delete curren&t file", K(Qt::SHIFT | Qt::Key_Delete), notHere);
  file->addSeparator();
  add(file, "E&xit", K(Qt::CTRL | Qt::Key_Q), [this] { done(QDialog::Accepted); });
  QMenu *edit = menuBar->addMenu(QStringLiteral("&Edit"));
  for (const auto &[caption, key] : std::initializer_list<std::pair<const char *, QKeySequence>>{
           {"&Custom edit current file", K(Qt::ALT | Qt::Key_Backspace)},
           {"&Load your program", K(Qt::Key_F9)},
           {"&Topical list", K(Qt::Key_F12)},
           {"&Add file to topical list", K(Qt::SHIFT | Qt::Key_Insert)},
           {"C&opy checked files    ( Ctrl-C )", {}},
           {"&Move checked files    ( Ctrl-X )", {}},
           {"Toggle chec&k for file", K(Qt::CTRL | Qt::Key_K)},
           {"Copy file names &to clipboard", K(Qt::CTRL | Qt::Key_T)},
           {"Copy names and load VH &Eraser", K(Qt::CTRL | Qt::Key_D)},
           {"Info on s&elected items to clipboard", K(Qt::CTRL | Qt::Key_E)}})
    add(edit, caption, key, notHere);
  QMenu *view = menuBar->addMenu(QStringLiteral("&View"));
  for (const auto &[caption, key] : std::initializer_list<std::pair<const char *, QKeySequence>>{
           {"&View current file", K(Qt::Key_F5)},
           {"&Hold column widths", K(Qt::CTRL | Qt::Key_H)},
           {"&Select all", K(Qt::CTRL | Qt::Key_A)},
           {"&Deselect all    ( Ctrl-Shift-A )", {}},
           {"&Time and date", K(Qt::Key_F11)},
           {"Show &calendar", {}}})
    add(view, caption, key, notHere);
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
  for (int c = 0; c < 6; ++c) {
    const int pixels = saved ? fd::intSetting(kColumnRoles[c]) : pixelsToTwips(igFiles->viewport()->width()) / 800 * shares[c];
    igFiles->setColumnWidth(c, std::max(24, pixels));
  }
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
  // scan takes the time of the walk alone.
  std::mutex lock;
  std::condition_variable found;
  QList<BranchRow> pending;
  std::atomic<bool> stop{false}, finished{false};
  BranchScanResult result;
  const QString templates = txtSearchSpec->currentText();
  std::thread walker([&] {
    // Rows are handed over a few hundred at a time.
    constexpr qsizetype kBatch = 512;
    QList<BranchRow> batch;
    batch.reserve(kBatch);
    const auto handOver = [&] {
      {
        const std::lock_guard<std::mutex> hold(lock);
        pending.append(std::move(batch));
      }
      batch.clear();
      found.notify_one();
    };
    result = scanBranch(top, templates, [&] { return !stop.load(std::memory_order_relaxed); },
                        [&](BranchRow &&row) {
                          batch.push_back(std::move(row));
                          if (batch.size() >= kBatch) handOver();
                        });
    {
      handOver();
      const std::lock_guard<std::mutex> hold(lock);
      finished = true;
    }
    found.notify_all();
  });
  const auto flush = [&] {
    QList<BranchRow> rows;
    {
      const std::lock_guard<std::mutex> hold(lock);
      rows.swap(pending);
    }
    model->append(std::move(rows));
    lblRunningCount->setText(QStringLiteral(" ") + QString::number(model->rowCount()) + QStringLiteral(" files"));
  };
  // Rows are taken as they come, so that little is left to show when the
  // walk ends; the window's events run about every 50 ms.
  QElapsedTimer sinceYield;
  sinceYield.start();
  for (;;) {
    {
      std::unique_lock<std::mutex> hold(lock);
      found.wait_for(hold, std::chrono::milliseconds(kScanYieldInterval),
                     [&] { return finished.load() || !pending.isEmpty(); });
      if (finished) break;
    }
    flush();
    if (sinceYield.elapsed() >= kScanYieldInterval) {
      QCoreApplication::processEvents();
      sinceYield.restart();
      if (stopRequested_ || !h.value(QStringLiteral("ScanRunning")).toBool()) stop = true;
    }
  }
  walker.join();
  flush();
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
  if (model->rowCount() > 0) {
    const int answer = msgBox(QStringLiteral("First clear list of [ ") + QString::number(model->rowCount()) +
                                  QStringLiteral(" ] file names?"),
                              mb::YesNoCancel | mb::Question);
    if (answer == mb::Cancel) return;
    if (answer == mb::Yes) model->clear();
  }
  QByteArray bytes;
  QString error;
  if (readListFileBytes(path, &bytes, &error) != ListFileStatus::Ok || !isListFileBytes(bytes)) {
    msgBox(QStringLiteral("This file cannot be read as a list of file names:\r\n\r\n") + path +
               (error.isEmpty() ? QString() : QStringLiteral("\r\n\r\n") + error),
           mb::OkOnly | mb::Exclamation);
    return;
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  igFiles->setUpdatesEnabled(false);
  QList<BranchRow> rows;
  for (const QString &line : parseBranchList(bytes).paths) rows.push_back(branchRowOfLine(line));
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
  bool onlyChecked = false;
  if (model->rowCount() > 0) {
    const int answer = msgBox(QStringLiteral("Only save names of [ ") + QString::number(model->checkedCount()) +
                                  QStringLiteral(" ] checked files?"),
                              mb::YesNoCancel | mb::Question);
    if (answer == mb::Cancel) return false;
    onlyChecked = answer == mb::Yes;
  }
  QStringList lines;
  for (const BranchRow &r : model->rows())
    if (!onlyChecked || r.checked) lines << r.path();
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
