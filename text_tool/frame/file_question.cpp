#include "text_tool/frame/file_question.h"

#include <QApplication>
#include <QDir>

#include "common/core/host.h"
#include "common/core/tree_file_picker.h"

namespace vh::workbench {

QString askFileFromTree(const QString &title, const QString &pattern, const QString &proposed, bool save) {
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
