#include "file_manager/lists/ask_load_window.h"

#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/window_placement.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "file_manager/core/shelver_settings.h"
#include "file_manager/lists/file_list.h"
#include "file_manager/lists/sets_of_files_window.h"
#include "file_manager/main_window/shelver_picker.h"
#include "file_manager/main_window/shelver_window.h"

namespace vh::shelver {

namespace {

QLabel *askLoadValueLabel(QWidget *parent, const char *name) {
  auto *label = objectNamed(new QLabel(parent), name);
  label->setFrameShape(QFrame::StyledPanel);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  // A long path is cut at the window's edge, never widens it past the screen.
  label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  label->setMinimumWidth(twipsToPixels(5000));
  return label;
}

}  // namespace

frmAskLoad::frmAskLoad(frmFileManager &main, const QString &file, QWidget *parent)
    : QDialog(parent), main_(main), file_(file) {
  setObjectName(QStringLiteral("frmAskLoad"));
  setWindowTitle(QStringLiteral("Load file with program"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  Host::current().DialogResult = 0;
  lblFile = askLoadValueLabel(this, "lblFile");
  lblFolder = askLoadValueLabel(this, "lblFolder");
  lblProgram = askLoadValueLabel(this, "lblProgram");
  auto button = [this](const char *name, const QString &caption) {
    auto *b = objectNamed(new QPushButton(caption, this), name);
    b->setAutoDefault(false);
    return b;
  };
  cmdChangeFile = button("cmdChangeFile", QStringLiteral("..."));
  cmdChangeFile->setToolTip(QStringLiteral("Change file"));
  cmdChangeProgram = button("cmdChangeProgram", QStringLiteral("..."));
  cmdChangeProgram->setToolTip(QStringLiteral("Change program"));
  cmdOk = button("cmdOk", QStringLiteral("&Ok"));
  cmdCancel = button("cmdCancel", QStringLiteral("&Cancel"));
  cmdOk->setDefault(true);
  auto *grid = new QGridLayout(this);
  grid->addWidget(new QLabel(QStringLiteral("File to load"), this), 0, 0);
  grid->addWidget(lblFile, 0, 1);
  grid->addWidget(new QLabel(QStringLiteral("Folder with file"), this), 1, 0);
  grid->addWidget(lblFolder, 1, 1);
  grid->addWidget(new QLabel(QStringLiteral("Program to use"), this), 2, 0);
  grid->addWidget(lblProgram, 2, 1);
  auto *changes = new QHBoxLayout;
  changes->addWidget(new QLabel(QStringLiteral("Change file"), this));
  changes->addWidget(cmdChangeFile);
  changes->addSpacing(twipsToPixels(400));
  changes->addWidget(new QLabel(QStringLiteral("Change program"), this));
  changes->addWidget(cmdChangeProgram);
  changes->addStretch();
  changes->addWidget(cmdOk);
  changes->addWidget(cmdCancel);
  grid->addLayout(changes, 3, 0, 1, 2);
  grid->setColumnStretch(1, 1);
  connect(cmdChangeFile, &QPushButton::clicked, this, &frmAskLoad::ChangeFile);
  connect(cmdChangeProgram, &QPushButton::clicked, this, &frmAskLoad::ChangeProgram);
  connect(cmdOk, &QPushButton::clicked, this, [this] {
    Host::current().DialogResult = 1;
    accept();
  });
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  ApplyUserFontToControls(this, 0);
  ApplyWindowStyle(this);
  fillLabels();
  resize(std::max(sizeHint().width(), twipsToPixels(8000)), sizeHint().height());
}

QString frmAskLoad::program() const { return main_.settings.text(ask_load_line::Program); }

void frmAskLoad::fillLabels() {
  const qsizetype cut = lastPathSeparator(file_);
  lblFile->setText(file_.mid(cut + 1));
  lblFolder->setText(QDir::toNativeSeparators(cut < 0 ? QString() : file_.left(cut)));
  lblProgram->setText(QDir::toNativeSeparators(program()));
}

void frmAskLoad::ChangeFile() {
  const QString chosen = pickShelverFile(main_, QStringLiteral("All files (*.*)"), QStringLiteral("*.*"), file_, false);
  if (chosen.isEmpty()) return;
  file_ = chosen;
  fillLabels();
}

void frmAskLoad::ChangeProgram() {
  // Programs here have no ending of their own: every file is offered.
  const QString chosen = pickShelverFile(main_, QStringLiteral("Program files (*.exe)"), QStringLiteral("*.*"), program(), false);
  if (chosen.isEmpty()) return;
  main_.settings.set(ask_load_line::Program, chosen);
  fillLabels();
}

void frmAskLoad::askAndLoad(frmFileManager &main, const QString &file, QWidget *parent) {
  frmAskLoad w(main, file, parent);
  CentreFormOnMain(&w, 0);
  runModal(w);
  if (Host::current().DialogResult != 1) return;
  OpenFileOfSet(w.file(), w.program());
}

}  // namespace vh::shelver
