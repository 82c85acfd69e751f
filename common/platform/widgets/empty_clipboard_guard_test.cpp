#include "common/platform/widgets/empty_clipboard_guard.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>

namespace vh {
namespace {

// Ctrl+V in a plain text box while the clipboard holds data of no type
// (an X clipboard no program owns) ended the program; with the guard the
// text stays as it was, and a paste of real text still goes in.
TEST(EmptyClipboardGuard, ThePasteKeyOfAnEmptyClipboardLeavesEveryTextBoxAsItWas) {
  guardPastesFromAnEmptyClipboard();
  QPlainTextEdit plain;
  QTextEdit rich;
  for (QWidget *box : {static_cast<QWidget *>(&plain), static_cast<QWidget *>(&rich)}) {
    QGuiApplication::clipboard()->setMimeData(new QMimeData);
    ASSERT_TRUE(clipboardHoldsNothing());
    if (auto *p = qobject_cast<QPlainTextEdit *>(box)) p->setPlainText(QStringLiteral("kept"));
    else qobject_cast<QTextEdit *>(box)->setPlainText(QStringLiteral("kept"));
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
    const auto text = [box] {
      if (auto *p = qobject_cast<QPlainTextEdit *>(box)) return p->toPlainText();
      return qobject_cast<QTextEdit *>(box)->toPlainText();
    };
    EXPECT_EQ(text(), QStringLiteral("kept"));
    QGuiApplication::clipboard()->setText(QStringLiteral("ü"));
    EXPECT_FALSE(clipboardHoldsNothing());
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(text(), QStringLiteral("ükept"));
  }
  QGuiApplication::clipboard()->clear();
}

}  // namespace
}  // namespace vh
