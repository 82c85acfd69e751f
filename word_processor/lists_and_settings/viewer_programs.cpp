#include "word_processor/lists_and_settings/viewer_programs.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/window_placement.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "word_processor/file_choosers/scribe_picker.h"

namespace vh::scribe {

namespace {
QString programPick(QWidget *owner, const QString &title, const QString &start) {
  const QString kept = QDir::currentPath();
  QString chosen;
  if (!IsFormLoaded(QStringLiteral("frmGetFileFromTree"))) {
    chosen = PickFileFromTree(owner, title, QStringLiteral("*.*"), start, false);
  } else {
    QString folder;
    chosen = ShowWindowsFileDialog(QStringLiteral("*.*"), title, start, folder, 0).file;
  }
  QDir::setCurrent(kept);
  return chosen;
}
}  // namespace

frmSetCustomViewer::frmSetCustomViewer(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmSetCustomViewer"));
  setWindowTitle(QStringLiteral("Set custom viewer"));
  Host &h = Host::current();
  prgText1 = objectNamed(new QLineEdit(h.setting(QStringLiteral("CustomViewerPath")).toString(), this), "prgText1");
  chkUseCustomViewer = objectNamed(
      new QCheckBox(QStringLiteral("&Use above program to view files in the directory lister ?"), this), "chkUseCustomViewer");
  chkUseCustomViewer->setChecked(h.setting(QStringLiteral("UseCustomViewer"), 0).toInt() == 1);
  lblInternalViewer = objectNamed(new QLabel(QStringLiteral("( Otherwise internal viewer is used)"), this), "Label1");
  cmdBrowse = objectNamed(new QPushButton(QStringLiteral("&Browse"), this), "cmdBrowse");
  cmdClose = objectNamed(new QPushButton(QStringLiteral("&Close"), this), "cmdClose");
  auto *row = new QHBoxLayout;
  row->addWidget(prgText1, 1);
  row->addWidget(cmdBrowse);
  auto *buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdClose);
  auto *layout = new QVBoxLayout(this);
  layout->addLayout(row);
  layout->addWidget(chkUseCustomViewer);
  layout->addWidget(lblInternalViewer);
  layout->addLayout(buttons);
  connect(prgText1, &QLineEdit::textChanged, this, [](const QString &text) {
    // Kept by its whole path: a name typed relative to the current folder
    // would later be looked up along PATH and start some other program.
    if (!text.isEmpty() && QFileInfo(text).isFile())
      Host::current().setSetting(QStringLiteral("CustomViewerPath"), QFileInfo(text).absoluteFilePath());
  });
  connect(chkUseCustomViewer, &QCheckBox::clicked, this, [](bool on) {
    Host::current().setSetting(QStringLiteral("UseCustomViewer"), on ? 1 : 0);
  });
  connect(cmdBrowse, &QPushButton::clicked, this, &frmSetCustomViewer::Browse);
  connect(cmdClose, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
  ApplyUserFontToControls(this, 0);
  ApplyWindowStyle(this);
  resize(std::max(560, sizeHint().width()), sizeHint().height());
  CentreFormOnScreen(this, parent);
}

void frmSetCustomViewer::showModal(QWidget *parent) {
  frmSetCustomViewer w(parent);
  runModal(w);
}

void frmSetCustomViewer::Browse() {
  const QString chosen = programPick(this, QStringLiteral("Get custom viewer"), prgText1->text());
  if (chosen.isEmpty() || !QFileInfo(chosen).isFile()) return;
  prgText1->setText(chosen);
  Host::current().setSetting(QStringLiteral("CustomViewerPath"), chosen);
}

frmCustomLoad::frmCustomLoad(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmCustomLoad"));
  setWindowTitle(QStringLiteral("Custom load"));
  Host &h = Host::current();
  const QString file = h.value(QStringLiteral("CustomLoadFile")).toString();
  auto *programs = new QGroupBox(QStringLiteral("Custom programs"), this);
  auto *grid = new QGridLayout(programs);
  const int choice = h.setting(QStringLiteral("CustomLoad.Choice"), 1).toInt();
  for (int i = 0; i < 4; ++i) {
    const QString role = QStringLiteral("CustomLoad.Program%1").arg(i + 1);
    Option[i] = objectNamed(new QRadioButton(QStringLiteral("&%1").arg(i + 1), programs), QStringLiteral("Option%1").arg(i + 1).toLatin1().constData());
    prgText[i] = objectNamed(new QLineEdit(h.setting(role).toString(), programs), QStringLiteral("prgText%1").arg(i + 1).toLatin1().constData());
    imgSet[i] = objectNamed(new QPushButton(QStringLiteral("..."), programs), QStringLiteral("imgSet_%1").arg(i + 1).toLatin1().constData());
    imgSet[i]->setToolTip(QStringLiteral("Choose program %1").arg(i + 1));
    grid->addWidget(Option[i], i, 0);
    grid->addWidget(prgText[i], i, 1);
    grid->addWidget(imgSet[i], i, 2);
    connect(imgSet[i], &QPushButton::clicked, this, [this, i] { Browse(i); });
  }
  grid->setColumnStretch(1, 1);
  // A stored choice outside 1 to 4 ticks none.
  if (choice >= 1 && choice <= 4) Option[choice - 1]->setChecked(true);
  auto *fileLabel = new QLabel(QStringLiteral("File to load with a custom program"), this);
  lblFile = objectNamed(new QLabel(QFileInfo(file).fileName(), this), "lblCurrentFile");
  auto *folderLabel = new QLabel(QStringLiteral("Current directory"), this);
  // The open dialog's folder, which holds the file, whatever folder is
  // the program's current one.
  lblFolder = objectNamed(
      new QLabel(QDir::toNativeSeparators(file.isEmpty() ? QDir::currentPath() : QFileInfo(file).absolutePath()), this),
      "lblCurDir");
  cmdLoad = objectNamed(new QPushButton(QStringLiteral("&Load"), this), "cmdOK");
  cmdClose = objectNamed(new QPushButton(QStringLiteral("&Close"), this), "cmdClose");
  auto *buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdLoad);
  buttons->addWidget(cmdClose);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(fileLabel);
  layout->addWidget(lblFile);
  layout->addWidget(folderLabel);
  layout->addWidget(lblFolder);
  layout->addWidget(programs);
  layout->addLayout(buttons);
  connect(cmdLoad, &QPushButton::clicked, this, &frmCustomLoad::Load);
  connect(cmdClose, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
  ApplyUserFontToControls(this, 0);
  ApplyWindowStyle(this);
  resize(std::max(600, sizeHint().width()), sizeHint().height());
  CentreFormOnScreen(this, parent);
}

void frmCustomLoad::showModal(QWidget *parent) {
  frmCustomLoad w(parent);
  runModal(w);
}

void frmCustomLoad::Browse(int index) {
  const QString role = QStringLiteral("CustomLoad.Program%1").arg(index + 1);
  const QString chosen = programPick(this, QStringLiteral("Get your program"), Host::current().setting(role).toString());
  if (chosen.isEmpty() || !QFileInfo(chosen).isFile()) return;
  prgText[index]->setText(chosen);
  Host::current().setSetting(role, chosen);
}

void frmCustomLoad::Load() {
  int chosen = -1;
  for (int i = 0; i < 4; ++i)
    if (Option[i]->isChecked()) chosen = i;
  Host &h = Host::current();
  if (chosen >= 0) h.setSetting(QStringLiteral("CustomLoad.Choice"), chosen + 1);
  // The stored path: a path typed into a box and never picked is not used.
  const QString program =
      chosen < 0 ? QString() : h.setting(QStringLiteral("CustomLoad.Program%1").arg(chosen + 1)).toString();
  const QString file = h.value(QStringLiteral("CustomLoadFile")).toString();
  // A bare name is the program on PATH, never a file of the current folder.
  const QString found = userProgramPath(program);
  if (found.isEmpty()) {
    msgBox(QStringLiteral("Cannot locate this program : \r\n") + program + QLatin1Char('\t'), mb::OkOnly | mb::Critical);
  } else {
    // The file is one argument of its own: no blank or quote in its name
    // changes what runs.
    startProgramOrTell(ProgramStart{found, file.isEmpty() ? QStringList() : QStringList{file}, QString()});
  }
  done(QDialog::Accepted);
}

}  // namespace vh::scribe
