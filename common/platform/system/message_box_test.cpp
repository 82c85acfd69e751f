#include "common/platform/system/message_box.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMessageBox>

#include "common/testing/prompt_recorder.h"

namespace vh {
namespace {

using test::PromptRecorder;

TEST(MessageBox, StyleSplitsIntoButtonsIconAndDefault) {
  struct Case { int style; int buttons; int icon; int enter; int esc; };
  const Case cases[] = {
      {mb::OkOnly, mb::OkOnly, mb::NoIcon, mb::Ok, mb::Ok},
      {mb::YesNo + mb::Question, mb::YesNo, mb::Question, mb::Yes, mb::No},
      {mb::YesNo + mb::Question + mb::DefaultButton2, mb::YesNo, mb::Question, mb::No, mb::No},
      {mb::YesNoCancel + mb::Exclamation + mb::DefaultButton3, mb::YesNoCancel, mb::Exclamation, mb::Cancel,
       mb::Cancel},
      {mb::OkCancel + mb::Critical, mb::OkCancel, mb::Critical, mb::Ok, mb::Cancel},
      {mb::RetryCancel + mb::Information, mb::RetryCancel, mb::Information, mb::Retry, mb::Cancel},
  };
  for (const Case &c : cases) {
    PromptRecorder::current().clear();
    const int answer = msgBox(QStringLiteral("text"), c.style, QStringLiteral("title"));
    ASSERT_EQ(PromptRecorder::current().messages.size(), 1);
    const MessageRequest &r = PromptRecorder::current().messages.front();
    EXPECT_EQ(r.buttons, c.buttons) << c.style;
    EXPECT_EQ(r.icon, c.icon) << c.style;
    EXPECT_EQ(answer, c.enter) << c.style;
    EXPECT_EQ(r.escapeCode(), c.esc) << c.style;
    EXPECT_EQ(r.title, QStringLiteral("title"));
  }
}

TEST(MessageBox, QueuedAnswersAreGivenInOrder) {
  PromptRecorder::current().queueAnswer(mb::No);
  PromptRecorder::current().queueInput(std::nullopt);
  EXPECT_EQ(msgBox(QStringLiteral("Save?"), mb::YesNo), mb::No);
  EXPECT_EQ(inputBox(QStringLiteral("Name?")), std::nullopt);
  EXPECT_EQ(inputBox(QStringLiteral("Name?"), QString(), QStringLiteral("x")), QStringLiteral("x"));
  EXPECT_EQ(PromptRecorder::current().inputs.size(), 2);
}

}  // namespace
}  // namespace vh

namespace vh {
namespace {

// A text of any length leaves the box on the screen, and nothing is lost.
TEST(MessageBox, AVeryLongTextIsShortenedWithTheWholeInTheDetails) {
  struct Case {
    const char *name;
    QString text;
    bool cut;
  };
  const Case cases[] = {
      {"a short text", QStringLiteral("Cannot locate the following file:\n\nC:\\a.txt"), false},
      {"one line of 100,000 characters", QString(100000, u'x'), true},
      {"many short lines", QStringLiteral("line\n").repeated(500), true},
      {"just at the limits", QString(QString(kMessageShownLineLength, u'y') + u'\n').repeated(kMessageShownLines - 1) +
                                 QString(kMessageShownLineLength, u'y'), false},
  };
  for (const Case &c : cases) {
    const MessageParts parts = splitLongMessage(c.text);
    if (!c.cut) {
      EXPECT_EQ(parts.shown, c.text) << c.name;
      EXPECT_TRUE(parts.details.isEmpty()) << c.name;
      continue;
    }
    EXPECT_EQ(parts.details, c.text) << c.name;
    const QStringList lines = parts.shown.split(u'\n');
    EXPECT_LE(lines.size(), kMessageShownLines + 1) << c.name;
    for (const QString &line : lines) EXPECT_LE(line.size(), kMessageShownLineLength + 4) << c.name;
    EXPECT_TRUE(c.text.startsWith(lines.first().left(kMessageShownLineLength))) << c.name;
  }
}

// A message's lines are the lines of the box, also those wider than the
// few hundred pixels at which the box would break them again.
TEST(MessageBox, EachLineOfTheTextStaysOneLine) {
  const QString line =
      QStringLiteral("With the present utility you can monitor the drives on your computer. It will register");
  MessageRequest r;
  r.text = line + QStringLiteral("\r\n") + line.left(20);
  r.icon = mb::Information;
  QMessageBox box;
  const QList<QPushButton *> buttons = buildMessageBox(box, r);
  EXPECT_EQ(buttons.size(), 1);
  auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
  ASSERT_TRUE(label);
  const int advance = QFontMetrics(label->font()).horizontalAdvance(line);
  ASSERT_GT(advance, 420) << "the line must be wider than the box's own wrapping width";
  box.show();
  QApplication::processEvents();
  EXPECT_GE(label->contentsRect().width(), advance);
  EXPECT_LE(box.frameGeometry().width(), box.screen()->availableGeometry().width());
  box.hide();
}

}  // namespace
}  // namespace vh
