#include "file_manager/main_window/program_groups_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/suite_paths.h"
#include "file_manager/core/file_dispatch.h"
#include "file_manager/core/shelver_settings.h"
#include "file_manager/main_window/recycle_bin_window.h"
#include "file_manager/main_window/shelver_picker.h"
#include "file_manager/main_window/shelver_window.h"

namespace vh::shelver {

namespace {

QPointer<frmProgramGroups> &besideMain() {
  static QPointer<frmProgramGroups> window;
  return window;
}

QPushButton *pictureButton(QWidget *owner, QLayout *row, const char *name, const char *caption) {
  auto *b = new QPushButton(QString::fromLatin1(caption), owner);
  b->setObjectName(QString::fromLatin1(name));
  b->setToolTip(QString::fromLatin1(caption).remove(QLatin1Char('&')));
  b->setAutoDefault(false);
  row->addWidget(b);
  return b;
}

}  // namespace

ProgramGroupStart programGroupStart(const QString &program, const QString &file, bool withFile) {
  ProgramGroupStart start;
  start.program = program.trimmed();
  if (withFile && !file.trimmed().isEmpty()) start.arguments << file.trimmed();
  return start;
}

frmProgramGroups::frmProgramGroups(frmFileManager &main, QWidget *parent, bool fromEditor)
    : QDialog(parent ? parent : &main), main_(main) {
  setObjectName(QStringLiteral("frmProgramGroups"));
  setWindowTitle(QStringLiteral("Load programs"));
  auto *layout = new QVBoxLayout(this);
  menu = new QMenuBar(this);
  layout->setMenuBar(menu);
  auto *grid = new QGridLayout;
  grid->addWidget(new QLabel(QStringLiteral("Program"), this), 0, 0);
  prgText1 = new QLineEdit(this);
  prgText1->setObjectName(QStringLiteral("prgText1"));
  grid->addWidget(prgText1, 0, 1);
  cmdGetProg = new QPushButton(QStringLiteral("..."), this);
  cmdGetProg->setObjectName(QStringLiteral("cmdGetProg"));
  cmdGetProg->setToolTip(QStringLiteral("Select a program to use"));
  grid->addWidget(cmdGetProg, 0, 2);
  chkLoadCurrentFile = new QCheckBox(QStringLiteral("Load &following file with program ?"), this);
  chkLoadCurrentFile->setObjectName(QStringLiteral("chkLoadCurrentFile"));
  grid->addWidget(chkLoadCurrentFile, 1, 1);
  txtYourFileToLoad = new QLineEdit(this);
  txtYourFileToLoad->setObjectName(QStringLiteral("txtYourFileToLoad"));
  grid->addWidget(txtYourFileToLoad, 2, 1);
  cmdGetFile = new QPushButton(QStringLiteral("..."), this);
  cmdGetFile->setObjectName(QStringLiteral("cmdGetFile"));
  cmdGetFile->setToolTip(QStringLiteral("Select a file to load with your program"));
  grid->addWidget(cmdGetFile, 2, 2);
  grid->setColumnStretch(1, 1);
  layout->addLayout(grid);
  auto *okRow = new QHBoxLayout;
  cmdOk = pictureButton(this, okRow, "cmdOk", "&Load this program");
  okRow->addStretch(1);
  layout->addLayout(okRow);
  auto *tools = new QHBoxLayout;
  cmdDirLister = pictureButton(this, tools, "cmdDirLister", "Browse");
  cmdExplorer = pictureButton(this, tools, "cmdExplorer", "Explorer");
  cmdDiskProbe = pictureButton(this, tools, "cmdDiskProbe", "Disk probe");
  cmdClipboardViewer = pictureButton(this, tools, "cmdClipboardViewer", "Clipboard");
  cmdCalendar = pictureButton(this, tools, "cmdCalendar", "Calendar");
  cmdDesktop = pictureButton(this, tools, "cmdDesktop", "Desktop");
  cmdSystem = pictureButton(this, tools, "cmdSystem", "Folders");
  Button5 = pictureButton(this, tools, "Button5", "Office");
  cmdExit = pictureButton(this, tools, "cmdExit", "Exit");
  layout->addLayout(tools);
  auto *office = new QMenu(Button5);
  const char *officeEntries[] = {"Word", "Excel", "PowerPoint", "Publisher", "Access"};
  for (int i = 0; i < 5; ++i)
    office->addAction(QString::fromLatin1(officeEntries[i]), this, [this, i] { RunOfficeEntry(i + 1); });
  Button5->setMenu(office);

  const auto explore = [this] { ExploreFolder(main_.txtFullPath->text(), this); };
  const auto diskProbe = [] { RunDriveUtility(QString()); };
  const auto clipboard = [] { RunClipboardViewer(); };
  const auto calendar = [] {
    Host::current().setValue(QStringLiteral("DateTypeCaller"), 0);
    Host::current().showDateFormatChooser();
  };
  const auto desktop = [] { ToggleDesktop(); };
  menu->addAction(QStringLiteral("&Browse files"), this, &frmProgramGroups::cmdDirLister_Click);
  menu->addAction(QStringLiteral("&Explorer"), this, explore);
  menu->addAction(QStringLiteral("Disk &probe"), this, diskProbe);
  menu->addAction(QStringLiteral("Clip&board"), this, clipboard);
  menu->addAction(QStringLiteral("&Calendar"), this, calendar);
  menu->addAction(QStringLiteral("&Desktop"), this, desktop);
  menu->addAction(QStringLiteral("E&xit"), this, &QWidget::close);
  connect(cmdOk, &QPushButton::clicked, this, &frmProgramGroups::cmdOk_Click);
  connect(cmdGetProg, &QPushButton::clicked, this, &frmProgramGroups::cmdGetProg_Click);
  connect(cmdGetFile, &QPushButton::clicked, this, &frmProgramGroups::cmdGetFile_Click);
  connect(cmdDirLister, &QPushButton::clicked, this, &frmProgramGroups::cmdDirLister_Click);
  connect(cmdExplorer, &QPushButton::clicked, this, explore);
  connect(cmdDiskProbe, &QPushButton::clicked, this, diskProbe);
  connect(cmdClipboardViewer, &QPushButton::clicked, this, clipboard);
  connect(cmdCalendar, &QPushButton::clicked, this, calendar);
  connect(cmdDesktop, &QPushButton::clicked, this, desktop);
  connect(cmdSystem, &QPushButton::clicked, this, [this] { frmUserFolders::showModal(main_, this); });
  connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);

  ApplyWindowStyle(this);
  ApplyUserFontToControls(this, 0);
  ShelverSettings &s = main_.settings;
  QFont small(s.text(line::ListBoxFontName));
  if (s.number(line::ListBoxFontSize) > 0) small.setPointSize(int(s.number(line::ListBoxFontSize)));
  small.setBold(false);
  if (!s.text(line::ListBoxFontName).isEmpty()) {
    prgText1->setFont(small);
    txtYourFileToLoad->setFont(small);
  }
  prgText1->setText(s.text(line::YourProgram));
  txtYourFileToLoad->setText(s.text(line::YourFileToLoad));
  if (fromEditor)
    chkLoadCurrentFile->hide();
  else
    chkLoadCurrentFile->setChecked(s.number(line::LoadFileWithProgram) == 1);
  // Each box keeps its setting at every change.
  connect(prgText1, &QLineEdit::textChanged, this, [this](const QString &t) { main_.settings.set(line::YourProgram, t); });
  connect(txtYourFileToLoad, &QLineEdit::textChanged, this,
          [this](const QString &t) { main_.settings.set(line::YourFileToLoad, t); });
  connect(chkLoadCurrentFile, &QCheckBox::toggled, this,
          [this](bool on) { main_.settings.set(line::LoadFileWithProgram, on ? 1 : 0); });
  resize(std::max(sizeHint().width(), 640), sizeHint().height());
}

frmProgramGroups *frmProgramGroups::openBeside() { return besideMain().data(); }

void frmProgramGroups::showFrom(frmFileManager &main, QWidget *caller, bool fromEditor) {
  if (caller && caller != &main) {
    frmProgramGroups w(main, caller, fromEditor);
    runModal(w);
    return;
  }
  QPointer<frmProgramGroups> &open = besideMain();
  if (!open) {
    open = new frmProgramGroups(main);
    open->setAttribute(Qt::WA_DeleteOnClose);
  }
  open->show();
  open->raise();
  open->activateWindow();
}

void frmProgramGroups::cmdOk_Click() {
  if (txtYourFileToLoad->text().isEmpty()) {
    main_.settings.set(line::LoadFileWithProgram, 0);
    chkLoadCurrentFile->setChecked(false);
  }
  const ProgramGroupStart start =
      programGroupStart(prgText1->text(), txtYourFileToLoad->text(), chkLoadCurrentFile->isChecked());
  if (start.program.isEmpty()) return;
  QApplication::processEvents();
  // The program as the suite finds one a setting names: a Windows path
  // through the drive table, a bare name on PATH, never a path looked for
  // in whatever folder is current; one that is nowhere is named in the
  // cannot-locate box.  A file kept in Windows form is the file the drive
  // table gives.
  const QString program = userProgramPath(start.program);
  if (program.isEmpty()) {
    ShowCannotLocate(start.program);
    return;
  }
  QStringList arguments;
  for (const QString &file : start.arguments) arguments << nativeFormPath(file);
  startProgramOrTell(ProgramStart{program, arguments, QString()});
}

void frmProgramGroups::cmdGetProg_Click() {
  const QString chosen = pickShelverFile(main_, QStringLiteral("Select a program to use"), QStringLiteral("*.*"),
                                         main_.txtFullPath->text(), false);
  if (chosen.isEmpty()) return;
  prgText1->setText(chosen);
}

void frmProgramGroups::cmdGetFile_Click() {
  const QString chosen = pickShelverFile(main_, QStringLiteral("Select a file to load with your program"),
                                         QStringLiteral("*.*"), main_.txtFullPath->text(), false);
  if (chosen.isEmpty()) return;
  txtYourFileToLoad->setText(chosen);
  chkLoadCurrentFile->setChecked(true);
  main_.settings.set(line::LoadFileWithProgram, 1);
}

void frmProgramGroups::cmdDirLister_Click() {
  const QString here = QDir::currentPath();
  BrowseFilesFromTree(main_, 1, main_.txtFullPath->text());
  Host::current().setValue(QStringLiteral("DialogCaller"), 0);
  QDir::setCurrent(here);
}

void frmProgramGroups::RunOfficeEntry(int entry) {
  const char *programs[] = {"WINWORD.EXE", "EXCEL.EXE", "POWERPNT.EXE", "MSPUB.EXE", "MSACCESS.EXE"};
  if (entry < 1 || entry > 5) return;
  StartOfficeProgram(QString::fromLatin1(programs[entry - 1]), QString(), QString());
}

QStringList userAndSystemFolders() {
  const auto place = [](QStandardPaths::StandardLocation where) {
    const QString p = QStandardPaths::writableLocation(where);
    return p.endsWith(QLatin1Char('/')) && p.size() > 1 ? p.chopped(1) : p;
  };
  // The downloads folder is the user's own (XDG), not one beside the
  // documents.  The program-files folder is the one the suite is installed
  // in, as everywhere else in the suite.
  return {place(QStandardPaths::DocumentsLocation), place(QStandardPaths::DownloadLocation), QString(),
          place(QStandardPaths::DesktopLocation), QFileInfo(suiteRoot()).path(), QString(), QString(), QString()};
}

frmUserFolders::frmUserFolders(frmFileManager &main, QWidget *parent) : QDialog(parent ? parent : &main), main_(main) {
  setObjectName(QStringLiteral("frmUserFolders"));
  setWindowTitle(QStringLiteral("User and system folders; Diary utility"));
  auto *layout = new QVBoxLayout(this);
  menu = new QMenuBar(this);
  layout->setMenuBar(menu);
  Label1 = new QLabel(QStringLiteral("Choose a folder to show in the main window:"), this);
  layout->addWidget(Label1);
  lstUserFolders = new QListWidget(this);
  lstUserFolders->setObjectName(QStringLiteral("lstUserFolders"));
  const char *labels[] = {"Documents", "Downloads", "Favorites", "Desktop", "Program files", "Windows", "System",
                          "Recent items"};
  const QStringList folders = userAndSystemFolders();
  for (int i = 0; i < 8; ++i) {
    auto *item = new QListWidgetItem(folders[i], lstUserFolders);
    item->setToolTip(QString::fromLatin1(labels[i]));
  }
  layout->addWidget(lstUserFolders, 1);
  auto *row = new QHBoxLayout;
  cmdGotoFolder = pictureButton(this, row, "cmdGotoFolder", "&Goto folder");
  cmdFiles = pictureButton(this, row, "cmdFiles", "Files");
  cmdRecycleBin = pictureButton(this, row, "cmdRecycleBin", "Recycle Bin");
  cmdDiary = pictureButton(this, row, "cmdDiary", "Calendar");
  cmdTimer = pictureButton(this, row, "cmdTimer", "Time-Date");
  cmdDesktop = pictureButton(this, row, "cmdDesktop", "Desktop");
  cmdExit = pictureButton(this, row, "cmdExit", "Exit");
  layout->addLayout(row);
  const auto recycle = [this] { ShowRecycleBinWindow(main_.settings, this); };
  const auto calendar = [] { Host::current().showDateFormatChooser(); };
  const auto timer = [] { Host::current().showClock(); };
  menu->addAction(QStringLiteral("E&xit"), this, &QDialog::accept);
  menu->addAction(QStringLiteral("&Recycle Bin"), this, recycle);
  menu->addAction(QStringLiteral("&Calendar"), this, calendar);
  menu->addAction(QStringLiteral("&Time-Date"), this, timer);
  menu->addAction(QStringLiteral("&Files"), this, &frmUserFolders::BrowseFiles);
  menu->addAction(QStringLiteral("&Explorer"), this, &frmUserFolders::ExploreEntry);
  menu->addAction(QStringLiteral("&Goto folder"), this, &frmUserFolders::GotoFolder);
  connect(cmdGotoFolder, &QPushButton::clicked, this, &frmUserFolders::GotoFolder);
  connect(cmdFiles, &QPushButton::clicked, this, &frmUserFolders::BrowseFiles);
  connect(cmdRecycleBin, &QPushButton::clicked, this, recycle);
  connect(cmdDiary, &QPushButton::clicked, this, calendar);
  connect(cmdTimer, &QPushButton::clicked, this, timer);
  connect(cmdDesktop, &QPushButton::clicked, this, [] { ToggleDesktop(); });
  connect(cmdExit, &QPushButton::clicked, this, &QDialog::accept);
  connect(lstUserFolders, &QListWidget::itemDoubleClicked, this, &frmUserFolders::GotoFolder);
  lstUserFolders->installEventFilter(this);
  ApplyWindowStyle(this);
  lstUserFolders->setCurrentRow(0);
  resize(std::max(sizeHint().width(), 560), std::max(sizeHint().height(), 360));
}

void frmUserFolders::showModal(frmFileManager &main, QWidget *parent) {
  frmUserFolders w(main, parent);
  runModal(w);
}

bool frmUserFolders::eventFilter(QObject *watched, QEvent *event) {
  if (watched == lstUserFolders && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      GotoFolder();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

QString frmUserFolders::selectedEntry() const {
  const QListWidgetItem *item = lstUserFolders->currentItem();
  return item ? item->text() : QString();
}

void frmUserFolders::GotoFolder() {
  if (lstUserFolders->currentRow() == 7) {
    ExploreEntry();
    return;
  }
  QString entry = selectedEntry();
  if (entry.isEmpty() || !QFileInfo(entry).isDir()) return;
  main_.GoToFolder(entry);
  accept();
}

void frmUserFolders::ExploreEntry() {
  QApplication::processEvents();
  const QString entry = selectedEntry();
  // An entry the system does not give explores nothing.
  if (entry.isEmpty()) return;
  ExploreFolder(entry, this);
}

void frmUserFolders::BrowseFiles() {
  if (IsFormLoaded(QStringLiteral("frmGetFileFromTree"))) {
    QString noFolder;
    ShowWindowsFileDialog(QStringLiteral("*.*"), QStringLiteral("All files"), QString(), noFolder, 0);
    return;
  }
  pickShelverFile(main_, QStringLiteral("All files"), QStringLiteral("*.*"), QString(), false);
}

}  // namespace vh::shelver
