#include "file_manager/main_window/two_drive_commands.h"

#include <QAction>
#include <QLineEdit>
#include <QMenuBar>

#include "common/core/host.h"
#include "file_manager/main_window/shelver_picker.h"
#include "file_manager/main_window/shelver_window.h"
#include "file_manager/main_window/program_list_commands.h"
#include "file_manager/main_window/work_lists_commands.h"
#include "file_manager/two_drive/double_window.h"

namespace vh::shelver {

void OpenTwoDriveDisplay(frmFileManager &main, bool withCurrentFolder) {
  if (TwoDriveDisplayOpen() == 1) return;
  if (withCurrentFolder) Host::current().setSetting(QStringLiteral("Double.TopFolder"), main.txtFullPath->text());
  DoubleOptions options;
  options.mainWindow = &main;
  options.enableMainMenus = [&main](bool enabled) {
    for (QAction *top : main.menuBar()->actions()) {
      const QString t = top->text();
      if (t == QLatin1String("&File") || t == QLatin1String("&Copy") || t == QLatin1String("&Options") ||
          t == QLatin1String("Bac&kup"))
        top->setEnabled(enabled);
    }
  };
  options.briefHelp = [&main](QWidget *window) { ShowShelverBriefHelp(main, window); };
  options.runMainCommand = [&main](const QString &command) {
    if (command == QLatin1String(kDoubleRestoreMainRect))
      main.RestoreMainWindowRect();
    else
      main.commands.run(command);
  };
  options.directoryLister = [&main](const QString &folder) { BrowseFilesFromTree(main, 1, folder); };
  options.helpWindow = [&main] { main.ShowHelpText(); };
  options.programTypes = shelverExtProgOptions(main);
  frmDouble::open(options, &main);
  // The panes may have copied, moved or deleted files of the folder shown.
  main.RereadDir();
}

void installTwoDriveCommands(frmFileManager &main) {
  main.commands.provide(QString::fromLatin1(kTwoDriveDisplay), [&main] { OpenTwoDriveDisplay(main, false); });
  main.commands.provide(QString::fromLatin1(kTwoDrivesHere), [&main] { OpenTwoDriveDisplay(main, true); });
}

}  // namespace vh::shelver
