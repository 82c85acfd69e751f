// VH_Pagewright's windows on the screens the suite is laid out for: each opens as its
// user opens it, fits the work area and shows its controls whole.

#include <gtest/gtest.h>

#include "common/testing/layout_check.h"
#include "html_editor/document/test_pagewright.h"

namespace vh::pagewright::test {
namespace {

class WindowTable : public PagewrightTest {
 protected:
  void SetUp() override {
    PagewrightTest::SetUp();
    // The windows open as the user sees them.
    frmMyGetFile::setRunner({});
    frmLoadList::setRunner({});
    frmAlteredFiles::setRunner({});
    frmSetYourProg::setRunner({});
    frmTemplates::setRunner({});
  }
};

TEST_F(WindowTable, EveryWindowFitsTheScreenAndShowsItsControlsWhole) {
  writeSettings();
  const QString page = writeFile(QStringLiteral("harbour.htm"), "<html><head><title>Harbour</title></head><body><p>The boats are in.</p></body></html>");
  writeFile(QStringLiteral("VH_PagewrightHelp.rtf"), "{\\rtf1\\ansi \\'a71Start\\par words\\par \\'a72More\\par}");
  start({page});
  auto command = [this](const char *name) { return [this, name] { vh::test::runCommand(frame.get(), QLatin1String(name)); }; };
  // The text pad's own windows, from its view.
  auto padCommand = [this](const char *name) {
    return [this, name] {
      active()->selectTab(view::TextPad);
      vh::test::runCommand(frame.get(), QLatin1String(name));
      active()->selectTab(view::Source);
    };
  };
  EXPECT_TRUE(vh::test::windowsShowWhole({
      {QStringLiteral("main window"), {}, false, frame.get()},
      {QStringLiteral("file chooser"), command("mnuFile_Open")},
      {QStringLiteral("directory lister"), command("mnuFile_DirList")},
      {QStringLiteral("program window size"), command("mnuWindow_ScreenSize")},
      {QStringLiteral("tag list"), command("mnuMacro_Tag")},
      {QStringLiteral("quick font"), command("mnuEdit_NameSize")},
      {QStringLiteral("HTML colour"), command("mnuEdit_TextFore")},
      {QStringLiteral("code display"), command("mnuFormat_Syntax")},
      {QStringLiteral("web link"), command("mnuInsert_WebLink")},
      {QStringLiteral("e-mail link"), command("mnuInsert_EmailAddress")},
      {QStringLiteral("anchor"), command("mnuFormat_Anchor")},
      {QStringLiteral("anchor list"), command("mnuInsert_MakeAnchorList")},
      {QStringLiteral("picture"), command("mnuInsert_Picture")},
      {QStringLiteral("script file"), command("mnuMacro_Java")},
      {QStringLiteral("body"), command("mnuFormat_Body")},
      {QStringLiteral("division"), command("mnuFormat_Align")},
      {QStringLiteral("rule"), command("mnuFormat_HorizLine")},
      {QStringLiteral("banner"), command("mnuFormat_Banner")},
      {QStringLiteral("table builder"), command("mnuFormat_Table")},
      {QStringLiteral("find"), command("mnuEdit_Search")},
      {QStringLiteral("replace"), command("mnuEdit_Replace")},
      {QStringLiteral("go to line"), command("mnuFormat_GotoPosition")},
      {QStringLiteral("automatic replacements"), command("mnuEdit_AutoReplace")},
      {QStringLiteral("block buffers"), command("mnuEdit_BlkBuff")},
      {QStringLiteral("undo buffers"), command("mnuEdit_UndoBuff")},
      {QStringLiteral("cumulative clipboard"), command("mnuEdit_ViewClipboard")},
      {QStringLiteral("macros"), command("mnuMacro_Macros")},
      {QStringLiteral("code database"), command("mnuMacro_Dictionary")},
      {QStringLiteral("auxiliary files"), command("mnuFormat_AuxFiles")},
      {QStringLiteral("file calls"), command("mnuFile_Filecalls")},
      {QStringLiteral("altered files"), command("mnuFile_SaveAlteredAndExit")},
      {QStringLiteral("template list"), command("mnuMacro_Template")},
      {QStringLiteral("recent files"), command("mnuFile_Recent")},
      {QStringLiteral("web pages list"), command("mnuMacro_WebPages")},
      {QStringLiteral("e-mail addresses"), command("mnuMacro_Email")},
      {QStringLiteral("your program"), command("mnuWindow_MyProg")},
      {QStringLiteral("browser"), command("mnuMisc_GetBrowser")},
      {QStringLiteral("e-mail program"), command("mnuInternet_Email")},
      {QStringLiteral("word list"), command("mnuInsert_WordList")},
      {QStringLiteral("text array"), command("mnuMacro_TxtArr")},
      {QStringLiteral("quick undelete"), command("mnuEdit_QuickUndelete")},
      {QStringLiteral("list window"), command("mnuFormat_Indent")},
      {QStringLiteral("simple font types"), command("mnuEdit_SimpleNameSize")},
      {QStringLiteral("Unicode list"), command("mnuUnicode_Symbol")},
      {QStringLiteral("character table"), command("mnuInsert_CharFromTable")},
      {QStringLiteral("word attributes"), command("mnuTextPad_WordAttributes")},
      {QStringLiteral("pad alignment"), padCommand("mnuTextPad_Alignment")},
      {QStringLiteral("paragraph spacing"), padCommand("mnuTextPad_ParagraphSpacing")},
      {QStringLiteral("shapes and style elements"), padCommand("mnuTextPad_StyleElements")},
      {QStringLiteral("settings"), command("mnuMisc_Settings")},
      {QStringLiteral("about"), command("mnuMisc_About")},
      {QStringLiteral("help"), command("mnuMisc_Text")},
      {QStringLiteral("set current directory"), command("mnuFormat_SetCurDir")},
  }));
}

}  // namespace
}  // namespace vh::pagewright::test
