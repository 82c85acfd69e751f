// Captures driven through the real clipboard, as other programs change it.

#include <QImage>
#include <QLabel>
#include <QFrame>

#include "clip_viewer/test_snipwatch_window.h"
#include "common/platform/widgets/text_control.h"

namespace vh::snipwatch {
namespace {

using CaptureTest = SnipwatchWindowTest;

const QByteArray kBoldRtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 plain {\\b bold} end\\par}";

TEST_F(CaptureTest, EachKindOfClipboardGetsItsLabelAndOnlyTextIsCaptured) {
  frmSnipwatch &w = start();
  EXPECT_EQ(w.lblFormat->text(), "");  // an empty clipboard at the start: nothing
  EXPECT_EQ(w.LastClipSlot, 0);

  copy({{"text/rtf", kBoldRtf}, {"text/plain", "plain bold end"}});
  EXPECT_EQ(w.lblFormat->text(), "RTF text");
  EXPECT_EQ(w.LastClipSlot, 1);
  EXPECT_EQ(w.rtfBox(1)->text(), "plain bold end");
  w.rtfBox(1)->setSelStart(7);  // formatting travels with the clip
  EXPECT_EQ(w.rtfBox(1)->fontBold(), 1);
  EXPECT_TRUE(w.ClipHistory[1].startsWith("{\\rtf"));  // the slot keeps the clip as rich text

  copyText("second\nline");
  EXPECT_EQ(w.lblFormat->text(), "plain text");
  EXPECT_EQ(w.LastClipSlot, 2);
  EXPECT_EQ(w.rtfBox(2)->text(), "second\r\nline");  // each line end a paragraph
  EXPECT_EQ(yellowBoxes(), QList<int>{2});

  QImage image(4, 4, QImage::Format_RGB32);
  image.fill(Qt::blue);
  QGuiApplication::clipboard()->setImage(image);
  EXPECT_EQ(w.lblFormat->text(), "image");

  // A file manager's copy: URLs with their paths as text.
  copy({{"text/uri-list", "file:///tmp/a.txt\r\nfile:///tmp/b%20c.txt\r\n"},
        {"text/plain", "/tmp/a.txt\n/tmp/b c.txt"}});
  EXPECT_EQ(w.lblFormat->text(), "file/folder names");

  QGuiApplication::clipboard()->clear();
  EXPECT_EQ(w.lblFormat->text(), "file/folder names");  // nothing there: the label stays

  // Neither the image nor the files nor the emptied clipboard moved anything.
  EXPECT_EQ(w.LastClipSlot, 2);
  EXPECT_EQ(w.rtfBox(3)->text(), "");
  EXPECT_EQ(yellowBoxes(), QList<int>{2});
  EXPECT_EQ(w.TXTextControl2->text(), "plain bold end\nsecond\r\nline\n");
  EXPECT_EQ(w.BoxesAltered, 0);  // a capture is no alteration
}

TEST_F(CaptureTest, ALargeCopyIsCapturedWhole) {
  frmSnipwatch &w = start();
  // 100,000 characters in 2,000 lines, as a long text copied from a page.
  QString text;
  for (int i = 0; i < 2000; ++i) text += QString("line %1 ").arg(i, 5, 10, QChar('0')) + QString(38, QChar('x')) + "\n";
  ASSERT_EQ(text.size(), 100000);
  copyText(text);
  EXPECT_EQ(w.LastClipSlot, 1);
  QString paragraphs = text;
  paragraphs.replace("\n", "\r\n");
  EXPECT_EQ(w.rtfBox(1)->text(), paragraphs);
  EXPECT_EQ(w.TXTextControl2->text(), paragraphs + "\n");
  // The same as rich text.
  QByteArray rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 ";
  for (int i = 0; i < 2000; ++i) rtf += QString("line %1 ").arg(i, 5, 10, QChar('0')).toLatin1() + QByteArray(38, 'x') + "\\par\n";
  rtf += "}";
  copy({{"text/rtf", rtf}, {"text/plain", text.toUtf8()}});
  EXPECT_EQ(w.LastClipSlot, 2);
  EXPECT_TRUE(w.rtfBox(2)->text().startsWith("line 00000 xxx"));
  EXPECT_TRUE(w.rtfBox(2)->text().contains("line 01999 "));
  // One line of 100,000 characters.
  const QString oneLine(100000, QChar('y'));
  copyText(oneLine);
  EXPECT_EQ(w.LastClipSlot, 3);
  EXPECT_EQ(w.rtfBox(3)->text(), oneLine);
}

TEST_F(CaptureTest, TwelveBoxesInTurnThenTheFirstAgainWithOneYellowBox) {
  frmSnipwatch &w = start();
  QString cumulative;
  for (int i = 1; i <= 13; ++i) {
    const QString clip = QStringLiteral("clip %1").arg(i);
    copyText(clip);
    cumulative += clip + "\n";
    const int slot = i <= 12 ? i : 1;
    ASSERT_EQ(w.LastClipSlot, slot);
    EXPECT_EQ(w.rtfBox(slot)->text(), clip);
    EXPECT_EQ(yellowBoxes(), QList<int>{slot}) << i;
  }
  EXPECT_EQ(w.rtfBox(2)->text(), "clip 2");
  EXPECT_EQ(w.rtfBox(12)->text(), "clip 12");
  EXPECT_EQ(w.boxColour(12), kBoxColour);
  EXPECT_EQ(w.TXTextControl2->text(), cumulative);
}

TEST_F(CaptureTest, WhatTheClipboardHoldsAtTheStartIsTheFirstClip) {
  copyText("there before");
  frmSnipwatch &w = start();
  EXPECT_EQ(w.FirstActivation, 0);
  EXPECT_EQ(w.lblFormat->text(), "plain text");
  EXPECT_EQ(w.rtfBox(1)->text(), "there before");
  // Another activation captures nothing more.
  QApplication::setActiveWindow(nullptr);
  QApplication::setActiveWindow(&w);
  EXPECT_EQ(w.LastClipSlot, 1);
}

TEST_F(CaptureTest, AWindowLeftInTheBackgroundStillWatchesTheClipboard) {
  copyText("there before");
  window = std::make_unique<frmSnipwatch>();
  host = std::make_unique<SnipwatchHost>(*window);
  Host::install(host.get());
  window->startUp();
  window->show();  // never activated
  QCoreApplication::processEvents();
  EXPECT_EQ(window->FirstActivation, 0);
  EXPECT_EQ(window->rtfBox(1)->text(), "there before");
  copyText("later");
  EXPECT_EQ(window->rtfBox(2)->text(), "later");
}

TEST_F(CaptureTest, UnreadableRichTextFallsBackToThePlainTextAndNeverBringsBackTheLastClip) {
  frmSnipwatch &w = start();
  copyText("earlier clip");
  ASSERT_EQ(w.LastClipSlot, 1);

  copy({{"text/rtf", "this is no rich text"}, {"text/plain", "the plain form"}});
  EXPECT_EQ(w.lblFormat->text(), "RTF text");
  EXPECT_EQ(w.LastClipSlot, 2);
  EXPECT_EQ(w.rtfBox(2)->text(), "the plain form");

  // Nothing readable at all: nothing is captured.
  copy({{"text/rtf", QByteArray("{\\rtf1 \0\0\0", 10)}});
  EXPECT_EQ(w.lblFormat->text(), "RTF text");
  EXPECT_EQ(w.LastClipSlot, 2);
  EXPECT_EQ(w.rtfBox(3)->text(), "");
  EXPECT_EQ(w.TXTextControl2->text(), "earlier clip\nthe plain form\n");
  EXPECT_TRUE(prompts().messages.isEmpty());
}

TEST_F(CaptureTest, WhateverOtherProgramsPutThereLosesNothing) {
  frmSnipwatch &w = start();
  copyText("kept");
  struct Case {
    const char *what;
    QList<std::pair<QString, QByteArray>> formats;
  };
  QByteArray deep = "{\\rtf1 ";
  for (int i = 0; i < 5000; ++i) deep += "{\\b ";
  const Case cases[] = {
      {"empty text", {{"text/plain", ""}}},
      {"empty rich text", {{"text/rtf", ""}}},
      {"rich text without text", {{"text/rtf", "{\\rtf1}"}}},
      {"web links only", {{"text/uri-list", "https://example.org/\r\n"}}},
      {"deep unclosed groups", {{"text/rtf", deep}}},
      {"invalid UTF-8", {{"text/plain", "\xff\xfe\xc3"}}},
      {"zero bytes", {{"text/plain", QByteArray("a\0b", 3)}}},
  };
  for (const Case &c : cases) {
    const int before = w.LastClipSlot;
    copy(c.formats);
    EXPECT_LE(w.LastClipSlot, before + 1) << c.what;
  }
  EXPECT_EQ(w.rtfBox(1)->text(), "kept");
  EXPECT_TRUE(w.TXTextControl2->text().startsWith("kept\n"));
  EXPECT_TRUE(prompts().messages.isEmpty());
}

TEST_F(CaptureTest, TheLargeBoxEditorStopsCapturesUnlessTheCumulativeBoxIsTheStartView) {
  frmSnipwatch &w = start();
  w.HideAllBoxes();
  w.LargeEditorFrame->show();  // as the full-screen box view shows it
  w.lblFormat->setText("before");
  copyText("while expanded");
  EXPECT_EQ(w.LastClipSlot, 0);
  EXPECT_EQ(w.lblFormat->text(), "before");  // not even the label

  w.settings.set(line::StartWithCumulativeBox, 1);
  copyText("now taken");
  EXPECT_EQ(w.LastClipSlot, 1);
  EXPECT_EQ(w.TXTextControl2->text(), "now taken\n");
}

TEST_F(CaptureTest, OnlyTheClipboardCountsNotTheMouseSelection) {
  frmSnipwatch &w = start();
  copyText("copied");
  ASSERT_EQ(w.LastClipSlot, 1);
  // On X11 selecting text with the mouse changes the selection, not the
  // clipboard: that is no copy.
  Q_EMIT QGuiApplication::clipboard()->selectionChanged();
  EXPECT_EQ(w.LastClipSlot, 1);
  Q_EMIT QGuiApplication::clipboard()->dataChanged();
  EXPECT_EQ(w.LastClipSlot, 2);
}

}  // namespace
}  // namespace vh::snipwatch
