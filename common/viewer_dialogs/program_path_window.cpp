#include "common/viewer_dialogs/program_path_window.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/core/file_helpers.h"
#include "common/core/launcher.h"

namespace vh {

ProgramPathKind browserPathKind(std::function<void(const QString &)> reportMissing) {
  return {QStringLiteral("Set your browser"), QStringLiteral("Get custom browser"), QStringLiteral("&Cancel"),
          std::move(reportMissing), false, QString()};
}

ProgramPathKind ownProgramPathKind(std::function<void(const QString &)> reportMissing) {
  return {QStringLiteral("Set your program"), QStringLiteral("Specify your program"), QStringLiteral("&Close"),
          std::move(reportMissing), false, QString()};
}

frmProgramPath::frmProgramPath(ProgramPathKind kind, QString &path, QWidget *parent)
    : QDialog(parent), kind_(std::move(kind)), path_(path) {
  setObjectName(QStringLiteral("frmProgramPath"));
  setWindowTitle(kind_.caption);
  auto *outer = new QVBoxLayout(this);
  auto *frame = new QGroupBox(this);
  auto *inner = new QVBoxLayout(frame);
  prgText1 = new QLineEdit(path_, frame);
  prgText1->setReadOnly(true);
  inner->addWidget(prgText1);
  auto *presence = new QHBoxLayout;
  presence->addWidget(new QLabel(QStringLiteral("File available:"), frame));
  lblFilePresent = new QLabel(frame);
  presence->addWidget(lblFilePresent);
  presence->addStretch();
  inner->addLayout(presence);
  outer->addWidget(frame);
  if (kind_.fileBox) {
    auto *withFile = new QGroupBox(this);
    auto *fileLayout = new QVBoxLayout(withFile);
    chkLoadWithFile = new QCheckBox(QStringLiteral("Load program with this file:"), withFile);
    chkLoadWithFile->setObjectName(QStringLiteral("chkLoadWithFile"));
    Text1 = new QLineEdit(kind_.file, withFile);
    Text1->setObjectName(QStringLiteral("Text1"));
    chkLoadWithFile->setChecked(!kind_.file.isEmpty());
    fileLayout->addWidget(chkLoadWithFile);
    fileLayout->addWidget(Text1);
    outer->addWidget(withFile);
  }
  auto *buttons = new QHBoxLayout;
  cmdBrowse = new QPushButton(QStringLiteral("&Browse"), this);
  cmdOk = new QPushButton(QStringLiteral("&Ok"), this);
  cmdCancel = new QPushButton(kind_.closeCaption, this);
  for (QPushButton *b : {cmdBrowse, cmdOk, cmdCancel}) buttons->addWidget(b);
  // Enter means "&Ok": without a default of its own the dialog would take
  // the first button, and Enter would open the file dialog instead.
  cmdOk->setDefault(true);
  outer->addLayout(buttons);
  connect(cmdBrowse, &QPushButton::clicked, this, &frmProgramPath::Browse);
  connect(cmdOk, &QPushButton::clicked, this, &frmProgramPath::RunProgram);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  ShowPresence();
  resize(520, sizeHint().height());
}

void frmProgramPath::showModal(ProgramPathKind kind, QString &path, QWidget *parent) {
  frmProgramPath w(std::move(kind), path, parent);
  runModal(w);
}

void frmProgramPath::ShowPresence() {
  prgText1->setText(path_);
  lblFilePresent->setText(!path_.isEmpty() && QFileInfo(path_).isFile() ? QStringLiteral("YES")
                                                                         : QStringLiteral("NO"));
}

void frmProgramPath::Browse() {
  const QString before = QDir::currentPath();
  FileDialogRequest r;
  r.title = kind_.browseTitle;
  r.fileName = path_;
  r.executablesOnly = true;
  r.filters = {QStringLiteral("Programs (*)")};
  // A path that would break the settings file is refused there.
  const std::optional<QString> chosen = ChooseSettingsPath(r);
  QDir::setCurrent(before);
  if (!chosen || chosen->isEmpty()) return;
  path_ = *chosen;
  ShowPresence();
}

void frmProgramPath::RunProgram() {
  const QString file = chkLoadWithFile && chkLoadWithFile->isChecked() ? Text1->text().trimmed() : QString();
  if (!path_.isEmpty() && QFileInfo(path_).isFile())
    // The file is an argument of its own, whatever its blanks or quotes.
    startProgram(path_, file.isEmpty() ? QStringList() : QStringList{file});
  else if (kind_.reportMissing)
    kind_.reportMissing(path_);
  accept();
}

}  // namespace vh
