#pragma once
// Text frames in RTF.  A text frame of the text control is a QTextFrame of
// a fixed width and height in the text's flow, its object marked with the
// property kTextFrameObjectProperty.  RTF has no frame group: word
// processors give every paragraph of a frame the frame's words (\absw,
// \absh, the distances to the text around it \dfrmtxtx and \dfrmtxty) and
// its border as the paragraphs' box, and take consecutive paragraphs with
// the same words as one frame.  The writer does so; the reader marks each
// such paragraph's block with the words and, once the text is in,
// gathers the runs of marked blocks into frames again.

#include <QByteArray>
#include <QTextFormat>

#include "common/platform/documents/rtf_control_words.h"

class QTextDocument;
class QTextFrame;

namespace vh::rtf {

inline constexpr char kTextFrameObjectProperty[] = "vh.textFrame";

// Twips, on the blocks the reader marks; removed again when the blocks
// are gathered into their frame.
inline constexpr int kTextFrameWidthProperty = QTextFormat::UserProperty + 0x5320;
inline constexpr int kTextFrameHeightProperty = QTextFormat::UserProperty + 0x5321;
inline constexpr int kTextFrameDistanceXProperty = QTextFormat::UserProperty + 0x5322;
inline constexpr int kTextFrameDistanceYProperty = QTextFormat::UserProperty + 0x5323;

// A paragraph's frame words, twips; width 0 for a paragraph in no frame.
struct TextFrameWords {
  int width = 0, height = 0, distanceX = 0, distanceY = 0;
  bool operator==(const TextFrameWords &) const = default;
};

bool isTextFrame(const QTextFrame *frame);

// Takes a frame word into `words`; false for any other word.
bool readTextFrameWord(Word word, int value, TextFrameWords &words);
// Marks a block's format with the words of its frame, if any.
void markTextFrameBlock(QTextFormat &block, const TextFrameWords &words);
// Turns each run of consecutive blocks marked alike (outside tables) into
// a text frame, the blocks' box becoming the frame's border.
void gatherTextFrames(QTextDocument &doc);

// The frame words for a paragraph of `frame`, whose own format is `block`:
// its box too when the frame has a border and the paragraph no frame line
// of its own.
QByteArray textFrameParagraphWords(const QTextFrame &frame, const QTextFormat &block);

}  // namespace vh::rtf
