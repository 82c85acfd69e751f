#include "text_tool/analysis/placeholder_conversion.h"

#include "common/platform/widgets/text_control.h"

namespace vh::workbench {

PlaceholderRun convertPlaceholders(TextControl &text, QChar left, QChar right, const PlaceholderFormat &format,
                                   const std::function<bool()> &keepGoing) {
  PlaceholderRun run;
  if (left.isNull() || right.isNull()) return run;
  // The text is kept beside the control and changed with it, so that a
  // long text is not read anew for every pair.
  QString t = text.text();
  int from = text.selStart();
  for (;;) {
    if (keepGoing && !keepGoing()) {
      run.stopped = true;
      break;
    }
    const int l = int(t.indexOf(left, from));
    if (l < 0) break;
    const int r = int(t.indexOf(right, l + 1));
    if (r < 0) break;  // no right one after it: nor after any later left one
    text.setSelStart(l);
    text.setSelLength(1);
    text.setSelText(QString());
    t.remove(l, 1);
    const int enclosed = r - 1 - l;
    text.setSelStart(l);
    text.setSelLength(enclosed);
    if (enclosed > 0) {
      if (!format.fontName.isEmpty()) text.setFontName(format.fontName);
      if (format.fontSize > 0) text.setFontSize(format.fontSize);
      switch (format.attribute) {
        case 2: text.setFontBold(1); break;
        case 3: text.setFontItalic(1); break;
        case 4: text.setFontUnderline(1); break;
        case 10: text.setFontStrikethru(1); break;
        default: break;
      }
    }
    text.setSelStart(l + enclosed);
    text.setSelLength(1);
    text.setSelText(QString());
    t.remove(l + enclosed, 1);
    ++run.converted;
    from = l + enclosed;
  }
  return run;
}

}  // namespace vh::workbench
