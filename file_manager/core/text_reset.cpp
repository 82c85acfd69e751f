#include "file_manager/core/text_reset.h"

#include "common/platform/system/message_box.h"
#include "common/platform/widgets/text_control.h"

namespace vh::shelver {

void ResetTextFormatting(TextControl &t, const QString &fontName, double fontSize) {
  const int answer = msgBox(QStringLiteral("Reset all formatting along with default font?"),
                            mb::YesNoCancel | mb::Question);
  if (answer == mb::Cancel) return;
  // A selection is what is reset; formatting outside it is the user's
  // work and stays.  Without one the whole text is meant.
  const int start = t.selStart(), length = t.selLength();
  if (length == 0) t.selectAll();
  if (!fontName.isEmpty()) t.setFontName(fontName);
  if (fontSize > 0) t.setFontSize(fontSize);
  if (answer == mb::Yes) {
    t.setForeColor(0);
    t.setTextBkColor(-1);
    t.setFontBold(0);
    t.setFontItalic(0);
    t.setFontUnderline(0);
    t.setFontStrikethru(0);
    t.setSmallCaps(0);
    t.setBaseLine(0);
  }
  t.setSelStart(start);
  t.setSelLength(length);
  t.setDataChanged(true);
}

}  // namespace vh::shelver
