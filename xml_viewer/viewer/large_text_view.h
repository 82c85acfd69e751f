#pragma once
// A read-only view of a long plain text that keeps the text once (shared
// with its owner, never copied) and lays out only the lines it shows.  The
// XML pane shows a large file through it until an edit needs the pane's
// document: a QTextDocument of a 100 MB file costs seconds and several
// times the file in memory before anything shows.
//
// Positions follow the text control's: every line end (CR LF, a lone CR or
// a lone LF) counts two, so the control's positions and the view's agree.
// Caret moves, selection by keys and mouse, copy and the tag colours work
// here; every other key is handed on through editWanted.

#include <QAbstractScrollArea>
#include <QByteArray>
#include <QString>
#include <vector>

#include "xml_viewer/viewer/tag_colouring.h"

class QTextLayout;

namespace vh::xml {

class LargeTextView : public QAbstractScrollArea {
  Q_OBJECT
 public:
  explicit LargeTextView(QWidget *parent = nullptr);
  ~LargeTextView() override;

  // The font, colours and tab width come from this widget (the editor the
  // view stands in for), so its settings apply to both.
  void setStyleSource(QWidget *source, qreal tabStopDistance);

  // Lines longer than this are shown only up to it; a text with such a
  // line is for the document pane.
  static constexpr int kMaxLineLength = 20000;

  void setText(const QString &text);  // caret at the start
  int longestLine() const { return longest_; }
  const QString &text() const { return text_; }
  int lineCount() const { return int(lineStart_.size()); }

  // In the control's positions.
  int length() const;
  int selStart() const;
  int selLength() const;
  void setSelStart(int position);  // collapses the selection there
  void setSelLength(int length);   // from selStart(); -1 to the end
  QString selText() const;         // line ends as CR LF
  QString controlText() const;     // the whole text, line ends as CR LF
  void selectAll();
  // The anchor and the caret as QTextDocument positions of the same text
  // (one position a line end), for handing the selection to the editor.
  int documentAnchor() const;
  int documentPosition() const;

  void setTagsShown(bool on);
  bool tagsShown() const { return tags_; }

  // Text offsets of the caret and its line, for tests and the owner.
  int caretLine() const;
  int firstShownLine() const;

 Q_SIGNALS:
  // The key in Windows codes, as the text control's KeyDown: a key set to
  // 0 is consumed.
  void KeyDown(int &key, int &shift);
  // A key that would change the text: the owner makes the editable pane
  // and hands the key on.
  void editWanted(QKeyEvent *event);

 protected:
  void paintEvent(QPaintEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;
  void mouseDoubleClickEvent(QMouseEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  void focusInEvent(QFocusEvent *event) override;
  void focusOutEvent(QFocusEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;
  // Tab is a key of the pane (it inserts a tab), not a focus move.
  bool focusNextPrevChild(bool) override { return false; }

 private:
  int lineOf(int offset) const;  // the line holding a text offset
  int lineEnd(int line) const;   // text offset after its last character
  int lineLength(int line) const { return lineEnd(line) - lineStart_[size_t(line)]; }
  int toControl(int offset) const;
  int toOffset(int position) const;
  int toDocument(int offset) const;  // a text offset as a position of the document text
  int offsetAt(const QPoint &point) const;
  void layLine(int line, QTextLayout &layout) const;
  qreal lineHeight() const;
  int shownLines() const;
  void moveCaret(int offset, bool keepAnchor);
  void ensureCaretVisible();
  void updateScrollBars();
  TagColourState stateAt(int line);

  QString text_;
  std::vector<int> lineStart_;   // text offset of each line
  // The control position of each line; kept only for mixed line ends,
  // else each line end counts loneStep_ more than its characters.
  std::vector<int> paneStart_;
  int loneStep_ = 1;
  int paneStart(int line) const {
    return paneStart_.empty() ? lineStart_[size_t(line)] + loneStep_ * line : paneStart_[size_t(line)];
  }
  int anchor_ = 0, caret_ = 0;   // text offsets
  int wantedColumn_ = -1;        // kept over up and down moves
  bool tags_ = false;
  std::vector<TagColourState> stateEvery_;  // at lines 0, kStateStep, ...
  QWidget *styleSource_ = nullptr;
  qreal tabStop_ = 80;
  int widest_ = 0;
  int longest_ = 0;
};

}  // namespace vh::xml
