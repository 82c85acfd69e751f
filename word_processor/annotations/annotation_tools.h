#pragma once
// What the annotation windows share: the markup tag pairs written into
// plain-text comments, the cancel notice of long listings (the smart-quotes
// filter of their text boxes is core/smart_quotes.h's), and the program-wide values through which
// the modal windows report to the document window.

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>

#include "word_processor/core/smart_quotes.h"

class QAction;
class QMenu;
class QWidget;

namespace vh {
class TextControl;
}

namespace vh::scribe {

// The wait pointer while a long step runs.
struct WaitPointer {
  WaitPointer();
  ~WaitPointer();
  WaitPointer(const WaitPointer &) = delete;
  WaitPointer &operator=(const WaitPointer &) = delete;
};

namespace line {
inline constexpr int FootnoteTop = 1123, FootnoteLeft = 1124, FootnoteBoxZoom = 1125,
                     FootnoteBoxFontName = 1126, FootnoteBoxFontSize = 1127, FootnoteWidth = 1151,
                     FootnoteHeight = 1152, FootnoteSplitterTop = 1153;
inline constexpr int CommentsTop = 988, CommentsLeft = 989, CommentsWidth = 990, CommentsHeight = 991,
                     DefaultCommenter = 1005, CommentSearchText = 1076, CommentsBoxZoom = 1077;
inline constexpr int KeyPressString1 = 267, KeyPressString2 = 268, KeyPressString3 = 269;
inline constexpr int AnchorsTop = 829, AnchorsLeft = 830, AnchorsWidth = 831, AnchorsHeight = 832;
}

struct AnnotationValues {
  int FootnoteAction = 0;  // 0 none, 1 insert the new footnote, 2 go to FootnoteNumber
  int FootnoteNumber = 0;
  QByteArray NewFootnoteRtf;      // what Insert hands to the document window
  QByteArray PreviousFootnoteRtf; // the new-footnote box at the manager's last closing
  int CurrentCommentNumber = 0;
  bool CommentsWindowListing = false;
  int ReformatFlag = 0;
  int CurrentSection = 1;     // the section at the caret when the anchors window opened
  bool AnchorsWindowOpen = false;
};
AnnotationValues &annotationValues();

// A Word comment as a window showed it.  The text's comments are numbered
// in text order, so a comment added, deleted or brought back by an undo
// before it gives it another number while the window stays open; what it
// held when shown finds it again, so that a write-back or a deletion goes
// to the comment shown and never to the one that took its number.
struct ShownComment {
  int number = 0;  // 0: none shown
  QString text, user;
  QDateTime time;
  // What the window wrote over before: an undo in the text brings it back.
  QStringList earlier;
};
ShownComment commentAsShown(const TextControl &text, int number);
// After the window wrote the comment that is now `number`: what it holds
// now, what it held before kept as earlier texts.
ShownComment commentAsWritten(const TextControl &text, int number, const ShownComment &before);
// The shown comment's present number: the one nearest to the number it had
// among those that still hold what it held (else a text it held before);
// 0 when none does.
int locateShownComment(const TextControl &text, const ShownComment &shown);

// GLOBAL.InsertMarkupTags: kinds 0 to 9 are I, B, U, S, SUP, SUB, H1 to H4.
void InsertMarkupTags(int kind, TextControl *text);
QString openingTag(int kind);
QString closingTag(int kind);

// GLOBAL.InformOperationCancelled.
void InformOperationCancelled();

// A menu item of an annotation window, named for tests and forwarded
// commands, whose key works while the window is active.
QAction *windowMenuCommand(QWidget *owner, QMenu *menu, const char *name, const QString &caption, const QString &key,
                           std::function<void()> handler);

}  // namespace vh::scribe
