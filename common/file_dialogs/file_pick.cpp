#include "common/file_dialogs/file_pick.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QWidget>
#include <algorithm>

#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/file_dialogs/file_dialog.h"

namespace vh {

namespace {

TextWindowPicker &textWindowPicker() {
  static TextWindowPicker p;
  return p;
}

}  // namespace

bool suiteFileDialogOpen() {
  const QWidgetList windows = QApplication::topLevelWidgets();
  return std::any_of(windows.begin(), windows.end(),
                     [](QWidget *w) { return qobject_cast<frmMyGetFile *>(w) && w->isVisible(); });
}

namespace {

// The suite's file dialog through its contract, or the system's dialog when
// the suite's is already open (it cannot be shown twice).
std::optional<QString> defaultPick(const TextWindowPick &pick) {
  Host &host = Host::current();
  if (pick.commonDialog) {
    FileDialogRequest request;
    request.kind = pick.save ? FileDialogRequest::Save : FileDialogRequest::Open;
    request.title = pick.title;
    request.fileName = pick.proposed;
    request.initialFolder = pick.startFolder;
    request.filters = dialogFilters(pick.pattern);
    return RunFileDialog(request);
  }
  if (suiteFileDialogOpen()) {
    QString folder = pick.startFolder;
    const CommonDialogResult r = ShowWindowsFileDialog(pick.pattern, pick.title, pick.proposed, folder, pick.save ? 1 : 0);
    if (r.success == 0 || r.file.isEmpty()) return std::nullopt;
    return r.file;
  }
  host.FileDialogMode = fdmode::Ordinary;
  host.FileDialogSaveMode = pick.save ? fdsave::Save : fdsave::Load;
  host.FileDialogPattern = pick.pattern;
  host.setValue(QStringLiteral("FileDialogSaveName"), pick.proposed);
  host.TargetFolder = QFileInfo(pick.proposed).isAbsolute() ? QFileInfo(pick.proposed).absolutePath() : QString();
  host.setValue(QStringLiteral("FileDialogStartFolder"), pick.startFolder);
  host.DialogResult = 0;
  // The window's own title names the listing, not the title of whatever
  // the program asked for last.
  const QVariant keptTitle = host.value(QStringLiteral("ChooserTitle"));
  host.setValue(QStringLiteral("ChooserTitle"), pick.title);
  {
    frmMyGetFile dialog(host.mainWindow());
    frmMyGetFile::showModal(dialog);
  }
  host.setValue(QStringLiteral("ChooserTitle"), keptTitle);
  host.FileDialogMode = fdmode::Ordinary;
  host.FileDialogSaveMode = fdsave::Load;
  if (host.DialogResult != 1) return std::nullopt;
  if (pick.save) return host.ChosenFile.isEmpty() ? std::nullopt : std::optional<QString>(host.ChosenFile);
  if (!host.ChosenFiles.isEmpty()) return QDir(host.ChosenFolder).filePath(host.ChosenFiles.first());
  return host.ChosenFile.isEmpty() ? std::nullopt : std::optional<QString>(host.ChosenFile);
}

}  // namespace

void setTextWindowPicker(TextWindowPicker p) { textWindowPicker() = std::move(p); }

std::optional<QString> pickTextWindowFile(const TextWindowPick &pick) { return pickTextWindowFile(pick, {}); }

std::optional<QString> pickTextWindowFile(const TextWindowPick &pick, const TextWindowPicker &own) {
  const QString before = QDir::currentPath();
  std::optional<QString> chosen = textWindowPicker() ? textWindowPicker()(pick) : own ? own(pick) : defaultPick(pick);
  QDir::setCurrent(before);
  if (chosen && chosen->isEmpty()) chosen.reset();
  return chosen;
}


}  // namespace vh
