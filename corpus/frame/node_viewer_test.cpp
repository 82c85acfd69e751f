#include "corpus/frame/node_viewer.h"

#include "common/testing/program_folder_fixture.h"

namespace vh::corpus {
namespace {

class NodeViewerTest : public vh::test::ProgramFolderTest {};

TEST(NodeViewer, LoadFormatByEnding) {
  const std::pair<const char *, int> cases[] = {
      {"a.rtf", 5}, {"A.RTF", 5}, {"a.htm", 4}, {"a.HTML", 4}, {"a.xhtml", 4}, {"a.doc", 9}, {"a.xml", 10},
      {"a.pdf", 12}, {"a.docx", 13}, {"a.xlsx", 15}, {"a.txt", 1}, {"a.lst", 1}, {"a.xyz", 1}, {"noext", 1},
  };
  for (const auto &[name, format] : cases) EXPECT_EQ(textControlFormatOfFile(name), format) << name;
}

TEST(NodeViewer, FileTypeTests) {
  EXPECT_TRUE(isTextDocumentName("a.TXT", "xyz"));
  EXPECT_TRUE(isTextDocumentName("a.xyz", "XYZ"));
  EXPECT_TRUE(isTextDocumentName("a.xyz", "***"));
  EXPECT_TRUE(isTextDocumentName("a.xyz", ""));
  EXPECT_FALSE(isTextDocumentName("a.png", "txt"));
  EXPECT_TRUE(isImageFileName("a.JPEG"));
  EXPECT_FALSE(isImageFileName("a.wav"));
  EXPECT_TRUE(isSoundFileName("a.Mp3"));
  EXPECT_TRUE(isHtmlFileName("a.htm", false));
  EXPECT_FALSE(isHtmlFileName("a.htm", true));
  EXPECT_TRUE(isWordDocumentName("a.docx"));
  EXPECT_TRUE(isTableFileName("a.DBF"));
}

TEST_F(NodeViewerTest, PlansByKindOfFile) {
  writeFile("t.txt", "x");
  writeFile("p.png", "x");
  writeFile("s.wav", "x");
  writeFile("d.dbf", "x");
  writeFile("o.xyz", "x");
  NodeRecord r;
  struct Case {
    QString file, extra, ext;
    NodeAction action;
    QString path, picture;
  };
  const Case cases[] = {
      {"", "***", "***", NodeAction::Nothing, "", ""},
      {"see Empty! here", "***", "***", NodeAction::Nothing, "", ""},
      {"\\t.txt", "***", "txt", NodeAction::Text, path("t.txt"), ""},
      {"T.TXT", "***", "txt", NodeAction::Text, path("t.txt"), ""},
      {"p.png", "***", "***", NodeAction::Picture, path("p.png"), ""},
      {"d.dbf", "***", "***", NodeAction::Table, path("d.dbf"), ""},
      {"s.wav", "***", "***", NodeAction::Sound, path("s.wav"), ""},
      {"s.wav", "p.png", "***", NodeAction::Sound, path("s.wav"), path("p.png")},
      {"o.xyz", "***", "***", NodeAction::Text, path("o.xyz"), ""},
      {"o.xyz", "***", "txt", NodeAction::Nothing, path("o.xyz"), ""},
      {"gone.txt", "***", "***", NodeAction::Missing, path("gone.txt"), ""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.file.toStdString());
    r.FileName = c.file;
    r.Extra = c.extra;
    const NodePlan p = planNode(r, folder(), c.ext);
    EXPECT_EQ(p.action, c.action);
    EXPECT_EQ(p.path, c.path);
    EXPECT_EQ(p.picture, c.picture);
  }
}

}  // namespace
}  // namespace vh::corpus
