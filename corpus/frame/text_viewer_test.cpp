#include "corpus/frame/text_viewer.h"

#include <QFile>
#include <QFileInfo>
#include <QApplication>
#include <QPushButton>
#include <QTest>

#include "common/core/host.h"
#include "common/platform/system/message_box.h"
#include "common/platform/widgets/text_control.h"
#include "common/testing/program_folder_fixture.h"
#include "corpus/frame/corpus_file_dialog.h"
#include "corpus/frame/corpus_settings.h"
#include "corpus/frame/main_window_commands.h"

namespace vh::corpus {
namespace {

TEST(NthOccurrence, CountsExactFindsEachAfterThePrevious) {
  const QString text = QStringLiteral("aaa Rain rain rainrain");
  struct Case {
    QString what;
    int n;
    qint64 expected;
  } cases[] = {
      {"rain", 1, 9}, {"rain", 2, 14}, {"rain", 3, 18}, {"rain", 4, -1},  // "Rain" is not counted
      {"aa", 1, 0},   {"aa", 2, -1},                                       // the next search starts after the hit
      {"rain", 0, -1}, {"", 1, -1},
  };
  for (const Case &c : cases) EXPECT_EQ(nthOccurrence(text, c.what, c.n), c.expected) << c.what.toStdString() << c.n;
}

class TextViewerTest : public vh::test::ProgramFolderTest {
 protected:
  void TearDown() override {
    frmShowText::setRunner({});
    setFileDialogRunner({});
    ProgramFolderTest::TearDown();
  }
  QString messageTexts() const {
    QStringList all;
    for (const MessageRequest &m : prompts().messages) all << m.text;
    return all.join("|");
  }
  CorpusSettings settings;
};

// Save offers the filter of the shown file's kind and writes the text under
// the new name, which becomes the caption.
TEST_F(TextViewerTest, SaveWritesTheTextUnderTheChosenNameWithTheFilterOfItsKind) {
  const QString source = writeFile("note.txt", "First line\r\nSecond line\r\n");
  QList<FileDialogAsk> asked;
  setFileDialogRunner([&](const FileDialogAsk &ask) {
    asked << ask;
    return QStringList{path("copy.txt")};
  });
  QString caption;
  frmShowText::setRunner([&](frmShowText &v) {
    v.cmdSave->click();
    caption = v.windowTitle();
  });
  ShowTextRequest request;
  request.file = source;
  frmShowText::showText(request, settings, {});
  ASSERT_EQ(asked.size(), 1);
  EXPECT_EQ(asked[0].title, "Save text to file");
  EXPECT_EQ(asked[0].filter, "Text files *.txt)|*.txt|All files (*.*)|*.*");
  EXPECT_EQ(asked[0].proposedName, source);
  EXPECT_EQ(caption, path("copy.txt"));
  QFile copy(path("copy.txt"));
  ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
  EXPECT_TRUE(copy.readAll().contains("Second line"));

  asked.clear();
  const QString rtf = writeFile("note.RTF", "{\\rtf1\\ansi Some text\\par}");
  request.file = rtf;
  setFileDialogRunner([&](const FileDialogAsk &ask) {
    asked << ask;
    return QStringList{};  // cancelled: nothing written
  });
  frmShowText::showText(request, settings, {});
  ASSERT_EQ(asked.size(), 1);
  EXPECT_EQ(asked[0].filter, "RTF files (*.rtf)|*.rtf|All files (*.*)|*.*");
  EXPECT_EQ(caption, path("note.RTF"));
}

// A name typed without an extension is saved with the shown file's; when a
// file of that name exists, it is replaced only after the user agrees.
TEST_F(TextViewerTest, SaveAsksBeforeReplacingTheFileWithTheExtensionPutOn) {
  const QString source = writeFile("note.txt", "New words\r\n");
  const QString existing = writeFile("kept.txt", "Old words\r\n");
  QList<FileDialogAsk> asked;
  setFileDialogRunner([&](const FileDialogAsk &ask) {
    asked << ask;
    return QStringList{path("kept")};
  });
  QString captionAfterNo, captionAfterYes;
  QByteArray afterNo;
  frmShowText::setRunner([&](frmShowText &v) {
    prompts().queueAnswer(mb::No);
    v.cmdSave->click();
    captionAfterNo = v.windowTitle();
    QFile f(existing);
    if (f.open(QIODevice::ReadOnly)) afterNo = f.readAll();
    prompts().queueAnswer(mb::Yes);
    v.cmdSave->click();
    captionAfterYes = v.windowTitle();
  });
  ShowTextRequest request;
  request.file = source;
  frmShowText::showText(request, settings, {});
  ASSERT_EQ(asked.size(), 2);
  EXPECT_EQ(asked[0].defaultSuffix, "txt");
  EXPECT_EQ(afterNo, "Old words\r\n");
  EXPECT_EQ(captionAfterNo, source);
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages.first().text.startsWith("This file already exists. Overwrite it?"));
  EXPECT_EQ(captionAfterYes, existing);
  QFile f(existing);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_TRUE(f.readAll().contains("New words"));
  EXPECT_FALSE(QFileInfo::exists(path("kept")));
}

// A text the viewer does not hold as its file does is never saved over that
// file through "&Save": a rich text cut off before its end, lines that end
// in more than one way, bytes that are no text.  Under another name it is.
TEST_F(TextViewerTest, SaveNeverWritesOverAShownFileItDoesNotHoldWhole) {
  const struct {
    const char *name;
    QByteArray bytes;
  } cases[] = {{"cut.rtf", QByteArray("{\\rtf1\\ansi {\\b bold} and then")},
               {"mixed.txt", QByteArray("a\r\nb\nc\rd")},
               {"binary.txt", QByteArray("data\0with NUL\r\n", 16)}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    const QString source = writeFile(c.name, c.bytes);
    const QString other = path(QStringLiteral("copy-") + c.name);
    QStringList answers{source, other};
    setFileDialogRunner([&](const FileDialogAsk &) { return QStringList{answers.takeFirst()}; });
    prompts().clear();
    frmShowText::setRunner([&](frmShowText &v) {
      prompts().queueAnswer(mb::Yes);
      v.cmdSave->click();
      v.cmdSave->click();
    });
    ShowTextRequest request;
    request.file = source;
    frmShowText::showText(request, settings, {});
    EXPECT_EQ(readFile(c.name), c.bytes);
    EXPECT_TRUE(messageTexts().contains("This text is not saved over its file, which was not read whole"))
        << messageTexts().toStdString();
    EXPECT_TRUE(QFileInfo::exists(other));
  }
  // A file read whole is saved over as before.
  const QString whole = writeFile("whole.txt", "one\r\ntwo\r\n");
  setFileDialogRunner([&](const FileDialogAsk &) { return QStringList{whole}; });
  frmShowText::setRunner([&](frmShowText &v) {
    prompts().queueAnswer(mb::Yes);
    v.TermDocument->setSelStart(0);
    v.TermDocument->setSelText("zero ");
    v.cmdSave->click();
  });
  ShowTextRequest request;
  request.file = whole;
  frmShowText::showText(request, settings, {});
  EXPECT_TRUE(readFile("whole.txt").startsWith("zero one"));
}

// The underlined letters of the window's commands run them: Alt+T hands the
// selection to the storage area, Alt+N goes back to the find.
TEST_F(TextViewerTest, TheUnderlinedLettersRunTheCommands) {
  const QString source = writeFile("note.txt", "Alpha beta gamma\r\n");
  int stored = 0;
  CorpusCommands::shared().provide(QStringLiteral("StorageArea"), [&stored] { ++stored; });
  int storedMode = -1, selStart = -1, selLength = -1;
  frmShowText::setRunner([&](frmShowText &v) {
    v.show();
    QApplication::setActiveWindow(&v);
    v.TermDocument->editor()->setFocus();
    v.TermDocument->setSelStart(6);
    v.TermDocument->setSelLength(4);
    QTest::keyClick(v.TermDocument->editor(), Qt::Key_T, Qt::AltModifier);
    storedMode = Host::current().value(QStringLiteral("StorageAreaMode"), -1).toInt();
    v.TermDocument->setSelStart(0);
    QTest::keyClick(v.TermDocument->editor(), Qt::Key_N, Qt::AltModifier);
    selStart = v.TermDocument->selStart();
    selLength = v.TermDocument->selLength();
  });
  ShowTextRequest request;
  request.file = source;
  request.findPosition = 11;
  request.findLength = 5;
  frmShowText::showText(request, settings, {});
  CorpusCommands::shared().clearProvided();
  EXPECT_EQ(stored, 1);
  EXPECT_EQ(storedMode, 1);
  EXPECT_EQ(selStart, 11);
  EXPECT_EQ(selLength, 5);
}

// The text opens in the normal view beside the margin strip; Alt+F3 switches
// to the page view, where the text starts at the window's left and the strip
// is gone, and back.
TEST_F(TextViewerTest, AltFThreeTogglesTheViewAndTheMarginStrip) {
  const QString source = writeFile("note.txt", "Alpha beta gamma\r\n");
  QList<bool> stripShown;
  QList<int> textLeft;
  frmShowText::setRunner([&](frmShowText &v) {
    v.show();
    QApplication::setActiveWindow(&v);
    const auto note = [&] {
      stripShown << v.lblLeftmargin->isVisible();
      textLeft << v.TermDocument->x();
    };
    note();
    QTest::keyClick(v.TermDocument->editor(), Qt::Key_F3, Qt::AltModifier);
    note();
    QTest::keyClick(v.TermDocument->editor(), Qt::Key_F3, Qt::AltModifier);
    note();
  });
  ShowTextRequest request;
  request.file = source;
  frmShowText::showText(request, settings, {});
  EXPECT_EQ(stripShown, (QList<bool>{true, false, true}));
  ASSERT_EQ(textLeft.size(), 3);
  EXPECT_GT(textLeft[0], textLeft[1]);
  EXPECT_EQ(textLeft[0], textLeft[2]);
}

// A handed text is shown as it is, and the window's place is kept.
TEST_F(TextViewerTest, AHandedTextIsShownAndThePlaceIsKept) {
  QString shown;
  frmShowText::setRunner([&](frmShowText &v) {
    shown = v.TermDocument->text();
    v.show();
    v.setGeometry(100, 80, 500, 400);
    v.close();
  });
  ShowTextRequest request;
  request.direct = true;
  request.body = QStringLiteral("A section with its find");
  frmShowText::showText(request, settings, {});
  EXPECT_EQ(shown, "A section with its find");
  EXPECT_GT(settings.number(304), 0);
  EXPECT_GT(settings.number(305), 0);
  EXPECT_TRUE(prompts().messages.isEmpty());
}

}  // namespace
}  // namespace vh::corpus
