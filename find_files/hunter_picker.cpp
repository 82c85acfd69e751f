#include "find_files/hunter_picker.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTreeWidget>

#include "common/core/dispatcher.h"
#include "common/core/folder_tree.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/platform/system/keys.h"
#include "find_files/hunter_launch.h"
#include "find_files/hunter_main_window.h"

namespace vh::hunter {

namespace {

constexpr int kLeastWidthTwips = 9324, kLeastHeightTwips = 3000;
const QString kFolderMode = QStringLiteral("HunterPickerFolderMode");

bool pickerKey(frmGetFileFromTree &picker, QObject *watched, QKeyEvent *event) {
  const bool list = watched == picker.ListView1, tree = watched == picker.TreeView1;
  if (!list && !tree && watched != picker.txtSearchSpec) return false;
  const KeyCode k = keyCodeOf(*event);
  const int altShift = shift::Alt | shift::Shift, ctrlAlt = shift::Ctrl | shift::Alt;
  if ((k.key == 'X' && k.shift == shift::Alt) || (k.key == 'S' && k.shift == ctrlAlt))
    return toggleFileTreeFocus(picker), true;
  if ((k.key == 'X' || k.key == 'S') && k.shift == altShift) return picker.ToggleTemplateFocus(), true;
  if (!list && !tree) return false;
  if (k.key == 'E' && k.shift == shift::Ctrl) return RunTextEditor(), true;
  if (k.key == 'U' && k.shift == shift::Alt) return RunUnicodeFileExplorer(picker.txtFullPath->text()), true;
  if (k.key == vk::F1 && k.shift == (shift::Ctrl | shift::Shift))
    return Host::current().runSmallExplorer(picker.txtFullPath->text()), true;
  if (tree && k.key == vk::Enter && k.shift == 0) return true;
  if (list) {
    if (k.key == 'S' && k.shift == shift::Alt) return picker.FindInFileList(), true;
    if (k.key == vk::Space && k.shift == 0) return picker.ViewFile(), true;
    if (k.key == vk::Enter && k.shift == 0) return picker.Accept(), true;
    // The picker's other file commands are not this program's.
    if ((k.key == vk::F2 && k.shift == 0) || k.key == vk::Delete) return true;
    if ((k.key == 'D' || k.key == 'X') && k.shift == ctrlAlt) return true;
  }
  return false;
}

}  // namespace

QStringList hunterPickerTemplates() {
  return {QStringLiteral("*.*"),
          QStringLiteral("*.rtf"),
          QStringLiteral("*.doc;*.docx"),
          QStringLiteral("*.lst;*.txt;*.asc"),
          QStringLiteral("*.pdf"),
          QStringLiteral("*.htm;*.html;*.xhtml"),
          QStringLiteral("*.exe"),
          QStringLiteral("*.jpg;*.jpeg;*.bmp;*.png;*.gif;*.tif;*.ico")};
}

TreePickerOptions hunterPickerOptions() {
  TreePickerOptions o;
  o.defaultTitle = QStringLiteral("Select a file to load");
  o.patterns = hunterPickerTemplates();
  o.patternBoxRole = QString();
  o.splitterRole = QStringLiteral("HunterPicker.Splitter");
  o.detailedList = false;
  o.fileCommands = true;
  o.rereadButton = true;
  o.folderModeValue = kFolderMode;
  // Any file, with the program for its type.
  o.viewer = [](const QString &path) { LoadFileByType(path); };
  o.extraKeys = pickerKey;
  o.onCreated = [](frmGetFileFromTree &picker) {
    layOutFinderPicker(picker, QSize(kLeastWidthTwips, kLeastHeightTwips));
    // The display font of settings lines 7 and 8.
    if (auto *main = qobject_cast<frmHunter *>(Host::current().mainWindow())) {
      const QFont font = main->settings().displayFont(picker.ListView1->font());
      for (QWidget *w : std::initializer_list<QWidget *>{picker.txtSearchSpec, picker.ListView1, picker.TreeView1,
                                                          picker.txtFullPath})
        w->setFont(font);
    }
  };
  return o;
}

std::optional<QString> PickHunterFile(QWidget *owner, const QString &title, const QString &pattern,
                                      const QString &start) {
  Host::current().DialogResult = 0;
  const QString chosen = pickOneFile(owner, hunterPickerOptions(), title, pattern, start, false);
  if (chosen.isEmpty()) return std::nullopt;
  return chosen;
}

std::optional<QString> PickHunterFolder(frmHunter &, QWidget *owner, const QString &title, const QString &pattern) {
  Host &h = Host::current();
  h.setValue(kFolderMode, 89);
  const QString chosen = pickOneFile(owner, hunterPickerOptions(), title, pattern, QString(), false);
  h.setValue(kFolderMode, 0);
  if (chosen.isEmpty()) return std::nullopt;
  return chosen;
}

}  // namespace vh::hunter
