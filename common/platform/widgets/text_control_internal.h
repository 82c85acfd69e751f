#pragma once

#include <QMap>

#include <QHash>
#include <QVariant>
// What the parts of TextControl share: its state and its editor.

#include <QPaintDevice>
#include <QTextEdit>
#include <memory>

#include "common/platform/documents/rtf_codec.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_positions.h"

namespace vh {

// Qt positions from which a change of many ranges is laid out in steps:
// without a page the document's layout only forgets the paragraphs that
// change; given its page back, it lays the text out from the start in
// steps between events, the visible part first when it is painted.
inline constexpr int kLazyLayoutSpan = 1 << 16;

// Whether the layout has reached the paragraph holding the Qt position:
// the layout goes from the start, and a paragraph it has not reached has
// no lines yet.
bool laidOutAt(const QTextDocument &document, int qtPosition);

// Around one change of the Qt stretch [first, last).  Qt lays out the
// changed stretch at once, and before it all the text up to it that the
// layout has not reached yet (a text just put in, or laid out anew after
// an earlier long change).  Where either is kLazyLayoutSpan or more, the
// document forgets its page while the text changes and takes it up again
// when this ends, so that the text is laid out in steps afterwards, the
// view's part first.  A view scrolled away from the start stays at once
// only where what it shows is laid out at once; so for text before the
// change alone, the change is laid out in steps only in a view at the
// start.
class StepwiseLayout {
 public:
  StepwiseLayout(QTextEdit *editor, int first, int last);
  ~StepwiseLayout();
  StepwiseLayout(const StepwiseLayout &) = delete;
  StepwiseLayout &operator=(const StepwiseLayout &) = delete;

 private:
  QTextDocument *document_;
  QSizeF page_;
  bool stepwise_ = false;
};

// Zoom without touching the text's own sizes: the document is laid out for
// a device whose resolution is the zoom's share of 96 dpi, so fonts grow
// and shrink while the formats stay as they are.
class ZoomDevice : public QPaintDevice {
 public:
  int zoom = 100;
  QPaintEngine *paintEngine() const override { return nullptr; }

 protected:
  int metric(PaintDeviceMetric metric) const override;
};

class TextControl::Editor : public QTextEdit {
 public:
  explicit Editor(TextControl *owner);
  // Selects from anchor to position (Qt positions) as setTextCursor does,
  // without laying out the text up to them when the layout has not got
  // there yet.
  void placeCursor(int anchor, int position);
  // Puts the caret where what is inserted at it belongs, with the format
  // typed text takes there; a selection is taken away first.  Whether
  // what is inserted becomes part of a note's text.
  bool placeForInsertion();

 protected:
  void keyPressEvent(QKeyEvent *event) override;
  void keyReleaseEvent(QKeyEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;
  void focusInEvent(QFocusEvent *event) override;
  void focusOutEvent(QFocusEvent *event) override;
  void paintEvent(QPaintEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  bool canInsertFromMimeData(const QMimeData *source) const override;
  void insertFromMimeData(const QMimeData *source) override;
  void inputMethodEvent(QInputMethodEvent *event) override;
  void insertMimeData(const QMimeData *source);
  QMimeData *createMimeDataFromSelection() const override;
  // Qt's handling of the key, with the caret first put where what the key
  // types belongs (insertionPlace).
  void typeKey(QKeyEvent *event);

 private:
  TextControl *owner_;
  // A caret placed beyond the layout is brought into sight at the next paint.
  bool caretSightPending_ = false;
};

struct TextControl::State {
  explicit State(QTextDocument *document) : positions(document) {}
  Editor *editor = nullptr;
  TextPositions positions;
  ZoomDevice zoomDevice;
  rtf::PageSetup page;
  int viewMode = NormalView;
  // The editor has just laid the document out for the view as it stands,
  // so the next applyView need not lay it out again.
  bool laidOutForView = false;
  // The text's own long runs made it wrap anywhere (not the program).
  bool wrapsAnywhereForRuns = false;
  // Characters in the longest paragraph of the text as it was last loaded
  // or set whole.
  qsizetype longestParagraph = 0;
  // The editor wraps at a fixed width for that paragraph (not the program).
  bool wrapWidthForParagraph = false;
  int tabCurrent = 1;  // the tab stop the tab members work on
  int barHolds = 0;
  bool printColors = true;
  bool controlChars = false;
  bool hideSelection = true;
  bool selectionShownWhileInactive = false;
  bool darkPageBackground = false;
  std::function<bool(const QMimeData &)> mimeInsert;
  bool darkSelection = false;
  int loadSave[6] = {0, 0, 0, 0, 0, 0};
  QHash<int, QVariant> saveSwitches;
  int imageSaveMode = 0;
  TextEncoding encoding = TextEncoding::Ansi;
  QString lineEnd;  // of the plain text loaded; empty for CR LF
  bool loadDroppedContent = false;
  bool loadIncomplete = false;
  QMetaObject::Connection changeConnection, modifiedConnection;
  int imageCount = 0;
  QString viewImagePath;
  // The kind of each step of the document's undo stack (1 input, 2
  // deletion, 3 formatting, 0 not yet known) by the undo count after it.
  QMap<int, int> stepKinds;
  QMetaObject::Connection kindConnection, stepConnection;
  // Tracked changes (text_control_revisions.cpp): whether the user's typing
  // is recorded, and under which name.
  bool trackChanges = false;
  QString revisionAuthor;
  // Fields and comments (text_control_fields.cpp, text_control_comments.cpp).
  struct Annotations;
  std::shared_ptr<Annotations> annotations;
};

// Where text typed, pasted or dropped at the Qt position goes, and the
// format typed text takes there (text_control_notes.cpp).  A note's
// automatic numbers and the pair of a reference and its note never take
// it in; a note, a field or a link takes it only from within, between two
// of its own characters.  `caret` is the format the caret carries (the
// user's own choice of look is kept).
struct InsertionPlace {
  int position = 0;
  QTextCharFormat format;
  bool inNote = false;  // the text becomes part of a note's text
};
InsertionPlace insertionPlace(const QTextDocument *document, int at, const QTextCharFormat &caret);
// The Qt position just after, or just before, whatever `at` stands inside
// of: a note with its reference, a field, a link; `at` itself when it
// parts nothing (text_control_notes.cpp).
int wholePieceEnd(const QTextDocument *document, int at);
int wholePieceStart(const QTextDocument *document, int at);
// A character's look without what makes it a thing of its own (a note's
// or a field's marks, a link, a target, a picture, an object, a hidden
// group such as a comment's), for characters put in beside it.
QTextCharFormat plainLookOf(const QTextCharFormat &format);
// What a paste or a drop put at the Qt positions [from, to): a footnote
// or endnote that came with its reference stays a note of its own and the
// notes are numbered anew; a piece of a note's text that came without it
// becomes text (text_control_notes.cpp).
void adoptPastedNotes(QTextDocument *document, int from, int to);
// Puts the rich text of `source` at the cursor as the text of the note
// whose marks `note` carries: its paragraphs become lines of the note.
void insertAsNoteText(QTextDocument *document, QTextCursor &cursor, const QTextDocument &source,
                      const QTextCharFormat &note);

// The clipboard's rich-text types, as word processors offer and take them.
inline const QString kRtfMime = QStringLiteral("text/rtf");
inline const QString kRtfMimeAlt = QStringLiteral("application/rtf");

// The text without its headers and footers (text_control_print.cpp): a plain
// file has no page parts, so they must not land in its body.
std::unique_ptr<QTextDocument> withoutPageParts(const QTextDocument &document);

// Whether any format the document has held carries the property.  Qt keeps
// every format a document ever used, so a false answer is certain, and it
// costs a look at the few formats rather than a walk over every block.
bool mayHoldFormatProperty(const QTextDocument &document, int property);

}  // namespace vh
