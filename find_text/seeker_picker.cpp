#include "find_text/seeker_picker.h"

#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/core/folder_tree.h"
#include "common/core/host.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/units.h"
#include "find_text/seeker_routines.h"
#include "find_text/seeker_settings.h"

namespace vh::seeker {

namespace {

constexpr int kLeastWidthTwips = 9324, kLeastHeightTwips = 3000;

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

void layOutFinderForm(frmGetFileFromTree &picker) {
  layOutFinderPicker(picker, QSize(kLeastWidthTwips, kLeastHeightTwips));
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
  // The program's own form of the file information, whose "&View" views
  // the file by its type; today's date as the program's other callers write it.
  o.fileInfoDatePicture = QStringLiteral("dddd, mmm d yyyy");
  o.fileInfo = [&settings](QWidget *picker) {
    const Host &h = Host::current();
    const QString path = h.value(QStringLiteral("FileInfoPath")).toString();
    ShowSeekerFileInformation(h.value(QStringLiteral("FileInfoTexts")).toStringList(), picker, [path, &settings] {
      if (QFileInfo(path).isFile()) ViewFileByType(path, 0, QString(), settings);
    });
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
