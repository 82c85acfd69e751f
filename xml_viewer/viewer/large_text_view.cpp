#include "xml_viewer/viewer/large_text_view.h"

#include <QWidget>

namespace vh::xml {

namespace {
// The tag colours' state is kept at every so many lines, so a jump into
// the text colours from the nearest kept state, not from the start.
constexpr int kStateStep = 4096;
}  // namespace

void LargeTextView::setTagsShown(bool on) {
  if (tags_ == on) return;
  tags_ = on;
  viewport()->update();
}

TagColourState LargeTextView::stateAt(int line) {
  if (stateEvery_.empty()) stateEvery_.push_back(TagColourState());
  const size_t wanted = size_t(line / kStateStep);
  QByteArray colours;
  while (stateEvery_.size() <= wanted) {
    TagColourState state = stateEvery_.back();
    const int from = int(stateEvery_.size() - 1) * kStateStep;
    for (int l = from; l < from + kStateStep; ++l) tagColours(lineText(l), state, &colours);
    stateEvery_.push_back(state);
  }
  TagColourState state = stateEvery_[wanted];
  for (int l = int(wanted) * kStateStep; l < line; ++l) tagColours(lineText(l), state, &colours);
  return state;
}

void LargeTextView::startLines(int first) {
  if (tags_) painted_ = stateAt(first);
}

void LargeTextView::lineFormats(int, QStringView text, int shownLength, QList<QTextLayout::FormatRange> &formats) {
  if (!tags_) return;
  tagColours(text, painted_, &colours_);
  qsizetype run = 0;
  for (qsizetype i = 1; i <= shownLength; ++i) {
    if (i < shownLength && colours_[i] == colours_[run]) continue;
    if (colours_[run] != 0) {
      QTextLayout::FormatRange r;
      r.start = int(run);
      r.length = int(i - run);
      r.format.setForeground(tagColour(colours_[run]));
      formats.append(r);
    }
    run = i;
  }
}

}  // namespace vh::xml
