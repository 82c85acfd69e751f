#include "word_processor/file_choosers/scribe_picker.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>

#include "common/core/control_helpers.h"
#include "common/core/dispatcher.h"
#include "common/core/find_string_in_list.h"
#include "common/core/folder_tree.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/name_dialogs.h"
#include "common/core/tree_file_picker.h"
#include "common/file_dialogs/file_pick.h"
#include "common/file_dialogs/file_information_window.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/message_box.h"

namespace vh::scribe {

bool pickerKey(frmGetFileFromTree &picker, QObject *watched, QKeyEvent *event) {
  const KeyCode k = keyCodeOf(*event);
  const int ctrlShift = shift::Ctrl | shift::Shift, shiftAlt = shift::Shift | shift::Alt;
  if (watched == picker.txtFileName) {
    if (k.key == vk::F3 && k.shift == 0) {
      // The pattern first: listing anew may take the list's entry into
      // the name box.
      const NameAndEnding next = cyclePickerFileName(picker.txtFileName->text());
      if (!next.pattern.isEmpty()) picker.txtSearchSpec->setCurrentText(next.pattern);
      picker.txtFileName->setText(next.name);
      return true;
    }
    if (k.key == vk::F3 && k.shift == shift::Ctrl) {
      const QString name = makeDocxName(picker.txtFileName->text());
      picker.txtSearchSpec->setCurrentText(QStringLiteral("*.docx"));
      picker.txtFileName->setText(name);
      return true;
    }
    if (k.key == vk::F1 && k.shift == ctrlShift) return Host::current().runSmallExplorer(picker.currentFolder()), true;
  }
  if (watched != picker.ListView1 && watched != picker.TreeView1 && watched != picker.txtFileName &&
      watched != picker.txtSearchSpec)
    return false;
  if (k.key == 'X' && k.shift == shift::Alt) return picker.CycleFocus(), true;
  if (k.key == 'X' && k.shift == shiftAlt) return picker.ToggleTemplateFocus(), true;
  if (watched != picker.ListView1 && watched != picker.TreeView1) return false;
  if (k.key == vk::F10 && k.shift == shift::Alt) return Host::current().showCustomPrograms(), true;
  if (k.key == vk::F12 && k.shift == ctrlShift) return ShowOptionNotAvailable(), true;
  // Q with Ctrl+Shift, Alt or more stood for a program outside the suite.
  if (k.key == 'Q' && (k.shift == ctrlShift || (k.shift & shift::Alt))) return RunUnavailableProgram(), true;
  if (watched == picker.ListView1) {
    if (k.key == vk::Insert && k.shift == 0) return picker.RefreshPicker(), true;
    if (k.key == 'S' && k.shift == shift::Alt) {
      const int found = FindInFileList(picker.listedNames(), picker.currentRow(), &picker);
      if (found >= 0) picker.selectRow(found);
      picker.ListView1->setFocus();
      return true;
    }
  }
  return false;
}

NameAndEnding cyclePickerFileName(const QString &name) {
  const QString next = cycleFileNameExtension(name);
  if (next == name) return {name, QString()};
  return {next, QStringLiteral("*") + next.mid(next.lastIndexOf(QLatin1Char('.')))};
}

TreePickerOptions scribePickerOptions() {
  TreePickerOptions o;
  o.patternValue = QStringLiteral("PickerPattern");
  o.titleValue = QStringLiteral("PickerTitle");
  o.pathValue = QStringLiteral("PickerFilePath");
  o.closeFolderValue = QStringLiteral("PickerStartFolder");
  o.defaultTitle = QStringLiteral("Select a file to load");
  o.splitterRole = QStringLiteral("Picker.Splitter");
  o.patternBoxRole = QString();
  o.detailedList = false;
  o.fileCommands = true;
  o.folderModeValue = QStringLiteral("PickerFolderMode");
  o.pdfNameRule = true;
  // "&View file" (Space) opens the file by its type (a text in the text
  // window), "&File info" shows the file-information window.
  o.fileInfo = [](QWidget *picker) { frmTxtInfo::showShortForm(picker); };
  o.extraKeys = pickerKey;
  o.onCreated = [](frmGetFileFromTree &picker) {
    // The word processor's menu keys for the picker's own commands.
    const struct {
      const char *action, *keys;
    } shortcuts[] = {{"mnuOk", "F12"},         {"mnuRebuild", "Ctrl+F9"}, {"mnuCancel", "Ctrl+Q"},
                     {"mnuFileInfo", "Ctrl+I"}, {"mnuExplorer", "Ctrl+Shift+F9"}};
    if (!picker.menuBar) return;
    for (const auto &s : shortcuts)
      if (QAction *a = picker.menuBar->findChild<QAction *>(QLatin1String(s.action)))
        a->setShortcut(QKeySequence(QLatin1String(s.keys)));
  };
  o.extraCommands = {
      // The word processor's duplicate window is a little larger than the
      // suite's.
      {QStringLiteral("&Duplicate file"), QStringLiteral("Ctrl+Ins"),
       [](frmGetFileFromTree &p) { p.DuplicateFile(DuplicateWindowSize{8565, 3300}); }},
      {QStringLiteral("&New folder"), QStringLiteral("F8"), [](frmGetFileFromTree &p) { p.NewFolder(); }},
      {QStringLiteral("&Delete folder"), QStringLiteral("Shift+F8"), DeletePickerFolder},
      {QStringLiteral("&Rename folder"), QStringLiteral("Ctrl+F8"), [](frmGetFileFromTree &p) { p.RenameFolder(); }},
      {QStringLiteral("Directory &info"), QStringLiteral("F9"),
       [](frmGetFileFromTree &p) { p.ShowDirectoryInfoWindow(); }},
      {QStringLiteral("View &with user program"), QStringLiteral("Alt+Backspace"),
       [](frmGetFileFromTree &p) { p.ViewFileWith(); }},
  };
  return o;
}

QString PickFileFromTree(QWidget *owner, const QString &title, const QString &pattern, const QString &start,
                         bool save) {
  const TreePickerOptions options = scribePickerOptions();
  // A save says so in the caption.
  const QString caption = title.isEmpty() ? options.defaultTitle : title;
  return pickOneFile(owner, options, save ? caption + QStringLiteral("   |   SAVING FILE") : title, pattern, start, save);
}

std::optional<QString> PickToolFile(QWidget *owner, const TextWindowPick &pick) {
  return pickTextWindowFile(pick, [owner](const TextWindowPick &p) -> std::optional<QString> {
    const QString chosen = PickFileFromTree(owner, p.title, p.pattern, p.proposed, p.save);
    if (chosen.isEmpty()) return std::nullopt;
    return chosen;
  });
}

QString PickFolderFromTree(QWidget *owner, const QString &title, const QString &start) {
  Host::current().setValue(QStringLiteral("PickerFolderMode"), 89);
  return PickFileFromTree(owner, title, QStringLiteral("*.*"), start, false);
}

QString folderDeleteRefusal(const QString &folder) {
  const QDir dir(folder);
  if (folder.isEmpty() || dir.isRoot()) return QStringLiteral("Can't delete the root folder!");
  if (!dir.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
    return QStringLiteral("Folder not empty!");
  return QString();
}

void DeletePickerFolder(frmGetFileFromTree &picker) {
  const QString folder = picker.currentFolder();
  if (const QString why = folderDeleteRefusal(folder); !why.isEmpty()) {
    msgBox(why, mb::OkOnly | mb::Exclamation);
    return;
  }
  const int answer = msgBox(QStringLiteral("Delete this folder ?\r\n\r\n") + QDir::toNativeSeparators(folder) +
                                QStringLiteral("\r\n"),
                            mb::YesNo | mb::Exclamation | mb::DefaultButton2, QStringLiteral("Please confirm"));
  if (answer != mb::Yes) return;
  QDir parent(folder);
  parent.cdUp();
  if (!QDir().rmdir(folder)) {
    msgBox(QStringLiteral("Error removing folder:\r\n\r\n") + QDir::toNativeSeparators(folder) +
               QStringLiteral("\r\n\r\nMaybe not a terminal node in tree ?\r\n"),
           mb::OkOnly | mb::Exclamation);
    return;
  }
  picker.SetTreePath(parent.path());
  picker.RefreshPicker();
}

}  // namespace vh::scribe
