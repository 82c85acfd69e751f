#include "text_tool/frame/file_question.h"

#include <QApplication>
#include <QDir>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/tree_file_picker.h"
#include "common/file_dialogs/list_file_chooser.h"

namespace vh::workbench {

QString askFileFromTree(const QString &title, const QString &pattern, const QString &proposed, bool save) {
  // Asked from a window the picker opened: the list-file question answers
  // with the system's dialog rather than a second picker over the first.
  if (IsFormLoaded(QStringLiteral("frmGetFileFromTree")))
    return chooseListFile(QApplication::activeWindow(), title, pattern, proposed, save);
  Host &h = Host::current();
  const QString folder = QDir::currentPath();
  h.setValue(QStringLiteral("PickerPattern"), pattern);
  h.setValue(QStringLiteral("PickerTitle"), title);
  h.setValue(QStringLiteral("PickerPath"), proposed);
  h.setValue(QStringLiteral("PickerSaveMode"), save ? 1 : 0);
  h.DialogResult = 0;
  frmGetFileFromTree::showModal(QApplication::activeWindow());
  QDir::setCurrent(folder);
  return h.DialogResult == 1 ? h.value(QStringLiteral("PickerPath")).toString() : QString();
}

}  // namespace vh::workbench
