// The pictures of the file window's new small windows the documentation
// shows: the viewer program and its extension, and the facts of a folder
// in the file interface's form.

#include <QApplication>
#include <QDateTime>

#include "common/core/host.h"
#include "common/core/name_dialogs.h"
#include "common/file_dialogs/lister_program_window.h"
#include "common/testing/program_folder_fixture.h"
#include "common/testing/screenshot.h"

namespace vh::corpus {
namespace {

class SmallFileDialogsPictures : public vh::test::ProgramFolderTest {};

TEST_F(SmallFileDialogsPictures, ViewerProgramAndFolderInformation) {
  Host &h = Host::current();
  h.setValue("ListerProgram", QStringLiteral("/usr/bin/less"));
  h.setValue("ListerExtension", QStringLiteral("LOG"));
  {
    frmListerProgram w;
    w.show();
    QApplication::processEvents();
    vh::test::keepPicture(w, QStringLiteral("corpus-viewer-program.png"));
  }
  writeFile("letters/a.txt", "A short letter.");
  writeFile("letters/b.txt", "Another letter, a little longer.");
  h.setValue("DirectoryInfoFolder", path("letters"));
  h.setValue("DirectoryInfoNames", QStringList{"a.txt", "b.txt"});
  h.setValue("DirectoryInfoPattern", QStringLiteral("*.txt"));
  frmDirectoryInfo w(nullptr, DirectoryInfoForm::FileInterface);
  w.show();
  QApplication::processEvents();
  vh::test::keepPicture(w, QStringLiteral("corpus-directory-information.png"));
}

}  // namespace
}  // namespace vh::corpus
