#include "common/file_dialogs/program_details_dialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "common/core/control_helpers.h"
#include "common/core/file_helpers.h"
#include "common/core/launcher.h"
#include "common/core/window_placement.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"

namespace vh {

namespace {

QLabel *whiteLabel(QWidget *parent, const char *name) {
  auto *label = objectNamed(new QLabel(parent), name);
  label->setAutoFillBackground(true);
  QPalette p = label->palette();
  p.setColor(QPalette::Window, Qt::white);
  label->setPalette(p);
  label->setMinimumWidth(twipsToPixels(6000));
  // A long path must not widen the dialog past the screen; the label shows
  // what fits and the whole path stays selectable.
  label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return label;
}

ProgramDetailsPicker &detailsPicker() {
  static ProgramDetailsPicker picker;
  return picker;
}

int lastPathSeparator(const QString &path) {
  return int(std::max(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/'))));
}

}  // namespace

void setProgramDetailsPicker(ProgramDetailsPicker picker) { detailsPicker() = std::move(picker); }

frmGetFullInfo::frmGetFullInfo(CustomProgramList &list, int row, Options options, QWidget *parent)
    : QDialog(parent), list_(list), row_(std::clamp(row, 0, kCustomProgramRows - 1)), options_(std::move(options)) {
  setObjectName(QStringLiteral("frmGetFullInfo"));
  setWindowTitle(QStringLiteral("Program and startup folder"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  lblFile = whiteLabel(this, "lblFile");
  lblFolder = whiteLabel(this, "lblFolder");
  auto button = [this](const char *name, const QString &caption, const QString &tip = QString()) {
    auto *b = objectNamed(new QPushButton(caption, this), name);
    b->setToolTip(tip);
    b->setAutoDefault(false);
    return b;
  };
  cmdChangeFile = button("cmdChangeFile", QStringLiteral("..."), QStringLiteral("Change program"));
  cmdTogglex86 = button("cmdTogglex86", QStringLiteral("Toggle \"(x86)\""));
  cmdGetDirectory = button("cmdGetDirectory", QStringLiteral("\u2193"), QStringLiteral("Copy program folder to startup folder"));
  cmdEmptyLine = button("cmdEmptyLine", QStringLiteral("\u2715"), QStringLiteral("Empty this line"));
  cmdChangeFolder = button("cmdChangeFolder", QStringLiteral("..."), QStringLiteral("Change folder"));
  cmdLoad = button("cmdLoad", QStringLiteral("&Load this program"));
  cmdOk = button("cmdOk", QStringLiteral("&Ok"));
  cmdCancel = button("cmdCancel", QStringLiteral("&Cancel"));
  cmdOk->setDefault(true);

  auto *grid = new QGridLayout(this);
  grid->addWidget(new QLabel(QStringLiteral("Current program"), this), 0, 0);
  grid->addWidget(lblFile, 0, 1, 1, 3);
  grid->addWidget(new QLabel(QStringLiteral("Change program"), this), 1, 1, Qt::AlignRight);
  grid->addWidget(cmdChangeFile, 1, 2);
  grid->addWidget(cmdTogglex86, 1, 3);
  grid->addWidget(new QLabel(QStringLiteral("Startup folder for this program"), this), 2, 0);
  grid->addWidget(lblFolder, 2, 1, 1, 3);
  grid->addWidget(cmdGetDirectory, 3, 0, Qt::AlignLeft);
  grid->addWidget(cmdEmptyLine, 3, 0, Qt::AlignRight);
  grid->addWidget(new QLabel(QStringLiteral("Change folder"), this), 3, 1, Qt::AlignRight);
  grid->addWidget(cmdChangeFolder, 3, 2);
  auto *buttons = new QHBoxLayout;
  buttons->addWidget(cmdLoad);
  buttons->addStretch();
  buttons->addWidget(cmdOk);
  buttons->addWidget(cmdCancel);
  grid->addLayout(buttons, 4, 0, 1, 4);

  const CustomProgramEntry &entry = list_.rows[size_t(row_)];
  lblFile->setText(entry.path);
  lblFolder->setText(entry.folder);
  resultPath = entry.path;
  resultFolder = entry.folder;
  accepted = 0;

  connect(cmdChangeFile, &QPushButton::clicked, this, &frmGetFullInfo::ChangeFile);
  connect(cmdTogglex86, &QPushButton::clicked, this, &frmGetFullInfo::Togglex86);
  connect(cmdGetDirectory, &QPushButton::clicked, this, &frmGetFullInfo::GetDirectory);
  connect(cmdEmptyLine, &QPushButton::clicked, this, &frmGetFullInfo::EmptyLine);
  connect(cmdChangeFolder, &QPushButton::clicked, this, &frmGetFullInfo::ChangeFolder);
  connect(cmdLoad, &QPushButton::clicked, this, &frmGetFullInfo::LoadProgram);
  connect(cmdOk, &QPushButton::clicked, this, [this] {
    accepted = 1;
    accept();
  });
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  ApplyUserFontToControls(this, 0);
  ApplyWindowStyle(this);
  resize(std::max(sizeHint().width(), twipsToPixels(9060)), sizeHint().height());
}

void frmGetFullInfo::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  if (placed_) return;
  placed_ = true;
  // In the middle of the screen, inside its work area, at the size it
  // shows with.
  CentreFormOnScreen(this, parentWidget());
  FitFormIntoWorkArea(parentWidget() ? parentWidget()->window() : this, this);
}

void frmGetFullInfo::ChangeFile() {
  const QString title = QStringLiteral("Select program no.: ") + QString::number(row_);
  std::optional<QString> chosen;
  if (detailsPicker()) {
    chosen = detailsPicker()(this, title, false);
  } else {
    FileDialogRequest r;
    r.kind = FileDialogRequest::Open;
    r.title = title;
    r.fileName = resultPath;
    r.filters = {QStringLiteral("Programs (*)")};
    r.executablesOnly = true;
    chosen = RunFileDialog(r);
  }
  // A name typed for a file that is not there would start nothing later.
  if (!chosen || chosen->isEmpty() || !QFileInfo(nativeListPath(*chosen)).isFile()) return;
  resultPath = *chosen;
  lblFile->setText(*chosen);
}

void frmGetFullInfo::Togglex86() {
  // The program shown is switched, also one just chosen with "Change
  // program"; only a path below a program-files folder has a twin in the
  // other one.
  resultPath = switchedX86Path(resultPath);
  lblFile->setText(resultPath);
  list_.rows[size_t(row_)].path = resultPath;
  // The folder shown stays the one handed back, also one changed before.
}

void frmGetFullInfo::EmptyLine() {
  resultFolder.clear();
  lblFolder->clear();
}

void frmGetFullInfo::GetDirectory() {
  const QString file = lblFile->text();
  const int cut = lastPathSeparator(file);
  const QString folder = cut < 0 ? QString() : file.left(cut);
  lblFolder->setText(folder);
  resultFolder = folder;
}

void frmGetFullInfo::ChangeFolder() {
  const int cut = lastPathSeparator(resultPath);
  const QString title = QStringLiteral("Select startup folder for: ") + (cut < 0 ? resultPath : resultPath.mid(cut + 1));
  const QString chosen = detailsPicker() ? detailsPicker()(this, title, true) : BrowseForFolderPath(title);
  if (chosen.isEmpty()) return;
  resultFolder = chosen;
  lblFolder->setText(chosen);
}

bool frmGetFullInfo::LoadProgram() {
  // As shown, blanks and all: a program name may end in one.
  return StartCustomProgram(lblFile->text(), lblFolder->text(), options_.cannotLocate);
}

}  // namespace vh
