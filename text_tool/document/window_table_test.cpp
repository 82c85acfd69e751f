// VH_Workbench's windows on the screens the suite is laid out for: each opens as its
// user opens it, fits the work area and shows its controls whole.

#include <gtest/gtest.h>

#include <QImage>
#include <QRadioButton>
#include <QScreen>
#include <QToolBar>
#include <QToolButton>

#include "common/core/host.h"
#include "common/file_dialogs/lister_program_window.h"
#include "common/file_dialogs/tile_programs_dialog.h"
#include "common/platform/system/units.h"
#include "common/testing/layout_check.h"
#include "common/text_windows/appearance_window.h"
#include "text_tool/document/test_workbench.h"

namespace vh::workbench::test {
namespace {

class WindowTable : public WorkbenchTest {
 protected:
  void SetUp() override {
    WorkbenchTest::SetUp();
    // The windows open as the user sees them.
    setOwnFileDialogRunner(nullptr);
    frmLoadList::setRunner(nullptr);
  }
};

TEST_F(WindowTable, EveryWindowFitsTheScreenAndShowsItsControlsWhole) {
  const QString text = writeFile(QStringLiteral("A letter from the harbour.txt"), "Dear friend,\r\nthe boats are in.\r\n");
  // The code check asks for its lists only when none is named.
  frame->GLOBAL.settings.set(line::CodesFile, writeFile(QStringLiteral("codes.lst"), "<b>\t</b>\r\n"));
  frame->GLOBAL.settings.set(line::OtherCharsFile, writeFile(QStringLiteral("chars.lst"), "\xe9\r\n"));
  frame->GLOBAL.settings.set(61, writeFile(QStringLiteral("Glossary.tbx"),
                                           ";\r\n!16777215\r\n!Arial\r\n!10\r\n!240\r\n!1200\r\n!Word\r\n!Meaning\r\n"
                                           "@row_1\r\n@col_1\r\nharbour\r\n@col_2\r\na sheltered place for boats\r\n"));
  start({text});
  auto command = [this](const char *name) { return [this, name] { EXPECT_TRUE(trigger(QLatin1String(name))) << name; }; };
  // The file chooser's "&Tile view files" on the text and a picture.
  QImage picture(320, 200, QImage::Format_RGB32);
  picture.fill(Qt::darkCyan);
  ASSERT_TRUE(picture.save(path(QStringLiteral("harbour.png"))));
  const auto tileView = [text, this] {
    Host::current().setValue(QStringLiteral("TileSourceFiles"), QStringList{text, path(QStringLiteral("harbour.png"))});
    Host::current().showTilePreview();
  };
  EXPECT_TRUE(vh::test::windowsShowWhole({
      {QStringLiteral("main window"), {}, false, frame.get()},
      {QStringLiteral("file chooser"), command("MenuFile_OpenFile")},
      {QStringLiteral("loaded files"), command("MenuFile_LoadedFiles")},
      {QStringLiteral("directory lister"), command("MenuFile_DirList")},
      {QStringLiteral("recent files"), command("MenuFile_Recent")},
      {QStringLiteral("exit and auto reload"), command("mnuFile_AutoReload")},
      {QStringLiteral("altered files"), command("mnuFile_SaveAlteredAndExit")},
      {QStringLiteral("your current text files"), command("mnuFile_FilesForAutoLoad")},
      {QStringLiteral("email program"), command("mnuMisc_EmailProgram")},
      {QStringLiteral("draft copies"), command("cmdDrafts")},
      {QStringLiteral("tile view"), tileView},
      {QStringLiteral("tile large view"), [this, text] {
         Host::current().setValue(QStringLiteral("TileShowFile"), text);
         frame->ShowTileLargeView(frame.get());
       }},
      {QStringLiteral("tile programs"), [this] { ShowTilePrograms(frame.get(), true); }},
      {QStringLiteral("set your program"), [text] {
         Host::current().setValue(QStringLiteral("OpenWithFile"), text);
         Host::current().showYourProgram();
       }},
      {QStringLiteral("customised program"), [this] { frmListerProgram::showModal(frame.get(), true); }},
      {QStringLiteral("small strings"), command("mnuMacro_SmallStr")},
      {QStringLiteral("word list"), command("MenuTools_WordList")},
      {QStringLiteral("lexical clustering"), command("MenuTools_Clustering")},
      {QStringLiteral("layered numbering"), command("mnuMerge_Layers")},
      {QStringLiteral("structure tree"), command("mnuView_ToCTree")},
      {QStringLiteral("ToC marker"), command("mnuView_EnterToCMarker")},
      {QStringLiteral("sort choice"), command("mnuFormat_SortSelection")},
      {QStringLiteral("marker numbering"), command("mnuFormat_Numbers")},
      {QStringLiteral("placeholders"), command("mnuFormat_ConvertText")},
      {QStringLiteral("collation"), command("MenuTools_Collate")},
      {QStringLiteral("block buffers"), command("mnuBlkBuff")},
      {QStringLiteral("undo buffers"), command("mnuUndoBuff")},
      {QStringLiteral("track changes"), command("mnuFormat_TrackChanges")},
      {QStringLiteral("marking"), command("mnuFormat_RedMarking")},
      {QStringLiteral("left margin"), command("mnuLeftMargin")},
      {QStringLiteral("Return strings"), command("mnuInsert_CtrlRet")},
      {QStringLiteral("Ctrl-G target"), command("mnuInsert_Ctrl_G")},
      {QStringLiteral("auto find"), command("mnuEdit_AutoFind")},
      {QStringLiteral("auto correction"), command("mnuFormat_AutoCorrect")},
      {QStringLiteral("auto replace"), command("MenuEdit_AutoReplace")},
      {QStringLiteral("Windows clips"), command("mnuSnipwatch")},
      {QStringLiteral("View and paste"), command("mnuEdit_ViewAndPaste")},
      {QStringLiteral("text statistics"), command("MenuTools_TextStats")},
      {QStringLiteral("automatic tagging"), command("MenuTools_Tagging2")},
      {QStringLiteral("normalising"), command("MenuTools_Normalise")},
      {QStringLiteral("text macros"), command("mnuMacro_Macros")},
      {QStringLiteral("Alt macros"), command("mnuMacro_AltMacro")},
      {QStringLiteral("topical notes"), command("mnuEdit_QuickClip")},
      {QStringLiteral("code check"), command("mnuMacro_CodeCheck")},
      {QStringLiteral("case alteration"), command("mnuFormat_Capitalise")},
      {QStringLiteral("cleanup"), command("mnuFormat_Cleanup")},
      {QStringLiteral("section replacement"), command("mnuMisc_ReplaceSections")},
      {QStringLiteral("reference collector"), command("mnuMisc_CollectRefs")},
      {QStringLiteral("text database"), command("mnuDatabase_TxtDb")},
      {QStringLiteral("quick copy"), command("mnuFile_QuickCopy")},
      {QStringLiteral("website list"), command("mnuMisc_WebSites")},
      {QStringLiteral("first lines"), command("mnuStructure_FirstLines")},
      {QStringLiteral("held locations"), command("mnuView_HoldPosition")},
      {QStringLiteral("print preview"), command("mnuPrint")},
      {QStringLiteral("cumulative clipboard"), command("mnuEdit_ViewClipboard")},
      {QStringLiteral("find"), command("MenuEdit_Find")},
  }));
}

TEST_F(WindowTable, EveryButtonSizeOfTheAppearanceWindowShowsEveryToolBarButtonWhole) {
  ASSERT_EQ(vh::test::layoutScreenMismatch(), QString());
  frame->GLOBAL.settings.set(line::ToolbarShown, 1);
  start();
  ASSERT_TRUE(frame->picToolbar->isVisible());
  const QSize screen = frame->screen()->size().width() <= 1280 ? vh::test::kSmallScreenWindow : vh::test::kLargeScreenWindow;
  const char *sizes[] = {"Very small", "Small", "Medium", "Large", "Very large"};
  for (int size = 0; size < 5; ++size) {
    SCOPED_TRACE(sizes[size]);
    frmAppearance::setRunner([size](frmAppearance &w) {
      w.optSize[size_t(size)]->setChecked(true);
      w.cmdAccept->click();
    });
    ASSERT_TRUE(trigger(QStringLiteral("mnuAppearance")));
    frmAppearance::setRunner({});
    ASSERT_EQ(frame->GLOBAL.settings.number(line::ToolbarButtonSize), size);
    const QStringList problems = vh::test::layoutProblemsAt(frame.get(), screen);
    EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
    // Each button keeps the least size its step gives it, in the bar's
    // order, and lies within the window the screen gives.
    const QRect window(QPoint(0, 0), frame->size());
    int lastTop = -1, lastLeft = -1;
    for (const char *name : {"cmdExit", "cmdSaveAll", "cmdShowTree", "cmdDateTime", "cmdLocate", "cmdFind", "cmdCopy",
                             "cmdCut", "cmdPaste", "cmdFont", "cmdWordList", "cmdYourProgram", "cmdFavouriteLocations",
                             "cmdTopicalList", "cmdQuickClip", "cmdBlitz"}) {
      SCOPED_TRACE(name);
      auto *b = frame->picToolbar->findChild<QToolButton *>(QLatin1String(name));
      ASSERT_NE(b, nullptr);
      EXPECT_TRUE(b->isVisible());
      EXPECT_GE(b->width(), twipsToPixels(340 + 80 * size));
      EXPECT_GE(b->height(), twipsToPixels(340 + 40 * size));
      EXPECT_TRUE(window.contains(QRect(b->mapTo(frame.get(), QPoint(0, 0)), b->size())));
      const QPoint at = b->mapTo(frame.get(), QPoint(0, 0));
      EXPECT_TRUE(at.y() > lastTop || (at.y() == lastTop && at.x() > lastLeft)) << "out of order";
      lastTop = at.y();
      lastLeft = at.x();
    }
  }
}

}  // namespace
}  // namespace vh::workbench::test
