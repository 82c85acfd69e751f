#include "common/file_dialogs/list_file_chooser.h"

#include <QDir>

#include <QFileInfo>

#include "common/core/control_helpers.h"
#include "common/core/file_helpers.h"
#include "common/core/tree_file_picker.h"

namespace vh {
namespace {

ListFileChooser &listChooserSlot() {
  static ListFileChooser chooser;
  return chooser;
}

}  // namespace

void setListFileChooser(ListFileChooser chooser) { listChooserSlot() = std::move(chooser); }

QString chooseListFile(QWidget *owner, const QString &title, const QString &pattern, const QString &start, bool save,
                       const QString &saveSuffix) {
  if (listChooserSlot()) return listChooserSlot()(owner, title, pattern, start, save);
  if (IsFormLoaded(QStringLiteral("frmGetFileFromTree"))) {
    // Asked from a window the picker opened: the system's dialog, not a
    // second picker over the first.
    FileDialogRequest r;
    r.kind = save ? FileDialogRequest::Save : FileDialogRequest::Open;
    r.title = title;
    r.fileName = start;
    r.initialFolder = QFileInfo(start).absolutePath();
    if (save) r.defaultSuffix = saveSuffix;
    for (const QString &p : pattern.split(QLatin1Char(';'), Qt::SkipEmptyParts))
      r.filters << p.trimmed() + QStringLiteral(" (") + p.trimmed() + QLatin1Char(')');
    return RunFileDialog(r).value_or(QString());
  }
  TreePickerOptions options;
  if (save && !saveSuffix.isEmpty())
    options.saveNameRule = [saveSuffix](const QString &path) {
      return QFileInfo(path).suffix().isEmpty() ? path + QLatin1Char('.') + saveSuffix : path;
    };
  return pickOneFile(owner, options, title, pattern, start, save);
}

std::optional<QString> askListFileName(bool save, const QString &title, const QString &proposed) {
  const QString kept = QDir::currentPath();
  FileDialogRequest r;
  r.kind = save ? FileDialogRequest::Save : FileDialogRequest::Open;
  r.title = title;
  r.fileName = proposed;
  r.filters = dialogFilters(save ? QStringLiteral("List files (*.lst)|*.lst")
                                 : QStringLiteral("List files (*.lst)|*.lst|All files (*.*)|*.*"));
  if (save) r.defaultSuffix = QStringLiteral("lst");
  const std::optional<QString> chosen = RunFileDialog(r);
  QDir::setCurrent(kept);
  if (!chosen || chosen->isEmpty()) return std::nullopt;
  return chosen;
}

}  // namespace vh
