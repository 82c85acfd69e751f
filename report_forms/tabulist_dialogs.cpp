#include "report_forms/tabulist_dialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/core/file_helpers.h"
#include "common/core/host.h"

#include "common/core/window_placement.h"
#include "common/format_dialogs/tree_help_window.h"
#include "common/platform/system/object_names.h"

namespace vh::tabulist {

namespace {

QPushButton *okButton(QDialog *dialog) {
  auto *ok = objectNamed(new QPushButton(QStringLiteral("&Ok"), dialog), "cmdOk");
  ok->setDefault(true);
  QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
  return ok;
}

void addOkRow(QVBoxLayout *layout, QPushButton *ok) {
  auto *row = new QHBoxLayout;
  row->addStretch(1);
  row->addWidget(ok);
  row->addStretch(1);
  layout->addLayout(row);
}

}  // namespace

frmAboutDlg::frmAboutDlg(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmAboutDlg"));
  // The program runs only on systems of the NT family's kind.
  setWindowTitle(QStringLiteral("Running under Windows NT/2000/XP"));
  auto *layout = new QVBoxLayout(this);
  for (const char *text : {"This program allows you to maintain report forms",
                           "which you can use to transfer information from", "databases to formatted text files"}) {
    auto *l = new QLabel(QLatin1String(text), this);
    l->setAlignment(Qt::AlignCenter);
    layout->addWidget(l);
    lblLines << l;
  }
  layout->addSpacing(12);
  auto *release = objectNamed(new QLabel(QStringLiteral("VH Tabulist, release of the Varnholt suite"), this),
                              "lblRelease");
  release->setAlignment(Qt::AlignCenter);
  layout->addWidget(release);
  lblLines << release;
  cmdOk = okButton(this);
  addOkRow(layout, cmdOk);
  CentreFormOnScreen(this, nullptr);
}

void frmAboutDlg::showModal(QWidget *parent) {
  frmAboutDlg w(parent);
  runModal(w);
}

QStringList reportFormInfoLines(const QString &path, const QDateTime &now) {
  QStringList lines = fileFactLines(path, now);
  if (path.contains(QStringLiteral("Untitled"), Qt::CaseInsensitive)) {
    lines[0] = QStringLiteral("Archived   (not yet saved!)");
    lines[1] = QStringLiteral("File size   0");
  }
  return QStringList{QDir::toNativeSeparators(path)} + lines;
}

frmFileInfo::frmFileInfo(const QStringList &lines, QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmFileInfo"));
  setWindowTitle(QStringLiteral("File information"));
  auto *layout = new QVBoxLayout(this);
  for (int i = 0; i < lines.size(); ++i) {
    auto *l = objectNamed(new QLabel(lines[i], this), QStringLiteral("lblInfo%1").arg(i).toLatin1().constData());
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(l);
    lblInfo << l;
  }
  cmdOk = okButton(this);
  addOkRow(layout, cmdOk);
  CentreFormOnScreen(this, nullptr);
}

void frmFileInfo::showModal(const QString &path, QWidget *parent) {
  frmFileInfo w(reportFormInfoLines(path, QDateTime::currentDateTime()), parent);
  runModal(w);
}

std::optional<ProgramStart> yourProgramStart(const QString &path, const QString &arguments) {
  if (path.isEmpty()) return std::nullopt;
  ProgramStart start;
  if (QFileInfo(path).isFile()) {
    start.program = path;
  } else {
    const qsizetype blank = path.indexOf(QLatin1Char(' '));
    if (blank < 0) return std::nullopt;
    start.program = path.left(blank);
    if (!QFileInfo(start.program).isFile()) return std::nullopt;
    start.arguments = QProcess::splitCommand(path.mid(blank + 1));
  }
  if (!arguments.isEmpty()) start.arguments += QProcess::splitCommand(arguments);
  return start;
}

frmSetYourProg::frmSetYourProg(QString &path, QString &arguments, QWidget *parent)
    : QDialog(parent), path_(path), arguments_(arguments) {
  setObjectName(QStringLiteral("frmSetYourProg"));
  setWindowTitle(QStringLiteral("Set your program"));
  auto *grid = new QGridLayout;
  prgText1 = objectNamed(new QLineEdit(path, this), "prgText1");
  cmdText1 = objectNamed(new QLineEdit(arguments, this), "cmdText1");
  grid->addWidget(new QLabel(QStringLiteral("Program to load"), this), 0, 0);
  grid->addWidget(prgText1, 1, 0);
  grid->addWidget(new QLabel(QStringLiteral("Command line arguments"), this), 2, 0);
  grid->addWidget(cmdText1, 3, 0);
  cmdLoad = objectNamed(new QPushButton(QStringLiteral("&Load"), this), "cmdLoad");
  cmdExit = objectNamed(new QPushButton(QStringLiteral("E&xit"), this), "cmdExit");
  cmdBrowse = objectNamed(new QPushButton(QStringLiteral("&Browse"), this), "cmdBrowse");
  auto *buttons = new QHBoxLayout;
  buttons->addStretch(1);
  for (QPushButton *b : {cmdLoad, cmdBrowse, cmdExit}) {
    b->setAutoDefault(false);
    buttons->addWidget(b);
  }
  auto *layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addLayout(buttons);
  connect(prgText1, &QLineEdit::textChanged, this, [this](const QString &text) { path_ = text; });
  connect(cmdText1, &QLineEdit::textChanged, this, [this](const QString &text) { arguments_ = text; });
  connect(cmdLoad, &QPushButton::clicked, this, &frmSetYourProg::Load);
  connect(cmdBrowse, &QPushButton::clicked, this, &frmSetYourProg::Browse);
  connect(cmdExit, &QPushButton::clicked, this, [this] {
    Host::current().DialogResult = 0;
    close();
  });
  resize(520, sizeHint().height());
  CentreFormOnScreen(this, parent);
}

void frmSetYourProg::showModal(QString &path, QString &arguments, QWidget *parent) {
  frmSetYourProg w(path, arguments, parent);
  runModal(w);
}

void frmSetYourProg::Browse() {
  FileDialogRequest ask;
  ask.title = QStringLiteral("Get your program");
  ask.filters = dialogFilters(QStringLiteral("Program files (*.exe)|*.exe|All files (*.*)|*.*"));
  if (QFileInfo(path_).isFile()) {
    ask.fileName = path_;
    ask.initialFolder = QFileInfo(path_).absolutePath();
  }
  const std::optional<QString> chosen = RunFileDialog(ask);
  if (!chosen || chosen->isEmpty()) return;
  prgText1->setText(*chosen);
}

void frmSetYourProg::Load() {
  const std::optional<ProgramStart> start = yourProgramStart(path_, arguments_);
  if (!start) {
    ShowCannotLocate(path_);
    return;
  }
  startProgramOrTell(*start);
}

}  // namespace vh::tabulist
