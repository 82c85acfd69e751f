// The help text from F1: the shipped file beside the program, or the
// cannot-locate message and an empty window naming the missing file.

#include <QFile>
#include <QLayout>
#include <QMenuBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

#include "common/text_windows/show_text_window.h"
#include "web_browser/test_roamer_window.h"

namespace vh::roamer::test {
namespace {

class RoamerHelpTest : public RoamerWindowTest {
 protected:
  void SetUp() override {
    RoamerWindowTest::SetUp();
    writeSettings();
    start();
    frmShowText::setRunner([this](frmShowText &w) {
      captions << w.windowTitle();
      fixedBorder = w.minimumSize() == w.maximumSize() && w.minimumSize() == w.size();
      w.layout()->activate();
      // The text's place below the menu bar.
      textPlace = w.rtfText->geometry().translated(0, -w.menuBar->geometry().bottom() - 1);
      innerSize = QSize(w.width(), w.height() - w.menuBar->geometry().bottom() - 1);
      texts << w.rtfText->toPlainText();
      // The heading is bold: the file was read as rich text.
      bold = false;
      for (QTextBlock b = w.rtfText->document()->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
          if (it.fragment().isValid() && it.fragment().charFormat().fontWeight() >= QFont::Bold) bold = true;
    });
  }
  void TearDown() override {
    frmShowText::setRunner({});
    RoamerWindowTest::TearDown();
  }
  QStringList captions, texts;
  bool bold = false, fixedBorder = false;
  QRect textPlace;
  QSize innerSize;
};

TEST_F(RoamerHelpTest, F1ShowsTheShippedHelpText) {
  const QString help = path(QStringLiteral("VH_Roamer_Help.rtf"));
  ASSERT_TRUE(QFile::copy(QStringLiteral(VH_PROJECT_DIR "/web_browser/VH_Roamer_Help.rtf"), help));
  QAction *a = menuAction(QStringLiteral("&Help text"));
  EXPECT_EQ(a->shortcut(), QKeySequence(QStringLiteral("F1")));
  a->trigger();
  ASSERT_EQ(captions.size(), 1);
  EXPECT_EQ(captions[0], "File :  " + help);
  EXPECT_TRUE(texts[0].startsWith("VH_Roamer, the web browser of the Varnholt suite")) << texts[0].toStdString();
  EXPECT_TRUE(texts[0].contains("List of loaded pages"));
  EXPECT_FALSE(texts[0].contains("\\par"));  // read as rich text
  EXPECT_TRUE(bold);
  EXPECT_TRUE(prompts().messages.isEmpty());
  // A fixed border, the text 80 twips in from the top and left edges and
  // 40 from the others.
  EXPECT_TRUE(fixedBorder);
  EXPECT_EQ(textPlace.topLeft(), QPoint(5, 5)) << textPlace.x() << "," << textPlace.y();
  EXPECT_EQ(innerSize.width() - textPlace.right() - 1, 3);
  EXPECT_EQ(innerSize.height() - textPlace.bottom() - 1, 3);
}

TEST_F(RoamerHelpTest, AMissingHelpFileIsNamedAndTheWindowStaysEmpty) {
  menuAction(QStringLiteral("&Help text"))->trigger();
  const QString help = path(QStringLiteral("VH_Roamer_Help.rtf"));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Cannot locate the following program/file:"));
  EXPECT_TRUE(prompts().messages[0].text.contains(help));
  ASSERT_EQ(captions.size(), 1);
  EXPECT_EQ(captions[0], "File :  " + help);
  EXPECT_TRUE(texts[0].isEmpty());
}

TEST_F(RoamerHelpTest, AFolderOrADamagedFileInItsPlaceHarmsNothing) {
  const QString help = path(QStringLiteral("VH_Roamer_Help.rtf"));
  ASSERT_TRUE(QDir().mkpath(help));  // a folder where the file should be
  menuAction(QStringLiteral("&Help text"))->trigger();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Cannot locate the following program/file:"));
  ASSERT_TRUE(QDir().rmdir(help));
  QFile damaged(help);
  ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
  damaged.write(QByteArray("{\\rtf1\\ansi {\\b cut off", 22));
  damaged.close();
  menuAction(QStringLiteral("&Help text"))->trigger();
  ASSERT_EQ(captions.size(), 2);
  EXPECT_EQ(captions[1], "File :  " + help);
}

}  // namespace
}  // namespace vh::roamer::test
