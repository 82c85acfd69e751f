#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QClipboard>
#include <QGuiApplication>

#include "common/core/file_helpers.h"
#include "common/file_dialogs/file_information_window.h"
#include "common/text_windows/clipboard_viewer.h"
#include "common/platform/documents/text_format.h"
#include "common/platform/system/message_box.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_bars.h"
#include "xml_viewer/companion_windows/test_tagscope.h"
#include "xml_viewer/viewer/xml_file.h"

namespace vh::xml::test {
namespace {

class XmlTextWindow : public TagscopeTest {
 protected:
  void SetUp() override {
    TagscopeTest::SetUp();
    w().startUp({});
    prompts().messages.clear();
  }
  void TearDown() override {
    setFileDialogHook({});
    TagscopeTest::TearDown();
  }
  // Opens the text window from the main window's "Goto text editor"
  // (Ctrl+T) and acts on it.
  void inTextWindow(std::function<void(frmShowText &)> act) {
    frmShowText::setRunner([act = std::move(act)](frmShowText &t) {
      t.loadByMode();
      act(t);
    });
    trigger("mnuShowText");
  }
  static void type(frmShowText &t, const QString &text) {
    t.TextControl1->editor()->insertPlainText(text);
    QCoreApplication::processEvents();
  }
  static void run(frmShowText &t, const char *name) { t.action(QString::fromLatin1(name))->trigger(); }
};

TEST_F(XmlTextWindow, SaveOfATextWithoutAFileAsksForANameAndWritesIt) {
  QStringList titles;
  setFileDialogHook([&](const FileDialogRequest &r) -> std::optional<QString> {
    titles << r.title;
    return data(QStringLiteral("notes.txt"));
  });
  QString caption;
  bool altered = true;
  inTextWindow([&](frmShowText &t) {
    EXPECT_TRUE(t.windowTitle().isEmpty());
    type(t, QStringLiteral("Some notes \u4e2d"));
    EXPECT_TRUE(t.TextAltered);
    run(t, "mnuSave");  // Ctrl+S
    caption = t.windowTitle();
    altered = t.TextAltered;
  });
  EXPECT_EQ(titles, QStringList{QStringLiteral("Save text contents to file")});
  EXPECT_EQ(caption, data(QStringLiteral("notes.txt")));
  EXPECT_FALSE(altered);
  EXPECT_TRUE(readFile(QStringLiteral("data/notes.txt")).contains("Some notes \xE4\xB8\xAD"));
  EXPECT_FALSE(QFile::exists(QStringLiteral("Untitled.rtf"))) << "nothing written unasked";
}

TEST_F(XmlTextWindow, AFailedSaveSaysSoAndStaysAltered) {
  writeData(QStringLiteral("plain"), "a file, not a folder");
  setFileDialogHook([&](const FileDialogRequest &) -> std::optional<QString> {
    // Below a regular file: no one, root included, can write there.
    return data(QStringLiteral("plain/out.rtf"));
  });
  bool altered = false;
  QString caption;
  inTextWindow([&](frmShowText &t) {
    type(t, QStringLiteral("x"));
    run(t, "mnuSaveAs");
    altered = t.TextAltered;
    caption = t.windowTitle();
    prompts().queueAnswer(mb::No);
    t.close();
    EXPECT_TRUE(t.isVisible() || t.result() == 0);
  });
  EXPECT_TRUE(altered);
  EXPECT_TRUE(caption.isEmpty()) << "the title names no file that was not written";
  ASSERT_GE(prompts().messages.size(), 2);
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("Cannot save this file :")));
  EXPECT_EQ(prompts().messages[1].text, u"Text has been altered. Close text window nonetheless?");
}

TEST_F(XmlTextWindow, AFileNotReadWholeIsNeverSavedOverItself) {
  // Control bytes are data that a text does not keep; the same in a text
  // file and in an XML file, which the window reads as plain text.
  struct Case {
    const char *name;
    QByteArray bytes;
  };
  const Case cases[] = {{"bin.txt", QByteArray("ab\x01\x02 cd", 7)}, {"bin.xml", QByteArray("<a>\x01\x02</a>", 9)}};
  for (const Case &c : cases) {
    const QString file = writeData(QString::fromLatin1(c.name), c.bytes);
    const QString other = data(QStringLiteral("other_") + QString::fromLatin1(c.name));
    QStringList titles;
    QString next = file;
    setFileDialogHook([&](const FileDialogRequest &r) -> std::optional<QString> {
      titles << r.title;
      return next;
    });
    prompts().messages.clear();
    QString captionAfterSave, captionAfterSaveAs;
    inTextWindow([&](frmShowText &t) {
      run(t, "mnuOpen");
      ASSERT_EQ(t.windowTitle(), file) << c.name;
      type(t, QStringLiteral("x"));
      // Save as under the file's own name is refused as well.
      run(t, "mnuSaveAs");
      captionAfterSaveAs = t.windowTitle();
      EXPECT_TRUE(t.TextAltered) << c.name;
      next = other;
      run(t, "mnuSave");  // Ctrl+S: told why, then asked for another name
      captionAfterSave = t.windowTitle();
      EXPECT_FALSE(t.TextAltered) << c.name;
    });
    EXPECT_EQ(readFile(QStringLiteral("data/") + QString::fromLatin1(c.name)), c.bytes) << c.name;
    EXPECT_EQ(captionAfterSaveAs, file) << c.name;
    EXPECT_EQ(captionAfterSave, other) << c.name;
    EXPECT_TRUE(QFile::exists(other)) << c.name;
    EXPECT_EQ(titles, (QStringList{QStringLiteral("Load file list from disk"), QStringLiteral("Save text contents to file"),
                                   QStringLiteral("Save text contents to file")}))
        << c.name;
    ASSERT_EQ(prompts().messages.size(), 2) << c.name;
    EXPECT_TRUE(prompts().messages[0].text.startsWith(u"This text is not saved over its file, which was not read whole :"))
        << c.name;
    EXPECT_TRUE(prompts().messages[1].text.startsWith(u"This text is not saved over its file, which was not read whole :"))
        << c.name;
  }
}

// An XML file is read as its mark or declaration says and written back in
// that form; one whose bytes are not what it declares, or that holds
// binary data, is never written over, nor is a text file whose lines end
// in more than one way.
TEST_F(XmlTextWindow, AnXmlFileIsSavedAsItDeclaresAndOneNotReadWholeNeverOverItself) {
  const QByteArray utf8Head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n";
  const struct {
    const char *name;
    QByteArray bytes;
    QByteArray saved;  // "" when the file must stay as it was
  } cases[] = {
      {"declared.xml", utf8Head + "<a>x</a>", utf8Head + "<a>x</a>\xC3\xBC"},
      {"undeclared.xml", "<a>x</a>\n", "<a>x</a>\n\xC3\xBC"},
      {"latin.xml", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<a>Gr\xFC\xDF</a>",
       "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<a>Gr\xFC\xDF</a>\xFC"},
      {"marked.xml", QByteArray("\xFF\xFE<\0a\0/\0>\0", 10), QByteArray("\xFF\xFE<\0a\0/\0>\0\xFC\0", 12)},
      {"misdeclared.xml", utf8Head + "<a>Gr\xFC</a>", ""},
      {"cut.xml", "<a>Gr\xC3", ""},
      {"wide.xml", QByteArray("<\0a\0/\0>\0", 8), ""},
      {"ends.txt", "a\r\nb\nc\rd", ""},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    const QString file = writeData(QString::fromLatin1(c.name), c.bytes);
    const QString other = data(QStringLiteral("other_") + QString::fromLatin1(c.name));
    QString answer = file;
    setFileDialogHook([&](const FileDialogRequest &) -> std::optional<QString> { return answer; });
    prompts().messages.clear();
    inTextWindow([&](frmShowText &t) {
      run(t, "mnuOpen");
      ASSERT_EQ(t.windowTitle(), file);
      t.TextControl1->editor()->moveCursor(QTextCursor::End);
      type(t, QStringLiteral("\u00fc"));
      answer = other;
      run(t, "mnuSave");  // Ctrl+S
      EXPECT_FALSE(t.TextAltered);
    });
    if (c.saved.isEmpty()) {
      EXPECT_EQ(readFile(QStringLiteral("data/") + QString::fromLatin1(c.name)), c.bytes);
      ASSERT_FALSE(prompts().messages.isEmpty());
      EXPECT_TRUE(prompts().messages[0].text.startsWith(u"This text is not saved over its file, which was not read whole :"));
      EXPECT_FALSE(prompts().messages[0].text.contains(u"saved as such"));
      EXPECT_TRUE(QFile::exists(other));
    } else {
      EXPECT_EQ(readFile(QStringLiteral("data/") + QString::fromLatin1(c.name)), c.saved);
      EXPECT_TRUE(prompts().messages.isEmpty());
    }
  }
}

// A new text saved under an XML name is XML without a declaration: UTF-8.
// A character the declared encoding cannot hold is no reason to write the
// file in another one: the save fails, says so and the text stays altered.
TEST_F(XmlTextWindow, AnXmlSaveWritesWhatItsDeclarationSaysOrNothing) {
  const QString latin = writeData(QStringLiteral("latin.xml"), "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a/>");
  QString answer = data(QStringLiteral("new.xml"));
  setFileDialogHook([&](const FileDialogRequest &) -> std::optional<QString> { return answer; });
  bool altered = false;
  inTextWindow([&](frmShowText &t) {
    run(t, "mnuNew");
    type(t, QStringLiteral("<a>Gr\u00fc\u00df</a>"));
    run(t, "mnuSaveAs");
    EXPECT_FALSE(t.TextAltered);
    answer = latin;
    run(t, "mnuOpen");
    t.TextControl1->editor()->moveCursor(QTextCursor::End);
    type(t, QStringLiteral("\u4e2d"));
    prompts().messages.clear();
    run(t, "mnuSave");
    altered = t.TextAltered;
    t.TextControl1->setDataChanged(false);
    t.TextAltered = false;
  });
  EXPECT_EQ(readFile(QStringLiteral("data/new.xml")), "<a>Gr\xC3\xBC\xC3\x9F</a>");
  EXPECT_EQ(readFile(QStringLiteral("data/latin.xml")), "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a/>");
  EXPECT_TRUE(altered);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith(u"Cannot save this file :"));
}

// A pipe, a folder and a file beyond what the program reads (XML or text) are refused
// with a message, and the text shown stays.
TEST_F(XmlTextWindow, AnXmlFileThatCannotBeReadIsRefusedAndTheTextStays) {
  const QString pipe = data(QStringLiteral("pipe.xml"));
  QDir().mkpath(data(QString()));
  ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  QDir().mkpath(data(QStringLiteral("folder.xml")));
  const QString large = data(QStringLiteral("large.xml")), largeText = data(QStringLiteral("large.txt"));
  for (const QString &name : {large, largeText}) {
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_TRUE(f.resize(kMaxXmlFileBytes + 1));  // sparse: no disk spent
  }
  QString chosen;
  setFileDialogHook([&](const FileDialogRequest &) -> std::optional<QString> { return chosen; });
  inTextWindow([&](frmShowText &t) {
    run(t, "mnuNew");
    type(t, QStringLiteral("kept"));
    t.TextControl1->setDataChanged(false);
    t.TextAltered = false;
    for (const QString &file : {pipe, data(QStringLiteral("folder.xml")), largeText, large}) {
      SCOPED_TRACE(file.toStdString());
      prompts().messages.clear();
      chosen = file;
      run(t, "mnuOpen");
      EXPECT_EQ(t.TextControl1->text(), u"kept");
      EXPECT_EQ(t.windowTitle(), kUntitledText);
      EXPECT_EQ(prompts().messages.size(), 1);
    }
  });
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages[0].text.contains(u"larger than 512 MB"));
}

TEST_F(XmlTextWindow, AFileReadWholeIsSavedOverItselfWithTheChange) {
  const QString file = writeData(QStringLiteral("plain.txt"), "first line\r\n");
  setFileDialogHook([&](const FileDialogRequest &) -> std::optional<QString> { return file; });
  inTextWindow([&](frmShowText &t) {
    run(t, "mnuOpen");
    t.TextControl1->editor()->moveCursor(QTextCursor::End);
    type(t, QStringLiteral("more"));
    run(t, "mnuSave");
    EXPECT_FALSE(t.TextAltered);
  });
  EXPECT_EQ(readFile(QStringLiteral("data/plain.txt")), "first line\r\nmore");
  EXPECT_TRUE(prompts().messages.isEmpty());
}

// A new text is no longer the file shown before it: it is saved as a new
// text is, in Windows-1252 with CR LF line ends, whatever encoding and line
// end the file opened before it had.
TEST_F(XmlTextWindow, ANewTextAfterAFileIsSavedAsANewTextNotInThatFilesEncodingAndLineEnds) {
  const struct {
    const char *name;
    QByteArray bytes;
  } cases[] = {{"utf16.txt", QByteArray("\xFF\xFE" "a\0b\0\n\0c\0", 10)},
               {"cr.txt", "eins\rzwei\r"},
               {"lf.txt", "eins\nzwei\n"},
               {"utf8.txt", "Gr\xC3\xBC\xC3\x9F" "e\r\n"}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    const QString file = writeData(QString::fromLatin1(c.name), c.bytes);
    const QString fresh = data(QStringLiteral("new_") + QString::fromLatin1(c.name));
    QString answer = file;
    setFileDialogHook([&](const FileDialogRequest &) -> std::optional<QString> { return answer; });
    inTextWindow([&](frmShowText &t) {
      run(t, "mnuOpen");
      ASSERT_EQ(t.windowTitle(), file);
      run(t, "mnuNew");
      type(t, QStringLiteral("ne\u00fc\nzwei"));
      answer = fresh;
      run(t, "mnuSaveAs");
      EXPECT_FALSE(t.TextAltered);
    });
    EXPECT_EQ(readFile(QStringLiteral("data/new_") + QString::fromLatin1(c.name)), QByteArray("ne\xFC\r\nzwei"));
    // The file opened first is as it was.
    EXPECT_EQ(readFile(QStringLiteral("data/") + QString::fromLatin1(c.name)), c.bytes);
  }
}

TEST_F(XmlTextWindow, MalformedAndBinaryTextsOpenWithoutLoss) {
  writeData(QStringLiteral("m.rtf"), "{\\rtf1 {\\b unclosed");
  writeData(QStringLiteral("b.rtf"), QByteArray("\x00\x01\xFF{\\rtf", 8));
  QString chosen;
  setFileDialogHook([&](const FileDialogRequest &) -> std::optional<QString> { return chosen; });
  inTextWindow([&](frmShowText &t) {
    for (const char *name : {"m.rtf", "b.rtf"}) {
      run(t, "mnuNew");
      type(t, QStringLiteral("kept"));
      t.TextControl1->setDataChanged(false);
      t.TextAltered = false;
      prompts().messages.clear();
      chosen = data(QString::fromLatin1(name));
      run(t, "mnuOpen");
      // Either read, and titled with the file, or refused with a message
      // and nothing lost.
      if (t.windowTitle() == chosen) {
        EXPECT_FALSE(t.TextAltered) << name;
      } else {
        EXPECT_EQ(t.TextControl1->text(), u"kept") << name;
        EXPECT_EQ(prompts().messages.size(), 1) << name;
      }
    }
  });
}

TEST_F(XmlTextWindow, AFailedOpenKeepsTheTextAndTitle) {
  // A folder where a file is expected: no reader, root's included, reads it.
  QDir().mkpath(data(QStringLiteral("bad.rtf")));
  writeData(QStringLiteral("good.rtf"), "{\\rtf1\\ansi Good text\\par}");
  QString chosen = data(QStringLiteral("bad.rtf"));
  setFileDialogHook([&](const FileDialogRequest &r) -> std::optional<QString> {
    EXPECT_EQ(r.title, u"Load file list from disk");
    return chosen;
  });
  QString textAfterBad, titleAfterBad, textAfterGood, titleAfterGood;
  inTextWindow([&](frmShowText &t) {
    run(t, "mnuNew");
    type(t, QStringLiteral("kept"));
    t.TextControl1->setDataChanged(false);
    t.TextAltered = false;
    run(t, "mnuOpen");  // Ctrl+O
    textAfterBad = t.TextControl1->text();
    titleAfterBad = t.windowTitle();
    chosen = data(QStringLiteral("good.rtf"));
    run(t, "mnuOpen");
    textAfterGood = t.TextControl1->text();
    titleAfterGood = t.windowTitle();
  });
  EXPECT_EQ(textAfterBad, u"kept");
  EXPECT_EQ(titleAfterBad, u"Untitled.rtf");
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("Cannot load the following file:")));
  EXPECT_TRUE(textAfterGood.contains(QStringLiteral("Good text")));
  EXPECT_EQ(titleAfterGood, data(QStringLiteral("good.rtf")));
}

TEST_F(XmlTextWindow, OpenAndNewAskBeforeDroppingAnAlteredText) {
  int dialogs = 0;
  setFileDialogHook([&](const FileDialogRequest &) -> std::optional<QString> {
    ++dialogs;
    return std::nullopt;
  });
  QString text;
  inTextWindow([&](frmShowText &t) {
    type(t, QStringLiteral("draft"));
    prompts().queueAnswer(mb::No);
    run(t, "mnuOpen");
    prompts().queueAnswer(mb::No);
    run(t, "mnuNew");
    text = t.TextControl1->text();
    prompts().queueAnswer(mb::Yes);
    run(t, "mnuNew");
    EXPECT_EQ(t.windowTitle(), u"Untitled.rtf");
    EXPECT_TRUE(t.TextControl1->text().isEmpty());
  });
  EXPECT_EQ(dialogs, 0);
  EXPECT_EQ(text, u"draft");
  ASSERT_EQ(prompts().messages.size(), 3);
  EXPECT_EQ(prompts().messages[0].text, u"Text has been altered. Start new text nonetheless?");
}

TEST_F(XmlTextWindow, TheExportedTreeIsSavedToItsChosenFileAndTabStopsStopAtTheLimit) {
  setFileDialogHook([&](const FileDialogRequest &r) -> std::optional<QString> {
    EXPECT_EQ(r.fileName, u"Untitled.rtf");
    return data(QStringLiteral("tree.rtf"));
  });
  Host::current().setSetting(QStringLiteral("TabStep"), 3000);
  writeData(QStringLiteral("t.xml"), "<a><b/></a>");
  chooseInData(QStringLiteral("t.xml"));
  trigger("mnuFile_Open");
  chooser = nullptr;
  int tabs = 0;
  frmShowText::setRunner([&](frmShowText &t) {
    t.loadByMode();
    tabs = int(t.TextControl1->tabPos().size());
    t.toolButtons[5]->click();  // "Save tree to disk"
  });
  trigger("mnuTreeToClp");  // Ctrl+F5
  EXPECT_EQ(tabs, 10) << "stops beyond 32,767 twips are not set";
  EXPECT_TRUE(readFile(QStringLiteral("data/tree.rtf")).startsWith("{\\rtf"));
}

TEST_F(XmlTextWindow, TheExportedTreeIsNeverSavedOverTheShownXmlFileEvenThroughALink) {
  const QByteArray xml = "<B\xc3\xbc" "cher><\xd0\xba\xd0\xbd\xd0\xb8\xd0\xb3\xd0\xb0 a=\"&amp;&quot;\"/></B\xc3\xbc" "cher>";
  const QString shown = writeData(QStringLiteral("shown.xml"), xml);
  ASSERT_TRUE(QFile::link(shown, data(QStringLiteral("tree.rtf"))));
  chooseInData(QStringLiteral("shown.xml"));
  trigger("mnuFile_Open");
  chooser = nullptr;
  prompts().messages.clear();
  QString target = shown;
  setFileDialogHook([&](const FileDialogRequest &) -> std::optional<QString> { return target; });
  QList<bool> saved;
  frmShowText::setRunner([&](frmShowText &t) {
    t.loadByMode();
    saved << t.SaveAs();
    target = data(QStringLiteral("tree.rtf"));
    saved << t.SaveAs();
    EXPECT_EQ(t.windowTitle(), kUntitledText);
  });
  trigger("mnuTreeToClp");  // Ctrl+F5
  EXPECT_EQ(saved, (QList<bool>{false, false}));
  EXPECT_EQ(readFile(QStringLiteral("data/shown.xml")), xml);
  ASSERT_EQ(prompts().messages.size(), 2);
  for (const auto &m : prompts().messages) {
    EXPECT_TRUE(m.text.startsWith(QStringLiteral("This file is the XML file being shown:")));
    EXPECT_TRUE(m.text.endsWith(QStringLiteral("The text was not saved: choose another name.")));
  }
}

TEST_F(XmlTextWindow, TheExportedTreeGoesThroughALinkWhoseTargetIsGoneOnlyWhenAsked) {
  writeData(QStringLiteral("t.xml"), "<a><b/></a>");
  chooseInData(QStringLiteral("t.xml"));
  trigger("mnuFile_Open");
  chooser = nullptr;
  const QString target = data(QStringLiteral("gone.rtf"));
  const QString link = data(QStringLiteral("tree.rtf"));
  ASSERT_TRUE(QFile::link(target, link));
  setFileDialogHook([&](const FileDialogRequest &) -> std::optional<QString> { return link; });
  prompts().messages.clear();
  QList<bool> saved;
  frmShowText::setRunner([&](frmShowText &t) {
    t.loadByMode();
    prompts().queueAnswer(mb::No);
    saved << t.SaveAs();
    EXPECT_FALSE(QFileInfo::exists(target));
    prompts().queueAnswer(mb::Yes);
    saved << t.SaveAs();
  });
  trigger("mnuTreeToClp");  // Ctrl+F5
  EXPECT_EQ(saved, (QList<bool>{false, true}));
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("This file already exists. Overwrite it?\r\n\r\n") + link);
  EXPECT_TRUE(readFile(QStringLiteral("data/gone.rtf")).startsWith("{\\rtf"));
}

TEST_F(XmlTextWindow, TheExportedTreeOfUmlautsAndCyrillicIsSavedWholeInEachForm) {
  writeData(QStringLiteral("t.xml"),
            "<B\xc3\xbc" "cher><\xd0\xba\xd0\xbd\xd0\xb8\xd0\xb3\xd0\xb0 a=\"&amp;&quot;\"/><x\xe2\x82\xac/></B\xc3\xbc" "cher>");
  chooseInData(QStringLiteral("t.xml"));
  trigger("mnuFile_Open");
  chooser = nullptr;
  const QString tree = QStringLiteral("B\u00fccher\r\n\t\u043a\u043d\u0438\u0433\u0430\r\n\tx\u20ac\r\n");
  for (const char *name : {"tree.rtf", "tree.txt"}) {
    const QString target = data(QString::fromLatin1(name));
    setFileDialogHook([&](const FileDialogRequest &) -> std::optional<QString> { return target; });
    bool saved = false;
    frmShowText::setRunner([&](frmShowText &t) {
      t.loadByMode();
      saved = t.SaveAs();
    });
    trigger("mnuTreeToClp");  // Ctrl+F5
    ASSERT_TRUE(saved) << name;
    TextControl back;
    ASSERT_TRUE(back.load(target, TextFormatFromExtension(target))) << name;
    EXPECT_EQ(back.text(), tree) << name;
  }
}

TEST_F(XmlTextWindow, EveryLineOfTheExportedTreeHasTheTabStopsAndTheCaretStartsAtTheTop) {
  Host::current().setSetting(QStringLiteral("TabStep"), 1000);
  writeData(QStringLiteral("t.xml"), "<a><b><c/></b><d/></a>");
  chooseInData(QStringLiteral("t.xml"));
  trigger("mnuFile_Open");
  chooser = nullptr;
  QList<QList<int>> stops;
  int caret = -1, selected = -1;
  bool altered = true;
  frmShowText::setRunner([&](frmShowText &t) {
    t.loadByMode();
    for (QTextBlock b = t.TextControl1->document()->begin(); b.isValid(); b = b.next()) {
      QList<int> line;
      for (const QTextOption::Tab &tab : b.blockFormat().tabPositions()) line.append(qRound(tab.position));
      stops.append(line);
    }
    caret = t.TextControl1->selStart();
    selected = t.TextControl1->selLength();
    altered = t.TextAltered;
  });
  trigger("mnuTreeToClp");  // Ctrl+F5
  ASSERT_GE(stops.size(), 4) << "one line for each of the four elements";
  for (const QList<int> &line : stops) EXPECT_EQ(line, stops.first());
  EXPECT_EQ(stops.first().size(), 14);
  EXPECT_EQ(caret, 0);
  EXPECT_EQ(selected, 0);
  EXPECT_FALSE(altered);
}

TEST_F(XmlTextWindow, KeysSwitchViewAndEscAsksAboutAChangedText) {
  inTextWindow([&](frmShowText &t) {
    QKeyEvent altF3(QEvent::KeyPress, Qt::Key_F3, Qt::AltModifier);
    QApplication::sendEvent(t.TextControl1->editor(), &altF3);
    EXPECT_EQ(t.TextControl1->viewMode(), TextControl::PageView);
    QApplication::sendEvent(t.TextControl1->editor(), &altF3);
    EXPECT_EQ(t.TextControl1->viewMode(), TextControl::NormalView);
    type(t, QStringLiteral("x"));
    prompts().queueAnswer(mb::No);
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(t.TextControl1->editor(), &esc);
    EXPECT_EQ(t.TextControl1->text(), u"x");
  });
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, u"Text has been altered. Close text window nonetheless?");
}

TEST_F(XmlTextWindow, BackFromAnotherWindowOfTheProgramTheTextIsInNormalViewAgain) {
  QGuiApplication::clipboard()->setText(QStringLiteral("clip"));
  // The view-and-paste window as a real modal window over the text window.
  ClipboardViewerWindow::setRunner([](ClipboardViewerWindow &v) {
    v.setWindowModality(Qt::ApplicationModal);
    v.show();
    QCoreApplication::processEvents();
    v.cmdExit->click();
    QCoreApplication::processEvents();
  });
  int before = -1, after = -1;
  inTextWindow([&](frmShowText &t) {
    t.show();
    QCoreApplication::processEvents();
    QKeyEvent altF3(QEvent::KeyPress, Qt::Key_F3, Qt::AltModifier);
    QApplication::sendEvent(t.TextControl1->editor(), &altF3);
    before = t.TextControl1->viewMode();
    run(t, "mnuClipAndPaste");
    QCoreApplication::processEvents();
    after = t.TextControl1->viewMode();
    t.hide();
  });
  ClipboardViewerWindow::setRunner(nullptr);
  EXPECT_EQ(before, TextControl::PageView);
  EXPECT_EQ(after, TextControl::NormalView);
}

}  // namespace
}  // namespace vh::xml::test

namespace vh::xml::test {
namespace {

TEST_F(XmlTextWindow, ViewAndPasteRetrievesTheClipboardTextIntoTheTextWindow) {
  QGuiApplication::clipboard()->setText(QStringLiteral("from the clipboard"));
  int viewers = 0;
  ClipboardViewerWindow::setRunner([&](ClipboardViewerWindow &v) {
    ++viewers;
    EXPECT_EQ(v.windowTitle(), u"Current contents of Windows clipboard");
    EXPECT_EQ(v.ViewState, 2) << "the plain view first";
    EXPECT_NE(v.findChild<QPushButton *>(QStringLiteral("cmdSnipwatch")), nullptr);
    v.cmdRetrieve->click();
  });
  QString text;
  inTextWindow([&](frmShowText &t) {
    type(t, QStringLiteral("<"));
    t.toolButtons[7]->click();  // "View clipboard contents"
    text = t.TextControl1->text();
  });
  ClipboardViewerWindow::setRunner(nullptr);
  EXPECT_EQ(viewers, 1);
  EXPECT_EQ(text, u"<from the clipboard");
}

TEST_F(XmlTextWindow, WithoutClipboardTextNothingIsRetrievedAndTheWindowSaysSo) {
  QGuiApplication::clipboard()->clear();
  ClipboardViewerWindow::setRunner([&](ClipboardViewerWindow &v) { v.Retrieve(); });
  QString text;
  inTextWindow([&](frmShowText &t) {
    run(t, "mnuClipAndPaste");
    text = t.TextControl1->text();
  });
  ClipboardViewerWindow::setRunner(nullptr);
  EXPECT_TRUE(text.isEmpty()) << "the notice is no text to paste";
  EXPECT_EQ(prompts().messages.size(), 1);
}

TEST_F(XmlTextWindow, WithoutClipboardTextSaveContentsWritesNothingAndSaysSo) {
  QGuiApplication::clipboard()->clear();
  int dialogs = 0;
  setFileDialogHook([&](const FileDialogRequest &) -> std::optional<QString> {
    ++dialogs;
    return path(QStringLiteral("clip.rtf"));
  });
  ClipboardViewerWindow::setRunner([&](ClipboardViewerWindow &v) { v.cmdSaveContents->click(); });
  inTextWindow([&](frmShowText &t) { run(t, "mnuClipAndPaste"); });
  ClipboardViewerWindow::setRunner(nullptr);
  setFileDialogHook({});
  EXPECT_EQ(dialogs, 0);
  EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("clip.rtf"))));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, u"Windows clipboard contains no text to save.");
}

TEST_F(XmlTextWindow, ViewAndPasteHasTwoViewsAndRetrievesFromTheShownOne) {
  auto *data = new QMimeData;
  data->setText(QStringLiteral("bold words"));
  data->setData(QStringLiteral("text/rtf"), QByteArray("{\\rtf1\\ansi {\\b bold} words\\par}"));
  QGuiApplication::clipboard()->setMimeData(data);
  QStringList labels;
  QList<int> views;
  ClipboardViewerWindow::setRunner([&](ClipboardViewerWindow &v) {
    labels << v.Label1->text();
    views << v.ViewState;
    for (int i = 0; i < 2; ++i) {
      v.mnuToggle->trigger();  // "&Toggle text styles"
      labels << v.Label1->text();
      views << v.ViewState;
    }
    v.mnuToggle->trigger();  // the formatted view again
    v.cmdRetrieve->click();
  });
  bool bold = false;
  QString text;
  inTextWindow([&](frmShowText &t) {
    run(t, "mnuClipAndPaste");
    text = t.TextControl1->text();
    QTextCursor c(t.TextControl1->document());
    c.setPosition(1);
    bold = c.charFormat().fontWeight() >= QFont::Bold;
  });
  ClipboardViewerWindow::setRunner(nullptr);
  EXPECT_EQ(labels, (QStringList{QStringLiteral("  text"), QStringLiteral("  RTF"), QStringLiteral("  text")}));
  EXPECT_EQ(views, (QList<int>{2, 1, 2}));
  EXPECT_TRUE(text.startsWith(QStringLiteral("bold words"))) << text.toStdString();
  EXPECT_TRUE(bold) << "the formatted view hands over formatted text";
}

TEST_F(XmlTextWindow, F12OnEitherButtonOfViewAndPasteRetrieves) {
  QGuiApplication::clipboard()->setText(QStringLiteral("keyed"));
  QStringList texts;
  for (const char *button : {"cmdRetrieve", "cmdBasicRTF"}) {
    ClipboardViewerWindow::setRunner([&](ClipboardViewerWindow &v) {
      QPushButton *b = v.findChild<QPushButton *>(QString::fromLatin1(button));
      ASSERT_NE(b, nullptr);
      QKeyEvent f12(QEvent::KeyPress, Qt::Key_F12, Qt::NoModifier);
      QApplication::sendEvent(b, &f12);
    });
    inTextWindow([&](frmShowText &t) {
      run(t, "mnuClipAndPaste");
      texts << t.TextControl1->text();
    });
  }
  ClipboardViewerWindow::setRunner(nullptr);
  EXPECT_EQ(texts, (QStringList{QStringLiteral("keyed"), QStringLiteral("keyed")}));
}

TEST_F(XmlTextWindow, APictureOnTheClipboardShowsTheNoticeInTheFormattedView) {
  QImage picture(4, 4, QImage::Format_RGB32);
  picture.fill(Qt::red);
  QGuiApplication::clipboard()->setImage(picture);
  QString plain, formatted, label;
  ClipboardViewerWindow::setRunner([&](ClipboardViewerWindow &v) {
    plain = v.Text1->toPlainText();
    v.mnuToggle->trigger();
    formatted = v.RichTextBox1->toPlainText();
    label = v.Label1->text();
    EXPECT_TRUE(v.RichTextBox1->isVisibleTo(&v));
    v.cmdExit->click();
  });
  inTextWindow([&](frmShowText &t) { run(t, "mnuClipAndPaste"); });
  ClipboardViewerWindow::setRunner(nullptr);
  EXPECT_TRUE(plain.isEmpty()) << plain.toStdString();
  EXPECT_EQ(label, u"  RTF");
  EXPECT_EQ(formatted, QStringLiteral("\n( Windows clipboard does not contain text )\n"));
}

TEST_F(XmlTextWindow, ViewAndPasteSavesTheFormattedViewAsTheUserLeftIt) {
  auto *data = new QMimeData;
  data->setText(QStringLiteral("bold words"));
  data->setData(QStringLiteral("text/rtf"), QByteArray("{\\rtf1\\ansi {\\b bold} words\\par}"));
  QGuiApplication::clipboard()->setMimeData(data);
  const QStringList names = {QStringLiteral("edited.rtf"), QStringLiteral("edited.txt")};
  int next = 0;
  setFileDialogHook([&](const FileDialogRequest &) -> std::optional<QString> { return path(names[next]); });
  ClipboardViewerWindow::setRunner([&](ClipboardViewerWindow &v) {
    v.mnuToggle->trigger();  // the formatted view
    QTextCursor c(v.RichTextBox1->document());
    c.movePosition(QTextCursor::End);
    c.insertText(QStringLiteral(" added"));
    for (next = 0; next < names.size(); ++next) v.mnuSaveContents->trigger();
    v.cmdExit->click();
  });
  inTextWindow([&](frmShowText &t) { run(t, "mnuClipAndPaste"); });
  ClipboardViewerWindow::setRunner(nullptr);
  setFileDialogHook({});
  const auto read = [this](const QString &name) {
    QFile f(path(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
  };
  const QByteArray rtf = read(names[0]), plain = read(names[1]);
  EXPECT_TRUE(rtf.startsWith("{\\rtf")) << rtf.toStdString();
  EXPECT_TRUE(rtf.contains("added")) << rtf.toStdString();
  EXPECT_TRUE(plain.startsWith("bold words added")) << plain.toStdString();
}

TEST_F(XmlTextWindow, ViewAndPasteSavesRichTextOnlyUnderAnRtfName) {
  auto *data = new QMimeData;
  data->setText(QStringLiteral("bold words"));
  data->setData(QStringLiteral("text/rtf"), QByteArray("{\\rtf1\\ansi {\\b bold} words\\par}"));
  QGuiApplication::clipboard()->setMimeData(data);
  const QStringList names = {QStringLiteral("clip.RTF"), QStringLiteral("clip.htm"), QStringLiteral("clip")};
  int next = 0;
  setFileDialogHook([&](const FileDialogRequest &) -> std::optional<QString> { return path(names[next]); });
  ClipboardViewerWindow::setRunner([&](ClipboardViewerWindow &v) {
    for (next = 0; next < names.size(); ++next) v.cmdSaveContents->click();
    v.cmdExit->click();
  });
  inTextWindow([&](frmShowText &t) { run(t, "mnuClipAndPaste"); });
  ClipboardViewerWindow::setRunner(nullptr);
  setFileDialogHook({});
  const auto read = [this](const QString &name) {
    QFile f(path(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
  };
  EXPECT_TRUE(read(names[0]).startsWith("{\\rtf")) << read(names[0]).toStdString();
  for (const QString &name : {names[1], names[2]}) {
    const QByteArray saved = read(name);
    EXPECT_TRUE(saved.startsWith("bold words")) << name.toStdString() << ": " << saved.toStdString();
  }
}

TEST_F(XmlTextWindow, TheTextHasItsButtonBarRulerAndStatusBar) {
  bool bound = false;
  int pageWidth = 0;
  bool boldAfter = false;
  inTextWindow([&](frmShowText &t) {
    bound = t.TXButtonBar1 && t.TXRuler1 && t.TXStatusBar1 && t.TXButtonBar1->textControl() == t.TextControl1 &&
            t.TXRuler1->textControl() == t.TextControl1 && t.TXStatusBar1->textControl() == t.TextControl1;
    pageWidth = t.TextControl1->pageWidth();
    t.show();  // the bars follow a shown text
    type(t, QStringLiteral("word"));
    t.TextControl1->setSelStart(0);
    t.TextControl1->setSelLength(4);
    if (t.TXButtonBar1) t.TXButtonBar1->cmdBold->click();
    boldAfter = t.TextControl1->fontBold() == 1;
    t.TextControl1->setDataChanged(false);
    t.TextAltered = false;
  });
  EXPECT_TRUE(bound);
  EXPECT_EQ(pageWidth, 11907);
  EXPECT_TRUE(boldAfter) << "the button bar formats the text";
}

}  // namespace
}  // namespace vh::xml::test

namespace vh::xml::test {
namespace {

TEST_F(XmlTextWindow, InfoOnFileTellsTheXmlVersionOnlyOfTheXmlFileTheMainWindowShows) {
  writeData(QStringLiteral("t.xml"), "<?xml version=\"1.0\" encoding=\"UTF-8\"?><a/>");
  writeData(QStringLiteral("notes.txt"), "notes");
  chooseInData(QStringLiteral("t.xml"));
  trigger("mnuFile_Open");
  chooser = nullptr;
  QString opening = data(QStringLiteral("notes.txt"));
  setFileDialogHook([&](const FileDialogRequest &) -> std::optional<QString> { return opening; });
  QStringList versions;
  frmTxtInfo::setRunner([&](frmTxtInfo &d) { versions << (d.lblVersion ? d.lblVersion->text() : QStringLiteral("none")); });
  inTextWindow([&](frmShowText &t) {
    run(t, "mnuOpen");  // Ctrl+O
    t.toolButtons[2]->click();  // "Information on file"
    opening = data(QStringLiteral("t.xml"));
    run(t, "mnuOpen");
    run(t, "mnuInfo");
  });
  frmTxtInfo::setRunner(nullptr);
  EXPECT_EQ(versions, (QStringList{QStringLiteral("none"), QStringLiteral("  xml version=\"1.0\" encoding=\"UTF-8\"")}));
}

}  // namespace
}  // namespace vh::xml::test
