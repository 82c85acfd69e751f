// The text frames of TextControl: QTextFrames of a fixed size in the
// text's flow, marked on their objects so that walks over a text tell
// them apart from tables and note frames.

#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFrame>
#include <QTextFrameFormat>

#include <algorithm>

#include "common/platform/documents/rtf_formats.h"
#include "common/platform/documents/rtf_frames.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_internal.h"

namespace vh {

namespace {

qreal textFramePixels(int twips) { return qreal(std::max(0, twips)) / rtf::kTwipsPerPixel; }

int countTextFrames(const QTextFrame *frame) {
  int n = 0;
  for (const QTextFrame *child : frame->childFrames())
    n += (child->property(rtf::kTextFrameObjectProperty).toBool() ? 1 : 0) + countTextFrames(child);
  return n;
}

}  // namespace

bool TextControl::textFrameInsert(const TextFrameSpec &spec) {
  if (d->editor->isReadOnly() || spec.width < 1 || spec.height < 0) return false;
  QTextCursor c = d->editor->textCursor();
  if (spec.position >= 0) c.setPosition(d->positions.toQt(spec.position));
  c.clearSelection();
  QTextFrameFormat format;
  format.setPosition(QTextFrameFormat::InFlow);
  format.setWidth(QTextLength(QTextLength::FixedLength, textFramePixels(spec.width)));
  if (spec.height > 0) format.setHeight(QTextLength(QTextLength::FixedLength, textFramePixels(spec.height)));
  format.setLeftMargin(textFramePixels(spec.distanceLeft));
  format.setTopMargin(textFramePixels(spec.distanceTop));
  format.setRightMargin(textFramePixels(spec.distanceRight));
  format.setBottomMargin(textFramePixels(spec.distanceBottom));
  if (spec.style != 0) {
    format.setBorder(1);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setBorderBrush(d->editor->palette().text());
    format.setPadding(textFramePixels(std::min(spec.distanceLeft, spec.distanceTop)));
  } else {
    format.setBorder(0);
  }
  c.beginEditBlock();
  QTextFrame *frame = c.insertFrame(format);
  c.endEditBlock();
  if (!frame) return false;
  frame->setProperty(rtf::kTextFrameObjectProperty, true);
  d->editor->setTextCursor(c);
  return true;
}

int TextControl::textFrameCount() const { return countTextFrames(d->editor->document()->rootFrame()); }

}  // namespace vh
