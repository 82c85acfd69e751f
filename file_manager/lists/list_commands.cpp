#include "file_manager/lists/list_commands.h"

#include <QApplication>
#include <QFileInfo>

#include "common/core/control_helpers.h"

#include "common/core/host.h"
#include "common/platform/system/message_box.h"
#include "file_manager/lists/ask_load_window.h"
#include "file_manager/lists/file_list_window.h"
#include "file_manager/lists/sets_of_lists_window.h"
#include "file_manager/lists/sets_of_files_window.h"
#include "file_manager/core/program_choice_window.h"
#include "file_manager/core/shelver_settings.h"
#include "file_manager/main_window/shelver_window.h"

namespace vh::shelver {

bool MayReplaceUnreadFile(const QString &path, const QString &replacement) {
  if (!QFileInfo::exists(path)) return true;
  const QString crLf = QStringLiteral("\r\n");
  return msgBox(QStringLiteral("This file is already there:") + crLf + crLf + path + crLf + crLf +
                    QStringLiteral("Replace it with %1?").arg(replacement),
                mb::YesNo | mb::Question | mb::DefaultButton2) == mb::Yes;
}

void installFileListCommands(frmFileManager &main) {
  frmFileManager *m = &main;
  main.commands.provide(QString::fromLatin1(kQuickCopyNamesCommand), [m] {
    m->ListSelectedNames(0);
    // Refused (the tree alone is shown): no window either.
    if (Host::current().DialogResult != 1) return;
    Host::current().DialogResult = 0;
    frmMaintainFiles::showFrom(*m);
  });
  main.commands.provide(QString::fromLatin1(kSetsOfFilesCommand), [m] {
    auto *open = m->findChild<frmSetsOfFiles *>(QStringLiteral("frmSetsOfFiles"), Qt::FindDirectChildrenOnly);
    // A ".sof" file opened from the list while the window is open takes
    // the grid's place, when the user agrees.
    const QString wanted = m->settings.text(sets_line::Path).trimmed();
    frmSetsOfFiles *w = frmSetsOfFiles::showFrom(*m);
    if (!w->chooseProgram) w->chooseProgram = [w] { return ChooseProgramFromList(w); };
    if (open && !wanted.isEmpty() && wanted != w->SetsOfFilesPath && QFileInfo(wanted).isFile()) w->OpenSetsFile(wanted);
    // A file not taken leaves the grid's own as the stored one.
    m->settings.set(sets_line::Path, w->SetsOfFilesPath);
  });
  // The current-files window's "&Lists of current files" and its question
  // before a file is loaded with a program, by the host's shared windows.
  main.commands.provide(QString::fromLatin1(kSetsOfListsCommand),
                        [m] { frmSetsOfLists::showModal(*m, ActiveModalOr(QApplication::activeWindow())); });
  main.commands.provide(QString::fromLatin1(kAskLoadCommand), [m] {
    frmAskLoad::askAndLoad(*m, Host::current().value(QStringLiteral("AskLoadFile")).toString(),
                           ActiveModalOr(QApplication::activeWindow()));
  });
}

}  // namespace vh::shelver
