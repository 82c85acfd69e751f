#include "common/file_dialogs/list_file_chooser.h"

#include <QDir>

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

QString chooseListFile(QWidget *owner, const QString &title, const QString &pattern, const QString &start, bool save) {
  if (listChooserSlot()) return listChooserSlot()(owner, title, pattern, start, save);
  return pickOneFile(owner, TreePickerOptions{}, title, pattern, start, save);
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
