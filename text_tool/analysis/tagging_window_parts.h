#pragma once
// What the interactive and the automatic tagging windows share: their
// buttons, the yield of a run, the tag colour swatch and the tagging
// advice.

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QPalette>
#include <QPointer>
#include <QPushButton>

#include "common/platform/system/suite_paths.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_positions.h"
#include "common/text_windows/show_text_window.h"

namespace vh::workbench {

inline QPushButton *taggingButton(QWidget *parent, const char *name, const QString &caption) {
  auto *b = new QPushButton(caption, parent);
  b->setObjectName(QLatin1String(name));
  b->setAutoDefault(false);
  return b;
}

// Hands the input a moment at most every 30 ms, so a long run stays quick
// and Stop and Escape still act.
class TaggingYield {
 public:
  TaggingYield() { clock_.start(); }
  void operator()() {
    if (clock_.elapsed() < 30) return;
    QApplication::processEvents();
    clock_.restart();
  }

 private:
  QElapsedTimer clock_;
};

// Shows a text's selection while the focus is elsewhere (a question about
// the place selected), for as long as it lives; a text closed meanwhile is
// let be.
class ShownSelection {
 public:
  explicit ShownSelection(TextControl *text) : text_(text) {
    if (!text_) return;
    wasShown_ = text_->selectionShownWhileInactive();
    text_->setSelectionShownWhileInactive(true);
  }
  ~ShownSelection() {
    if (text_) text_->setSelectionShownWhileInactive(wasShown_);
  }
  ShownSelection(const ShownSelection &) = delete;
  ShownSelection &operator=(const ShownSelection &) = delete;

 private:
  QPointer<TextControl> text_;
  bool wasShown_ = false;
};

// Selects a stretch found in a copy of the control's text: the find is in
// string indices, where a character beyond the Basic Multilingual Plane
// counts two, the control counts it once.  Gives back where the selection
// starts in the control.
inline int selectStringRange(TextControl *text, qsizetype at, qsizetype length) {
  const StringPositions positions(text->text());
  const int position = positions.position(at);
  text->setSelStart(position);
  text->setSelLength(positions.position(at + length) - position);
  return position;
}

// Puts `with` over each range (start, length; ascending, string indices of
// `live`, the control's text as it is) in one change of the text; with
// `colour`, each piece put in takes `tagColour` where it now stands, and
// the last stays selected.
inline void putAtStringRanges(TextControl *text, const QString &live, const QList<std::pair<qsizetype, qsizetype>> &ranges,
                              const QString &with, bool colour, long tagColour) {
  QList<std::pair<int, int>> places;
  places.reserve(ranges.size());
  for (const auto &[start, length] : ranges) places.append({int(start), int(length)});
  text->replaceStringRanges(live, places, with);
  if (!colour) return;
  // In the control's positions, each moved on by what the pieces before
  // it grew.
  const StringPositions positions(live);
  const int withLength = controlLength(with);
  int shift = 0;
  for (const auto &[start, length] : ranges) {
    const int position = positions.position(start);
    text->setSelStart(position + shift);
    text->setSelLength(withLength);
    text->setForeColor(tagColour);
    shift += withLength - (positions.position(start + length) - position);
  }
}

// The swatch of a tag colour kept as BGR.
inline void showColourSwatch(QLabel *swatch, long bgr) {
  QPalette p = swatch->palette();
  p.setColor(QPalette::Window, QColor(int(bgr & 0xff), int((bgr >> 8) & 0xff), int((bgr >> 16) & 0xff)));
  swatch->setPalette(p);
}

// "Tagging_Advice.rtf" of the program folder in the text window, as rich
// text; a missing file is named and the window stays empty.
inline void showTaggingAdvice(QWidget *owner) {
  frmShowText::showModalFile(QDir(programFolder()).filePath(QStringLiteral("Tagging_Advice.rtf")), owner);
}

}  // namespace vh::workbench
