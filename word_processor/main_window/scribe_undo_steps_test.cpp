// The document window's formatting and marker keys: each sets several
// properties of the selection or paragraph, or puts in text and colours it,
// and a single Ctrl+Z takes all of it back.

#include <gtest/gtest.h>

#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <functional>

#include "common/platform/widgets/text_control.h"
#include "word_processor/main_window/point_of_exit.h"
#include "word_processor/main_window/test_scribe.h"

namespace vh::scribe {
namespace {

class ScribeUndoStepsTest : public test::ScribeTest {
 protected:
  // The text with the look of every character: what an undo must give back.
  static QString look(TextControl *t) {
    QString out = t->text() + QLatin1Char('|');
    for (QTextBlock b = t->document()->begin(); b.isValid(); b = b.next()) {
      for (auto it = b.begin(); !it.atEnd(); ++it) {
        const QTextCharFormat f = it.fragment().charFormat();
        const QString shown = QStringLiteral("%1/%2/%3/%4/%5/%6/%7")
                                  .arg(f.foreground().color().name(), f.background().style() == Qt::NoBrush
                                                                          ? QStringLiteral("none")
                                                                          : f.background().color().name())
                                  .arg(f.fontWeight())
                                  .arg(f.fontPointSize())
                                  .arg(f.fontItalic())
                                  .arg(f.fontUnderline())
                                  .arg(f.fontStrikeOut());
        for (int i = 0; i < it.fragment().length(); ++i) out += shown + QLatin1Char(' ');
      }
      const QTextBlockFormat p = b.blockFormat();
      out += QStringLiteral("[%1 %2 %3 %4]").arg(p.leftMargin()).arg(p.textIndent()).arg(p.rightMargin()).arg(int(p.alignment()));
    }
    return out;
  }
};

TEST_F(ScribeUndoStepsTest, OneCtrlZTakesEachFormattingKeyWhollyBack) {
  start(writeFile(QStringLiteral("a.txt"), "one word two\r\nsecond line"));
  ASSERT_TRUE(active());
  ScribeSettings &s = G().settings;
  TextControl *t = active()->TXTextControl1;
  auto press = [t](Qt::Key k, Qt::KeyboardModifiers m) {
    return [t, k, m] { QTest::keyClick(t->editor(), k, m); };
  };
  struct Case {
    const char *what;
    std::function<void()> setUp, run;
    int selStart, selLength;
  };
  const QList<Case> cases = {
      {"Alt+Y", [&] { s.set(457, 0xFF), s.set(458, 0xFFFF), s.set(459, 1); }, press(Qt::Key_Y, Qt::AltModifier), 4, 4},
      // Alt+A given the "Default Colours" action: black on white.
      {"Alt+A", [&] { s.set(857, 11); }, press(Qt::Key_A, Qt::AltModifier), 4, 4},
      {"Ctrl+Shift+Q", [] {}, press(Qt::Key_Q, Qt::ControlModifier | Qt::ShiftModifier), 4, 0},
      // Symbols before and after the selection, all of it coloured.
      {"Alt+G", [&] { s.set(318, QStringLiteral("<<")), s.set(761, QStringLiteral(">>")), s.set(460, 0xFF), s.set(461, 0xFFFF); },
       press(Qt::Key_G, Qt::AltModifier), 4, 4},
      {"Alt+J", [&] { s.set(76, QStringLiteral("@@")), s.set(317, 0xFF), s.set(341, 0xFFFF); },
       press(Qt::Key_J, Qt::AltModifier), 4, 0},
      {"Alt+C", [&] { s.set(77, QStringLiteral("%%")), s.set(317, 0xFF), s.set(341, 0xFFFF); },
       press(Qt::Key_C, Qt::AltModifier), 4, 4},
      // Over a selection: the selection, the line ends and the coloured line.
      {"point of exit",
       [] { frmPointOfExit::setRunner([](frmPointOfExit &w) { w.cmdEnter->click(); }); },
       [this] { ASSERT_TRUE(main->runCommand(QStringLiteral("mnuInsert_PointOfExit"))); }, 4, 4},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    c.setUp();
    t->setSelStart(c.selStart);
    t->setSelLength(c.selLength);
    const QString before = look(t);
    c.run();
    ASSERT_NE(look(t), before);
    QTest::keyClick(t->editor(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(look(t), before);
  }
  frmPointOfExit::setRunner({});
  // Ctrl+Alt+Tab reaches the text and resets all indents of the paragraph
  // at once.
  t->setSelStart(0);
  t->setIndentL(1134);
  t->setIndentFL(-567);
  t->setIndentR(300);
  const QString indented = look(t);
  QTest::keyClick(t->editor(), Qt::Key_Tab, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(t->indentL(), 0);
  EXPECT_EQ(t->indentFL(), 0);
  EXPECT_EQ(t->indentR(), 0);
  QTest::keyClick(t->editor(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(look(t), indented);
}

}  // namespace
}  // namespace vh::scribe
