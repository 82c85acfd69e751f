#include "find_files/search_notices.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <gtest/gtest.h>

#include "common/core/launcher.h"
#include "common/core/window_placement.h"
#include "common/platform/system/units.h"
#include "common/testing/program_folder_fixture.h"

namespace vh::hunter {
namespace {

TEST(SearchNotices, TextsOfTheThreeReports) {
  EXPECT_EQ(noticeText(NoticeMode::UnicodeNames, {"/a/\xce\xb1.txt"}),
            "\r\nThe following filenames contain Unicode symbols and were ignored.\r\n"
            "(note the question marks standing for Unicode symbols)\r\n\r\n"
            "To go to the folder with a file, select the file and click on Glyph Atlas\r\n\r\n"
            "/a/\xce\xb1.txt\r\n");
  EXPECT_EQ(noticeText(NoticeMode::LongNames, {"/x", "/y"}),
            "\r\nThe following filenames are too long (name + path exceeds 256 characters).\r\n\r\n/x\r\n/y\r\n");
  EXPECT_TRUE(noticeText(NoticeMode::UnreadableFolders, {"/z"}).endsWith("skipped.\r\n\r\n/z\r\n"));
}

TEST(SearchNotices, GlyphAtlasGoesToTheFolderOfTheSelectedPath) {
  EXPECT_EQ(glyphAtlasFolder("/data/texts/a.txt"), "/data/texts/");
  EXPECT_EQ(glyphAtlasFolder("/data/texts"), "/data/texts") << "no dot: passed unchanged";
  EXPECT_EQ(glyphAtlasFolder(""), "");
}

class SearchNoticeWindowTest : public vh::test::ProgramFolderTest {
 protected:
  void TearDown() override {
    setProgramStarter({});
    ProgramFolderTest::TearDown();
  }
};

TEST_F(SearchNoticeWindowTest, GlyphAtlasStartsTheExplorerOnTheSelectedFolder) {
  writeFile("GlyphAtlas/GlyphAtlas", "#!/bin/sh\n");
  QFile::setPermissions(path("GlyphAtlas/GlyphAtlas"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  QList<ProgramStart> started;
  setProgramStarter([&](const ProgramStart &s) {
    started << s;
    return true;
  });
  frmShowText w(NoticeMode::UnicodeNames, {"/data/texts/\xce\xb1.txt"}, nullptr);
  QTextCursor c = w.RTF_TextBox->document()->find("/data/texts/\xce\xb1.txt");
  ASSERT_FALSE(c.isNull());
  w.RTF_TextBox->setTextCursor(c);
  w.cmdExplorer->click();
  ASSERT_EQ(started.size(), 1);
  EXPECT_EQ(started[0].arguments, QStringList({"/data/texts/"}));
  EXPECT_EQ(w.cmdClose->text(), "E&xit");
}


TEST_F(SearchNoticeWindowTest, TheReportStandsLeftOfTheMainWindowAndItsTextReachesNearTheEdges) {
  QWidget main;
  applyPlacement(&main, {2000, 1500, 6000, 5000});
  main.show();
  frmShowText w(NoticeMode::LongNames, {"/x"}, &main);
  w.show();
  const TwipsRect place = placementOf(&w);
  EXPECT_NEAR(place.width, 6000 - 640, 30);
  EXPECT_NEAR(place.left, 2000 - 320, 30);
  const QRect box = w.RTF_TextBox->geometry();
  EXPECT_NEAR(w.width() - box.right() - 1, twipsToPixels(80), 1);
  EXPECT_NEAR(w.height() - box.bottom() - 1, twipsToPixels(80), 1);
  EXPECT_LT(w.cmdClose->geometry().bottom(), box.top()) << "the buttons above the text";
  // "E&xit" closes it.
  w.cmdClose->click();
  EXPECT_FALSE(w.isVisible());
}

}  // namespace
}  // namespace vh::hunter
