#include "find_text/seeker_picker.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/core/folder_tree.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/units.h"
#include "find_text/seeker_routines.h"
#include "find_text/seeker_settings.h"

namespace vh::seeker {

namespace {

constexpr int kLeastWidthTwips = 9324, kLeastHeightTwips = 3000;
const char *const kFocusToggle = "seekerFileTreeToggle";

// Alt+X and Ctrl+Alt+S: the first use takes the current file and goes to
// the files, the next goes to the tree.
void toggleFileTreeFocus(frmGetFileFromTree &picker) {
  const bool toFiles = !picker.property(kFocusToggle).toBool();
  picker.setProperty(kFocusToggle, toFiles);
  if (toFiles) {
    picker.TakeCurrentItem();
    picker.ListView1->setFocus();
  } else {
    picker.TreeView1->setFocus();
  }
}

bool pickerKey(frmGetFileFromTree &picker, QObject *watched, QKeyEvent *event) {
  if (watched != picker.ListView1 && watched != picker.TreeView1 && watched != picker.txtSearchSpec) return false;
  const KeyCode k = keyCodeOf(*event);
  const int altShift = shift::Alt | shift::Shift, ctrlAlt = shift::Ctrl | shift::Alt;
  if ((k.key == 'X' && k.shift == shift::Alt) || (k.key == 'S' && k.shift == ctrlAlt))
    return toggleFileTreeFocus(picker), true;
  if ((k.key == 'X' || k.key == 'S') && k.shift == altShift) return picker.ToggleTemplateFocus(), true;
  if (watched == picker.ListView1) {
    // The picker's other file commands are not this program's.
    if ((k.key == vk::F2 && k.shift == 0) || k.key == vk::Delete) return true;
    if ((k.key == 'D' || k.key == 'X') && k.shift == ctrlAlt) return true;
  }
  return false;
}

// The five buttons in their order at the foot, under the tree and the
// files; the picker's other commands hidden.
void layOutFinderForm(frmGetFileFromTree &picker) {
  if (picker.menuBar) picker.menuBar->hide();
  for (QPushButton *b : {picker.cmdRebuild, picker.cmdDelete, picker.cmdRename, picker.cmdWindowSize}) b->hide();
  const struct {
    QPushButton *button;
    const char *caption;
  } order[] = {{picker.cmdOk, "&Accept"},
               {picker.cmdViewFile, "&View file"},
               {picker.cmdFileInfo, "&File info"},
               {picker.cmdExplorer, "&Explorer"},
               {picker.cmdCancel, "&Cancel"}};
  if (auto *bar = qobject_cast<QHBoxLayout *>(picker.Picture1->layout())) {
    for (const auto &o : order) bar->removeWidget(o.button);
    int at = 0;
    for (const auto &o : order) bar->insertWidget(at++, o.button);
  }
  for (const auto &o : order) {
    o.button->setText(QString::fromLatin1(o.caption));
    o.button->setIcon({});
  }
  if (auto *outer = qobject_cast<QVBoxLayout *>(picker.layout())) {
    outer->removeWidget(picker.Picture1);
    outer->addWidget(picker.Picture1);
  }
  picker.setMinimumSize(
      QSize(twipsToPixels(kLeastWidthTwips), twipsToPixels(kLeastHeightTwips)).expandedTo(picker.layout()->minimumSize()));
}

}  // namespace

QStringList seekerPickerTemplates() {
  return {QStringLiteral("*.*"),
          QStringLiteral("*.rtf"),
          QStringLiteral("*.doc;*.docx"),
          QStringLiteral("*.rtf;*.doc;*.docx"),
          QStringLiteral("*.lst;*.txt;*.asc"),
          QStringLiteral("*.pdf"),
          QStringLiteral("*.htm;*.html;*.xhtml"),
          QStringLiteral("*.exe"),
          QStringLiteral("*.jpg;*.jpeg;*.bmp;*.png;*.gif;*.tif;*.ico"),
          QStringLiteral("*.xls;*.xlsx"),
          QStringLiteral("*.ppt;*.pptx")};
}

bool seekerPickerViewable(const QString &path) {
  const QString upper = path.toUpper();
  for (const char *ending : {".JPG", ".GIF", ".TIF", ".BMP", ".ICO", ".PNG", ".MP3", ".WAV", ".MPG", ".MPEG", ".WMV",
                             ".AVI", ".XLS", ".XLSX", ".PPT", ".PPTX", ".PUB", ".DBF", ".MDB", ".PDF"})
    if (upper.endsWith(QLatin1String(ending))) return false;
  return true;
}

bool seekerPickerViewsAsSource(const QString &path, const SeekerSettings &settings) {
  const QString lower = path.toLower();
  return settings.number(line::HtmlAsHtml) == 0 &&
         (lower.contains(QLatin1String(".htm")) || lower.contains(QLatin1String(".xhtm")));
}

TreePickerOptions seekerPickerOptions(const SeekerSettings &settings) {
  TreePickerOptions o;
  o.defaultTitle = QStringLiteral("Select a file to load");
  o.patterns = seekerPickerTemplates();
  o.patternBoxRole = QString();
  o.splitterRole = QStringLiteral("SeekerPicker.Splitter");
  o.detailedList = false;
  o.fileCommands = true;
  o.placeKept = false;
  o.viewer = [&settings](const QString &path) {
    if (!seekerPickerViewable(path)) {
      msgBox(QStringLiteral("View mode not possible (file not a text). "), mb::OkOnly | mb::Exclamation);
      return;
    }
    if (seekerPickerViewsAsSource(path, settings))
      ShowSourceOfFile(path, QString(), false);
    else
      ShowFileInTextWindow(path, 0, 0);
  };
  o.extraKeys = pickerKey;
  o.onCreated = layOutFinderForm;
  return o;
}

QString PickSeekerFile(QWidget *owner, const QString &title, const QString &pattern, const QString &start, bool save,
                       const SeekerSettings &settings) {
  return pickOneFile(owner, seekerPickerOptions(settings), title, pattern, start, save);
}

}  // namespace vh::seeker
