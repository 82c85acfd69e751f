#pragma once
// Tests only: what Ctrl+Shift+Home leaves of a selection that was bold,
// raised, in small capitals and red on yellow, so that each text window's
// plain formatting can be held to what its program takes off.

#include <QTest>

#include "common/platform/widgets/text_control.h"

namespace vh::test {

inline constexpr long kPlainFormattingRed = 0x0000FF, kPlainFormattingYellow = 0x00FFFF;

struct PlainFormattingLook {
  int bold = -1, raised = -1, smallCaps = -1;
  long fore = 0, back = 0;
};

inline PlainFormattingLook lookAfterPlainFormatting(TextControl &c) {
  c.setText(QStringLiteral("coloured words"));
  c.setSelStart(0);
  c.setSelLength(8);
  c.setFontBold(1);
  c.setBaseLine(40);
  c.setSmallCaps(1);
  c.setForeColor(kPlainFormattingRed);
  c.setTextBkColor(kPlainFormattingYellow);
  QTest::keyClick(c.editor(), Qt::Key_Home, Qt::ControlModifier | Qt::ShiftModifier);
  return {c.fontBold(), c.baseLine(), c.smallCaps(), c.foreColor(), c.textBkColor()};
}

}  // namespace vh::test
