#include "common/file_dialogs/your_program_dialog.h"

#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/core/file_helpers.h"
#include "common/core/launcher.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"

namespace vh {

frmSetYourProg::frmSetYourProg(Options options, QWidget *parent) : QDialog(parent), options_(std::move(options)) {
  setObjectName(QStringLiteral("frmSetYourProg"));
  setWindowTitle(options_.caption);
  Label1 = objectNamed(new QLabel(QStringLiteral("Program to load"), this), "Label1");
  prgText1 = objectNamed(new QLineEdit(options_.storedPath, this), "prgText1");
  cmdOk = objectNamed(new QPushButton(QStringLiteral("&Ok"), this), "cmdOk");
  cmdCancel = objectNamed(new QPushButton(QStringLiteral("&Cancel"), this), "cmdCancel");
  cmdBrowse1 = objectNamed(new QPushButton(QStringLiteral("&Browse"), this), "cmdBrowse1");
  cmdOk->setDefault(true);
  auto *grid = new QGridLayout(this);
  grid->addWidget(Label1, 0, 0, 1, 3);
  grid->addWidget(prgText1, 1, 0, 1, 3);
  grid->addWidget(cmdOk, 2, 0);
  grid->addWidget(cmdCancel, 2, 1);
  grid->addWidget(cmdBrowse1, 2, 2);
  if (options_.showCurrentFolder) {
    auto *line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    grid->addWidget(line, 3, 0, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Current directory"), this), 4, 0);
    lblCurDir = objectNamed(new QLabel(QDir::toNativeSeparators(QDir::currentPath()), this), "lblCurDir");
    grid->addWidget(lblCurDir, 4, 1, 1, 2);
  }
  resize(560, sizeHint().height());
  connect(prgText1, &QLineEdit::textChanged, this, [this](const QString &text) {
    if (!text.isEmpty() && QFileInfo::exists(text)) keep(text);
  });
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(cmdBrowse1, &QPushButton::clicked, this, &frmSetYourProg::Browse);
  connect(cmdOk, &QPushButton::clicked, this, [this] {
    if (options_.accepted) options_.accepted(*this);
  });
}

void frmSetYourProg::keep(const QString &path) {
  options_.storedPath = path;
  if (options_.store) options_.store(path);
}

void frmSetYourProg::Browse() {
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

void frmSetYourProg::showModal(Options options, QWidget *parent) {
  frmSetYourProg window(std::move(options), parent);
  runModal(window);
}

bool StartStoredProgram(const QString &path, QWidget *parent, bool reportFailure) {
  if (!path.isEmpty() && QFileInfo(path).isFile()) {
    if (reportFailure) return startProgramOrTell(ProgramStart{path, {}, QString()});
    return startProgram(path);
  }
  msgBox(joinLines({QStringLiteral("Cannot find this program:"), QString(), path}), mb::OkOnly | mb::Exclamation,
         QString(), parent);
  return false;
}

}  // namespace vh
