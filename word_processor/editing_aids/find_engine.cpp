#include "word_processor/editing_aids/find_engine.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <algorithm>

#include "common/platform/widgets/text_control.h"
#include "word_processor/editing_aids/find_window.h"
#include "word_processor/editing_aids/insert_break.h"

namespace vh::scribe {

namespace {
// Positions a string takes in the control: a surrogate pair is one.
int positionLength(const QString &s) {
  int n = int(s.size());
  for (qsizetype i = 0; i + 1 < s.size(); ++i)
    if (s.at(i).isHighSurrogate() && s.at(i + 1).isLowSurrogate()) --n, ++i;
  return n;
}
}  // namespace

// --- SearchText ---------------------------------------------------------------

void SearchText::ensure(const TextControl &t, int position) {
  if (valid_ && position >= validFrom_) return;
  text_ = t.text();
  pairs_.clear();
  for (qsizetype i = 0; i + 1 < text_.size(); ++i)
    if (text_.at(i).isHighSurrogate() && text_.at(i + 1).isLowSurrogate()) pairs_.push_back(int(i++));
  shift_ = 0;
  validFrom_ = 0;
  valid_ = true;
}

int SearchText::positionOf(int index) const {
  return index - int(std::lower_bound(pairs_.begin(), pairs_.end(), index) - pairs_.begin());
}

int SearchText::indexOf(int position) const {
  // Pair k stands at position pairs_[k] - k; every pair before `position`
  // adds one index.
  int lo = 0, hi = int(pairs_.size());
  while (lo < hi) {
    const int mid = (lo + hi) / 2;
    if (pairs_[size_t(mid)] - mid < position) lo = mid + 1;
    else hi = mid;
  }
  return position + lo;
}

int SearchText::findDown(const TextControl &t, const QString &needle, int position, bool caseSensitive) {
  if (needle.isEmpty()) return -1;
  position = std::max(position, 0);
  ensure(t, position);
  const int from = indexOf(position - shift_);
  if (from >= text_.size()) return -1;
  const qsizetype hit = text_.indexOf(needle, from, caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive);
  return hit < 0 ? -1 : positionOf(int(hit)) + shift_;
}

int SearchText::findUp(const TextControl &t, const QString &needle, int endPosition, bool caseSensitive) {
  if (needle.isEmpty()) return -1;
  ensure(t, 0);
  const int end = std::min(indexOf(std::max(endPosition, 0) - shift_), int(text_.size()));
  const int last = end - int(needle.size());
  if (last < 0) return -1;  // a negative start would count from the end
  const qsizetype hit = text_.lastIndexOf(needle, last, caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive);
  return hit < 0 ? -1 : positionOf(int(hit)) + shift_;
}

QChar SearchText::at(const TextControl &t, int position) {
  ensure(t, position);
  const int index = indexOf(position - shift_);
  return index >= 0 && index < text_.size() ? text_.at(index) : QChar();
}

void SearchText::replaced(int position, int length, int newLength) {
  if (!valid_ || position < validFrom_) {
    valid_ = false;
    return;
  }
  shift_ += newLength - length;
  validFrom_ = position + newLength;
}

// --- Formats ------------------------------------------------------------------

void applyReplacementFormat(TextControl &t, const ReplacementFormat &f) {
  if (!f.fontName.isEmpty()) t.setFontName(f.fontName);
  if (f.fontSize > 0) t.setFontSize(f.fontSize);
  switch (f.attribute) {
    case 1:
      t.setForeColor(0);
      t.setFontItalic(0);
      t.setFontUnderline(0);
      t.setFontBold(0);
      t.setFontStrikethru(0);
      t.setBaseLine(0);
      break;
    case 2: t.setFontBold(1); break;
    case 3: t.setFontItalic(1); break;
    case 4: t.setFontUnderline(1); break;
    case 5:
    case 6: {
      const int start = t.selStart();
      const QString s = t.selText();
      t.setSelText(f.attribute == 5 ? s.toUpper() : s.toLower());
      t.setSelStart(start);
      t.setSelLength(positionLength(s));
      break;
    }
    case 7: t.setBaseLine(f.superscriptOffset); break;
    case 8: t.setBaseLine(-f.superscriptOffset); break;
    case 9: t.setFontStrikethru(1); break;
    default: break;
  }
  t.setTextBkColor(f.backColour);
  t.setForeColor(f.textColour);
}

// --- FindString ---------------------------------------------------------------

void FindEngine::pause() {
  if (yield) yield();
}

bool FindEngine::FindString(const QString &findText, const QString &replaceText, int &start, TextControl &t) {
  const QString find = ExpandSpecialCodes(findText), replace = ExpandSpecialCodes(replaceText);
  const int findLength = positionLength(find);
  confirmedCount = 0;
  sectionCount = 0;
  bool result = false;
  if (start < 1) start = 1;
  // An empty string would match between every two characters.
  if (find.isEmpty()) return false;
  text_.invalidate();
  // An unattended run over plain finds is one edit: the text is laid out
  // once at its end, not after every replacement, and one undo takes it
  // back.  The control's positions catch up only at the end of the edit,
  // so a text with characters beyond the basic plane is edited find by
  // find, and nothing is painted meanwhile.
  const bool oneEdit = replacing == 1 && noConfirm == 1 && !sections && !text_.hasPairs(t);
  QTextCursor edit(t.document());
  const QSizeF page = t.document()->pageSize();
  if (oneEdit) {
    t.editor()->viewport()->setUpdatesEnabled(false);
    edit.beginEditBlock();
    // Without a page size the text is not laid out after each change nor
    // to the caret after each find.  The size must be null, not invalid:
    // Qt lays a document with an invalid page size out unwrapped, and the
    // caret's place is asked after each replacement, which made the run
    // grow with the square of the replacements.
    t.document()->setPageSize(QSizeF(0, 0));
  }
  for (;;) {
    pause();
    if (stopped()) break;
    const int p = upward && replacing == 0 ? text_.findUp(t, find, start, caseSensitive)
                                           : text_.findDown(t, find, start - 1, caseSensitive);
    if (p < 0) {
      result = false;
      break;
    }
    int e = 0;  // the caret offset of the end marker's last character
    if (sections) {
      const int q = text_.findDown(t, endMarker, p + 1, caseSensitive);
      if (q < 0) {
        result = false;
        break;
      }
      e = q + positionLength(endMarker) - 1;
    }
    result = true;
    ++findCount;
    t.setSelStart(p);
    if (sections) {
      const int length = e - p + 1;
      t.setSelLength(length);
      if (scrollIntoView) scrollIntoView(t);
      int answer = kSectionProceed;
      int operation = sectionOperation;
      if (noConfirm != 1 && askSection) {
        answer = askSection(operation);
        sectionOperation = operation;
      }
      if (answer == kSectionCancel) return false;
      if (answer == kSectionSkip) {
        t.setSelStart(e + 1);
      } else {
        auto collect = [&] {
          if (!collection) return;
          collection->setSelStart(collection->textLength());
          collection->setRtfSelText(t.rtfSelText());
        };
        auto remove = [&] {
          t.setSelText(QString());
          text_.replaced(p, length, 0);
        };
        switch (operation) {
          case 0:
            collect();
            t.setSelStart(e + 1);
            break;
          case 1:
            collect();
            remove();
            break;
          case 2: remove(); break;
          case 3:
            applyReplacementFormat(t, format);
            text_.invalidate();
            t.setSelStart(std::min(e + 1, t.textLength()));
            break;
          case 4: {
            const int before = t.textLength();
            t.setSelText(replaceTyped);
            text_.replaced(p, length, t.textLength() - before + length);
            break;
          }
          case kConvertOperation:
            if (convertSection) convertSection(t);
            text_.invalidate();
            break;
          default: break;
        }
        ++sectionCount;
      }
    } else {
      t.setSelLength(findLength);
      if (scrollIntoView) scrollIntoView(t);
      if (replacing == 0) break;
      int answer = kReplyYes;
      if (noConfirm == 1) {
        ++unattendedCount;
        pause();
        if (showCounts) showCounts();
      } else {
        answer = confirm ? confirm() : kReplyCancel;
        if (answer == kReplyYes) {
          ++confirmedCount;
          if (showCounts) showCounts();
        }
      }
      if (answer == kReplyCancel) {
        endOfRun = 1;
        break;
      }
      if (answer == kReplyNo) {
        t.setSelStart(p + findLength);
      } else if (withBlock) {
        if (!block || block->text().trimmed().isEmpty()) {
          if (noBlock) noBlock();
          stopRequest = kStopRequested;
          endOfRun = 1;
          break;
        }
        // The block goes in as it stands: no paragraph end is added to it
        // and nothing after it is taken away.
        block->setSelStart(0);
        const QByteArray rich = block->rtfSelText();
        const int before = t.textLength();
        t.setRtfSelText(rich);
        const int inserted = t.textLength() - before + findLength;
        t.setSelStart(p + inserted);
        text_.replaced(p, findLength, inserted);
        ++replacementCount;
      } else if (useFont && (format.attribute == 5 || format.attribute == 6)) {
        applyReplacementFormat(t, format);
        const int before = t.textLength();
        t.setSelText(format.attribute == 5 ? replace.toUpper() : replace.toLower());
        text_.replaced(p, findLength, t.textLength() - before + findLength);
        ++replacementCount;
      } else {
        if (useFont) applyReplacementFormat(t, format);
        ++replacementCount;
        const int before = t.textLength();
        t.setSelText(replace);
        const int inserted = t.textLength() - before + findLength;
        text_.replaced(p, findLength, inserted);
        int c = p + inserted;
        // A line break right after the replacement is passed over.
        for (QChar ch = text_.at(t, c); ch == u'\r' || ch == u'\n'; ch = text_.at(t, ++c)) {
        }
        t.setSelStart(c);
        t.setSelLength(1);
      }
    }
    start = t.selStart() + 1;
    if (replacing == 0 || abort == 1) break;
  }
  if (oneEdit) {
    edit.endEditBlock();
    t.document()->setPageSize(page);
    t.editor()->viewport()->setUpdatesEnabled(true);
  }
  if (sections && sectionCount > 0 && (sectionOperation == 0 || sectionOperation == 1) && collection) {
    collection->selectAll();
    collection->copy();  // rich text and plain text
  }
  return result;
}

}  // namespace vh::scribe
