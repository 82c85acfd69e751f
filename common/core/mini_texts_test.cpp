#include "common/core/mini_texts.h"

#include <QDir>
#include <QTextDocument>
#include <gtest/gtest.h>

#include "common/core/host.h"
#include "common/core/text_receivers.h"
#include "common/platform/documents/text_document_io.h"
#include "common/platform/system/message_box.h"
#include "common/platform/widgets/text_control.h"
#include "common/testing/program_folder_fixture.h"

namespace vh {
namespace {

class MiniTextsTest : public test::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    Host::install(&host);
    setMiniTextsPicker([this](const MiniTextsPick &) { return pick; });
    document.setText("doc");
    registerTextReceiver(0, [this] { return TextReceiver{&document, {}}; });
  }
  void TearDown() override {
    unregisterTextReceiver(0);
    setMiniTextsPicker(nullptr);
    Host::install(nullptr);
    ProgramFolderTest::TearDown();
  }
  QString boxText(const QString &file) {
    QTextDocument d;
    EXPECT_TRUE(loadTextDocument(file, textformat::Rtf, &d).ok) << file.toStdString();
    return d.toPlainText();
  }
  Host host;
  TextControl document;
  std::optional<QString> pick;
};

TEST_F(MiniTextsTest, SaveAllWritesEveryBoxIncludingThePanesEdits) {
  frmFormattedStrings w("VH_Scribe");
  EXPECT_EQ(w.TextsAltered, 0);
  w.boxes[0]->setText("first");
  EXPECT_EQ(w.TextsAltered, 1);
  w.EnlargeBox(2);
  w.TXTextControl1->setText("edited in the pane");
  ASSERT_TRUE(w.SaveAll());
  EXPECT_FALSE(w.paneShown());
  EXPECT_EQ(w.TextsAltered, 0);
  for (int n = 1; n <= 12; ++n) EXPECT_TRUE(QFile::exists(w.boxFile(n))) << n;
  EXPECT_EQ(w.boxFile(1), path("VH_Scribe_Text_01.rtf"));
  EXPECT_EQ(boxText(w.boxFile(1)), "first");
  EXPECT_EQ(boxText(w.boxFile(2)), "edited in the pane");
}

TEST_F(MiniTextsTest, PaneTypingCountsAndClosingAsks) {
  frmFormattedStrings w("VH_Workbench");
  w.EnlargeBox(5);
  EXPECT_EQ(w.TextsAltered, 0);
  w.TXTextControl1->setSelText("typed");
  EXPECT_EQ(w.TextsAltered, 1);
  prompts().queueAnswer(mb::Cancel);
  w.close();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("The contents of the Mini Texts have been altered."));
  EXPECT_EQ(w.boxes[4]->text(), "typed");  // taken back from the pane, kept
}

TEST_F(MiniTextsTest, AnotherFolderAsksFirstAndEmptiesBoxesWithoutAFile) {
  QDir(folder()).mkdir("other");
  {
    TextControl t;
    t.setText("other seven");
    ASSERT_TRUE(t.save(path("other/VH_Scribe_Text_07.rtf"), textformat::Rtf));
  }
  frmFormattedStrings w("VH_Scribe");
  w.boxes[0]->setText("unsaved");
  pick = path("other");
  prompts().queueAnswer(mb::Yes);
  w.ChooseFolder();
  EXPECT_EQ(boxText(path("VH_Scribe_Text_01.rtf")), "unsaved");  // saved in the folder left
  EXPECT_EQ(w.boxes[0]->text(), "");
  EXPECT_EQ(w.boxes[6]->text(), "other seven");
  EXPECT_EQ(w.TextsAltered, 0);
  EXPECT_EQ(w.windowTitle(), "Folder: " + path("other"));
}

TEST_F(MiniTextsTest, ABoxGoesIntoTheDocument) {
  frmFormattedStrings w("VH_Scribe");
  w.boxes[2]->setText("stamp ");
  document.setSelStart(0);
  w.InsertBoxIntoText(3);
  EXPECT_TRUE(document.text().startsWith("stamp")) << document.text().toStdString();
}

}  // namespace
}  // namespace vh
