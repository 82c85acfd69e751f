// VH_Tagscope's windows on the screens the suite is laid out for, with a
// small XML file open: each opens from its menu command, fits the work area
// and shows its controls whole.

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <gtest/gtest.h>

#include "common/testing/layout_check.h"
#include "xml_viewer/companion_windows/test_tagscope.h"
#include "xml_viewer/viewer/desktop_windows.h"

namespace vh::xml::test {
namespace {

class WindowTable : public TagscopeTest {
 protected:
  void SetUp() override {
    TagscopeTest::SetUp();
    writeFile(QStringLiteral("XML_Tags.lst"), "<B>, </B>\r\nbold\r\n\r\n");
    // The windows open as the user sees them.
    frmMyGetFile::setRunner(nullptr);
    frmShowText::setRunner(nullptr);
  }
};

TEST_F(WindowTable, EveryWindowFitsTheScreenAndShowsItsControlsWhole) {
  const QString file = writeData(QStringLiteral("birds.xml"),
                                 "<?xml version=\"1.0\"?>\n<birds>\n  <bird name=\"Blackbird\">\n"
                                 "    <song>A mellow fluted song from the roof tops.</song>\n  </bird>\n"
                                 "  <bird name=\"Wren\"><song>Loud and long.</song></bird>\n</birds>\n");
  auto command = [this](const char *name) { return [this, name] { trigger(name); }; };
  w().startUp({file});
  w().show();
  EXPECT_TRUE(vh::test::windowsShowWhole({
      {QStringLiteral("main window"), {}, false, &w()},
      {QStringLiteral("file chooser"), command("mnuFile_Open")},
      {QStringLiteral("text of the file"), command("mnuShowText")},
      {QStringLiteral("view and paste"),
       [this] {
         QGuiApplication::clipboard()->setText(QStringLiteral("<bird/>"));
         frmShowText::setRunner([](frmShowText &t) {
           t.show();
           t.ViewAndPaste();
           t.close();
         });
         trigger("mnuShowText");
         frmShowText::setRunner(nullptr);
       }},
      {QStringLiteral("file information"), command("mnuFile_Info")},
      {QStringLiteral("find string in text"), command("mnuEdit_Find")},
      {QStringLiteral("find string in tree"), command("mnuEdit_FindInTree")},
      {QStringLiteral("string locator"), command("mnuEdit_Locate")},
      {QStringLiteral("settings"), command("mnuSettings")},
      {QStringLiteral("task list"),
       [this] {
         DesktopWindow other;
         other.handle = 7;
         other.title = QStringLiteral("Notes - a text editor");
         setDesktopWindowSource([other] { return std::optional<QList<DesktopWindow>>({other}); });
         trigger("mnuMisc_LoadedFiles");
         setDesktopWindowSource({});
       }},
      {QStringLiteral("about"), command("mnuMisc_About")},
      {QStringLiteral("set your browser"),
       [this] {
         frmShowText::setRunner([](frmShowText &t) {
           t.show();
           t.action(QStringLiteral("mnuBrowser"))->trigger();
           t.close();
         });
         trigger("mnuShowText");
         frmShowText::setRunner(nullptr);
       }},
      {QStringLiteral("list of tags"),
       [this] {
         trigger("mnuEdit_EditFileContents");  // F5: the list serves the XML pane
         trigger("mnuEdit_TagList");
       }},
  }));
}

}  // namespace
}  // namespace vh::xml::test
