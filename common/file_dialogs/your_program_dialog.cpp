#include "common/file_dialogs/your_program_dialog.h"

#include <QCheckBox>
#include <QDir>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/core/control_helpers.h"
#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/window_placement.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"

namespace vh {

frmSetYourProg::frmSetYourProg(Options options, QWidget *parent) : QDialog(parent), options_(std::move(options)) {
  setObjectName(QStringLiteral("frmSetYourProg"));
  setWindowTitle(options_.caption);
  // A fixed dialog border: no minimise or maximise button, no resizing.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  Label1 = objectNamed(new QLabel(options_.label, this), "Label1");
  prgText1 = objectNamed(new QLineEdit(options_.storedPath, this), "prgText1");
  if (!options_.pathFontName.isEmpty()) {
    QFont font(options_.pathFontName);
    if (options_.pathFontSize > 0) font.setPointSizeF(options_.pathFontSize);
    font.setBold(false);
    prgText1->setFont(font);
  }
  cmdOk = objectNamed(new QPushButton(QStringLiteral("&Ok"), this), "cmdOk");
  cmdCancel = objectNamed(new QPushButton(QStringLiteral("&Cancel"), this), "cmdCancel");
  cmdBrowse1 = objectNamed(new QPushButton(QStringLiteral("&Browse"), this), "cmdBrowse1");
  cmdOk->setDefault(true);
  auto *grid = new QGridLayout(this);
  grid->addWidget(Label1, 0, 0, 1, 3);
  grid->addWidget(prgText1, 1, 0, 1, 3);
  if (options_.load) {
    cmdLoad = objectNamed(new QPushButton(QStringLiteral("&Load"), this), "cmdLoad");
    cmdCancel->hide();
    grid->addWidget(cmdLoad, 2, 0);
    grid->addWidget(cmdBrowse1, 2, 1);
    grid->addWidget(cmdOk, 2, 2);
    connect(cmdLoad, &QPushButton::clicked, this, [this] { options_.load(*this); });
  } else {
    grid->addWidget(cmdOk, 2, 0);
    grid->addWidget(cmdCancel, 2, 1);
    grid->addWidget(cmdBrowse1, 2, 2);
  }
  if (options_.storeFile) {
    auto *line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    const bool given = options_.fileGivenByCaller;
    if (!given) cmdBrowse2 = objectNamed(new QPushButton(QStringLiteral("&Get file"), this), "cmdBrowse2");
    chkLoadCurrentFile = objectNamed(
        new QCheckBox(given ? QStringLiteral("&Load current file with program ?") : QStringLiteral("&Load this file with program ?"),
                      this),
        "chkLoadCurrentFile");
    chkLoadCurrentFile->setChecked(options_.loadFile);
    lblCurrentFile = objectNamed(new QLabel(options_.fileName, this), "lblCurrentFile");
    lblCurDir = objectNamed(new QLabel(options_.fileFolder, this), "lblCurDir");
    grid->addWidget(line, 3, 0, 1, 3);
    if (cmdBrowse2) grid->addWidget(cmdBrowse2, 4, 0);
    grid->addWidget(chkLoadCurrentFile, 4, given ? 0 : 1, 1, given ? 3 : 2);
    grid->addWidget(lblCurrentFile, 5, 0, 1, 3);
    grid->addWidget(new QLabel(given ? QStringLiteral("Current directory") : QStringLiteral("Directory with file"), this), 6,
                    0, 1, 3);
    grid->addWidget(lblCurDir, 7, 0, 1, 3);
    if (cmdBrowse2) connect(cmdBrowse2, &QPushButton::clicked, this, &frmSetYourProg::GetFile);
    connect(chkLoadCurrentFile, &QCheckBox::toggled, this, [this](bool on) {
      options_.loadFile = on;
      if (options_.storeLoadFile) options_.storeLoadFile(on);
    });
  }
  if (options_.currentFileState) {
    const int row = grid->rowCount();
    chkLoadCurrentFile =
        objectNamed(new QCheckBox(QStringLiteral("&Load current file with program ?"), this), "chkLoadCurrentFile");
    chkLoadCurrentFile->setTristate(true);
    const int state = *options_.currentFileState;
    chkLoadCurrentFile->setCheckState(state == 1 ? Qt::Checked : state == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
    lblCurrentFile = objectNamed(new QLabel(QDir::toNativeSeparators(options_.currentFile), this), "lblCurrentFile");
    grid->addWidget(chkLoadCurrentFile, row, 0, 1, 3);
    grid->addWidget(lblCurrentFile, row + 1, 0, 1, 3);
  }
  if (options_.showProgramExists) {
    const int row = grid->rowCount();
    grid->addWidget(new QLabel(QStringLiteral("Program on this computer: "), this), row, 0);
    lblYesNo = objectNamed(new QLabel(this), "lblYesNo");
    grid->addWidget(lblYesNo, row, 1, 1, 2);
    showProgramExists();
  }
  if (options_.showCurrentFolder) {
    const int row = grid->rowCount();
    auto *line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    grid->addWidget(line, row, 0, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Current directory"), this), row + 1, 0);
    lblCurDir = objectNamed(new QLabel(QDir::toNativeSeparators(QDir::currentPath()), this), "lblCurDir");
    grid->addWidget(lblCurDir, row + 1, 1, 1, 2);
  }
  if (options_.label.isEmpty()) Label1->hide();
  resize(560, sizeHint().height());
  if (options_.centredOnScreen) {
    ApplyUserFontToControls(this, 0);
    CentreFormOnScreen(this, parent);
  }
  if (options_.decorate) options_.decorate(*this);
  setFixedSize(size().expandedTo(sizeHint()));
  connect(prgText1, &QLineEdit::textChanged, this, [this](const QString &text) {
    if (options_.keepAsTyped) {
      keep(text);
      return;
    }
    // Only a file can be a program: a folder met on the way while typing
    // is not kept.
    // Only a path from the root is kept while typing: a bare name names no
    // file of the current folder (it is looked up along PATH when
    // started), and its every first letters would name other programs.
    if (QDir::isAbsolutePath(text) && QFileInfo(text).isFile()) keep(QFileInfo(text).absoluteFilePath());
  });
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(cmdBrowse1, &QPushButton::clicked, this, &frmSetYourProg::Browse);
  connect(cmdOk, &QPushButton::clicked, this, [this] {
    if (options_.load)
      accept();
    else if (options_.accepted)
      options_.accepted(*this);
  });
}

int frmSetYourProg::currentFileState() const {
  if (!chkLoadCurrentFile) return 0;
  switch (chkLoadCurrentFile->checkState()) {
    case Qt::Checked: return 1;
    case Qt::PartiallyChecked: return 2;
    default: return 0;
  }
}

void frmSetYourProg::keep(const QString &path) {
  options_.storedPath = path;
  if (options_.store) options_.store(path);
  showProgramExists();
}

void frmSetYourProg::showProgramExists() {
  if (!lblYesNo) return;
  const QString &path = options_.storedPath;
  lblYesNo->setText(!userProgramPath(path).isEmpty() ? QStringLiteral("YES") : QStringLiteral("NO"));
}

void frmSetYourProg::Browse() {
  if (options_.browse) {
    const std::optional<QString> chosen = options_.browse(options_.browseTitle);
    if (!chosen || chosen->isEmpty()) return;
    prgText1->setText(*chosen);
    keep(*chosen);
    return;
  }
  FileDialogRequest r;
  r.title = options_.browseTitle;
  if (options_.browseFromStored) r.fileName = options_.storedPath;
  r.filters = {QStringLiteral("Programs (*)"), QStringLiteral("All files (*)")};
  r.executablesOnly = true;
  const std::optional<QString> chosen = RunFileDialog(r);
  if (!chosen || chosen->isEmpty()) return;
  prgText1->setText(*chosen);
  keep(*chosen);
}

void frmSetYourProg::GetFile() {
  FileDialogRequest r;
  r.title = QStringLiteral("Get file to load with program");
  r.filters = {QStringLiteral("All files (*)")};
  const std::optional<QString> chosen = RunFileDialog(r);
  if (!chosen || chosen->isEmpty()) return;
  const QFileInfo file(*chosen);
  options_.fileName = file.fileName();
  options_.fileFolder = file.absolutePath() + QLatin1Char('/');
  lblCurrentFile->setText(options_.fileName);
  lblCurDir->setText(options_.fileFolder);
  options_.storeFile(options_.fileName, options_.fileFolder);
}

void frmSetYourProg::showModal(Options options, QWidget *parent) {
  frmSetYourProg window(std::move(options), parent);
  runModal(window);
}

bool StartStoredProgram(const QString &path, QWidget *parent, bool reportFailure) {
  // Found as every start of the suite finds it: a bare name along PATH,
  // never in the current folder, and started by the whole path found.
  if (const QString program = userProgramPath(path); !program.isEmpty()) {
    if (reportFailure) return startProgramOrTell(ProgramStart{program, {}, QString()});
    return startProgram(program);
  }
  msgBox(joinLines({QStringLiteral("Cannot find this program:"), QString(), path}), mb::OkOnly | mb::Exclamation,
         QString(), parent);
  return false;
}

QString keptFilePath(const QString &fileFolder, const QString &fileName) {
  // A folder kept in Windows form ends in its own separator.
  if (fileFolder.isEmpty() || fileFolder.endsWith(QLatin1Char('/')) ||
      (hasWindowsDriveForm(fileFolder) && fileFolder.endsWith(QLatin1Char('\\'))))
    return fileFolder + fileName;
  return fileFolder + QLatin1Char('/') + fileName;
}

void StartStoredProgramWithFile(const QString &path, const QString &fileFolder, const QString &fileName,
                                bool loadFile, QWidget *parent) {
  const QString program = userProgramPath(path);
  if (program.isEmpty()) {
    StartStoredProgram(path, parent);
    return;
  }
  // The file is one argument, whatever blanks or quotes its name holds; a
  // blank at an end is trimmed only where the name as given is no file.
  // A file kept in Windows form (a settings file brought from Windows) is
  // the file of its drive here, as the program is.
  QString file = keptFilePath(fileFolder, fileName);
  if (hasWindowsDriveForm(file)) file = nativeFormPath(file);
  if (!QFileInfo(file).isFile()) file = file.trimmed();
  if (loadFile && file.size() > 1 && QFileInfo(file).isFile())
    startProgram(program, {QFileInfo(file).absoluteFilePath()});
  else
    startProgram(program);
}

void SetYourProgramForFile(const QString &path, QWidget *parent, const QString &missingProgramText) {
  Host &h = Host::current();
  const QString file = QDir::fromNativeSeparators(path);
  const qsizetype slash = file.lastIndexOf(QLatin1Char('/'));
  frmSetYourProg::Options o;
  o.storedPath = h.setting(QStringLiteral("YourProgram.Path")).toString();
  o.store = [](const QString &p) { Host::current().setSetting(QStringLiteral("YourProgram.Path"), p); };
  o.fileName = file.mid(slash + 1);
  o.fileFolder = slash < 0 ? QString() : file.left(slash + 1);
  o.loadFile = h.setting(QStringLiteral("YourProgram.LoadFile"), 0).toInt() == 1;
  // The file lives for this showing only; it is the caller's, not chosen here.
  o.storeFile = [](const QString &, const QString &) {};
  o.fileGivenByCaller = true;
  // The path line in the program's font for name boxes, where it keeps one.
  o.pathFontName = h.setting(QStringLiteral("NameBox.FontName")).toString();
  o.pathFontSize = h.setting(QStringLiteral("NameBox.FontSize"), 0).toDouble();
  o.storeLoadFile = [](bool on) { Host::current().setSetting(QStringLiteral("YourProgram.LoadFile"), on ? 1 : 0); };
  o.browseTitle = QStringLiteral("Set your program");
  o.accepted = [missingProgramText](frmSetYourProg &dialog) {
    // The program is the one the box names now: a path typed over the
    // stored one and never found must not start the program stored before.
    const QString program = dialog.prgText1->text();
    Host::current().setSetting(QStringLiteral("YourProgram.Path"), program);
    const QString found = userProgramPath(program);
    if (found.isEmpty()) {
      msgBox(joinLines({missingProgramText.isEmpty() ? QStringLiteral("Cannot find this program:") : missingProgramText,
                        QString(), program}),
             mb::OkOnly | mb::Exclamation, QString(), &dialog);
      return;
    }
    StartStoredProgramWithFile(found, dialog.lblCurDir->text(),
                               dialog.lblCurrentFile->text(), dialog.chkLoadCurrentFile->isChecked(), &dialog);
  };
  frmSetYourProg::showModal(o, parent);
}

QString toggleX86(const QString &path) {
  const QString x86 = QStringLiteral(" (x86)");
  if (const qsizetype at = path.indexOf(x86); at >= 0) return path.left(at) + path.mid(at + x86.size());
  const qsizetype files = path.indexOf(QStringLiteral("Files"));
  if (files < 0) return path;
  return path.left(files + 5) + x86 + path.mid(files + 5);
}

frmLocationsOfProgs::frmLocationsOfProgs(Options options, QWidget *parent)
    : QDialog(parent), options_(std::move(options)) {
  setObjectName(QStringLiteral("frmLocationsOfProgs"));
  setWindowTitle(options_.caption);
  auto *layout = new QVBoxLayout(this);
  prgText1 = objectNamed(new QLineEdit(options_.storedPath, this), "prgText1");
  prgText1->setMinimumWidth(480);
  layout->addWidget(prgText1);
  auto *existsRow = new QHBoxLayout;
  Label1 = objectNamed(new QLabel(QStringLiteral("Files exists? "), this), "Label1");
  lblFileExsts = objectNamed(new QLabel(this), "lblFileExsts");
  existsRow->addWidget(Label1);
  existsRow->addWidget(lblFileExsts);
  existsRow->addStretch(1);
  layout->addLayout(existsRow);
  auto *buttons = new QHBoxLayout;
  auto button = [&](QPushButton *&b, const char *name, const QString &caption) {
    b = objectNamed(new QPushButton(caption, this), name);
    b->setAutoDefault(false);
    buttons->addWidget(b);
  };
  button(cmdBrowse1, "cmdBrowse1", QStringLiteral("&Browse"));
  button(cmdAccept, "cmdAccept", QStringLiteral("&Accept"));
  button(cmdClose, "cmdClose", QStringLiteral("&Cancel"));
  button(cmdLoadNow, "cmdLoadNow", QStringLiteral("&Load now"));
  button(cmdToggle86, "cmdToggle86", QStringLiteral("&Add/Remove \" (86)\""));
  layout->addLayout(buttons);
  connect(prgText1, &QLineEdit::textChanged, this, [this] { showExists(); });
  connect(cmdBrowse1, &QPushButton::clicked, this, [this] {
    if (!options_.browse) return;
    const std::optional<QString> chosen = options_.browse(windowTitle());
    if (chosen && QFileInfo(*chosen).isFile()) prgText1->setText(*chosen);
    showExists();
  });
  connect(cmdAccept, &QPushButton::clicked, this, [this] { Accept(); });
  connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
  connect(cmdLoadNow, &QPushButton::clicked, this, [this] { LoadNow(); });
  connect(cmdToggle86, &QPushButton::clicked, this, [this] { Toggle86(); });
  Host::current().DialogResult = 0;
  showExists();
  if (options_.windowStyle) ApplyWindowStyle(this);
}

bool frmLocationsOfProgs::showModal(Options options, QWidget *parent) {
  frmLocationsOfProgs w(std::move(options), parent);
  runModal(w);
  return w.accepted();
}

void frmLocationsOfProgs::showExists() {
  // As the launcher will find it: a path from no root names no file of
  // the current folder.
  exists_ = !userProgramPath(prgText1->text()).isEmpty();
  lblFileExsts->setText(exists_ ? QStringLiteral("YES") : QStringLiteral("NO"));
  lblFileExsts->setStyleSheet(exists_ ? QStringLiteral("color: black; font-weight: normal;")
                                      : QStringLiteral("color: red; font-weight: bold;"));
}

void frmLocationsOfProgs::Accept() {
  if (!exists_ && msgBox(QStringLiteral("Choose \"Accept\" although file does NOT exist?"),
                         mb::YesNo | mb::Question | mb::DefaultButton2, QString(), this) != mb::Yes)
    return;
  // Kept as typed: the starts find it as the check above did (a bare name
  // on the search path, a Windows form through the drive table, never in
  // the current folder), so what was found is what starts.
  if (options_.store) options_.store(prgText1->text());
  accepted_ = true;
  Host::current().DialogResult = 1;
  accept();
}

void frmLocationsOfProgs::Toggle86() {
  prgText1->setText(toggleX86(prgText1->text()));
  showExists();
}

void frmLocationsOfProgs::LoadNow() {
  // Programs here are known by being runnable, not by a ".exe" ending.
  const QString path = userProgramPath(prgText1->text());
  const QString named = nativeFormPath(prgText1->text().trimmed());
  // A folder named from the root is there, but no program.
  if (path.isEmpty() && !(QDir::isAbsolutePath(named) && QFileInfo::exists(named))) {
    msgBox(QStringLiteral("Program file does not exist."), mb::Exclamation, QString(), this);
    return;
  }
  const QFileInfo info(path);
  if (path.isEmpty() || !info.isExecutable()) {
    msgBox(QStringLiteral("Not a program file."), mb::Exclamation, QString(), this);
    return;
  }
  showExists();
  startProgramOrTell({path, {}, QString()});
}

}  // namespace vh
