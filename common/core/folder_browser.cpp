#include "common/core/folder_browser.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>

namespace vh {

namespace {
FolderBrowser::Runner &browserRunner() {
  static FolderBrowser::Runner r;
  return r;
}

// The dialog that asks its browser before it takes a typed name.
class BrowseDialog : public QFileDialog {
 public:
  using Check = std::function<bool()>;  // true: may close
  BrowseDialog(QWidget *parent, const QString &title, Check check) : QFileDialog(parent, title), check_(std::move(check)) {}
  void accept() override {
    if (check_ && !check_()) return;
    QFileDialog::accept();
  }

 private:
  Check check_;
};
}  // namespace

void FolderBrowser::setRunner(Runner runner) { browserRunner() = std::move(runner); }

FolderBrowser::FolderBrowser(QObject *parent) : QObject(parent) {}

bool FolderBrowser::insideRoot(const QString &path) const {
  if (RootDir.isEmpty()) return true;
  const QString root = QDir::cleanPath(QFileInfo(RootDir).absoluteFilePath());
  const QString p = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
  return p == root || p.startsWith(root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/'));
}

QString FolderBrowser::BrowseForFolder() {
  bool closedOnInvalid = false;
  BrowseDialog dialog(Owner, Title, [&] {
    const QString chosen = dialog_ ? dialog_->selectedFiles().value(0) : QString();
    if (QFileInfo(chosen).isDir() && insideRoot(chosen)) return true;
    if (!ValidateEditBox) return false;
    bool keepOpen = false;
    Q_EMIT ValidationFailed(QStringLiteral("Path invalid: ") + chosen, keepOpen);
    // Closed on a name that is no folder (or lies outside the root), the
    // dialog chose nothing: the name never comes back as the folder, and
    // the dialog's own "not found" box (outside the suite's message
    // service) never shows.
    if (!keepOpen && dialog_) {
      closedOnInvalid = true;
      dialog_->reject();
    }
    return false;
  });
  dialog.setFileMode(QFileDialog::Directory);
  dialog.setOption(QFileDialog::ShowDirsOnly, true);
  dialog.setOption(QFileDialog::DontUseNativeDialog, true);
  dialog.setOption(QFileDialog::ReadOnly, NoNewFolderButton);
  dialog.setLabelText(QFileDialog::FileName, EditBox ? QStringLiteral("Folder:") : QString());
  QString start = !InitialDir.isEmpty() && insideRoot(InitialDir) ? InitialDir : RootDir;
  if (start.isEmpty()) {
    // Neither a root nor a start folder: the browse begins at the desktop
    // (the home folder where there is none), never at whatever folder the
    // program's file windows left current.
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    start = QFileInfo(desktop).isDir() ? desktop : QDir::homePath();
  }
  dialog.setDirectory(start);
  // The choice stays inside the root.
  connect(&dialog, &QFileDialog::directoryEntered, &dialog, [this, &dialog](const QString &folder) {
    if (!insideRoot(folder)) dialog.setDirectory(RootDir);
  });
  connect(&dialog, &QFileDialog::currentChanged, &dialog, [this, &dialog](const QString &path) {
    bool allowOk = true;
    Q_EMIT SelectionChanged(QFileInfo(path).isDir() ? path : QString(), allowOk);
    if (auto *box = dialog.findChild<QDialogButtonBox *>())
      if (QPushButton *ok = box->button(QDialogButtonBox::Open)) ok->setEnabled(allowOk);
  });
  dialog_ = &dialog;
  Q_EMIT DialogInitialized();
  if (browserRunner())
    browserRunner()(dialog);
  else
    dialog.exec();
  dialog_ = nullptr;
  if (dialog.result() != QDialog::Accepted || closedOnInvalid) return QString();
  const QString chosen = QDir::cleanPath(dialog.selectedFiles().value(0));
  displayName_ = QFileInfo(chosen).fileName().isEmpty() ? chosen : QFileInfo(chosen).fileName();
  return chosen;
}

QString FolderBrowser::notShownError() { return QStringLiteral("Operation invalid unless dialog is displayed."); }

bool FolderBrowser::SetFolder(const QString &path) {
  if (!dialog_) {
    lastError_ = notShownError();
    return false;
  }
  if (insideRoot(path)) dialog_->setDirectory(path);
  return true;
}

bool FolderBrowser::SetStatus(const QString &text) {
  if (!dialog_) {
    lastError_ = notShownError();
    return false;
  }
  dialog_->setLabelText(QFileDialog::LookIn, text);
  return true;
}

QString FolderBrowser::SpecialFolderLocation(int csidl) {
  QStandardPaths::StandardLocation where;
  switch (csidl) {
    case 0x00: case 0x10: where = QStandardPaths::DesktopLocation; break;
    case 0x05: where = QStandardPaths::DocumentsLocation; break;
    case 0x0d: where = QStandardPaths::MusicLocation; break;
    case 0x0e: where = QStandardPaths::MoviesLocation; break;
    case 0x27: where = QStandardPaths::PicturesLocation; break;
    case 0x1a: where = QStandardPaths::AppDataLocation; break;
    case 0x1c: where = QStandardPaths::GenericDataLocation; break;
    case 0x28: where = QStandardPaths::HomeLocation; break;
    case 0x20: where = QStandardPaths::CacheLocation; break;
    default: return QString();
  }
  return QStandardPaths::writableLocation(where);
}

}  // namespace vh
