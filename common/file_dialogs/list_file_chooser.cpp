#include "common/file_dialogs/list_file_chooser.h"

#include "common/core/host.h"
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
  Host &h = Host::current();
  TreePickerOptions options;
  h.setValue(options.patternValue, pattern);
  h.setValue(options.titleValue, title);
  h.setValue(options.pathValue, start);
  h.setValue(QStringLiteral("PickerSaveMode"), save ? 1 : 0);
  h.DialogResult = 0;
  frmGetFileFromTree::showModal(owner, options);
  const QString chosen = h.DialogResult == 1 ? h.value(options.pathValue).toString() : QString();
  h.DialogResult = 0;
  return chosen;
}

}  // namespace vh
