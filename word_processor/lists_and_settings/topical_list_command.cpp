#include "word_processor/lists_and_settings/topical_list_command.h"

#include <QFileInfo>

#include "common/core/host.h"
#include "common/file_dialogs/current_files.h"
#include "common/file_dialogs/list_file_chooser.h"
#include "common/file_dialogs/topical_list_window.h"
#include "common/platform/system/message_box.h"
#include "word_processor/core/document_table.h"
#include "word_processor/core/file_load.h"
#include "word_processor/core/scribe_globals.h"
#include "word_processor/file_choosers/scribe_picker.h"

namespace vh::scribe {

namespace {
bool topicalListOpen = false;
}  // namespace

QString ChooseFromTopicalList(QWidget *owner, const QStringList &addPaths, int *result) {
  if (result) *result = 0;
  if (topicalListOpen) {
    msgBox(QStringLiteral("Topical List is already loaded."), mb::OkOnly | mb::Information);
    return QString();
  }
  setListFileChooser(PickFileFromTree);
  Host &host = Host::current();
  host.setValue(QStringLiteral("TopicalAddFlag"), addPaths.isEmpty() ? 0 : 1);
  host.setValue(QStringLiteral("TopicalAddPaths"), addPaths);
  host.DialogResult = 0;
  topicalListOpen = true;
  frmTopicalList::showModal(owner);
  topicalListOpen = false;
  const int answer = host.DialogResult;
  host.setValue(QStringLiteral("TopicalAddFlag"), 0);
  host.setValue(QStringLiteral("TopicalAddPaths"), QStringList());
  host.DialogResult = 0;
  if (result) *result = answer;
  if (answer != 99) return QString();
  QString path = host.value(QStringLiteral("SharedFileName")).toString();
  if (path.size() > 1 && path.startsWith(QLatin1Char('"')) && path.endsWith(QLatin1Char('"')))
    path = path.mid(1, path.size() - 2);
  return path;
}

int ShowTopicalList(QWidget *owner, const QStringList &addPaths) {
  int result = 0;
  const QString path = ChooseFromTopicalList(owner, addPaths, &result);
  if (result != 99) return result;
  // A file open in a window is said so and not opened a second time.
  if (IsFileAlreadyLoaded(path)) return result;
  if (QFileInfo(path).isFile()) {
    LoadTextFiles(path);
    G().recent.add(path, 0);
  }
  return result;
}

void ShowCurrentFiles(QWidget *owner) {
  setListFileChooser(PickFileFromTree);
  Host &host = Host::current();
  host.setValue(QStringLiteral("CurrentFileChosen"), QString());
  frmYourPrograms::showModal(owner);
  const QString path = host.value(QStringLiteral("CurrentFileChosen")).toString();
  host.setValue(QStringLiteral("CurrentFileChosen"), QString());
  if (path.isEmpty() || !QFileInfo(path).isFile()) return;
  LoadTextFiles(path);
  G().recent.add(path, 0);
}

}  // namespace vh::scribe
