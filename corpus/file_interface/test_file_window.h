#pragma once
// The file window shown on a folder of the test's own, in the directory
// lister's mode, and its menu items by caption.

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <memory>

#include "common/testing/program_folder_fixture.h"
#include "corpus/file_interface/file_interface.h"
#include "corpus/frame/main_window_commands.h"

namespace vh::corpus {

class FileWindowFixture : public vh::test::ProgramFolderTest {
 protected:
  void openWindow(const QString &folder) {
    settings = std::make_unique<CorpusSettings>();
    state.FileDialogStartFolder = folder;
    state.FileDialogMode = 8;
    w = std::make_unique<frmMyGetFile>(state, *settings);
    w->show();
    w->goToFolder(folder);
  }
  void TearDown() override {
    w.reset();
    CorpusCommands::shared().clearProvided();
    ProgramFolderTest::TearDown();
  }
  // The item of the menu bar's menu with this caption.
  QAction *item(const QString &menu, const QString &caption) const {
    for (QAction *m : w->menuBar->actions())
      if (m->text() == menu)
        for (QAction *a : m->menu()->actions())
          if (a->text() == caption) return a;
    ADD_FAILURE() << "no item " << caption.toStdString() << " in " << menu.toStdString();
    static QAction none(nullptr);
    return &none;
  }
  std::unique_ptr<CorpusSettings> settings;
  FileDialogState state;
  std::unique_ptr<frmMyGetFile> w;
};

}  // namespace vh::corpus
