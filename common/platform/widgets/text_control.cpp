#include "common/platform/widgets/text_control.h"

#include "common/platform/widgets/layout_pause.h"

#include <QTextBoundaryFinder>
#include <QTextCursor>

#include <QTextBlock>
#include <utility>
#include <QTextDocument>

#include "common/platform/documents/rtf_formats.h"

#include <QFontMetricsF>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <QTextCharFormat>
#include <QTextCursor>
#include <memory>

#include "common/platform/system/ansi.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/message_box.h"
#include "common/platform/widgets/text_control_internal.h"
#include "common/platform/system/units.h"

namespace vh {

namespace {

// A typed character as KeyPress hands it on: its Windows-1252 byte where
// the code page has one, else its Unicode value.
int charCodeOf(const QString &typed) {
  const char32_t ch = typed.toUcs4().value(0);
  if (ch < 0x10000) {
    const int ansi = unicodeToAnsi(char16_t(ch));
    if (ansi >= 0) return ansi;
  }
  return int(ch);
}

QString charOfCode(int code) {
  if (code >= 0 && code <= 0xFF) return QString(QChar(ansiToUnicode(static_cast<unsigned char>(code))));
  const char32_t ch = char32_t(code);
  return QString::fromUcs4(&ch, 1);
}

bool isWordChar(QChar ch) { return ch.isLetterOrNumber() || ch == u'_' || ch.isSurrogate(); }

// One undo step for taking a selection away and putting what comes
// in its place; nothing to group without a selection.
class ReplacementStep {
 public:
  explicit ReplacementStep(QTextCursor cursor) : cursor_(std::move(cursor)), open_(cursor_.hasSelection()) {
    if (open_) cursor_.beginEditBlock();
  }
  ~ReplacementStep() {
    if (open_) cursor_.endEditBlock();
  }
  ReplacementStep(const ReplacementStep &) = delete;
  ReplacementStep &operator=(const ReplacementStep &) = delete;

 private:
  QTextCursor cursor_;
  bool open_;
};

// Whether overwriting at the caret would take a note's reference or number.
bool takesANotesNumber(const QTextCursor &caret) {
  if (caret.hasSelection() || caret.atBlockEnd()) return false;
  QTextCursor next(caret.document());
  next.setPosition(caret.position() + 1);
  return next.charFormat().boolProperty(rtf::kAutoNumberProperty);
}

// The rich text a paste or a drop brings, under either of its types.
QByteArray rtfOf(const QMimeData *source) {
  return source->data(source->hasFormat(kRtfMime) ? kRtfMime : kRtfMimeAlt);
}

}  // namespace

int ZoomDevice::metric(PaintDeviceMetric metric) const {
  switch (metric) {
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
      return 96 * zoom / 100;
    case PdmWidth:
    case PdmHeight:
      return 100000;
    case PdmWidthMM:
    case PdmHeightMM:
      return 100000 * 254 / 960;
    case PdmNumColors:
      return INT_MAX;
    case PdmDepth:
      return 32;
    case PdmDevicePixelRatio:
      return 1;
    case PdmDevicePixelRatioScaled:
      return int(devicePixelRatioFScale());
    default:
      return 0;
  }
}

TextControl::Editor::Editor(TextControl *owner) : QTextEdit(owner), owner_(owner) {}

void TextControl::Editor::keyPressEvent(QKeyEvent *event) {
  if (owner_->isTrackChangesEnabled()) {
    if (owner_->handleKey(event) || owner_->trackedKey(event)) return;
    // Undo and redo give back the text with the marks it had: what they
    // put back is no new insertion.
    if (event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo)) {
      QTextEdit::keyPressEvent(event);
      return;
    }
    const int before = document()->characterCount();
    typeKey(event);
    // What the key put in (typing, a paste) stands before the caret.
    const int added = document()->characterCount() - before, at = textCursor().position();
    if (added > 0) owner_->markInsertion(at - added, at);
    return;
  }
  if (!owner_->handleKey(event)) typeKey(event);
}

void TextControl::Editor::typeKey(QKeyEvent *event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  const QString typed = event->text();
  const Qt::KeyboardModifiers mods = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  // Ctrl and Ctrl+Alt (AltGr) with a key: a command, or a character typed.
  const bool command = (mods & (Qt::ControlModifier | Qt::MetaModifier)) && mods != (Qt::ControlModifier | Qt::AltModifier);
  const bool types = !command && (enter || (!typed.isEmpty() && (typed.at(0).isPrint() || typed.at(0) == u'\t')));
  if (!types || isReadOnly()) {
    QTextEdit::keyPressEvent(event);
    return;
  }
  // Over a selection the key's whole work is one undo step.
  const ReplacementStep step(textCursor());
  const bool inNote = placeForInsertion();
  if (enter && inNote) {
    // A note's text has no paragraphs of its own: a paragraph end there
    // would cut the note in two, the second part a note without its mark.
    QTextCursor cursor = textCursor();
    cursor.insertText(QString(QChar::LineSeparator));
    setTextCursor(cursor);
    event->accept();
  } else if (overwriteMode() && takesANotesNumber(textCursor())) {
    // A key in overwrite mode goes before a note's number, which stays.
    setOverwriteMode(false);
    QTextEdit::keyPressEvent(event);
    setOverwriteMode(true);
  } else {
    QTextEdit::keyPressEvent(event);
  }
}

bool TextControl::Editor::placeForInsertion() {
  QTextCursor cursor = textCursor();
  if (cursor.hasSelection()) cursor.removeSelectedText();
  const InsertionPlace place = insertionPlace(document(), cursor.position(), cursor.charFormat());
  if (place.position != cursor.position()) cursor.setPosition(place.position);
  cursor.setCharFormat(place.format);
  setTextCursor(cursor);
  return place.inNote;
}

void TextControl::Editor::inputMethodEvent(QInputMethodEvent *event) {
  if (event->commitString().isEmpty() || isReadOnly()) {
    QTextEdit::inputMethodEvent(event);
    return;
  }
  {
    const ReplacementStep step(textCursor());
    placeForInsertion();
    QTextEdit::inputMethodEvent(event);
  }
  ensureCursorVisible();
}

// The key-up event: a key set to 0 is swallowed.
void TextControl::Editor::keyReleaseEvent(QKeyEvent *event) {
  KeyCode code = keyCodeOf(*event);
  if (code.key != 0 && !event->isAutoRepeat()) {
    Q_EMIT owner_->KeyUp(code.key, code.shift);
    if (code.key == 0) {
      event->accept();
      return;
    }
  }
  QTextEdit::keyReleaseEvent(event);
}

void TextControl::Editor::mousePressEvent(QMouseEvent *event) {
  const QPoint at = event->position().toPoint();
  Q_EMIT owner_->MouseDown(int(event->button()), shiftState(event->modifiers()), pixelsToTwips(at.x()),
                           pixelsToTwips(at.y()));
  QTextEdit::mousePressEvent(event);
}

void TextControl::Editor::mouseReleaseEvent(QMouseEvent *event) {
  const QPoint at = event->position().toPoint();
  Q_EMIT owner_->MouseUp(int(event->button()), shiftState(event->modifiers()), pixelsToTwips(at.x()),
                         pixelsToTwips(at.y()));
  QTextEdit::mouseReleaseEvent(event);
  if (event->button() == Qt::LeftButton && event->modifiers() == Qt::NoModifier && !textCursor().hasSelection())
    owner_->reportFieldClick(at);
}

void TextControl::Editor::focusInEvent(QFocusEvent *event) {
  QTextEdit::focusInEvent(event);
  owner_->applySelectionColours();
}

// Putting a caret in makes Qt work out where it stands on screen, and so
// lay out all the text before it.  After a change over a long text the
// layout catches up in steps after the change; a caret beyond the part laid
// out so far goes in while the layout forgets the page (Qt then asks for no
// place), and the view is brought to it when it is painted, that is, only
// once someone can see it.
bool laidOutAt(const QTextDocument &document, int qtPosition) {
  const QTextBlock block = document.findBlock(qtPosition);
  return !block.isValid() || !block.isVisible() || !block.layout() || block.layout()->lineCount() > 0;
}

StepwiseLayout::StepwiseLayout(QTextEdit *editor, int first, int last)
    : document_(editor->document()), page_(document_->pageSize()) {
  if (page_.isNull()) return;
  const bool atStart = editor->verticalScrollBar()->value() == 0 && editor->horizontalScrollBar()->value() == 0;
  stepwise_ = last - first >= kLazyLayoutSpan ||
              (atStart && !laidOutAt(*document_, std::max(0, first - kLazyLayoutSpan)));
  if (stepwise_) document_->setPageSize(QSizeF(0, 0));
}

StepwiseLayout::~StepwiseLayout() {
  if (stepwise_) document_->setPageSize(page_);
}

void TextControl::Editor::placeCursor(int anchor, int position) {
  QTextDocument *doc = document();
  const QSizeF page = doc->pageSize();
  // Moving a cursor into a paragraph not laid out yet lays it out (Qt
  // wants the caret's place across the line), and with it all before it.
  const auto laidOut = [doc](int at) { return laidOutAt(*doc, at); };
  const auto place = [&] {
    QTextCursor cursor = textCursor();
    cursor.setPosition(anchor);
    if (position != anchor) cursor.setPosition(position, QTextCursor::KeepAnchor);
    setTextCursor(cursor);
  };
  // Qt repaints the old selection as well as the new one.
  const QTextCursor old = textCursor();
  if (page.isNull() ||
      (laidOut(anchor) && laidOut(position) && laidOut(old.anchor()) && laidOut(old.position()))) {
    place();
    return;
  }
  const int across = horizontalScrollBar()->value(), down = verticalScrollBar()->value();
  {
    const LayoutPause pause(doc);
    place();
  }
  horizontalScrollBar()->setValue(across);
  verticalScrollBar()->setValue(down);
  caretSightPending_ = true;
  viewport()->update();
}

// Before the editor lays the text out for its new width.
void TextControl::Editor::resizeEvent(QResizeEvent *event) {
  owner_->fitWrapWidth();
  QTextEdit::resizeEvent(event);
}

void TextControl::Editor::paintEvent(QPaintEvent *event) {
  if (std::exchange(caretSightPending_, false)) ensureCursorVisible();
  QTextEdit::paintEvent(event);
  owner_->paintTableGridlines(viewport());
  owner_->paintFrameLines(viewport());
  if (owner_->d->viewMode != PageView) return;
  // Beside the page column: the surround of page view.
  const int right = int(document()->size().width()) - horizontalScrollBar()->value();
  if (right >= viewport()->width()) return;
  QPainter painter(viewport());
  painter.fillRect(QRect(right, 0, viewport()->width() - right, viewport()->height()),
                   owner_->d->darkPageBackground ? QColor(0x40, 0x40, 0x40) : QColor(0xC8, 0xC8, 0xC8));
}

void TextControl::Editor::focusOutEvent(QFocusEvent *event) {
  QTextEdit::focusOutEvent(event);
  owner_->applySelectionColours();
}

namespace {
// A clipboard that holds a picture and no text: the picture is what a
// paste brings.
bool holdsPictureOnly(const QMimeData &source) {
  return source.hasImage() && !source.hasText() && !source.hasHtml() && !source.hasFormat(kRtfMime) &&
         !source.hasFormat(kRtfMimeAlt);
}
}  // namespace

bool TextControl::Editor::canInsertFromMimeData(const QMimeData *source) const {
  return source->hasFormat(kRtfMime) || source->hasFormat(kRtfMimeAlt) || holdsPictureOnly(*source) ||
         QTextEdit::canInsertFromMimeData(source);
}

namespace {

// The clipboard's own data object can be replaced while its formats are
// fetched from the program that owns them (the X clipboard runs events
// meanwhile, and a change of owner drops the object), so a paste reads it
// once into a copy of its own.  Nothing, when the object went during the
// reading.
std::unique_ptr<QMimeData> clipboardCopy(const QMimeData *source) {
  const QPointer<const QMimeData> live(source);
  auto copy = std::make_unique<QMimeData>();
  const QStringList formats = live->formats();
  if (!live) return nullptr;
  for (const QString &format : formats) {
    // A picture is handed as a picture, not as the bytes of its type; an
    // OpenDocument form, which no paste here reads, is not made at all.
    if (format == QLatin1String("application/x-qt-image") ||
        format == QLatin1String("application/vnd.oasis.opendocument.text"))
      continue;
    const QByteArray bytes = live->data(format);
    if (!live) return nullptr;
    copy->setData(format, bytes);
  }
  // The list already read says whether there is a picture; asking the
  // object again would fetch the list a second time.
  if (formats.contains(QLatin1String("application/x-qt-image"))) {
    const QVariant picture = live->imageData();
    if (!live) return nullptr;
    copy->setImageData(picture);
  }
  return copy;
}

// Another program's clipboard data, fetched while it is read; the
// program's own copy is read in place (its types are made only as they
// are asked for, and nothing replaces it meanwhile).
bool isOtherProgramsClipboardData(const QMimeData *source) {
  const QClipboard *clipboard = QGuiApplication::clipboard();
  if (!clipboard) return false;
  if (source == clipboard->mimeData(QClipboard::Clipboard)) return !clipboard->ownsClipboard();
  return clipboard->supportsSelection() && source == clipboard->mimeData(QClipboard::Selection) &&
         !clipboard->ownsSelection();
}

}  // namespace

void TextControl::Editor::insertFromMimeData(const QMimeData *source) {
  std::unique_ptr<QMimeData> copy;
  if (source && isOtherProgramsClipboardData(source)) {
    copy = clipboardCopy(source);
    if (!copy) return;
    source = copy.get();
  }
  // Data of no type at all (an empty clipboard, which no program owns)
  // brings nothing, and Qt's own insertion reads the first of its types.
  if (!source || source->formats().isEmpty()) return;
  if (owner_->d->mimeInsert && owner_->d->mimeInsert(*source)) return;
  // While changes are tracked, what a paste replaces stays as a deletion
  // and what it brings is an insertion.
  int from = owner_->trackedInsertionPoint();
  const ReplacementStep step(textCursor());
  const bool inNote = placeForInsertion();
  if (from >= 0) from = textCursor().position();
  if (inNote) {
    // What comes into a note's text becomes the note's: its paragraphs
    // lines of the note, its characters marked as the note's.
    QTextDocument piece;
    const QByteArray rtfData = rtfOf(source);
    if (!(rtf::looksLikeRtf(rtfData) && rtf::read(rtfData, &piece).ok)) {
      if (source->hasHtml()) piece.setHtml(source->html());
      else piece.setPlainText(source->text());
    }
    QTextCursor cursor = textCursor();
    insertAsNoteText(document(), cursor, piece, cursor.charFormat());
    setTextCursor(cursor);
    ensureCursorVisible();
  } else {
    insertMimeData(source);
  }
  if (from >= 0) owner_->markInsertion(from, textCursor().position());
}

void TextControl::setMimeInsert(std::function<bool(const QMimeData &data)> insert) { d->mimeInsert = std::move(insert); }

void TextControl::Editor::insertMimeData(const QMimeData *source) {
  const QByteArray rtfData = rtfOf(source);
  if (rtf::looksLikeRtf(rtfData)) {
    QTextCursor cursor = textCursor();
    QTextCursor step = cursor;
    step.beginEditBlock();
    const int from = cursor.selectionStart();
    const bool ok = rtf::insert(rtfData, cursor).ok;
    if (ok) adoptPastedNotes(document(), from, cursor.position());
    step.endEditBlock();
    if (ok) {
      setTextCursor(cursor);
      ensureCursorVisible();
      return;
    }
  }
  if (holdsPictureOnly(*source)) {
    // Qt's own paste drops a picture: it goes in as one character, a
    // resource of the document that a save as RTF writes with the text.
    const QImage picture = qvariant_cast<QImage>(source->imageData());
    if (picture.isNull()) return;
    const QUrl name(QStringLiteral("vh-image:%1/clipboard").arg(++owner_->d->imageCount));
    document()->addResource(QTextDocument::ImageResource, name, picture);
    QTextImageFormat format;
    format.setName(name.toString());
    format.setWidth(picture.width());
    format.setHeight(picture.height());
    QTextCursor cursor = textCursor();
    cursor.insertImage(format);
    setTextCursor(cursor);
    ensureCursorVisible();
    return;
  }
  QTextEdit::insertFromMimeData(source);
}

namespace {

// Qt's copy of a selection makes its types only when a program asks for
// them, and lists only its own until then: the rich text set beside them
// would stay unseen by every other program.  This lists both.
class RichTextMimeData : public QMimeData {
 public:
  RichTextMimeData(QMimeData *qtTypes, QByteArray rtf) : qtTypes_(qtTypes), rtf_(std::move(rtf)) {}
  QStringList formats() const override { return qtTypes_->formats() << kRtfMime; }
  bool hasFormat(const QString &type) const override { return type == kRtfMime || qtTypes_->hasFormat(type); }

 protected:
  QVariant retrieveData(const QString &type, QMetaType preferred) const override {
    if (type == kRtfMime) return rtf_;
    if (!qtTypes_->hasFormat(type)) return QVariant();
    if (type == QLatin1String("text/plain") && preferred.id() == QMetaType::QString) return qtTypes_->text();
    if (type == QLatin1String("text/html") && preferred.id() == QMetaType::QString) return qtTypes_->html();
    return qtTypes_->data(type);
  }

 private:
  std::unique_ptr<QMimeData> qtTypes_;
  QByteArray rtf_;
};

}  // namespace

QMimeData *TextControl::Editor::createMimeDataFromSelection() const {
  return new RichTextMimeData(QTextEdit::createMimeDataFromSelection(), rtf::writeFragment(textCursor().selection(), *document()));
}

int longestUnbreakableRun(const QString &text, int limit) {
  int longest = 0;
  qsizetype start = 0;
  const qsizetype size = text.size();
  while (start < size) {
    // Only a stretch between blanks and line ends that is longer than the
    // limit can hold such a run; the others cost one look each.
    qsizetype end = start;
    while (end < size && !text.at(end).isSpace()) ++end;
    if (end - start > limit) {
      QTextBoundaryFinder lines(QTextBoundaryFinder::Line, text.constData() + start, int(end - start));
      qsizetype from = 0;
      for (qsizetype at = lines.toNextBoundary(); at >= 0; at = lines.toNextBoundary()) {
        longest = std::max<int>(longest, int(at - from));
        from = at;
        if (longest > limit) return longest;
      }
      longest = std::max<int>(longest, int(end - start - from));
    } else {
      longest = std::max<int>(longest, int(end - start));
    }
    if (longest > limit) return longest;
    start = end + 1;
  }
  return longest;
}

namespace {
// Qt places a paragraph's lines at coordinates that lose whole pixels past
// 2^23, where laying the paragraph out takes minutes; a paragraph is kept
// well below that, however narrow the editor.
constexpr double kTallestParagraph = 1 << 20;

qsizetype longestBlock(const QTextDocument &document) {
  qsizetype longest = 0;
  for (QTextBlock b = document.begin(); b.isValid(); b = b.next()) longest = std::max<qsizetype>(longest, b.length());
  return longest;
}

qsizetype longestLine(const QString &text) {
  qsizetype longest = 0, start = 0;
  for (qsizetype at = 0; at <= text.size(); ++at) {
    if (at < text.size() && text.at(at) != u'\n' && text.at(at) != u'\r' && text.at(at) != QChar::ParagraphSeparator)
      continue;
    longest = std::max(longest, at - start);
    start = at + 1;
  }
  return longest;
}

// Block by block: a run never spans two paragraphs.
bool holdsLongUnbreakableRun(const QTextDocument &document) {
  for (QTextBlock b = document.begin(); b.isValid(); b = b.next())
    if (b.length() > TextControl::kLongestWrappedRun &&
        longestUnbreakableRun(b.text(), TextControl::kLongestWrappedRun) > TextControl::kLongestWrappedRun)
      return true;
  return false;
}
}  // namespace

TextControl::TextControl(QWidget *parent) : QWidget(parent) {
  auto *initial = new QTextDocument(this);
  d = std::make_unique<State>(initial);
  d->editor = new Editor(this);
  d->editor->setAcceptRichText(true);
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(d->editor);
  setFocusProxy(d->editor);
  adoptDocument(initial);
}

TextControl::~TextControl() {
  // The editor goes first: losing the focus as the control goes away would
  // otherwise reach back into a state that no longer exists.
  delete d->editor;
  d->editor = nullptr;
}

QTextDocument *TextControl::document() const { return d->editor->document(); }
QTextEdit *TextControl::editor() const { return d->editor; }

void TextControl::adoptDocument(QTextDocument *document) {
  // The editor deletes a document of its own when it takes another.
  QPointer<QTextDocument> old = d->editor->document();
  if (d->changeConnection) disconnect(d->changeConnection);
  if (d->modifiedConnection) disconnect(d->modifiedConnection);
  bool relayout = true;
  if (old != document) {
    document->setDefaultFont(old->defaultFont());
    document->setDefaultTextOption(old->defaultTextOption());
    // The editor lays the text out once, lazily and for the zoom: without
    // a page size the layout made here lays out nothing, and the editor
    // gives it the page size.
    document->setPageSize(QSizeF(0, 0));
    document->documentLayout()->setPaintDevice(&d->zoomDevice);
    // The editor lays the text it shows out again whenever its wrapping
    // changes, and the old text may be one a wrapping of the new one's
    // takes minutes and more to lay out (a long unbroken line wrapped at
    // word boundaries or at a narrow width).  So the old text goes first,
    // an empty one standing in while the wrapping is set for the new text,
    // before the editor lays that out.
    QTextDocument standIn;
    standIn.setDefaultFont(old->defaultFont());
    d->editor->setDocument(&standIn);
    setWrapForRuns(holdsLongUnbreakableRun(*document));
    d->longestParagraph = longestBlock(*document);
    fitWrapWidth();
    d->editor->setDocument(document);
    relayout = document->documentLayout()->paintDevice() != &d->zoomDevice;
    if (old && old->parent() == this) delete old;
  }
  document->documentLayout()->setPaintDevice(&d->zoomDevice);
  d->positions.setDocument(document);
  d->changeConnection = connect(document, &QTextDocument::contentsChanged, this, &TextControl::Change);
  d->modifiedConnection = connect(document, &QTextDocument::modificationChanged, this, &TextControl::DataChangedTo);
  if (d->kindConnection) disconnect(d->kindConnection);
  if (d->stepConnection) disconnect(d->stepConnection);
  d->stepKinds.clear();
  // The document counts undo commands, and one step (a formatting of a
  // selection) may take several; a step is known by the count after it.
  // It is announced before the change it is made of, which then names its
  // kind; typing merges into the step it began and announces nothing.
  d->stepConnection = connect(document, &QTextDocument::undoCommandAdded, this, [this] {
    const int count = this->document()->availableUndoSteps();
    d->stepKinds.erase(d->stepKinds.lowerBound(count), d->stepKinds.end());
    d->stepKinds.insert(count, 0);
  });
  d->kindConnection = connect(document, &QTextDocument::contentsChange, this, [this](int, int removed, int added) {
    const auto step = d->stepKinds.find(this->document()->availableUndoSteps());
    if (step != d->stepKinds.end() && *step == 0) *step = removed == added ? 3 : (added > 0 ? 1 : 2);
  });
  if (!d->viewImagePath.isEmpty()) document->setBaseUrl(QUrl::fromLocalFile(d->viewImagePath + QLatin1Char('/')));
  document->setModified(false);
  d->laidOutForView = !relayout;
  applyView();
  hookAnnotations();
}

void TextControl::setWrapForRuns(bool anywhere) {
  // The editor hands its wrap mode to every document it shows.
  const QTextOption::WrapMode mode = d->editor->wordWrapMode();
  // A program's own choice of wrapping stays.
  if (mode != QTextOption::WrapAtWordBoundaryOrAnywhere && !d->wrapsAnywhereForRuns) return;
  d->wrapsAnywhereForRuns = anywhere;
  const QTextOption::WrapMode wanted = anywhere ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere;
  if (mode != wanted) d->editor->setWordWrapMode(wanted);
}

void TextControl::fitWrapWidth(bool overProgramChoice) {
  if (!d->editor || d->viewMode != NormalView) return;
  const QTextEdit::LineWrapMode mode = d->editor->lineWrapMode();
  // A program's own choice of wrapping stays, except where the view is set.
  const bool ownFixedWidth = mode == QTextEdit::FixedPixelWidth && d->wrapWidthForParagraph;
  if (!overProgramChoice && mode != QTextEdit::WidgetWidth && !ownFixedWidth) return;
  const QFontMetricsF metrics(document()->defaultFont(), &d->zoomDevice);
  const double least = double(d->longestParagraph) * metrics.averageCharWidth() * metrics.lineSpacing() / kTallestParagraph;
  d->wrapWidthForParagraph = least > d->editor->viewport()->width();
  if (d->wrapWidthForParagraph) {
    const int width = int(std::ceil(least));
    if (mode != QTextEdit::FixedPixelWidth) d->editor->setLineWrapMode(QTextEdit::FixedPixelWidth);
    if (d->editor->lineWrapColumnOrWidth() != width) d->editor->setLineWrapColumnOrWidth(width);
  } else if (mode != QTextEdit::WidgetWidth) {
    d->editor->setLineWrapMode(QTextEdit::WidgetWidth);
  }
}

void TextControl::fitWrapToText(const QString &text) {
  setWrapForRuns(longestUnbreakableRun(text, kLongestWrappedRun) > kLongestWrappedRun);
}

QString TextControl::viewImagePath() const { return d->viewImagePath; }

void TextControl::setViewImagePath(const QString &folder) {
  d->viewImagePath = folder;
  while (d->viewImagePath.size() > 1 && d->viewImagePath.endsWith(QLatin1Char('/'))) d->viewImagePath.chop(1);
  document()->setBaseUrl(folder.isEmpty() ? QUrl() : QUrl::fromLocalFile(d->viewImagePath + QLatin1Char('/')));
}

// ---- Text and selection -------------------------------------------------

QString TextControl::text() const { return d->positions.text(); }

void TextControl::setText(const QString &text) {
  d->longestParagraph = longestLine(text);
  fitWrapWidth();
  // A text of CR LF paragraphs goes in as it is, without a copy.
  document()->setPlainText(holdsLoneLineFeed(text) ? controlTextToQt(text) : text);
}

void TextControl::setTextAtStart(const QString &text) {
  keepCaretAtStartWhile([&] { setText(text); });
}

void TextControl::keepCaretAtStartWhile(const std::function<void()> &fill) {
  // The editor holds no cursor in the document while the text goes in, as
  // Qt's own loading does: a cursor kept in place would still have its
  // anchor carried to the end, and dropping that selection afterwards
  // lays the whole text out to repaint it.  Dropping the old caret asks
  // Qt to repaint where it stood, which lays out all the old text before
  // it: after a replacement over a long text the selection stands at the
  // last find, far beyond what was laid out (seconds for 20 MB).  With no
  // page while the caret goes and the text comes, Qt asks no place; the
  // page given back has the new text laid out in steps from its start, as
  // a text put into an empty box.
  QTextDocument *doc = document();
  {
    const LayoutPause pause(doc);
    d->editor->setTextCursor(QTextCursor());
    fill();
  }
  d->editor->setTextCursor(QTextCursor(doc));
}

int TextControl::textLength() const { return d->positions.length(); }

int TextControl::selStart() const { return d->positions.toControl(d->editor->textCursor().selectionStart()); }

void TextControl::setSelStart(int position) {
  const int at = d->positions.toQt(position);
  d->editor->placeCursor(at, at);
}

QTextCursor TextControl::placeAt(int position) const {
  QTextCursor place(document());
  place.setPosition(d->positions.toQt(std::clamp(position, 0, textLength())));
  return place;
}

int TextControl::placeOf(const QTextCursor &place) const {
  return place.isNull() || place.document() != document() ? -1 : d->positions.toControl(place.position());
}

int TextControl::selLength() const {
  const QTextCursor cursor = d->editor->textCursor();
  return d->positions.toControl(cursor.selectionEnd()) - d->positions.toControl(cursor.selectionStart());
}

// A selection end in the middle of a CR LF takes in the whole paragraph end.
void TextControl::setSelLength(int length) {
  const int start = selStart();
  const int end = length == -1 ? textLength() : start + std::max(0, length);
  d->editor->placeCursor(d->positions.toQt(start), d->positions.toQt(end, TextPositions::Round::Up));
}

QString TextControl::selText() const {
  const QTextCursor cursor = d->editor->textCursor();
  return d->positions.text(cursor.selectionStart(), cursor.selectionEnd());
}

void TextControl::setSelText(const QString &text) {
  int from = trackedInsertionPoint();
  // What a command or a tool window puts in at the caret goes where typing
  // would; what replaces a selection takes its place.
  if (!d->editor->textCursor().hasSelection()) {
    d->editor->placeForInsertion();
    if (from >= 0) from = d->editor->textCursor().position();
  }
  QTextCursor cursor = d->editor->textCursor();
  cursor.insertText(controlTextToQt(text));
  d->editor->setTextCursor(cursor);
  if (from >= 0) markInsertion(from, cursor.position());
}


// Replaces each Qt range [qt[2i], qt[2i + 1]) (ascending, apart, none
// empty) with `inserted`, from the last.  Finds that share a paragraph and
// a run of one format go in as one new text from the first of them to the
// last: each change of Qt's document costs about the same whatever its
// length (a removal and an insertion, their undo commands, a split of the
// fragments), and a run left whole keeps the paragraph one fragment for
// the edits and the layout after.  Cursors outside that stretch (the
// caret Qt puts back on undo among them) stay where they are.  A find
// alone in its run, or across a change of format, is replaced on its own,
// taking the format of its last character as Qt's insertion over a
// selection does.
namespace {

void replaceQtRanges(QTextCursor &cursor, const std::vector<int> &qt, const QString &inserted) {
  QTextDocument *doc = cursor.document();
  // A paragraph end in the new text would split the run, and the
  // paragraphs it makes would take their formats from where it goes in.
  const bool batchable = std::none_of(inserted.begin(), inserted.end(), endsQtParagraph);
  FormatRuns runs;
  std::vector<StretchEdit> edits;
  for (size_t i = qt.size(); i >= 2;) {
    size_t first = i - 2;
    std::optional<FormatStretch> run;
    if (batchable && first >= 2 && qt[i - 1] > qt[i - 2]) {
      const QTextBlock block = doc->findBlock(qt[i - 2]);
      if (qt[first - 2] >= block.position()) run = runs.stretch(block, qt[i - 2], qt[i - 1]);
      if (run)
        while (first >= 2 && qt[first - 2] >= run->from && qt[first - 1] > qt[first - 2]) first -= 2;
    }
    if (!run || first == i - 2) {
      cursor.setPosition(qt[i - 2]);
      cursor.setPosition(qt[i - 1], QTextCursor::KeepAnchor);
      cursor.insertText(inserted);
      i -= 2;
      continue;
    }
    edits.clear();
    for (size_t k = first; k < i; k += 2) edits.push_back({qt[k], qt[k + 1], inserted});
    replaceInOneFormat(cursor, runs, edits);
    i = first;
  }
}

}  // namespace

void TextControl::replaceStringRanges(QStringView readText, const QList<qsizetype> &starts, int length,
                                      const QString &text) {
  QList<std::pair<int, int>> ranges;
  ranges.reserve(starts.size());
  for (const qsizetype at : starts) ranges.append({int(at), length});
  replaceStringRanges(readText, ranges, text);
}

void TextControl::replaceStringRanges(QStringView readText, const QList<std::pair<int, int>> &ranges,
                                      const QString &text) {
  const StringPositions positions(readText);
  QList<std::pair<int, int>> places;
  places.reserve(ranges.size());
  for (const auto &[start, length] : ranges) {
    const int position = positions.position(start);
    places.append({position, positions.position(qsizetype(start) + length) - position});
  }
  replaceRanges(places, text);
}

void TextControl::replaceRanges(const QList<std::pair<int, int>> &ranges, const QString &text) {
  if (ranges.isEmpty()) return;
  if (isTrackChangesEnabled()) {
    // From the last: what a tracked replacement leaves behind (the text
    // marked deleted stays, one's own insertion goes) moves no range still
    // to come.  The caret follows the last through the edits before it.
    QTextCursor caret;
    for (qsizetype r = ranges.size() - 1; r >= 0; --r) {
      setSelStart(ranges[r].first);
      setSelLength(ranges[r].second);
      setSelText(text);
      if (r == ranges.size() - 1) caret = d->editor->textCursor();
    }
    d->editor->setTextCursor(caret);
    return;
  }
  // Qt positions are taken before anything changes (in one walk through
  // the text), and the ranges are replaced from the last, so that each
  // position still holds.
  std::vector<int> ends;
  ends.reserve(size_t(ranges.size()) * 2);
  for (const auto &[start, length] : ranges) {
    ends.push_back(start);
    ends.push_back(start + length);
  }
  const std::vector<int> qt = d->positions.toQtAscending(ends);
  const QString inserted = controlTextToQt(text);
  QTextDocument *doc = document();
  // A change over a long stretch, or far beyond the layout, is laid out as
  // a new text is, in steps after it, with the caret put in before the
  // page comes back.  Otherwise both the changed stretch and the text up
  // to the caret are laid out at once.
  const StepwiseLayout stepwise(d->editor, qt.front(), qt.back());
  // Qt reports the whole stretch from the first range to the last as
  // changed; reading it back for surrogate pairs would cost as much as a
  // copy of it.
  if (std::none_of(inserted.begin(), inserted.end(), [](QChar ch) { return ch.isSurrogate(); })) {
    d->positions.expectReplacement(qt, int(inserted.size()));
    // The whole text, where it was read for the finds, is made from that
    // read and the ranges when next asked for.
    d->positions.expectText(ends, text);
  }
  QTextCursor cursor(doc);
  cursor.beginEditBlock();
  replaceQtRanges(cursor, qt, inserted);
  cursor.endEditBlock();
  d->positions.endExpectedReplacement();
  // What each range grows by counts the new text as the control will: a
  // pair once, a lone CR as the CR LF it becomes.
  const int insertedLength = controlLength(text);
  qint64 grow = 0;
  for (const auto &[start, length] : ranges) grow += insertedLength - length;
  // After the last: where it started, moved on by what the others grew,
  // and the new text's own length.
  const auto &[lastStart, lastLength] = ranges.back();
  setSelStart(int(lastStart + grow + lastLength));
}

QByteArray TextControl::rtfSelText() const {
  const QTextCursor cursor = d->editor->textCursor();
  if (cursor.hasSelection()) return rtf::writeFragment(cursor.selection(), *document());
  return rtf::write(*document(), d->page);
}

void TextControl::setRtfSelText(const QByteArray &rtfData) {
  const int from = trackedInsertionPoint();
  QTextCursor cursor = d->editor->textCursor();
  if (!rtf::looksLikeRtf(rtfData)) {
    // Not rich text: taken as the plain text it is rather than dropped.
    cursor.insertText(controlTextToQt(decodePlainText(rtfData).text));
  } else {
    const rtf::ReadResult result = rtf::insert(rtfData, cursor);
    if (!result.ok) report(textioerror::BadContent, QStringLiteral("The rich text could not be read: ") + result.error);
  }
  d->editor->setTextCursor(cursor);
  if (from >= 0) markInsertion(from, cursor.position());
}

void TextControl::selectAll() { d->editor->selectAll(); }

void TextControl::holdBars() { ++d->barHolds; }

void TextControl::releaseBars() {
  if (d->barHolds > 0 && --d->barHolds == 0) Q_EMIT BarsReleased();
}

bool TextControl::barsHeld() const { return d->barHolds > 0; }

// ---- State and editing --------------------------------------------------

bool TextControl::dataChanged() const { return document()->isModified(); }
void TextControl::setDataChanged(bool changed) { document()->setModified(changed); }
bool TextControl::canUndo() const { return document()->isUndoAvailable(); }
bool TextControl::canRedo() const { return document()->isRedoAvailable(); }

int TextControl::undoKind() const {
  if (!document()->isUndoAvailable()) return 0;
  const int kind = d->stepKinds.value(document()->availableUndoSteps(), 0);
  return kind > 0 ? kind : -1;
}

int TextControl::redoKind() const {
  // Qt's count of redo steps is not to be trusted; whether there is one is.
  if (!document()->isRedoAvailable()) return 0;
  const auto next = d->stepKinds.upperBound(document()->availableUndoSteps());
  return next != d->stepKinds.end() && *next > 0 ? *next + 9 : -1;
}
void TextControl::undo() { d->editor->undo(); }
void TextControl::redo() { d->editor->redo(); }
void TextControl::cut() {
  if (!isTrackChangesEnabled()) {
    d->editor->cut();
    return;
  }
  // A tracked cut copies the selection and keeps it as a deletion.
  QTextCursor cursor = d->editor->textCursor();
  if (!cursor.hasSelection()) return;
  d->editor->copy();
  cursor.setPosition(markDeletion(cursor.selectionStart(), cursor.selectionEnd()));
  d->editor->setTextCursor(cursor);
}
void TextControl::copy() { d->editor->copy(); }
void TextControl::paste() { d->editor->paste(); }

qsizetype TextControl::findInText(QStringView haystack, QStringView needle, qsizetype from, int options) {
  const qsizetype n = needle.size();
  if (n == 0) return -1;
  const Qt::CaseSensitivity cs = (options & FindMatchCase) ? Qt::CaseSensitive : Qt::CaseInsensitive;
  auto wholeWord = [&](qsizetype at) {
    return (at == 0 || !isWordChar(haystack.at(at - 1))) && (at + n >= haystack.size() || !isWordChar(haystack.at(at + n)));
  };
  if (options & FindBackwards) {
    for (qsizetype at = from - n; at >= 0; --at) {
      at = haystack.lastIndexOf(needle, at, cs);
      if (at < 0) break;
      if (!(options & FindWholeWord) || wholeWord(at)) return at;
    }
    return -1;
  }
  for (qsizetype at = std::max<qsizetype>(from, 0); at <= haystack.size() - n; ++at) {
    at = haystack.indexOf(needle, at, cs);
    if (at < 0) break;
    if (!(options & FindWholeWord) || wholeWord(at)) return at;
  }
  return -1;
}

int TextControl::find(const QString &needle, int start, int options) {
  if (needle.isEmpty()) return -1;
  const QString haystack = text();
  const StringPositions places(haystack);
  if (start < 0) start = d->positions.toControl(d->editor->textCursor().position());
  const qsizetype hit = findInText(haystack, needle, places.index(std::min(start, textLength())), options);
  if (hit < 0) return -1;
  const int position = places.position(hit);
  setSelStart(position);
  setSelLength(places.position(hit + needle.size()) - position);
  return position;
}

// ---- Keys ---------------------------------------------------------------

// Key down first, then the typed character, each able to swallow the key;
// a replaced character is typed in place of the key's own.
bool TextControl::handleKey(QKeyEvent *event) {
  KeyCode code = keyCodeOf(*event);
  if (code.key != 0) {
    Q_EMIT KeyDown(code.key, code.shift);
    if (code.key == 0) {
      event->accept();
      return true;
    }
  }
  const QString typed = event->text();
  if (typed.isEmpty()) return false;
  const int original = charCodeOf(typed);
  int charCode = original;
  Q_EMIT KeyPress(charCode);
  if (charCode == 0) {
    event->accept();
    return true;
  }
  if (charCode == original) return false;
  const QString replacement = charOfCode(charCode);
  if (replacement.isEmpty() || (replacement.at(0).unicode() < 32 && replacement != u"\t")) return false;
  // The character goes where the key's own would, and is tracked as the
  // key's would be.
  const ReplacementStep step(d->editor->textCursor());
  if (!isTrackChangesEnabled()) d->editor->textCursor().removeSelectedText();
  setSelText(replacement);
  d->editor->ensureCursorVisible();
  event->accept();
  return true;
}

// ---- Load and save -------------------------------------------------------

void TextControl::report(int number, const QString &description) {
  Q_EMIT Error(number, description);
  if (!isSignalConnected(QMetaMethod::fromSignal(&TextControl::Error))) msgBox(description, mb::Exclamation, QString(), this);
}

bool TextControl::load(const QString &path, int format) {
  auto *loaded = new QTextDocument(this);
  loaded->setDefaultFont(document()->defaultFont());
  const IoResult result = loadTextDocument(path, format, loaded);
  if (!result.ok) {
    delete loaded;
    report(result.errorNumber, result.error);
    return false;
  }
  adoptDocument(loaded);
  const PageAttributes &page = result.page;
  const int values[6] = {page.width, page.height, page.marginLeft, page.marginTop, page.marginRight, page.marginBottom};
  std::copy(std::begin(values), std::end(values), d->loadSave);
  d->encoding = result.encoding;
  d->lineEnd = result.lineEnd;
  d->loadDroppedContent = result.droppedContent;
  d->loadIncomplete = !result.warning.isEmpty();
  if (!result.warning.isEmpty()) report(textioerror::BadContent, result.warning);
  return true;
}

bool TextControl::loadPlainTextInSteps(const QString &text, TextEncoding encoding, int step,
                                       const StepCheck &keepGoing) {
  // Filled apart from the editor, so that no step waits for a layout.
  auto *loaded = new QTextDocument(this);
  loaded->setDefaultFont(document()->defaultFont());
  loaded->setUndoRedoEnabled(false);
  QString lines = text;
  lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  lines.replace(u'\r', u'\n');
  QTextCursor cursor(loaded);
  const qsizetype total = lines.size();
  step = std::max(1, step);
  for (qsizetype at = 0; at < total;) {
    qsizetype n = std::min<qsizetype>(step, total - at);
    // A character outside the basic plane is never cut in two.
    if (at + n < total && lines.at(at + n - 1).isHighSurrogate()) ++n;
    cursor.insertText(lines.mid(at, n));
    at += n;
    if (keepGoing && !keepGoing(at, total)) {
      delete loaded;
      return false;
    }
  }
  loaded->setUndoRedoEnabled(true);
  adoptDocument(loaded);
  std::fill(std::begin(d->loadSave), std::end(d->loadSave), 0);
  d->loadDroppedContent = false;
  d->loadIncomplete = false;
  d->encoding = encoding;
  // The line end of the text now shown, not of one loaded before it.
  const QString end = plainTextLineEnd(text);
  d->lineEnd = end == QLatin1String("\r\n") ? QString() : end;
  return true;
}

bool TextControl::save(const QString &path, int format) {
  const int fallback[6] = {d->page.paperWidth, d->page.paperHeight, d->page.marginLeft,
                           d->page.marginTop,  d->page.marginRight, d->page.marginBottom};
  int values[6];
  for (int i = 0; i < 6; ++i) values[i] = d->loadSave[i] > 0 ? d->loadSave[i] : fallback[i];
  const PageAttributes page{values[0], values[1], values[2], values[3], values[4], values[5]};
  std::unique_ptr<QTextDocument> copy;
  if (format == textformat::Plain && headerFooter() != 0) {
    copy = withoutPageParts(*document());
  } else if (format == textformat::Pdf && !d->printColors) {
    // The printed page without colours: black text on white.
    copy.reset(document()->clone());
    QTextCursor all(copy.get());
    all.select(QTextCursor::Document);
    QTextCharFormat plain;
    plain.setForeground(Qt::black);
    plain.setBackground(Qt::white);
    all.mergeCharFormat(plain);
  }
  const IoResult result =
      saveTextDocument(path, format, copy ? *copy : *document(), page, d->encoding, d->lineEnd);
  if (!result.ok) {
    report(result.errorNumber, result.error);
    return false;
  }
  if (format == textformat::Plain || format == textformat::Xml || format == textformat::Css)
    d->encoding = result.encoding;
  return true;
}

bool TextControl::printColors() const { return d->printColors; }
void TextControl::setPrintColors(bool on) { d->printColors = on; }

int TextControl::loadSaveAttribute(int index) const { return index >= 0 && index < 6 ? d->loadSave[index] : 0; }

void TextControl::setLoadSaveAttribute(int index, int value) {
  if (index >= 0 && index < 6) d->loadSave[index] = value;
}

QVariant TextControl::saveSwitch(int number) const { return d->saveSwitches.value(number); }
void TextControl::setSaveSwitch(int number, const QVariant &value) { d->saveSwitches.insert(number, value); }
int TextControl::imageSaveMode() const { return d->imageSaveMode; }
void TextControl::setImageSaveMode(int mode) { d->imageSaveMode = mode; }

bool TextControl::loadDroppedContent() const { return d->loadDroppedContent; }

bool TextControl::loadIncomplete() const { return d->loadIncomplete; }

void TextControl::forgetLoadedFile() {
  d->encoding = TextEncoding::Ansi;
  d->lineEnd.clear();
  d->loadDroppedContent = false;
  d->loadIncomplete = false;
}

TextEncoding TextControl::plainTextEncoding() const { return d->encoding; }
QString TextControl::savedLineEnd() const { return d->lineEnd; }
void TextControl::setSavedLineEnd(const QString &lineEnd) {
  d->lineEnd = lineEnd == QLatin1String("\r\n") ? QString() : lineEnd;
}
void TextControl::setPlainTextEncoding(TextEncoding encoding) { d->encoding = encoding; }


int TextControl::headerFooter() const {
  int kinds = 0;
  for (QTextBlock b = document()->begin(); b.isValid(); b = b.next()) {
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFormat f = it.fragment().charFormat();
      if (f.hasProperty(rtf::kNoteKindProperty)) kinds |= rtf::headerFooterPart(f.intProperty(rtf::kNoteKindProperty));
    }
  }
  return kinds;
}

int TextControl::headerFooterPosition(int index) const {
  return document()->property(rtf::headerFooterPositionPropertyName(index)).toInt();
}

void TextControl::setHeaderFooterPosition(int index, int twips) {
  document()->setProperty(rtf::headerFooterPositionPropertyName(index), twips);
}

QString TextControl::documentInfo(int attribute) const {
  if (attribute == 6) return document()->metaInformation(QTextDocument::DocumentTitle);
  return document()->property(rtf::documentInfoPropertyName(attribute)).toString();
}

void TextControl::setDocumentInfo(int attribute, const QString &value) {
  if (attribute == 6) {
    document()->setMetaInformation(QTextDocument::DocumentTitle, value);
    return;
  }
  document()->setProperty(rtf::documentInfoPropertyName(attribute), value);
}

namespace {

using rtf::kSectionBreakProperty;
using rtf::kSectionNewLine;
using rtf::kSectionNewPage;

bool insertBreakBlock(TextControl &control, QTextEdit *editor, int position, int section) {
  if (position >= 0) control.setSelStart(position);
  QTextCursor c = editor->textCursor();
  c.beginEditBlock();
  c.insertBlock();
  QTextBlockFormat f = c.blockFormat();
  f.setPageBreakPolicy(section == kSectionNewLine ? QTextFormat::PageBreak_Auto : QTextFormat::PageBreak_AlwaysBefore);
  if (section)
    f.setProperty(kSectionBreakProperty, section);
  else
    f.clearProperty(kSectionBreakProperty);
  c.setBlockFormat(f);
  c.endEditBlock();
  editor->setTextCursor(c);
  return true;
}

}  // namespace

bool TextControl::pageBreakInsert(int position) { return insertBreakBlock(*this, d->editor, position, 0); }

bool TextControl::sectionBreakInsert(int position, int kind) {
  if (kind != rtf::kSectionNewPage && kind != rtf::kSectionNewLine) return false;
  return insertBreakBlock(*this, d->editor, position, kind);
}

int TextControl::sectionCount() const {
  int n = 1;
  for (QTextBlock b = document()->begin(); b.isValid(); b = b.next()) n += b.blockFormat().intProperty(rtf::kSectionBreakProperty) > 0;
  return n;
}

int TextControl::sectionAtInputPos() const {
  const QTextBlock caret = d->editor->textCursor().block();
  int n = 1;
  for (QTextBlock b = document()->begin(); b.isValid(); b = b.next()) {
    n += b.blockFormat().intProperty(rtf::kSectionBreakProperty) > 0;
    if (b == caret) break;
  }
  return n;
}

int TextControl::sectionStart(int n) const {
  if (n < 1) return -1;
  if (n == 1) return 0;
  int k = 1;
  for (QTextBlock b = document()->begin(); b.isValid(); b = b.next())
    if (b.blockFormat().intProperty(rtf::kSectionBreakProperty) > 0 && ++k == n) return d->positions.toControl(b.position());
  return -1;
}

int TextControl::sectionLength(int n) const {
  const int start = sectionStart(n);
  if (start < 0) return -1;
  const int next = sectionStart(n + 1);
  return (next < 0 ? textLength() : next) - start;
}

bool TextControl::sectionSelect(int n) {
  const int start = sectionStart(n), length = sectionLength(n);
  if (start < 0) return false;
  setSelStart(start);
  setSelLength(length);
  return true;
}

void UndoStepRun::edit(const std::function<void()> &change) {
  QTextDocument *doc = text_.document();
  if (started_) {
    // The edit goes into the step the run made; its block is closed at
    // once, so the document reports the change before the next edit.
    QTextCursor join(doc);
    join.joinPreviousEditBlock();
    change();
    join.endEditBlock();
    return;
  }
  // A block of its own, so that the first edit never merges into the
  // user's typing before it.
  const int before = doc->availableUndoSteps();
  QTextCursor first(doc);
  first.beginEditBlock();
  change();
  first.endEditBlock();
  started_ = doc->availableUndoSteps() > before;
}

}  // namespace vh

#include "moc_text_control.cpp"
