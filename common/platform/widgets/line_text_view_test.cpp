#include "common/platform/widgets/line_text_view.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <gtest/gtest.h>

namespace vh {
namespace {

// Records the lines the view asks formats for, and colours every line's
// first character, as an owner's colours would.
class RecordingView : public LineTextView {
 public:
  QList<int> starts, lines;
  int replaced = 0;

 protected:
  void startLines(int first) override { starts << first; }
  void lineFormats(int line, QStringView text, int shownLength, QList<QTextLayout::FormatRange> &formats) override {
    lines << line;
    EXPECT_TRUE(text.isEmpty() || text.startsWith(QString(QString::number(line) + u' '))) << line;
    EXPECT_EQ(shownLength, text.size());
    if (shownLength > 0) formats.append({0, 1, {}});
  }
  void textReplaced() override { ++replaced; }
};

QString numberedLines(int count) {
  QString text;
  for (int i = 0; i < count; ++i) text += QString::number(i) + QStringLiteral(" line\r\n");
  return text;
}

TEST(LineTextView, PaintsAskFormatsOnlyForTheShownLinesInOrder) {
  RecordingView view;
  view.resize(300, 200);
  view.show();
  view.setText(numberedLines(100000));
  EXPECT_EQ(view.replaced, 1);
  EXPECT_EQ(view.lineCount(), 100001);
  view.starts.clear();
  view.lines.clear();
  (void)view.grab();
  ASSERT_EQ(view.starts, QList<int>{0});
  ASSERT_FALSE(view.lines.isEmpty());
  EXPECT_LT(view.lines.size(), 100);
  for (int i = 0; i < view.lines.size(); ++i) EXPECT_EQ(view.lines[i], i);
  // Ctrl+End: the last lines are the shown ones.
  QTest::keyClick(&view, Qt::Key_End, Qt::ControlModifier);
  view.lines.clear();
  view.starts.clear();
  (void)view.grab();
  ASSERT_EQ(view.starts.size(), 1);
  EXPECT_GT(view.starts[0], 99900);
  EXPECT_EQ(view.lines.value(0), view.starts[0]);
  EXPECT_EQ(view.lines.last(), 100000);
}

TEST(LineTextView, TypingIsHandedOnAndChangesNothing) {
  LineTextView view;
  view.show();
  view.setText(QStringLiteral("alpha\r\nbeta\ngamma"));
  QStringList wanted;
  QObject::connect(&view, &LineTextView::editWanted, [&](QKeyEvent *e) { wanted << e->text(); });
  QTest::keyClicks(&view, QStringLiteral("xy"));
  QTest::keyClick(&view, Qt::Key_Delete);
  QTest::keyClick(&view, Qt::Key_Backspace);
  EXPECT_EQ(wanted.size(), 4);
  EXPECT_EQ(wanted.mid(0, 2), (QStringList{"x", "y"}));
  EXPECT_EQ(view.text(), QStringLiteral("alpha\r\nbeta\ngamma"));
}

TEST(LineTextView, CopyGivesTheSelectionWithCrLfLineEnds) {
  LineTextView view;
  view.show();
  view.setText(QStringLiteral("alpha\r\nbeta\ngamma"));
  QApplication::clipboard()->setText(QStringLiteral("before"));
  view.copy();  // nothing selected: the clipboard stays
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("before"));
  view.setSelStart(2);
  view.setSelLength(12);  // "pha", CR LF, "beta", the lone LF as two, "g"
  view.copy();
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("pha\r\nbeta\r\ng"));
  QTest::keyClick(&view, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(&view, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("alpha\r\nbeta\r\ngamma"));
  EXPECT_EQ(view.selLength(), view.length());
}

}  // namespace
}  // namespace vh
