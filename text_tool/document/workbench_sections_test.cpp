// The section replacement as the user reaches it: "&Replace sections" of
// the menu or Alt+Shift+R in the text, on a working copy written back
// with F4.
#include <QBuffer>
#include <QCheckBox>
#include <QImage>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "common/platform/system/message_box.h"
#include "common/platform/widgets/text_control.h"
#include "common/testing/prompt_recorder.h"
#include "common/text_windows/replace_sections_window.h"
#include "text_tool/document/test_workbench.h"

namespace vh::workbench::test {
namespace {

class WorkbenchSectionsTest : public WorkbenchTest {
 protected:
  void TearDown() override {
    frmReplaceSections::setRunner(nullptr);
    sectionBoxes() = SectionBoxes{};
    WorkbenchTest::TearDown();
  }
  void openText(const QByteArray &bytes) {
    start();
    openEach({writeFile("texts/s.txt", bytes)});
    ASSERT_NE(active(), nullptr);
    prompts().clear();
  }
  TextControl *text() { return active()->rtfRichTextBox1; }
  static void fill(frmReplaceSections &w, const QString &find, const QString &replacement, bool confirm) {
    w.txtSectionToFind->setText(find);
    w.txtSectionToReplace->setText(replacement);
    if (w.chkConfirmSectionReplace->isChecked() != confirm) w.chkConfirmSectionReplace->click();
  }
};

TEST_F(WorkbenchSectionsTest, AltShiftRReplacesInTheCopyAndF4WritesItBack) {
  openText("The cat and the CAT sat.\r\nA caterpillar.\r\n");
  const QString before = text()->text();
  QString caption, copy;
  frmReplaceSections::setRunner([&](frmReplaceSections &w) {
    caption = w.windowTitle();
    w.show();
    fill(w, QStringLiteral("cat"), QStringLiteral("dog"), false);
    prompts().queueAnswer(mb::Yes);
    QTest::keyClick(w.txtSectionToFind->editor(), Qt::Key_F5);
    copy = w.SearchFileCtrl->text();
    // The document changes only when the copy is written back.
    EXPECT_EQ(text()->text(), before);
    EXPECT_EQ(w.lblFinds->text(), QStringLiteral("3"));
    QTest::keyClick(w.txtSectionToFind->editor(), Qt::Key_F4);
    w.cmdClose->click();
  });
  QTest::keyClick(text()->editor(), Qt::Key_R, Qt::AltModifier | Qt::ShiftModifier);
  EXPECT_EQ(caption, QStringLiteral(
                         "N.B.: Function only uses unformatted text (shortcuts: F5=Replace sections; F4=Write back changes)"));
  EXPECT_EQ(copy, QStringLiteral("The dog and the dog sat.\r\nA dogerpillar.\r\n"));
  EXPECT_EQ(text()->text(), copy);
  EXPECT_EQ(frame->GLOBAL.DocSlots[active()->Tag].Altered, -1);
  // The question before, the closing report; no write-back question after
  // a write-back.
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("Sections will be replaced without confirmation.\t\r\n\r\nAre you "
                                                       "sure you wish to continue?"));
  EXPECT_EQ(prompts().messages[1].text, QStringLiteral("3 find(s) for section with 3 replacement(s) carried out."));
  // The boxes come back at the next opening.
  QString kept;
  frmReplaceSections::setRunner([&](frmReplaceSections &w) {
    kept = w.txtSectionToFind->text() + "|" + w.txtSectionToReplace->text();
    w.cmdClose->click();
  });
  ASSERT_TRUE(trigger("mnuMisc_ReplaceSections"));
  EXPECT_EQ(kept, QStringLiteral("cat|dog"));
}

TEST_F(WorkbenchSectionsTest, TheSearchResumesRightBehindEachReplacement) {
  struct Case {
    const char *text, *find, *replacement, *result;
  };
  const Case cases[] = {
      {"aaaaaa\r\n", "aaa", "b", "bb\r\n"},          // shorter: nothing passed over
      {"aXa\r\n", "a", "aa", "aaXaa\r\n"},           // holding the find: not found again
      {"one\r\ntwo one\r\n", "one\r\ntwo", "1-2", "1-2 one\r\n"},  // across a line end
      // Several in a paragraph, beside characters outside the BMP, into nothing.
      {"\xF0\x9F\x98\x80the THE\xF0\x9F\x98\x80the\r\nthe\r\n", "the", "", "\xF0\x9F\x98\x80 \xF0\x9F\x98\x80\r\n\r\n"},
  };
  openText("");
  for (const Case &c : cases) {
    text()->setText(QString::fromUtf8(c.text));
    frmReplaceSections::setRunner([&](frmReplaceSections &w) {
      fill(w, QString::fromUtf8(c.find), QString::fromUtf8(c.replacement), false);
      prompts().queueAnswer(mb::Yes);
      w.cmdProceed->click();
      // Closing with the copy changed asks; Yes writes it back.
      prompts().queueAnswer(mb::Yes);
      w.cmdClose->click();
    });
    ASSERT_TRUE(trigger("mnuMisc_ReplaceSections"));
    EXPECT_EQ(text()->text(), QString::fromUtf8(c.result)) << c.text << " gave " << text()->text().toStdString();
    EXPECT_EQ(prompts().messages.last().text, QStringLiteral("Write back changed text to source before exiting?\t\r\n"));
  }
}

TEST_F(WorkbenchSectionsTest, ConfirmedFindsNoMovesOnAndAnEmptyFindIsRefused) {
  openText("x a x b x\r\n");
  frmReplaceSections::setRunner([&](frmReplaceSections &w) {
    fill(w, QString(), QStringLiteral("y"), true);
    w.cmdProceed->click();
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_EQ(prompts().messages[0].text, QStringLiteral("No find for section in above left box."));
    fill(w, QStringLiteral("X"), QStringLiteral("y"), true);
    prompts().queueAnswer(mb::No);
    prompts().queueAnswer(mb::Yes);
    prompts().queueAnswer(mb::Cancel);
    w.cmdProceed->click();
    EXPECT_EQ(w.SearchFileCtrl->text(), QStringLiteral("x a y b x\r\n"));
    EXPECT_EQ(prompts().messages.last().text, QStringLiteral("3 find(s) for section with 1 replacement(s) carried out."));
    // Closing without writing back: No loses the copy's changes.
    prompts().queueAnswer(mb::No);
    w.cmdClose->click();
  });
  ASSERT_TRUE(trigger("mnuMisc_ReplaceSections"));
  EXPECT_EQ(text()->text(), QStringLiteral("x a x b x\r\n"));
  EXPECT_EQ(prompts().messages[1].text, QStringLiteral("Replace left section above with section on right?\t\r\n"));
}

// The write-back changes only what was replaced: a picture, bold letters,
// Cyrillic and umlauts around it stay, and one undo gives the text back.
TEST_F(WorkbenchSectionsTest, AWriteBackKeepsPicturesAndFormatsAndUndoesInOneStep) {
  QByteArray png;
  {
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::red);
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
  }
  const QByteArray rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 {\\b Gr\\'fc\\'dfe} cat "
                         "\\u1082?\\u1086?\\u1090? {\\pict\\pngblip\\picw4\\pich3 " + png.toHex() +
                         "} cat\\par}";
  start();
  openEach({writeFile("texts/s.rtf", rtf)});
  ASSERT_NE(active(), nullptr);
  prompts().clear();
  const auto pictures = [this] {
    int n = 0;
    const QTextDocument *doc = text()->document();
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
      for (auto it = b.begin(); !it.atEnd(); ++it)
        if (const QTextImageFormat f = it.fragment().charFormat().toImageFormat(); f.isValid())
          n += doc->resource(QTextDocument::ImageResource, QUrl(f.name())).value<QImage>().isNull() ? 0 : 1;
    return n;
  };
  const QString before = text()->text();
  ASSERT_TRUE(before.contains(QStringLiteral("Gr\u00fc\u00dfe cat \u043a\u043e\u0442")));
  ASSERT_EQ(pictures(), 1);
  frmReplaceSections::setRunner([&](frmReplaceSections &w) {
    fill(w, QStringLiteral("CAT"), QStringLiteral("dog"), false);
    prompts().queueAnswer(mb::Yes);
    w.cmdProceed->click();
    w.cmdWriteBack->click();
    w.cmdClose->click();
  });
  ASSERT_TRUE(trigger("mnuMisc_ReplaceSections"));
  QString expected = before;
  expected.replace(QStringLiteral("cat"), QStringLiteral("dog"));
  EXPECT_EQ(text()->text(), expected);
  EXPECT_EQ(pictures(), 1);
  text()->setSelStart(1);
  EXPECT_TRUE(text()->editor()->textCursor().charFormat().font().bold());
  text()->undo();
  EXPECT_EQ(text()->text(), before);
  EXPECT_EQ(pictures(), 1);
}

// While a question asks about a find, the focus is in the question: the
// find must be seen selected in the working copy all the same, and the
// copy shows its selection as before once the run is over.
TEST_F(WorkbenchSectionsTest, TheFindAskedAboutIsSeenSelectedInTheCopy) {
  struct Watching : PromptInterceptor {
    std::function<void(const QString &)> asked;
    int message(const MessageRequest &request) override {
      asked(request.text);
      return vh::test::PromptRecorder::current().message(request);
    }
    std::optional<QString> input(const InputRequest &request) override {
      return vh::test::PromptRecorder::current().input(request);
    }
  };
  openText("cat and Cat\r\n");
  QStringList shown;
  bool shownAfter = true;
  frmReplaceSections::setRunner([&](frmReplaceSections &w) {
    Watching watching;
    watching.asked = [&](const QString &question) {
      if (question.startsWith(QStringLiteral("Replace left section")))
        shown << w.SearchFileCtrl->selText() + (w.SearchFileCtrl->selectionShownWhileInactive() ? "|shown" : "|hidden");
    };
    fill(w, QStringLiteral("cat"), QStringLiteral("dog"), true);
    prompts().queueAnswer(mb::No);
    prompts().queueAnswer(mb::No);
    setPromptInterceptor(&watching);
    w.cmdProceed->click();
    setPromptInterceptor(&vh::test::PromptRecorder::current());
    shownAfter = w.SearchFileCtrl->selectionShownWhileInactive();
    w.cmdClose->click();
  });
  ASSERT_TRUE(trigger("mnuMisc_ReplaceSections"));
  EXPECT_EQ(shown, (QStringList{"cat|shown", "Cat|shown"}));
  EXPECT_FALSE(shownAfter);
}

// A section that runs over the edge of a table cell (a line end between
// two cells, or between the text and the table) cannot be replaced
// without taking the table with it: it is no find, with or without
// confirmation, and the table, its words and what follows stay.
TEST_F(WorkbenchSectionsTest, AFindAcrossATablesCellsIsPassedOverAndTheTableStays) {
  start();
  openEach({writeFile("texts/t.rtf",
                      "{\\rtf1\\ansi a\\par\\par\\trowd\\cellx1000\\cellx2000\\intbl x\\cell\\cell\\row"
                      "\\trowd\\cellx1000\\cellx2000\\intbl \\cell y\\cell\\row\\pard\\par\\par b}")});
  ASSERT_NE(active(), nullptr);
  prompts().clear();
  const auto cells = [](TextControl *t) {
    int n = 0;
    for (QTextFrame *f : t->document()->rootFrame()->childFrames())
      if (auto *table = qobject_cast<QTextTable *>(f)) n += table->rows() * table->columns();
    return n;
  };
  const int before = cells(text());
  ASSERT_EQ(before, 4);
  for (const bool confirm : {false, true}) {
    QString copy;
    int copyCells = 0;
    frmReplaceSections::setRunner([&](frmReplaceSections &w) {
      w.show();
      fill(w, QStringLiteral("\r\n\r\n"), QStringLiteral("|"), confirm);
      for (int i = 0; i < 8; ++i) prompts().queueAnswer(mb::Yes);
      w.cmdProceed->click();
      copy = w.SearchFileCtrl->text();
      copyCells = cells(w.SearchFileCtrl);
      prompts().clear();
      prompts().queueAnswer(mb::No);  // nothing written back
      w.cmdClose->click();
    });
    ASSERT_TRUE(trigger("mnuMisc_ReplaceSections"));
    EXPECT_EQ(copyCells, 4) << confirm;
    EXPECT_TRUE(copy.contains(QLatin1Char('x')) && copy.contains(QLatin1Char('y'))) << copy.toStdString();
    // Before the table only one line end is its own, so nothing goes; the
    // empty lines after it are the text's and go.
    EXPECT_TRUE(copy.startsWith(QStringLiteral("a\r\n\r\nx"))) << copy.toStdString();
    EXPECT_TRUE(copy.endsWith(QStringLiteral("|b"))) << copy.toStdString();
  }
  EXPECT_EQ(cells(text()), 4);
}

// With confirmation "Replacements" counts the run's replacements as they
// go in, so each question shows how many were made before it.
TEST_F(WorkbenchSectionsTest, ReplacementsCountsAsTheConfirmedRunGoesOn) {
  struct Watching : PromptInterceptor {
    std::function<void(const QString &)> asked;
    int message(const MessageRequest &request) override {
      asked(request.text);
      return vh::test::PromptRecorder::current().message(request);
    }
    std::optional<QString> input(const InputRequest &request) override {
      return vh::test::PromptRecorder::current().input(request);
    }
  };
  openText("cat and Cat and CAT\r\n");
  QStringList counts;
  frmReplaceSections::setRunner([&](frmReplaceSections &w) {
    Watching watching;
    watching.asked = [&](const QString &question) {
      if (question.startsWith(QStringLiteral("Replace left section"))) counts << w.lblFinds->text().trimmed();
    };
    fill(w, QStringLiteral("cat"), QStringLiteral("dog"), true);
    prompts().queueAnswer(mb::Yes);
    prompts().queueAnswer(mb::No);
    prompts().queueAnswer(mb::Yes);
    setPromptInterceptor(&watching);
    w.cmdProceed->click();
    setPromptInterceptor(&vh::test::PromptRecorder::current());
    counts << w.lblFinds->text().trimmed();
    prompts().queueAnswer(mb::No);
    w.cmdClose->click();
  });
  ASSERT_TRUE(trigger("mnuMisc_ReplaceSections"));
  EXPECT_EQ(counts, (QStringList{"", "1", "1", "2"}));
}

}  // namespace
}  // namespace vh::workbench::test
