#pragma once
// The XML pane's view of a large file (common/platform/widgets
// line_text_view.h) with the pane's tag colours.  The pane shows a large
// file through it until an edit needs the pane's document: a QTextDocument
// of a 100 MB file costs seconds and several times the file in memory
// before anything shows.  Every key that would change the text is handed
// on through editWanted.

#include <vector>

#include "common/platform/widgets/line_text_view.h"
#include "xml_viewer/viewer/tag_colouring.h"

namespace vh::xml {

class LargeTextView : public LineTextView {
  Q_OBJECT
 public:
  using LineTextView::LineTextView;

  void setTagsShown(bool on);
  bool tagsShown() const { return tags_; }

 protected:
  void startLines(int first) override;
  void lineFormats(int line, QStringView text, int shownLength, QList<QTextLayout::FormatRange> &formats) override;
  void textReplaced() override { stateEvery_.clear(); }

 private:
  TagColourState stateAt(int line);

  bool tags_ = false;
  std::vector<TagColourState> stateEvery_;  // at lines 0, kStateStep, ...
  TagColourState painted_;                  // the state at the next line painted
  QByteArray colours_;
};

}  // namespace vh::xml
