// VH_Seeker's windows on the screens the suite is laid out for: each opens as its
// user opens it, fits the work area and shows its controls whole.

#include <QImage>
#include <gtest/gtest.h>

#include <QTextEdit>

#include <QDateTime>
#include <QFile>

#include "common/core/ask_to_leave.h"
#include "common/text_windows/cumulative_clipboard_finder.h"
#include "common/text_windows/interrupt_notice.h"
#include "find_text/image_viewer_window.h"
#include "common/text_windows/finder_paragraph_windows.h"
#include "find_text/seeker_picker.h"
#include "common/core/host.h"
#include "common/testing/layout_check.h"
#include "common/testing/program_folder_fixture.h"
#include "find_text/seeker_host.h"
#include "find_text/seeker_main_window.h"
#include "find_text/seeker_routines.h"
#include "find_text/seeker_settings.h"

namespace vh::seeker {
namespace {

class WindowTable : public vh::test::ProgramFolderTest {};

TEST_F(WindowTable, EveryWindowFitsTheScreenAndShowsItsControlsWhole) {
  writeFile(QStringLiteral("texts/A letter from the harbour.txt"), "Dear friend,");
  QImage(64, 48, QImage::Format_RGB32).save(path(QStringLiteral("texts/harbour.png")));
  QFile::copy(QStringLiteral(VH_PROJECT_DIR "/find_text/VH_Seeker_Help.rtf"), path(QStringLiteral("VH_Seeker_Help.rtf")));
  frmSeeker main;
  SeekerHost host(main);
  Host::install(&host);
  main.startUp({path(QStringLiteral("texts"))});
  main.show();
  auto command = [&](const char *name) { return [&main, name] { vh::test::runCommand(&main, QLatin1String(name)); }; };
  EXPECT_TRUE(vh::test::windowsShowWhole({
      {QStringLiteral("main window"), {}, false, &main},
      {QStringLiteral("program window size"), command("mnuProgramWindowSize")},
      {QStringLiteral("search information"), command("mnuSearchInformation")},
      {QStringLiteral("finds list"), [&main] { main.cmdSearchResults->click(); }},
      {QStringLiteral("finds list with the text beside it"),
       [&main] {
         main.settings().set(line::PeekText, 1);
         main.cmdSearchResults->click();
       }},
      {QStringLiteral("replace sections"), [&main] { main.cmdReplaceSections->click(); }},
      {QStringLiteral("global find and replace"), command("mnuGlobalReplace")},
      {QStringLiteral("find and replace by lists"), [&main] { main.cmdFindAndReplace->click(); }},
      {QStringLiteral("strings for search"), command("mnuEnterStrings")},
      {QStringLiteral("locate with wildcards"), command("mnuLocate")},
      {QStringLiteral("options"), command("mnuSetOptions")},
      {QStringLiteral("file templates"), [&main] { main.cmdFileTemplates->click(); }},
      {QStringLiteral("exclusion list"), [&main] { main.cmdExclusions->click(); }},
      {QStringLiteral("history"), [&main] { main.cmdHistory->click(); }},
      {QStringLiteral("find files on disk"), [&main] { main.cmdFindFile->click(); }},
      {QStringLiteral("branch of tree"), command("mnuBranch")},
      {QStringLiteral("copy list of finds"), command("mnuEdit_CopyList")},
      {QStringLiteral("office program locations"), command("mnuMisc_OfficeLocations")},
      {QStringLiteral("your program"), command("mnuMisc_YourProgram")},
      {QStringLiteral("favourite locations"), command("mnuFavouriteLocations")},
      {QStringLiteral("image viewer"), [this] { ShowImageViewer(path(QStringLiteral("texts/harbour.png"))); }},
      {QStringLiteral("browser program"), command("mnuFile_Browser")},
      {QStringLiteral("cumulative clipboard"), [] { frmClipTmpFinder::showFor({}); }},
      {QStringLiteral("cumulative clipboard notice"), [] { frmNotifyTmpClipFinder::ask(); }},
      {QStringLiteral("type of indent"), [&main] {
         QTextEdit box;
         frmIndentFinder::showFor(box, &main);
       }},
      {QStringLiteral("paragraph settings"), [&main] {
         QTextEdit box;
         frmParagraphFinder::showFor(box, &main);
       }},
      {QStringLiteral("custom font list"), [&main] { frmFontListFinder::choose(&main); }},
      {QStringLiteral("tree file picker"), [this, &main] {
         PickSeekerFile(&main, QString(), QStringLiteral("*.*"), path(QStringLiteral("texts/harbour.png")), false,
                        main.settings());
       }},
      {QStringLiteral("help"), command("mnuMisc_Help")},
      {QStringLiteral("about this program"), command("mnuMisc_About")},
      {QStringLiteral("file information"), [&main] {
         main.filList->setCurrentRow(0);
         main.cmdFileInfo->click();
       }},
      {QStringLiteral("image list"), [this] {
         QString folder = path(QStringLiteral("texts"));
         frmQuickImageList::choose(folder);
       }},
      {QStringLiteral("image information"), [this] {
         frmQuickImageInfo::showModal(imageInfoLines(path(QStringLiteral("texts/harbour.png")), QSize(64, 48),
                                                     path(QStringLiteral("texts")), QDateTime::currentDateTime()));
       }},
      {QStringLiteral("process cancelled"), [&main] { frmInterrupt::showNotice(&main); }},
      {QStringLiteral("leave question"), [&main] { frmAskToLeave::ask(&main); }},
  }));
  Host::install(nullptr);
}

}  // namespace
}  // namespace vh::seeker
