#pragma once
// A read-only view of a long plain text that keeps the text once (shared
// with its owner, never copied) and lays out only the lines it shows.  A
// QTextDocument of a long text costs a block a line before anything shows:
// the XML pane shows a large file through a view of this kind until an
// edit needs the pane's document, and a report of many thousands of lines
// is shown in one.
//
// Positions follow the text control's: every line end (CR LF, a lone CR or
// a lone LF) counts two, so the control's positions and the view's agree.
// Caret moves, selection by keys and mouse, copy and select-all work here;
// every other key is handed on through editWanted (nothing happens when no
// one listens: the text stays as it is).

#include <QAbstractScrollArea>
#include <QList>
#include <QString>
#include <QTextLayout>
#include <vector>

namespace vh {

class LineTextView : public QAbstractScrollArea {
  Q_OBJECT
 public:
  explicit LineTextView(QWidget *parent = nullptr);
  ~LineTextView() override;

  // The font, colours and tab width come from this widget (the editor the
  // view stands in for), so its settings apply to both; none: the view's.
  void setStyleSource(QWidget *source, qreal tabStopDistance);

  // Lines longer than this are shown only up to it.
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
  // Puts the selected text on the clipboard (nothing when none is).
  void copy() const;
  // The anchor and the caret as QTextDocument positions of the same text
  // (one position a line end), for handing the selection to an editor.
  int documentAnchor() const;
  int documentPosition() const;

  // The caret's line and the first line shown.
  int caretLine() const;
  int firstShownLine() const;

 Q_SIGNALS:
  // The key in Windows codes, as the text control's KeyDown: a key set to
  // 0 is consumed.
  void KeyDown(int &key, int &shift);
  // A key that would change the text: an owner that edits makes its
  // editable pane and hands the key on.
  void editWanted(QKeyEvent *event);

 protected:
  // The display formats of a shown line (colours), asked for the shown
  // lines in order from `first` at every paint, after startLines(first).
  virtual void startLines(int first) { Q_UNUSED(first); }
  virtual void lineFormats(int line, QStringView text, int shownLength, QList<QTextLayout::FormatRange> &formats) {
    Q_UNUSED(line);
    Q_UNUSED(text);
    Q_UNUSED(shownLength);
    Q_UNUSED(formats);
  }
  // A new text was set.
  virtual void textReplaced() {}
  // The line's characters without its end.
  QStringView lineText(int line) const {
    return QStringView(text_).mid(lineStart_[size_t(line)], lineLength(line));
  }

  void paintEvent(QPaintEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;
  void mouseDoubleClickEvent(QMouseEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  void focusInEvent(QFocusEvent *event) override;
  void focusOutEvent(QFocusEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;
  // Tab is a key of the owner's pane (it inserts a tab), not a focus move.
  bool focusNextPrevChild(bool) override { return false; }

 private:
  int lineOf(int offset) const;  // the line holding a text offset
  int lineEnd(int line) const;   // text offset after its last character
  int lineLength(int line) const { return lineEnd(line) - lineStart_[size_t(line)]; }
  int toControl(int offset) const;
  int toOffset(int position) const;
  int toDocument(int offset) const;  // a text offset as a position of the document text
  int offsetAt(const QPoint &point) const;
  // The formats go in before the line is laid out: set on a laid-out
  // QTextLayout they drop its lines, and it draws nothing.
  void layLine(int line, QTextLayout &layout, const QList<QTextLayout::FormatRange> &formats = {}) const;
  qreal lineHeight() const;
  int shownLines() const;
  void moveCaret(int offset, bool keepAnchor);
  void ensureCaretVisible();
  void updateScrollBars();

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
  QWidget *styleSource_ = nullptr;
  qreal tabStop_ = 80;
  int widest_ = 0;
  int longest_ = 0;
};

}  // namespace vh
