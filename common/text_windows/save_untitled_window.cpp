#include "common/text_windows/save_untitled_window.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/file_dialogs/name_entry_windows.h"
#include "common/platform/system/message_box.h"

namespace vh {

QString bucketSeparator() { return QStringLiteral("+-").repeated(32) + QLatin1Char('+'); }

frmSaveUntitled::frmSaveUntitled(const QString &bucketFile, SaveUntitledHooks hooks, QWidget *parent)
    : QDialog(parent), hooks_(std::move(hooks)) {
  setObjectName(QStringLiteral("frmSaveUntitled"));
  setWindowTitle(QStringLiteral("Save untitled text"));
  auto *layout = new QVBoxLayout(this);
  lblHeading = new QLabel(QStringLiteral("--  Options for saving an untitled text to disk  --"), this);
  layout->addWidget(lblHeading);
  const char *captions[3] = {"Save text to bucket file", "Save text to custom file", "Do not save text to file"};
  for (int i = 0; i < 3; ++i) {
    optSaveText[i] = new QRadioButton(QString::fromLatin1(captions[i]), this);
    optSaveText[i]->setObjectName(QStringLiteral("optSaveText_%1").arg(i));
    layout->addWidget(optSaveText[i]);
    connect(optSaveText[i], &QRadioButton::clicked, this, [this, i] { choice_ = i; });
  }
  auto *row = new QHBoxLayout;
  txtBucketFile = new QLineEdit(bucketFile, this);
  txtBucketFile->setObjectName(QStringLiteral("txtBucketFile"));
  txtBucketFile->setMinimumWidth(360);
  cmdGetBucketFile = new QPushButton(QStringLiteral("..."), this);
  cmdGetBucketFile->setObjectName(QStringLiteral("cmdGetBucketFile"));
  cmdGetBucketFile->setToolTip(QStringLiteral("Get a Bucket File"));
  row->addWidget(txtBucketFile, 1);
  row->addWidget(cmdGetBucketFile);
  layout->addLayout(row);
  auto *buttons = new QHBoxLayout;
  cmdViewBucketFile = new QPushButton(QStringLiteral("Vie&w bucket file"), this);
  cmdBucketFileFolder = new QPushButton(QStringLiteral("&Bucket file folder"), this);
  cmdSave = new QPushButton(QStringLiteral("Sa&ve"), this);
  cmdExit = new QPushButton(QStringLiteral("E&xit"), this);
  for (QPushButton *b : {cmdViewBucketFile, cmdBucketFileFolder, cmdSave, cmdExit}) {
    b->setAutoDefault(false);
    buttons->addWidget(b);
  }
  cmdViewBucketFile->setObjectName(QStringLiteral("cmdViewBucketFile"));
  cmdBucketFileFolder->setObjectName(QStringLiteral("cmdBucketFileFolder"));
  cmdSave->setObjectName(QStringLiteral("cmdSave"));
  cmdExit->setObjectName(QStringLiteral("cmdExit"));
  layout->addLayout(buttons);
  connect(cmdGetBucketFile, &QPushButton::clicked, this, &frmSaveUntitled::GetBucketFile);
  connect(cmdViewBucketFile, &QPushButton::clicked, this, &frmSaveUntitled::ViewBucketFile);
  connect(cmdBucketFileFolder, &QPushButton::clicked, this, &frmSaveUntitled::BucketFileFolder);
  connect(cmdSave, &QPushButton::clicked, this, [this] { accept(); });
  connect(cmdExit, &QPushButton::clicked, this, [this] {
    choice_ = untitledsave::Exit;
    reject();
  });
  // The close box is an exit too.
  connect(this, &QDialog::rejected, this, [this] { choice_ = untitledsave::Exit; });
  ApplyUserFontToControls(this, 0);
  ApplyWindowStyle(this);
}

QString frmSaveUntitled::bucketFile() const { return txtBucketFile->text().trimmed(); }

int frmSaveUntitled::ask(QString &bucketFile, SaveUntitledHooks hooks, QWidget *parent) {
  frmSaveUntitled w(bucketFile, std::move(hooks), parent);
  runModal(w);
  bucketFile = w.bucketFile();
  return w.choice();
}

void frmSaveUntitled::GetBucketFile() {
  const QString kept = QDir::currentPath();
  QString chosen;
  if (hooks_.chooseFile) {
    chosen = hooks_.chooseFile(bucketFile());
  } else {
    QString folder;
    chosen = ShowWindowsFileDialog(QStringLiteral("*.rtf;*.doc;*.docx"), QStringLiteral("Get a Bucket File"),
                                   bucketFile(), folder, 0)
                 .file;
  }
  QDir::setCurrent(kept);
  if (!chosen.isEmpty() && QFileInfo::exists(chosen)) txtBucketFile->setText(chosen);
}

void frmSaveUntitled::ViewBucketFile() {
  QString path = bucketFile();
  if (path.isEmpty() || !QFileInfo::exists(path)) {
    path = createBucketFile(path, QStringLiteral("File does not exist:"), this);
    if (path.isEmpty()) return;
    txtBucketFile->setText(path);
  }
  if (hooks_.viewFile) hooks_.viewFile(path);
}

void frmSaveUntitled::BucketFileFolder() {
  const QString path = bucketFile();
  const QString folder = path.left(path.lastIndexOf(QLatin1Char('/')) + 1);
  if (hooks_.exploreFolder) hooks_.exploreFolder(folder);
  else ExploreFolder(folder, this);
}

QString createBucketFile(const QString &path, const QString &question, QWidget *parent) {
  if (msgBox(question + QStringLiteral("\r\n\r\n\"") + path +
                 QStringLiteral("\"\r\n\r\nSelect \"Yes\" to create it."),
             mb::YesNo) != mb::Yes)
    return QString();
  const QFileInfo info(path);
  QString folder = path.isEmpty() ? QDir::currentPath() : info.absolutePath();
  Host &h = Host::current();
  h.setValue(QStringLiteral("CreatedFileName"), path.isEmpty() ? QString() : info.fileName());
  frmCreateNewFile::showModal(folder, parent);
  const QString name = h.value(QStringLiteral("CreatedFileName")).toString();
  if (name.isEmpty()) return QString();
  const QString made = QDir(folder).filePath(name);
  msgBox(QStringLiteral("File created:\r\n\r\n\"") + made + QLatin1Char('"'), mb::OkOnly | mb::Information);
  return made;
}

}  // namespace vh
