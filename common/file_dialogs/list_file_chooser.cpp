#include "common/file_dialogs/list_file_chooser.h"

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

}  // namespace vh
