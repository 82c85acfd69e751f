#include "text_tool/analysis/placeholder_conversion.h"

#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_positions.h"

namespace vh::workbench {

PlaceholderRun convertPlaceholders(TextControl &text, const QString &left, const QString &right,
                                   const PlaceholderFormat &format, const std::function<bool()> &keepGoing) {
  PlaceholderRun run;
  // Half of a character outside the Basic Multilingual Plane would match
  // half of one in the text, where the control can take out only the whole.
  const auto whole = [](const QString &p) { return !p.isEmpty() && !(p.size() == 1 && p.front().isSurrogate()); };
  if (!whole(left) || !whole(right)) return run;
  // What goes at each placeholder, in the control's places.
  const int leftLength = StringPositions::length(left), rightLength = StringPositions::length(right);
  // The text is kept beside the control and changed with it, so that a
  // long text is not read anew for every pair.  Its indices count a
  // character outside the Basic Multilingual Plane twice, the control's
  // positions once: the control position of the search start is carried
  // along, adding the length of what lies between one find and the next.
  QString t = text.text();
  qsizetype from = StringPositions(t).index(text.selStart());
  int fromPosition = text.selStart();
  for (;;) {
    if (keepGoing && !keepGoing()) {
      run.stopped = true;
      break;
    }
    const qsizetype l = t.indexOf(left, from);
    if (l < 0) break;
    const qsizetype inner = l + left.size();
    const qsizetype r = t.indexOf(right, inner);
    if (r < 0) break;  // no right one after it: nor after any later left one
    const int at = fromPosition + StringPositions::length(QStringView(t).mid(from, l - from));
    const int enclosed = StringPositions::length(QStringView(t).mid(inner, r - inner));
    text.setSelStart(at);
    text.setSelLength(leftLength);
    text.setSelText(QString());
    text.setSelStart(at);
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
    text.setSelStart(at + enclosed);
    text.setSelLength(rightLength);
    text.setSelText(QString());
    t.remove(r, right.size());
    t.remove(l, left.size());
    ++run.converted;
    from = r - left.size();
    fromPosition = at + enclosed;
  }
  return run;
}

}  // namespace vh::workbench
